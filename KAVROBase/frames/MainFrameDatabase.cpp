// The database commands of the main frame: New, Open, Save as and Reset settings.
#include "MainFrame.h"

#include "app/KAVROBaseApp.h"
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

namespace {

const QString kSuffix = QStringLiteral("sqlite");
const QString kPattern = QStringLiteral("*.sqlite");

void RememberDatabase(const QString& path)
{
    Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", path);
}

// Copies the database source to a target that does not exist yet, through one consistent
// read, checked before it counts; a failure leaves no file behind.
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
    // QFile::rename refuses an existing target: a file made meanwhile is never overwritten.
    QFile part(temp);
    if (!part.rename(target)) {
        const QString text = part.errorString();
        QFile::remove(temp);
        return QFileInfo::exists(target) ? false : failed(int(part.error()), text);
    }
    return true;
}

} // namespace

void CMainFrame::OnNewDatabase()
{
    CKAVROBaseApp* app = App();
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
    CKAVROBaseApp* app = App();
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
        CKAVROBaseApp::TellWhenReadOnly(path);
    }
    SendHintToViews(CH_OPEN_DB);
}

void CMainFrame::OnSaveDatabaseAs()
{
    CKAVROBaseApp* app = App();
    if (!app || !CloseAllAndShowStartPanel())
        return;
    const QString source = app->DatabasePath();
    ui::FileRequest request;
    request.save = true;
    request.defaultSuffix = kSuffix;
    request.fileName = source;
    request.filter = ui::QtFilter("KAVROBase databases (*.sqlite)|*.sqlite||");
    request.confirmOverwrite = true;   // the dialog asks before an existing file is chosen
    const QString target = ui::host().ChooseFile(request);
    // The copy never goes over an existing file: choosing one (the current file included)
    // leaves everything as it was.
    if (target.isEmpty() || QFileInfo::exists(target) || !CopyDatabaseFile(source, target))
        return;
    app->SetDatabasePath(target);
    SetCaptionFromDatabase();
    RememberDatabase(target);
    SendHintToViews(CH__NEW_DB);
    ui::Message("Done", ui::Buttons::Ok, ui::Icon::Information, "Save as");
}

void CMainFrame::OnResetSettings()
{
    CKAVROBaseApp* app = App();
    if (!app)
        return;
    const ui::Answer a = ui::Message(
        "This function resets all user settings in the windows registry\n"
        "(path of database file, filters, sort criterions, window sizes and positions etc.)\n\n"
        "Are you sure you want to do this now?",
        ui::Buttons::YesNo, ui::Icon::Question, "Reset settings?");
    if (a != ui::Answer::Yes)
        return;
    CCommonFunctions::ResetRegistrySettings(CKAVROBaseApp::kProgramName, false);
    // The open views and the caption stay as they are.
    app->SetDatabasePath(Profile(CKAVROBaseApp::kProgramName)
                             .GetString("Database", "DBFilename", CKAVROBaseApp::kNoDatabase));
    SendHintToViews(CH_OPEN_DB);
}
