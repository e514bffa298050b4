/*
 * Merges one table into the goal, by a plan where there is one and otherwise record by record.
 * MergeTable opens the sets, empties the question table and asks PlanTable for a plan, which
 * MergeByPlan carries out inside transactions on the goal and question databases. If that fails,
 * both are rolled back and MergeByRecord does the table anew, unless the engine has ended a
 * transaction itself. Both ways pass their outcomes through Count and drive a TableProgress, which
 * gets its remaining time from Estimate.
 */
#include "TableMerge.h"

#include "MergePlan.h"
#include "RecordMerge.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "schema/Recordsets.h"

#include <QDateTime>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace merge {

bool Estimate::Next(double elapsedSeconds, double fraction)
{
    // Nothing done yet gives no rate to reckon with, and the division below needs a fraction above
    // zero.
    if (fraction <= 0)
        return false;
    // Twice the straight projection: 10 seconds for a quarter of the records project to 30 more,
    // and the estimate is 60.
    const double e = 2 * elapsedSeconds * (1 / fraction - 1);
    // The band follows the new estimate. After a shown 60, a 75 is held back and an 81 is shown;
    // after 640, a 700 is shown because it grew by more than 50.
    const double threshold = e > 3600 ? 200 : e > 1800 ? 100 : e > 600 ? 50 : 20;
    // m_last starts at the largest double, so the first estimate counts as a fall and is shown.
    if (!(e < m_last || e - m_last > threshold))
        return false;
    m_last = e;
    m_text = Format(e);
    return true;
}

QString Estimate::Format(double seconds)
{
    const long long h = (long long)(seconds / 3600);
    const long long m = (long long)((seconds - 3600.0 * double(h)) / 60);
    // One second is added to the whole seconds: 3725.4 gives 01:02:06. A sum of 60 is held at 59
    // instead of carrying into the minutes, so 59.5 gives 00:00:59.
    long long s = (long long)(seconds - 3600.0 * double(h) - 60.0 * double(m)) + 1;
    if (s >= 60)
        s = 59;
    return QString::asprintf("remaining time: %02lld:%02lld:%02lld", h, m, s);
}

TableProgress::TableProgress(Progress* progress, const QString& table, long records)
    : m_pumps(records >= kProgressThreshold), m_table(table),
      m_records(QString::asprintf("%0.0f", double(records))), m_n(double(records)),
      m_start(QDateTime::currentSecsSinceEpoch())
{
    // m_progress is set only together with Open, so the destructor closes just a window that was
    // opened here.
    if (progress && m_pumps) {
        m_progress = progress;
        m_progress->Open();
    }
}

TableProgress::~TableProgress()
{
    if (m_progress)
        m_progress->Close();
}

void TableProgress::BeforeRecord()
{
    if (m_pumps)
        ui::host().PumpAndCheckCancel();
}

void TableProgress::AfterRecord()
{
    // Starting from -1, the first record gives fraction 0, which Estimate passes over. Of 200
    // records, the 51st sets the bar to 25 and the last to 99.
    ++m_counter;
    if (!m_progress)
        return;
    const double f = double(m_counter) / m_n;
    m_progress->SetBar(int(f * 100));
    const double elapsed = double(QDateTime::currentSecsSinceEpoch() - m_start);
    if (m_estimate.Next(elapsed, f))
        m_progress->SetTexts(m_table, m_records, m_estimate.Text());
}

std::unique_ptr<dao::Recordset> OpenTableSet(const TableDef& def, dao::Database& db)
{
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(QLatin1String(def.className), &db);
    if (!set)
        throw dao::Error(dao::kErrNoSuchTable,
                         QStringLiteral("There is no record set of the table [%1].").arg(def.Name()));
    set->Open();
    return set;
}

namespace {

bool Count(RecordOutcome outcome, const dao::Recordset& src, const RecordMerger& merger, TableCounts& counts,
           QString& failure)
{
    switch (outcome) {
    case RecordOutcome::Appended: ++counts.appended; break;
    case RecordOutcome::Merged: ++counts.merged; break;
    case RecordOutcome::Unchanged: ++counts.unchanged; break;
    case RecordOutcome::Question: ++counts.questions; break;
    case RecordOutcome::Ambiguous:
        ++counts.questions;
        ++counts.ambiguous;
        break;
    case RecordOutcome::NullKey:
        // Reads the [ID] from the source set, which must therefore still stand on the record just
        // merged.
        counts.nullKeys << QStringLiteral("ID ") + src.GetFieldValue(QStringLiteral("ID")).ToText();
        break;
    case RecordOutcome::Failed:
        failure = merger.Failure();
        return false;
    }
    return true;
}

// Every source record merged one by one.
bool MergeByRecord(const TableDef& def, dao::Recordset& src, dao::Recordset& dst, dao::Recordset& qst,
                   Progress* progress, TableCounts& counts, QString& failure)
{
    RecordMerger merger(src, dst, qst, def.Name(), def.Keys());
    TableProgress shown(progress, def.Name(), src.GetRecordCount());
    for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
        shown.BeforeRecord();
        if (!Count(merger.MergeCurrent(), src, merger, counts, failure))
            return false;
        shown.AfterRecord();
    }
    return true;
}

// The planned records counted, the others merged one by one in the source's order, then
// the planned appends. False where a record failed or the appends did, with the message in
// `failure`: the caller undoes the table and merges it by record, which names the record
// that fails first.
bool MergeByPlan(const TableDef& def, const TablePlan& plan, const std::vector<FieldRule>& fields,
                 dao::Recordset& src, dao::Recordset& dst, dao::Recordset& qst, dao::Database& goal,
                 Progress* progress, TableCounts& counts, QString& failure)
{
    // Built at the first record that needs it, since a merger indexes the whole goal table; a plan
    // without such records spares that work.
    std::optional<RecordMerger> merger;
    TableProgress shown(progress, def.Name(), src.GetRecordCount());
    for (size_t i = 0; i < plan.kinds.size(); ++i) {
        shown.BeforeRecord();
        switch (plan.kinds[i]) {
        case Planned::Same: ++counts.unchanged; break;
        // Counted ahead of the writing, which AppendPlanned does after the loop. The caller drops
        // these counts if that fails.
        case Planned::Append: ++counts.appended; break;
        case Planned::ByRecord:
            // An entry's index in plan.kinds is the record's position in the source set, so
            // planned records are passed without moving the set.
            src.SetAbsolutePosition(long(i));
            if (!merger)
                merger.emplace(src, dst, qst, def.Name(), def.Keys());
            if (!Count(merger->MergeCurrent(), src, *merger, counts, failure))
                return false;
            break;
        }
        shown.AfterRecord();
    }
    try {
        AppendPlanned(goal, fields, def.Name(), plan);
    } catch (const dao::Error& e) {
        failure = QStringLiteral("Error 349389: Update impossible\nTable: [") + def.Name()
                  + QStringLiteral("]\nMessage: ") + e.Description();
        return false;
    }
    return true;
}

} // namespace

bool MergeTable(const TableDef& def, dao::Database& source, dao::Database& goal,
                dao::Database& question, Progress* progress, TableCounts& counts,
                QString& failure)
{
    std::unique_ptr<dao::Recordset> src = OpenTableSet(def, source);
    std::unique_ptr<dao::Recordset> dst = OpenTableSet(def, goal);
    // Each table merge leaves exactly the conflicts it found.
    question.Execute(QStringLiteral("DELETE FROM [") + def.Name() + QLatin1Char(']'));
    // Opened after the DELETE, so the set does not start with the conflicts of an earlier merge.
    std::unique_ptr<dao::Recordset> qst = OpenTableSet(def, question);

    if (src->IsBOF() && src->IsEOF())
        return true;
    const std::vector<FieldRule> fields = FieldRules(*src);
    if (const std::optional<TablePlan> plan = PlanTable(goal, source, *src, fields, def.Name(), def.Keys())) {
        goal.BeginTrans();
        question.BeginTrans();
        // Separate counts, handed over only after both commits; the merge by record would
        // otherwise count on top of a failed plan.
        TableCounts planned;
        if (MergeByPlan(def, *plan, fields, *src, *dst, *qst, goal, progress, planned, failure)) {
            question.CommitTrans();
            goal.CommitTrans();
            counts = planned;
            return true;
        }
        // Where the engine ended the transaction itself (a full disk, an I/O error), every
        // table merged before is undone with it: the run ends with the engine's text.
        const bool ended = sqlite3_get_autocommit(goal.Handle()) != 0
                           || sqlite3_get_autocommit(question.Handle()) != 0;
        question.Rollback();
        goal.Rollback();
        if (ended)
            return false;
        // The plan's message must not outlive a merge by record that succeeds.
        failure.clear();
        // The goal and question sets were open while their changes were undone, so they are opened
        // afresh. The source was not written to, and MergeByRecord moves it back to its first
        // record.
        dst = OpenTableSet(def, goal);
        qst = OpenTableSet(def, question);
    }
    return MergeByRecord(def, *src, *dst, *qst, progress, counts, failure);
}

} // namespace merge
