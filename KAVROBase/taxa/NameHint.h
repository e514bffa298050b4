// The update hint of the taxa and work-names forms: the [ID] and species name of the record
// shown (none off a record) and the form's bookmark, to the document's other views.
#pragma once

#include "doc/KAVROBaseDoc.h"

#include "dao/Recordset.h"
#include "tableau/Zelle.h"

namespace taxa {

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

} // namespace taxa
