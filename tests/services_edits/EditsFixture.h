// A test database with the scripted host and a temporary profile, and helpers to fill
// and read it with SQL.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

namespace edits {

class EditsTest : public ::testing::Test {
protected:
    EditsTest() { m_db.Open(m_file.Path()); }

    void Exec(const QString& sql) { m_db.Execute(sql); }

    // The values of the first column of a SELECT, in its order.
    QStringList Column(const QString& select)
    {
        dao::Recordset set(&m_db);
        set.Open(dao::dbOpenDynaset, select);
        QStringList values;
        for (; !set.IsEOF(); set.MoveNext())
            values << set.GetFieldValue(0).ToText();
        set.Close();
        return values;
    }
    QString Value(const QString& select)
    {
        const QStringList v = Column(select);
        return v.isEmpty() ? QString() : v.first();
    }

    // Plots P1..Pn.
    void AddPlots(int n)
    {
        for (int i = 1; i <= n; ++i)
            Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P%1')").arg(i));
    }

    QStringList Texts() { return m_host->Texts(); }
    QString LastText() { return m_host->LastText(); }

    test::TestDatabase m_file;
    test::ScopedScriptedHost m_host;
    test::ScopedTestProfile m_profile;
    dao::Database m_db;
};

} // namespace edits
