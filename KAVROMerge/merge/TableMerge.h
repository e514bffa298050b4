// The table merge: opens a table's source, goal and question sets on the three open
// databases, empties the table's question records and merges the source records one by
// one. From 100 source records on it shows the progress with an estimate of the
// remaining time and lets the host handle one round of pending events per record, so the
// windows stay painted; nothing the user does stops it.
#pragma once

#include "MergeTables.h"

#include <QString>
#include <QStringList>
#include <limits>

namespace dao { class Database; }

namespace merge {

// Where the progress of a table merge is shown; the program's progress window, or
// nothing in a headless run.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void Open() = 0;
    virtual void SetBar(int percent) = 0;
    // The three texts; they are shown first with the first estimate.
    virtual void SetTexts(const QString& table, const QString& records, const QString& remaining) = 0;
    virtual void Close() = 0;
};

// Tables of fewer source records merge without progress and without pumping events.
inline constexpr long kProgressThreshold = 100;

// The remaining-time estimate of a table merge.
class Estimate {
public:
    // After a record: elapsed whole seconds and the fraction done. True when the
    // estimate is to be shown again (Text() then holds it): when it fell, or when it grew
    // by more than the threshold of its size band.
    bool Next(double elapsedSeconds, double fraction);
    const QString& Text() const { return m_text; }

    // "remaining time: hh:mm:ss" of an estimate in seconds; the seconds are rounded up
    // and a minute is never shown as 60 seconds.
    static QString Format(double seconds);

private:
    double m_last = std::numeric_limits<double>::max();
    QString m_text;
};

struct TableCounts {
    long appended = 0;
    long merged = 0;       // found and changed
    long unchanged = 0;    // found, nothing to do
    long questions = 0;    // written to the question set (ambiguous keys included)
    long ambiguous = 0;    // keys that found several goal records
    QStringList nullKeys;  // "ID 17" of each source record whose key holds a Null
};

// Merges one table. False after a record that could not be merged: failure then holds
// the message (table, key and the engine's text). Database errors of opening and
// reading reach the caller as dao::Error.
bool MergeTable(const TableDef& def, dao::Database& source, dao::Database& goal,
                dao::Database& question, Progress* progress, TableCounts& counts,
                QString& failure);

} // namespace merge
