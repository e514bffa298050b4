#pragma once

#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"

namespace fieldimport {

// Stores the matched columns of the current import row into the record in edit or add state and
// counts it as changed or inserted; false, with the update cancelled, when the import must stop.
inline bool StoreRow(CCommonFunctions::ImportState& state, int columnCount, dao::Recordset& set, bool found,
                     int& inserted, int& updated)
{
    if (!CCommonFunctions::StoreImportValue(state, columnCount, set) || !state.ok) {
        set.CancelUpdate();
        return false;
    }
    set.Update();
    if (!found)
        set.Requery();
    ++(found ? updated : inserted);
    ++state.rowIndex;
    return true;
}

} // namespace fieldimport
