/*
 * Hands the panel's template and the start rectangle to the shared tool base, and answers the
 * about command and the file choice.
 */
#include "KAVROUpdateApp.h"

#include "AboutDlg.h"
#include "UpdatePanelFormView.h"
#include "framework/MDIChildWnd.h"
#include "KAVROUpdateDoc.h"
#include "MainFrame.h"

#include "framework/DocTemplate.h"

CKAVROUpdateApp::CKAVROUpdateApp() : CToolApp(QString::fromLatin1(kProgramName)) {}
CKAVROUpdateApp::~CKAVROUpdateApp() = default;

// Null when there is no application object or it is of another class, so callers test the result.
CKAVROUpdateApp* CKAVROUpdateApp::Get()
{
    return dynamic_cast<CKAVROUpdateApp*>(CWinApp::Get());
}

CMainFrame* CKAVROUpdateApp::MainFrame() const
{
    return qobject_cast<CMainFrame*>(GetMainWnd());
}

bool CKAVROUpdateApp::InitInstance()
{
    // Wrapped in a lambda, so the template is made only when StartTool calls it, not here.
    const auto panelTemplate = [] {
        return CDocTemplate::Make<CKAVROUpdateDoc, CMDIChildWnd, CUpdatePanelFormView>(kPanelResource,
                                                                       UiTables(kPanelResource));
    };
    return StartTool<CMainFrame>(panelTemplate, StartRectangle());
}

void CKAVROUpdateApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

QString CKAVROUpdateApp::ChooseDatabaseFile()
{
    return ChooseExistingDatabase(QStringLiteral("KAVROBase databases (*.%1;*.mdb)|*.%1;*.mdb|"
                                                 "KAVROBase databases (*.%1)|*.%1|"
                                                 "Access databases of KAVROBase (*.mdb)|*.mdb||"));
}
