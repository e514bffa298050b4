// The menus, toolbar and keys of the main frame (128) and of the panel (314).
#include "KAVROUpdateApp.h"
#include "MainFrame.h"

#include "framework/UiTables.h"

#include <map>

namespace {

std::vector<CMenuEntry> Menu(bool panel)
{
    std::vector<CMenuEntry> file;
    if (!panel) {
        file.push_back({"&Open database", CMainFrame::ID_OPEN_AND_TEST,
                        "Open a database and test its structure version"});
        file.push_back(CMenuEntry::Separator());
    }
    file.push_back({"E&xit", CMainFrame::ID_APP_EXIT, "Quit the application"});
    std::vector<CMenuEntry> menu = {CMenuEntry("&File", file)};
    if (!panel)
        menu.push_back(CMenuEntry(
            "Update", std::vector<CMenuEntry>{{"Update previous versions",
                                               CMainFrame::ID_UPDATE_PREVIOUS_VERSIONS}}));
    menu.push_back(CMenuEntry("&View", std::vector<CMenuEntry>{{"&Toolbar", 59392},
                                                               {"&Status Bar", 59393}}));
    menu.push_back(CMenuEntry(
        "&Help", std::vector<CMenuEntry>{{"&Help F1", CMainFrame::ID_HELP_TOPIC},
                                         CMenuEntry::Separator(),
                                         {"&About KAVROUpdate", CMainFrame::ID_APP_ABOUT}}));
    return menu;
}

std::shared_ptr<const CUiTables> Make(int id)
{
    auto ui = std::make_shared<CUiTables>();
    ui->menu = Menu(id == CKAVROUpdateApp::kPanelResource);
    ui->accelerators = {{QKeySequence(Qt::CTRL | Qt::Key_N), CMainFrame::ID_FILE_NEW},
                        {QKeySequence(Qt::CTRL | Qt::Key_O), CMainFrame::ID_FILE_OPEN},
                        {QKeySequence(Qt::Key_F1), CMainFrame::ID_HELP_CONTEXT},
                        {QKeySequence(Qt::SHIFT | Qt::Key_F1), CMainFrame::ID_HELP_USING}};
    if (id == CKAVROUpdateApp::kMainResource)
        ui->toolbar = {{CMainFrame::ID_HELP_TOPIC, "Help", "help-contents"},
                       {CMainFrame::ID_APP_ABOUT, "About", "help-about"}};
    return ui;
}

} // namespace

std::shared_ptr<const CUiTables> CKAVROUpdateApp::UiTables(int idResource)
{
    static std::map<int, std::shared_ptr<const CUiTables>> cache;
    auto it = cache.find(idResource);
    if (it == cache.end())
        it = cache.emplace(idResource, Make(idResource)).first;
    return it->second;
}
