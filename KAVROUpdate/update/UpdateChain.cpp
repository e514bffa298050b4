#include "UpdateChain.h"

#include "CatalogConformity.h"

#include "steps/Steps.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dao/StatementInt.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SettingsSet.h"
#include "schema/StructureVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace update {

const std::vector<ChainStep>& Chain()
{
    // From and To of every step, with the step functions that are built.
    static const std::vector<ChainStep> chain = [] {
        static const char* const versions[] = {
            "20030617", "20050126", "20050315", "20050321", "20050407", "20050420", "20050816",
            "20050919", "20050921", "20060116", "20060207", "20060227", "20060301", "20060420",
            "20060425", "20060510", "20060523", "20060630", "20060731", "20060815", "20060828",
            "20061030", "20070104", "20070105", "20070106", "20070107", "20070108", "20070109",
            "20070110", "20070111", "20070306", "20070420", "20070502", "20070503", "20070529",
            "20070604", "20070608", "20070615", "20070618", "20070621", "20070723", "20070809",
            "20070822", "20070905", "20071024", "20071129", "20071206", "20071221", "20080117",
            "20080128", "20080130", "20080211", "20080213", "20080220", "20080408", "20080428",
            "20080606", "20080627", "20080702", "20080703", "20080731", "20080915", "20081119",
            "20090206", "20090213", "20090519", "20090603", "20090605", "20090619", "20090624",
            "20090626", "20090706", "20090707", "20090709", "20090712", "20090924", "20090929",
            "20091110", "20091115", "20091127", "20100112", "20100118", "20100309", "20100504",
            "20100616", "20100806", "20100819", "20101210", "20110124", "20110201", "20110204",
            "20110221", "20110729", "20111005", "20111024", "20120314", "20120321", "20120405",
            "20120716", "20121113", "20121129", "20130618", "20130805", "20130812", "20130909",
            "20151117", "20160121", "20160513", "20160628", "20160810", "20161103", "20170112",
            "20170925", "20171023", "20171103", "20171108", "20171123", "20180511", "20180607",
            "20180626", "20181017", "20191228", "20200110", "20200811",
        };
        std::vector<ChainStep> steps;
        for (size_t i = 0; i + 1 < std::size(versions); ++i)
            steps.push_back({versions[i], versions[i + 1], StepFor(versions[i]), i == 0});
        return steps;
    }();
    return chain;
}

namespace {

QString Text(const char* s)
{
    return QString::fromLatin1(s);
}

// The steps from the version to the end; empty when none starts there.
std::vector<const ChainStep*> PathFrom(const QString& version, const std::vector<ChainStep>& steps)
{
    std::vector<const ChainStep*> path;
    QString at = version;
    for (const ChainStep& s : steps)
        if (at == QLatin1StringView(s.from)) {
            path.push_back(&s);
            at = Text(s.to);
        }
    return path;
}

// The page cache of the chain's connection, in KiB.
constexpr int kStepPageCache = 128 * 1024;

void Show(const QString& text)
{
    ui::Message(text);
}

} // namespace

QString StoredVersionMark(const QString& path)
{
    try {
        dao::Database db;
        db.Open(path, false, true);
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset,
                QStringLiteral("SELECT [Content] FROM [Settings] WHERE [Kind]='%1'")
                    .arg(Text(schema::kStructureKind)),
                dao::dbReadOnly);
        return rs.IsEOF() ? QString() : rs.GetFieldValue(0).ToText().trimmed();
    } catch (const dao::Error&) {
        return QString();
    }
}

QString InvalidMarkText(const QString& path)
{
    const QFileInfo info(path);
    QString text = QStringLiteral("The database is marked 'invalid': an earlier update run "
                                  "failed and did not finish.\n");
    const QString backup = LatestBackup(path);
    if (!backup.isEmpty())
        return text + QStringLiteral("Please use its backup '") + QDir::toNativeSeparators(backup)
               + QStringLiteral("', the last valid state of the database.");
    return text + QStringLiteral("Please look for its backup, a file like '")
           + info.completeBaseName() + QStringLiteral("Backup1")
           + (info.suffix().isEmpty() ? QString() : u'.' + info.suffix())
           + QStringLiteral("' in the same folder: it holds the last valid state of the database.");
}

QString LatestBackup(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QRegularExpression pattern(
        QStringLiteral("^%1Backup(\\d+)%2$")
            .arg(QRegularExpression::escape(info.completeBaseName()),
                 suffix.isEmpty() ? QString() : QRegularExpression::escape(u'.' + suffix)));
    QString best;
    long bestNumber = -1;
    for (const QString& name : info.dir().entryList(QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (m.hasMatch() && m.captured(1).toLong() > bestNumber) {
            bestNumber = m.captured(1).toLong();
            best = info.dir().filePath(name);
        }
    }
    return best;
}

bool RunStep(const QString& path, const ChainStep& step, Progress& progress, QString& reason)
{
    dao::Database db;
    return RunStep(db, path, step, progress, reason);
}

bool RunStep(dao::Database& db, const QString& path, const ChainStep& step, Progress& progress, QString& reason)
{
    if (!step.run) {
        reason = QStringLiteral("The step is not available.");
        return false;
    }
    if (!db.IsOpen()) {
        try {
            db.Open(path, true);
            // The steps rewrite whole tables in one transaction; a cache that holds them
            // spills them (with a sync of the journal each time) far less often.
            db.SetPageCache(kStepPageCache);
            // The pages a step frees (a dropped index, a table's old rows after a rebuild) keep
            // their bytes instead of being overwritten with zeros, which this SQLite does by
            // default: the wipe journals and writes every freed page again, and the backup
            // beside the file holds its old content anyway.
            dao::detail::ExecRaw(db.Handle(), QStringLiteral("PRAGMA main.secure_delete=FAST"));
        } catch (const dao::Error& e) {
            reason = e.Description();
            return false;
        }
    }
    db.BeginTrans();
    try {
        // A step changes the structure of a table many times over; its triggers are made
        // before the step writes rows and at the commit.
        db.DeferTriggers();
        CSettingsSet mark(&db);
        if (!step.createsVersionMark
            && !writeStructureVersion(mark, Text(schema::kInvalidStructure))) {
            db.Rollback();
            reason = QStringLiteral("The version mark could not be written.");
            return false;
        }
        StepContext context{db, progress};
        if (!step.run(context)) {
            db.Rollback();
            reason = QStringLiteral("The step stopped after its message.");
            return false;
        }
        // What the old layouts' steps left loose is mended once, by the catalog; a field or
        // index whose rows refuse the catalog's definition keeps its own (the check tool
        // names it).
        if (QLatin1StringView(step.to) == QLatin1StringView(schema::kCurrentStructure))
            ConformToCatalog(db);
        if (!writeStructureVersion(mark, Text(step.to))) {
            db.Rollback();
            reason = QStringLiteral("The version mark could not be written.");
            return false;
        }
        // The planner's statistics are brought up to date at the end of the step, as the last
        // close of the file would, in the step's transaction: the step syncs the file once.
        db.OptimizeIfChanged();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        reason = e.Description();
        return false;
    } catch (const std::exception& e) {
        db.Rollback();
        reason = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool MakeBackupCopy(const QString& path, QString& backupPath)
{
    return CCommonFunctions::MakeBackupFile(2, path, backupPath);
}

bool UpdatableOrRefuse(const QString& path)
{
    if (dao::MayWrite(path))
        return true;
    Show(QStringLiteral("The database\n'") + QDir::toNativeSeparators(path)
         + QStringLiteral("'\nis read-only: you may not change this file, so it cannot be updated.\n"
                          "The database is left as it is."));
    return false;
}

ChainResult runUpdateChain(const QString& path, Progress& progress,
                           const std::vector<ChainStep>& steps, const BackupFunction& backup)
{
    ChainResult result;
    result.version = CDBStructureFunctions::CheckDatabaseVersion(path, true);
    const QString& version = result.version;

    if (version == QLatin1StringView(schema::kVersionUnknown)) {
        if (StoredVersionMark(path) == QLatin1StringView(schema::kInvalidStructure)) {
            result.outcome = ChainResult::Outcome::Invalid;
            Show(InvalidMarkText(path));
        } else {
            result.outcome = ChainResult::Outcome::NoDatabase;
            Show(QStringLiteral("Please open the database which you want to update!\n"
                                "Use menu: File>Open database"));
        }
        return result;
    }
    if (version == QLatin1StringView(schema::kVersionCurrent)) {
        result.outcome = ChainResult::Outcome::Current;
        Show(QStringLiteral("The database is up-to-date!\n"));
        return result;
    }
    const std::vector<const ChainStep*> path_ = PathFrom(version, steps);
    if (path_.empty()) {
        result.outcome = ChainResult::Outcome::UnknownFormat;
        Show(QStringLiteral("The database format is unknown.\nSorry. Nothing to do!"));
        return result;
    }
    for (const ChainStep* s : path_)
        if (!s->run) {
            result.outcome = ChainResult::Outcome::Incomplete;
            result.failedFrom = Text(s->from);
            result.failedTo = Text(s->to);
            Show(QStringLiteral("The database is of version ") + version
                 + QStringLiteral(". This KAVROUpdate cannot update it yet: the update from ")
                 + result.failedFrom + QStringLiteral(" to ") + result.failedTo
                 + QStringLiteral(" is not part of it.\nThe database is left as it is. "
                                  "Sorry. Nothing to do!"));
            return result;
        }

    if (!UpdatableOrRefuse(path)) {
        result.outcome = ChainResult::Outcome::ReadOnly;
        return result;
    }
    progress.Set(QStringLiteral("..a backup file is being created.."));
    if (!backup(path, result.backupPath)) {
        result.outcome = ChainResult::Outcome::NoBackup;
        result.backupPath.clear();
        Show(QStringLiteral("No backup, no update!"));
        return result;
    }

    // One exclusive connection for all the steps: the file's schema is read once, not at
    // every step.
    TakeMainProgramSettingsReset();
    dao::Database db;
    for (const ChainStep* s : path_) {
        progress.Set(QStringLiteral("..update from ") + Text(s->from) + QStringLiteral(" to ")
                     + Text(s->to) + QStringLiteral(".."));
        QString reason;
        if (!RunStep(db, path, *s, progress, reason)) {
            result.outcome = ChainResult::Outcome::StepFailed;
            result.failedFrom = Text(s->from);
            result.failedTo = Text(s->to);
            result.reason = reason;
            // After the step's own message, if it gave one: which step failed, why, and
            // where the backup is.
            Show(QStringLiteral("The update from ") + result.failedFrom + QStringLiteral(" to ")
                 + result.failedTo + QStringLiteral(" failed:\n") + reason
                 + QStringLiteral("\n\nThe step was undone: the database keeps version ")
                 + result.failedFrom + QStringLiteral(".\nThe backup made before the update: '")
                 + QDir::toNativeSeparators(result.backupPath) + QStringLiteral("'."));
            return result;
        }
        ++result.stepsRun;
    }
    result.outcome = ChainResult::Outcome::Done;
    QString done = QStringLiteral("Done");
    if (TakeMainProgramSettingsReset())
        done += QStringLiteral("\n\nThe update has reset the settings of KAVROBase: its filters, sort "
                               "criteria, last database and window places are gone.");
    ui::Message(done, ui::Buttons::Ok, ui::Icon::Information);
    return result;
}

} // namespace update
