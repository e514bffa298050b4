// The structure-change toolkit of the update steps, on databases of the current structure.
#include "schema/SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "steps/StepSupport.h"
#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "functions/RechenFunktionen.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SettingsSet.h"
#include "schema/TabDef.h"

#include <QSet>
#include <gtest/gtest.h>

using schema::test::Rows;

namespace {

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override { db.Open(t.Path()); }
    QStringList Fields(const QString& table)
    {
        CTabDef td(db);
        td.Open(table);
        QStringList names;
        for (int i = 0; i < td.GetFieldCount(); ++i)
            names << td.GetFieldInfo(i).name;
        return names;
    }
    QStringList IndexNames(const QString& table)
    {
        CTabDef td(db);
        td.Open(table);
        QStringList names;
        for (int i = 0; i < td.GetIndexCount(); ++i)
            names << td.GetIndexInfo(i).name;
        return names;
    }

    test::ScopedScriptedHost host;
    test::TestDatabase t{true, false};
    dao::Database db;
};

} // namespace

TEST_F(ToolkitTest, VersionMarkIsWrittenOrItsAbsenceReported)
{
    CSettingsSet set(&db);
    EXPECT_TRUE(update::writeStructureVersion(set, "invalid"));
    EXPECT_FALSE(set.IsOpen());
    EXPECT_EQ(Rows(db, "SELECT Content FROM Settings WHERE Kind='DBSTRUCTURE'"),
              QStringList{"invalid"});
    EXPECT_TRUE(host->Messages().empty());

    db.Execute("DELETE FROM [Settings] WHERE [Kind]='DBSTRUCTURE'");
    EXPECT_FALSE(update::writeStructureVersion(set, "20200811"));
    EXPECT_EQ(host->LastText(), "Error 386579: In Table [Settings] could not be found \n"
                                "any information about the database structure.");
}

TEST_F(ToolkitTest, FieldsAreCreatedOnlyWhenMissing)
{
    CTabDef td(db);
    td.Open("[Literature]");
    // An existing field of another type stays as it is.
    EXPECT_EQ(update::createFieldIfMissing(td, "LiteratureText", dao::dbLong, 4, 1, false, "0", true, 1), 0);
    EXPECT_EQ(td.GetFieldInfo("LiteratureText").type, dao::dbText);
    EXPECT_EQ(update::createFieldIfMissing(td, "Pages", dao::dbText, 20, 2, true, "", false, 3), 1);
    EXPECT_EQ(td.GetFieldInfo("Pages").size, 20);

    EXPECT_EQ(update::insertDoubleFieldIfMissing(td, "Weight", 4), 5);
    const dao::FieldInfo w = td.GetFieldInfo("Weight");
    EXPECT_EQ(w.type, dao::dbDouble);
    EXPECT_TRUE(w.required);
    EXPECT_EQ(w.defaultValue, "-1.0");
    EXPECT_TRUE(host->Messages().empty());

    const int fields = td.GetFieldCount();
    EXPECT_EQ(update::insertDoubleFieldIfMissing(td, "Weight", 6), -1);
    EXPECT_EQ(td.GetFieldCount(), fields);
    EXPECT_EQ(host->LastText(),
              "Message 984027: KAVROUpdate tried to insert a new field [Literature.Weight], but "
              "such a field already exists. Please run the KAVROCheck tool after the update has "
              "finished. If there is something wrong please call the support.");

    EXPECT_TRUE(update::deleteFieldIfExists(td, "NoSuchField"));
    EXPECT_TRUE(update::deleteFieldIfExists(td, "Pages"));
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Pages"));
}

TEST_F(ToolkitTest, IndexesByNameOrFirstField)
{
    CTabDef td(db);
    td.Open("Literature");
    const int before = td.GetIndexCount();
    ASSERT_GT(before, 0);
    // Any index that starts with the field counts, whatever its name.
    const QString first = td.GetIndexInfo(0).fields.front().name;
    EXPECT_TRUE(update::createIndexIfMissing(td, first, false, 1, false, true, false, false, false, false));
    EXPECT_EQ(td.GetIndexCount(), before);
    EXPECT_TRUE(update::createIndexIfMissing(td, "Selection", true, 1, false, false, false, false, false, false));
    ASSERT_EQ(td.GetIndexCount(), before + 1);
    const dao::IndexInfo made = td.GetIndexInfo("Selection");
    EXPECT_TRUE(made.fields.front().descending);

    struct Case {
        const char* text;
        int indexesAfter;
    } cases[] = {
        {"NoSuchIndex", before + 1},   // nothing matches: true, no change
        {"Selection", before},         // by name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(update::deleteIndexByNameOrField(td, c.text));
        EXPECT_EQ(td.GetIndexCount(), c.indexesAfter);
    }
    // By its first field, under another name.
    update::createFieldIfMissing(td, "Extra", dao::dbText, 10, 2, true, "", false, 5);
    dao::IndexInfo other;
    other.name = "ByCode";
    other.fields = {{"Extra", false}};
    td.CreateIndex(other);
    EXPECT_TRUE(update::deleteIndexByNameOrField(td, "Extra"));
    EXPECT_FALSE(IndexNames("Literature").contains("ByCode"));
    EXPECT_TRUE(host->Messages().empty());

    dao::IndexInfo info;
    update::makeIndexInfo(info, "ID", true, true);
    EXPECT_EQ(info.name, "ID");
    ASSERT_EQ(info.fields.size(), 1u);
    EXPECT_EQ(info.fields[0].name, "ID");
    // A key is required, as the catalog has every key; another index is not.
    EXPECT_TRUE(info.primary && info.unique && info.required);
    update::makeIndexInfo(info, "Name", false, true);
    EXPECT_TRUE(!info.primary && info.unique && !info.required);
}

TEST(Toolkit, AnIndexARelationHoldsIsTriedOnceMoreAndReported)
{
    test::ScopedScriptedHost host;
    test::TestDatabase t(false, true);
    dao::Database db;
    db.Open(t.Path());
    // The parent key of a relation: the engine refuses its deletion.
    const dao::RelationInfo r = db.GetRelationInfo(0);
    CTabDef td(db);
    td.Open(r.table);
    QStringList keyIndexes;
    for (int i = 0; i < td.GetIndexCount(); ++i)
        if (td.GetIndexInfo(i).fields.front().name.compare(r.fields.front().name, Qt::CaseInsensitive) == 0)
            keyIndexes << td.GetIndexInfo(i).name;
    ASSERT_EQ(keyIndexes.size(), 1);
    const int before = td.GetIndexCount();
    EXPECT_FALSE(update::deleteIndexByNameOrField(td, keyIndexes.first()));
    EXPECT_EQ(td.GetIndexCount(), before);
    EXPECT_TRUE(host->LastText().startsWith("Error 297778:\n")) << host->LastText().toStdString();
}

TEST_F(ToolkitTest, TablesAndFieldsAreRenamedAndMoved)
{
    EXPECT_TRUE(update::renameTable(db, "[Literature]", "Literature2"));
    EXPECT_TRUE(CDBStructureFunctions::TableExists(db, "Literature2"));
    EXPECT_FALSE(update::renameTable(db, "NoSuchTable", "Other"));
    EXPECT_TRUE(host->LastText().startsWith("Message 466754, Object: 'NoSuchTable':\n"));
    host->ClearMessages();

    CTabDef td(db);
    td.Open("Literature2");
    update::RenameField(td, "LiteratureText", "LiteratureName");
    EXPECT_TRUE(CDBStructureFunctions::FieldExists(td, "LiteratureName"));
    update::MoveFieldToPositionOf(td, "LiteratureCode", "LiteratureName");
    EXPECT_EQ(td.GetFieldInfo("LiteratureName").ordinalPosition,
              td.GetFieldInfo("LiteratureCode").ordinalPosition);
    update::SetFieldOrdinalPosition(td, "LiteratureName", 30);
    EXPECT_EQ(Fields("Literature2").last(), "LiteratureName");
    EXPECT_TRUE(host->Messages().empty());
    // A refusal is shown and the step goes on.
    update::RenameField(td, "NoSuchField", "X");
    EXPECT_EQ(host->Messages().size(), 1u);
}

namespace {

// A database of older tables that still have [PNR]: plots and relevés.
class OldTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Create(dir.File("old.sqlite"));
        Make("Plots", {"PNR", "Date", "ResponsiblePerson"});
        Make("Releves", {"PNR", "Date", "ReleveNumber", "ResponsiblePerson", "Fieldbook"});
        Make("ResponsiblePersons", {"ResponsiblePerson"});
    }
    void Make(const QString& table, const QStringList& fields)
    {
        dao::TableDef td(db);
        td.Create(table);
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("ID", dao::dbLong, 4, 17, false, "", true, 0));
        short position = 1;
        for (const QString& f : fields)
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(f, dao::dbText, 50, 2, true, "", false, position++));
        td.Append();
    }
    test::ScopedScriptedHost host;
    test::TempDir dir;
    dao::Database db;
};

} // namespace

TEST_F(OldTablesTest, PlotNumbersLoseTrailingBlanks)
{
    db.Execute("INSERT INTO [Plots] ([PNR]) VALUES ('A1  ')");
    db.Execute("INSERT INTO [Plots] ([PNR]) VALUES (' B2')");
    db.Execute("INSERT INTO [Plots] ([PNR]) VALUES (NULL)");
    dao::Recordset set(&db);
    set.Open(dao::dbOpenDynaset, "SELECT * FROM [Plots]");
    update::trimPlotNumbers(set);
    EXPECT_EQ(Rows(db, "SELECT PNR FROM Plots ORDER BY ID"), (QStringList{"A1", " B2", "<null>"}));
}

TEST_F(OldTablesTest, MissingValuesAreCopiedOnceEach)
{
    for (const char* name : {"'O''Hara'", "' Smith '", "'smith'", "''", "NULL", "'Ngubane'"})
        db.Execute(QStringLiteral("INSERT INTO [Plots] ([PNR], [ResponsiblePerson]) VALUES ('X', %1)")
                       .arg(QString::fromLatin1(name)));
    db.Execute("INSERT INTO [ResponsiblePersons] ([ResponsiblePerson]) VALUES ('Ngubane')");
    update::copyMissingFieldValues(db, "[ResponsiblePerson]", "[Plots]", "[ResponsiblePerson]",
                                   "[ResponsiblePersons]");
    // Smith and smith are one name, as the engine compares.
    EXPECT_EQ(Rows(db, "SELECT ResponsiblePerson FROM ResponsiblePersons ORDER BY ID"),
              (QStringList{"Ngubane", "O'Hara", "Smith"}));
}

TEST_F(OldTablesTest, MissingRelevesAreAddedWithProgress)
{
    db.Execute("INSERT INTO [Plots] ([PNR], [Date], [ResponsiblePerson]) VALUES ('P''1', '20050101', 'Ann')");
    db.Execute("INSERT INTO [Plots] ([PNR], [Date]) VALUES ('P''1', '20050101')");
    db.Execute("INSERT INTO [Plots] ([PNR], [Date]) VALUES ('P2', '')");
    db.Execute("INSERT INTO [Plots] ([PNR]) VALUES ('unspecified')");
    db.Execute("INSERT INTO [Plots] ([PNR], [Date]) VALUES ('P3', '20050303')");
    db.Execute("INSERT INTO [Releves] ([PNR], [Date], [ReleveNumber]) VALUES ('P3', '20050303', 'R3')");
    dao::Recordset set(&db);
    set.Open(dao::dbOpenDynaset, "SELECT [PNR], [Date], [ResponsiblePerson] FROM [Plots] ORDER BY [ID]");
    QStringList shown;
    update::Progress progress;
    progress.text = "kept";
    progress.show = [&shown](const QString& text) { shown << text; };
    EXPECT_TRUE(update::CreateMissingReleves(set, db, progress));
    EXPECT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.last(), "kept\n record: 5 of 5");
    EXPECT_EQ(Rows(db, "SELECT PNR, Date, ReleveNumber, ResponsiblePerson, Fieldbook FROM Releves ORDER BY ID"),
              (QStringList{"P3|20050303|R3|<null>|<null>", "P'1|20050101|P'1.20050101|Ann|unknown",
                           "P2||P2.|unknown|unknown"}));
}

TEST_F(OldTablesTest, ANewReleveWhoseNumberIsTakenTakesTheNextFreeOne)
{
    // Taken as the number field compares (the case of ASCII letters aside), by a relevé there
    // or by one made before it.
    db.Execute("INSERT INTO [Releves] ([PNR], [Date], [ReleveNumber]) VALUES ('X', '1', 'p9.20050101')");
    db.Execute("INSERT INTO [Releves] ([PNR], [Date], [ReleveNumber]) VALUES ('Y', '2', 'Q.')");
    for (const char* values : {"'P9', '20050101'", "'Q', ''", "'A&amp;B', '1'", "'A&amp;B', '1'", "'R', '7'"})
        db.Execute(QStringLiteral("INSERT INTO [Plots] ([PNR], [Date]) VALUES (%1)").arg(QLatin1String(values)));
    dao::Recordset set(&db);
    set.Open(dao::dbOpenDynaset, "SELECT [PNR], [Date] FROM [Plots] ORDER BY [ID]");
    update::Progress progress;
    EXPECT_TRUE(update::CreateMissingReleves(set, db, progress));
    EXPECT_EQ(Rows(db, "SELECT ReleveNumber FROM Releves WHERE ID > 2 ORDER BY ID"),
              (QStringList{"P9.20050102", "Q.1", "A&amp;B.1", "A&amp;B.2", "R.7"}));
}

TEST_F(OldTablesTest, RelevesAreFoundByKeyAsTheirCriterionFindsThem)
{
    for (const char* values : {"'P3', '20050303'", "'A&B', '20050101'", "'P''1', NULL", "'Q', ''", "'R', 'x1'",
                               "NULL, '20050101'"})
        db.Execute(QStringLiteral("INSERT INTO [Releves] ([PNR], [Date]) VALUES (%1)").arg(QLatin1String(values)));
    QSet<QString> keys;
    {
        dao::Recordset releves(&db);
        releves.Open(dao::dbOpenDynaset, "SELECT * FROM [Releves]");
        for (; !releves.IsEOF(); releves.MoveNext())
            keys.insert(update::ReleveKeyOfRecord(releves.GetFieldValue("[PNR]"), releves.GetFieldValue("[Date]")));
    }
    // The criterion the relevés were looked for by, as the reference.
    dao::Recordset releves(&db);
    releves.Open(dao::dbOpenDynaset, "SELECT * FROM [Releves]");
    const auto found = [&](const QString& plot, const QString& date) {
        const QString p = CRechenFunktionen::DecodeXmlForSql(plot);
        return releves.FindFirst(date.isEmpty() ? QStringLiteral("[PNR]='%1' AND ([Date] IS NULL OR [Date]='')").arg(p)
                                                : QStringLiteral("[PNR]='%1' AND [Date]='%2'")
                                                      .arg(p, CRechenFunktionen::DecodeXmlForSql(date)));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"P3", "20050303"}, {"p3", "20050303"}, {"P3 ", "20050303"}, {"P3", ""},   {"A&amp;B", "20050101"},
        {"A&B", "20050101"}, {"a&amp;b", "20050101"}, {"P'1", ""}, {"P&apos;1", ""}, {"Q", ""},
        {"Q", "20050101"},  {"R", "X1"},        {"R", "x1 "},       {"R", ""},   {"S", "20050101"}};
    for (const auto& [plot, date] : cases) {
        SCOPED_TRACE(std::string(plot) + "/" + date);
        EXPECT_EQ(keys.contains(update::ReleveKeyOfCriterion(plot, date)), found(plot, date));
    }
}

TEST_F(OldTablesTest, RecordsOfOnePlotAndDateMakeOneReleveUnlessTheirNumberIsWrittenEncoded)
{
    // A plot number written XML-encoded is looked for decoded, so each of its records makes
    // a relevé of its own; the others make one for each plot and date, in any order.
    for (const char* values : {"'P1', '20050101'", "'P1', '20050101'", "'A&amp;B', '20050101'", "'P1', '20050101'",
                               "'A&amp;B', '20050101'", "'A&amp;B', '20050101'", "'P1', ''", "'P1', ''",
                               "'p1', '20050101'", "'P1', '20050101'"})
        db.Execute(QStringLiteral("INSERT INTO [Plots] ([PNR], [Date]) VALUES (%1)").arg(QLatin1String(values)));
    dao::Recordset set(&db);
    set.Open(dao::dbOpenDynaset, "SELECT [PNR], [Date] FROM [Plots] ORDER BY [ID]");
    update::Progress progress;
    int shown = 0;
    progress.show = [&shown](const QString&) { ++shown; };
    EXPECT_TRUE(update::CreateMissingReleves(set, db, progress));
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(Rows(db, "SELECT PNR, Date, count(*) FROM Releves GROUP BY PNR, Date ORDER BY min(ID)"),
              (QStringList{"P1|20050101|1", "A&amp;B|20050101|3", "P1||1"}));
}

TEST(SqlTrimmed, RemovesTheWhiteSpaceThatQtRemoves)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    dao::Database db;
    db.Create(dir.File("trim.sqlite"));
    QString spaces;
    for (char32_t u = 1; u <= 0xFFFF; ++u)
        if ((u < 0xD800 || u > 0xDFFF) && QChar(u).isSpace())
            spaces += QChar(u);
    const QString cases[] = {QString(), QStringLiteral(" "), QStringLiteral("Namibia"), QStringLiteral(" Namibia "),
                             spaces + QStringLiteral("Côte d'Ivoire") + spaces,
                             QStringLiteral("\t\u00A0a\u3000b\u2029"), QStringLiteral("\u200Bzero width\u200B"),
                             QStringLiteral("\uFEFFmark\uFEFF"), QStringLiteral("x\u0085")};
    // As the plot numbers lose their trailing blanks.
    const auto trimmedRight = [](const QString& text) {
        qsizetype n = text.size();
        while (n > 0 && text.at(n - 1).isSpace())
            --n;
        return text.left(n);
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        // Compared by the engine, so that nothing reads the texts back.
        const QString quoted = update::steps::Quoted(text);
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT %1 IS %2, %3 IS %4, %5 IS %6")
                               .arg(update::SqlTrimmedLeft(quoted), update::steps::Quoted(update::steps::TrimmedLeft(text)),
                                    update::SqlTrimmedRight(quoted), update::steps::Quoted(trimmedRight(text)),
                                    update::SqlTrimmed(quoted), update::steps::Quoted(text.trimmed()))),
                  QStringList{"1|1|1"});
    }
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT coalesce(%1, 'null')").arg(update::SqlTrimmed("NULL"))),
              QStringList{"null"});
}

TEST(MainProgramSettings, AKeyGoesWithItsSubKeys)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    {
        Profile main("KAVROBase");
        main.WriteString("SortCriterion", "Plots", "[PNR]");
        main.WriteString("SortCriterion\\Species", "Order", "[SpeciesName]");
        main.WriteString("FilterCriterion", "Plots", "x");
    }
    EXPECT_TRUE(update::deleteMainProgramRegistryKey("SortCriterion"));
    EXPECT_TRUE(update::deleteMainProgramRegistryKey("NoSuchKey"));
    EXPECT_EQ(Profile("KAVROBase").Sections(), QStringList{"FilterCriterion"});
    EXPECT_TRUE(update::deleteMainProgramRegistryKey(""));
    EXPECT_TRUE(Profile("KAVROBase").Sections().isEmpty());
    EXPECT_TRUE(host->Messages().empty());
}

// The field exchange of the steps.
class ChangeFieldDefinitionTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        Fill();
    }
    void Fill()
    {
        db.Execute("DELETE FROM [Literature]");
        int n = 0;
        for (const char* text : {"'12'", "''", "NULL"})
            db.Execute(QStringLiteral("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) "
                                      "VALUES ('L%1', %2)").arg(++n).arg(QString::fromLatin1(text)));
    }
    QStringList Values(const QString& field)
    {
        return Rows(db, QStringLiteral("SELECT \"%1\" FROM Literature ORDER BY ID").arg(field));
    }
    void Change(short type, long size, const char* defaultValue, bool required,
                const char* newName = "LiteratureText", const char* oldName = "LiteratureText")
    {
        CDBStructureFunctions::ChangeFieldDefinition(db, "[Literature]", oldName, newName,
                                                     type, size, type == dao::dbText ? 2 : 1,
                                                     type == dao::dbText, defaultValue, required, 3);
    }
};

// Empty values take the new default, and Nulls do where the field is required; elsewhere a
// Null stays Null. An empty default gives the empty text where zero length is allowed, and a
// number without default keeps Null.
TEST_F(ChangeFieldDefinitionTest, EmptyTakesTheNewDefaultAndNullOnlyWhereRequired)
{
    struct Case {
        short type;
        const char* defaultValue;
        bool required;
        QStringList values;
    } cases[] = {
        {dao::dbText, "\"--\"", false, {"12", "--", "<null>"}},
        {dao::dbText, "\"--\"", true, {"12", "--", "--"}},
        {dao::dbText, "", false, {"12", "", "<null>"}},
        {dao::dbDouble, "-1", false, {"12.0", "-1.0", "<null>"}},
        {dao::dbDouble, "-1", true, {"12.0", "-1.0", "-1.0"}},
        {dao::dbDouble, "", false, {"12.0", "<null>", "<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 '%2' %3").arg(c.type).arg(c.defaultValue).arg(c.required).toStdString());
        Change(c.type, c.type == dao::dbText ? 50 : 8, c.defaultValue, c.required, "Text2");
        EXPECT_EQ(Values("Text2"), c.values);
        Change(dao::dbText, 255, "", false, "LiteratureText", "Text2");   // back, for the next case
        Fill();
    }
}

// A field "Temp" left over by an earlier run carries the values as it is and goes at the end;
// a value it cannot hold leaves the table as it was.
TEST_F(ChangeFieldDefinitionTest, AFieldTempLeftOverIsTheWorkFieldAndGoes)
{
    {
        CTabDef td(db);
        td.Open("Literature");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Temp", dao::dbText, 1, 2, true, "", false, 9));
        td.Close();
    }
    const QStringList fields = Fields("Literature");
    EXPECT_THROW(Change(dao::dbLong, 4, "0", false), dao::Error);   // "12" does not fit 1 character
    EXPECT_EQ(Fields("Literature"), fields);
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"12", "", "<null>"}));

    CDBStructureFunctions::ChangeFieldDefinition(db, "[Literature]", "Temp", "Temp", dao::dbText, 10, 2, true, "",
                                                 false, 9);
    db.Execute("UPDATE Literature SET Temp = 'mine'");
    Change(dao::dbLong, 4, "0", false);
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"12", "0", "<null>"}));
    EXPECT_FALSE(Fields("Literature").contains("Temp"));
    EXPECT_FALSE(Fields("Literature").contains("Temp1"));
}

TEST_F(ChangeFieldDefinitionTest, AValueThatDoesNotFitLeavesTheTableAsItWas)
{
    db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L9', 'abc')");
    const QStringList before = Values("LiteratureText");
    const QStringList fields = Fields("Literature");
    struct Case {
        short type;
        long size;
        bool required;
    } cases[] = {
        {dao::dbLong, 4, false},     // 'abc' is no number
        {dao::dbText, 2, false},     // 'abc' is too long
        {dao::dbInteger, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        db.BeginTrans();   // as inside a step
        EXPECT_THROW(Change(c.type, c.size, "", c.required), dao::Error);
        db.CommitTrans();
        EXPECT_EQ(Values("LiteratureText"), before);
        EXPECT_EQ(Fields("Literature"), fields);
        CTabDef td(db);
        td.Open("Literature");
        EXPECT_EQ(td.GetFieldInfo("LiteratureText").type, dao::dbText);
    }
}

TEST_F(ChangeFieldDefinitionTest, RedefinedFromItsOwnDefinitionAtANewPlace)
{
    EXPECT_EQ(update::redefineFieldFromCurrent(db, "Literature", "LiteratureText", 1), 1);
    EXPECT_EQ(Fields("Literature").indexOf("LiteratureText"), 1);
    EXPECT_EQ(Values("LiteratureText").first(), "12");
}
