#include "HabitatsUi.h"

#include "workspace/Workspace.h"

#include "framework/UiTables.h"
#include "views/RecordFormUi.h"

namespace habitatsui {

void FillFieldRecordUi(CUiTables& ui, Menu menu)
{
    const bool habitats = menu == kHabitatsMenu;
    std::vector<CMenuEntry> file = {
        {"&New", 33204},
        {"&Open", 33087},
        {"Save as...", 33243},
        CMenuEntry::Separator(),
        {"Import csv file", 33135},
        CMenuEntry::Separator(),
        {"&Close\tCtrl F4", 33308},
        {"E&xit", 57665},
    };
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"&Arrange plots in a numerical order\t(Shift)F7", 33091},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
    };
    recordui::Append(browse, recordui::FilterEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoves();
    recordui::Append(record, {
        {habitats ? "&Jump\tCtrl J" : "&Jumptrl J", 33038},
        {"Repeat jump\tCtrl F3", 33039},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", 32810},
        {"&Copy record\tCtrl D", 32808},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::DeleteEntries());
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, recordui::SelectionEntries());
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    if (habitats) {
        edit.push_back(CMenuEntry::Separator());
        edit.push_back({"&Get Date from [Plots]", 33751});
        edit.push_back({"Calculate sum of clay, silt and sand (curremt record)\tCtrl 1", 33172});
        edit.push_back({"Calculate sum of clay, sile and sand (records in filter)", 33753});
    }
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    recordui::Append(lists, {
        {"Create cross table", 33251},
    });
    ui.menu = {CMenuEntry("&File", file), CMenuEntry("&Browse", browse), CMenuEntry("&Record", record),
               CMenuEntry("&Edit", edit), CMenuEntry("&Lists", lists)};
    recordui::AddMainMenus(ui, {"&Views"});
    ui.menu.push_back(recordui::HelpMenu({{"&Help F1", 57667}, {"Short manual A", 33715}}));
    recordui::AddPlotsToolbar(ui.toolbar);
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::CTRL | Qt::Key_Down), 32816}, {QKeySequence(Qt::CTRL | Qt::Key_Up), 32823},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {QKeySequence(Qt::CTRL | Qt::Key_U), 32812}, {QKeySequence(Qt::Key_F7), 33091},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
    });
    if (habitats)
        recordui::AddKeys(ui, {{QKeySequence(Qt::CTRL | Qt::Key_1), 33172}});
    ui.docString = habitats ? QStringLiteral("Habitats\nHabitats\nHabitats") : QStringLiteral("LandUses\nLandUses\nLandUses");
}

} // namespace habitatsui
