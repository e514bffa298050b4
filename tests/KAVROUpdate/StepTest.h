// What the tests of the version steps share: the fixture brought to a step's version in a
// folder of the test, the step run in its frame, and reads of what the file holds.
#pragma once

#include "OldestLayout.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

// Lists of texts compared as one text of lines, so a failure shows them as texts.
#define EXPECT_LINES(actual, ...) \
    EXPECT_EQ((actual).join(u'\n').toStdString(), QStringList(__VA_ARGS__).join(u'\n').toStdString())

namespace test {

class StepTest : public ::testing::Test {
protected:
    // The fixture at the version, as the file Path().
    void At(const QString& version);
    QString Path() const { return m_dir.File(QStringLiteral("step.sqlite")); }
    // Removes the file, for the next case of a table.
    void TearDownFile() const { QFile::remove(Path()); }

    // Runs the step that starts at the version; its failure reason is kept in reason.
    bool Run(const QString& version);

    // Each row of an SQLite query, its columns joined by '|' (Null as "<null>").
    QStringList Rows(const QString& sql) const;
    // Runs statements on the file (the fixture's edge rows of a test).
    void Exec(std::initializer_list<const char*> statements) const;
    // Adds a field the way the system does (a text unless told), for a case the fixture lacks.
    void AddField(const QString& table, const QString& field, short type = 10, long size = 255) const;
    // "Name type size" of each field of the table, in the table's order.
    QStringList Fields(const QString& table) const;
    // "field unique primary" of each index of the table.
    QStringList Indexes(const QString& table) const;
    // "table.field -> foreign.field" of each relation.
    QStringList Relations() const;
    QStringList Tables() const;
    QString Mark() const { return update::StoredVersionMark(Path()); }

    test::ScopedScriptedHost host;
    test::TempDir m_dir;
    update::Progress progress;
    QStringList shown;   // the progress lines, as shown
    QString reason;
};

} // namespace test
