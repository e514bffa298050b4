// The database commands of the main frame: New, Open, Save as and Reset settings.
#include "MainFrame.h"

#include "workspace/Workspace.h"
#include "dao/Backup.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "platform/Questions.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kSuffix = QStringLiteral("sqlite");
const QString kPattern = QStringLiteral("*.sqlite");

void RememberDatabase(const QString& path)
{
    Profile().WriteString("Database", "DBFilename", path);
}

// Copies the database source to target through one consistent read, checked before it
// counts. An existing target (one the user agreed to overwrite) is replaced only after the
// copy is complete beside it, so a failure leaves the target as it was.
bool CopyDatabaseFile(const QString& source, const QString& target)
{
    auto failed = [](int number, const QString& text) {
        ui::Message("Copy failed with error " + QString::number(number) + ".\n" + text,
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    };
    const QString temp = target + ".part";
    QFile::remove(temp);
    try {
        dao::BackupDatabase(source, temp);
    } catch (const dao::Error& e) {
        return failed(e.Number(), e.Description());
    }
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        const int err = errno;
        QFile::remove(temp);
        return failed(err, QString::fromLocal8Bit(std::strerror(err)));
    }
    return true;
}

} // namespace

void CMainFrame::OnNewDatabase()
{
    CWorkspace* app = Workspace();
    if (!app || !CloseAllAndShowStartPanel())
        return;
    QString path;
    QString backupName;   // where an existing file of the chosen name was moved
    for (;;) {
        ui::FileRequest request;
        request.save = true;
        request.defaultSuffix = kSuffix;
        request.fileName = kPattern;
        request.confirmOverwrite = false;   // asked below, with the backup
        path = ui::host().ChooseFile(request);
        if (path.isEmpty())
            return;
        if (!QFileInfo::exists(path))
            break;
        if (!ui::AskOverwrite(ui::Icon::Warning))
            continue;
        if (CCommonFunctions::RenameToBackup(path, backupName))
            break;
        backupName.clear();
    }
    if (!CStammDatenFunktionen::CreateNewDatabase(path, true)) {
        // Nothing was made: the file that was moved aside goes back to its name.
        if (!backupName.isEmpty() && !QFileInfo::exists(path))
            QFile::rename(backupName, path);
        return;
    }
    app->SetDatabasePath(path);
    SetCaptionFromDatabase();
    RememberDatabase(path);
    SendHintToViews(CH__NEW_DB);
    ui::Message("Done", ui::Buttons::Ok, ui::Icon::Information, "New database");
}

void CMainFrame::OnOpenDatabase()
{
    CWorkspace* app = Workspace();
    if (!app || !CloseAllAndShowStartPanel())
        return;
    ui::FileRequest request;
    request.defaultSuffix = kSuffix;
    const QString current = app->DatabasePath();
    if (app->HasDatabase()) {
        request.folder = QFileInfo(current).absolutePath();
        request.fileName = QDir(request.folder).filePath(kPattern);
    } else {
        request.fileName = kPattern;
    }
    const QString path = ui::host().ChooseFile(request);
    if (!path.isEmpty() && CDBStructureFunctions::CheckDatabaseVersion(path, false) == "current") {
        app->SetDatabasePath(path);
        SetCaptionFromDatabase();
        RememberDatabase(path);
        CWorkspace::TellWhenReadOnly(path);
    }
    SendHintToViews(CH_OPEN_DB);
}

void CMainFrame::OnSaveDatabaseAs()
{
    CWorkspace* app = Workspace();
    if (!app || !CCommonFunctions::RequireCurrentDatabase() || !CloseAllAndShowStartPanel())
        return;
    const QString source = app->DatabasePath();
    ui::FileRequest request;
    request.save = true;
    request.defaultSuffix = kSuffix;
    request.fileName = source;
    request.filter = ui::QtFilter("KAVROBase databases (*.sqlite)|*.sqlite||");
    request.confirmOverwrite = true;   // the dialog asks before an existing file is chosen
    const QString target = ui::host().ChooseFile(request);
    if (target.isEmpty())
        return;
    // The current file itself is not copied onto itself.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath()
        && !CopyDatabaseFile(source, target))
        return;
    app->SetDatabasePath(target);
    SetCaptionFromDatabase();
    RememberDatabase(target);
    SendHintToViews(CH__NEW_DB);
    ui::Message("Done", ui::Buttons::Ok, ui::Icon::Information, "Save as");
}

void CMainFrame::OnResetSettings()
{
    CWorkspace* app = Workspace();
    if (!app)
        return;
    const ui::Answer a = ui::Message(
        "This function resets all user settings in the windows registry\n"
        "(path of database file, filters, sort criterions, window sizes and positions etc.)\n\n"
        "Are you sure you want to do this now?",
        ui::Buttons::YesNo, ui::Icon::Question, "Reset settings?");
    if (a != ui::Answer::Yes)
        return;
    // No view may stay on the database that stops being current.
    if (!CloseAllAndShowStartPanel())
        return;
    CCommonFunctions::ResetRegistrySettings(QString(), false);
    app->SetDatabasePath(Profile().GetString("Database", "DBFilename", CWorkspace::kNoDatabase));
    SendHintToViews(CH_OPEN_DB);   // the caption stays as it is
}
