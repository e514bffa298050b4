// List selected fields: the generic list tool of the table views. The user picks fields of
// the view's table and of related tables; one query over them that keeps the view's
// filter is read through a connection of the tool's own, and its records become a list,
// a distinct list or the frequencies of equal rows, shown in the analysis view or
// written to a ';'-separated file.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CDocument;
class CTableau;
class CView;
namespace dao {
class Recordset;
class Value;
}

// The command "List selected fields" of a table view: the view's record set (its table,
// class and filter), the view's result table (emptied and filled), the document and the
// view (both passed on to the analysis view).
void ListSelectedFields(dao::Recordset& set, CTableau& result, CDocument* document, CView* view);

namespace lsf {

// Layouts: 1 list, 2 distinct list, 3 frequencies, 4 frequencies of distinct rows.
int ModeOf(bool distinct, bool frequency);

// A chosen field: bracketed table, bracketed column (empty for a computed field).
struct ChosenField {
    QString table;
    QString column;
};

// The parts of the query over the chosen fields.
struct Query {
    QString selectList;   // "[T].[C] AS F0,..."
    QString plainList;    // "[T].[C],..."
    QString fromList;     // "[T],[U]"
    QString text;         // the whole statement
    QString links;        // the link conditions appended to the WHERE part
    bool knownTable = true;   // the own table has link rules (or takes none)
};

// The FROM list of the chosen fields' tables and the own table, with the tables that
// bridge them for the own table.
QString FromList(const std::vector<ChosenField>& fields, const QString& ownTable);
QString AddBridgingTables(const QString& ownTable, QString from);
// The link conditions of the own table for the tables of the FROM list (each begins with
// " AND "); false when the own table is none of those the tool knows.
bool LinkConditions(const QString& ownTable, const QString& from, QString& links);
// The tables of the FROM list that the conditions do not join to the own table; a query
// with such a table would pair every record with every record of that table.
QStringList UnlinkedTables(const QString& ownTable, const QString& from, const QString& links);
// The whole statement: SELECT [DISTINCT] ... FROM ... WHERE (filter) or WHERE 1, the
// links, ORDER BY the plain list. The filter is qualified already.
Query BuildQuery(const std::vector<ChosenField>& fields, const QString& ownTable,
                 const QString& qualifiedFilter, bool distinct);

} // namespace lsf

// --- rows and cell values ---

// Columns of the column description table (one row per chosen field).
enum LsfColumn : int {
    kLsfQualified = 0,   // "[Releves].[ReleveNumber]" (database fields)
    kLsfAlias = 1,       // "F0"
    kLsfHeading = 2,     // label, or caption with JUICE; "Frequency" for the count column
    kLsfWidth = 3,       // number
    kLsfCurrent = 4,     // text in the current record
    kLsfGroup = 5,       // text in the current group
    kLsfOption = 6,      // "checked" / "unchecked"
    kLsfKind = 7,        // number: label kind, 19 computed
    kLsfIndexGroup = 8,  // index-group name
    kLsfLabel = 9,       // the field's label ("Releves.Shannon index (cover)")
};

// The text of a field value by the column's heading and option: coordinates as degrees,
// minutes and seconds, species names with their authors, dates as the year, covers
// "%0.2f" (when checked; covers always).
QString FieldValueText(const dao::Value& value, int column, const CTableau& desc);
// The relevé number of the current record: from its relevé-number column, else found
// through its plot-number and date columns; "ErrorCaseError" when neither.
QString ReleveNumberOfRow(int releveColumn, int plotColumn, int dateColumn,
                          const dao::Recordset& set, const CTableau& desc);
// Plot number and date of the current record: from their columns, else through the
// relevé-number column; "ErrorCaseError" when neither. True.
bool PlotNumberAndDateOfRow(int releveColumn, int plotColumn, int dateColumn,
                            const dao::Recordset& set, const CTableau& desc,
                            QString& plotNumber, QString& date);
// The class of the current record; "ErrorCaseError" without a class column.
QString ClassOfRow(int classColumn, const dao::Recordset& set, const CTableau& desc);
// The number of records from the current one on that equal it in columns 0 .. last; the
// set then stands on the first record of the next group (or at its end). The group's
// texts are in column kLsfGroup.
int CountRecordsOfGroup(int last, CTableau& desc, dao::Recordset& set);
