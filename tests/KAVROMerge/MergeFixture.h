// Two databases of the current structure (a source and a target, each in a folder of its
// own, with the default terms), the scripted host and a temporary profile.
#pragma once

#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

// Texts in failure output as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace mt {

class MergeTest : public ::testing::Test {
protected:
    MergeTest();
    ~MergeTest() override;

    // Runs one statement on a database file.
    static void Exec(const QString& path, const QString& sql);
    // The rows of a query, each as its values joined by '|' (Null as "NULL").
    static QStringList Rows(const QString& path, const QString& select);
    static QString One(const QString& path, const QString& select);
    // Every file name of the folder, sorted.
    static QStringList Files(const QString& folder);
    static QByteArray Content(const QString& path);

    void AddPlot(const QString& path, const QString& plot, const QString& extra = QString(),
                 const QString& values = QString());
    // Plots prefix + "000", "001", ... in one transaction.
    static void AddPlots(const QString& path, const QString& prefix, int count);
    void AddWorkName(const QString& path, const QString& name);
    void AddSpecies(const QString& path, const QString& plot, const QString& date, const QString& name,
                    const QString& extra = QString(), const QString& values = QString());
    // The confirmation answered with OK (true) or Cancel.
    void Confirm(bool ok = true);

    test::ScopedTestProfile m_profile;
    test::ScopedScriptedHost m_host;
    test::TestDatabase m_source{false, true, QStringLiteral("source.sqlite")};
    test::TestDatabase m_target{false, true, QStringLiteral("target.sqlite")};
    QString S, T;   // the two paths
};

} // namespace mt
