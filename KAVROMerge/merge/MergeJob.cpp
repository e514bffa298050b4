#include "MergeJob.h"

#include "QuestionDatabase.h"
#include "WorkMarks.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace merge {

namespace {

const QString kNothingStored = QStringLiteral(
    "\n\nThe merge was stopped. Nothing of it was stored: the target database and the question "
    "database are as they were before.");

bool Confirm(const MergeJob& job)
{
    CDialogInfo dlg;
    dlg.m_strInfo = job.text;
    dlg.m_strCaption = job.title;
    dlg.m_bShowPreview = false;
    return dlg.DoModal() == ui::Answer::Ok;
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

// Refuses the two paths before anything is touched; a path that cannot be opened is left
// to the backup, which names the file error.
bool Acceptable(const QString& source, const QString& target)
{
    if (SameFile(source, target)) {
        ui::Message(QStringLiteral("Error 728020: The source database and the target database are the "
                                   "same file:\n")
                        + QDir::toNativeSeparators(target)
                        + QStringLiteral("\nPlease choose two different databases. Nothing was changed."),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    const std::pair<const char*, const QString*> files[] = {{"source", &source}, {"target", &target}};
    for (const auto& [role, path] : files) {
        if (!QFileInfo(*path).isFile())
            continue;
        const QString version = CDBStructureFunctions::CheckDatabaseVersion(*path, true);
        if (version == QLatin1String(schema::kVersionCurrent))
            continue;
        ui::Message(QStringLiteral("Error 728021: The ") + QLatin1String(role) + QStringLiteral(" database\n")
                        + QDir::toNativeSeparators(*path)
                        + QStringLiteral("\nis not a database of the current structure version %1 (its "
                                         "version: %2).\nBoth databases must have the current structure; "
                                         "the update tool KAVROUpdate brings an older one up to date. "
                                         "Nothing was changed.")
                              .arg(QLatin1String(schema::kCurrentStructure), version),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

bool Backup(const QString& path)
{
    if (CCommonFunctions::CreateBackupCopy(path))
        return true;
    ui::Message(QStringLiteral("No backup, no update!"), ui::Buttons::Ok, ui::Icon::None,
                QCoreApplication::applicationName());
    return false;
}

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

// Rolls both transactions back unless they were committed.
class Transactions {
public:
    Transactions(dao::Database& target, dao::Database& question) : m_target(target), m_question(question)
    {
        m_target.BeginTrans();
        m_question.BeginTrans();
        m_open = true;
    }
    ~Transactions() { Rollback(); }
    void Commit()
    {
        m_target.CommitTrans();
        m_open = false;
        m_question.CommitTrans();
    }
    void Rollback()
    {
        if (!m_open)
            return;
        m_open = false;
        try {
            m_question.Rollback();
        } catch (const dao::Error&) {
        }
        try {
            m_target.Rollback();
        } catch (const dao::Error&) {
        }
    }

private:
    dao::Database& m_target;
    dao::Database& m_question;
    bool m_open = false;
};

JobResult Work(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
               Progress* progress, JobCounts& counts)
{
    // The source is only read: its marks are cleared in a copy.
    QTemporaryDir workDir;
    QString readPath = sourcePath;
    if (job.clearMarks) {
        readPath = workDir.filePath(QStringLiteral("MergeSource") + QLatin1String(dao::kDatabaseExtension));
        if (!workDir.isValid() || !QFile::copy(sourcePath, readPath)) {
            ui::Message(QStringLiteral("Error 728022: A working copy of the source database could not be "
                                       "made in the temporary folder. Nothing was changed."),
                        ui::Buttons::Ok, ui::Icon::Warning);
            return JobResult::Failed;
        }
        QFile::setPermissions(readPath, QFile::permissions(readPath) | QFileDevice::WriteOwner);
    }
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
        Transactions trans(target, question);
        if (job.clearMarks)
            ClearWorkMarks(target);
        std::vector<const TableDef*> tables;
        if (job.masterData)
            tables = MasterDataTables();
        tables.insert(tables.end(), job.tables.begin(), job.tables.end());
        for (const TableDef* def : tables) {
            table = def->Name();
            TableCounts c;
            QString failure;
            const bool ok = MergeTable(*def, source, target, question, progress, c, failure);
            counts.emplace_back(table, c);
            if (!ok) {
                trans.Rollback();
                ui::Message(failure + kNothingStored, ui::Buttons::Ok, ui::Icon::Error);
                return JobResult::Failed;
            }
        }
        table.clear();
        trans.Commit();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 728030: The merge failed")
                        + (table.isEmpty() ? QString() : QStringLiteral(" in table [") + table + QLatin1Char(']'))
                        + QStringLiteral(".\nMessage: ") + e.Description() + kNothingStored,
                    ui::Buttons::Ok, ui::Icon::Error);
        return JobResult::Failed;
    }
    dao::SetCurrentDatabasePath(targetPath);
    return JobResult::Done;
}

} // namespace

JobResult RunMergeJob(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
                      Progress* progress, JobCounts* counts)
{
    if (!Confirm(job))
        return JobResult::Cancelled;
    JobCounts local;
    JobCounts& done = counts ? *counts : local;
    done.clear();
    JobResult result;
    {
        ui::WaitCursor wait;
        if (!Acceptable(sourcePath, targetPath))
            return JobResult::Refused;
        if (!Backup(targetPath) || (job.backupSource && !Backup(sourcePath)))
            return JobResult::NoBackup;
        result = Work(job, sourcePath, targetPath, progress, done);
    }
    if (result != JobResult::Done)
        return result;
    const QString skipped = NullKeyReport(done);
    if (!skipped.isEmpty())
        ui::Message(skipped, ui::Buttons::Ok, ui::Icon::Warning);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, job.doneIcon,
                job.doneCaption.isEmpty() ? QCoreApplication::applicationName() : job.doneCaption);
    return JobResult::Done;
}

} // namespace merge
