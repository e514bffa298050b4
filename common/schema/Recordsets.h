// The 42 record-set classes by their class names.
#pragma once

#include "dao/Recordset.h"

#include <QAnyStringView>
#include <QStringList>
#include <memory>

namespace schema {

// A new, closed set of the class of that name ("CPlotsSet", exact), or nullptr.
std::unique_ptr<dao::Recordset> CreateRecordset(QAnyStringView className,
                                                dao::Database* db = nullptr);
// The 42 class names, in the order of their tables' names.
QStringList RecordsetClassNames();

namespace detail {
struct RecordsetClass {
    const char* name;
    std::unique_ptr<dao::Recordset> (*create)(dao::Database* db);
};
extern const RecordsetClass kRecordsetClasses[42];
} // namespace detail

} // namespace schema
