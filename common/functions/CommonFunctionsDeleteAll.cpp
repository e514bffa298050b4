// Removal of all records of a filter after a typed confirmation; settings reset; file
// copies that ask before they replace a file.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogCopyFile.h"
#include "dialogs/DialogDeleteAll.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString kConfirmationWord = QStringLiteral("Zapnik");
}

// Supplies the general title and text. The title also decides the help topic in
// DeleteAllFilteredRecords.
QString CCommonFunctions::DeleteAllShownRecords(dao::Recordset& set, dao::Bookmark* bookmark)
{
    return DeleteAllFilteredRecords(
        set, QStringLiteral("Delete all records in the current filter"),
        QStringLiteral("The function deletes all records in the current filter.\n\n"
                       "If the backup check box is marked then a backup file will be created. "
                       "You will find the backup file as <name>Backup1.sqlite (or 2,3 and so on) "
                       "in the same folder where your original database <name>.sqlite is located.\n\n"
                       "Do you really want this now? To ensure your wish, you will get a password box. "
                       "Use the password 'Zapnik'."),
        bookmark);
}

// Returns "Cancel" on the exits where nothing was deleted. Otherwise it returns the number of
// records left in the set without its filter, such as "37", or an empty string if none are left.
// bookmark may be null and is written only when records remain.
QString CCommonFunctions::DeleteAllFilteredRecords(dao::Recordset& set, const QString& title,
                                                   const QString& informationText, dao::Bookmark* bookmark)
{
    const QString cancel = QStringLiteral("Cancel");
    CDialogDeleteAll dlg;
    dlg.m_strCaption = title;
    dlg.m_strInfo = informationText;
    dlg.m_strPreview = QStringLiteral("Backup");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = 1;
    // The help topic hangs on the exact title text, so a caller that rewords the title of the
    // zero-value deletion gets the general help page instead.
    dlg.m_strHelpTopic = title == QStringLiteral("Delete all zero values in relevé structure")
                             ? QStringLiteral("DeleteAllZeros.htm")
                             : QStringLiteral("DeleteAllRecords.htm");
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return cancel;
        // The comparison is exact, including upper and lower case. A wrong word brings the same
        // dialog back with its other settings; leaving it without Ok ends the loop.
        if (dlg.m_strWord == kConfirmationWord)
            break;
        ui::Message(QStringLiteral("Error: The password is wrong, please try again."));
    }
    // Remembers who opened the set: closeIfOpened closes a set opened here and leaves one that the
    // caller had open.
    const bool opened = !set.IsOpen();
    if (opened)
        set.Open();
    auto closeIfOpened = [&] {
        if (opened && set.IsOpen())
            set.Close();
    };
    // The filter becomes the WHERE clause of the DELETE, so without one there is no condition to
    // limit the deletion.
    if (set.m_strFilter.isEmpty()) {
        ui::Message(QStringLiteral("The filter criterion is empty.\n"
                                   "This must be a mistake.\n"
                                   "You don't want to delete all records!\n"
                                   "Please, set a filter and try again."));
        closeIfOpened();
        return cancel;
    }
    ui::WaitCursor wait;
    // The backup comes before the transaction, and its failure stops the deletion, so a user who
    // asked for a backup does not lose records without having one.
    if (dlg.m_bPreview && !CreateBackupCopy(dao::CurrentDatabasePath())) {
        closeIfOpened();
        return cancel;
    }
    // DELETE needs a table name, while the set may be based on a query. The source table of the
    // first field is preferred and the default SQL is the fallback. Brackets are added if missing,
    // Plots becoming [Plots], so that names with blanks stay valid SQL.
    QString table = set.GetFieldInfo(0).sourceTable;
    if (table.isEmpty())
        table = set.GetDefaultSQL();
    if (!table.startsWith(u'['))
        table = u'[' + table + u']';
    dao::Database* db = set.GetDatabase();
    db->BeginTrans();
    try {
        db->Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + set.m_strFilter,
                    dao::dbFailOnError);
        db->CommitTrans();
    } catch (const dao::Error& e) {
        db->Rollback();
        ui::Message(QStringLiteral("Error 446290: The records could not be deleted; nothing was deleted.\n")
                        + e.Description(),
                    ui::Buttons::Ok, ui::Icon::Warning);
        if (set.IsOpen())
            set.Requery();
        closeIfOpened();
        return cancel;
    }
    // The records matching the filter are gone, so querying again with it would show an empty set.
    // Clearing it shows the rest of the table, which is also what gets counted.
    set.m_strFilter.clear();
    set.Requery();
    QString result;
    if (!(set.IsBOF() && set.IsEOF())) {
        // Going to the last record completes the count; going back to the first makes the bookmark
        // point there.
        set.MoveLast();
        result = QString::number(set.GetRecordCount());
        set.MoveFirst();
        if (bookmark)
            *bookmark = set.GetBookmark();
    }
    closeIfOpened();
    return result;
}

// silent suppresses the success message and the failure message alike, and as nothing is returned,
// the caller then does not learn the outcome.
void CCommonFunctions::ResetRegistrySettings(const QString& programName, bool silent)
{
    Profile profile(programName);
    const bool ok = profile.DeleteAll();
    if (silent)
        return;
    if (ok)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::Message(QStringLiteral("Operation failed!"), ui::Buttons::Ok, ui::Icon::Warning);
}

namespace {
// The copy of a file beside an existing target: name_1.ext, name_2.ext, ...
QString DuplicateName(const QString& target)
{
    // The parts are joined without a separator, so the folder has to end with its own.
    const QString folder = CCommonFunctions::FolderOfPath(target);
    const QString title = CCommonFunctions::FileTitleOfPath(target);
    const QString ext = CCommonFunctions::ExtensionOfPath(target);
    // Tries numbers upwards until a name is free: with plot_1.txt present and plot_2.txt not, the
    // result is plot_2.txt. A file without an extension gets no trailing dot.
    for (int n = 1;; ++n) {
        QString name = folder + title + u'_' + QString::number(n);
        if (!ext.isEmpty())
            name += u'.' + ext;
        if (!QFileInfo::exists(name))
            return name;
    }
}

// The copy itself; overwrite replaces an existing target.
bool CopyOver(const QString& source, const QString& target, bool overwrite, bool& exists)
{
    // Set before any copying, so that the caller can tell a refusal because of an existing target
    // from a copy that failed.
    exists = QFileInfo::exists(target);
    if (exists && !overwrite)
        return false;
    if (exists) {
        // The new content is first written to a free side name, .part, .part1 and so on, so a copy
        // that breaks off leaves the old target untouched. The old file is removed before the
        // rename because QFile::rename does not replace an existing file.
        QString part = target + QStringLiteral(".part");
        for (int k = 1; QFileInfo::exists(part); ++k)
            part = target + QStringLiteral(".part") + QString::number(k);
        if (!QFile::copy(source, part))
            return false;
        QFile::remove(target);
        if (QFile::rename(part, target))
            return true;
        QFile::remove(part);
        return false;
    }
    return QFile::copy(source, target);
}

bool CopyDuplicate(const QString& source, const QString& target)
{
    bool exists = false;
    // DuplicateName has just found a free name, so overwriting stays off and the exists result is
    // not needed.
    return CopyOver(source, DuplicateName(target), false, exists);
}

// Finds the likely reason by looking at the source after the failure; if that exists and is
// readable, the target is blamed. The result is false in all cases so that callers can write "copy
// || report".
bool ReportCopyFailure(const QString& source, const QString& target)
{
    const QFileInfo src(source);
    int code = 0;
    QString text;
    if (!src.exists()) {
        code = 2;
        text = QStringLiteral("The system cannot find the file specified.");
    } else if (!src.isReadable()) {
        code = 5;
        text = QStringLiteral("Access is denied.");
    } else {
        code = 82;
        text = QStringLiteral("The file could not be written: ") + target;
    }
    ui::Message(QStringLiteral("Copy failed with error ") + QString::number(code) + QStringLiteral(".\n") + text,
                ui::Buttons::Ok, ui::Icon::Information);
    return false;
}
} // namespace

// Returns true if a copy was made. A skipped file and a failed one both return false; failed tells
// them apart. It is set to true on failure and not reset here, so the caller initialises it.
// rememberedAnswer carries the user's choice through a series of copies and may be null, in which
// case no question is asked.
bool CCommonFunctions::CopyFileAsking(const QString& source, const QString& target, bool failIfExists,
                                      int* rememberedAnswer, bool* failed)
{
    auto reportFailure = [&] {
        if (failed)
            *failed = true;
        return ReportCopyFailure(source, target);
    };
    bool fail = failIfExists;
    if (rememberedAnswer) {
        switch (*rememberedAnswer) {
        // A cancel given for an earlier file ends the rest of the series without touching the
        // disk.
        case kCopyCancel: return false;
        case kCopyOverwrite:
        case kCopyOverwriteAll: fail = false; break;
        case kCopySkipAll: fail = true; break;
        default: break;
        }
    }
    bool exists = false;
    // The plain attempt comes first, so a target that does not exist yet is copied without a
    // question, even after "skip all".
    if (CopyOver(source, target, !fail, exists))
        return true;
    // If the target was absent or could be replaced, the refusal has no other cause than a real
    // copy error. Past this line the target exists and must not be overwritten without an answer.
    if (!exists || !fail)
        return reportFailure();
    if (!rememberedAnswer || *rememberedAnswer == kCopySkip || *rememberedAnswer == kCopySkipAll)
        return false;
    if (*rememberedAnswer == kCopyDuplicateAll)
        return CopyDuplicate(source, target) || reportFailure();
    CDialogCopyFile dlg;
    dlg.m_strFileName = target;
    const ui::Answer answer = dlg.DoModal();
    // A closed dialog is mapped to a cancel code; codes without a case of their own end in the
    // default branch, which stores the cancel for the following files.
    const int code = answer == ui::Answer::Cancel ? ui::kIdCancel : dlg.ResultCode();
    switch (code) {
    // Answers for a single file are not stored, so the next conflict asks again. The "All" answers
    // are written to rememberedAnswer, which cannot be null here because a null pointer has
    // already returned above.
    case kCopyOverwrite:
        return CopyOver(source, target, true, exists) || reportFailure();
    case kCopyOverwriteAll:
        *rememberedAnswer = kCopyOverwriteAll;
        return CopyOver(source, target, true, exists) || reportFailure();
    case kCopyDuplicate:
        return CopyDuplicate(source, target) || reportFailure();
    case kCopyDuplicateAll:
        *rememberedAnswer = kCopyDuplicateAll;
        return CopyDuplicate(source, target) || reportFailure();
    case kCopySkip:
        return false;
    case kCopySkipAll:
        *rememberedAnswer = kCopySkipAll;
        return false;
    default:
        *rememberedAnswer = kCopyCancel;
        return false;
    }
}
