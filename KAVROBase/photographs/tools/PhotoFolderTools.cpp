// The folder import of photographs and the upkeep of their stored paths: one record per
// .jpg file of a folder tree, paths made relative, a folder part replaced, and the
// records whose file is missing marked. Folder walks never follow symbolic links.
#include "photographs/PhotoPaths.h"
#include "photographs/tools/PhotoToolsInt.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogTwoEditFields.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PhotographsSet.h"
#include "schema/WorkNamesSet.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace photos {

using namespace detail;

namespace {

const QString kSkipLines = QStringLiteral("Click [Yes] to skip this file and show the next message.\n"
                                          "Click [No] if you don't want messages.");

struct ImportRun {
    CPhotographsSet& photographs;
    int mode;           // 1 the file title, 2 the folder name gives the species name
    bool messages = true;
    int inserted = 0;
};

void InsertPhotographsOfFolder(ImportRun& run, const QString& folder)
{
    const QFileInfo level(folder);
    if (!level.isDir() || !level.isReadable()) {
        ui::Message(QStringLiteral("Error 278360: fuzzy situation\nPath and name is:\n") + folder
                    + QStringLiteral("/*.*\nfor example: a full stop or dot is not allowed in a directory name"));
        return;
    }
    CWorkNamesSet names;
    names.Open();
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                InsertPhotographsOfFolder(run, entry.absoluteFilePath());
            continue;
        }
        const QString path = entry.absoluteFilePath();
        if (entry.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) != 0 || !entry.isFile()) {
            if (run.messages
                && ui::Message(QStringLiteral("Message 278361: Note, the following file isn't a jpg-file.\n") + path
                                   + u'\n' + kSkipLines,
                               ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("no jpg-file"))
                       == ui::Answer::No)
                run.messages = false;
            continue;
        }
        const QString name = run.mode == 1 ? entry.completeBaseName() : QFileInfo(entry.absolutePath()).fileName();
        try {
            const bool known = names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name));
            if (!known) {
                names.AddNew();
                names.m_SpeciesName = name;
                names.Update();
                names.Requery();
            }
            run.photographs.AddNew();
            run.photographs.m_PlotNumber = QStringLiteral("unspecified");
            run.photographs.m_URL = StoredPath(path);
            run.photographs.m_Photographer = QStringLiteral("unspecified");
            run.photographs.m_SpeciesName = name;
            run.photographs.Update();
            ++run.inserted;
        } catch (const dao::Error& e) {
            if (names.GetEditMode() != dao::dbEditNone)
                names.CancelUpdate();
            if (run.photographs.GetEditMode() != dao::dbEditNone)
                run.photographs.CancelUpdate();
            if (run.messages
                && ui::Message(QStringLiteral("Message 278460: There is something wrong. Please check the spelling of "
                                              "the file name, for instance file names must not contain an apostrophe "
                                              "'.\n\n")
                                   + entry.completeBaseName() + QStringLiteral("\n\nAdditonal information: ")
                                   + e.Description() + QStringLiteral("\n\n") + kSkipLines,
                               ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("file name check"))
                       == ui::Answer::No)
                run.messages = false;
        }
    }
    names.Close();
}

} // namespace

void InsertPhotographs(ToolHost& host)
{
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Insert all photographs");
    dlg.m_strHelpTopic = QStringLiteral("InsertPhotographs.htm");
    dlg.m_strInfo = QStringLiteral(
        "The function reads all photographs (*.jpg) that are in a folder and inserts for each photograph a record.\n"
        "The file name or folder name will be used as an information for the species name.\n"
        "The folder can be selected with a dialog. All subfolders of the selected folder will be included also.\n\n"
        "The process can take a little moment.\nDo you really want this now?");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("File name is species name (ticked), folder name is species name (not ticked)");
    dlg.m_bCheckOne = profile.GetInt(QStringLiteral("InsertPhotograph"), QStringLiteral("Kind"), 1) ? 1 : 0;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteInt(QStringLiteral("InsertPhotograph"), QStringLiteral("Kind"), dlg.m_bCheckOne ? 1 : 0);
    const int mode = dlg.m_bCheckOne ? 1 : 2;
    QString start = profile.GetString(QStringLiteral("InsertPhotograph"), QStringLiteral("Folder"), DatabaseFolder());
    if (!QFileInfo(start).isDir())
        start = DatabaseFolder();
    const QString chosen = CCommonFunctions::ChooseFolder(start);
    if (chosen.isEmpty())
        return;
    profile.WriteString(QStringLiteral("InsertPhotograph"), QStringLiteral("Folder"), chosen);
    bool termsAdded = false;
    {
        ui::WaitCursor wait;
        if (!InOneTransaction([&](dao::Database&) {
                termsAdded = EnsureImportTerms();
                CPhotographsSet photographs;
                photographs.Open();
                ImportRun run{photographs, mode};
                InsertPhotographsOfFolder(run, QDir::cleanPath(chosen));
                photographs.Close();
            }))
            return;
    }
    if (termsAdded && host.refillTermLists)
        host.refillTermLists();
    if (host.refresh)
        host.refresh(0, CH_COPY);
    Done();
}

void MakePathsRelative(ToolHost& host)
{
    if (!AskInfo(QStringLiteral("Make path relative"),
                 QStringLiteral("The function makes the path of the photograph files relative to the location of the "
                                "database.\n\nA filter expression will be considered."),
                 QStringLiteral("MakePathRelative.htm"), 80))
        return;
    ui::WaitCursor wait;
    const QString folder = DatabaseFolder();
    const int32_t id = CurrentId(host);
    if (!EachPhotoInOneTransaction(host, [&](CPhotographsSet& set) {
            // Only a path of this platform that begins with the database folder loses it.
            const QString url = set.m_URL;
            if (url.contains(u'\\') || !url.startsWith(folder, Qt::CaseSensitive))
                return;
            set.Edit();
            set.m_URL = url.mid(folder.size());
            set.Update();
        }))
        return;
    if (host.refresh)
        host.refresh(id, CH_EDIT_ONE);
}

void ReplacePath(ToolHost& host)
{
    CDialogTwoEditFields dlg;
    dlg.m_strCaption = QStringLiteral("Replace path of the photograph");
    dlg.m_strInfo = QStringLiteral("The path string will be replace.\nThe current filter expression will be "
                                   "considered.\nPlease set an old and new path");
    dlg.m_strLabelOne = QStringLiteral("old path");
    dlg.m_strLabelTwo = QStringLiteral("new path");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    // Both paths are taken as typed, blanks included, and get their separator.
    auto withSeparator = [](QString path) {
        if (!path.endsWith(u'/') && !path.endsWith(u'\\'))
            path += path.contains(u'\\') ? u'\\' : u'/';
        return path;
    };
    const QString oldPath = withSeparator(dlg.m_strOne);
    // An empty new path puts the files into the database folder, as a separator alone
    // would under the stored-path rule.
    const QString newPath = dlg.m_strTwo.isEmpty() ? QString() : withSeparator(dlg.m_strTwo);
    const int32_t id = CurrentId(host);
    {
        ui::WaitCursor wait;
        if (!EachPhotoInOneTransaction(host, [&](CPhotographsSet& set) {
                if (FolderPartOfUrl(set.m_URL) != oldPath)
                    return;
                QString url = newPath + set.m_URL.mid(oldPath.size());
                if (!url.contains(u'\\') && QDir::isAbsolutePath(url))
                    url = StoredPath(url);
                set.Edit();
                set.m_URL = url;
                set.Update();
            }))
            return;
    }
    ReturnToRecord(host, id, CH_EDIT_MANY, QStringLiteral("Attention: The filter has been reset."),
                   QStringLiteral("Error 788239: Record not found."), false);
    Done();
}

void CheckMissingFiles(ToolHost& host)
{
    if (ui::Message(QStringLiteral("The function looks in all records in the filter whether there is a file\n"
                                   "with the same name in the location the record says. If this is not the\n"
                                   "case the record will be marked with 'selectiontemp = true'.\n"
                                   "All this records will in the end be shown in the filter.\n\n"
                                   "CAUTION: The field [SelectionTemp] will be changed to collect the records."),
                    ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Check photographs files"))
        != ui::Answer::Yes)
        return;
    const int32_t id = CurrentId(host);
    if (Filter(host).contains(QLatin1String("SelectionTemp"), Qt::CaseSensitive)) {
        if (ui::Message(QStringLiteral("The current filter expression used the field [SelectionTemp]\n") + Filter(host)
                            + QStringLiteral("\nThis is not allowed because this field will be used.\n"
                                             "Please change the filter before you call this function again.\n\n"
                                             "Reset the filter expression now (that is 'no filter')?"),
                        ui::Buttons::OkCancel, ui::Icon::Question, QStringLiteral("Invalid filter expression"))
            != ui::Answer::Ok)
            return;
        host.set->m_strFilter.clear();
        ResetStoredFilter();
        if (host.refresh)
            host.refresh(id, CH_FILTER);
    }
    int missing = 0;
    {
        ui::WaitCursor wait;
        if (!InOneTransaction([&](dao::Database& db) {
                db.Execute(QStringLiteral("UPDATE [Photographs] SET [SelectionTemp]=False"));
                CPhotographsSet set;
                OpenLikeView(host, set);
                for (; !set.IsEOF(); set.MoveNext()) {
                    if (QFileInfo(ResolveStoredPath(set.m_URL)).isFile())
                        continue;
                    set.Edit();
                    set.m_SelectionTemp = true;
                    set.Update();
                    ++missing;
                }
                set.Close();
            }))
            return;
    }
    if (missing == 0) {
        ui::Message(QStringLiteral("There are no relevant records!"));
        return;
    }
    host.set->m_strFilter = QStringLiteral("[SelectionTemp]=true");
    if (host.refresh)
        host.refresh(0, CH_SORT);
}

} // namespace photos
