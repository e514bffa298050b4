// The two steps of condition marking: reading and checking a condition's items, and
// marking them in one transaction. The extended filter checks both conditions before it
// marks either.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <vector>

namespace services {

struct PreparedCondition {
    bool ok = false;
    QString table;                    // "[Species]"
    QString flag;                     // "[SelectionTemp]" or "[SelectionTemp_2]"
    bool negate = false;
    struct Item {
        QString criterion;
        bool range = false;
    };
    std::vector<Item> items;
};

// Reads and checks the items; ok false after the message.
PreparedCondition PrepareCondition(int part, const QString& table, const QString& field, bool fromFile,
                                   const QString& criterion, const QString& fileName, bool negate);
// Clears the flag in the view's table (set, may be null) and the condition's table and
// marks the items, negated when asked, in one transaction. "[flag]=true", or
// "ErrorCaseError" after the message with nothing changed.
QString ApplyCondition(const PreparedCondition& condition, const dao::Recordset* set);

} // namespace services
