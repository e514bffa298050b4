/*
 * Gives a test its own database file by copying a template, and can make it the current database
 * while the object lives. Objects that do so must be destroyed in reverse order of creation, since
 * each restores the path it found.
 */
#include "TestDatabase.h"

#include "dao/Database.h"
#include "schema/DBStructureFunctions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace test {

namespace {

// One database of each kind is made per test program by the system's creation; every test
// gets a copy of it.
QString Template(bool relations)
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QString made[2];
    QString& path = made[relations ? 1 : 0];
    if (path.isEmpty()) {
        if (!dir)
            dir = std::make_unique<QTemporaryDir>();
        const QString p = QDir(dir->path()).filePath(relations ? "related.sqlite" : "plain.sqlite");
        // The path is kept only on success; after a failure it stays empty and the next call tries
        // again.
        if (CDBStructureFunctions::CreateNewDatabase(p, relations))
            path = p;
    }
    return path;
}

} // namespace

TestDatabase::TestDatabase(bool makeCurrent, bool relations, const QString& fileName)
    : m_path(QDir(m_dir.path()).filePath(fileName))
{
    // A constructor cannot use the ASSERT macros, which return from the function.
    EXPECT_TRUE(m_dir.isValid()) << "no temporary folder";
    const QString source = Template(relations);
    EXPECT_FALSE(source.isEmpty()) << "the test database was not created";
    EXPECT_TRUE(QFile::copy(source, m_path)) << "the test database was not copied";
    if (makeCurrent) {
        m_previousCurrent = dao::CurrentDatabasePath();
        dao::SetCurrentDatabasePath(m_path);
        // Recorded separately because the previous path may itself be empty.
        m_madeCurrent = true;
    }
}

TestDatabase::~TestDatabase()
{
    if (m_madeCurrent)
        dao::SetCurrentDatabasePath(m_previousCurrent);
}

QString TestDatabase::File(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

} // namespace test
