// A database of the current structure made current, a scripted host and a temporary
// profile for the list tools; helpers to fill and read tables by SQL.
#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace listtest {

class ListToolsTest : public ::testing::Test {
protected:
    explicit ListToolsTest(bool relations = true) : m_db(std::make_unique<test::TestDatabase>(true, relations)) {}

    QString DbPath() const { return m_db->Path(); }
    QString File(const QString& name) const { return m_db->File(name); }

    void Exec(const QString& sql)
    {
        dao::Database db;
        db.Open(DbPath());
        db.Execute(sql);
    }
    void Exec(std::initializer_list<const char*> statements)
    {
        dao::Database db;
        db.Open(DbPath());
        for (const char* s : statements)
            db.Execute(QString::fromUtf8(s));
    }
    // The values of a column as texts, in the order of the sort.
    QStringList Column(const QString& sql)
    {
        dao::Database db;
        db.Open(DbPath());
        dao::Recordset set(&db);
        set.Open(dao::dbOpenSnapshot, sql);
        QStringList values;
        for (; !set.IsEOF(); set.MoveNext())
            values << (set.GetFieldValue(0).IsNull() ? QStringLiteral("<null>") : set.GetFieldValue(0).ToText());
        return values;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<test::TestDatabase> m_db;
};

} // namespace listtest
