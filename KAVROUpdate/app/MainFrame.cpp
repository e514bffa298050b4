#include "MainFrame.h"

#include "UpdatePanelFormView.h"
#include "KAVROUpdateApp.h"

#include "framework/DocTemplate.h"
#include "framework/StatusPanes.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    SetOwnUi(CKAVROUpdateApp::kMainResource, CKAVROUpdateApp::UiTables(CKAVROUpdateApp::kMainResource));
    if (!ToolbarAction(ID_HELP_TOPIC)) {
        qWarning("Symbolleiste konnte nicht erstellt werden\n");
        return false;
    }
    if (!CreateStatusPanes(*this, m_panes, QStringLiteral("Bereit"))) {
        qWarning("Statusleiste konnte nicht erstellt werden\n");
        return false;
    }
    setWindowTitle(QStringLiteral("KAVROUpdate "));
    RegisterCommands();
    return true;
}

QLabel* CMainFrame::StatusPane(int index) const
{
    return index >= 0 && index < 4 ? m_panes[index] : nullptr;
}

void CMainFrame::RegisterCommands()
{
    OnCommand(ID_OPEN_AND_TEST, [this] { OnOpenAndTestDatabase(); });
    OnCommand(ID_APP_ABOUT, [] {
        if (CKAVROUpdateApp* app = CKAVROUpdateApp::Get())
            app->OnAppAbout();
    });
    OnCommand(ID_APP_EXIT, [this] { close(); });
    for (int id : {ID_HELP_TOPIC, ID_HELP_INDEX, ID_HELP_USING, ID_HELP_CONTEXT})
        OnCommand(id, [] {
            if (CKAVROUpdateApp* app = CKAVROUpdateApp::Get())
                app->ShowHelp();
        });
    // New and Open each give one more panel; Open reads nothing from the file chosen.
    OnCommand(ID_FILE_NEW, [this] {
        if (CKAVROUpdateApp* app = CKAVROUpdateApp::Get(); app && app->PanelTemplate())
            app->PanelTemplate()->OpenNewDocument(*this);
    });
    OnCommand(ID_FILE_OPEN, [this] {
        CKAVROUpdateApp* app = CKAVROUpdateApp::Get();
        if (!app || !app->PanelTemplate())
            return;
        ui::FileRequest request;
        if (!ui::host().ChooseFile(request).isEmpty())
            app->PanelTemplate()->OpenNewDocument(*this);
    });
    // The toolbar and the status bar are shown or hidden.
    auto toggle = [this](int id, auto bar) {
        OnCommand(id, [bar] {
            if (QWidget* w = bar())
                w->setVisible(!w->isVisible());
        });
        OnUpdateCommand(id, [bar](CCmdUI& ui) {
            QWidget* w = bar();
            ui.Enable(w != nullptr);
            ui.SetCheck(w && w->isVisible() ? 1 : 0);
        });
    };
    toggle(59392, [this]() -> QWidget* { return findChild<QToolBar*>("ownToolbar"); });
    toggle(59393, [this]() -> QWidget* { return statusBar(); });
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
