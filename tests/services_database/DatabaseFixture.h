// A current test database with the scripted host and a temporary profile, and helpers
// that fill and read it with SQL. No connection stays open between the helpers' calls,
// so the commands may take the file for themselves.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/StatementInt.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace dbtest {

// Every row of a SELECT on the file at the path, columns joined by '|'.
inline QStringList RowsOf(const QString& path, const QString& select)
{
    dao::Database db;
    db.Open(path, false, true);
    dao::Recordset set(&db);
    set.Open(dao::dbOpenSnapshot, select);
    QStringList rows;
    for (; !set.IsEOF(); set.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < set.GetFieldCount(); ++i)
            cells << set.GetFieldValue(i).ToText();
        rows << cells.join(u'|');
    }
    set.Close();
    return rows;
}

class DatabaseTest : public ::testing::Test {
protected:
    QString Path() const { return m_file.Path(); }
    void Exec(const QString& sql)
    {
        dao::Database db;
        db.Open(m_file.Path());
        db.Execute(sql);
    }
    void ExecAll(const QStringList& statements)
    {
        for (const QString& s : statements)
            Exec(s);
    }
    // Writes a row that the rules of today's structure refuse but an older file may hold
    // (a Null in a required field): the table's triggers are set aside for the statement.
    void ExecAsOldRow(const QString& table, const QString& sqliteStatement)
    {
        dao::Database db;
        db.Open(m_file.Path());
        QStringList names, texts;
        {
            dao::detail::Statement st(db.Handle(),
                                      "SELECT name, sql FROM sqlite_master WHERE type='trigger' AND "
                                      "tbl_name='" + table + "'");
            while (st.Step()) {
                names << st.Text(0);
                texts << st.Text(1);
            }
        }
        auto run = [&](const QString& sql) {
            dao::detail::Statement st(db.Handle(), sql);
            st.Step();
        };
        for (const QString& n : names)
            run("DROP TRIGGER \"" + n + "\"");
        run(sqliteStatement);
        for (const QString& t : texts)
            run(t);
    }
    QStringList Rows(const QString& select) const { return RowsOf(m_file.Path(), select); }
    int Count(const QString& table) const
    {
        return RowsOf(m_file.Path(), QStringLiteral("SELECT count(*) FROM [%1]").arg(table))
            .value(0)
            .toInt();
    }

    // A plot and the work name of a species record on it.
    void AddPlot(const QString& plot, const QString& observatory = QStringLiteral("unknown"))
    {
        Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID]) SELECT %1 WHERE NOT "
                            "EXISTS (SELECT 1 FROM [Observatories] WHERE [ObservatoryID]=%1)")
                 .arg(dao::QuoteText(observatory)));
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber], [KavObs]) VALUES (%1, %2)")
                 .arg(dao::QuoteText(plot), dao::QuoteText(observatory)));
    }
    void AddWorkName(const QString& name)
    {
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) SELECT %1 WHERE NOT EXISTS "
                            "(SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=%1)")
                 .arg(dao::QuoteText(name)));
    }
    void AddSpecies(const QString& plot, const QString& name,
                    const QString& collectionNumber = QString())
    {
        AddWorkName(name);
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [SpeciesName], [CollectionNumber]) "
                            "VALUES (%1, %2, %3)")
                 .arg(dao::QuoteText(plot), dao::QuoteText(name),
                      collectionNumber.isEmpty() ? QStringLiteral("Null")
                                                 : dao::QuoteText(collectionNumber)));
    }

    test::ScopedTestProfile m_profile;
    test::ScopedScriptedHost host;
    test::TestDatabase m_file;
};

} // namespace dbtest
