// The record tools and bulk edits of the single-date form views: doublet checks and the
// merge of two doublets, the replacement of a species name, shifting and trimming of
// collection numbers, and the import of ';'-separated text files. Each bulk change runs
// in one transaction.
#pragma once

#include <QString>
#include <vector>

namespace dao {
class Recordset;
}

class CSingleDateFormView;

namespace singledate {

enum : int {
    ID_CHECK_DOUBLETS = 32901, ID_LIST_DOUBLETS = 32920, ID_CHECK_NUMBERS = 33021, ID_MERGE = 33062,
    ID_REPLACE_NAME = 32925, ID_SHIFT_NUMBERS = 33606, ID_TRIM_ZERO = 33102, ID_IMPORT = 33135,
};

// Registers the handlers of the tools on the view.
void RegisterRecordTools(CSingleDateFormView& view);

// The replacement of one species name by another in the records of a filter: both names
// are picked in a dialog and confirmed with the word; a backup is offered. A record that
// would meet a record of its key (plot number, date, the key columns, species name)
// changes nothing and the clashes are listed. True when records were changed, in one
// transaction.
struct ReplaceNameRequest {
    const char* table;                  // "[LowerPlants]"
    QString filter;                     // the view's filter
    QString currentName;                // preselected in both lists
    const char* helpTopic;
    std::vector<const char*> keyColumns;   // beyond plot number and date ("[Abscissa]")
    const char* clashText;
    const char* confirmTitle;           // of the question before more than 100 changes
    dao::Recordset* lists;              // a closed set of the table, for the name lists
};
bool ReplaceSpeciesNameInFilter(const ReplaceNameRequest& request);

} // namespace singledate
