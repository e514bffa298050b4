// Refreshing the plots form after an exchange command.

#include "PlotsViewAccess.h"

#include "plots/PlotsFormView.h"

#include "dao/Error.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"

namespace exchange {

int32_t PlotsViewAccess::CurrentId(CPlotsFormView& view)
{
    CPlotsSet* set = view.m_pSet;
    if (!set || !set->IsOpen() || set->IsBOF() || set->IsEOF())
        return 0;
    return set->GetFieldValue(QStringLiteral("[ID]")).ToLong();
}

void PlotsViewAccess::RefillPickLists(CPlotsFormView& view)
{
    try {
        for (auto& set : view.m_termSets)
            if (set && set->IsOpen())
                set->Requery();
        view.FillCombos();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

bool PlotsViewAccess::Refresh(CPlotsFormView& view, int32_t id, int hint, const char* impossibleNumber)
{
    CPlotsSet* set = view.m_pSet;
    if (!set)
        return false;
    try {
        if (!set->IsOpen())
            set->Open();
        set->Requery();
        if (set->IsEOF()) {
            ui::Message("Error " + QString::fromLatin1(impossibleNumber) + ": Impossible case!");
            return false;
        }
        if (!set->FindFirst("[ID]=" + QString::number(id)))
            set->MoveFirst();
        view.m_varBookmark = set->GetBookmark();
        view.m_strRecordCount = QString::number(set->GetRecordCount());
        view.ShowRecord(set);
        view.SendHint(hint, *set);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    return true;
}

} // namespace exchange
