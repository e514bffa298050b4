// The relevé import's core without the view: the rows of an opened text or Excel source
// into [Releves], for the form's command and the benchmark.
#pragma once

#include "functions/CommonFunctions.h"

namespace releve_import {

struct Result {
    int inserted = 0;
    int updated = 0;
    bool stopped = false;          // a row or the keywords were refused: nothing was written
    bool termsAdded = false;       // a responsible person, field book, ... was added
};

// Reads the source's keyword row and data rows and writes them in one transaction: a
// relevé is found by its plot number and date as stored (cut to the fields' sizes),
// missing plots get the plots form's defaults and missing terms are added. A refused row
// rolls everything back (after the reader's or this import's message).
Result ImportRows(int kind, int columnCount, CCommonFunctions::ImportSource& source);

// The summary: "Done\n" and the counts of inserted and updated relevés.
QString SummaryText(const Result& result);

} // namespace releve_import
