// Result-table files, numbered backups, folders and asking copies.
#include "dialogs/DialogCopyFile.h"
#include "functions/CommonFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "tableau/Tableau.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using CF = CCommonFunctions;

namespace {
// Returns a table that lives as long as the program, so the reference stays good; each call writes
// the same texts again. Callers must not expect a fresh table.
const CTableau& SmallTable()
{
    static CTableau t;
    // Row -1 is the header. The cells below hold a separator, double quotes, a line break, an
    // empty cell and three characters of different reach: e acute, the euro sign and a Chinese
    // character.
    const char* cells[3][3] = {{"A", "B", "C"}, {"1", "x;y", "say \"hi\""}, {"x\r\ny", "", "\xc3\xa9\xe2\x82\xac\xe4\xb8\x80"}};
    for (int r = -1; r <= 1; ++r)
        for (int c = 0; c < 3; ++c)
            if (*cells[r + 1][c])
                t.SetCellText(r, c, QString::fromUtf8(cells[r + 1][c]));
    return t;
}

// A new database of the system at path.
bool CopyOfNewDatabase(const QString& path)
{
    // The new database is a local object and QFile::copy takes its file while it exists. The copy
    // never replaces a file, so the path must be free or the result is false.
    test::TestDatabase made(false);
    return QFile::copy(made.Path(), path);
}

// The first country of a database, read from its file.
QString FirstCountry(const QString& path)
{
    dao::Database copy;
    copy.Open(path, false, true);
    dao::Recordset set(&copy);
    set.Open(dao::dbOpenSnapshot, "SELECT [Country] FROM [Countries]");
    // A database without countries gives a null string instead of reading a field where there is
    // no record.
    return set.IsEOF() ? QString() : set.GetFieldValue(0).ToText();
}
} // namespace

TEST(CommonResultTable, LinesQuotingAndEncoding)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString file = dir.File("out.txt");
    // The last two arguments are silent and header: here "Done" is shown and the line A;B;C is
    // written.
    ASSERT_TRUE(CF::WriteTableauToFile(SmallTable(), 2, 3, file, ";", false, true));
    // The cell x;y is quoted for its separator, while double quotes alone cause no quoting. The
    // line break inside a cell becomes one blank, so a row stays one line. The text is written in
    // one byte per character as in Windows-1252: e acute is E9, the euro sign 80, and the Chinese
    // character, which has no place there, a question mark.
    EXPECT_EQ(test::TempDir::Read(file),
              QByteArray("A;B;C\r\n1;\"x;y\";say \"hi\"\r\nx y;;\xe9\x80?\r\n"));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);

    const QString other = dir.File("other.txt");
    ASSERT_TRUE(CF::WriteTableauToFile(SmallTable(), 1, 3, other, ",", true, false));
    // The semicolon leads to quotes even when the comma is the separator.
    EXPECT_EQ(test::TempDir::Read(other), QByteArray("1,\"x;y\",say \"hi\"\r\n"));

    const QString empty = dir.File("empty.txt");
    // With no rows the file is still created but stays empty: the header is left out too, although
    // it was asked for.
    ASSERT_TRUE(CF::WriteTableauToFile(SmallTable(), 0, 3, empty, ";", true, true));
    EXPECT_TRUE(QFile::exists(empty));
    EXPECT_TRUE(test::TempDir::Read(empty).isEmpty());
}

TEST(CommonResultTable, ExistingFileGetsItsBackupOrStaysOnCancel)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString file = dir.Write("out.txt", "old");
    // Number 1 is taken, so the backup of out.txt has to become outBackup2.txt.
    dir.Write("outBackup1.txt", "older");
    // Cancel answers the warning about the existing file; neither a backup nor a new file may
    // follow.
    host->QueueAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(CF::WriteTableauToFile(SmallTable(), 1, 1, file, ";", false, false));
    EXPECT_TRUE(host->LastText().startsWith("Caution: A file with this name already exists!\n"));
    EXPECT_EQ(test::TempDir::Read(file), "old");
    EXPECT_FALSE(QFile::exists(dir.File("outBackup2.txt")));

    host->ClearMessages();
    // Silent mode asks nothing, but it still keeps the old content as a backup before writing.
    ASSERT_TRUE(CF::WriteTableauToFile(SmallTable(), 1, 1, file, ";", true, false));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(test::TempDir::Read(dir.File("outBackup2.txt")), "old");
    EXPECT_EQ(test::TempDir::Read(dir.File("outBackup1.txt")), "older");
    EXPECT_EQ(test::TempDir::Read(file), "1\r\n");
}

TEST(CommonResultTable, AFileThatCannotBeWrittenIsReportedNotDone)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString file = dir.File("missing/folder/out.txt");
    // Silent mode drops the question and "Done", not the errors: the failure is still reported,
    // once.
    EXPECT_FALSE(CF::WriteTableauToFile(SmallTable(), 1, 1, file, ";", true, false));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("Error 104995: The file cannot be written:\n" + file));
    host->ClearMessages();
    EXPECT_FALSE(CF::WriteTableauToFile(SmallTable(), 1, 1, file, ";", false, false));
    EXPECT_FALSE(host->Texts().contains("Done"));
}

TEST(CommonBackup, NamesFillGapsAndNeverReplaceAFile)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    // The folder's name has a dot as well. The number must go before the extension of the file
    // name, giving a.b/xBackup2.sqlite, and must not split the path at the folder's dot.
    QDir(dir.Path()).mkpath("a.b");
    const QString db = dir.File("a.b/x.sqlite");
    ASSERT_TRUE(CopyOfNewDatabase(db));
    dir.Write("a.b/xBackup1.sqlite", "one");
    dir.Write("a.b/xBackup3.sqlite", "three");
    // Numbers 1 and 3 exist, so the gap at 2 is filled before 4 is used.
    EXPECT_EQ(CF::MakeNumberedBackupName(db), dir.File("a.b/xBackup2.sqlite"));
    ASSERT_TRUE(CF::CreateBackupCopy(db));
    EXPECT_EQ(FirstCountry(dir.File("a.b/xBackup2.sqlite")), "unknown");
    EXPECT_EQ(test::TempDir::Read(dir.File("a.b/xBackup3.sqlite")), "three");
    // An existing backup that cannot be read is not taken as free.
    const QString locked = dir.Write("a.b/xBackup4.sqlite", "locked");
    // Without read permission the file cannot be opened for reading, yet it exists. Numbers 1 to 4
    // are now taken and the next copy gets 5.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    ASSERT_TRUE(CF::CreateBackupCopy(db));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(test::TempDir::Read(locked), "locked");
    EXPECT_EQ(FirstCountry(dir.File("a.b/xBackup5.sqlite")), "unknown");
    // A finished backup leaves none of its temporary names behind.
    EXPECT_TRUE(QDir(dir.File("a.b")).entryList({"*.part*"}).isEmpty());

    QString renamed;
    ASSERT_TRUE(CF::RenameToBackup(db, renamed));
    // Renaming uses the same numbering as copying and hands the new name back through the second
    // argument.
    EXPECT_EQ(renamed, dir.File("a.b/xBackup6.sqlite"));
    EXPECT_FALSE(QFile::exists(db));
    EXPECT_TRUE(host->Texts().isEmpty());
}

// What an interrupted backup left under its temporary names goes at the next backup; a copy
// that another connection still writes, and the leftovers of another database, stay.
TEST(CommonBackup, LeftoversOfAnInterruptedCopyGoAtTheNextBackup)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString db = dir.File("x.sqlite");
    ASSERT_TRUE(CopyOfNewDatabase(db));
    // Covers the forms a leftover can have: the temporary file, its journal, a temporary name with
    // a number of its own, and a journal whose file is gone.
    const QStringList left{"xBackup1.sqlite.part", "xBackup1.sqlite.part-journal", "xBackup2.sqlite.part2",
                           "xBackup3.sqlite.part-journal"};
    for (const QString& name : left)
        dir.Write(name, "half");
    dir.Write("yBackup1.sqlite.part", "other");
    // A copy in progress holds its write lock.
    const QString busy = dir.File("xBackup4.sqlite.part");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(busy.toUtf8().constData(), &writer), SQLITE_OK);
    // The open transaction keeps the lock until the rollback below, and creating a table makes
    // SQLite write a journal beside the file. Both files must survive the backup.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; CREATE TABLE t(a)", nullptr, nullptr, nullptr), SQLITE_OK);

    ASSERT_TRUE(CF::CreateBackupCopy(db));
    EXPECT_TRUE(host->Texts().isEmpty());
    QStringList files = QDir(dir.Path()).entryList(QDir::Files);
    files.sort();
    // A leftover does not use up a number: xBackup1.sqlite was never finished, so the new backup
    // takes that name.
    EXPECT_EQ(files, (QStringList{"x.sqlite", "xBackup1.sqlite", "xBackup4.sqlite.part",
                                  "xBackup4.sqlite.part-journal", "yBackup1.sqlite.part"}));
    // Comes after the folder has been listed, because ending the transaction also does away with
    // the journal that the list expects.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

namespace {
// Whether another process finds the shared lock of a reader on the database (SQLite's lock
// bytes), so that it could not take the file's exclusive lock.
bool AnotherProcessSeesAReader(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // POSIX record locks belong to a process, and F_GETLK reports only those of others. Asked from
    // this process the reader's lock would not show, so a child process does the asking.
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(file.constData(), O_RDWR);
        struct flock lock {};
        // Asks for a write lock, which any read lock on these bytes would block. F_GETLK takes no
        // lock: it describes the one in the way, or sets l_type to F_UNLCK if there is none.
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;   // the shared bytes after the pending and reserved ones
        lock.l_len = 510;
        // Exit code 0 means that a lock was seen; a file that cannot be opened gives 1. _exit ends
        // the child at once, without running the exit handlers or flushing the buffers it shares
        // by copy with the test program.
        _exit(fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a child that ended abnormally counts as no lock seen.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

// The backup reads through the program's connection to the file and opens no descriptor of its
// own on it: the read lock that another connection of the program holds stays in force. A
// change not yet committed stays out of the copy.
TEST(CommonBackup, ABackupLeavesTheLocksOfTheProgramsConnections)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString db = dir.File("x.sqlite");
    ASSERT_TRUE(CopyOfNewDatabase(db));
    dao::Database open;
    open.Open(db);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // BEGIN alone takes no lock in SQLite; the first read does. The open transaction then keeps
    // the shared lock until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK);
    // Makes sure first that the lock can be seen at all, or the same checks after the backups
    // would prove nothing.
    ASSERT_TRUE(AnotherProcessSeesAReader(db));

    ASSERT_TRUE(CF::CreateBackupCopy(db));
    // Closing any descriptor on a file drops all POSIX locks the process has on it. A backup that
    // opened and closed the database on its own would have ended the reader's lock by now.
    EXPECT_TRUE(AnotherProcessSeesAReader(db));
    open.BeginTrans();
    // The change is pending on the program's own connection while the second backup runs; that
    // copy must still show "unknown".
    open.Execute("UPDATE [Countries] SET [Country]='changed'");
    ASSERT_TRUE(CF::CreateBackupCopy(db));
    EXPECT_TRUE(AnotherProcessSeesAReader(db));
    open.Rollback();
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_TRUE(host->Texts().isEmpty());

    EXPECT_EQ(FirstCountry(dir.File("xBackup1.sqlite")), "unknown");
    EXPECT_EQ(FirstCountry(dir.File("xBackup2.sqlite")), "unknown");
}

TEST(CommonBackup, FailuresShowTheirCause)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    EXPECT_FALSE(CF::CreateBackupCopy(dir.File("none.sqlite")));
    EXPECT_EQ(host->LastText(), "file not found");
    QString renamed;
    EXPECT_FALSE(CF::RenameToBackup(dir.File("none.sqlite"), renamed));
    EXPECT_EQ(host->Texts(), (QStringList{"file not found", "file not found"}));
    const QString db = dir.Write("r.sqlite", "x");
    QFile::setPermissions(db, QFileDevice::WriteOwner);
    QFile probe(db);
    // Root reads the file in spite of its permissions and the copy would then succeed, so the
    // check runs only where the permission takes effect.
    if (!probe.open(QIODevice::ReadOnly)) {   // permissions count (not so for root)
        EXPECT_FALSE(CF::CreateBackupCopy(db));
        EXPECT_EQ(host->LastText(), "access dinied");
        EXPECT_FALSE(QFile::exists(dir.File("rBackup1.sqlite")));
    }
    QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Number 4 has a text of its own; a number outside the known causes falls back to a general
    // one.
    EXPECT_EQ(CF::FileErrorCauseText(4), "to many open files");
    EXPECT_EQ(CF::FileErrorCauseText(99), "unknown error");
}

TEST(CommonFolders, PathsAreCreatedWithoutChangingTheCurrentFolder)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString before = QDir::currentPath();
    EXPECT_TRUE(CF::CreateFolderPath(dir.File("out/a/b")));
    EXPECT_TRUE(QDir(dir.File("out/a/b")).exists());
    // A folder that already exists counts as success.
    EXPECT_TRUE(CF::CreateFolderPath(dir.Path()));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(host->Texts().isEmpty());
    // A relative path is refused with a message and not resolved against the current folder.
    EXPECT_FALSE(CF::CreateFolderPath("no-such-relative-folder-xyz"));
    EXPECT_EQ(host->LastText(), "Error 104989: Impossible case");
}

TEST(CommonCopy, RememberedAnswersOfARun)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString src = dir.Write("src.txt", "new");
    QStringList targets;
    for (int i = 0; i < 10; ++i)
        targets << dir.Write(QString("t%1.txt").arg(i), "old");

    // The caller owns this variable and passes it to each copy of a run; an answer meant for all
    // files is kept in it, and the next run has to reset it.
    int answer = CF::kCopyNoAnswer;
    host->ExpectDialog("CDialogCopyFile", [](ui::DialogBase& d) {
        EXPECT_TRUE(static_cast<CDialogCopyFile&>(d).m_strFileName.endsWith("t0.txt"));
        d.EndDialog(CDialogCopyFile::kSkipAll);
        return ui::Answer::Ok;
    });
    // One dialog is queued for ten files. The first call shows it and stores the answer, and the
    // other nine skip without asking; a skipped file returns false.
    for (const QString& t : targets)
        EXPECT_FALSE(CF::CopyFileAsking(src, t, true, &answer));
    EXPECT_EQ(answer, CF::kCopySkipAll);
    EXPECT_EQ(host->Dialogs().size(), 1u);
    EXPECT_EQ(test::TempDir::Read(targets[9]), "old");

    answer = CF::kCopyNoAnswer;
    host->ExpectDialog("CDialogCopyFile", [](ui::DialogBase& d) {
        d.EndDialog(CDialogCopyFile::kDuplicateAll);
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(CF::CopyFileAsking(src, targets[0], true, &answer));
    // The second call on the same target asks nothing and takes the next free name, t0_2.txt,
    // while the target itself keeps its old content.
    EXPECT_TRUE(CF::CopyFileAsking(src, targets[0], true, &answer));
    EXPECT_EQ(test::TempDir::Read(dir.File("t0_1.txt")), "new");
    EXPECT_EQ(test::TempDir::Read(dir.File("t0_2.txt")), "new");
    EXPECT_EQ(test::TempDir::Read(targets[0]), "old");

    answer = CF::kCopyNoAnswer;
    host->ExpectDialogCancel("CDialogCopyFile");
    EXPECT_FALSE(CF::CopyFileAsking(src, targets[1], true, &answer));
    EXPECT_EQ(answer, CF::kCopyCancel);
    // The target does not exist, so there is nothing to ask about; the remembered Cancel alone
    // stops the copy and with it the rest of the run.
    EXPECT_FALSE(CF::CopyFileAsking(src, dir.File("fresh.txt"), true, &answer));
    EXPECT_FALSE(QFile::exists(dir.File("fresh.txt")));

    // Set by hand, as if an earlier file had been answered this way: the target is replaced
    // without a dialog.
    answer = CF::kCopyOverwriteAll;
    EXPECT_TRUE(CF::CopyFileAsking(src, targets[2], true, &answer));
    EXPECT_EQ(test::TempDir::Read(targets[2]), "new");
    // With no variable for the answer the flag settles it: true leaves an existing target alone
    // and returns false, false replaces it.
    EXPECT_FALSE(CF::CopyFileAsking(src, targets[3], true, nullptr));
    EXPECT_TRUE(CF::CopyFileAsking(src, targets[3], false, nullptr));
    EXPECT_EQ(test::TempDir::Read(targets[3]), "new");
    EXPECT_TRUE(host->Texts().isEmpty());

    // The source does not exist, and the system's error number, 2 for a file not found, becomes
    // part of the message.
    EXPECT_FALSE(CF::CopyFileAsking(dir.File("none.txt"), dir.File("x.txt"), false, nullptr));
    EXPECT_TRUE(host->LastText().startsWith("Copy failed with error 2.\n"));
}
