// The replacement of one species name by another in the records of a filter, for the
// form views of the species-level tables.
#pragma once

#include <QString>
#include <vector>

namespace dao {
class Recordset;
}

namespace speciesname {

// The replacement of one species name by another in the records of a filter: both names
// are picked in a dialog and confirmed with the word; a backup is offered. With a clash
// text, a record that would meet a record of its key (plot number, date, the key columns,
// species name) changes nothing and the clashes are listed; without one, doublets may
// arise. True when records were changed, in one transaction.
struct ReplaceNameRequest {
    const char* table;                  // "[LowerPlants]"
    QString filter;                     // the view's filter
    QString currentName;                // preselected in both lists
    const char* helpTopic;
    std::vector<const char*> keyColumns;   // beyond plot number and date ("[Abscissa]")
    const char* clashText;              // null: no clash test
    const char* confirmTitle;           // of the question before more than 100 changes
    dao::Recordset* lists;              // a closed set of the table, for the name lists
};
bool ReplaceSpeciesNameInFilter(const ReplaceNameRequest& request);

} // namespace speciesname
