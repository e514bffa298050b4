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

} // namespace singledate
