// The numerical arrangement of the record forms: [NumericOrder] computed from a number text.
#pragma once

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/RechenFunktionen.h"

#include <QString>

namespace kit {

// Writes [NumericOrder] of every record of set from its current one: the number the text of
// the member holds past its first cut characters, plus offset; in one transaction that a
// failure rolls back before it is rethrown.
template <class Set>
void ArrangeNumericOrder(Set& set, QString Set::*text, int cut, double offset)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        for (; !set.IsEOF(); set.MoveNext()) {
            QString number = set.*text;
            if (cut < number.size())
                number = number.mid(cut);
            set.Edit();
            set.m_NumericOrder = CRechenFunktionen::ParseNumberSkippingPrefix(number) + offset;
            set.Update();
        }
        db.CommitTrans();
    } catch (const dao::Error&) {
        db.Rollback();
        throw;
    }
}

} // namespace kit
