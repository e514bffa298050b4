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

#include <memory>

namespace dao { class Database; class Recordset; }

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

// The progress of one table's records: from kProgressThreshold records on it lets the
// host handle pending events before each record and, with a window, shows the bar and the
// estimate after each record; the window goes when the object does.
class TableProgress {
public:
    TableProgress(Progress* progress, const QString& table, long records);
    ~TableProgress();
    TableProgress(const TableProgress&) = delete;
    TableProgress& operator=(const TableProgress&) = delete;

    void BeforeRecord();
    void AfterRecord();

private:
    Progress* m_progress = nullptr;   // null: not shown
    bool m_pumps = false;
    QString m_table;
    QString m_records;
    double m_n = 0;
    qint64 m_start = 0;
    long m_counter = -1;              // the bar stands one record behind the work
    Estimate m_estimate;
};

struct TableCounts {
    long appended = 0;
    long merged = 0;       // found and changed
    long unchanged = 0;    // found, nothing to do
    long questions = 0;    // written to the question set (ambiguous keys included)
    long ambiguous = 0;    // keys that found several goal records
    QStringList nullKeys;  // "ID 17" of each source record whose key holds a Null
};

// The table's record set (its class) opened on the database as a dynaset of the whole table.
std::unique_ptr<dao::Recordset> OpenTableSet(const TableDef& def, dao::Database& db);

// Merges one table. False after a record that could not be merged: failure then holds
// the message (table, key and the engine's text). Database errors of opening and
// reading reach the caller as dao::Error.
bool MergeTable(const TableDef& def, dao::Database& source, dao::Database& goal,
                dao::Database& question, Progress* progress, TableCounts& counts,
                QString& failure);

} // namespace merge
