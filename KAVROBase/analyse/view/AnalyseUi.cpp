// The menu, toolbar and keys of the analysis view (resource 191).
#include "analyse/view/AnalyseView.h"

#include "framework/UiTables.h"

// Fills the tables from which the frame builds the menu, toolbar and keys shown while the analysis
// view is active. Entries carry command numbers only. The CAnalyseView::ID_ ones are bound to
// handlers in CAnalyseView::RegisterCommands, so a new view command needs an entry here and a
// handler there. The submenus are built first as separate lists, then joined into the menu bar in
// display order.
void FillAnalyseUi(CUiTables& ui)
{
    std::vector<CMenuEntry> file = {
        {"&Print \tCtrl P", CAnalyseView::ID_PRINT_VIEW},
        {"&Close\tCtrl F4", CAnalyseView::ID_CLOSE_VIEW},
        {"E&xit\tAlt F4", 57665},
    };
    std::vector<CMenuEntry> exportMenu = {
        {"&Export in file", CAnalyseView::ID_EXPORT_IN_FILE},
    };
    // The plausibility entry always appears greyed, because the view's update handler for it
    // disables it.
    std::vector<CMenuEntry> checks = {
        {"Check &degree of cover: state of input", CAnalyseView::ID_CHECK_COVER_STATE},
        {"Check &plausibility", CAnalyseView::ID_CHECK_PLAUSIBILITY},
        {"Check &random generator", CAnalyseView::ID_CHECK_RANDOM_GENERATOR},
    };
    // Close all windows uses 32842, the one number the run of plain toolbar buttons from 32831 to
    // 32844 leaves out.
    std::vector<CMenuEntry> window = {
        {"&New Window", 57648},
        {"&Cascade", 57650},
        {"Tile &horizontal", 57651},
        {"Tile &vertical", 57652},
        CMenuEntry::Separator(),
        {"Close &all windows", 32842},
        CMenuEntry::Separator(),
        {"&Toolbar", 59392},
        {"&Status Bar", 59393},
    };
    std::vector<CMenuEntry> help = {
        {"&Help F1", 57667},
        CMenuEntry::Separator(),
        {"Short manual A", 33715},
        CMenuEntry::Separator(),
        {"&About KAVROBase", 57664},
    };
    ui.menu = {CMenuEntry("&File", file), CMenuEntry("&Export", exportMenu),
               CMenuEntry("Database checks", checks), CMenuEntry("&Window", window),
               CMenuEntry("&Help", help)};

    // Print sends the same command as the menu entry, which opens the preview rather than starting
    // a job.
    ui.toolbar = {{CAnalyseView::ID_PRINT_VIEW, "Print", "document-print"},
                  CToolbarButton::Separator(),
                  {57667, "Help", "help-contents"},
                  {57664, "About", "help-about"}};
    // Buttons of commands that no handler serves: shown, and disabled by the router.
    for (int id : {32831, 32832, 32833, 32834, 32835, 32836, 32837, 32838, 32839, 32840, 32841,
                   32843, 32844})
        ui.toolbar.push_back(CToolbarButton(id));
    ui.accelerators = {{QKeySequence(Qt::CTRL | Qt::Key_P), CAnalyseView::ID_PRINT_VIEW},
                       {QKeySequence(Qt::CTRL | Qt::Key_F4), CAnalyseView::ID_CLOSE_VIEW}};
    // The main frame shows this toolbar in place of its own while the view is active.
    ui.replacesFrameToolbar = true;
}
