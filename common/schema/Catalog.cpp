/*
 * Gives read access to the constant catalog without copying it: spans, pointers and references
 * lead straight to the rows. The two searches walk the same table list and return the first exact
 * match. The Collections table is not in that list and has its own accessor.
 */
#include "Catalog.h"

#include "CatalogData.h"

namespace schema {

std::span<const TableInfo* const> Tables()
{
    return data::kAllTables;
}

const TableInfo* TableCatalog(QAnyStringView tableName)
{
    for (const TableInfo* t : data::kAllTables)
        if (QAnyStringView::equal(tableName, QLatin1StringView(t->name)))
            return t;
    return nullptr;
}

const TableInfo* TableCatalogByClassName(QAnyStringView className)
{
    for (const TableInfo* t : data::kAllTables)
        if (QAnyStringView::equal(className, QLatin1StringView(t->className)))
            return t;
    return nullptr;
}

const TableInfo& CollectionsCatalog()
{
    return data::kCollectionsTable;
}

std::span<const FieldRow> SubstitutesOldFields()
{
    return data::kSubstitutesOldFieldRows;
}

// The earlier form shares the current indexes, so these may name only columns that both forms
// have.
std::span<const IndexRow> SubstitutesOldIndexes()
{
    return data::kSubstitutesTable.indexes;
}

std::span<const FieldRow> SpecimensLiteratureOldFields()
{
    return data::kSpecimensLiteratureOldFieldRows;
}

std::span<const IndexRow> SpecimensLiteratureOldIndexes()
{
    return data::kSpecimensLiteratureOldIndexRows;
}

std::span<const RelationRow> Relations()
{
    return data::kRelations;
}

QString TableStem(QAnyStringView className)
{
    const QString name = className.toString();
    // More than four characters means a stem remains: "CPlotsSet" gives 9 - 4 = 5 characters from
    // index 1, while "CSet" stays whole.
    if (name.size() > 4 && name.startsWith(u'C') && name.endsWith(u"Set"))
        return name.mid(1, name.size() - 4);
    return name;
}

} // namespace schema
