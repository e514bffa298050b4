// The row loop the record imports share: the rows of a text or Excel file read one by one,
// the keyword row matched against the table's catalog, each record stored.
#pragma once

#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "schema/RelevesSet.h"

#include <functional>
#include <optional>

class QFile;
class QStringDecoder;

namespace importrows {

// Reads the rows while state.ok: the keyword row is matched against the catalog (helpTopic
// for the message on an unknown keyword), then `keywords` runs once; empty rows are passed
// over; `record` runs for each record in state.values. Either returns false to stop the
// import. True when the rows ended (or state.ok fell); false when the import stopped.
bool ForEachRecord(int sourceKind, int columnCount, CCommonFunctions::ImportState& state,
                   CCommonFunctions::ImportSource& source, const CTableau& catalog, int lastRow,
                   const QString& helpTopic, const std::function<bool()>& keywords,
                   const std::function<bool()>& record);

// The file column of the keyword caption (by its catalog row up to lastRow), -1 when the file has none.
int KeywordColumn(const CTableau& catalog, int lastRow, const CCommonFunctions::ImportState& state,
                  QLatin1String caption);
// True when column is a file column; else false after "<message>\nPlease, check your import file.".
bool KeywordFound(int column, const char* message);

// Runs an import in one transaction of a database of its own: body opens its sets and reads the
// rows. When body returns false all is rolled back and both counts are zero; a database failure
// is rolled back too and passed on to the command's report.
void InTransaction(int& inserted, int& updated, const std::function<bool(dao::Database&)>& body);

// The next line of an ANSI text file without its line end, read with at most 1000 bytes and
// decoded by ansi; none at the file's end. tooLong: the line reached 1000 bytes; unicode: it
// begins with the byte 0xFF.
std::optional<QString> ReadAnsiLine(QFile& file, QStringDecoder& ansi, bool& tooLong, bool& unicode);
// Makes ansi the decoder of the open file's text, as the text imports read it: UTF-8 for a
// file with the byte-order mark (skipped here) or valid UTF-8, else Windows-1252. False,
// after its message, for a marked file whose bytes are not UTF-8: nothing of it is read.
bool ChooseDecoder(QFile& file, QStringDecoder& ansi);

// Stores the matched columns of the current import row into the record in edit or add state and
// counts it as changed or inserted; false, with the update cancelled, when the import must stop.
bool StoreRow(CCommonFunctions::ImportState& state, int columnCount, dao::Recordset& set, bool found,
              int& inserted, int& updated);

// After an import: the set requeried and back on the record it stood on (by [ID]; on its
// first when that one is gone). False after the message `impossible` when the set is empty.
bool RequeryOnRecord(dao::Recordset& set, const QString& impossible);

// A row that makes a relevé needs a date: false, after a message that names the row, when
// the date is empty. Rows may still update a relevé without a date, or add records to it.
bool RowHasDate(const QString& date, int row);

// Adds the relevé of plot and date under number, its person and field book "unknown".
void AddUnknownReleve(CRelevesSet& releves, const QString& plot, const QString& date, const QString& number);

// "No record has been <verb>.", "1 new record has been <verb>.", "<n> new records have been <verb>."
QString CountLine(int n, const char* verb);

} // namespace importrows
