// The tables the merge tool knows, each with the one list of key fields that identifies a
// record across two databases. Merging, the per-table commands and the deciding of
// questions all take a table's keys from here, so a record is found the same way by all.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace merge {

struct TableDef {
    const char* table;                  // "Plots"
    const char* className;              // "CPlotsSet"
    std::array<const char*, 6> keys;    // "[PlotNumber]"; unused slots nullptr

    QString Name() const { return QString::fromLatin1(table); }
    // The key fields in use, with their brackets.
    QStringList Keys() const;
};

// The definition of a table by its name (exact); nullptr when the merge tool has none.
const TableDef* FindTableDef(const QString& table);
// The definitions of the named tables, in the given order.
std::vector<const TableDef*> TableDefs(std::initializer_list<const char*> tables);

// The 23 tables of defined terms, in the order they are merged.
const std::vector<const TableDef*>& MasterDataTables();
// The 18 data tables of the merge run, parents before their children.
const std::vector<const TableDef*>& DataTables();

} // namespace merge
