// The value a field's default expression stands for, as the data of a record.
#pragma once

#include "dao/StructureInfo.h"
#include "dao/Value.h"

#include <optional>

namespace schema {

// The data that the default of the field gives a record: a quoted text default ("\"--\"")
// is the text between its quotes, "unknown" the text itself, "FALSE"/"true" the booleans,
// numbers their value; Null for an empty default. nullopt when the default does not fit
// the field (a text longer than its size, no number for a number field, a number outside
// the field's range, no truth value for a boolean).
std::optional<dao::Value> DefaultData(const dao::FieldInfo& field);

// A value as a literal of the dialect: texts quoted with single quotes doubled, booleans
// -1/0, Null as NULL.
QString SqlLiteral(const dao::Value& value);

} // namespace schema
