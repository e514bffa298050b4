// The menus, toolbar and keys of the main frame (128) and of the merge panel (305).
#include "KAVROMergeApp.h"
#include "MainFrame.h"
#include "MergePanelFormView.h"

#include "framework/UiTables.h"
#include "merge/MergeJob.h"
#include "toolapp/ToolUiTables.h"

namespace {

// Used for the frame's menu and the panel's alike, so both offer the same entries.
std::vector<CMenuEntry> ViewMenu()
{
    return {{"&Toolbar", CMainFrame::ID_VIEW_TOOLBAR}, {"&Status Bar", CMainFrame::ID_VIEW_STATUS_BAR}};
}

std::vector<CMenuEntry> HelpMenu()
{
    return {{"&Help F1", CMainFrame::ID_HELP_FINDER}, {"&About KAVROMerge", CMainFrame::ID_APP_ABOUT}};
}

// F1 sends ID_HELP while the menu entry sends ID_HELP_FINDER; CMainFrame binds both to ShowHelp,
// so they open the same page.
std::vector<CAccelerator> Accelerators()
{
    std::vector<CAccelerator> keys = StandardToolAccelerators();
    keys.push_back({QKeySequence(Qt::Key_F1), CMainFrame::ID_HELP});
    return keys;
}

// The entry for ID_HELP_FINDER has to stay, because CMainFrame::Create looks up its action and
// fails when there is none.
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
    // CMergePanelFormView::RegisterCommands walks the same list, so a table command added to it
    // gets its menu entry and its handler without a change here.
    for (const merge::TableCommand& c : merge::TableCommands())
        merge.push_back({QString::fromLatin1(c.menuText), c.id});
    merge.push_back(CMenuEntry::Separator());
    merge.push_back({"Enable control merging", P::ID_ENABLE_CONTROL_MERGING});
    std::vector<CMenuEntry> add = {
        {"Check preconditions for addition", P::ID_CHECK_ADDITION},
        {"Add databases", P::ID_ADD_DATABASES},
        {"Add databases - tables [Plots]", P::ID_ADD_PLOTS},
    };
    // Open databases stands only in this set of menus, as its handler belongs to the panel and not
    // to the frame.
    CUiTables t;
    t.menu = {CMenuEntry("&File", std::vector<CMenuEntry>{{"&Open databases", P::ID_OPEN_DATABASES},
                                                          {"E&xit", CMainFrame::ID_APP_EXIT}}),
              CMenuEntry("&Merge", merge), CMenuEntry("&Add", add), CMenuEntry("&View", ViewMenu()),
              CMenuEntry("&Help", HelpMenu())};
    t.accelerators = Accelerators();   // the frame's own toolbar stays
    return t;
}

} // namespace

// Resource 305 gets the panel's tables and any other id, 128 among them, the frame's; the result
// is therefore not null for an unknown id.
std::shared_ptr<const CUiTables> CKAVROMergeApp::UiTables(int idResource)
{
    // Both sets are built once, on the first call for either resource, and later calls share the
    // same objects. They are const because several windows may hold them at the same time.
    static const auto frame = std::make_shared<const CUiTables>(FrameTables());
    static const auto panel = std::make_shared<const CUiTables>(PanelTables());
    return idResource == kPanelResource ? panel : frame;
}
