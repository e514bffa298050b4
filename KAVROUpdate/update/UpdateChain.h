// The update chain: the version gate, one backup copy, then the version steps in order,
// each in one transaction of its own. A step writes "invalid" into the version mark first
// and its target version last, both inside its transaction; a step that fails is rolled
// back whole, so the file keeps the version it had and is never left "invalid".
#pragma once

#include "Toolkit.h"

#include <QString>
#include <functional>
#include <vector>

namespace dao {
class Database;
}

namespace update {

// What a step works with: the database, open exclusively inside the step's transaction,
// and the progress text of the run.
struct StepContext {
    dao::Database& db;
    Progress& progress;
};

// A version step: true when its changes are complete. A dao::Error that it lets through
// fails it as well.
using StepFunction = bool (*)(StepContext& context);

struct ChainStep {
    const char* from;
    const char* to;
    StepFunction run = nullptr;     // none: not part of this build yet
    bool createsVersionMark = false; // the first step makes [Settings] itself
};

// The steps from "20030617" to "20200811" in chain order.
const std::vector<ChainStep>& Chain();

struct ChainResult {
    enum class Outcome {
        NoDatabase,       // no file of this system, or none chosen
        Invalid,          // marked "invalid" by a failed run of the old system
        Current,
        UnknownFormat,    // no step starts from the version
        Incomplete,       // a step on the way is not built yet
        ReadOnly,         // the user may not change the file
        NoBackup,
        StepFailed,
        Done,
    };
    Outcome outcome = Outcome::NoDatabase;
    QString version;        // as the gate found it
    QString backupPath;
    int stepsRun = 0;       // committed steps
    QString failedFrom, failedTo, reason;
};

// Makes the backup copy of the database; false when none was made.
using BackupFunction = std::function<bool(const QString& path, QString& backupPath)>;
// The numbered copy beside the database ("<name>Backup<n>.<extension>").
bool MakeBackupCopy(const QString& path, QString& backupPath);

// False, with a message, when the user may not change the file at the path: it cannot be
// updated.
bool UpdatableOrRefuse(const QString& path);

// Runs the chain on the database at the path and shows its messages.
ChainResult runUpdateChain(const QString& path, Progress& progress,
                           const std::vector<ChainStep>& steps = Chain(),
                           const BackupFunction& backup = MakeBackupCopy);

// One step in its frame on the database at the path: exclusive open, transaction, the
// marks, commit; rolled back on failure with the reason.
bool RunStep(const QString& path, const ChainStep& step, Progress& progress, QString& reason);
// The same on the database object, opened exclusively at the path where it is not open yet;
// it stays open for the next step.
bool RunStep(dao::Database& db, const QString& path, const ChainStep& step, Progress& progress, QString& reason);

// The content of the version mark as stored ("" when the file has none or cannot be read).
QString StoredVersionMark(const QString& path);

// The newest existing backup of the database ("<name>Backup<n>.<extension>" beside it);
// empty when there is none.
QString LatestBackup(const QString& path);
// The text that points a database marked "invalid" to its backup.
QString InvalidMarkText(const QString& path);

} // namespace update
