// The numbered messages of the update steps that a database's own state brings about, each
// reached as the user reaches it: the program started through its application object, the
// file chosen with "Open database", "Update database" confirmed. Each row is an old database
// (the oldest layout brought to the step's version by the chain) with the state that makes
// the step speak: rows a relation cannot hold, a field or table that is already there or
// missing. The scripted host checks each text against the message table.
#include "OldestLayout.h"
#include "PanelFixture.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"

#include "app/KAVROUpdateApp.h"
#include "app/MainFrame.h"
#include "app/UpdatePanelFormView.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

#include <QCoreApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Setup = std::function<void(dao::Database&)>;

Setup Sql(std::initializer_list<const char*> statements)
{
    std::vector<QString> list;
    for (const char* s : statements)
        list.push_back(QString::fromLatin1(s));
    return [list](dao::Database& db) {
        for (const QString& s : list)
            db.Execute(s);
    };
}

// A field added the way another tool would add it.
Setup AddField(const char* table, const char* field, short type, long size)
{
    return [=](dao::Database& db) {
        dao::TableDef td(db);
        td.Open(QString::fromLatin1(table));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(QString::fromLatin1(field), type, size,
                                                            type == dao::dbText ? 2 : 1, true, QString(),
                                                            false, short(td.GetFieldCount() + 1)));
        td.Close();
    };
}

// A table of records made before the step that makes it, holding one row.
Setup RecordsTable(const char* table, const char* plot, const char* species)
{
    return [=](dao::Database& db) {
        {
            dao::TableDef td(db);
            td.Create(QString::fromLatin1(table));
            td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "", false, 1));
            td.CreateField(CDBStructureFunctions::MakeFieldInfo("PlotNumber", dao::dbText, 12, 2, false,
                                                                "unspecified", true, 2));
            td.CreateField(CDBStructureFunctions::MakeFieldInfo("SpeciesName", dao::dbText, 110, 2, true, "",
                                                                false, 3));
            td.Append();
        }
        db.Execute(QStringLiteral("INSERT INTO [%1] (PlotNumber, SpeciesName) VALUES ('%2', '%3')")
                       .arg(QString::fromLatin1(table), QString::fromLatin1(plot), QString::fromLatin1(species)));
    };
}

// A table of the name that the step gives another one.
Setup Table(const char* name)
{
    return [=](dao::Database& db) {
        dao::TableDef td(db);
        td.Create(QString::fromLatin1(name));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("x", dao::dbLong, 4, 1, false, "", false, 0));
        td.Append();
    };
}

struct Case {
    const char* number;    // "Error 353800" or "Message 302990": the message the row must show
    const char* version;   // the step's version: the database's before the update
    Setup setup;           // the state the user's database is in
};

class UpdateMessageCases : public updatetest::PanelFixture {
protected:
    // Opens the database of the row with the panel's "Open database" and runs the update.
    void Run(const Case& c)
    {
        host->ClearMessages();
        const QString path = dir.File(QStringLiteral("case%1.sqlite").arg(++files));
        test::CopyFixtureAt(QString::fromLatin1(c.version), path);
        {
            dao::Database db;
            db.Open(path);
            c.setup(db);
        }
        host->QueueFile(path);
        Click(CUpdatePanelFormView::IDC_OPEN_DATABASE);
        host->QueueAnswer(ui::Answer::Yes);
        Click(CUpdatePanelFormView::IDC_UPDATE_DATABASE);
    }
    // The text of the message with the number, "" when none was shown.
    QString Shown(const char* number)
    {
        for (const QString& text : host->Texts())
            if (text.startsWith(QString::fromLatin1(number) + u':'))
                return text;
        return QString();
    }

    test::TempDir dir;
    int files = 0;
};

} // namespace

// A relation that the step makes cannot hold the rows of the database: the step names its
// place, rolls back and the update fails.
TEST_F(UpdateMessageCases, RowsThatARelationOfTheStepCannotHold)
{
    const Case cases[] = {
        // Records of a plot that [Plots] does not hold, in tables that no relation tied to
        // the plots before.
        {"Error 353800", "20110124", Sql({"INSERT INTO PlotAdditionalPoints (PNR) VALUES ('P9')"})},
        {"Error 353805", "20110124", Sql({"INSERT INTO Habitats (PNR) VALUES ('P9')"})},
        {"Error 353806", "20110124", Sql({"INSERT INTO LandUses (PNR) VALUES ('P9')"})},
        // A lower-plants or animals table there before the step, with a record of no plot or
        // of a name no work name holds.
        {"Error 584985", "20160810", RecordsTable("LowerPlants", "P9", "")},
        {"Error 584986", "20160810", RecordsTable("LowerPlants", "unspecified", "Nomen nudum")},
        {"Error 606015", "20161103", RecordsTable("Animals", "P9", "")},
        {"Error 606016", "20161103", RecordsTable("Animals", "unspecified", "Nomen nudum")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Run(c);
        // The step's number, a line break and the engine's refusal.
        EXPECT_TRUE(Shown(c.number).startsWith(QString::fromLatin1(c.number) + ":\nCannot create this relationship"))
            << host->Texts().join('|').toStdString();
        EXPECT_EQ(panel->InfoText(), "Sorry. The update procedure failed. \n");
    }
}

// What the step would make is there already, or a table it needs is missing.
TEST_F(UpdateMessageCases, FieldsAndTablesThatAreThereOrMissing)
{
    const Case cases[] = {
        {"Message 286741", "20070110",
         [](dao::Database& db) {
             dao::TableDef td(db);
             td.Open("Species");
             dao::FieldInfo f = td.GetFieldInfo("PNR");
             f.attributes = dao::dbFixedField;
             td.AlterField("PNR", f);
             td.Close();
         }},
        {"Message 302990", "20100616", AddField("GeneraAndFamilies", "Description", dao::dbMemo, 0)},
        {"Message 302991", "20100616", AddField("Families", "Description", dao::dbMemo, 0)},
        {"Error 466721", "20060828", Table("PlotData")},
        {"Error 466723!", "20060828", Table("ReleveHeader")},
        {"Message 606302", "20170112", AddField("Photographs", "Sex", dao::dbText, 12)},
        {"Message 606301", "20170112",
         [](dao::Database& db) {
             for (int i = db.GetRelationCount() - 1; i >= 0; --i) {
                 const dao::RelationInfo r = db.GetRelationInfo(i);
                 if (r.table == "Photographs" || r.foreignTable == "Photographs")
                     db.DeleteRelation(r.name);
             }
             db.DeleteTableDef("Photographs");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Run(c);
        EXPECT_FALSE(Shown(c.number).isEmpty()) << host->Texts().join('|').toStdString();
    }
}
