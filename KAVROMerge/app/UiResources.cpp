// The menus, toolbar and keys of the main frame (128) and of the merge panel (305).
#include "KAVROMergeApp.h"
#include "MainFrame.h"
#include "MergePanelFormView.h"

#include "framework/UiTables.h"
#include "merge/MergeJob.h"

namespace {

std::vector<CMenuEntry> ViewMenu()
{
    return {{"&Toolbar", CMainFrame::ID_VIEW_TOOLBAR}, {"&Status Bar", CMainFrame::ID_VIEW_STATUS_BAR}};
}

std::vector<CMenuEntry> HelpMenu()
{
    return {{"&Help F1", CMainFrame::ID_HELP_FINDER}, {"&About KAVROMerge", CMainFrame::ID_APP_ABOUT}};
}

std::vector<CAccelerator> Accelerators()
{
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_C), 57634},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), 57634},
        {QKeySequence(Qt::CTRL | Qt::Key_X), 57635},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), 57635},
        {QKeySequence(Qt::CTRL | Qt::Key_V), 57637},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), 57637},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 57643},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), 57643},
        {QKeySequence(Qt::CTRL | Qt::Key_N), CMainFrame::ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), CMainFrame::ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_P), 57607},
        {QKeySequence(Qt::CTRL | Qt::Key_S), CMainFrame::ID_FILE_SAVE},
        {QKeySequence(Qt::Key_F6), 57680},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
        {QKeySequence(Qt::Key_F1), CMainFrame::ID_HELP},
    };
}

std::vector<CToolbarButton> Toolbar()
{
    return {{CMainFrame::ID_HELP_FINDER, "Help", "help-contents"},
            {CMainFrame::ID_APP_ABOUT, "About", "help-about"}};
}

CUiTables FrameTables()
{
    CUiTables t;
    t.menu = {CMenuEntry("&File", std::vector<CMenuEntry>{{"E&xit", CMainFrame::ID_APP_EXIT}}),
              CMenuEntry("&View", ViewMenu()), CMenuEntry("&Help", HelpMenu())};
    t.toolbar = Toolbar();
    t.accelerators = Accelerators();
    return t;
}

CUiTables PanelTables()
{
    using P = CMergePanelFormView;
    std::vector<CMenuEntry> merge = {{"&Merge databases", P::ID_MERGE_DATABASES},
                                     {"&Control merging", P::ID_CONTROL_MERGING},
                                     CMenuEntry::Separator()};
    for (const merge::TableCommand& c : merge::TableCommands())
        merge.push_back({QString::fromLatin1(c.menuText), c.id});
    merge.push_back(CMenuEntry::Separator());
    merge.push_back({"Enable control merging", P::ID_ENABLE_CONTROL_MERGING,
                     "Enable the menue item for the control merging function to control a previous "
                     "merging batch again"});
    std::vector<CMenuEntry> add = {
        {"Check preconditions for addition", P::ID_CHECK_ADDITION,
         "The function checks whether an addition of the two databases is possible. "},
        {"Add databases", P::ID_ADD_DATABASES},
        {"Add databases - tables [Plots]", P::ID_ADD_PLOTS},
    };
    CUiTables t;
    t.menu = {CMenuEntry("&File", std::vector<CMenuEntry>{{"&Open databases", P::ID_OPEN_DATABASES},
                                                          {"E&xit", CMainFrame::ID_APP_EXIT}}),
              CMenuEntry("&Merge", merge), CMenuEntry("&Add", add), CMenuEntry("&View", ViewMenu()),
              CMenuEntry("&Help", HelpMenu())};
    t.accelerators = Accelerators();   // the frame's own toolbar stays
    return t;
}

} // namespace

std::shared_ptr<const CUiTables> CKAVROMergeApp::UiTables(int idResource)
{
    static const auto frame = std::make_shared<const CUiTables>(FrameTables());
    static const auto panel = std::make_shared<const CUiTables>(PanelTables());
    return idResource == kPanelResource ? panel : frame;
}
