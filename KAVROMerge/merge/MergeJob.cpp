#include "MergeJob.h"

#include "CommandSupport.h"
#include "MergePlan.h"
#include "QuestionDatabase.h"
#include "WorkMarks.h"

#include "dao/Backup.h"
#include "dao/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace merge {

namespace {

// The records left out because a key held no value, one line per table.
QString NullKeyReport(const JobCounts& counts)
{
    QString lines;
    for (const auto& [table, c] : counts) {
        if (c.nullKeys.isEmpty())
            continue;
        QStringList shown = c.nullKeys.mid(0, 20);
        if (c.nullKeys.size() > shown.size())
            shown << QStringLiteral("... (%1 in all)").arg(c.nullKeys.size());
        lines += QStringLiteral("\n[") + table + QStringLiteral("]: ") + shown.join(QStringLiteral(", "));
    }
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("Message 729712: These source records were not merged, because one of their "
                          "key fields holds no value:")
           + lines;
}

// What an addition did, one line per added table.
QString AddedReport(const AddedCounts& added)
{
    QString lines;
    for (const auto& [table, c] : added) {
        lines += QStringLiteral("\n[") + table + QStringLiteral("]: %1 added").arg(c.added);
        if (c.replaced)
            lines += QStringLiteral(", %1 taken into the target's records").arg(c.replaced);
        if (c.leftOut)
            lines += QStringLiteral(", %1 left out").arg(c.leftOut);
    }
    return lines.isEmpty() ? QString() : QStringLiteral("\n\nRecords of the source:") + lines;
}

} // namespace

JobResult MergeJobTables(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
                         Progress* progress, JobCounts& counts, AddedCounts& added)
{
    // The source is only read: its marks are cleared in a working copy.
    QTemporaryDir workDir;
    QString readPath = sourcePath;
    if (job.clearMarks) {
        readPath = workDir.filePath(QStringLiteral("MergeSource") + QLatin1String(dao::kDatabaseExtension));
        QString reason;
        try {
            if (!workDir.isValid())
                reason = workDir.errorString();
            else
                dao::BackupDatabase(sourcePath, readPath);
        } catch (const dao::Error& e) {
            reason = e.Description();
        }
        if (!reason.isEmpty()) {
            ui::Message(QStringLiteral("Error 728022: A working copy of the source database could not be "
                                       "made in the temporary folder. Nothing was changed.\nMessage: ")
                            + reason,
                        ui::Buttons::Ok, ui::Icon::Warning);
            return JobResult::Failed;
        }
    }
    // From here on the run works on the target's tables: whatever way it ends, the target
    // is the current database after it, as after a table merge.
    struct CurrentTarget {
        const QString& path;
        ~CurrentTarget() { dao::SetCurrentDatabasePath(path); }
    } current{targetPath};
    // A question database that cannot be made ends the run before any change; an engine
    // error here reaches the command route's own report.
    QString questionPath;
    if (!EnsureQuestionDatabase(targetPath, questionPath))
        return JobResult::Failed;

    dao::Database source, target, question;
    QString table;
    try {
        source.Open(readPath, false, !job.clearMarks);
        if (job.clearMarks)
            ClearWorkMarks(source);
        target.Open(targetPath);
        question.Open(questionPath);
        // Attached before the transactions begin and detached after they end.
        const AttachedSource attached(target, readPath);
        Transactions trans(target, question);
        if (job.clearMarks)
            ClearWorkMarks(target);
        const auto merge = [&](const TableDef* def) {
            table = def->Name();
            TableCounts c;
            QString failure;
            const bool ok = MergeTable(*def, source, target, question, progress, c, failure);
            counts.emplace_back(table, c);
            if (!ok) {
                trans.Rollback();
                ui::Message(failure + kNothingStored, ui::Buttons::Ok, ui::Icon::Error);
            }
            return ok;
        };
        if (job.masterData)
            for (const TableDef* def : MasterDataTables())
                if (!merge(def))
                    return JobResult::Failed;
        for (const MergeJob::Added& a : job.added) {
            table = a.def->Name();
            AddCounts c;
            const bool ok = AddTable(*a.def, source, target, progress, c);
            added.emplace_back(table, c);
            if (!ok) {
                trans.Rollback();
                ui::Message(a.failed + kNothingStored, ui::Buttons::Ok, ui::Icon::None,
                            QCoreApplication::applicationName());
                return JobResult::Failed;
            }
        }
        for (const TableDef* def : job.tables)
            if (!merge(def))
                return JobResult::Failed;
        table.clear();
        trans.Commit();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 728030: The merge failed")
                        + (table.isEmpty() ? QString() : QStringLiteral(" in table [") + table + QLatin1Char(']'))
                        + QStringLiteral(".\nMessage: ") + e.Description() + kNothingStored,
                    ui::Buttons::Ok, ui::Icon::Error);
        return JobResult::Failed;
    }
    return JobResult::Done;
}

JobResult RunMergeJob(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
                      Progress* progress, JobCounts* counts, AddedCounts* added)
{
    // A file that cannot be changed is refused before anything is asked or copied.
    if (!WritableOrRefuse(targetPath, "target") || (job.backupSource && !WritableOrRefuse(sourcePath, "source")))
        return JobResult::Refused;
    if (!ConfirmCommand(job.title, job.text))
        return JobResult::Cancelled;
    JobCounts local;
    JobCounts& done = counts ? *counts : local;
    done.clear();
    AddedCounts localAdded;
    AddedCounts& appended = added ? *added : localAdded;
    appended.clear();
    JobResult result;
    {
        ui::WaitCursor wait;
        if (!AcceptablePair(sourcePath, targetPath))
            return JobResult::Refused;
        if (!BackupOrRefuse(targetPath) || (job.backupSource && !BackupOrRefuse(sourcePath)))
            return JobResult::NoBackup;
        result = MergeJobTables(job, sourcePath, targetPath, progress, done, appended);
    }
    if (result != JobResult::Done)
        return result;
    const QString skipped = NullKeyReport(done);
    if (!skipped.isEmpty())
        ui::Message(skipped, ui::Buttons::Ok, ui::Icon::Warning);
    ui::Message(QStringLiteral("Done") + AddedReport(appended), ui::Buttons::Ok, job.doneIcon,
                job.doneCaption.isEmpty() ? QCoreApplication::applicationName() : job.doneCaption);
    return JobResult::Done;
}

} // namespace merge
