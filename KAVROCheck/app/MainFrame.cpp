#include "MainFrame.h"

#include "CheckPanelFormView.h"
#include "KAVROCheckApp.h"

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
    SetOwnUi(CKAVROCheckApp::kMainResource, CKAVROCheckApp::UiTables(CKAVROCheckApp::kMainResource));
    if (!ToolbarAction(ID_HELP_TOPIC)) {
        qWarning("Symbolleiste konnte nicht erstellt werden\n");
        return false;
    }
    if (!CreateStatusPanes(*this, m_panes, QStringLiteral("Bereit"))) {
        qWarning("Statusleiste konnte nicht erstellt werden\n");
        return false;
    }
    setWindowTitle(QStringLiteral("KAVROCheck "));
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
        if (CKAVROCheckApp* app = CKAVROCheckApp::Get())
            app->OnAppAbout();
    });
    OnCommand(ID_APP_EXIT, [this] { close(); });
    for (int id : {ID_HELP_TOPIC, ID_HELP_INDEX, ID_HELP_USING, ID_HELP_CONTEXT})
        OnCommand(id, [] {
            if (CKAVROCheckApp* app = CKAVROCheckApp::Get())
                app->ShowHelp();
        });
    // New and Open each give one more panel; Open reads nothing from the file chosen.
    OnCommand(ID_FILE_NEW, [this] {
        if (CKAVROCheckApp* app = CKAVROCheckApp::Get(); app && app->PanelTemplate())
            app->PanelTemplate()->OpenNewDocument(*this);
    });
    OnCommand(ID_FILE_OPEN, [this] {
        CKAVROCheckApp* app = CKAVROCheckApp::Get();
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
