// The sequence every merge command follows: a confirmation, the wait cursor, refusal of
// a source that is the target or of another structure version, backups (always of the
// target, for the merge run of the source as well), then the tables, all in one
// transaction on the target and one on the question database: a failure stores nothing,
// success ends with "Done". The source is only read; where a command clears the work
// marks, it reads a copy with its marks cleared.
#pragma once

#include "MergeTables.h"
#include "TableAdd.h"
#include "TableMerge.h"

#include "platform/Host.h"

#include <QString>
#include <utility>
#include <vector>

namespace merge {

struct MergeJob {
    QString title;               // of the confirmation
    QString text;                // the confirmation's question
    bool backupSource = false;
    bool clearMarks = false;     // in both databases (the source's in a working copy)
    bool masterData = false;     // the 23 tables of defined terms before the tables
    // Tables appended without key matching, after the defined terms and before the merged
    // tables; each with the message of a stop in it.
    struct Added {
        const TableDef* def;
        QString failed;          // "Addition of table [Plots] failed"
    };
    std::vector<Added> added;
    std::vector<const TableDef*> tables;   // merged
    QString doneCaption;         // empty: the program's name
    ui::Icon doneIcon = ui::Icon::Information;
};

// The merge run: both backups, the work marks, the defined terms, the 18 data tables.
MergeJob MergeRunJob();

// One of the per-table merge commands of the Merge menu.
struct TableCommand {
    int id;
    const char* menuText;
    MergeJob job;
};
// The sixteen, in menu order.
const std::vector<TableCommand>& TableCommands();
const TableCommand* FindTableCommand(int id);

enum class JobResult { Cancelled, Refused, NoBackup, Failed, Done };

// What a job did, table by table, for callers and tests.
using JobCounts = std::vector<std::pair<QString, TableCounts>>;
using AddedCounts = std::vector<std::pair<QString, AddCounts>>;

// Runs a job from the source into the target. progress may be null.
JobResult RunMergeJob(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
                      Progress* progress, JobCounts* counts = nullptr, AddedCounts* added = nullptr);

// The work of a job once it was confirmed, the pair accepted and the backups made: the
// question database, then the tables in one transaction on each file. A failure shows its
// message; the closing messages are RunMergeJob's.
JobResult MergeJobTables(const MergeJob& job, const QString& sourcePath, const QString& targetPath,
                         Progress* progress, JobCounts& counts, AddedCounts& added);

// The two additions of the Add menu: all data tables (33201) or the plot tables (33202).
MergeJob AddDatabasesJob();
MergeJob AddPlotsJob();

} // namespace merge
