// The set-based part of a table merge. With the source file attached to the goal's
// connection, one statement per table joins the source records to the goal's on the key
// fields and tells which source records the goal lacks and which find one goal record that
// is the same in every compared field; the first are appended by one statement in the
// source's order, the second need nothing. Every other record (a Null key, a key the source
// holds twice, a goal record that differs or several of them, values the record sets would
// convert) is merged one by one as before.
#pragma once

#include "RecordMerge.h"

#include <QString>
#include <optional>
#include <vector>

namespace dao { class Database; }

namespace merge {

// Attaches the source file to the goal's connection, read only in effect (nothing is ever
// written through it), for the life of the object; nothing is attached where the engine
// refuses (inside a transaction).
class AttachedSource {
public:
    AttachedSource(dao::Database& goal, const QString& sourcePath);
    ~AttachedSource();
    AttachedSource(const AttachedSource&) = delete;
    AttachedSource& operator=(const AttachedSource&) = delete;

private:
    dao::Database& m_goal;
    bool m_attached = false;
};

enum class Planned : char { ByRecord, Append, Same };

struct TablePlan {
    std::vector<long long> rowids;   // the source records in the order of the source set
    std::vector<Planned> kinds;      // for each of them
    long appends = 0;
};

// The plan of the table's source records, or nothing where the set-based way does not
// apply (no attached source, a set with a filter or a sort, keys or fields of types it
// does not compare exactly).
std::optional<TablePlan> PlanTable(dao::Database& goal, const dao::Database& source, const dao::Recordset& sourceSet,
                                   const std::vector<FieldRule>& fields, const QString& table,
                                   const QStringList& keys);

// Appends the planned records to the goal table in the source's order, each field the
// record set would copy with the source's value (a Null takes the column's default).
// Throws dao::Error.
void AppendPlanned(dao::Database& goal, const std::vector<FieldRule>& fields, const QString& table,
                   const TablePlan& plan);

} // namespace merge
