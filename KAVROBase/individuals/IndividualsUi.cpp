// The menu, toolbar and keys of resource 196, which the individuals form and list share.
#include "IndividualsFormView.h"

#include "workspace/Workspace.h"

#include "framework/UiTables.h"
#include "views/RecordFormUi.h"

void CIndividualsFormView::FillUi(CUiTables& ui)
{
    const std::vector<CMenuEntry> file = recordui::FileMenu("E&xit");
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"&Numerical arrangement\t(Shift)F7", 33091},
        CMenuEntry::Separator(),
        {"&No filter\tShift F10", 32885},
    };
    recordui::Append(browse, recordui::FilterEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoves();
    recordui::Append(record, {
        {"&Jump\tCtrl J", 33038},
        {"Repeat last jump\tCtrl F3", 33039},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", 32810},
        {"&Copy record\tCtrl D", 32808},
        {"Copy record (&header only)\tCtrl B", 34001},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::DeleteEntries());
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries());
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        {"Replace species &name\tCtrl R", 32925},
        CMenuEntry::Separator(),
        {"&Write cell numbers", 33233},
    });
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    recordui::Append(lists, {
        CMenuEntry::Separator(),
        {"List species-area relationship", 33430},
        {"List species richness per grid cell", 33497},
        {"List species abundances per grid cell", 33496},
    });
    std::vector<CMenuEntry> crossTables = {
        {"Create cross table", 33251},
        {"Cross table: frequencies of individuals in grid", 33363},
    };
    std::vector<CMenuEntry> analyses = {
        {"Presence of species in grid", 33138},
        {"Count species in grid", 33139},
    };
    std::vector<CMenuEntry> exchange = {
        {"Import csv file", 33135},
        CMenuEntry::Separator(),
        {"Export species counts for the web", 33353},
        {"Export species list for the web", 33355},
    };
    ui.menu = {CMenuEntry("&File", file),        CMenuEntry("&Browse", browse),
               CMenuEntry("&Record", record),    CMenuEntry("&Edit", edit),
               CMenuEntry("&Lists", lists),      CMenuEntry("&Cross tables", crossTables),
               CMenuEntry("&Analyses", analyses), CMenuEntry("&Im-&&Export", exchange)};
    recordui::AddMainMenus(ui, {"&Views"});
    ui.menu.push_back(recordui::HelpMenu({
        {"&Help\tF1", 33463},
        {"&Context help\tShift F1", 33661},
        {"Short manual A", 33715},
    }));
    recordui::AddStandardToolbar(ui.toolbar, recordui::CopyOrder::CopyThenNew);
    ui.toolbar.push_back({33463, "Help", "help-contents"});
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::Key_Down), 32816}, {QKeySequence(Qt::CTRL | Qt::Key_Up), 32823},
        {QKeySequence(Qt::CTRL | Qt::Key_B), 34001},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {QKeySequence(Qt::CTRL | Qt::Key_U), 32812}, {QKeySequence(Qt::SHIFT | Qt::Key_F7), 33091},
        {QKeySequence(Qt::Key_F7), 33090}, {QKeySequence(Qt::CTRL | Qt::Key_R), 32925},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308}, {QKeySequence(Qt::Key_F1), 33463},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), 33661}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::Key_F6), 57680}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},
    });
    ui.docString = QStringLiteral("Individuals\nIndividuals\nIndividuals");
}
