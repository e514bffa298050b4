// The structure comparison on databases made by the system's own creation and changed by
// one structure operation each.
#include "CheckLog.h"
#include "StructureCheck.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using check::CheckDatabaseStructure;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Applies a change of the field's definition.
void AlterField(dao::Database& db, const QString& table, const QString& field,
                const std::function<void(dao::FieldInfo&)>& change)
{
    // The present definition is read first and written back after the change, so a case names just
    // the properties it wants different and the rest keep their values.
    dao::TableDef td(db);
    td.Open(table);
    dao::FieldInfo f = td.GetFieldInfo(field);
    change(f);
    // The field is looked up under its old name, while `f.name` may already hold a new one. That
    // is how the case that renames PlotNumber to plotnumber works.
    td.AlterField(field, f);
}

void ReplaceIndex(dao::Database& db, const QString& table, const QString& index,
                  const std::function<void(dao::IndexInfo&)>& change)
{
    dao::TableDef td(db);
    td.Open(table);
    // This copy is all that is left of the index once it is deleted, so it has to be taken first.
    // The old index must then be gone before one of the same name can be created.
    dao::IndexInfo ix = td.GetIndexInfo(index);
    td.DeleteIndex(index);
    change(ix);
    td.CreateIndex(ix);
}

// Runs statements on the file as another SQLite tool (the sqlite3 shell) would, without the
// data-access layer.
void Sqlite(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // expectations.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs the semicolon-separated statements in turn and stops at the first that
    // fails. A whole rebuild can therefore be passed as one string.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql.toStdString();
    // SQLite allocates the error text and the caller frees it; after success the pointer is null,
    // which sqlite3_free accepts.
    sqlite3_free(error);
    // The connection has to be closed before the structure check runs, because the check aborts on
    // a database that is in use.
    sqlite3_close(db);
}

// The statements that rebuild a table as another tool would, under its CREATE TABLE statement
// as `change` leaves it: the same rows, indexes and triggers.
QString Rebuild(const QString& path, const QString& table, const std::function<void(QString&)>& change)
{
    // This connection just reads the schema. The file is changed later, when the returned text is
    // passed to Sqlite().
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    QString create;
    QStringList others;
    sqlite3_stmt* st = nullptr;
    // `tbl_name` is the owning table, so the query finds the table itself together with its
    // indexes and triggers. Indexes that SQLite makes by itself for a constraint have no
    // statement; they come back with the new CREATE TABLE and must not be created by hand.
    sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_master WHERE tbl_name=?1 AND sql IS NOT NULL",
                       -1, &st, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        if (type == "table")
            create = sql;
        else
            others << sql;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // The statement is kept for comparison because a replacement whose text does not match leaves
    // it alone without any error. A case that expects no entries, such as the one with DEFAULT '',
    // would then pass without having tested anything.
    const QString before = create;
    change(create);
    EXPECT_NE(create, before) << "the rebuild changes nothing";
    // This is done after the comparison, as the new name would otherwise count as a change. It
    // relies on the stored statement having the table name in double quotes.
    create.replace(QStringLiteral("CREATE TABLE \"%1\"").arg(table), QStringLiteral("CREATE TABLE \"new\""));
    return QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA legacy_alter_table=ON; BEGIN; %1; INSERT INTO \"new\" SELECT * FROM \"%2\";"
                          " DROP TABLE \"%2\"; ALTER TABLE \"new\" RENAME TO \"%2\"; %3; COMMIT;")
        .arg(create, table, others.join(QStringLiteral("; ")));
}

// A rebuild by a tool that knows nothing of the table's foreign keys.
QString RebuildWithoutForeignKeys(const QString& path, const QString& table)
{
    return Rebuild(path, table, [](QString& create) {
        // The match starts at the comma before CONSTRAINT, so the remaining column list stays
        // valid. It covers the key columns, the referenced table with its columns, and the actions
        // that follow: in `,CONSTRAINT "x" FOREIGN KEY("a") REFERENCES "T"("b") ON UPDATE CASCADE
        // ON DELETE CASCADE` everything goes.
        create.replace(QRegularExpression(",CONSTRAINT [^,]* FOREIGN KEY\\([^)]*\\) REFERENCES [^)]*\\)"
                                          "( ON (UPDATE|DELETE) [A-Z]+)*"),
                       QString());
    });
}

// The statements that make a trigger anew as `change` leaves its statement.
QString RemakeTrigger(const QString& path, const QString& trigger, const std::function<void(QString&)>& change)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='trigger' AND name=?1", -1, &st, nullptr);
    const QByteArray name = trigger.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
    // The text is copied into a QString here because SQLite's own buffer ends with
    // sqlite3_finalize. A trigger that is not found gives an empty string, and the comparison
    // below then fails, as there is nothing to change.
    QString sql = sqlite3_step(st) == SQLITE_ROW
                      ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                      : QString();
    sqlite3_finalize(st);
    sqlite3_close(db);
    const QString before = sql;
    change(sql);
    EXPECT_NE(sql, before) << "the trigger stays as it was";
    // Both values go into one call of arg(), which replaces the markers in a single pass. A
    // percent sign within the trigger's statement is therefore not taken for a marker.
    return QStringLiteral("DROP TRIGGER \"%1\"; %2").arg(trigger, sql);
}

// A rebuild of [Colours] whose CREATE TABLE statement has `from` replaced by `to`.
std::function<QString(const QString&)> ColoursRebuiltWith(const char* from, const char* to)
{
    // The work is put off until the loop calls the function with the path of that case's database.
    // The captured pointers stay valid until then because the callers pass string literals.
    return [=](const QString& path) {
        return Rebuild(path, "Colours", [=](QString& create) { create.replace(from, to); });
    };
}

// A trigger of [Colours] made anew without the rules that the pattern matches.
std::function<QString(const QString&)> ColoursTriggerWithout(const char* trigger, const char* pattern)
{
    return [=](const QString& path) {
        // Each pattern takes a whole WHEN ... THEN RAISE(...) branch with its trailing space, so
        // the branches around it still form a valid statement. In the patterns, `(?:[^']|'')*`
        // runs over a message in SQL quotes, in which a doubled quote stands for one quote and
        // does not end the text.
        return RemakeTrigger(path, trigger, [=](QString& sql) { sql.remove(QRegularExpression(pattern)); });
    };
}

// One change made through the data-access layer and the exact report expected for it.
struct Case {
    const char* name;
    std::function<void(dao::Database&)> change;
    // The complete text of the report, not a part of it, so an unexpected further entry fails the
    // case too.
    const char* entries;
    // The expected errorCount, which is not the number of lines or entries. A retyped field gives
    // two property lines and counts 1, while a changed default gives one line and counts 2.
    int count;
};

} // namespace

// The other tests build on this one: as an unchanged database gives no entries, whatever they find
// comes from their own change.
TEST(StructureCheck, ANewDatabaseHasNoDifferences)
{
    test::TestDatabase db(false);
    const auto result = CheckDatabaseStructure(db.Path());
    EXPECT_FALSE(result.aborted);
    EXPECT_EQ(result.entries, "");
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_TRUE(result.messages.isEmpty());
}

TEST(StructureCheck, EachStructureOperationGivesItsEntryAndCount)
{
    const Case cases[] = {
        {"table dropped", [](dao::Database& d) { d.DeleteTableDef("CoverTranslation"); },
         "ERROR! Table: 'CoverTranslation' does not exist.\n"
         "This database is not a valid KAVROBase-file.\n",
         1},
        {"two tables dropped",
         [](dao::Database& d) {
             // Two missing tables show that the comparison goes on after the first. Both get their
             // pair of lines, and the count is 2.
             d.DeleteTableDef("CoverTranslation");
             d.DeleteTableDef("SpecVegPatterns");
         },
         "ERROR! Table: 'CoverTranslation' does not exist.\n"
         "This database is not a valid KAVROBase-file.\n"
         "ERROR! Table: 'SpecVegPatterns' does not exist.\n"
         "This database is not a valid KAVROBase-file.\n",
         2},
        {"field retyped",
         [](dao::Database& d) {
             AlterField(d, "Plots", "Altitude", [](dao::FieldInfo& f) {
                 // Type and size change together, as a dbLong takes 4 bytes and a dbInteger 2.
                 // Both lines stand under one heading and count as one error.
                 f.type = dao::dbLong;
                 f.size = 4;
             });
         },
         "Table: 'Plots' field: [Altitude]\n"
         "\tProperty 'Type' is 'dbLong' but should be 'dbInteger'\n"
         "\tProperty 'Size' is '4' but should be '2'\n\n",
         1},
        {"field resized",
         [](dao::Database& d) {
             AlterField(d, "Plots", "Locality", [](dao::FieldInfo& f) { f.size = 200; });
         },
         "Table: 'Plots' field: [Locality]\n"
         "\tProperty 'Size' is '200' but should be '255'\n\n",
         1},
        {"field made required",
         [](dao::Database& d) {
             AlterField(d, "Plots", "Locality", [](dao::FieldInfo& f) { f.required = true; });
         },
         "Table: 'Plots' field: [Locality]\n"
         "\tProperty 'InputRequired' is 'TRUE' but should be 'FALSE'\n\n",
         1},
        {"default changed",
         [](dao::Database& d) {
             AlterField(d, "Plots", "Altitude", [](dao::FieldInfo& f) { f.defaultValue = "0"; });
         },
         "Table: 'Plots' field: [Altitude]\n"
         "\tProperty 'DefaultValue' is '0' but should be '-999'\n\n",
         2},
        {"default removed",
         [](dao::Database& d) {
             AlterField(d, "Colours", "ColourTerm", [](dao::FieldInfo& f) {
                 // A cleared default appears in the report as 'empty'. The attribute changes with
                 // it, yet the count is 2, the same as for a default that merely has another
                 // value.
                 f.defaultValue.clear();
                 f.attributes = dao::dbFixedField;
             });
         },
         "Table: 'Colours' field: [ColourTerm]\n"
         "\tProperty 'Attribute' is'dbFixedField' but should be 'dbVariableField'\n"
         "\tProperty 'DefaultValue' is 'empty' but should be 'unknown'\n\n",
         2},
        {"field dropped",
         [](dao::Database& d) {
             // The detailed message differs from that of a column renamed by another tool. Here
             // the field is gone from the layer's own collection; there the collection still has
             // the field, but the table in the file has no such column.
             dao::TableDef td(d);
             td.Open("Plots");
             td.DeleteField("Locality");
         },
         "Table: Plots Field: [Locality]\n"
         "\tERROR 171789: A field of this name does not exist or it is deficient.\n\n"
         "\tDetailed database error message:\n"
         "\tItem not found in this collection.\n\n",
         1},
        {"field renamed in case only",
         [](dao::Database& d) {
             // The field is still found, so names are matched without regard to case, but the
             // different spelling is reported. The entry is a bare heading with no property line
             // and counts 1.
             AlterField(d, "Plots", "PlotNumber", [](dao::FieldInfo& f) { f.name = "plotnumber"; });
         },
         "Table: 'Plots' field: [plotnumber]\n", 1},
        {"index dropped",
         [](dao::Database& d) {
             dao::TableDef td(d);
             td.Open("AdministrationUnits");
             td.DeleteIndex("TextTemp_1");
         },
         "Table: 'AdministrationUnits' Field [TextTemp_1]\n\tMissing index\n\n", 1},
        {"index made unique",
         [](dao::Database& d) {
             ReplaceIndex(d, "AdministrationUnits", "TextTemp_1",
                          [](dao::IndexInfo& ix) { ix.unique = true; });
         },
         "Table 'AdministrationUnits' Index 'TextTemp_1' Field [TextTemp_1]\n"
         "\tProperty 'Unique values' is 'TRUE' but should be 'FALSE'\n\n",
         1},
        {"index descending and ignoring nulls",
         [](dao::Database& d) {
             ReplaceIndex(d, "AdministrationUnits", "TextTemp_2", [](dao::IndexInfo& ix) {
                 // Descending order belongs to a field of the index, while ignoring nulls belongs
                 // to the index as a whole. The two differences share one heading but count 2,
                 // unlike the two lines of a retyped field.
                 ix.fields.front().descending = true;
                 ix.ignoreNulls = true;
             });
         },
         "Table 'AdministrationUnits' Index 'TextTemp_2' Field [TextTemp_2]\n"
         "\tProperty 'Descending order' is 'TRUE' but should be 'FALSE'\n"
         "\tProperty 'Ignore nulls' is 'TRUE' but should be 'FALSE'\n\n",
         2},
        {"every index of a table dropped",
         [](dao::Database& d) {
             dao::TableDef td(d);
             td.Open("SpecVegPatterns");
             // Deleting the first index until none is left avoids counting upwards over a list
             // that shrinks. With no index left in the table the entries take a form of their own,
             // on one line, other than that of a single missing index.
             while (td.GetIndexCount() > 0)
                 td.DeleteIndex(td.GetIndexInfo(0).name);
         },
         "Table: 'SpecVegPatterns' field: ID     Missing index\n\n"
         "Table: 'SpecVegPatterns' field: SpecVegPattern     Missing index\n\n",
         2},
        {"relation without cascades",
         [](dao::Database& d) {
             dao::RelationInfo r;
             for (int i = 0; i < d.GetRelationCount(); ++i)
                 if (d.GetRelationInfo(i).name == "OrdersToFamilies")
                     r = d.GetRelationInfo(i);
             d.DeleteRelation(r.name);
             // The entry shows this new name and complains of the attributes alone. A relation is
             // thus not taken as missing just because its name differs.
             r.name = "FamilyOrder";
             r.attributes = 0;
             d.CreateRelation(r);
         },
         "- RELATION 'FamilyOrder'\n"
         "\tRelation attribute value is '0' but should be '4352'\n",
         1},
        {"relation dropped", [](dao::Database& d) { d.DeleteRelation("ColoursToTaxa1"); },
         "- RELATION 'ColoursToTaxa1'\n"
         "\ta relation is missing:\n"
         "\tprimary table [Colours]\n"
         "\tforeign table [Taxa]\n"
         "\tprimary field [ColourTerm]\n"
         "\tforeign field [FlowerColour1]\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case keeps the changes from adding up.
        test::TestDatabase db(false);
        {
            // The block closes the database before the check, which would otherwise find it in use
            // and abort.
            dao::Database d;
            d.Open(db.Path());
            c.change(d);
        }
        const auto result = CheckDatabaseStructure(db.Path());
        EXPECT_EQ(result.entries, QString::fromUtf8(c.entries));
        EXPECT_EQ(result.errorCount, c.count);
        EXPECT_FALSE(result.aborted);
    }
}

// What another SQLite tool changes behind the structure tables' back is found in the file
// itself and reported as the entry of a missing table, field, index or relation.
TEST(StructureCheck, ChangesMadeWithOtherSqliteToolsAreFoundInTheFile)
{
    // One change made by plain SQL and the exact report expected for it.
    struct FileCase {
        const char* name;
        // The statements are a function of the path because a rebuild or a remade trigger starts
        // from the statements stored in that very file.
        std::function<QString(const QString&)> sql;
        const char* entries;
        // Counted as in the other table. The dropped insert trigger of Families shows the sum: one
        // relation, five fields (Family, Order, SelectionTemp, SelectionTemp_2 and Selection) and
        // one index make 7.
        int count;
    };
    const FileCase cases[] = {
        {"table dropped", [](const QString&) { return QStringLiteral("DROP TABLE Colours"); },
         "ERROR! Table: 'Colours' does not exist.\n"
         "This database is not a valid KAVROBase-file.\n",
         1},
        {"unique index dropped",
         [](const QString&) { return QStringLiteral("DROP INDEX \"kavro_ix_Taxa.SpeciesName\""); },
         "Table: 'Taxa' Field [SpeciesName]\n\tMissing index\n\n", 1},
        {"unique index made anew without uniqueness",
         [](const QString&) {
             // The index keeps its name, so it is not reported as missing; the difference is found
             // in its definition.
             return QStringLiteral("DROP INDEX \"kavro_ix_Taxa.SpeciesName\";"
                                   " CREATE INDEX \"kavro_ix_Taxa.SpeciesName\" ON Taxa(SpeciesName)");
         },
         "Table 'Taxa' Index 'SpeciesName' Field [SpeciesName]\n"
         "\tProperty 'Unique values' is 'FALSE' but should be 'TRUE'\n\n",
         1},
        {"column renamed",
         [](const QString&) { return QStringLiteral("ALTER TABLE Plots RENAME COLUMN Locality TO Place"); },
         "Table: Plots Field: [Locality]\n"
         "\tERROR 171789: A field of this name does not exist or it is deficient.\n\n"
         "\tDetailed database error message:\n"
         "\tThe table of the database file has no column of this name.\n\n",
         1},
        {"foreign key gone in a rebuild",
         [](const QString& path) { return RebuildWithoutForeignKeys(path, "Genera"); },
         "- RELATION 'FamiliesToGenera'\n"
         "\ta relation is missing:\n"
         "\tprimary table [Families]\n"
         "\tforeign table [Genera]\n"
         "\tprimary field [Family]\n"
         "\tforeign field [Family]\n",
         1},
        {"cascades of a foreign key gone in a rebuild",
         [](const QString& path) {
             return Rebuild(path, "Genera", [](QString& create) {
                 // The captured REFERENCES clause is put back and just the ON UPDATE and ON DELETE
                 // actions after it are lost. The foreign key remains, so the relation is found
                 // and differs in its attributes, with 0 in place of 4352.
                 create.replace(QRegularExpression("(REFERENCES \"Families\"\\([^)]*\\))( ON (UPDATE|DELETE) [A-Z]+)+"),
                                "\\1");
             });
         },
         "- RELATION 'FamiliesToGenera'\n"
         "\tRelation attribute value is '0' but should be '4352'\n",
         1},
        // Every rule of the insert trigger is gone: the relation's and those of the fields,
        // which their update triggers still check.
        {"insert trigger dropped",
         [](const QString&) { return QStringLiteral("DROP TRIGGER \"kavro_tr_Families.i\""); },
         "- RELATION 'OrdersToFamilies'\n"
         "\ta relation is missing:\n"
         "\tprimary table [Orders]\n"
         "\tforeign table [Families]\n"
         "\tprimary field [Order]\n"
         "\tforeign field [Order]\n"
         "Table: 'Families' field: [Family]\n"
         "\tProperty 'Size' is '0' but should be '50'\n"
         "\tProperty 'ZeroLengthAllowed' is 'TRUE' but should be 'FALSE'\n"
         "\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n"
         "Table 'Families' Index 'Family' Field [Family]\n"
         "\tProperty 'Required' is 'FALSE' but should be 'TRUE'\n\n"
         "Table: 'Families' field: [Order]\n"
         "\tProperty 'Size' is '0' but should be '50'\n"
         "\tProperty 'ZeroLengthAllowed' is 'TRUE' but should be 'FALSE'\n"
         "\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n"
         "Table: 'Families' field: [SelectionTemp]\n"
         "\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n"
         "Table: 'Families' field: [SelectionTemp_2]\n"
         "\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n"
         "Table: 'Families' field: [Selection]\n"
         "\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n",
         7},
        // The declarations of a column and the rules of its triggers.
        {"declared type changed by a rebuild",
         ColoursRebuiltWith("\"ColourRGB\" INTEGER", "\"ColourRGB\" DOUBLE"),
         "Table: 'Colours' field: [ColourRGB]\n\tProperty 'Type' is 'dbDouble' but should be 'dbLong'\n\n", 1},
        {"text size changed by a rebuild",
         ColoursRebuiltWith("\"ColourTerm\" TEXT(50)", "\"ColourTerm\" TEXT(255)"),
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'Size' is '255' but should be '50'\n\n", 1},
        {"collation removed by a rebuild",
         ColoursRebuiltWith("\"ColourTerm\" TEXT(50) COLLATE NOCASE", "\"ColourTerm\" TEXT(50)"),
         // The unique index made anew on the column takes its collation.
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'CollatingOrder' is 'BINARY' but should be 'NOCASE'\n\n"
         "Table 'Colours' Index 'ColourTerm' Field [ColourTerm]\n"
         "\tProperty 'CollatingOrder' is 'BINARY' but should be 'NOCASE'\n\n",
         2},
        {"default changed by a rebuild",
         ColoursRebuiltWith("\"ColourTerm\" TEXT(50) COLLATE NOCASE DEFAULT 'unknown'",
                            "\"ColourTerm\" TEXT(50) COLLATE NOCASE DEFAULT 'unk'"),
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'DefaultValue' is 'unk' but should be 'unknown'\n\n", 2},
        {"DEFAULT '' where the catalog gives no default",
         ColoursRebuiltWith("\"Notes\" LONGTEXT COLLATE NOCASE", "\"Notes\" LONGTEXT COLLATE NOCASE DEFAULT ''"),
         "", 0},
        {"NOT NULL on a field that is not required",
         ColoursRebuiltWith("\"Selection\" BOOLEAN DEFAULT 0", "\"Selection\" BOOLEAN NOT NULL DEFAULT 0"),
         "Table: 'Colours' field: [Selection]\n\tProperty 'InputRequired' is 'TRUE' but should be 'FALSE'\n\n", 1},
        {"counter without AUTOINCREMENT after a rebuild",
         ColoursRebuiltWith("PRIMARY KEY AUTOINCREMENT", "PRIMARY KEY"),
         "Table: 'Colours' field: [ID]\n"
         "\tProperty 'Attribute' is'dbFixedField' but should be 'dbAutoIncrField & dbFixedField'\n\n",
         1},
        {"unique index made anew with a binary collation",
         [](const QString&) {
             // The explicit BINARY overrides the NOCASE of the column, so the index is reported
             // and the column is not. In the rebuild that removes the collation from the column,
             // the index inherits the change and both are reported.
             return QStringLiteral("DROP INDEX \"kavro_ix_Colours.ColourTerm\";"
                                   " CREATE UNIQUE INDEX \"kavro_ix_Colours.ColourTerm\" ON Colours(ColourTerm COLLATE BINARY)");
         },
         "Table 'Colours' Index 'ColourTerm' Field [ColourTerm]\n"
         "\tProperty 'CollatingOrder' is 'BINARY' but should be 'NOCASE'\n\n",
         1},
        {"required rule removed from the insert trigger",
         ColoursTriggerWithout("kavro_tr_Colours.i",
                               "WHEN NEW\\.\"ColourTerm\" IS NULL THEN RAISE\\(ABORT, '(?:[^']|'')*'\\) "),
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'InputRequired' is 'FALSE' but should be 'TRUE'\n\n", 1},
        {"size rule widened in the insert trigger",
         [](const QString& path) {
             return RemakeTrigger(path, "kavro_tr_Colours.i", [](QString& sql) {
                 // The column is still declared as TEXT(50), yet the report gives 500. The rebuild
                 // to TEXT(255) is the opposite case, with the trigger unchanged and the
                 // declaration reported. A size must therefore agree in both places.
                 sql.replace("length(NEW.\"ColourTerm\") > 50", "length(NEW.\"ColourTerm\") > 500");
             });
         },
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'Size' is '500' but should be '50'\n\n", 1},
        {"zero-length rule removed from the update trigger",
         ColoursTriggerWithout("kavro_tr_Colours.u2",
                               "WHEN NEW\\.\"ColourTerm\" = '' THEN RAISE\\(ABORT, '(?:[^']|'')*'\\) "),
         "Table: 'Colours' field: [ColourTerm]\n\tProperty 'ZeroLengthAllowed' is 'TRUE' but should be 'FALSE'\n\n", 1},
        {"range rule removed from the insert trigger",
         ColoursTriggerWithout("kavro_tr_Colours.i",
                               "WHEN typeof\\(NEW\\.\"ColourRGB\"\\) [^T]* THEN RAISE\\(ABORT, '(?:[^']|'')*'\\) "),
         "Table: 'Colours' field: [ColourRGB]\n\tProperty 'Type' is 'Invalid field type code.' but should be 'dbLong'\n\n", 1},
        // Statistics of SQLite's planner are no part of the structure.
        {"planner statistics", [](const QString&) { return QStringLiteral("ANALYZE"); }, "", 0},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db(false);
        Sqlite(db.Path(), c.sql(db.Path()));
        // Taken after the change and before the check, so that the comparison at the end covers
        // the check alone.
        const QByteArray before = Bytes(db.Path());
        const auto result = CheckDatabaseStructure(db.Path());
        // As std::string, a failure prints readable text.
        EXPECT_EQ(result.entries.toStdString(), c.entries);
        EXPECT_EQ(result.errorCount, c.count);
        EXPECT_FALSE(result.aborted);
        EXPECT_EQ(Bytes(db.Path()), before);
    }
}

TEST(StructureCheck, ADatabaseWithoutRelationsCountsEveryMissingRelationAndComparesNoTable)
{
    test::TestDatabase db(false, /*relations=*/false);
    {
        dao::Database d;
        d.Open(db.Path());
        // This difference would normally give an entry for [Locality]. Its absence from the
        // expected text proves that the tables are not compared when there are no relations.
        AlterField(d, "Plots", "Locality", [](dao::FieldInfo& f) { f.size = 200; });
    }
    const auto result = CheckDatabaseStructure(db.Path());
    EXPECT_EQ(result.entries, "(!) FATAL ERROR: No relations found.\n(40 missing relations)\n\n");
    // The one entry counts as many errors as there are missing relations, not 1.
    EXPECT_EQ(result.errorCount, 40);
}

TEST(StructureCheck, TheCheckChangesNothingInTheFile)
{
    test::TestDatabase db(false);
    {
        dao::Database d;
        d.Open(db.Path());
        // The missing relation gives the check something to report, so the file is also shown to
        // stay unchanged when errors are found.
        d.DeleteRelation("ColoursToTaxa2");
    }
    // SQLite's own tables, as its planner's statistics make them, are left alone too.
    Sqlite(db.Path(), QStringLiteral("ANALYZE; PRAGMA optimize"));
    const QByteArray before = Bytes(db.Path());
    // Without this, a file that could not be read would compare equal to itself as two empty
    // arrays.
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(CheckDatabaseStructure(db.Path()).errorCount, 1);
    EXPECT_EQ(Bytes(db.Path()), before);
    // The check must not leave a journal or other helper file beside the database either.
    EXPECT_EQ(QDir(db.Folder()).entryList(QDir::Files), QStringList{"test.sqlite"});
}

TEST(StructureCheck, ADatabaseInUseOrMissingAbortsWithTheOpenEntry)
{
    test::TestDatabase db(false);
    dao::Database holder;
    // Kept open during the check, so that the check cannot get the file for itself.
    holder.Open(db.Path());
    const auto held = CheckDatabaseStructure(db.Path());
    EXPECT_TRUE(held.aborted);
    // An aborted check has an entry but counts no errors. A caller must look at `aborted` before
    // taking a count of 0 for a good result.
    EXPECT_EQ(held.errorCount, 0);
    EXPECT_TRUE(held.entries.startsWith("Error 150001: Cannot open Database: " + db.Path()
                                        + "\n\nUnable to check the file for following reason:\n"))
        << held.entries.toStdString();
    EXPECT_TRUE(held.entries.contains("already in use")) << held.entries.toStdString();
    // The same text serves as the message to the user and as the entry for the log.
    EXPECT_EQ(held.messages, QStringList{held.entries});
    holder.Close();

    // A missing file takes the same path as a held one, with another reason in the text.
    const auto missing = CheckDatabaseStructure(db.File("gone.sqlite"));
    EXPECT_TRUE(missing.aborted);
    EXPECT_TRUE(missing.entries.contains("Could not find file")) << missing.entries.toStdString();
}

TEST(CheckLog, TheFileHoldsHeadEntriesAndClosingLineAsAnsiWithCrLf)
{
    test::TestDatabase db(false);
    {
        dao::Database d;
        d.Open(db.Path());
        AlterField(d, "Plots", "Locality", [](dao::FieldInfo& f) { f.size = 200; });
    }
    const auto result = CheckDatabaseStructure(db.Path());
    // A fixed time makes the head predictable. The one-digit day, month, hour, minute and second
    // show the padding: 05.03.2021 09:07:02.
    const QDateTime at(QDate(2021, 3, 5), QTime(9, 7, 2));
    const QString log = check::LogFileName(db.Path());
    // The suffix is added to the full name with its extension, so test.sqlite gives
    // test.sqlite_diag.txt.
    EXPECT_EQ(log, db.Path() + "_diag.txt");
    QFile::remove(log);
    ASSERT_TRUE(check::WriteLogFile(log, check::LogText(check::LogHead(db.Path(), at),
                                                        result.entries, result.errorCount)));
    // The entries use a bare \n and get \r\n when written. With an error count of 1 there is no
    // closing line, and the file ends with the blank line of the last entry.
    EXPECT_EQ(Bytes(log), "CHECK OF THE DATABASE STRUCTURE\r\n"
                          "FILE: " + db.Path().toLocal8Bit() + "\r\n"
                          "The check was performed on 05.03.2021 09:07:02\r\n"
                          "\r\n"
                          "RESULT:\r\n"
                          "\r\n"
                          "Table: 'Plots' field: [Locality]\r\n"
                          "\tProperty 'Size' is '200' but should be '255'\r\n"
                          "\r\n");

    // A clean check ends with the closing line and no line end; a second write replaces.
    const QString head = check::LogHead("C:/Daten/Müller.sqlite", QDateTime());
    ASSERT_TRUE(check::WriteLogFile(log, check::LogText(head, QString(), 0)));
    // The ü is written as the single byte FC, not as the two bytes of UTF-8. The invalid QDateTime
    // has -1 for hour, minute and second, which the head prints as they are. This text is shorter
    // than the one before it, so leftovers of the first write would show at its end.
    EXPECT_EQ(Bytes(log), "CHECK OF THE DATABASE STRUCTURE\r\n"
                          "FILE: C:/Daten/M\xfcller.sqlite\r\n"
                          "The check was performed on 00.00.00 -1:-1:-1\r\n"
                          "\r\nRESULT:\r\n\r\nNo errors found.");

    QString reason;
    // A folder cannot be opened as a file for writing, which makes the write fail. The reason is
    // optional; the calls above leave it out.
    EXPECT_FALSE(check::WriteLogFile(db.Folder(), "x", &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(CheckLog, NamesOfTypesAndAttributes)
{
    // Code 9 stands for the codes without a name, which give a fixed text and not an empty one.
    const std::pair<long, const char*> types[] = {
        {1, "dbBoolean"}, {4, "dbLong"}, {10, "dbText"}, {12, "dbMemo"}, {15, "dbGUID"},
        {9, "Invalid field type code."}};
    for (const auto& [code, name] : types)
        EXPECT_EQ(check::fieldTypeName(code), name) << code;
    // The attributes are bits, named from the highest down: 17 is 16 + 1 and 50 is 32 + 16 + 2.
    // The value 3 is 1 + 2, fixed and variable at once, and is rejected as a whole.
    const std::pair<long, const char*> attributes[] = {
        {1, "dbFixedField"}, {17, "dbAutoIncrField & dbFixedField"},
        {50, "dbUpdatableField & dbAutoIncrField & dbVariableField"},
        {3, "Invalid attribute value."}};
    for (const auto& [bits, name] : attributes)
        EXPECT_EQ(check::fieldAttributeName(bits), name) << bits;
}

TEST(CheckLog, TheIndexInformationEntryQuotesTheTable)
{
    // The arguments are table, field and the database's own message, which gets an indented line
    // to itself.
    EXPECT_EQ(check::entry::IndexInformation("Plots", "Altitude", "Disk I/O error."),
              "Error 714596: Cannot get index info.\nTable: 'Plots' field: [Altitude]\n"
              "\tDetailed database error message:\n\tDisk I/O error.\n\n");
}

// Entries that the structures the data-access layer can make do not reach.
TEST(CheckLog, TheRelationFieldCountAndTableDefinitionEntries)
{
    // The number found comes before the number expected, in the arguments as in the text.
    EXPECT_EQ(check::entry::RelationFieldCount("OrdersToFamilies", 2, 1),
              "- RELATION 'OrdersToFamilies'\n\t\t Number of field infos is '2' but should be '1'\n");
    // The message is indented with five spaces here, not with a tab as in the index entry.
    EXPECT_EQ(check::entry::TableDefinition("Plots", "Disk I/O error."),
              "Error 417878: Cannot open table definition of [Plots]\n"
              "Detailed database error message:\n     Disk I/O error.\n\n");
}
