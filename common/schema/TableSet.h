// What every record-set class written from the catalog shares: the class answers with
// its name and its table, and counts its members; the class itself declares the members
// and binds them to the columns, but for the runs of columns of TableColumns.h.
#pragma once

#include "TableColumns.h"
#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

namespace schema {

// Set names kClassName ("CPlotsSet"), kTable ("[Plots]") and kFieldCount.
template <class Set>
class TableSet : public dao::Recordset {
public:
    explicit TableSet(dao::Database* db = nullptr) : dao::Recordset(db) {}

    const char* ClassName() const override { return Set::kClassName; }
    QString GetDefaultSQL() const override { return QString::fromLatin1(Set::kTable); }

    int m_nFields = Set::kFieldCount;
};

// The marks nearly every table carries: [Selection], the user's, and [SelectionTemp] and
// [SelectionTemp_2], the services' own. The record set still binds them itself.
struct SelectionColumns {
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    bool m_Selection = false;
};

} // namespace schema
