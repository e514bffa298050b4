// The numerical arrangement of the record forms: [NumericOrder] computed from a number text.
#pragma once

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/RechenFunktionen.h"

#include <QString>

#include <type_traits>

class CDialogOneSpinField;
class Profile;

namespace kit {

// The cut and the offset of an arrangement: asked in the dialog the caller has worded
// (false when it is cancelled), or without it as the dialog last kept them under its
// section of the profile.
bool ArrangeSettings(CDialogOneSpinField& dialog, bool withDialog, Profile& profile, int& cut, int& offset);
// Keeps the sort the arrangement leaves under the sort section of the profile, as the sort
// dialog would: the numerical order of table ascending, then its date where thenDate.
void StoreNumericSort(Profile& profile, const QString& section, const QString& table, bool thenDate = false);

// Writes [NumericOrder] of every record of set from its current one: the number the text of
// the member holds past its first cut characters, plus offset; in one transaction that a
// failure rolls back before it is rethrown. The member may be one of a run of columns the
// set's class derives.
template <class Set, class Columns>
void ArrangeNumericOrder(Set& set, QString Columns::*text, int cut, double offset)
{
    static_assert(std::is_base_of_v<Columns, Set>);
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
