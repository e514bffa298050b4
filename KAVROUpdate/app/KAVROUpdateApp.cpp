#include "KAVROUpdateApp.h"

#include "AboutDlg.h"
#include "UpdatePanelFormView.h"
#include "ChildFrame.h"
#include "KAVROUpdateDoc.h"
#include "MainFrame.h"

#include "dao/Database.h"
#include "framework/DocTemplate.h"
#include "platform/Host.h"

#include <QFileInfo>

CKAVROUpdateApp::CKAVROUpdateApp() : CToolApp(QString::fromLatin1(kProgramName)) {}
CKAVROUpdateApp::~CKAVROUpdateApp() = default;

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
    EnsureProgramFolder();

    auto* frame = new CMainFrame;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);

    InitFontsAndPens();
    OpenFirstPanel(*frame, CDocTemplate::Make<CKAVROUpdateDoc, CChildFrame, CUpdatePanelFormView>(
        kPanelResource, UiTables(kPanelResource)), StartRectangle());
    return true;
}

void CKAVROUpdateApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.DoModal();
}

QString CKAVROUpdateApp::ChooseDatabaseFile()
{
    const QString suffix = QString::fromLatin1(dao::kDatabaseExtension).mid(1);
    ui::FileRequest request;
    request.defaultSuffix = suffix;
    request.fileName = QStringLiteral("*.") + suffix;
    request.filter = ui::QtFilter(
        QStringLiteral("KAVROBase databases (*.%1;*.mdb)|*.%1;*.mdb|KAVROBase databases "
                       "(*.%1)|*.%1|Access databases of KAVROBase (*.mdb)|*.mdb||")
            .arg(suffix));
    const QString path = ui::host().ChooseFile(request);
    // The file must exist.
    return path.isEmpty() || !QFileInfo(path).isFile() ? QString() : path;
}
