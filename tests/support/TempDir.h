// A temporary folder for one test, removed with the object.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test {

class TempDir {
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()) << "no temporary folder"; }

    QString Path() const { return m_dir.path(); }
    // Full path of a name inside the folder.
    QString File(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes bytes to a file of the folder and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    // The bytes of a file (empty when it cannot be read).
    static QByteArray Read(const QString& path);

private:
    QTemporaryDir m_dir;
};

} // namespace test
