// What the grid analyses and web exports of the individuals view share: cells of result
// tables, the view's filter qualified for joins, the read-only connection of a run, and
// the key under which the database compares texts.
#pragma once

#include "tableau/RectL.h"
#include "tableau/Tableau.h"

#include "dao/Database.h"
#include "dao/Recordset.h"

#include "tableau/Zelle.h"

#include <QString>
#include <functional>

namespace indgrid {

constexpr CTableau::Colour kWhite = 0xFFFFFF;
constexpr CTableau::Colour kGrey = 0xC0C0C0;        // 192, 192, 192
constexpr CTableau::Colour kTitleBlue = 0xFFF0F0;   // 240, 240, 255

// One cell of a result table: text, rectangle, colour and long value.
void Put(CTableau& t, int row, int column, const QString& text, const CRectL& rect,
         CTableau::Colour colour = kWhite, int longValue = 0);

// The hint that hands a result table over (layout 321 a table, 124 a diagram of points).
CZelle ResultHint(CTableau& t, int rows, int columns, int layout = 321);

// Text columns compare without regard to ASCII case (the columns' NOCASE collation);
// counts kept in memory are keyed the same way. Null has a key of its own.
QString NoCaseKey(const dao::Value& value);

// The view's filter with every [Individuals] column qualified by its table, for queries
// that join [Releves]; empty for an empty filter.
QString QualifiedFilter(const QString& filter);
// The same, but only when the filter names no column beyond [PlotNumber], [Date] and the
// three selection marks; empty otherwise (the filter is then not used).
QString QualifiedKeyFilter(const QString& filter);

// The relevés with individuals of the (qualified) filter, once per combination of the
// individuals' marks, in number order, as the items of a pick list: column 0 the relevé
// number, 1 its plot number, 2 its date. False after a failure (its message shown).
bool ReadReleveChoice(dao::Database& db, const QString& qualifiedFilter, const char* openPrefix, CTableau& items,
                      int& count);

// The grid of a plot from its [Plots] record (CIndividualsFormView::GridExtents).
enum class PlotGrid { Failed, Missing, Found };
PlotGrid ReadPlotGrid(dao::Database& db, const QString& plotNumber, const char* openPrefix, int& cellsPerRow,
                      int& rows);

// " AND (filter)" or nothing.
QString AndFilter(const QString& filter);

// A read-only connection on the current database for one run.
class RunConnection {
public:
    RunConnection() { db.Open(dao::CurrentDatabasePath(), false, true); }
    dao::Database db;
};

// Walks the rows of a read-only query on the connection; the callback sees each row. A
// failure to open is shown with openPrefix, one while reading with readPrefix (each as
// "Error 864521:", followed by a line break and the engine's description); then false.
bool ReadRows(dao::Database& db, const QString& sql, const char* openPrefix, const char* readPrefix,
              const std::function<void(const dao::Recordset&)>& row);

// The message of a failed database step: prefix (as "Error 864521:") + "\n" + the
// engine's description.
void ReportFailure(const char* prefix, const QString& description);

// Year text of a [Date]: its first four characters (all of a shorter one).
QString YearOf(const QString& date);

} // namespace indgrid
