// Backups of the current database: taken while another program writes to it, and
// backups that cannot be written, which stop the command before it changes anything.
#include "DatabaseFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"
#include "frames/MainFrame.h"
#include "functions/CommonFunctions.h"
#include "schema/PlotsSet.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

using namespace dbtest;

namespace {

// The sqlite3 shell in a process of its own, on the database.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        m_shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
        m_started = m_shell.waitForStarted(10000);
    }
    ~OtherProgram()
    {
        if (m_shell.state() != QProcess::NotRunning) {
            m_shell.closeWriteChannel();
            m_shell.waitForFinished(10000);
        }
    }
    // Runs the statements, then waits for the shell to print the marker.
    bool Run(const QByteArray& statements)
    {
        if (!m_started)
            return false;
        m_shell.write(statements + "\nSELECT 'ready';\n");
        QByteArray out;
        while (!out.contains("ready")) {
            if (!m_shell.waitForReadyRead(20000))
                return false;
            out += m_shell.readAllStandardOutput();
        }
        return true;
    }

private:
    QProcess m_shell;
    bool m_started = false;
};

// A transaction of the other program too big for its page cache: part of it is in the
// database file already, and the file is no database until it commits or rolls back.
const QByteArray kSpilledTransaction =
    "PRAGMA cache_size=4;\nBEGIN;\nCREATE TABLE Spill(x);\n"
    "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c WHERE i<4000) "
    "INSERT INTO Spill SELECT randomblob(400) FROM c;";

QString IntegrityOf(const QString& path)
{
    QProcess check;
    check.start(QStringLiteral("sqlite3"), {path, QStringLiteral("PRAGMA integrity_check")});
    check.waitForFinished(30000);
    return QString::fromUtf8(check.readAllStandardOutput()).trimmed();
}

// Writes of this process beyond `bytes` into any file fail (as on a full disk) while it
// lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class BackupTest : public DatabaseTest {
protected:
    QString BackupPath() const { return m_file.File("testBackup1.sqlite"); }
    QStringList Leftovers() const
    {
        return QDir(m_file.Folder()).entryList({"testBackup*"}, QDir::Files);
    }
    void ExpectFailedBackupMessage(const QString& text) const
    {
        EXPECT_TRUE(text.startsWith("Message 104990: The backup copy\n" + BackupPath() + "\ncould not be made:\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n\nNothing has been changed.")) << text.toStdString();
    }
};

TEST_F(BackupTest, WaitsForNoWriterAndNeverCopiesHalfWrittenPages)
{
    AddPlot("P1");
    {
        OtherProgram other(Path());
        ASSERT_TRUE(other.Run(kSpilledTransaction));
        EXPECT_FALSE(CCommonFunctions::CreateBackupCopy(Path()));
        ASSERT_EQ(host->Texts().size(), 1);
        ExpectFailedBackupMessage(host->LastText());
        EXPECT_TRUE(host->LastText().contains("locked by another program")) << host->LastText().toStdString();
        EXPECT_TRUE(Leftovers().isEmpty());
        ASSERT_TRUE(other.Run("ROLLBACK;"));
        // A reader does not stop the backup.
        ASSERT_TRUE(other.Run("BEGIN; SELECT count(*) FROM Plots;"));
        host->ClearMessages();
        EXPECT_TRUE(CCommonFunctions::CreateBackupCopy(Path()));
        EXPECT_TRUE(host->Texts().isEmpty());
        ASSERT_TRUE(other.Run("COMMIT;"));
    }
    EXPECT_EQ(IntegrityOf(BackupPath()), "ok");
    EXPECT_EQ(RowsOf(BackupPath(), "SELECT [PlotNumber] FROM [Plots] WHERE [PlotNumber]='P1'"), QStringList{"P1"});
    EXPECT_EQ(Leftovers(), QStringList{"testBackup1.sqlite"});
}

TEST_F(BackupTest, ABackupThatCannotBeWrittenStopsTheCommand)
{
    AddPlot("P1");
    AddPlot("P2");
    const qint64 size = QFileInfo(Path()).size();
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber] LIKE 'P*'";
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 1;
        return ui::Answer::Ok;
    });
    QString result;
    {
        FileSizeLimit full(static_cast<rlim_t>(size / 2));
        result = CCommonFunctions::DeleteAllFilteredRecords(plots, "Delete all", "Type Zapnik", nullptr);
    }
    EXPECT_EQ(result, "Cancel");
    ASSERT_EQ(host->Texts().size(), 1);
    ExpectFailedBackupMessage(host->LastText());
    EXPECT_EQ(Count("Plots"), 2);
    EXPECT_TRUE(Leftovers().isEmpty());
    EXPECT_EQ(host->WaitCursorDepth(), 0);

    // The main frame's clean-up alike.
    host->ClearMessages();
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Peru')");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    CMainFrame frame;
    {
        FileSizeLimit full(static_cast<rlim_t>(size / 2));
        frame.OnDeleteUnusedRecords();
    }
    ASSERT_EQ(host->Texts().size(), 1);
    ExpectFailedBackupMessage(host->LastText());
    EXPECT_EQ(Rows("SELECT [Country] FROM [Countries] WHERE [Country]='Peru'"), QStringList{"Peru"});
    EXPECT_TRUE(Leftovers().isEmpty());
}

TEST_F(BackupTest, TheBackupIsTheFileAsCommittedAndALogKeptApartReachesItToo)
{
    AddPlot("P1");
    // Nothing writes: the backup is the file, byte for byte.
    ASSERT_TRUE(CCommonFunctions::CreateBackupCopy(Path()));
    QFile original(Path()), backup(BackupPath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(original.readAll() == backup.readAll());
    backup.close();
    ASSERT_TRUE(QFile::remove(BackupPath()));

    // Another connection's write-ahead log holds a commit that is not in the file yet.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                  "INSERT INTO Plots (PlotNumber) VALUES ('P2');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_TRUE(CCommonFunctions::CreateBackupCopy(Path()));
    EXPECT_TRUE(host->Texts().isEmpty());
    sqlite3_close(other);
    EXPECT_EQ(IntegrityOf(BackupPath()), "ok");
    EXPECT_EQ(RowsOf(BackupPath(), "SELECT [PlotNumber] FROM [Plots] ORDER BY [PlotNumber]"),
              (QStringList{"P1", "P2"}));
}
