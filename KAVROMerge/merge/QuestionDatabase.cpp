#include "QuestionDatabase.h"

#include "MergeTables.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"
#include "services/StammDatenFunktionen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merge {

QString QuestionDatabasePath(const QString& targetPath)
{
    const QFileInfo target(targetPath);
    return target.dir().filePath(target.completeBaseName() + QStringLiteral("_DBQuestion")
                                 + QLatin1String(dao::kDatabaseExtension));
}

bool EnsureQuestionDatabase(const QString& targetPath, QString& questionPath)
{
    questionPath = QuestionDatabasePath(targetPath);
    const QString name = QFileInfo(questionPath).fileName();
    if (QFileInfo::exists(questionPath)) {
        if (CDBStructureFunctions::CheckDatabaseVersion(questionPath, false)
            == QLatin1String(schema::kVersionCurrent))
            return true;
        QString backup;
        if (!CCommonFunctions::RenameToBackup(questionPath, backup)) {
            ui::Message(QStringLiteral("Error 728040: The old database '") + name
                        + QStringLiteral("' could not be renamed.\nNothing was merged."));
            return false;
        }
        ui::Message(QStringLiteral("The old database '") + name + QStringLiteral("' will be renamed to\n")
                    + QDir::toNativeSeparators(backup) + QStringLiteral("\n") + QStringLiteral("A new '")
                    + name + QStringLiteral("' in the correct format will be created."));
    }
    // A new database comes with the default terms; the question database holds questions
    // only. They go in the transaction that makes the file. An engine error of the making
    // itself reaches the command route's own report.
    bool preparing = false;
    const auto withoutTerms = [&preparing](dao::Database& db) {
        preparing = true;
        for (const auto* tables : {&MasterDataTables(), &DataTables()})
            for (const TableDef* def : *tables)
                db.Execute(QStringLiteral("DELETE FROM [") + def->Name() + QLatin1Char(']'));
        preparing = false;
    };
    try {
        if (!CStammDatenFunktionen::CreateNewDatabase(questionPath, false, withoutTerms))
            return false;
    } catch (const dao::Error& e) {
        if (!preparing)
            throw;
        ui::Message(QStringLiteral("Error 728041: The database '") + name
                    + QStringLiteral("' could not be prepared.\nMessage: ") + e.Description());
        return false;
    }
    return true;
}

} // namespace merge
