// Internal to the data-access layer: the table-valued function kavro_rowids(list), which
// yields the keys of a list handed over by pointer, so that one statement joins a whole
// block of a record set's keys with its table (one row look-up per key, with no temporary
// list built in the engine per statement).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

struct sqlite3;

namespace dao::detail {

// The keys in ascending order, each with the place of its record in a block; a key listed
// several times in a row is yielded once.
struct RowidList {
    const std::pair<int64_t, size_t>* keys = nullptr;
    size_t count = 0;
};

// The pointer type of the bound list (sqlite3_bind_pointer).
inline constexpr const char* kRowidListType = "kavro_rowids";

// Registers the function on a connection: "SELECT k.kavro_rowid, ... FROM kavro_rowids(?) AS k
// CROSS JOIN [T] WHERE [T].rowid = k.kavro_rowid", the RowidList bound to the parameter.
// Both of its columns are hidden, so "*" names the table's columns only.
void RegisterRowids(sqlite3* db);

} // namespace dao::detail
