/*
 * Builds one template database per process and gives each fuzz input a numbered copy of it, so a
 * run starts from known contents without paying for a new schema. The first FuzzRun triggers the
 * setup: application, temporary profile, template, then the template's digest. The constructor
 * makes the copy current and installs the scripted host; the destructor undoes both and deletes
 * the run's files. RequireUnchanged compares the copy's digest with the stored one and aborts on a
 * difference.
 */
#include "FuzzDatabase.h"

#include "dao/Database.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace fuzz {

namespace {

struct Setup {
    QTemporaryDir dir;
    QTemporaryDir profile;
    QString templatePath;
    QByteArray templateDigest;
    long runs = 0;
};

// Type digit and byte length precede each value, so neighbouring values cannot run together: the
// text "ab" gives "32:ab", an empty text "30:" and a null "50:".
QByteArray DigestOf(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        std::abort();
    QByteArray out;
    std::vector<QByteArray> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QByteArray& table : tables) {
        out += "\x1d" + table + "\n";
        QByteArray quoted = table;
        // A quote inside a quoted SQL name is written twice.
        quoted.replace('"', "\"\"");
        if (sqlite3_prepare_v2(db, "SELECT * FROM \"" + quoted + "\" ORDER BY rowid", -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            continue;
        }
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                out += char('0' + sqlite3_column_type(st, c));
                const int n = sqlite3_column_bytes(st, c);
                const void* blob = sqlite3_column_blob(st, c);
                out += QByteArray::number(n) + ':';
                if (blob)
                    out += QByteArray(static_cast<const char*>(blob), n);
            }
            out += '\n';
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return out;
}

Setup& Once()
{
    static Setup* setup = [] {
        // Must come before the QApplication, which picks its platform plugin when constructed; a
        // platform set by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication refers to argc and argv for its whole life, hence the statics.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto* s = new Setup;
        Profile::SetLocationForTests(s->profile.path());
        s->templatePath = QDir(s->dir.path()).filePath(QStringLiteral("new.sqlite"));
        if (!CDBStructureFunctions::CreateNewDatabase(s->templatePath, true)) {
            std::fprintf(stderr, "fuzz: the new database was not made\n");
            std::abort();
        }
        s->templateDigest = DigestOf(s->templatePath);
        return s;
    }();
    return *setup;
}

} // namespace

FuzzRun::FuzzRun(const uint8_t* data, size_t size, const QString& inputName)
{
    Setup& s = Once();
    const QDir dir(s.dir.path());
    // A name of its own per run: no connection of an earlier run sees this file.
    m_database = dir.filePath(QStringLiteral("run%1.sqlite").arg(++s.runs));
    if (!QFile::copy(s.templatePath, m_database))
        std::abort();
    m_input = dir.filePath(inputName);
    QFile file(m_input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    // The input keeps one name over all runs, and Truncate drops what a longer earlier input left.
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    dao::SetCurrentDatabasePath(m_database);
    m_host = std::make_unique<ui::ScriptedHost>();
    m_host->SetFailureHandler([](const QString& what) {
        std::fprintf(stderr, "fuzz: script failure: %s\n", qPrintable(what));
        std::abort();
    });
    m_previous = ui::Install(m_host.get());
}

FuzzRun::~FuzzRun()
{
    // Restored before m_host is destroyed, so the installed pointer does not dangle.
    ui::Install(m_previous);
    dao::SetCurrentDatabasePath(QString());
    // Backups and the database of the run.
    const QDir dir = QFileInfo(m_database).dir();
    // "run*" also takes files SQLite may leave beside the copy, such as a journal; the template
    // new.sqlite matches neither pattern and stays for the next run.
    for (const QString& name : dir.entryList({QStringLiteral("run*"), QStringLiteral("*Backup*")}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

QByteArray FuzzRun::Digest() const
{
    return DigestOf(m_database);
}

void FuzzRun::RequireUnchanged() const
{
    if (Digest() != Once().templateDigest) {
        std::fprintf(stderr, "fuzz: a run that did not end with \"Done\" changed the database\n");
        std::abort();
    }
}

bool EndedWithDone(const ui::ScriptedHost& host)
{
    return host.LastText().startsWith(QLatin1String("Done"));
}

} // namespace fuzz
