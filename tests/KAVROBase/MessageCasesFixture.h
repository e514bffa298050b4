// The start of the record-view and import message cases: the program's shell on a database
// with the default records and one plot P1 with its relevé, and whether a numbered message
// was shown.
#pragma once

#include "ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "services/StammDatenFunktionen.h"
#include "support/MessageTable.h"

namespace shelltest {

class MessageCasesFixture : public ShellTest {
protected:
    void SetUp() override
    {
        CStammDatenFunktionen::EnsureDefaultRecords();
        Exec("INSERT INTO [Plots] ([PlotNumber], [Date]) VALUES ('P1', '20240601')");
        Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber], [ResponsiblePerson], [Fieldbook]) "
             "VALUES ('P1', '20240601', 'R20240601', 'unknown', 'unknown')");
    }
    // Runs statements separated by "; " on the current database.
    static void Exec(const QString& sql)
    {
        dao::Database base;
        base.Open(dao::CurrentDatabasePath());
        for (const QString& statement : sql.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            base.Execute(statement);
    }
    bool Shown(const QString& number)
    {
        for (const QString& text : host->Texts())
            if (test::MessageNumber(text) == number)
                return true;
        return false;
    }

    test::TestDatabase db;
};

} // namespace shelltest
