// The list half of the record-view kit: the commands and command states that the species,
// taxa, synonyms and work-names list views add to the list engine's own, from one row per
// view.
#pragma once

class CRecordListView;

namespace kit {

struct ListViewRow {
    const char* listClass;     // "CSpeciesListView", for Close
    const char* formClass;     // the form view Ctrl+Q activates
    bool deleteDisabled;       // work names: no deletions from the list
    bool newDatabaseAlways;    // synonyms: New database keeps its own state
};

// Registers the list tools, Close, Ctrl+Q and the states of the list commands on the view.
void RegisterListViewCommands(CRecordListView& view, const ListViewRow& row);
// The list tools alone, on the list's record set: a file for the filter (32913), the lists
// of selected fields (33040), of missing entries (33119) and of field lengths (33465).
void RegisterListTools(CRecordListView& view);

} // namespace kit
