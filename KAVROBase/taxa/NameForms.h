// What the taxa and work-names forms share: their update hint and the return to the first
// record after a change of many records.
#pragma once

#include "doc/KAVROBaseDoc.h"
#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "tableau/Zelle.h"

namespace taxa {

// The [ID] and species name of the record shown (none off a record) and the form's
// bookmark, to the document's other views.
template <class Set>
void SendNameHint(CView* sender, CKAVROBaseDoc* document, const Set* set, const dao::Bookmark& bookmark, int code)
{
    CZelle hint;
    if (set && set->IsOpen() && !set->IsBOF() && !set->IsEOF()) {
        hint.m_strSpeciesName = set->m_SpeciesName;
        hint.m_nRecordID = set->m_ID;
    }
    hint.m_varBookmark = bookmark;
    if (document)
        document->UpdateAllViews(sender, code, &hint);
}

// The form's set requeried and counted, its first record current (the bookmark kept) and
// shown.
inline void RequeryShowingFirst(kit::IRecordForm& form)
{
    dao::Recordset* set = form.KitSet();
    set->Requery();
    form.KitRecordCount() = QString::number(set->GetRecordCount());
    if (!set->IsBOF() && !set->IsEOF()) {
        set->MoveFirst();
        form.KitBookmark() = set->GetBookmark();
    }
    form.KitShowRecord();
}

} // namespace taxa
