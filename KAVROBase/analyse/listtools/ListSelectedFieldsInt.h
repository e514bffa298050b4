// List selected fields: what the command and its row writer share during one run.
#pragma once

#include <QString>
#include <cstdint>

class CDialogWorkInProcess;
class CTableau;
namespace dao {
class Recordset;
}

namespace lsf {

// One run over the opened query. The column description table holds one row per chosen
// field (LsfColumn); its cell (-1, kLsfQualified) holds the FROM list.
struct RowsRun {
    dao::Recordset& query;
    const dao::Recordset& viewSet;
    CTableau& desc;
    CTableau& result;
    int fields = 0;          // n
    int mode = 1;
    bool juice = false;
    bool header = false;
    long total = 0;
    std::int64_t startTime = 0;
    double lastRemaining = 0;
    CDialogWorkInProcess* progress = nullptr;
    bool goOn = true;
    int dataRows = 0;        // rows written below the heading row
};

// Headings, widths, label kinds and groups of the description rows (and the count row of
// the frequency layouts); the result table is emptied and gets its heading rows.
void WriteHeadings(RowsRun& run);
// Reads every record of the query in the run's layout into the result table; stops when
// a progress step says so (goOn false).
void ReadRows(RowsRun& run);

} // namespace lsf
