// The menu entries, toolbar buttons and keys that the record form views share. Each view
// builds its own tables from these rows and adds its own: the record buttons, its menus'
// own entries and texts, its own keys.
#pragma once

#include "framework/UiTables.h"

#include <QKeySequence>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CCmdTarget;
namespace kit {
class CRecordViewKit;
}

namespace recordui {

using KeyRow = std::pair<QKeySequence, int>;

// First, Previous, Next and Last record, then a separator.
void AddMoveButtons(std::vector<CToolbarButton>& toolbar);
// Save, Undo, New record, Copy record (or Copy, then New) and Delete record.
enum class CopyOrder { NewThenCopy, CopyThenNew };
void AddRecordButtons(std::vector<CToolbarButton>& toolbar, CopyOrder order);
// Save and Undo, the view's own record buttons, then Delete record.
void AddRecordButtons(std::vector<CToolbarButton>& toolbar, std::vector<CToolbarButton> own);
// The moves, the record buttons and the filters.
void AddStandardToolbar(std::vector<CToolbarButton>& toolbar, CopyOrder order);
// A separator, then Search, Sort, No filter, Standard filter and Extended filter.
void AddFilterButtons(std::vector<CToolbarButton>& toolbar);
// Toolbar 133, which the plots, habitats, land-use and defined-terms views load: the moves, Save,
// Undo, Copy, New, Delete, the filters, Help (33660) and three buttons that no handler serves.
void AddPlotsToolbar(std::vector<CToolbarButton>& toolbar);

// The keys of every record form: moves, jumps, new, copy, delete, save, the selection,
// set field entries, sort, the filters, search and list selected fields.
void AddSharedKeys(CUiTables& ui);
void AddKeys(CUiTables& ui, std::initializer_list<KeyRow> keys);

// The file menu of a record form: new, open, save as, close and exit.
std::vector<CMenuEntry> FileMenu(const char* exitText = "E&xit\tAlt F4");
// Sort, the filters and the searches; extendedText is the extended filter's entry.
std::vector<CMenuEntry> BrowseMenu(const char* extendedText = "Set an &extended filter\tCtrl F10");
// The filters from the standard filter on, then the searches.
std::vector<CMenuEntry> FilterEntries(const char* extendedText = "Set an &extended filter\tCtrl F10");
// Search, search next and search previous.
std::vector<CMenuEntry> SearchEntries();
// Select / unselect, select records, deselect records, random selection.
std::vector<CMenuEntry> SelectionEntries(int toggleCommand = 33148);
// First, Previous, Next and Last record, then a separator.
std::vector<CMenuEntry> RecordMoves();
// The moves and jumps that open the Record menu, with their separators.
std::vector<CMenuEntry> RecordMoveEntries();
// Delete record, Delete all shown records and a separator.
std::vector<CMenuEntry> DeleteEntries();
// Save, Undo and a separator: in the Record menu, between the deletes and the selection.
std::vector<CMenuEntry> SaveUndoEntries();
// Set field entries, copy contents, calculate, consecutive numbers, trim, replace characters.
std::vector<CMenuEntry> BulkEditEntries();
// List selected fields, list missing entries, list length of field values.
std::vector<CMenuEntry> ListEntries();

void Append(std::vector<CMenuEntry>& to, std::vector<CMenuEntry> rows);

// The view's own handlers of the record commands every kit form has.
struct RecordHandlers {
    std::function<void()> save, undo;
    std::function<void(int mode)> newOrCopy;   // 3 new record, 2 copy record
    std::function<void()> erase;
};
// Registers the kit's commands on the target, then Save, Undo, New record, Copy record and
// Delete record on the view's handlers, each with its database failure shown.
void RegisterRecordCommands(CCmdTarget& target, kit::CRecordViewKit& kit, RecordHandlers handlers);

// The Help menu: the view's entries, a separator and About KAVROBase.
CMenuEntry HelpMenu(std::vector<CMenuEntry> entries);

// Appends the main frame's popups of these names (Views, Window, Help), in its order.
void AddMainMenus(CUiTables& ui, std::initializer_list<const char*> names);

} // namespace recordui
