#include "RecordFormUi.h"

#include "RecordViewKit.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace recordui {

void AddMoveButtons(std::vector<CToolbarButton>& toolbar)
{
    toolbar.insert(toolbar.end(), {{59648, "First record", "go-first"},
                                   {59651, "Previous record", "go-previous"},
                                   {59650, "Next record", "go-next"},
                                   {59649, "Last record", "go-last"},
                                   CToolbarButton::Separator()});
}

void AddRecordButtons(std::vector<CToolbarButton>& toolbar, CopyOrder order)
{
    const CToolbarButton fresh(32810, "New record", "document-new");
    const CToolbarButton copy(32808, "Copy record", "edit-copy");
    if (order == CopyOrder::NewThenCopy)
        AddRecordButtons(toolbar, {fresh, copy});
    else
        AddRecordButtons(toolbar, {copy, fresh});
}

void AddRecordButtons(std::vector<CToolbarButton>& toolbar, std::vector<CToolbarButton> own)
{
    toolbar.insert(toolbar.end(), {{32807, "Save", "document-save"}, {32812, "Undo", "edit-undo"}});
    toolbar.insert(toolbar.end(), own.begin(), own.end());
    toolbar.push_back({32809, "Delete record", "edit-delete"});
}

void AddStandardToolbar(std::vector<CToolbarButton>& toolbar, CopyOrder order)
{
    AddMoveButtons(toolbar);
    AddRecordButtons(toolbar, order);
    AddFilterButtons(toolbar);
}

void AddFilterButtons(std::vector<CToolbarButton>& toolbar)
{
    toolbar.insert(toolbar.end(), {CToolbarButton::Separator(),
                                   {32962, "Search", "edit-find"},
                                   {32910, "Sort", "view-sort-ascending"},
                                   {32885, "No filter", "edit-clear"},
                                   {33238, "Standard filter", "view-filter"},
                                   {32912, "Extended filter", "view-filter"}});
}

void AddPlotsToolbar(std::vector<CToolbarButton>& toolbar)
{
    AddStandardToolbar(toolbar, CopyOrder::CopyThenNew);
    toolbar.push_back({33660, "Help", "help-contents"});
    for (int id : {32935, 32936, 32937})
        toolbar.push_back(CToolbarButton(id));
}

void AddKeys(CUiTables& ui, std::initializer_list<KeyRow> keys)
{
    for (const auto& [k, cmd] : keys)
        ui.accelerators.push_back({k, cmd});
}

void AddSharedKeys(CUiTables& ui)
{
    AddKeys(ui, {
        {QKeySequence(Qt::Key_Home), 59648}, {QKeySequence(Qt::Key_End), 59649},
        {QKeySequence(Qt::Key_Down), 32824}, {QKeySequence(Qt::Key_Up), 32825},
        {QKeySequence(Qt::Key_PageDown), 32826}, {QKeySequence(Qt::Key_PageUp), 32827},
        {QKeySequence(Qt::CTRL | Qt::Key_J), 33038}, {QKeySequence(Qt::CTRL | Qt::Key_F3), 33039},
        {QKeySequence(Qt::CTRL | Qt::Key_N), 32810}, {QKeySequence(Qt::CTRL | Qt::Key_D), 32808},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), 32809}, {QKeySequence(Qt::CTRL | Qt::Key_S), 32807},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), 33148}, {QKeySequence(Qt::Key_F8), 32960},
        {QKeySequence(Qt::Key_F9), 32961}, {QKeySequence(Qt::CTRL | Qt::Key_F8), 33165},
        {QKeySequence(Qt::CTRL | Qt::Key_W), 32953}, {QKeySequence(Qt::Key_F11), 32910},
        {QKeySequence(Qt::SHIFT | Qt::Key_F10), 32885}, {QKeySequence(Qt::Key_F10), 33238},
        {QKeySequence(Qt::CTRL | Qt::Key_F10), 32912}, {QKeySequence(Qt::CTRL | Qt::Key_F), 32962},
        {QKeySequence(Qt::Key_F3), 32963}, {QKeySequence(Qt::SHIFT | Qt::Key_F3), 33509},
        {QKeySequence(Qt::CTRL | Qt::Key_L), 33040},
    });
}

std::vector<CMenuEntry> FileMenu(const char* exitText)
{
    return {
        {"&New", 33204},
        {"&Open", 33087},
        {"Save as...", 33243},
        CMenuEntry::Separator(),
        {"&Close\tCtrl F4", 33308},
        {exitText, 57665},
    };
}

std::vector<CMenuEntry> BrowseMenu(const char* extendedText)
{
    std::vector<CMenuEntry> menu = {
        {"&Sort\tF11", 32910},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
    };
    Append(menu, FilterEntries(extendedText));
    return menu;
}

std::vector<CMenuEntry> FilterEntries(const char* extendedText)
{
    std::vector<CMenuEntry> rows = {
        {"Set a standard &filter\tF10", 33238},
        {extendedText, 32912},
        {"&Recover last extended filter", 33230},
        {"&Create a file for filter", 32913},
        CMenuEntry::Separator(),
    };
    Append(rows, SearchEntries());
    return rows;
}

std::vector<CMenuEntry> SearchEntries()
{
    return {
        {"Searc&h\tCtrl F", 32962},
        {"Search ne&xt\tF3", 32963},
        {"Search pre&vious\tShift F3", 33509},
    };
}

std::vector<CMenuEntry> SelectionEntries(int toggleCommand)
{
    return {
        {"Select / unselect\tCtrl Space", toggleCommand},
        {"S&elect records\tF8", 32960},
        {"Deselect &records\tF9", 32961},
        {"Random selection\tCtrl F8", 33165},
    };
}

std::vector<CMenuEntry> RecordMoves()
{
    return {
        {"&First record\tHome", 59648},
        {"&Previous record\tArrow up", 59651},
        {"&Next record\tArrow down", 59650},
        {"&Last record\tEnd", 59649},
        CMenuEntry::Separator(),
    };
}

std::vector<CMenuEntry> RecordMoveEntries()
{
    std::vector<CMenuEntry> rows = RecordMoves();
    Append(rows, {
        {"&Jump\tCtrl J", 33038},
        {"Repeat jump\tCtrl F3", 33039},
        CMenuEntry::Separator(),
    });
    return rows;
}

std::vector<CMenuEntry> DeleteEntries()
{
    return {
        {"&Delete record\tCtrl Del", 32809},
        {"Delete &all shown records\tCtrl Shift Del", 33017},
        CMenuEntry::Separator(),
    };
}

std::vector<CMenuEntry> SaveUndoEntries()
{
    return {
        {"&Save\tCtrl S", 32807},
        {"&Undo\tCtrl U", 32812},
        CMenuEntry::Separator(),
    };
}

std::vector<CMenuEntry> BulkEditEntries()
{
    return {
        {"Set field &entries\tCtrl W", 32953},
        {"&Copy contents", 33228},
        {"Calculate &field entries", 33614},
        {"Set c&onsecutive numbers", 33594},
        {"&Trim field entries", 33089},
        {"Re&place characters", 33501},
    };
}

std::vector<CMenuEntry> ListEntries()
{
    return {
        {"List &selected fields\tCtrl L", 33040},
        {"List &missing entries", 33119},
        {"&List length of field values", 33465},
    };
}

void Append(std::vector<CMenuEntry>& to, std::vector<CMenuEntry> rows)
{
    for (CMenuEntry& e : rows)
        to.push_back(std::move(e));
}

void RegisterRecordCommands(CCmdTarget& target, kit::CRecordViewKit& kit, RecordHandlers handlers)
{
    kit.Register(target);
    kit::OnGuardedCommand(target, 32807, handlers.save);
    kit::OnGuardedCommand(target, 32812, handlers.undo);
    kit::OnGuardedCommand(target, 32810, [f = handlers.newOrCopy] { f(3); });
    kit::OnGuardedCommand(target, 32808, [f = handlers.newOrCopy] { f(2); });
    kit::OnGuardedCommand(target, 32809, handlers.erase);
}

CMenuEntry HelpMenu(std::vector<CMenuEntry> entries)
{
    entries.push_back(CMenuEntry::Separator());
    entries.push_back({"&About KAVROBase", 57664});
    return CMenuEntry("&Help", std::move(entries));
}

void AddMainMenus(CUiTables& ui, std::initializer_list<const char*> names)
{
    for (const CMenuEntry& e : CWorkspace::UiTables(128)->menu)
        if (std::any_of(names.begin(), names.end(), [&e](const char* n) { return e.text == QLatin1String(n); }))
            ui.menu.push_back(e);
}

} // namespace recordui
