#include "KAVROCheckApp.h"

#include "AboutDlg.h"
#include "CheckPanelFormView.h"
#include "framework/MDIChildWnd.h"
#include "KAVROCheckDoc.h"
#include "MainFrame.h"

#include "framework/DocTemplate.h"

CKAVROCheckApp::CKAVROCheckApp() : CToolApp(QString::fromLatin1(kProgramName)) {}
CKAVROCheckApp::~CKAVROCheckApp() = default;

CKAVROCheckApp* CKAVROCheckApp::Get()
{
    return dynamic_cast<CKAVROCheckApp*>(CWinApp::Get());
}

CMainFrame* CKAVROCheckApp::MainFrame() const
{
    return qobject_cast<CMainFrame*>(GetMainWnd());
}

bool CKAVROCheckApp::InitInstance()
{
    const auto panelTemplate = [] {
        return CDocTemplate::Make<CKAVROCheckDoc, CMDIChildWnd, CCheckPanelFormView>(kPanelResource,
                                                                       UiTables(kPanelResource));
    };
    return StartTool<CMainFrame>(panelTemplate, StartRectangle());
}

void CKAVROCheckApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

QString CKAVROCheckApp::ChooseDatabaseFile()
{
    return ChooseExistingDatabase(QStringLiteral("KAVROBase databases (*.%1)|*.%1||"));
}
