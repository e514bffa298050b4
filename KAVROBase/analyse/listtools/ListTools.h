// The generic list tools of the table views: copy field contents, the filter file, the
// lengths of field entries, cross tables with their summary rows and the linked-field
// copy they use, and the list of missing entries. Free functions without state; each
// works on the record set and the current filter of the calling view and reports through
// message boxes.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <memory>

class CDialogCreateFile;
class CDocument;
class CTableau;
class CView;
class CZelle;
class Profile;

// --- copy field contents ---

// Copies, for every record of the set's filter, the value of one field into another
// field of the same record (or appends or prepends it to its text), after the copy
// dialog; all in one transaction, so a failure changes nothing. True when every record
// was processed; "Done" at the end unless silent.
bool CopyFieldContents(CView* view, dao::Recordset* set, bool silent);

// --- filter file ---

// Lists the distinct entries of a chosen field over the set's filter and writes them as
// a filter file (one value followed by ";" and CR LF per line, ANSI) or shows them in the
// analysis view.
void CreateFileForFilter(CView* view, CDocument* document, dao::Recordset* set);

// The line of the filter file for one value (without CR LF): the value quoted for a
// ';'-separated file, then ";".
QString FilterFileLine(const QString& value);
// The text of a field value in a filter file: texts unchanged, doubles with as many
// digits as select the stored value again, integers "%d", yes/no -1 or 0.
QString FilterFileValueText(const dao::Value& value);

// --- lengths of field entries ---

// Lists the distinct non-empty entries of a text field over the set's filter with their
// numbers of characters, into the analysis view or a ';'-separated file.
void ListLengthOfFieldEntries(dao::Recordset* set, CDocument* document, CView* view);

// --- cross tables ---

// Builds the cross table of the view kind's table over the filter after the definition
// dialog: the distinct values of the row field and of the column field, each cell from
// the records that carry its pair of values. Writes it to a file, or (Preview) leaves it
// in the table with the hint filled and m_bShowResult set for the caller to hand over.
bool CreateCrossTable(int viewKind, QString filter, QString databasePath, CTableau& result,
                      CZelle& hint, bool withSummary);

// Appends the ten summary rows below the data rows 1..rows, columns 1..columns.
void AppendCrossTableSummaryRows(CTableau& table, int rows, int columns, const QString& placeholder);

// Copies the field of the linked table into the scratch column of the view table's
// records of the filter, matched by their link key; in one transaction. The record set is
// the caller's closed work set on a writable connection; it is left closed.
bool CopyLinkedFieldToScratchColumn(const QString& filter, const QString& viewTable,
                                    const QString& linkedTable, const QString& field,
                                    const QString& scratchColumn, dao::Recordset& set);

// --- missing entries ---

// Looks each value of a filter file up in a chosen field among the set's filtered records
// and lists those that no record holds, into the analysis view or a one-column file.
bool ListMissingEntries(CView* view, CDocument* document, dao::Recordset* set);

// --- shared by the tools ---
namespace listtools {

// A new, closed set of the class of the given set, opening its own connection on the
// current database; null after "Error 647310: For this set a parallel set couldn't be
// created." for a class the program does not carry.
std::unique_ptr<dao::Recordset> CreateParallelRecordset(const dao::Recordset& set);

// Title of a result: the database file name without its extension, " / ", the current
// date and time, " / Filter: " and the description of the set's current filter.
QString ResultTitle(const dao::Recordset& set);

// The question before an existing output file is replaced; after OK the file goes to its
// first free backup name. False after Cancel (or when it could not be renamed).
bool ConfirmOverwrite(const QString& fileName);
// Creates the file empty; false when it cannot be made.
bool CreateEmptyFile(const QString& fileName, QString* reason = nullptr);
// Stores the field, file name, sort and preview choices of the create-file dialog in the
// section (ComboBoxFieldOne, EditFieldOne, Sort, Preview).
void StoreCreateFileChoices(Profile& profile, const QString& section, const CDialogCreateFile& dialog);
// "Caution: The file\n" + name + "\n" + "couldn't be created.\n" + ... + lastLine.
QString CannotCreateText(const QString& fileName, const QString& lastLine);

} // namespace listtools
