// The bulk edits of the plots form that change plot numbers and dates across the tables:
// shifting the plot numbers of a filter by a constant, replacing the date of a (plot
// number, date) pair in every table, and the test whether any record still refers to a
// plot number. Each edit runs in one transaction: it completes or changes nothing.
#pragma once

#include <QString>

namespace dao {
class Database;
}

namespace plotedits {

// The shifted plot number, or an empty text when the number is not wholly a number
// (sign, digits, one decimal point). The sum is written with "%f" less its trailing zeros
// and point; a whole part written with leading zeros keeps its width ("007" + 1 = "008").
QString ShiftedPlotNumber(const QString& plotNumber, double shift);

struct ShiftResult {
    bool done = false;       // every plot of the filter was shifted (or skipped)
    int shifted = 0;
    int skipped = 0;         // plot numbers that are not numbers, left as they were
    QString oldNumber, newNumber;   // the pair the database refused
    QString error;                  // the engine's description of the refusal
};
// Shifts the plot numbers of the plots of the filter (empty: all) in their sort order;
// the relations carry each new number into the linked records. A refused update (a
// number that exists) rolls everything back.
ShiftResult ShiftPlotNumbers(const QString& filter, const QString& sort, double shift);

// True when the text is a date of the form yyyymmdd.
bool IsDateText(const QString& date);
// Replaces the date of the pair (plot number, old date) by the new date in [Plots] and in
// every table that carries plot number and date (an empty old date matches Null and the
// empty text). False with the engine's description when the database refused; then
// nothing changed.
bool ReplaceDate(const QString& plotNumber, const QString& oldDate, const QString& newDate, QString* error);

// True when a record of a table related to [Plots] holds the plot number.
bool PlotIsReferenced(dao::Database& db, const QString& plotNumber);

} // namespace plotedits
