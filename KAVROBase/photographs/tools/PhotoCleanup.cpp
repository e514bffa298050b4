// Bulk removals: picture files of a folder tree that no record names are moved into a
// fresh "Temp" folder beside the tree (empty folders are then removed), the files of the
// filter's records are deleted, and the filter's records are deleted. Nothing outside the
// chosen tree or the database folder is touched, linked folders are not followed, and the
// database, its journal and its backups are never moved or deleted.
#include "photographs/PhotoPaths.h"
#include "photographs/tools/PhotoToolsInt.h"
#include "views/RecordViewKit.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PhotographsSet.h"
#include "dao/Transaction.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace photos {

using namespace detail;

namespace {

// The database file, its journals and its numbered backups.
bool IsDatabaseFile(const QString& path)
{
    const QFileInfo db(dao::CurrentDatabasePath());
    const QFileInfo file(path);
    if (file.absolutePath() != db.absolutePath())
        return false;
    const QString name = file.fileName();
    return name.startsWith(db.fileName()) || name.startsWith(db.completeBaseName() + QStringLiteral("Backup"));
}

// The resolved paths of the [Photographs] records of the criterion (empty: all), in lower
// case: the engine compares paths without regard to case, so a file that a record names
// in other letters counts as named.
QSet<QString> NamedPaths(const QString& criterion)
{
    QSet<QString> paths;
    dao::Recordset rs;
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [URL] FROM [Photographs]")
                                     + (criterion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + criterion));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString url = rs.GetFieldValue(0).ToText();
        if (!url.isEmpty())
            paths.insert(ResolveStoredPath(url).toLower());
    }
    rs.Close();
    return paths;
}

// Shows a file error while messages are on; No turns them off.
void ReportFileError(const QFileDevice& file, const QString& path, bool& messages)
{
    if (messages
        && ui::Message(FileErrorText(file) + u'\n' + path, ui::Buttons::YesNo, ui::Icon::Warning,
                       QStringLiteral("Show further messages?"))
               == ui::Answer::No)
        messages = false;
}

struct CleanUp {
    QSet<QString> registered;
    QString parent;     // the chosen folder's parent, with '/'
    QString temp;       // the temp folder
    bool messages = true;
    int moved = 0;
    bool failed = false;   // a file could not be moved
};

void MoveUnregisteredFiles(CleanUp& run, const QString& folder)
{
    const QFileInfo level(folder);
    if (!level.isDir() || !level.isReadable()) {
        ui::Message(QStringLiteral("Error 278360: fuzzy situation\nPath and name is:\n") + folder + QStringLiteral("/*.*"));
        return;
    }
    for (const QFileInfo& entry : FolderEntries(folder)) {
        const QString name = entry.fileName();
        const QString path = entry.absoluteFilePath();
        if (entry.isDir()) {
            if (!entry.isSymLink())
                MoveUnregisteredFiles(run, path);
            continue;
        }
        // Only pictures move; a linked picture moves as the link.
        if (!(entry.isFile() || entry.isSymLink()) || !IsPictureFile(name) || IsDatabaseFile(path)
            || run.registered.contains(path.toLower()))
            continue;
        if (!path.startsWith(run.parent)) {
            ui::Message(QStringLiteral("Error"));
            return;
        }
        const QString targetFolder = QDir::cleanPath(run.temp + u'/' + entry.absolutePath().mid(run.parent.size()));
        if (!CCommonFunctions::CreateFolderPath(targetFolder)) {
            run.failed = true;
            return;
        }
        QFile file(path);
        if (file.rename(targetFolder + u'/' + name)) {
            ++run.moved;
        } else {
            run.failed = true;
            ReportFileError(file, path, run.messages);
        }
    }
}

// True when the folder holds no file at any depth; empty subfolders are removed, deepest
// first. The folder itself stays.
bool RemoveEmptyFolders(const QString& folder)
{
    const QFileInfo level(folder);
    if (!level.isDir() || !level.isReadable()) {
        ui::Message(QStringLiteral("Error 275360: fuzzy situation\nPath and name is:\n") + folder + QStringLiteral("/*.*"));
        return false;
    }
    bool empty = true;
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (!entry.isDir() || entry.isSymLink()) {
            empty = false;
            continue;
        }
        const QString path = entry.absoluteFilePath();
        if (!RemoveEmptyFolders(path)) {
            empty = false;
            continue;
        }
        if (::rmdir(QFile::encodeName(path).constData()) != 0) {
            const int error = errno;
            ui::Message(QStringLiteral("Error 209898: RemoveDirectory.\n")
                        + QString::asprintf("%s failed with error %d: %s", path.toLocal8Bit().constData(), error,
                                            std::strerror(error)));
            empty = false;
        }
    }
    return empty;
}

// A new [Photographs] record with the defaults of the form's new record.
void AddDefaultRecord()
{
    dao::InTransaction([](dao::Database&) {
        kit::EnsureUnspecifiedPlot();
        EnsureWorkName(QStringLiteral("unspecified"));
        CPhotographsSet set;
        set.Open();
        set.AddNew();
        set.m_NumericOrder = 0;
        set.m_PlotNumber = QStringLiteral("unspecified");
        set.m_SpeciesName = QStringLiteral("unspecified");
        for (QString* text : {&set.m_Date, &set.m_URL, &set.m_Filename, &set.m_CollectionNumber, &set.m_Source,
                              &set.m_Locality, &set.m_ForeignKey, &set.m_CommonName1, &set.m_CommonName2, &set.m_Notes})
            text->clear();
        for (QString* text : {&set.m_Photographer, &set.m_Sex, &set.m_Age, &set.m_Language1, &set.m_Language2,
                              &set.m_Determinator, &set.m_Country, &set.m_AdministrationUnit})
            *text = QStringLiteral("unknown");
        set.m_CfSpecies = false;
        set.m_Selection = false;
        set.Update();
        set.Close();
    });
}

} // namespace

void RemoveUnusedFiles(ToolHost&)
{
    if (!AskInfo(QStringLiteral("Remove files not registered in the database"),
                 QStringLiteral("All the files in the selected folder that are not registered in the database will be "
                                "removed in a folder named 'temp'. So they can be deleted afterwards without too much "
                                "danger. This function is good to hold the folders clean."),
                 QStringLiteral("RemoveFilesFromFolder.htm")))
        return;
    Profile profile;
    QString start = profile.GetString(QStringLiteral("Photographs"), QStringLiteral("RemoveFiles"), DatabaseFolder());
    if (!QFileInfo(start).isDir())
        start = DatabaseFolder();
    const QString chosenText = CCommonFunctions::ChooseFolder(start);
    if (chosenText.isEmpty())
        return;
    profile.WriteString(QStringLiteral("Photographs"), QStringLiteral("RemoveFiles"), chosenText);
    {
        ui::WaitCursor wait;
        const QString chosen = QDir::cleanPath(QFileInfo(chosenText).absoluteFilePath());
        CleanUp run;
        run.parent = QFileInfo(chosen).absolutePath();
        if (run.parent == chosen) {
            ui::Message(QStringLiteral("Error"));
            return;
        }
        if (!run.parent.endsWith(u'/'))
            run.parent += u'/';
        run.temp = run.parent + QStringLiteral("Temp");
        for (int n = 1; QFileInfo::exists(run.temp) || QFileInfo(run.temp).isSymLink(); ++n)
            run.temp = run.parent + QString::asprintf("Temp%d", n);
        try {
            run.registered = NamedPaths(QString());
        } catch (const dao::Error& e) {
            ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
            return;
        }
        MoveUnregisteredFiles(run, chosen);
        RemoveEmptyFolders(chosen);
        // A file that could not be moved has had its message: no "Done" after it.
        if (run.failed)
            return;
    }
    Done();
}

void DeleteAllPhotographFiles(ToolHost& host)
{
    if (!host.set)
        return;
    const QString filter = Filter(host);
    if (filter.trimmed().isEmpty()) {
        ui::Message(QStringLiteral("The filter criterion is empty.\nThis must be a mistake.\n"
                                   "You don't want to delete all photographs!\nPlease, set a filter and try again."));
        return;
    }
    if (!AskInfo(QStringLiteral("Delete all photographs in the current filter"),
                 QStringLiteral("The function deletes all photographs according to the records in the current "
                                "filter.\nThere is no undo function for this action.\nThe process can take a little "
                                "moment.\nDo you really want this now?\nBecause the danger you will get a password "
                                "box.\nUse the password 'Zapnik'."),
                 QString()))
        return;
    if (!AskConfirmationWord(QStringLiteral("Zapnik"), QStringLiteral("Delete all photographs"),
                             QStringLiteral("Do you really want to delete all the photographs?"),
                             QStringLiteral("Your password, please."), QStringLiteral("Error: The password is wrong.")))
        return;
    const int32_t id = CurrentId(host);
    int deleted = 0, kept = 0;
    {
        ui::WaitCursor wait;
        QSet<QString> inFilter, outside;
        try {
            QSet<int32_t> ids;
            CPhotographsSet set;
            OpenLikeView(host, set);
            for (; !set.IsEOF(); set.MoveNext()) {
                ids.insert(set.m_ID);
                if (!set.m_URL.isEmpty())
                    inFilter.insert(ResolveStoredPath(set.m_URL));
            }
            set.Close();
            dao::Recordset all;
            all.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID], [URL] FROM [Photographs]"));
            for (; !all.IsEOF(); all.MoveNext())
                if (!ids.contains(all.GetFieldValue(0).ToLong()) && !all.GetFieldValue(1).ToText().isEmpty())
                    outside.insert(ResolveStoredPath(all.GetFieldValue(1).ToText()).toLower());
            all.Close();
        } catch (const dao::Error& e) {
            ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
            return;
        }
        const QString folder = DatabaseFolder();
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        bool messages = true;
        // A file that several records name is one path here, so it goes once.
        QStringList paths(inFilter.begin(), inFilter.end());
        paths.sort();
        for (const QString& path : paths) {
            const QFileInfo info(path);
            // Only a file inside the database folder, reached without leaving it through a
            // link, that no record outside the filter names. A link itself is removed, not
            // what it points to.
            const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
            const bool reachable = parent.isEmpty() || parent == canonicalFolder || IsInside(parent, canonicalFolder);
            if (!IsInside(path, folder) || !reachable || info.isDir() || IsDatabaseFile(path)
                || outside.contains(path.toLower())) {
                ++kept;
                continue;
            }
            QFile file(path);
            if (file.remove())
                ++deleted;
            else
                ReportFileError(file, path, messages);
        }
    }
    if (host.refresh)
        host.refresh(id, CH_DEL);
    QString text = QStringLiteral("Done\n\n") + QString::number(deleted)
                   + (deleted == 1 ? QStringLiteral(" file has been deleted.") : QStringLiteral(" files have been deleted."));
    if (kept > 0)
        text += u'\n' + QString::number(kept)
                + QStringLiteral(" file(s) have been kept: they lie outside the database folder or records outside "
                                 "the filter name them.");
    ui::Message(text, ui::Buttons::Ok, ui::Icon::Information);
}

void DeleteAllShownRecords(ToolHost& host)
{
    if (!host.set)
        return;
    dao::Bookmark bookmark = 0;
    const QString remaining = CCommonFunctions::DeleteAllShownRecords(*host.set, &bookmark);
    if (remaining == QLatin1String("Cancel"))
        return;
    if (remaining.isEmpty()) {
        try {
            AddDefaultRecord();
        } catch (const dao::Error& e) {
            ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
        }
    }
    ResetStoredFilter();
    if (host.refresh)
        host.refresh(0, CH_DEL);
    Done();
}

} // namespace photos
