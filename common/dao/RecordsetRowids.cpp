// The table-valued function over a bound key list (see RecordsetRowidsInt.h).
#include "RecordsetRowidsInt.h"

#include <new>
#include <sqlite3.h>

namespace dao::detail {

namespace {

// Lets an SQL statement read a list of keys held in the caller's memory as if it were a table.
// RegisterRowids hands SQLite the callbacks that MakeModule gathers: BestIndex accepts a plan
// where it supplies the list, Filter takes the pointer from the bound parameter, and Next and Eof
// walk it. The cursor keeps that bare pointer, so the list must stay in place, unchanged, while
// the statement runs.
enum Column { kListColumn = 0, kRowidColumn = 1 };

// base must stay the first member: SQLite holds a pointer to it, which the callbacks cast back to
// the whole Cursor.
struct Cursor {
    sqlite3_vtab_cursor base{};
    const RowidList* list = nullptr;
    size_t at = 0;
};

int Connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(kavro_rowids HIDDEN, kavro_rowid HIDDEN)");
    if (rc != SQLITE_OK)
        return rc;
    auto* vtab = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (!vtab)
        return SQLITE_NOMEM;
    *vtab = sqlite3_vtab{};
    *out = vtab;
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab)
{
    sqlite3_free(vtab);
    return SQLITE_OK;
}

// Only with the list given: the function is never a scan of its own.
int BestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.iColumn == kListColumn && c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            if (!c.usable)
                return SQLITE_CONSTRAINT;
            // argvIndex 1 makes the list arrive as argv[0] in Filter; omit tells SQLite that it
            // need not test the equality again, which the Null from ColumnValue would not pass.
            info->aConstraintUsage[i].argvIndex = 1;
            info->aConstraintUsage[i].omit = 1;
            info->idxNum = 1;
            info->estimatedCost = 1.0;
            info->estimatedRows = 1000;
            // Claiming the order spares a sort and holds only because the list is ascending.
            if (info->nOrderBy == 1 && info->aOrderBy[0].iColumn == kRowidColumn && !info->aOrderBy[0].desc)
                info->orderByConsumed = 1;
            return SQLITE_OK;
        }
    }
    return SQLITE_CONSTRAINT;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    auto* cursor = new (std::nothrow) Cursor;
    if (!cursor)
        return SQLITE_NOMEM;
    *out = &cursor->base;
    return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cur)
{
    delete reinterpret_cast<Cursor*>(cur);
    return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* cur, int, const char*, int argc, sqlite3_value** argv)
{
    auto* c = reinterpret_cast<Cursor*>(cur);
    // A value not bound under this type name gives a null pointer, which Eof treats as an empty
    // list.
    c->list = argc > 0 ? static_cast<const RowidList*>(sqlite3_value_pointer(argv[0], kRowidListType)) : nullptr;
    c->at = 0;
    return SQLITE_OK;
}

int Next(sqlite3_vtab_cursor* cur)
{
    auto* c = reinterpret_cast<Cursor*>(cur);
    // For the keys 3, 3, 7 the cursor goes from place 0 to 2, then to 3, the end.
    const int64_t key = c->list->keys[c->at].first;
    do
        ++c->at;
    while (c->at < c->list->count && c->list->keys[c->at].first == key);
    return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* cur)
{
    const auto* c = reinterpret_cast<const Cursor*>(cur);
    return !c->list || c->at >= c->list->count;
}

int ColumnValue(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int column)
{
    const auto* c = reinterpret_cast<const Cursor*>(cur);
    if (column == kRowidColumn)
        sqlite3_result_int64(ctx, c->list->keys[c->at].first);
    else
        sqlite3_result_null(ctx);
    return SQLITE_OK;
}

int Rowid(sqlite3_vtab_cursor* cur, sqlite3_int64* out)
{
    const auto* c = reinterpret_cast<const Cursor*>(cur);
    *out = c->list->keys[c->at].first;
    return SQLITE_OK;
}

sqlite3_module MakeModule()
{
    sqlite3_module m{};
    m.iVersion = 0;
    m.xCreate = nullptr;   // eponymous only
    m.xConnect = Connect;
    m.xBestIndex = BestIndex;
    m.xDisconnect = Disconnect;
    m.xDestroy = Disconnect;
    m.xOpen = Open;
    m.xClose = Close;
    m.xFilter = Filter;
    m.xNext = Next;
    m.xEof = Eof;
    m.xColumn = ColumnValue;
    m.xRowid = Rowid;
    return m;
}

} // namespace

void RegisterRowids(sqlite3* db)
{
    // SQLite keeps this pointer, so the module has to outlive the connections.
    static const sqlite3_module module = MakeModule();
    sqlite3_create_module_v2(db, kRowidListType, &module, nullptr, nullptr);
}

} // namespace dao::detail
