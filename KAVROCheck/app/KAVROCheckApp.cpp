#include "KAVROCheckApp.h"

#include "AboutDlg.h"
#include "CheckPanelFormView.h"
#include "ChildFrame.h"
#include "KAVROCheckDoc.h"
#include "MainFrame.h"

#include "dao/Database.h"
#include "framework/DocTemplate.h"
#include "platform/Host.h"

#include <QFileInfo>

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
    EnsureProgramFolder();

    auto* frame = new CMainFrame;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);

    InitFontsAndPens();
    OpenFirstPanel(*frame, CDocTemplate::Make<CKAVROCheckDoc, CChildFrame, CCheckPanelFormView>(
        kPanelResource, UiTables(kPanelResource)), StartRectangle());
    return true;
}

void CKAVROCheckApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

QString CKAVROCheckApp::ChooseDatabaseFile()
{
    const QString suffix = QString::fromLatin1(dao::kDatabaseExtension).mid(1);
    ui::FileRequest request;
    request.defaultSuffix = suffix;
    request.fileName = QStringLiteral("*.") + suffix;
    request.filter = ui::QtFilter(QStringLiteral("KAVROBase databases (*.%1)|*.%1||").arg(suffix));
    const QString path = ui::host().ChooseFile(request);
    // The file must exist.
    return path.isEmpty() || !QFileInfo(path).isFile() ? QString() : path;
}
