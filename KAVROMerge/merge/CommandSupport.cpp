/*
 * Holds the steps that a writing command runs before and around its work, each answering with a
 * bool that tells the command whether to go on. The refusing functions show their own message, so
 * a caller simply returns when it gets false. The transaction object ties the target and the
 * question database together and undoes both when it is left without a commit. The wait cursor
 * object works by scope in the same way.
 */
#include "CommandSupport.h"

#include "dao/Database.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace merge {

// Starts with a blank line because it is meant to be put directly behind another message text.
const QString kNothingStored = QStringLiteral(
    "\n\nThe merge was stopped. Nothing of it was stored: the target database and the question "
    "database are as they were before.");

bool ConfirmCommand(const QString& title, const QString& text)
{
    CDialogInfo dlg;
    dlg.m_strInfo = text;
    dlg.m_strCaption = title;
    dlg.m_bShowPreview = false;
    return dlg.DoModal() == ui::Answer::Ok;
}

namespace {

// Canonical paths resolve links and relative parts, so two spellings of one file compare equal.
// The existence test has to come first: Qt gives an empty canonical path for a missing file, and
// two missing files would otherwise count as the same one.
bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

} // namespace

bool AcceptablePair(const QString& source, const QString& target)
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
    // The source is tested before the target, and the first unsuitable file ends the check, so the
    // user gets one message at a time. A path that is no file is passed over here.
    for (const auto& [role, path] : files) {
        if (!QFileInfo(*path).isFile())
            continue;
        const QString version = CDBStructureFunctions::CheckDatabaseVersion(*path, true);
        if (version == QLatin1String(schema::kVersionCurrent))
            continue;
        // The arg call binds only to the last literal, so a percent sign in the path is never
        // taken for a placeholder.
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

bool WritableOrRefuse(const QString& path, const char* role)
{
    // A path that is no existing file passes, since there is nothing yet whose write permission
    // could be refused.
    if (!QFileInfo(path).isFile() || dao::MayWrite(path))
        return true;
    ui::Message(QStringLiteral("The ") + QLatin1String(role) + QStringLiteral(" database\n")
                    + QDir::toNativeSeparators(path)
                    + QStringLiteral("\nis read-only: you may not change this file. Nothing was changed."),
                ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool BackupOrRefuse(const QString& path)
{
    if (CCommonFunctions::CreateBackupCopy(path))
        return true;
    ui::Message(QStringLiteral("No backup, no update!"), ui::Buttons::Ok, ui::Icon::None,
                QCoreApplication::applicationName());
    return false;
}

Transactions::Transactions(dao::Database& target, dao::Database& question)
    : m_target(target), m_question(question)
{
    m_target.BeginTrans();
    m_question.BeginTrans();
    m_open = true;
}

// Runs on every way out of the scope, exceptions included, and does nothing after a completed
// commit. The databases are held by reference, so they must be declared before this object and
// outlive it.
Transactions::~Transactions()
{
    Rollback();
}

void Transactions::Commit()
{
    m_target.CommitTrans();
    m_open = false;
    m_question.CommitTrans();
}

void Transactions::Rollback()
{
    if (!m_open)
        return;
    // Cleared before the work, so a second call, such as the destructor's after an explicit
    // Rollback, does nothing. Each database has its own try block: a failure in the question
    // database must not keep the target from being rolled back, and no dao::Error may leave a
    // destructor.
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

WaitPause::WaitPause()
{
    ui::host().EndWaitCursor();
}

// Being a destructor, it restores the cursor on an early return or an exception too, which keeps
// the begin and end calls balanced.
WaitPause::~WaitPause()
{
    ui::host().BeginWaitCursor();
}

} // namespace merge
