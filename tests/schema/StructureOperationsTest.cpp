// Structure operations and the defaults of a field catalog.
#include "SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "schema/FieldDefault.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using schema::test::Rows;

TEST(StructureOperations, TablesAndRelations)
{
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t(false);
    dao::Database db;
    db.Open(t.Path());
    EXPECT_TRUE(CDBStructureFunctions::TableExists(db, "Plots"));
    EXPECT_FALSE(CDBStructureFunctions::TableExists(db, "plots"));
    EXPECT_FALSE(CDBStructureFunctions::DeleteTable(db, "plots"));

    // The wrong order finds nothing and is no failure.
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelation(db, "Plots", "Countries"));
    EXPECT_EQ(db.GetRelationCount(), 40);
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelation(db, "Countries", "Plots"));
    EXPECT_EQ(db.GetRelationCount(), 39);

    // WorkNames takes part in five relations, all as primary table.
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelationsOfTable(db, "WorkNames"));
    EXPECT_EQ(db.GetRelationCount(), 34);
    for (int i = 0; i < db.GetRelationCount(); ++i)
        EXPECT_NE(db.GetRelationInfo(i).table, "WorkNames");

    CTabDef td(db);
    td.Open("WorkNames");
    EXPECT_TRUE(CDBStructureFunctions::FieldExists(td, "SpeciesName"));
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "NoSuchField"));
    EXPECT_TRUE(CDBStructureFunctions::DeleteAllIndexes(td));
    EXPECT_EQ(td.GetIndexCount(), 0);
    td.Close();

    EXPECT_TRUE(CDBStructureFunctions::DeleteTable(db, "WorkNames"));
    EXPECT_FALSE(CDBStructureFunctions::TableExists(db, "WorkNames"));
    // The names compare with their letter case.
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelation(db, "observatories", "Plots"));
    EXPECT_EQ(db.GetRelationCount(), 34);
    EXPECT_TRUE(host->Messages().empty());
    db.Close();

    // A deletion the engine refuses is reported with its reason.
    db.Open(t.Path(), false, true);
    EXPECT_FALSE(CDBStructureFunctions::DeleteRelation(db, "Observatories", "Plots"));
    ASSERT_EQ(host->Messages().size(), 1u);
    const QString text = host->Messages()[0].text;
    const QString head = "Error 273491: The relation between Observatories and Plots can't be deleted.\nReason:\n";
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    EXPECT_GT(text.size(), head.size());
    EXPECT_EQ(db.GetRelationCount(), 34);
}

TEST(StructureOperations, MakeFieldInfo)
{
    const dao::FieldInfo f = CDBStructureFunctions::MakeFieldInfo("Notes", dao::dbText, 50, 2, true,
                                                                  "\"--\"", false, 7);
    EXPECT_EQ(f.name, "Notes");
    EXPECT_EQ(f.type, dao::dbText);
    EXPECT_EQ(f.size, 50);
    EXPECT_EQ(f.attributes, 2);
    EXPECT_TRUE(f.allowZeroLength);
    EXPECT_EQ(f.defaultValue, "\"--\"");
    EXPECT_FALSE(f.required);
    EXPECT_EQ(f.ordinalPosition, 7);
}

class ChangeFieldDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Open(t.Path());
        db.Execute("DELETE FROM [Literature]");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) "
                   "VALUES ('L1', 'Full one')");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L2', '')");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode]) VALUES ('L3')");
    }
    QStringList Values(const QString& column)
    {
        return Rows(db, QStringLiteral("SELECT \"%1\" FROM Literature ORDER BY ID").arg(column));
    }
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t{false};
    dao::Database db;
};

TEST_F(ChangeFieldDefinition, EmptyAndNullTakeTheDefaultWithoutItsQuotes)
{
    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureName",
                                                 dao::dbText, 120, 2, false, "\"--\"", true, 3);
    EXPECT_EQ(Values("LiteratureName"), (QStringList{"Full one", "--", "--"}));
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "LiteratureText"));
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    const dao::FieldInfo f = td.GetFieldInfo("LiteratureName");
    EXPECT_EQ(f.size, 120);
    EXPECT_EQ(f.defaultValue, "\"--\"");
    EXPECT_TRUE(f.required);
    EXPECT_EQ(f.ordinalPosition, 3);
    // New records take the default as the same text.
    db.Execute("INSERT INTO [Literature] ([LiteratureCode]) VALUES ('L4')");
    EXPECT_EQ(Values("LiteratureName").last(), "--");
}

TEST_F(ChangeFieldDefinition, OnAnEmptyTable)
{
    db.Execute("DELETE FROM [Literature]");
    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureText",
                                                 dao::dbText, 200, 2, true, "", false, 4);
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_EQ(td.GetFieldInfo("LiteratureText").size, 200);
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    EXPECT_EQ(td.GetRecordCount(), 0);
}

TEST_F(ChangeFieldDefinition, AWorkFieldLeftOverIsUsedAndRemoved)
{
    {
        dao::TableDef td(db);
        td.Open("Literature");
        td.CreateField(CDBStructureFunctions::MakeFieldInfo("Temp", dao::dbText, 255, 2, true, "", false, 0));
    }
    db.Execute("UPDATE [Literature] SET [Temp] = 'left over'");
    // Several fields at once leave it to the redefinitions one by one.
    const CDBStructureFunctions::FieldRedefinition code{"LiteratureCode", "LiteratureCode", dao::dbText, 60, 2,
                                                        false, "", true, 2};
    EXPECT_FALSE(CDBStructureFunctions::ChangeFieldDefinitions(db, "Literature", {code, code}));

    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureName",
                                                 dao::dbText, 120, 2, false, "\"--\"", true, 3);
    EXPECT_EQ(Values("LiteratureName"), (QStringList{"Full one", "--", "--"}));
    dao::TableDef td(db);
    td.Open("Literature");
    for (const char* gone : {"Temp", "Temp1", "LiteratureText"})
        EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, gone)) << gone;
    EXPECT_EQ(td.GetFieldInfo("LiteratureName").size, 120);
}

TEST_F(ChangeFieldDefinition, ADefaultThatDoesNotFitIsRefusedBeforeAnyChange)
{
    struct Refused {
        short type;
        long size;
        const char* defaultValue;
    } cases[] = {
        {dao::dbText, 2, "\"--x\""},   // longer than the field
        {dao::dbText, 3, "unknown"},
        {dao::dbInteger, 2, "40000"},  // outside 16 bits
        {dao::dbLong, 4, "abc"},
        {dao::dbDouble, 8, "1,5"},
        {dao::dbBoolean, 1, "maybe"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.defaultValue);
        try {
            CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureText",
                                                         c.type, c.size, 1, false, c.defaultValue,
                                                         false, 4);
            ADD_FAILURE() << "not refused";
        } catch (const dao::Error& e) {
            EXPECT_TRUE(e.Description().contains(c.defaultValue)) << e.Description().toStdString();
        }
        dao::TableDef td(db);
        td.Open("Literature");
        EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
        EXPECT_EQ(td.GetFieldInfo("LiteratureText").type, dao::dbText);
        EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
    }
}

TEST_F(ChangeFieldDefinition, AFailureHalfWayLeavesTheTableAsItWas)
{
    // "Full one" does not fit 4 characters: the copy fails after "Temp" was made.
    EXPECT_THROW(CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText",
                                                              "LiteratureText", dao::dbText, 4, 2,
                                                              true, "", false, 4),
                 dao::Error);
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
}

TEST(CatalogDefaults, ReadFromAFieldCatalog)
{
    ::test::ScopedScriptedHost host;
    CTableau plots;
    const int last = CDBStructureFunctions::FieldCatalogPlots(plots, 0);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Country]"), "unknown");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Locality]"), "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[GridResolution]"), 1.0);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[Altitude]"), -999);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[GridResolution]"), -1);
    EXPECT_FALSE(CDBStructureFunctions::CatalogDefaultBool(plots, last, "[Selection]"));
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[Altitude]"), 0);
    // Outside rows 0 ... last.
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, 2, "[Country]"), "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[None]"), -1);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[None]"), 0);
    EXPECT_FALSE(CDBStructureFunctions::CatalogDefaultBool(plots, last, "[None]"));
    EXPECT_TRUE(host->Messages().empty());

    // A boolean asked for as text: the type message, then its default text.
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Selection]"), "FALSE");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Error 628964: There is a mismatch of the data type.");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Warning);

    // Hand-made rows: a quoted text default, and a boolean defaulting to true.
    CTableau rows;
    CDBStructureFunctions::AddFieldRow(-1, "[Notes]", "Notes", 0, 13, rows, dao::dbText, 10, 2, 0,
                                       "\"--\"", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(0, "[Flag]", "Flag", 0, 13, rows, dao::dbBoolean, 1, 1, 0,
                                       "true", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(1, "[Other]", "", 0, 13, rows, dao::dbBoolean, 1, 1, 0, "True", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(2, "[Count]", "", 0, 13, rows, dao::dbLong, 4, 1, 0, "12abc", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(3, "[Share]", "", 0, 13, rows, dao::dbDouble, 8, 1, 0, "1.5x", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(4, "[Count]", "", 0, 13, rows, dao::dbLong, 4, 1, 0, "7", 1, 40, "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(rows, 5, "[Notes]"), "--");
    EXPECT_TRUE(CDBStructureFunctions::CatalogDefaultBool(rows, 5, "[Flag]"));
    EXPECT_FALSE(CDBStructureFunctions::CatalogDefaultBool(rows, 5, "[Other]"));   // only "true" and "TRUE"
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(rows, 5, "[Count]"), 12);  // the leading number, first row
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(rows, 5, "[Share]"), 1.5);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(rows, 5, "[notes]"), "");  // exact names
}

TEST_F(ChangeFieldDefinition, AFailureInsideTheCallersTransactionLeavesTheTableAsItWas)
{
    db.BeginTrans();
    EXPECT_THROW(CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText",
                                                              "LiteratureText", dao::dbText, 4, 2,
                                                              true, "", false, 4),
                 dao::Error);
    {
        dao::TableDef td(db);
        td.Open("Literature");
        EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    }
    db.CommitTrans();
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
}

namespace {

// The redefinition through the work field, step by step, as the reference.
void RedefineThroughWorkField(dao::Database& db, const QString& table, const QString& field, const QString& newName,
                              short type, long size, long attributes, bool allowZeroLength,
                              const QString& defaultValue, bool required, short position)
{
    const dao::FieldInfo probe = CDBStructureFunctions::MakeFieldInfo("Temp", type, size, attributes, allowZeroLength,
                                                                      defaultValue, required, 0);
    const std::optional<dao::Value> data = schema::DefaultData(probe);
    ASSERT_TRUE(data.has_value());
    const bool textual = type == dao::dbText || type == dao::dbMemo;
    const QString fill = !data->IsNull() ? schema::SqlLiteral(*data)
                         : (textual && allowZeroLength) ? QStringLiteral("''") : QStringLiteral("NULL");
    // A Null takes the default only where the field is required.
    const QString nullFill = required ? fill : QStringLiteral("NULL");
    db.BeginTrans();
    try {
        dao::TableDef td(db);
        td.Open(table);
        td.GetFieldInfo(field);
        td.CreateField(probe);
        db.Execute(QStringLiteral("UPDATE [%1] SET [Temp] = CASE WHEN [%2] IS NULL THEN %3 WHEN [%2] = '' THEN %4 "
                                  "ELSE [%2] END")
                       .arg(table, field, nullFill, fill));
        if (type == dao::dbBoolean || type == dao::dbByte || type == dao::dbInteger || type == dao::dbLong
            || type == dao::dbCurrency || type == dao::dbSingle || type == dao::dbDouble) {
            dao::Recordset bad(&db);
            bad.Open(dao::dbOpenDynaset,
                     QStringLiteral("SELECT [%1] FROM [%2] WHERE [Temp] IS NOT NULL AND typeof([Temp]) NOT IN "
                                    "('integer','real')").arg(field, table),
                     dao::dbReadOnly);
            if (!bad.IsEOF())
                throw dao::Error(dao::kErrConversion,
                                 QStringLiteral("Data type conversion error: the value '%1' of '%2.%3' does not fit "
                                                "the new definition.").arg(bad.GetFieldValue(0).ToText(), table, field));
        }
        td.DeleteField(field);
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(newName, type, size, attributes, allowZeroLength,
                                                            defaultValue, required, position));
        db.Execute(QStringLiteral("UPDATE [%1] SET [%2] = [Temp]").arg(table, newName));
        td.DeleteField("Temp");
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// What a redefinition leaves: the table's SQLite objects, its field rows and its values with their types,
// or the failure's text.
QStringList Outcome(dao::Database& db, const std::function<void()>& change)
{
    QStringList out;
    try {
        change();
    } catch (const dao::Error& e) {
        out << QStringLiteral("failed %1: %2").arg(e.Number()).arg(e.Description());
    }
    out << Rows(db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name='Literature' ORDER BY type, name")
        << Rows(db, "SELECT seq, name, type, size, attributes, allow_zero_length, required, default_value, "
                    "ordinal_position FROM kavro_fields WHERE table_name='Literature' ORDER BY seq")
        << Rows(db, "SELECT * FROM Literature ORDER BY ID");
    for (const QString& column : Rows(db, "SELECT name FROM pragma_table_info('Literature')"))
        out << Rows(db, QStringLiteral("SELECT typeof(\"%1\") FROM Literature ORDER BY ID").arg(column)).join(u',');
    return out;
}

} // namespace

// The redefinition in one rebuild gives what the work field gives: the same structure, values and
// types, and, where a value does not fit, the same failure with the table as it was.
TEST(ChangeFieldDefinitionInOneRebuild, GivesWhatTheWorkFieldGives)
{
    ::test::ScopedScriptedHost host;
    struct Case {
        const char* values;   // LiteratureText of the four records, '|' between them; "~" for Null
        const char* newName;
        short type;
        long size;
        bool allowZeroLength;
        const char* defaultValue;
        bool required;
        short position;
    } cases[] = {
        {"Full one||~|x", "LiteratureName", dao::dbText, 120, false, "\"--\"", true, 3},
        {"Full one||~|x", "LiteratureText", dao::dbText, 200, true, "", false, 4},
        {"Full one||~|x", "LiteratureText", dao::dbText, 200, true, "\"--\"", false, 4},   // Null not required
        {"Full one||~|x", "LiteratureText", dao::dbMemo, 0, true, "", false, 0},
        {"Full one||~|x", "LiteratureText", dao::dbText, 4, true, "", false, 4},        // too long
        {"Full one||~|x", "LiteratureText", dao::dbText, 50, false, "", true, 4},       // Null where required
        {"Full one||~|x", "Temp", dao::dbText, 50, true, "", false, 4},                 // the work field's name
        {"Full one||~|x", "LiteratureCode", dao::dbText, 50, true, "", false, 4},       // a field's name
        {"12| 7 ||~", "Number", dao::dbLong, 4, false, "0", true, 2},
        {"12|3.5|~|-4", "Number", dao::dbDouble, 8, false, "0.5", false, 0},
        {"12|x|~|-4", "Number", dao::dbLong, 4, false, "0", true, 2},                   // no number
        {"12|40000|~|-4", "Number", dao::dbInteger, 2, false, "0", true, 2},            // overflow
        {"-1|0||~", "Flag", dao::dbBoolean, 1, false, "FALSE", true, 2},
        {"20030101||~|x", "LiteratureText", dao::dbText, 8, false, "unknown", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2 %3(%4)").arg(c.values, c.newName).arg(c.type).arg(c.size).toStdString());
        QStringList outcomes;
        for (const bool reference : {true, false}) {
            ::test::TestDatabase t(false);
            dao::Database db;
            db.Open(t.Path());
            db.Execute("DELETE FROM [Literature]");
            int n = 0;
            for (const QString& v : QString::fromUtf8(c.values).split(u'|'))
                db.Execute(QStringLiteral("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L%1', %2)")
                               .arg(++n).arg(v == "~" ? QStringLiteral("NULL") : dao::QuoteText(v)));
            outcomes << Outcome(db, [&] {
                if (reference)
                    RedefineThroughWorkField(db, "Literature", "LiteratureText", c.newName, c.type, c.size, 2,
                                             c.allowZeroLength, c.defaultValue, c.required, c.position);
                else
                    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", c.newName,
                                                                 c.type, c.size, 2, c.allowZeroLength, c.defaultValue,
                                                                 c.required, c.position);
            }).join(u'\n');
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
    }
}

// Several redefinitions in one rebuild end as the same redefinitions one after another; where
// one of them needs the work field, nothing is changed and the caller goes one by one.
TEST(ChangeFieldDefinitionInOneRebuild, SeveralFieldsEndAsOneAfterAnother)
{
    ::test::ScopedScriptedHost host;
    using Redefinition = CDBStructureFunctions::FieldRedefinition;
    const Redefinition name{"LiteratureText", "LiteratureName", dao::dbText, 120, 2, false, "\"--\"", true, 3};
    const Redefinition mark{"SelectionTemp", "SelectionTemp", dao::dbBoolean, 1, 1, false, "TRUE", true, 4};
    const Redefinition tooShort{"LiteratureText", "LiteratureText", dao::dbText, 4, 2, true, "", false, 4};
    const struct {
        std::vector<Redefinition> fields;
        bool atOnce;
    } cases[] = {{{name, mark}, true}, {{mark, tooShort}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.back().newFieldName.toStdString());
        QStringList outcomes;
        for (const bool oneByOne : {true, false}) {
            ::test::TestDatabase t(false);
            dao::Database db;
            db.Open(t.Path());
            db.Execute("DELETE FROM [Literature]");
            db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L1', 'Full one'), ('L2', ''), ('L3', NULL)");
            if (oneByOne) {
                outcomes << Outcome(db, [&] {
                    for (const Redefinition& f : c.fields)
                        CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", f.fieldName, f.newFieldName, f.type,
                                                                     f.size, f.attributes, f.allowZeroLength,
                                                                     f.defaultValue, f.required, f.ordinalPosition);
                }).join(u'\n');
            } else {
                const QString before = Outcome(db, [] {}).join(u'\n');
                bool atOnce = false;
                const QString after =
                    Outcome(db, [&] { atOnce = CDBStructureFunctions::ChangeFieldDefinitions(db, "Literature", c.fields); })
                        .join(u'\n');
                EXPECT_EQ(atOnce, c.atOnce);
                if (atOnce) {
                    outcomes << after;
                } else {
                    EXPECT_EQ(after, before);
                }
            }
        }
        if (c.atOnce) {
            EXPECT_EQ(outcomes[1], outcomes[0]);
        }
    }
}
