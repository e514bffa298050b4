#include "MainFrame.h"

#include "CheckPanelFormView.h"
#include "KAVROCheckApp.h"

#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QFileInfo>

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    if (!CreateToolFrame(CKAVROCheckApp::kMainResource, CKAVROCheckApp::UiTables(CKAVROCheckApp::kMainResource),
                         QStringLiteral("KAVROCheck ")))
        return false;
    OnCommand(ID_OPEN_AND_TEST, [this] { OnOpenAndTestDatabase(); });
    return true;
}

void CMainFrame::OnOpenAndTestDatabase()
{
    CKAVROCheckApp* app = CKAVROCheckApp::Get();
    if (!app)
        return;
    app->CloseAllDocuments();
    const QString path = CKAVROCheckApp::ChooseDatabaseFile();
    if (path.isEmpty())
        return;
    app->SetDatabasePath(path);
    setWindowTitle(QFileInfo(path).completeBaseName() + QStringLiteral("......KAVROCheck"));
    const QString version = CDBStructureFunctions::CheckDatabaseVersion(path, true);
    QString text = CCheckPanelFormView::VersionInfoText(version);
    if (version == QLatin1StringView(schema::kVersionCurrent))
        text = QStringLiteral("The database is up-to-date!");
    else if (CCheckPanelFormView::IsOlderVersion(version))
        text = QStringLiteral("The database is of an older version.\nVersion: ") + version;
    ui::Message(text);
}
