// The built-in description of the database file: the rows of every table, the indexes
// and the relations, held once as constant data. CDBStructureFunctions writes them into
// a CTableau for its callers; record-set bindings and table creation read them here.
#pragma once

#include "CatalogTypes.h"

#include <QAnyStringView>
#include <span>

namespace schema {

// The 42 tables, in the order of their names (AdministrationUnits ... WorkNames).
std::span<const TableInfo* const> Tables();

// The table of that name (exact, case-sensitive), or nullptr.
const TableInfo* TableCatalog(QAnyStringView tableName);
// The table whose record-set class has that name ("CPlotsSet"), or nullptr.
const TableInfo* TableCatalogByClassName(QAnyStringView className);

// The table Collections of a collections database file; not one of the 42.
const TableInfo& CollectionsCatalog();

// Earlier forms used by the update steps.
std::span<const FieldRow> SubstitutesOldFields();
std::span<const IndexRow> SubstitutesOldIndexes();
std::span<const FieldRow> SpecimensLiteratureOldFields();
std::span<const IndexRow> SpecimensLiteratureOldIndexes();

// The 40 relations, in the order they are created.
std::span<const RelationRow> Relations();

// The stem of a table in profile keys: the class name without its leading C and
// trailing Set ("CPlotsSet" gives "Plots"); other names come back unchanged.
QString TableStem(QAnyStringView className);

} // namespace schema
