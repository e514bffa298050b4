// The metadata tables: creating them, reading them into a Schema, writing them back.
#include "SchemaInt.h"
#include "StatementInt.h"

#include <algorithm>

namespace dao::detail {

namespace {

// Keeps the structure of a database in six tables of its own and converts it between rows and a
// Schema in memory. CreateMetadata makes the tables in a new file; LoadSchema checks that they are
// there and has ReadSchema build the connection's Schema. After a change, WriteTableMeta and
// WriteRelationsMeta replace the stored rows, while Schema::Put brings a Schema in memory to the
// same state. Order is kept in the seq columns, which are numbered from the vectors' order on
// writing and sorted by on reading. Names are compared without regard to letter case throughout.
const char* const kMetadataSql[] = {
    "CREATE TABLE kavro_tables("
    " name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,"
    " attributes INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE kavro_fields("
    " table_name TEXT NOT NULL COLLATE NOCASE,"
    " seq INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL,"
    " size INTEGER NOT NULL,"
    " attributes INTEGER NOT NULL,"
    " allow_zero_length INTEGER NOT NULL,"
    " required INTEGER NOT NULL,"
    " default_value TEXT NOT NULL,"
    " ordinal_position INTEGER NOT NULL,"
    " PRIMARY KEY(table_name, name))",
    "CREATE TABLE kavro_indexes("
    " table_name TEXT NOT NULL COLLATE NOCASE,"
    " seq INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " is_primary INTEGER NOT NULL,"
    " is_unique INTEGER NOT NULL,"
    " clustered INTEGER NOT NULL,"
    " ignore_nulls INTEGER NOT NULL,"
    " required INTEGER NOT NULL,"
    " is_foreign INTEGER NOT NULL,"
    " PRIMARY KEY(table_name, name))",
    "CREATE TABLE kavro_index_fields("
    " table_name TEXT NOT NULL COLLATE NOCASE,"
    " index_name TEXT NOT NULL COLLATE NOCASE,"
    " seq INTEGER NOT NULL,"
    " field_name TEXT NOT NULL,"
    " descending INTEGER NOT NULL,"
    " PRIMARY KEY(table_name, index_name, seq))",
    "CREATE TABLE kavro_relations("
    " name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,"
    " seq INTEGER NOT NULL,"
    " table_name TEXT NOT NULL,"
    " foreign_table TEXT NOT NULL,"
    " attributes INTEGER NOT NULL)",
    "CREATE TABLE kavro_relation_fields("
    " relation_name TEXT NOT NULL COLLATE NOCASE,"
    " seq INTEGER NOT NULL,"
    " field_name TEXT NOT NULL,"
    " foreign_name TEXT NOT NULL,"
    " PRIMARY KEY(relation_name, seq))",
};

// Marks a file as a database of this system ("KAVR").
constexpr int kApplicationId = 0x4B415652;

// Compares the names as they stand; callers that accept bracketed names strip them first.
bool SameName(const QString& a, const QString& b)
{
    // Names differ in length far more often than in letter case.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The order of the tables in a Schema: by name without regard to case, then by case.
bool TableBefore(const Table& a, const Table& b)
{
    // "plots" and "PLOTS" compare equal here, so the second comparison decides and puts "PLOTS"
    // first. Sorting and inserting must both use this order, or upper_bound in Put would search a
    // list that is not sorted its way.
    const int c = a.name.compare(b.name, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.name < b.name;
}

} // namespace

QString StripBrackets(const QString& name)
{
    // Blanks go first, so " [Plots] " also gives "Plots". One pair is taken off and what lies
    // inside is not trimmed: "[[A]]" gives "[A]", and "[]" gives an empty name. A lone "[" is too
    // short to be a pair and stays.
    QString n = name.trimmed();
    if (n.size() >= 2 && n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
        n = n.mid(1, n.size() - 2);
    return n;
}

namespace {

// The text between two quotes, each quote in it doubled.
QString Quoted(const QString& text, QChar quote)
{
    const QStringView view(text);
    QString s;
    s.reserve(text.size() + 8);
    s += quote;
    qsizetype from = 0;
    // Each round copies the text up to and including a quote, then adds the quote once more. For
    // a"b in double quotes: the quote is at 1, so a" and another " are added, from becomes 2, and
    // the rest, b, follows after the loop, giving "a""b".
    for (qsizetype at = view.indexOf(quote); at >= 0; at = view.indexOf(quote, at + 1)) {
        s += view.mid(from, at + 1 - from);
        s += quote;
        from = at + 1;
    }
    s += view.mid(from);
    s += quote;
    return s;
}

} // namespace

QString Ident(const QString& name)
{
    return Quoted(name, QLatin1Char('"'));
}

QString Literal(const QString& text)
{
    return Quoted(text, QLatin1Char('\''));
}

void RequireValidName(const QString& name)
{
    // The test for an empty name has to come first, since front() needs a character. A name of 64
    // characters still passes, one of 65 does not.
    bool ok = !name.isEmpty() && name.size() <= 64 && !name.front().isSpace();
    for (const QChar ch : name)
        if (ch.unicode() < 32 || QStringLiteral(".![]`").contains(ch))
            ok = false;
    // Both prefixes are reserved: "kavro_" for the metadata tables and the generated indexes and
    // triggers, "sqlite_" by SQLite for its own objects. Letter case is ignored because SQLite
    // ignores it in object names, so "KAVRO_x" is refused too.
    if (ok && (name.startsWith(QLatin1String("kavro_"), Qt::CaseInsensitive)
               || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)))
        ok = false;
    if (!ok)
        throw Error(3125, QStringLiteral("'%1' isn't a valid name. Make sure that it does not "
                                         "include invalid characters or punctuation and that it "
                                         "is not too long.").arg(name));
}

bool IsValidType(short type)
{
    switch (type) {
    case dbBoolean: case dbByte: case dbInteger: case dbLong: case dbCurrency: case dbSingle:
    case dbDouble: case dbDate: case dbText: case dbLongBinary: case dbMemo: case dbGUID:
        return true;
    default:
        return false;
    }
}

ColumnMeta ColumnFromInfo(const FieldInfo& f)
{
    ColumnMeta c;
    c.name = StripBrackets(f.name);
    c.type = f.type;
    // Only a text field keeps the size it is given: 30 stays 30, while 0 or less becomes 50. For
    // the other types the given size is ignored and the type's own is taken.
    if (f.type == dbText)
        c.size = f.size > 0 ? f.size : 50;
    else
        c.size = DefaultSizeOf(f.type);
    c.attributes = f.attributes;
    c.allowZeroLength = f.allowZeroLength;
    c.required = f.required;
    c.defaultValue = (f.attributes & dbAutoIncrField) ? QString() : f.defaultValue;
    c.ordinal = f.ordinalPosition;
    return c;
}

FieldInfo InfoFromColumn(const ColumnMeta& c)
{
    FieldInfo f;
    f.name = c.name;
    f.type = c.type;
    f.size = c.size;
    f.attributes = c.attributes;
    f.allowZeroLength = c.allowZeroLength;
    f.defaultValue = c.defaultValue;
    f.required = c.required;
    f.ordinalPosition = c.ordinal;
    return f;
}

void ThrowNotFound(const QString& item)
{
    Q_UNUSED(item);
    throw Error(kErrItemNotFound, QStringLiteral("Item not found in this collection."));
}

// The pointer leads into the columns vector, so it holds only until columns are added, removed or
// sorted.
const ColumnMeta* TableMeta::Find(const QString& column) const
{
    const QString n = StripBrackets(column);
    for (const ColumnMeta& c : columns)
        if (SameName(c.name, n))
            return &c;
    return nullptr;
}

ColumnMeta* Table::FindColumn(const QString& column)
{
    // The table is not const here, so the const that the shared look-up adds can be cast away
    // again.
    return const_cast<ColumnMeta*>(Find(column));
}

const IndexInfo* Table::FindIndex(const QString& index) const
{
    const QString n = StripBrackets(index);
    for (const IndexInfo& i : indexes)
        if (SameName(i.name, n))
            return &i;
    return nullptr;
}

const ColumnMeta* Table::Counter() const
{
    for (const ColumnMeta& c : columns)
        if (c.attributes & dbAutoIncrField)
            return &c;
    return nullptr;
}

void Table::SortColumns()
{
    // The sort must be stable, because columns with equal ordinals keep the order they had: A, B,
    // C with the ordinals 2, 1, 1 become B, C, A.
    std::stable_sort(columns.begin(), columns.end(), [](const ColumnMeta& a, const ColumnMeta& b) {
        return a.ordinal < b.ordinal;
    });
}

// The result points into the tables vector; Put and Remove move its elements, so look the table up
// again after either.
const Table* Schema::Find(const QString& table) const
{
    const QString n = StripBrackets(table);
    for (const Table& t : tables)
        if (SameName(t.name, n))
            return &t;
    return nullptr;
}

void Schema::Remove(const QString& table)
{
    // The name is held in a string of its own, so the argument may be the name of the very table
    // that is erased. A name not found changes nothing.
    const QString n = StripBrackets(table);
    std::erase_if(tables, [&](const Table& t) { return SameName(t.name, n); });
}

void Schema::Put(const Table& t, const QString& replaced)
{
    // Two removals serve a rename: the entry under the old name goes, and so does one that already
    // bears the new name, which leaves a single entry for the table. Both run before t is copied,
    // so t must not be an element of this schema's tables.
    Remove(replaced.isEmpty() ? t.name : replaced);
    Remove(t.name);
    Table put = t;
    put.SortColumns();
    // The insertion keeps the vector in TableBefore order without sorting it again. std::move is
    // only a cast here, so upper_bound still reads a filled put, whichever argument is evaluated
    // first.
    tables.insert(std::upper_bound(tables.begin(), tables.end(), put, TableBefore), std::move(put));
}

// Unlike the look-ups of tables, columns and indexes, this one does not strip brackets from the
// name.
const RelationInfo* Schema::FindRelation(const QString& name) const
{
    for (const RelationInfo& r : relations)
        if (SameName(r.name, name))
            return &r;
    return nullptr;
}

const TableMeta* FindTable(Connection& c, const QString& name)
{
    // A connection whose schema has not been loaded gives nullptr, the same as an unknown table.
    return c.schema ? c.schema->Find(name) : nullptr;
}

void CreateMetadata(Connection& c)
{
    // One transaction holds the tables and the application id, so a failure partway leaves none of
    // them behind. BEGIN stands outside the try block: if it fails, this function has no
    // transaction to roll back. The connection's schema is not set here; LoadSchema does that.
    ExecRaw(c.db, QStringLiteral("BEGIN"));
    try {
        for (const char* sql : kMetadataSql)
            ExecRaw(c.db, QString::fromLatin1(sql));
        ExecRaw(c.db, QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId));
        ExecRaw(c.db, QStringLiteral("COMMIT"));
    } catch (...) {
        // A full disk or an I/O error may have ended the transaction already; the error
        // that failed it is the one to report.
        if (!sqlite3_get_autocommit(c.db))
            sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::shared_ptr<Schema> ReadSchema(sqlite3* db)
{
    auto s = std::make_shared<Schema>();
    {
        Statement st(db, QStringLiteral("SELECT name, attributes FROM kavro_tables"));
        while (st.Step()) {
            Table t;
            t.name = st.Text(0);
            t.attributes = long(st.Int64(1));
            s->tables.push_back(std::move(t));
        }
    }
    // This has to come before any look-up: the helper below keeps a pointer into the vector, which
    // sorting would leave on another table. No table is added after this point for the same
    // reason.
    std::sort(s->tables.begin(), s->tables.end(), TableBefore);
    // The rows come grouped by table: the last table found is tried first.
    Table* last = nullptr;
    auto table = [&](const QString& name) -> Table* {
        // A name that is not found leaves last null, so the next row searches afresh. The callers
        // skip such rows, and fields or indexes without a table entry therefore never reach the
        // Schema.
        if (!last || !SameName(last->name, name))
            last = const_cast<Table*>(s->Find(name));
        return last;
    };
    {
        Statement st(db, QStringLiteral(
            "SELECT table_name, name, type, size, attributes, allow_zero_length, required,"
            " default_value, ordinal_position FROM kavro_fields ORDER BY table_name, seq"));
        while (st.Step()) {
            Table* t = table(st.Text(0));
            if (!t)
                continue;
            ColumnMeta col;
            col.name = st.Text(1);
            col.type = short(st.Int64(2));
            col.size = long(st.Int64(3));
            col.attributes = long(st.Int64(4));
            col.allowZeroLength = st.Int64(5) != 0;
            col.required = st.Int64(6) != 0;
            col.defaultValue = st.Text(7);
            col.ordinal = short(st.Int64(8));
            t->columns.push_back(std::move(col));
        }
    }
    // The columns were read in seq order, which the stable sort keeps among equal ordinals.
    for (Table& t : s->tables)
        t.SortColumns();
    {
        Statement st(db, QStringLiteral(
            "SELECT table_name, name, is_primary, is_unique, clustered, ignore_nulls, required,"
            " is_foreign FROM kavro_indexes ORDER BY table_name, seq"));
        while (st.Step()) {
            Table* t = table(st.Text(0));
            if (!t)
                continue;
            IndexInfo ix;
            ix.name = st.Text(1);
            ix.primary = st.Int64(2) != 0;
            ix.unique = st.Int64(3) != 0;
            ix.clustered = st.Int64(4) != 0;
            ix.ignoreNulls = st.Int64(5) != 0;
            ix.required = st.Int64(6) != 0;
            ix.foreign = st.Int64(7) != 0;
            t->indexes.push_back(std::move(ix));
        }
    }
    {
        // The indexes must have been read by now, since each row is attached to an index found by
        // name; a row whose index is unknown is passed over. Sorting by seq gives the fields their
        // order within the index key.
        Statement st(db, QStringLiteral(
            "SELECT table_name, index_name, field_name, descending FROM kavro_index_fields"
            " ORDER BY table_name, index_name, seq"));
        while (st.Step()) {
            Table* t = table(st.Text(0));
            if (!t)
                continue;
            auto* ix = const_cast<IndexInfo*>(t->FindIndex(st.Text(1)));
            if (ix)
                ix->fields.push_back({st.Text(2), st.Int64(3) != 0});
        }
    }
    {
        Statement st(db, QStringLiteral(
            "SELECT name, table_name, foreign_table, attributes FROM kavro_relations ORDER BY seq"));
        while (st.Step()) {
            RelationInfo r;
            r.name = st.Text(0);
            r.table = st.Text(1);
            r.foreignTable = st.Text(2);
            r.attributes = long(st.Int64(3));
            s->relations.push_back(std::move(r));
        }
    }
    {
        // Works like the index fields: the relations are already in the Schema, and a row that
        // names none of them is skipped.
        Statement st(db, QStringLiteral(
            "SELECT relation_name, field_name, foreign_name FROM kavro_relation_fields"
            " ORDER BY relation_name, seq"));
        while (st.Step()) {
            auto* r = const_cast<RelationInfo*>(s->FindRelation(st.Text(0)));
            if (r)
                r->fields.push_back({st.Text(1), st.Text(2)});
        }
    }
    return s;
}

std::shared_ptr<Schema> CopySchema(const Schema& s)
{
    return std::make_shared<Schema>(s);
}

void LoadSchema(Connection& c)
{
    // A file without our metadata tables is not a database of this system.
    bool ours = false;
    // Reading sqlite_master is where a file that is not an SQLite database shows itself, since
    // SQLite does not read the file's content on opening it. An error here and a count below six,
    // say five tables of the six, both end in the same "unrecognized format" error.
    try {
        Statement st(c.db, QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN"
            " ('kavro_tables','kavro_fields','kavro_indexes','kavro_index_fields',"
            "'kavro_relations','kavro_relation_fields')"));
        ours = st.Step() && st.Int64(0) == 6;
    } catch (const Error&) {
        ours = false;
    }
    if (!ours)
        throw Error(kErrNotDatabase, QStringLiteral("Unrecognized database format '%1'.").arg(c.path));
    // The assignment happens after the whole read has succeeded, so an error in ReadSchema leaves
    // the schema the connection had.
    c.schema = ReadSchema(c.db);
}

void WriteTableMeta(sqlite3* db, const Table& t)
{
    // Clearing the old rows first lets the same call serve a new table and a changed one, without
    // clashes on the primary keys. It clears by the table's present name, so for a rename the
    // caller must also delete the rows under the old name. No transaction is opened here; the
    // caller's has to hold the deletions and insertions together.
    DeleteTableMeta(db, t.name);
    {
        Statement st(db, QStringLiteral("INSERT INTO kavro_tables(name, attributes) VALUES(?,?)"));
        st.BindText(1, t.name);
        st.BindInt64(2, t.attributes);
        st.Step();
    }
    {
        Statement st(db, QStringLiteral(
            "INSERT INTO kavro_fields(table_name, seq, name, type, size, attributes,"
            " allow_zero_length, required, default_value, ordinal_position)"
            " VALUES(?,?,?,?,?,?,?,?,?,?)"));
        int seq = 0;
        for (const ColumnMeta& col : t.columns) {
            // SQLite refuses to bind values to a statement that has been stepped and not reset, so
            // the reset comes before the bindings in each round.
            st.Reset();
            st.BindText(1, t.name);
            st.BindInt64(2, seq++);
            st.BindText(3, col.name);
            st.BindInt64(4, col.type);
            st.BindInt64(5, col.size);
            st.BindInt64(6, col.attributes);
            st.BindInt64(7, col.allowZeroLength ? 1 : 0);
            st.BindInt64(8, col.required ? 1 : 0);
            st.BindText(9, col.defaultValue);
            st.BindInt64(10, col.ordinal);
            st.Step();
        }
    }
    {
        Statement st(db, QStringLiteral(
            "INSERT INTO kavro_indexes(table_name, seq, name, is_primary, is_unique, clustered,"
            " ignore_nulls, required, is_foreign) VALUES(?,?,?,?,?,?,?,?,?)"));
        Statement sf(db, QStringLiteral(
            "INSERT INTO kavro_index_fields(table_name, index_name, seq, field_name, descending)"
            " VALUES(?,?,?,?,?)"));
        int seq = 0;
        for (const IndexInfo& ix : t.indexes) {
            st.Reset();
            st.BindText(1, t.name);
            st.BindInt64(2, seq++);
            st.BindText(3, ix.name);
            st.BindInt64(4, ix.primary);
            st.BindInt64(5, ix.unique);
            st.BindInt64(6, ix.clustered);
            st.BindInt64(7, ix.ignoreNulls);
            st.BindInt64(8, ix.required);
            st.BindInt64(9, ix.foreign);
            st.Step();
            // Field numbers start at 0 again for each index, as seq is unique only within a table
            // and index: two indexes of two fields each give 0, 1 and 0, 1.
            int fseq = 0;
            for (const IndexFieldInfo& f : ix.fields) {
                sf.Reset();
                sf.BindText(1, t.name);
                sf.BindText(2, ix.name);
                sf.BindInt64(3, fseq++);
                sf.BindText(4, f.name);
                sf.BindInt64(5, f.descending);
                sf.Step();
            }
        }
    }
}

void DeleteTableMeta(sqlite3* db, const QString& table)
{
    // The compared columns are declared NOCASE, so rows are found whatever the letter case of the
    // ASCII letters in the name. Relations that mention the table stay; WriteRelationsMeta handles
    // those.
    for (const char* sql : {"DELETE FROM kavro_tables WHERE name=?",
                            "DELETE FROM kavro_fields WHERE table_name=?",
                            "DELETE FROM kavro_indexes WHERE table_name=?",
                            "DELETE FROM kavro_index_fields WHERE table_name=?"}) {
        Statement st(db, QString::fromLatin1(sql));
        st.BindText(1, table);
        st.Step();
    }
}

void WriteRelationsMeta(sqlite3* db, const std::vector<RelationInfo>& relations)
{
    // The whole set is replaced, so the vector must hold every relation of the database, not just
    // the changed ones; one left out is deleted. Numbering from 0 again makes the vector's order
    // the one ReadSchema gives back.
    ExecRaw(db, QStringLiteral("DELETE FROM kavro_relations"));
    ExecRaw(db, QStringLiteral("DELETE FROM kavro_relation_fields"));
    Statement st(db, QStringLiteral(
        "INSERT INTO kavro_relations(name, seq, table_name, foreign_table, attributes)"
        " VALUES(?,?,?,?,?)"));
    Statement sf(db, QStringLiteral(
        "INSERT INTO kavro_relation_fields(relation_name, seq, field_name, foreign_name)"
        " VALUES(?,?,?,?)"));
    int seq = 0;
    for (const RelationInfo& r : relations) {
        st.Reset();
        st.BindText(1, r.name);
        st.BindInt64(2, seq++);
        st.BindText(3, r.table);
        st.BindText(4, r.foreignTable);
        st.BindInt64(5, r.attributes);
        st.Step();
        int fseq = 0;
        for (const RelationFieldInfo& f : r.fields) {
            sf.Reset();
            sf.BindText(1, r.name);
            sf.BindInt64(2, fseq++);
            sf.BindText(3, f.name);
            sf.BindText(4, f.foreignName);
            sf.Step();
        }
    }
}

QStringList RelatedTables(const Schema& s, const QString& table)
{
    QStringList out;
    auto add = [&](const QString& n) {
        // A table related to itself is left out, and one reached by several relations is listed
        // once, in the spelling met first. For A with the relations A-B, C-A and a-b the result is
        // B, C.
        if (!SameName(n, table) && !out.contains(n, Qt::CaseInsensitive))
            out << n;
    };
    for (const RelationInfo& r : s.relations) {
        if (SameName(r.table, table))
            add(r.foreignTable);
        if (SameName(r.foreignTable, table))
            add(r.table);
    }
    return out;
}

} // namespace dao::detail
