// What tells the two single-date record views apart: [LowerPlants] and [Animals] share
// their form, their commands and their record rules; one row of this table gives a
// view its table, its pick-list flag, its profile entries and its message texts.
#pragma once

#include "workspace/Workspace.h"
#include "views/LinkedRecords.h"
#include "views/RecordViewKit.h"

#include <memory>

namespace dao {
class Recordset;
}

namespace singledate {

struct TableRow {
    const char* table;            // "[LowerPlants]"
    const char* stem;             // "LowerPlants": filter entries, sort section, import section
    const char* formClass;        // "CLowerPlantsFormView"
    const char* listClass;        // "CLowerPlantsListView"
    const char* setClass;         // "CLowerPlantsSet"
    const char* pickFlag;         // "PicklistLowerPlants"
    bool hasCover;                // [CoverTotal]
    int resource;                 // template, menu, toolbar: 163 / 148
    Tpl formSlot, listSlot;
    int linkTarget;               // linked::kLowerPlants / kAnimals
    int ownButton;                // the header's link button of the view's own table
    int crossTableKind;           // 36 / 37
    const char* caption;          // child frame title before plot number and date
    const char* listCaption;      // the list view's frame title
    const char* helpTopic;        // "LowerPlantsFormView.htm"
    const char* helpSuffix;       // "LowerPlants": the context-help topics end so
    const char* openError;        // "Error 694587: Open set failed."
    // Messages of new and copy, in the order of the steps.
    const char* placeholderMissing, *copyFailed, *sourceMissing, *emptyAfterUpdate, *notInPrivateSet,
        *emptyAfterWidening, *newMissing, *addPlaceholderError, *editPlaceholderError, *updateError;
    // The lower-plants view searches the quick entry level by level, the animals view at once.
    bool quickEntryByLevels;
    const kit::KitViewRow* kitRow;
    std::unique_ptr<dao::Recordset> (*makeSet)();
};

extern const TableRow kLowerPlants;
extern const TableRow kAnimals;

} // namespace singledate
