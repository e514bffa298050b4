#include "TableMerge.h"

#include "RecordMerge.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "schema/Recordsets.h"

#include <QDateTime>
#include <cmath>

namespace merge {

bool Estimate::Next(double elapsedSeconds, double fraction)
{
    if (fraction <= 0)
        return false;
    const double e = 2 * elapsedSeconds * (1 / fraction - 1);
    const double threshold = e > 3600 ? 200 : e > 1800 ? 100 : e > 600 ? 50 : 20;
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
    long long s = (long long)(seconds - 3600.0 * double(h) - 60.0 * double(m)) + 1;
    if (s >= 60)
        s = 59;
    return QString::asprintf("remaining time: %02lld:%02lld:%02lld", h, m, s);
}

namespace {

std::unique_ptr<dao::Recordset> OpenSet(const TableDef& def, dao::Database& db)
{
    std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(QLatin1String(def.className), &db);
    if (!set)
        throw dao::Error(dao::kErrNoSuchTable,
                         QStringLiteral("There is no record set of the table [%1].").arg(def.Name()));
    set->Open();
    return set;
}

} // namespace

bool MergeTable(const TableDef& def, dao::Database& source, dao::Database& goal,
                dao::Database& question, Progress* progress, TableCounts& counts,
                QString& failure)
{
    std::unique_ptr<dao::Recordset> src = OpenSet(def, source);
    std::unique_ptr<dao::Recordset> dst = OpenSet(def, goal);
    // Each table merge leaves exactly the conflicts it found.
    question.Execute(QStringLiteral("DELETE FROM [") + def.Name() + QLatin1Char(']'));
    std::unique_ptr<dao::Recordset> qst = OpenSet(def, question);

    if (src->IsBOF() && src->IsEOF())
        return true;
    RecordMerger merger(*src, *dst, *qst, def.Name(), def.Keys());
    const double n = double(src->GetRecordCount());
    const bool shown = progress && n >= kProgressThreshold;
    const bool pumps = n >= kProgressThreshold;
    // The window goes on every way out, an engine error included.
    struct Window {
        Progress* p;
        ~Window() { if (p) p->Close(); }
    } window{shown ? progress : nullptr};
    if (shown)
        progress->Open();
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    Estimate estimate;
    const QString records = QString::asprintf("%0.0f", n);
    long counter = -1;   // the bar stands one record behind the merge
    bool ok = true;
    for (src->MoveFirst(); !src->IsEOF(); src->MoveNext()) {
        if (pumps)
            ui::host().PumpAndCheckCancel();
        const RecordOutcome outcome = merger.MergeCurrent();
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
            counts.nullKeys << QStringLiteral("ID ") + src->GetFieldValue(QStringLiteral("ID")).ToText();
            break;
        case RecordOutcome::Failed:
            failure = merger.Failure();
            ok = false;
            break;
        }
        if (!ok)
            break;
        ++counter;
        if (shown) {
            const double f = double(counter) / n;
            progress->SetBar(int(f * 100));
            const double elapsed = double(QDateTime::currentSecsSinceEpoch() - start);
            if (estimate.Next(elapsed, f))
                progress->SetTexts(def.Name(), records, estimate.Text());
        }
    }
    return ok;
}

} // namespace merge
