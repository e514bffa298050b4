#include "ToolMainFrame.h"

#include "ToolApp.h"
#include "ToolPanel.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/MDIChildWnd.h"
#include "framework/View.h"
#include "framework/StatusPanes.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QFileInfo>

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

CToolMainFrame::CToolMainFrame() = default;
CToolMainFrame::~CToolMainFrame() = default;

bool CToolMainFrame::CreateToolFrame(int idResource, std::shared_ptr<const CUiTables> tables,
                                     const QString& title)
{
    SetOwnUi(idResource, std::move(tables));
    if (!ToolbarAction(ID_HELP_TOPIC)) {
        qWarning("Symbolleiste konnte nicht erstellt werden\n");
        return false;
    }
    if (!CreateStatusPanes(*this, m_panes, QStringLiteral("Bereit"))) {
        qWarning("Statusleiste konnte nicht erstellt werden\n");
        return false;
    }
    setWindowTitle(title);
    RegisterCommands();
    return true;
}

void CToolMainFrame::OpenAndTestDatabase(
    const QString& programName, const std::function<QString(QString& note)>& choose,
    const std::function<QString(const QString& version, const QString& path)>& versionText)
{
    CToolApp* app = CToolApp::Get();
    if (!app)
        return;
    app->CloseAllDocuments();
    QString note;
    const QString path = choose(note);
    if (path.isEmpty())
        return;
    app->SetDatabasePath(path);
    setWindowTitle(QFileInfo(path).completeBaseName() + QStringLiteral("......") + programName);
    const QString version = CDBStructureFunctions::CheckDatabaseVersion(path, true);
    QString text = versionText(version, path);
    if (version == QLatin1StringView(schema::kVersionCurrent))
        text = QStringLiteral("The database is up-to-date!");
    else if (toolpanel::IsOlderVersion(version))
        text = QStringLiteral("The database is of an older version.\nVersion: ") + version;
    ui::Message(note + text);
}

QLabel* CToolMainFrame::StatusPane(int index) const
{
    return index >= 0 && index < 4 ? m_panes[index] : nullptr;
}

void CToolMainFrame::RegisterCommands()
{
    OnCommand(ID_APP_ABOUT, [] {
        if (CToolApp* app = CToolApp::Get())
            app->OnAppAbout();
    });
    OnCommand(ID_APP_EXIT, [this] { close(); });
    for (int id : {ID_HELP_TOPIC, ID_HELP_INDEX, ID_HELP_USING, ID_HELP_CONTEXT})
        OnCommand(id, [] {
            if (CToolApp* app = CToolApp::Get())
                app->ShowHelp();
        });
    // New and Open each give one more panel; Open reads nothing from the file chosen, its
    // document only carries the file's name.
    OnCommand(ID_FILE_NEW, [this] {
        if (CToolApp* app = CToolApp::Get(); app && app->PanelTemplate())
            app->PanelTemplate()->OpenNewDocument(*this);
    });
    OnCommand(ID_FILE_OPEN, [this] {
        CToolApp* app = CToolApp::Get();
        if (!app || !app->PanelTemplate())
            return;
        ui::FileRequest request;
        const QString path = ui::host().ChooseFile(request);
        if (path.isEmpty())
            return;
        CDocument* doc = app->PanelTemplate()->OpenNewDocument(*this);
        if (!doc)
            return;
        doc->SetTitle(QFileInfo(path).fileName());
        for (CView* view : doc->GetViews())
            if (CMDIChildWnd* frame = view->GetParentFrame())
                frame->setWindowTitle(doc->GetTitle());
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
