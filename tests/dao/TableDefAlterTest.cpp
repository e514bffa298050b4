// Changing the structure of tables that hold rows: fields added, deleted, renamed and
// redefined, indexes created and deleted, tables renamed and deleted; failures change nothing.
#include "DaoFixtures.h"

#include "dao/TableDef.h"

#include <gtest/gtest.h>

using namespace dao;
using namespace dao::test;

namespace {

TableSpec Terms()
{
    return {"Terms",
            {CounterField(), MakeField("Term", dbText, 20, dbVariableField, false, "unknown", true, 2),
             MakeField("Count", dbLong, 4, dbFixedField, false, "0", false, 3)},
            {MakeIndex("ID", true, true, true, "PrimaryKey"), MakeIndex("Term", false, true, true)}};
}

class TableDefAlterTest : public ::testing::Test {
protected:
    TestDatabase t{{Terms()}};
    void SetUp() override
    {
        t.Exec("INSERT INTO Terms(Term, Count) VALUES('alpha', 1), ('beta', 2), ('gamma', 3)");
    }
    QString Column(const QString& sql) { return t.Query("SELECT group_concat(x, ',') FROM (" + sql + ")"); }
};

TEST_F(TableDefAlterTest, AddedFieldIsNullInOldRowsAndItsDefaultAppliesToNewOnes)
{
    TableDef td(t.Db());
    td.Open("Terms");
    td.CreateField(MakeField("Colour", dbText, 10, dbVariableField, false, "white", true, 4));
    EXPECT_EQ(Column("SELECT ifnull(Colour,'null') AS x FROM Terms ORDER BY ID"), "null,null,null");
    t.Exec("INSERT INTO Terms(Term) VALUES('delta')");
    EXPECT_EQ(t.Query("SELECT Colour FROM Terms WHERE Term='delta'"), "white");
    // Required: old Nulls stay, but writing Null to the field is refused.
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Count=5 WHERE Term='alpha'"); }), 0);
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Colour=NULL WHERE Term='alpha'"); }), kErrRequired);
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Colour='much too long'"); }), kErrFieldTooSmall);
    EXPECT_EQ(td.GetFieldInfo(3).name, "Colour");
    EXPECT_EQ(ErrorOf([&] { td.CreateField(MakeField("colour", dbText, 10)); }), 3191);
}

TEST_F(TableDefAlterTest, DeletedFieldKeepsTheOtherValuesAndIndexedFieldsAreRefused)
{
    TableDef td(t.Db());
    td.Open("Terms");
    EXPECT_EQ(ErrorOf([&] { td.DeleteField("Term"); }), 3280);
    EXPECT_EQ(ErrorOf([&] { td.DeleteField("Nope"); }), kErrItemNotFound);
    td.DeleteField("Count");
    EXPECT_EQ(td.GetFieldCount(), 2);
    EXPECT_EQ(Column("SELECT ID || Term AS x FROM Terms ORDER BY ID"), "1alpha,2beta,3gamma");
    // The index and the rules still hold after the rebuild.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES('ALPHA')"); }), kErrDuplicateKey);
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES(NULL)"); }), kErrRequired);
}

TEST_F(TableDefAlterTest, SeveralFieldsGoInOneRebuildOrNoneWhenOneIsRefused)
{
    TableDef td(t.Db());
    td.Open("Terms");
    td.CreateField(MakeField("Colour", dbText, 10, dbVariableField, true, "", false, 4));
    t.Exec("UPDATE Terms SET Colour='red' WHERE Term='beta'");
    // The indexed field is refused after the first: nothing is deleted.
    EXPECT_EQ(ErrorOf([&] { td.DeleteFields({"Count", "Term"}); }), 3280);
    EXPECT_EQ(ErrorOf([&] { td.DeleteFields({"Count", "Nope"}); }), kErrItemNotFound);
    EXPECT_EQ(td.GetFieldCount(), 4);
    td.DeleteFields({"Count", "Colour"});
    EXPECT_EQ(td.GetFieldCount(), 2);
    EXPECT_EQ(Column("SELECT ID || Term AS x FROM Terms ORDER BY ID"), "1alpha,2beta,3gamma");
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES('ALPHA')"); }), kErrDuplicateKey);
    EXPECT_EQ(ErrorOf([&] { td.DeleteFields({"Term", "ID"}); }), 3280);
}

TEST_F(TableDefAlterTest, RenamedAndRedefinedFieldCarriesItsValues)
{
    TableDef td(t.Db());
    td.Open("Terms");
    FieldInfo term = td.GetFieldInfo("Term");
    term.name = "EnglishTerm";
    term.ordinalPosition = 9;
    td.AlterField("Term", term);
    EXPECT_EQ(td.GetFieldInfo(2).name, "EnglishTerm");   // moved to the end by its position
    EXPECT_EQ(td.GetIndexInfo("Term").fields.front().name, "EnglishTerm");
    EXPECT_EQ(Column("SELECT EnglishTerm AS x FROM Terms ORDER BY ID"), "alpha,beta,gamma");
    // Only the letter case.
    term.name = "englishterm";
    td.AlterField("EnglishTerm", term);
    EXPECT_EQ(td.GetFieldInfo(2).name, "englishterm");
    // New type and size: numbers become texts, texts are cut to the new size.
    FieldInfo count = td.GetFieldInfo("Count");
    count.type = dbText;
    count.size = 5;
    count.attributes = dbVariableField;
    td.AlterField("Count", count);
    term.size = 3;
    td.AlterField("englishterm", term);
    EXPECT_EQ(Column("SELECT englishterm || ':' || typeof(Count) AS x FROM Terms ORDER BY ID"),
              "alp:text,bet:text,gam:text");
    EXPECT_EQ(td.GetFieldInfo("Count").size, 5);
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Count='123456'"); }), kErrFieldTooSmall);
    count.name = "ID";
    EXPECT_EQ(ErrorOf([&] { td.AlterField("Count", count); }), 3191);
}

TEST_F(TableDefAlterTest, IndexesAreCreatedAndDeletedWithTheOldErrors)
{
    TableDef td(t.Db());
    td.Open("Terms");
    EXPECT_EQ(ErrorOf([&] { td.CreateIndex(MakeIndex("Nope", false, false)); }), kErrNameNotFound);
    EXPECT_EQ(ErrorOf([&] { td.CreateIndex(MakeIndex("Count", false, false, false, "term")); }), 3284);
    EXPECT_EQ(ErrorOf([&] { td.CreateIndex(MakeIndex("Count", true, true)); }), 3283);
    t.Exec("UPDATE Terms SET Count=1");
    EXPECT_EQ(ErrorOf([&] { td.CreateIndex(MakeIndex("Count", false, true)); }), kErrDuplicateKey);
    EXPECT_EQ(td.GetIndexCount(), 2);   // the failed index left nothing behind
    td.CreateIndex(MakeIndex("Count", false, false, true));
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Count=NULL"); }), 3058);
    td.DeleteIndex("count");
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Terms SET Count=NULL"); }), 0);
    td.DeleteIndex("Term");
    t.Exec("INSERT INTO Terms(Term) VALUES('alpha')");
    EXPECT_EQ(ErrorOf([&] { td.DeleteIndex("Term"); }), kErrItemNotFound);
    EXPECT_EQ(t.Query("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'kavro_ix_%'"), "0");
}

TEST_F(TableDefAlterTest, TablesAreRenamedAndDeleted)
{
    CreateTable(t.Db(), {"Other", {MakeField("X", dbText, 5)}, {}});
    TableDef td(t.Db());
    td.Open("Terms");
    EXPECT_EQ(ErrorOf([&] { td.SetName("other"); }), kErrObjectExists);
    td.SetName("Words");
    EXPECT_EQ(td.GetName(), "Words");
    td.SetName("WORDS");
    EXPECT_EQ(t.Db().TableNames(), (QStringList{"Other", "WORDS"}));
    EXPECT_EQ(td.GetRecordCount(), 3);
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Words(Term) VALUES('beta')"); }), kErrDuplicateKey);
    // The name is free again, indexes included.
    CreateTable(t.Db(), Terms());
    EXPECT_EQ(ErrorOf([&] { CreateTable(t.Db(), Terms()); }), kErrObjectExists);
    t.Db().DeleteTableDef("[words]");
    EXPECT_EQ(t.Db().TableNames(), (QStringList{"Other", "Terms"}));
    EXPECT_EQ(ErrorOf([&] { t.Db().DeleteTableDef("Words"); }), kErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { td.Open("Words"); }), kErrItemNotFound);
    t.Reopen();
    EXPECT_EQ(t.Db().TableNames(), (QStringList{"Other", "Terms"}));
}

TEST_F(TableDefAlterTest, CountersNeverReuseNumbersAlsoAfterARebuild)
{
    t.Exec("DELETE FROM Terms WHERE Term='gamma'");
    TableDef td(t.Db());
    td.Open("Terms");
    td.DeleteField("Count");   // rebuilds the table
    t.Exec("INSERT INTO Terms(Term) VALUES('delta')");
    EXPECT_EQ(t.Query("SELECT ID FROM Terms WHERE Term='delta'"), "4");
    // A counter added to a table of rows numbers them.
    CreateTable(t.Db(), {"Plain", {MakeField("X", dbText, 5)}, {}});
    t.Exec("INSERT INTO Plain(X) VALUES('a'),('b')");
    TableDef plain(t.Db());
    plain.Open("Plain");
    plain.CreateField(CounterField("ID", 0));
    EXPECT_EQ(Column("SELECT ID || X AS x FROM Plain ORDER BY ID"), "1a,2b");
    EXPECT_EQ(plain.GetFieldInfo("ID").attributes, dbFixedField | dbAutoIncrField);
}

TEST_F(TableDefAlterTest, NewTablesNeedFieldsAndValidNames)
{
    TableDef td(t.Db());
    td.Create("Empty");
    EXPECT_EQ(ErrorOf([&] { td.Append(); }), 3264);
    td.Create("Bad.Name");
    td.CreateField(MakeField("X", dbText, 5));
    EXPECT_EQ(ErrorOf([&] { td.Append(); }), 3125);
    td.Create("Fine");
    EXPECT_EQ(ErrorOf([&] { td.CreateField(MakeField("X", 99)); }), 3259);
    td.CreateField(MakeField("X", dbText, 5));
    EXPECT_EQ(ErrorOf([&] { td.CreateField(MakeField("x", dbLong)); }), 3191);
    EXPECT_EQ(ErrorOf([&] { td.CreateIndex(MakeIndex("Y", false, false)); }), kErrNameNotFound);
    td.Append();
    EXPECT_TRUE(t.Db().TableNames().contains("Fine"));
}

TEST_F(TableDefAlterTest, ChangesInsideATransactionRollBackWithIt)
{
    t.Db().BeginTrans();
    TableDef td(t.Db());
    td.Open("Terms");
    td.CreateField(MakeField("Extra", dbText, 10));
    td.Close();
    t.Db().DeleteTableDef("Terms");
    EXPECT_TRUE(t.Db().TableNames().isEmpty());
    t.Db().Rollback();
    EXPECT_EQ(t.Db().TableNames(), QStringList{"Terms"});
    td.Open("Terms");
    EXPECT_EQ(td.GetFieldCount(), 3);
    EXPECT_EQ(t.Query("SELECT count(*) FROM Terms"), "3");
}

TEST_F(TableDefAlterTest, AFailedRebuildChangesNothing)
{
    t.Exec("INSERT INTO Terms(Term) VALUES('alps')");
    TableDef td(t.Db());
    td.Open("Terms");
    FieldInfo term = td.GetFieldInfo("Term");
    term.size = 3;   // 'alpha' and 'alps' would both become 'alp' in a unique index
    EXPECT_EQ(ErrorOf([&] { td.AlterField("Term", term); }), kErrDuplicateKey);
    EXPECT_EQ(td.GetFieldInfo("Term").size, 20);
    EXPECT_EQ(Column("SELECT Term AS x FROM Terms ORDER BY ID"), "alpha,beta,gamma,alps");
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES('BETA')"); }), kErrDuplicateKey);
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES(NULL)"); }), kErrRequired);
    t.Reopen();
    TableDef again(t.Db());
    again.Open("Terms");
    EXPECT_EQ(again.GetFieldInfo("Term").size, 20);
}

// Deferred, the triggers are made before each write and at the commit, also where a part of
// the transaction that made them was rolled back; the file ends with the triggers that the
// changes make one by one.
TEST_F(TableDefAlterTest, DeferredTriggersHoldAtEveryWriteAndEndAsMadeOneByOne)
{
    TestDatabase plain{{Terms()}};
    plain.Exec("INSERT INTO Terms(Term, Count) VALUES('alpha', 1), ('beta', 2), ('gamma', 3)");
    const QString triggers = QStringLiteral(
        "SELECT group_concat(name || ' ' || sql, char(10)) FROM "
        "(SELECT name, sql FROM sqlite_master WHERE type='trigger' ORDER BY rowid)");
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "one by one");
        Database& db = deferred ? t.Db() : plain.Db();
        db.BeginTrans();
        if (deferred)
            db.DeferTriggers();
        TableDef td(db);
        td.Open("Terms");
        td.CreateField(MakeField("Colour", dbText, 10, dbVariableField, false, "white", true, 4));
        FieldInfo count = td.GetFieldInfo("Count");
        count.type = dbInteger;
        count.size = 2;
        td.AlterField("Count", count);
        EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Terms SET Colour='much too long'"); }), kErrFieldTooSmall);
        EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Terms SET Count=40000"); }), 3349);
        // A part that wrote rows, and so made the triggers the change before it needs, is
        // rolled back.
        td.CreateField(MakeField("Shade", dbText, 5, dbVariableField, true, "", false, 5));
        db.BeginTrans();
        db.Execute("INSERT INTO Terms(Term) VALUES('delta')");
        db.Rollback();
        db.CommitTrans();
        td.Close();
        EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Terms SET Colour=NULL"); }), kErrRequired);
    }
    EXPECT_EQ(t.Query(triggers), plain.Query(triggers));
    EXPECT_FALSE(t.Query(triggers).isEmpty());
}

} // namespace

namespace {

// What a deletion of fields leaves: the table's schema entries and the sqlite_sequence
// names in their order, the rows, and the error of a row that breaks a rule.
struct AfterDeletion {
    QString schema, sequence, rows;
    int tooLong = 0;
    bool inPlace = false;   // the table kept its schema entry: it was not made anew
};

AfterDeletion DeleteFieldsOf(int rows)
{
    TableSpec terms = Terms();
    terms.fields.push_back(MakeField("Note", dbText, 30, dbVariableField, true, QString(), false, 4));
    terms.fields.push_back(MakeField("Weight", dbDouble, 8, dbFixedField, false, "1", false, 5));
    TableSpec later{"Later", {CounterField(), MakeField("Name", dbText, 10)}, {}};
    TestDatabase t{{terms, later}};
    t.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1)"
                          " INSERT INTO Terms(Term, Count, Note, Weight) SELECT 'term ' || i, i, 'note', i/2.0 FROM n")
               .arg(rows));
    t.Exec("INSERT INTO Later(Name) VALUES('x')");
    t.Exec("DELETE FROM Terms WHERE ID=1");
    const QString entry = QStringLiteral("SELECT rowid FROM sqlite_master WHERE type='table' AND name='Terms'");
    const QString entryBefore = t.Query(entry);
    TableDef td(t.Db());
    td.Open("Terms");
    td.DeleteFields({"Note", "Weight"});
    AfterDeletion a;
    a.inPlace = t.Query(entry) == entryBefore;
    a.schema = t.Query("SELECT group_concat(type || ':' || name || ':' || ifnull(sql,''), '|') FROM"
                       " (SELECT * FROM sqlite_master WHERE tbl_name='Terms' ORDER BY type, rowid)");
    a.sequence = t.Query("SELECT group_concat(name || seq, ',') FROM (SELECT * FROM sqlite_sequence ORDER BY rowid)");
    a.rows = t.Query("SELECT count(*) || ':' || sum(ID) || ':' || sum(Count) || ':' || min(Term) FROM Terms");
    a.tooLong = ErrorOf([&] { t.Exec("INSERT INTO Terms(Term) VALUES('much too long for the term')"); });
    EXPECT_EQ(td.GetFieldCount(), 3);
    return a;
}

} // namespace

// A large table loses its fields in place, a small one through a rebuild: both end alike.
TEST(TableDefDeleteFields, ALargeTableEndsAsTheRebuildLeavesASmallOne)
{
    const AfterDeletion small = DeleteFieldsOf(3);
    const AfterDeletion large = DeleteFieldsOf(20005);
    EXPECT_FALSE(small.inPlace);
    EXPECT_TRUE(large.inPlace);
    EXPECT_EQ(small.rows, "2:5:5:term 2");
    EXPECT_EQ(large.rows, "20004:200110014:200110014:term 10");
    EXPECT_EQ(small.sequence, "Later1,Terms3");
    EXPECT_EQ(large.sequence, "Later1,Terms20005");
    EXPECT_EQ(small.schema, large.schema);
    EXPECT_NE(small.schema.indexOf("CREATE TABLE \"Terms\"(\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT,"
                                   "\"Term\" TEXT(20) COLLATE NOCASE DEFAULT 'unknown',\"Count\" INTEGER DEFAULT 0)"),
              -1) << small.schema.toStdString();
    EXPECT_EQ(small.tooLong, kErrFieldTooSmall);
    EXPECT_EQ(large.tooLong, kErrFieldTooSmall);
}

// Fields added together end as fields added one by one; a refused field stops the rest after
// the ones before it are added.
TEST(TableDefCreateFields, TogetherAsOneByOne)
{
    const std::vector<FieldInfo> fields{MakeField("Colour", dbText, 10, dbVariableField, false, "white", true, 1),
                                        MakeField("Size", dbInteger, 2, dbFixedField, false, "7", false, 3),
                                        MakeField("Note", dbText, 30, dbVariableField, true)};
    auto state = [](TestDatabase& t, TableDef& td) {
        QStringList fields;
        for (int i = 0; i < td.GetFieldCount(); ++i)
            fields << td.GetFieldInfo(i).name;
        t.Exec("INSERT INTO Terms(Term) VALUES('new')");
        return fields.join(',') + '|'
               + t.Query("SELECT group_concat(ifnull(Colour,'null') || ifnull(Size,'null') || ifnull(Note,'null'), ',')"
                         " FROM (SELECT * FROM Terms ORDER BY ID)")
               + '|' + t.Query("SELECT sql FROM sqlite_master WHERE name='Terms'") + '|'
               + t.Query("SELECT group_concat(name || sql, '|') FROM (SELECT * FROM sqlite_master WHERE type='trigger' ORDER BY rowid)")
               + '|' + QString::number(ErrorOf([&] { t.Exec("UPDATE Terms SET Colour='much too long'"); }));
    };
    TestDatabase one{{Terms()}};
    TestDatabase together{{Terms()}};
    for (TestDatabase* t : {&one, &together})
        t->Exec("INSERT INTO Terms(Term, Count) VALUES('alpha', 1), ('beta', 2)");
    TableDef a(one.Db());
    a.Open("Terms");
    for (const FieldInfo& f : fields)
        a.CreateField(f);
    TableDef b(together.Db());
    b.Open("Terms");
    b.CreateFields(fields);
    const QString made = state(together, b);
    EXPECT_EQ(state(one, a), made);
    EXPECT_NE(made.indexOf("|nullnullnull,nullnullnull,white7null|"), -1) << made.toStdString();
    EXPECT_TRUE(made.endsWith("|3163")) << made.toStdString();

    TestDatabase refused{{Terms()}};
    TableDef c(refused.Db());
    c.Open("Terms");
    EXPECT_EQ(ErrorOf([&] { c.CreateFields({fields[0], MakeField("term", dbText, 5), fields[2]}); }), 3191);
    EXPECT_EQ(c.GetFieldCount(), 4);
    EXPECT_EQ(c.GetFieldInfo(1).name, "Colour");
}

// Fields added together to a table with a counter, and to one that holds a foreign key, are
// stored as ALTER TABLE leaves fields added one by one; the file reads so again when opened.
TEST(TableDefCreateFields, StoredAsAddedOneByOne)
{
    const TableSpec notes{"Notes",
                          {CounterField(), MakeField("TermID", dbLong, 4, dbFixedField, false, "", false, 2)},
                          {MakeIndex("ID", true, true, true, "PrimaryKey"), MakeIndex("TermID", false, false)}};
    const std::vector<FieldInfo> fields{MakeField("Colour", dbText, 10, dbVariableField, false, "white", true, 0),
                                        MakeField("Size", dbInteger, 2, dbFixedField, false, "7", false, 0),
                                        MakeField("Weight", dbDouble, 8, dbFixedField, false, "", false, 0)};
    for (const char* table : {"Terms", "Notes"}) {
        SCOPED_TRACE(table);
        auto stored = [&](TestDatabase& t) {
            return t.Query(QStringLiteral("SELECT group_concat(sql, '|') FROM (SELECT sql FROM sqlite_master"
                                          " WHERE type='table' AND substr(name,1,7)<>'sqlite_' ORDER BY name)"));
        };
        QStringList made;
        for (bool together : {false, true}) {
            TestDatabase t{{Terms(), notes}, {MakeRelation("Terms", "Notes", "ID", "TermID")}};
            t.Exec("INSERT INTO Terms(Term, Count) VALUES('alpha', 1)");
            t.Exec("INSERT INTO Notes(TermID) VALUES(1)");
            TableDef td(t.Db());
            td.Open(table);
            if (together) {
                td.CreateFields(fields);
            } else {
                for (const FieldInfo& f : fields)
                    td.CreateField(f);
            }
            td.Close();
            made << stored(t) + '|' + t.Query(QStringLiteral("SELECT ifnull(Colour,'null') || ifnull(Size,'null') FROM %1").arg(table));
            t.Reopen();
            EXPECT_EQ(stored(t) + '|' + t.Query(QStringLiteral("SELECT ifnull(Colour,'null') || ifnull(Size,'null') FROM %1").arg(table)),
                      made.back());
        }
        EXPECT_EQ(made[1], made[0]);
        EXPECT_NE(made[0].indexOf("\"Weight\" DOUBLE"), -1) << made[0].toStdString();
        EXPECT_TRUE(made[0].endsWith("|nullnull")) << made[0].toStdString();
    }
}
