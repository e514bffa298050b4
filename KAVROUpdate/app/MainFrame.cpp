#include "MainFrame.h"

#include "UpdatePanelFormView.h"
#include "KAVROUpdateApp.h"

#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QFileInfo>

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    if (!CreateToolFrame(CKAVROUpdateApp::kMainResource, CKAVROUpdateApp::UiTables(CKAVROUpdateApp::kMainResource),
                         QStringLiteral("KAVROUpdate ")))
        return false;
    OnCommand(ID_OPEN_AND_TEST, [this] { OnOpenAndTestDatabase(); });
    return true;
}

void CMainFrame::OnOpenAndTestDatabase()
{
    CKAVROUpdateApp* app = CKAVROUpdateApp::Get();
    if (!app)
        return;
    app->CloseAllDocuments();
    QString note;
    const QString path = CUpdatePanelFormView::PrepareChosenFile(CKAVROUpdateApp::ChooseDatabaseFile(), note);
    if (path.isEmpty())
        return;
    app->SetDatabasePath(path);
    setWindowTitle(QFileInfo(path).completeBaseName() + QStringLiteral("......KAVROUpdate"));
    const QString version = CDBStructureFunctions::CheckDatabaseVersion(path, true);
    QString text = CUpdatePanelFormView::VersionInfoText(version, path);
    if (version == QLatin1StringView(schema::kVersionCurrent))
        text = QStringLiteral("The database is up-to-date!");
    else if (CUpdatePanelFormView::IsOlderVersion(version))
        text = QStringLiteral("The database is of an older version.\nVersion: ") + version;
    ui::Message(note + text);
}
