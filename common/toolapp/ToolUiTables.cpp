#include "ToolUiTables.h"

#include "ToolMainFrame.h"

#include <map>

namespace {

using F = CToolMainFrame;

std::vector<CMenuEntry> Menu(bool panel, const QString& programName)
{
    std::vector<CMenuEntry> file;
    if (!panel) {
        file.push_back({"&Open database", F::ID_OPEN_AND_TEST,
                        "Open a database and test its structure version"});
        file.push_back(CMenuEntry::Separator());
    }
    file.push_back({"E&xit", F::ID_APP_EXIT, "Quit the application"});
    std::vector<CMenuEntry> menu = {CMenuEntry("&File", file)};
    if (!panel)
        menu.push_back(CMenuEntry(
            "Update", std::vector<CMenuEntry>{{"Update previous versions",
                                               F::ID_UPDATE_PREVIOUS_VERSIONS}}));
    menu.push_back(CMenuEntry("&View", std::vector<CMenuEntry>{{"&Toolbar", 59392},
                                                               {"&Status Bar", 59393}}));
    menu.push_back(CMenuEntry(
        "&Help", std::vector<CMenuEntry>{{"&Help F1", F::ID_HELP_TOPIC},
                                         CMenuEntry::Separator(),
                                         {QStringLiteral("&About ") + programName, F::ID_APP_ABOUT}}));
    return menu;
}

} // namespace

std::vector<CAccelerator> StandardToolAccelerators()
{
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_C), 57634},      {QKeySequence(Qt::CTRL | Qt::Key_Insert), 57634},
        {QKeySequence(Qt::CTRL | Qt::Key_X), 57635},      {QKeySequence(Qt::SHIFT | Qt::Key_Delete), 57635},
        {QKeySequence(Qt::CTRL | Qt::Key_V), 57637},      {QKeySequence(Qt::SHIFT | Qt::Key_Insert), 57637},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 57643},      {QKeySequence(Qt::ALT | Qt::Key_Backspace), 57643},
        {QKeySequence(Qt::CTRL | Qt::Key_N), F::ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), F::ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_P), 57607},      {QKeySequence(Qt::CTRL | Qt::Key_S), 57603},
        {QKeySequence(Qt::Key_F6), 57680},                {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
    };
}

std::shared_ptr<const CUiTables> MakeToolUiTables(bool panel, bool withToolbar,
                                                  const QString& programName,
                                                  const std::vector<CAccelerator>& keys)
{
    auto ui = std::make_shared<CUiTables>();
    ui->menu = Menu(panel, programName);
    ui->accelerators = keys;
    // F1: the platform's key of the help that "&Help F1" names.
    ui->accelerators.push_back({QKeySequence(Qt::Key_F1), F::ID_HELP_CONTEXT});
    if (withToolbar)
        ui->toolbar = {{F::ID_HELP_TOPIC, "Help", "help-contents"},
                       {F::ID_APP_ABOUT, "About", "help-about"}};
    return ui;
}

std::shared_ptr<const CUiTables> ToolUiTables(int idResource, int mainResource, int panelResource,
                                              const QString& programName,
                                              const std::vector<CAccelerator>& keys)
{
    static std::map<int, std::shared_ptr<const CUiTables>> cache;
    auto it = cache.find(idResource);
    if (it == cache.end())
        it = cache.emplace(idResource, MakeToolUiTables(idResource == panelResource,
                                                        idResource == mainResource, programName, keys))
                 .first;
    return it->second;
}
