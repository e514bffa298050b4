// Structure changes of one table made together end as the same changes made one after another:
// every schema entry in its order, every row of every table (the layer's own included) with
// its rowid, and the sequence of the counters.
#include "DaoFixtures.h"

#include "dao/SchemaInt.h"
#include "dao/TableDef.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QHash>

#include <functional>
#include <limits>
#include <memory>

using namespace dao;
using namespace dao::test;

namespace {

// The rows of an SQLite query as text, each cell with its storage class.
QStringList Rows(TestDatabase& t, const QString& sql)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(t.Db().Handle(), sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sql.toStdString();
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList cells;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            cells << QString::number(sqlite3_column_type(st, i)) + u':'
                         + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        out << cells.join(u'|');
    }
    sqlite3_finalize(st);
    return out;
}

// The whole file as text: schema entries by rowid, then each table's rows by rowid.
QString Dump(TestDatabase& t)
{
    auto rows = [&t](const QString& sql) { return Rows(t, sql); };
    QStringList dump = rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    for (const QString& table : rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")) {
        const QString name = table.section(u':', 1);
        const bool own = name.startsWith(QLatin1String("sqlite_"));
        dump << name;
        dump << rows(QStringLiteral("SELECT %1* FROM \"%2\" ORDER BY rowid").arg(own ? "" : "rowid,", name));
    }
    return dump.join(u'\n');
}

// Plots and two look-up tables that lead to [Records] by relations; [Records] has the
// person and the field book, and a field added before the others (not stored as defined).
struct Fixture {
    TestDatabase t{{{"Persons", {CounterField(), MakeField("Person", dbText, 20, dbVariableField, false, QString(), true, 2)},
                     {MakeIndex("Person", false, true, true)}},
                    {"Books", {CounterField(), MakeField("Book", dbText, 20, dbVariableField, false, QString(), true, 2)},
                     {MakeIndex("Book", false, true, true)}},
                    {"Records", {CounterField(), MakeField("Plot", dbText, 12, dbVariableField, false, "x", true, 2),
                                 MakeField("Person", dbText, 20, dbVariableField, true, QString(), false, 3),
                                 MakeField("Book", dbText, 20, dbVariableField, true, QString(), false, 4),
                                 MakeField("Note", dbText, 30, dbVariableField, true, QString(), false, 5)},
                     {MakeIndex("Plot", false, false)}}},
                   {MakeRelation("Persons", "Records", "Person", "Person"),
                    MakeRelation("Books", "Records", "Book", "Book")}};

    Fixture(int rows, bool storedAsDefined)
    {
        t.Exec("INSERT INTO Persons(Person) VALUES('ann'), ('bob')");
        t.Exec("INSERT INTO Books(Book) VALUES('b1')");
        t.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1)"
                              " INSERT INTO Records(Plot, Person, Book, Note) SELECT 'p' || (i % 7),"
                              " CASE WHEN i % 3 = 0 THEN NULL ELSE 'ann' END, 'b1', 'note ' || i FROM n")
                   .arg(rows));
        if (!storedAsDefined) {
            TableDef td(t.Db());
            td.Open("Records");
            td.CreateField(MakeField("Early", dbText, 5, dbVariableField, true, QString(), false, 1));
        }
    }

    // The root page of each of the three indexes of the records table under its name.
    QHash<QString, QString> IndexRoots(const QString& table)
    {
        QHash<QString, QString> r;
        for (const char* ix : {"Plot", "Note", "Person"})
            r.insert(ix, t.Query(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='kavro_ix_%1.%2'")
                                     .arg(table, QLatin1String(ix))));
        return r;
    }
};

} // namespace

// Small and large tables, stored as their definition reads or not: the relations and fields
// deleted in one change end as DeleteRelation for each and then DeleteFields.
TEST(TableDefBatch, RelationsAndFieldsDeletedTogetherEndAsOneByOne)
{
    for (const int rows : {5, 20010}) {
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 rows, stored as defined %2").arg(rows).arg(stored).toStdString());
            Fixture one(rows, stored);
            one.t.Db().DeleteRelation("PersonsToRecords");
            one.t.Db().DeleteRelation("BooksToRecords");
            TableDef a(one.t.Db());
            a.Open("Records");
            a.DeleteFields({"Person", "Book"});

            Fixture together(rows, stored);
            TableDef b(together.t.Db());
            b.Open("Records");
            b.DeleteRelationsAndFields({"PersonsToRecords", "[BooksToRecords]"}, {"Person", "Book"});

            EXPECT_EQ(Dump(together.t), Dump(one.t));
            EXPECT_EQ(together.t.Db().GetRelationCount(), 0);
            EXPECT_EQ(b.GetFieldCount(), stored ? 3 : 4);
            // The rules of the fields that stay still hold.
            EXPECT_EQ(ErrorOf([&] { together.t.Exec("INSERT INTO Records(Plot) VALUES('much too long plot')"); }),
                      kErrFieldTooSmall);
        }
    }
}

// Relation changes made while the triggers are deferred end as made one by one, with the
// foreign keys in force at every write, where a rolled-back part or a refused change took
// part of them back.
TEST(TableDefBatch, DeferredRelationChangesEndAsMadeOneByOne)
{
    for (const int rows : {5, 20010}) {
        SCOPED_TRACE(QStringLiteral("%1 rows").arg(rows).toStdString());
        Fixture one(rows, true);
        Fixture deferred(rows, true);
        for (Fixture* f : {&one, &deferred}) {
            Database& db = f->t.Db();
            db.BeginTrans();
            if (f == &deferred)
                db.DeferTriggers();
            db.DeleteRelation("PersonsToRecords");
            db.DeleteRelation("BooksToRecords");
            db.CreateRelation(MakeRelation("Persons", "Records", "Person", "Person"));
            EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO Records(Plot, Person) VALUES('p1', 'zed')"); }),
                      kErrRelatedRecordRequired);
            db.BeginTrans();
            db.CreateRelation(MakeRelation("Books", "Records", "Book", "Book", 0));
            db.Rollback();
            db.Execute("INSERT INTO Records(Plot, Person, Book) VALUES('p1', 'bob', 'no such book')");
            db.CreateRelation(MakeRelation("Books", "Records", "Book", "Book", dbRelationDontEnforce));
            EXPECT_EQ(ErrorOf([&] { db.CreateRelation(MakeRelation("Books", "Records", "Book", "Book", 0, "Strict")); }),
                      kErrRelationChildWithoutParent);
            db.CommitTrans();
        }
        EXPECT_EQ(Dump(deferred.t), Dump(one.t));
        EXPECT_EQ(ErrorOf([&] { deferred.t.Exec("UPDATE Records SET Person='zed' WHERE Person='bob'"); }),
                  kErrRelatedRecordRequired);
        EXPECT_TRUE(deferred.t.Query("SELECT sql FROM sqlite_master WHERE name='Records'").contains("REFERENCES"));
    }
}

// A refusal of any part leaves everything as it was, with the error of the call that refuses.
TEST(TableDefBatch, ARefusedPartChangesNothing)
{
    Fixture f(5, false);
    const QString before = Dump(f.t);
    TableDef td(f.t.Db());
    td.Open("Records");
    // A field that another relation still needs, an indexed field, a missing relation, and a
    // relation that does not lead to the table.
    EXPECT_EQ(ErrorOf([&] { td.DeleteRelationsAndFields({"PersonsToRecords"}, {"Person", "Book"}); }), 3303);
    EXPECT_EQ(ErrorOf([&] { td.DeleteRelationsAndFields({"PersonsToRecords", "BooksToRecords"}, {"Plot"}); }), 3280);
    EXPECT_EQ(ErrorOf([&] { td.DeleteRelationsAndFields({"Nope"}, {"Note"}); }), kErrItemNotFound);
    TableDef books(f.t.Db());
    books.Open("Books");
    EXPECT_EQ(ErrorOf([&] { books.DeleteRelationsAndFields({"BooksToRecords"}, {}); }), 3219);
    EXPECT_EQ(Dump(f.t), before);
    EXPECT_EQ(f.t.Db().GetRelationCount(), 2);
}

// Fields replaced together end as ReplaceField one after another; where one would refuse,
// none is replaced.
TEST(TableDefBatch, FieldsReplacedTogetherEndAsOneByOne)
{
    const FieldInfo number = MakeField("Number", dbText, 12, dbVariableField, true, QString(), false, 2);
    const FieldInfo extern_ = MakeField("Extern", dbText, 12, dbVariableField, true, QString(), false, 3);
    const Value e{QString()};   // what empty values and Nulls become
    for (const int rows : {5, 20010}) {
        SCOPED_TRACE(rows);
        Fixture one(rows, false);
        TableDef a(one.t.Db());
        a.Open("Records");
        ASSERT_TRUE(a.ReplaceField("Note", number, e, e));
        ASSERT_TRUE(a.ReplaceField("Early", extern_, e, e));

        Fixture together(rows, false);
        TableDef b(together.t.Db());
        b.Open("Records");
        ASSERT_TRUE(b.ReplaceFields({{"Note", number, e, e}, {"Early", extern_, e, e}}));
        EXPECT_EQ(Dump(together.t), Dump(one.t));
    }

    Fixture f(5, false);
    const QString before = Dump(f.t);
    TableDef td(f.t.Db());
    td.Open("Records");
    // "note 1" and the others are longer than 4; a field made by an earlier replacement; an
    // indexed field.
    EXPECT_FALSE(td.ReplaceFields({{"Early", extern_, e, e},
                                   {"Note", MakeField("Short", dbText, 4, dbVariableField, true), e, e}}));
    EXPECT_FALSE(td.ReplaceFields({{"Note", number, e, e}, {"Number", extern_, e, e}}));
    EXPECT_FALSE(td.ReplaceFields({{"Note", number, e, e}, {"Plot", extern_, e, e}}));
    EXPECT_EQ(ErrorOf([&] { td.ReplaceFields({{"Note", number, e, e}, {"Nope", extern_, e, e}}); }),
              kErrItemNotFound);
    EXPECT_EQ(Dump(f.t), before);
}

TEST(TableDefBatch, FieldsAlteredTogetherEndAsOneByOne)
{
    const std::vector<std::vector<FieldInfo>> cases = {
        // New defaults, one of an indexed field, and a rule: one rebuild.
        {MakeField("Person", dbText, 20, dbVariableField, false, "nobody", false, 3),
         MakeField("Plot", dbText, 12, dbVariableField, false, "y", true, 2),
         MakeField("Book", dbText, 20, dbVariableField, false, QString(), false, 4)},
        // Rules alone: the triggers only.
        {MakeField("Note", dbText, 30, dbVariableField, false, QString(), false, 5),
         MakeField("Book", dbText, 20, dbVariableField, false, QString(), true, 4)},
    };
    for (const int rows : {5, 20010}) {
        for (const std::vector<FieldInfo>& fields : cases) {
            SCOPED_TRACE(QStringLiteral("%1 rows, %2 first").arg(rows).arg(fields.front().name).toStdString());
            Fixture one(rows, false);
            TableDef a(one.t.Db());
            a.Open("Records");
            for (const FieldInfo& f : fields)
                a.AlterField(f.name, f);

            Fixture together(rows, false);
            TableDef b(together.t.Db());
            b.Open("Records");
            ASSERT_TRUE(b.AlterFields(fields));
            EXPECT_EQ(Dump(together.t), Dump(one.t));
            EXPECT_EQ(together.t.Query("PRAGMA integrity_check"), "ok");
        }
    }

    // Another type or size, and a field that is not there: nothing changed.
    Fixture f(5, false);
    const QString before = Dump(f.t);
    TableDef td(f.t.Db());
    td.Open("Records");
    const FieldInfo person = MakeField("Person", dbText, 20, dbVariableField, false, "nobody", false, 3);
    EXPECT_FALSE(td.AlterFields({person, MakeField("Note", dbMemo, 0, dbVariableField, true, QString(), false, 5)}));
    EXPECT_FALSE(td.AlterFields({person, MakeField("Note", dbText, 40, dbVariableField, true, QString(), false, 5)}));
    EXPECT_EQ(ErrorOf([&] { td.AlterFields({person, MakeField("Nope", dbText, 5, dbVariableField, true)}); }),
              kErrItemNotFound);
    EXPECT_EQ(Dump(f.t), before);
}

namespace {

// The rows and the schema entries of a file, the entries in name order: the triggers that a
// checked update made anew stand later in the schema, in their order.
QString Contents(TestDatabase& t)
{
    QStringList lines = Dump(t).split(u'\n');
    const qsizetype entries = t.Query("SELECT count(*) FROM sqlite_master").toLongLong();
    QStringList schema = lines.mid(0, entries);
    schema.sort();
    return schema.join(u'\n') + u'\n' + lines.mid(entries).join(u'\n');
}

} // namespace

// An update checked once after the statement ends as the same statement checked row by row:
// the same rows and triggers where it passes, the same error and nothing changed where a row
// breaks a rule. So does an update of one field checked on the texts it can write (where a
// text breaks a rule, or a relation holds the field, the rows decide).
TEST(DatabaseExecuteUpdate, EndsAsTheStatementCheckedRowByRow)
{
    const struct {
        const char* sql;
        QStringList fields;
        int error;
        std::vector<QByteArray> texts;   // every text the statement writes; none: not one field
    } cases[] = {
        {"UPDATE Records SET Note='n', Plot=CASE WHEN ID<3 THEN 'q' ELSE Plot END WHERE ID<5", {"Note", "Plot"}, 0, {}},
        {"UPDATE Records SET Person='bob' WHERE Person IS NULL", {"Person"}, 0, {"bob"}},
        {"UPDATE Records SET Plot='much too long plot' WHERE ID=4", {"Plot"}, kErrFieldTooSmall, {"q", "much too long plot"}},
        {"UPDATE Records SET Plot='much too long plot' WHERE ID>100", {"Plot"}, 0, {"much too long plot"}},
        {"UPDATE Records SET Plot='' WHERE ID=2", {"Plot"}, 3315, {""}},
        {"UPDATE Records SET Plot=CASE WHEN ID<3 THEN 'q' ELSE 'r' END WHERE ID<5", {"[Plot]"}, 0, {"q", "r"}},
        {"UPDATE Records SET Note='x', Plot=NULL WHERE ID=2", {"Note", "Plot"}, 3314, {}},
        {"UPDATE Records SET Person='zed' WHERE ID=3", {"Person"}, 3201, {"zed"}},
    };
    const auto error = [](const auto& run) {
        try {
            run();
        } catch (const Error& e) {
            return QString::number(e.Number()) + u':' + e.Description();
        }
        return QString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Fixture rowByRow(5, true);
        const QString expected = error([&] { rowByRow.t.Db().Execute(c.sql); });
        EXPECT_EQ(expected.section(u':', 0, 0).toInt(), c.error);
        for (const bool byTexts : {false, true}) {
            if (byTexts && c.texts.empty())
                continue;
            SCOPED_TRACE(byTexts ? "checked on the texts" : "checked over the table");
            Fixture once(5, true);
            EXPECT_EQ(error([&] {
                          if (byTexts)
                              once.t.Db().ExecuteUpdate(c.sql, "Records", c.fields.front(), c.texts);
                          else
                              once.t.Db().ExecuteUpdate(c.sql, "Records", c.fields);
                      }),
                      expected);
            if (!c.error) {
                EXPECT_EQ(once.t.Db().GetRecordsAffected(), rowByRow.t.Db().GetRecordsAffected());
            }
            EXPECT_EQ(Contents(once.t), Contents(rowByRow.t));
            // The triggers hold again afterwards.
            EXPECT_EQ(ErrorOf([&] { once.t.Exec("UPDATE Records SET Plot='much too long plot'"); }), kErrFieldTooSmall);
        }
    }
}

// A large table rebuilt under its name keeps its counter's sequence and reads as its
// definition, also after the file is opened again.
TEST(TableDefBatch, ALargeRebuiltTableTakesItsNameAndSequence)
{
    // The new table put in the old one's place first ends as the old one dropped first, with
    // its statistics; an index that is not carried is made anew either way.
    auto rebuilt = [](bool swapped) {
        const bool was = dao::detail::SetRebuiltTablesSwapped(swapped);
        auto f = std::make_unique<Fixture>(20010, false);
        f->t.Exec("DELETE FROM Records WHERE ID > 20005");
        TableDef td(f->t.Db());
        td.Open("Records");
        td.CreateIndex(MakeIndex("Person", false, false));
        f->t.Exec("ANALYZE");
        td.AlterField("Plot", MakeField("Plot", dbText, 20, dbVariableField, false, "x", true, 2));
        td.AlterField("Person", MakeField("Person", dbText, 10, dbVariableField, true, QString(), false, 3));
        dao::detail::SetRebuiltTablesSwapped(was);
        return f;
    };
    const auto swapped = rebuilt(true);
    EXPECT_EQ(Dump(swapped->t), Dump(rebuilt(false)->t));
    EXPECT_EQ(swapped->t.Query("PRAGMA integrity_check"), "ok");

    Fixture f(20010, false);
    f.t.Exec("DELETE FROM Records WHERE ID > 20005");
    TableDef td(f.t.Db());
    td.Open("Records");
    td.AlterField("Note", MakeField("Note", dbText, 40, dbVariableField, true, QString(), false, 5));
    EXPECT_EQ(f.t.Query("SELECT group_concat(name || ':' || seq) FROM sqlite_sequence"), "Persons:2,Books:1,Records:20010");
    EXPECT_EQ(f.t.Query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'kavro_rebuild%'"), "0");
    f.t.Reopen();
    EXPECT_EQ(f.t.Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(f.t.Query("SELECT substr(sql, 1, 23) FROM sqlite_master WHERE type='table' AND name='Records'"),
              "CREATE TABLE \"Records\"(");
    f.t.Exec("INSERT INTO Records(Plot) VALUES('p')");
    EXPECT_EQ(f.t.Query("SELECT max(ID) FROM Records"), "20011");
    EXPECT_EQ(f.t.Query("SELECT count(*) || ':' || count(Person) FROM Records"), "20006:13337");
}

// Triggers remade many at a time, their schema entries written at once, end as CREATE and
// DROP TRIGGER one by one leave them: the same entries in the same order, the same version of
// the schema, and the rules still enforced.
TEST(TableDefBatch, TriggersWrittenAtOnceEndAsMadeOneByOne)
{
    auto run = [](size_t atOnce, bool deferred) {
        const size_t was = dao::detail::SetTriggersWrittenAtOnce(atOnce);
        auto f = std::make_unique<Fixture>(5, true);
        TableDef td(f->t.Db());
        td.Open("Records");
        for (int i = 0; i < 45; ++i)
            td.CreateField(MakeField(QStringLiteral("Extra%1").arg(i), dbText, 10, dbVariableField, true));
        if (deferred) {
            f->t.Db().BeginTrans();
            f->t.Db().DeferTriggers();
        }
        // A field placed first renumbers every update trigger of the table.
        td.CreateField(MakeField("First", dbText, 5, dbVariableField, true, QString(), false, 1));
        td.Close();
        f->t.Db().Execute("UPDATE Records SET Extra3='x' WHERE rowid=1", dbFailOnError);
        if (deferred)
            f->t.Db().CommitTrans();
        dao::detail::SetTriggersWrittenAtOnce(was);
        return f;
    };
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "at each change");
        const auto one = run(std::numeric_limits<size_t>::max(), deferred);
        const auto together = run(1, deferred);
        EXPECT_EQ(Dump(together->t), Dump(one->t));
        EXPECT_EQ(together->t.Query("PRAGMA schema_version"), one->t.Query("PRAGMA schema_version"));
        EXPECT_EQ(ErrorOf([&] { together->t.Exec("UPDATE Records SET Extra40='much too long'"); }), kErrFieldTooSmall);
        EXPECT_EQ(ErrorOf([&] { together->t.Exec("INSERT INTO Records(Plot, First) VALUES('p', 'too long')"); }),
                  kErrFieldTooSmall);
    }
}

// A large table's rebuild keeps the SQLite indexes whose keys stay, in the leading run of its
// indexes, and makes the others: the file ends as when it makes every index again, and the
// kept indexes stay where they are.
TEST(TableDefBatch, ALargeRebuildKeepsTheIndexesWhoseKeysStay)
{
    struct Case {
        const char* name;
        std::function<void(TableDef&)> change;
        QStringList kept;
    };
    const std::vector<Case> cases = {
        {"a field without an index deleted", [](TableDef& td) { td.DeleteField("Early"); }, {"Plot", "Note", "Person"}},
        {"an indexed text made longer",
         [](TableDef& td) { td.AlterField("Note", MakeField("Note", dbText, 40, dbVariableField, true, QString(), false, 5)); },
         {"Plot", "Note", "Person"}},
        {"the second index's field made a number",
         [](TableDef& td) { td.AlterField("Note", MakeField("Note", dbLong, 4, dbFixedField, false, QString(), false, 5)); },
         {"Plot"}},
        {"the first index's field made a number",
         [](TableDef& td) { td.AlterField("Plot", MakeField("Plot", dbLong, 4, dbFixedField, false, "0", false, 2)); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](bool carried, QStringList& kept) {
            const bool was = dao::detail::SetIndexesCarried(carried);
            auto f = std::make_unique<Fixture>(20010, false);
            TableDef td(f->t.Db());
            td.Open("Records");
            td.CreateIndex(MakeIndex("Note", false, false));
            td.CreateIndex(MakeIndex("Person", false, false));
            const QHash<QString, QString> before = f->IndexRoots("Records");
            c.change(td);
            td.Close();
            const QHash<QString, QString> after = f->IndexRoots("Records");
            for (const char* ix : {"Plot", "Note", "Person"})
                if (before.value(ix) == after.value(ix))
                    kept << ix;
            dao::detail::SetIndexesCarried(was);
            return f;
        };
        QStringList kept, none;
        const auto made = run(false, none);
        const auto carried = run(true, kept);
        EXPECT_EQ(none, QStringList());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(Dump(carried->t), Dump(made->t));
        // The check reads every index against the table's rows.
        EXPECT_EQ(carried->t.Query("PRAGMA integrity_check"), "ok");
    }
}

// A large table renamed keeps the SQLite indexes stored as its definition makes them, in the
// leading run of its indexes, under their new names, and makes the others: the file ends as
// when every index is dropped and made again, statistics included.
TEST(TableDefBatch, ALargeTableRenamedKeepsItsIndexes)
{
    struct Case {
        const char* name;
        bool noteStoredOtherwise;
        QStringList kept;
    };
    const std::vector<Case> cases = {
        {"every index as made", false, {"Plot", "Note", "Person"}},
        {"the second index stored otherwise", true, {"Plot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](bool carried, QStringList& kept) {
            const bool was = dao::detail::SetIndexesCarried(carried);
            auto f = std::make_unique<Fixture>(20010, true);
            TableDef td(f->t.Db());
            td.Open("Records");
            td.CreateIndex(MakeIndex("Note", false, false));
            td.CreateIndex(MakeIndex("Person", false, false));
            if (c.noteStoredOtherwise) {
                f->t.Exec("DROP INDEX \"kavro_ix_Records.Note\"");
                f->t.Exec("CREATE INDEX \"kavro_ix_Records.Note\" on Records(Note)");
            }
            f->t.Exec("ANALYZE");
            const QHash<QString, QString> before = f->IndexRoots("Records");
            td.SetName("Entries");
            td.Close();
            const QHash<QString, QString> after = f->IndexRoots("Entries");
            for (const char* ix : {"Plot", "Note", "Person"})
                if (after.value(ix) == before.value(ix))
                    kept << ix;
            dao::detail::SetIndexesCarried(was);
            return f;
        };
        QStringList kept, none;
        const auto made = run(false, none);
        const auto carried = run(true, kept);
        EXPECT_EQ(none, QStringList());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(Dump(carried->t), Dump(made->t));
        EXPECT_EQ(carried->t.Query("SELECT count(*) FROM sqlite_stat1 WHERE idx LIKE 'kavro_ix_Records.%'"), "0");
        EXPECT_EQ(carried->t.Query("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(carried->t.Query("SELECT count(*) FROM Entries INDEXED BY \"kavro_ix_Entries.Note\" WHERE Note='note 7'"), "1");
    }
}

namespace {

// The file as its content reads, wherever the entries of the schema stand: the schema entries
// sorted, the order of each table's indexes and triggers, each table's columns and its rows by
// rowid, the counters' sequences by name.
std::string Content(TestDatabase& t)
{
    QStringList out;
    auto rows = [&t](const QString& sql) { return Rows(t, sql); };
    out << rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    out << rows("SELECT tbl_name, group_concat(name) FROM (SELECT tbl_name, name FROM sqlite_master"
                " WHERE type IN ('index','trigger') ORDER BY rowid) GROUP BY tbl_name ORDER BY tbl_name");
    for (const QString& table : rows("SELECT name FROM sqlite_master WHERE type='table' AND substr(name,1,7)<>'sqlite_' ORDER BY name")) {
        const QString name = table.section(u':', 1);
        out << name << rows(QStringLiteral("SELECT * FROM pragma_table_info('%1')").arg(name))
            << rows(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(name));
    }
    out << rows("SELECT * FROM sqlite_sequence ORDER BY name");
    if (!t.Query("SELECT name FROM sqlite_master WHERE name='sqlite_stat1'").isEmpty())
        out << rows("SELECT * FROM sqlite_stat1 ORDER BY tbl, idx");
    return out.join(u'\n').toStdString();
}

} // namespace

// Fields added to a table of few rows, which is made anew, end as ALTER TABLE ADD COLUMN leaves
// them: the same stored statements, rows and statistics, Null in the new fields of the rows
// there and the default for a new record; a table with a trigger of its own keeps it through
// ADD COLUMN.
TEST(TableDefBatch, FieldsAddedToASmallTableEndAsAddColumn)
{
    const FieldInfo flag = MakeField("Flag", dbBoolean, 1, dbFixedField, false, "0", false, 2);
    const FieldInfo code = MakeField("Code", dbText, 8, dbVariableField, true, "\"new\"", true, 9);
    struct Case {
        const char* name;
        const char* table;
        int rows;
        bool stored;
        std::vector<FieldInfo> fields;
        const char* setUp;
    };
    const std::vector<Case> cases = {
        {"one field with a default, before the others", "Records", 40, true, {flag}, nullptr},
        {"two fields, a table with a field added before", "Records", 40, false, {flag, code}, nullptr},
        {"the primary table of two relations", "Persons", 0, true, {code}, nullptr},
        {"an empty table whose counter went on", "Books", 0, true, {flag, code}, "DELETE FROM Books"},
        {"a table with a trigger of its own", "Records", 3, true, {code},
         "CREATE TRIGGER own AFTER INSERT ON Records BEGIN SELECT 1; END"},
        {"a table a statement still reads", "Records", 3, true, {code}, "reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool madeAnew = false;
        auto run = [&](bool copied) {
            const bool was = dao::detail::SetSmallTablesMadeAnew(copied);
            auto f = std::make_unique<Fixture>(c.rows, c.stored);
            const bool reading = c.setUp && QByteArray(c.setUp) == "reading";
            if (c.setUp && !reading)
                f->t.Exec(c.setUp);
            // An entry behind the table's own, so that the table made anew stands after it, and
            // SQLite's statistics, which ALTER TABLE leaves.
            f->t.Exec("CREATE VIEW Behind AS SELECT 1");
            f->t.Exec("ANALYZE");
            // SQLite drops no table that a statement still reads; ALTER TABLE then adds the field.
            sqlite3_stmt* reader = nullptr;
            if (reading) {
                sqlite3_prepare_v2(f->t.Db().Handle(), "SELECT * FROM Records", -1, &reader, nullptr);
                EXPECT_EQ(sqlite3_step(reader), SQLITE_ROW);
            }
            const QString root = QStringLiteral("SELECT rowid FROM sqlite_master WHERE name='%1'").arg(c.table);
            const QString before = f->t.Query(root);
            TableDef td(f->t.Db());
            td.Open(c.table);
            if (c.fields.size() == 1)
                td.CreateField(c.fields.front());
            else
                td.CreateFields(c.fields);
            td.Close();
            sqlite3_finalize(reader);
            madeAnew = f->t.Query(root) != before;
            dao::detail::SetSmallTablesMadeAnew(was);
            return f;
        };
        const auto altered = run(false);
        EXPECT_FALSE(madeAnew);
        const auto copied = run(true);
        const bool ownTrigger = c.setUp && QByteArray(c.setUp).startsWith("CREATE TRIGGER");
        EXPECT_EQ(madeAnew, !ownTrigger && !(c.setUp && QByteArray(c.setUp) == "reading"));
        EXPECT_EQ(Content(copied->t), Content(altered->t));
        EXPECT_EQ(copied->t.Query("PRAGMA integrity_check"), "ok");
        const QString table = QString::fromLatin1(c.table);
        if (ownTrigger) {
            EXPECT_EQ(copied->t.Query("SELECT count(*) FROM sqlite_master WHERE name='own'"), "1");
        }
        QStringList held;
        for (const FieldInfo& field : c.fields)
            held << field.name + QStringLiteral(" IS NOT NULL");
        EXPECT_EQ(copied->t.Query(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, held.join(" OR "))), "0");
        // A new record takes the defaults, and the rules of the new fields hold.
        for (auto* f : {copied.get(), altered.get()}) {
            if (table == "Records")
                f->t.Exec("INSERT INTO Records(Plot) VALUES('p9')");
            else
                f->t.Exec(QStringLiteral("INSERT INTO \"%1\"(\"%2\") VALUES('z')").arg(table, table == "Books" ? "Book" : "Person"));
        }
        EXPECT_EQ(Content(copied->t), Content(altered->t));
        const bool withCode = c.fields.back().name == "Code";
        if (withCode) {
            EXPECT_EQ(copied->t.Query(QStringLiteral("SELECT Code FROM \"%1\" ORDER BY rowid DESC LIMIT 1").arg(table)), "new");
            EXPECT_EQ(ErrorOf([&] { copied->t.Exec(QStringLiteral("UPDATE \"%1\" SET Code=NULL").arg(table)); }), kErrRequired);
        } else {
            EXPECT_EQ(copied->t.Query(QStringLiteral("SELECT Flag FROM \"%1\" ORDER BY rowid DESC LIMIT 1").arg(table)), "0");
        }
    }
}

// A table of few rows renamed by making it anew ends as ALTER TABLE RENAME leaves it: the
// foreign keys of the tables that lead to it and its own name it, its rows, indexes and counter
// go with it; with a view in the file, which RENAME would rewrite, RENAME runs.
TEST(TableDefBatch, ASmallTableRenamedEndsAsRename)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* setUp;
        bool madeAnew;
    };
    const std::vector<Case> cases = {
        {"the primary table of a relation", "Persons", "People", nullptr, true},
        {"the related table of two, its counter gone on", "Records", "Entries", "DELETE FROM Records WHERE ID > 30", true},
        {"a file with a view", "Books", "Volumes", "CREATE VIEW Shelf AS SELECT Book FROM Books", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool madeAnew = false;
        auto run = [&](bool copied) {
            const bool was = dao::detail::SetSmallTablesMadeAnew(copied);
            auto f = std::make_unique<Fixture>(40, true);
            if (c.setUp)
                f->t.Exec(c.setUp);
            f->t.Exec("CREATE TABLE Behind(a)");
            f->t.Exec("ANALYZE");
            const QString entry = QStringLiteral("SELECT max(rowid) FROM sqlite_master WHERE type='table'");
            const QString last = f->t.Query(entry);
            TableDef td(f->t.Db());
            td.Open(c.from);
            td.SetName(c.to);
            td.Close();
            madeAnew = f->t.Query(QStringLiteral("SELECT rowid FROM sqlite_master WHERE name='%1'").arg(c.to)).toInt() > last.toInt();
            dao::detail::SetSmallTablesMadeAnew(was);
            return f;
        };
        const auto renamed = run(false);
        EXPECT_FALSE(madeAnew);
        const auto copied = run(true);
        EXPECT_EQ(madeAnew, c.madeAnew);
        EXPECT_EQ(Content(copied->t), Content(renamed->t));
        EXPECT_EQ(copied->t.Query("PRAGMA integrity_check"), "ok");
        // The relations hold under the new name, and the counter goes on.
        for (auto* f : {copied.get(), renamed.get()}) {
            const QString records = c.from == QLatin1String("Records") ? c.to : "Records";
            EXPECT_EQ(ErrorOf([&] { f->t.Exec(QStringLiteral("INSERT INTO \"%1\"(Plot, Person) VALUES('p', 'nobody')").arg(records)); }),
                      kErrRelatedRecordRequired);
            f->t.Exec(QStringLiteral("INSERT INTO \"%1\"(Plot, Person) VALUES('p', 'ann')").arg(records));
        }
        EXPECT_EQ(Content(copied->t), Content(renamed->t));
    }
}
