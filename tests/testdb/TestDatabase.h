// A new database of the current structure in a temporary folder, removed with the object:
// a copy of one that the system's own creation from the catalog made for the test program.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace test {

class TestDatabase {
public:
    // Creates the database (relations included unless told otherwise); a failure fails the
    // test. With makeCurrent the path becomes the current database path until destruction.
    explicit TestDatabase(bool makeCurrent = true, bool relations = true,
                          const QString& fileName = QStringLiteral("test.sqlite"));
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString Path() const { return m_path; }
    QString Folder() const { return m_dir.path(); }
    // Full path of another file in the same folder.
    QString File(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_previousCurrent;
    bool m_madeCurrent = false;
};

} // namespace test
