// The data-layer definitions of the catalog's rows, as a new database gets them.
#pragma once

#include "CatalogTypes.h"

#include "dao/StructureInfo.h"

namespace schema {

dao::FieldInfo FieldDefinition(const FieldRow& row, short ordinalPosition);
dao::IndexInfo IndexDefinition(const IndexRow& row);

} // namespace schema
