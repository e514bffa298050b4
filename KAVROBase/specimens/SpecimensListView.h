// The list view of [Specimens]: one row per specimen of the document's specimens set,
// which the specimens form view shares. Drawing, moving and the shared list commands are
// the list engine's; the view adds its columns, its opening position and its hint rules.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

class CSpecimensListView : public CRecordListView {
    Q_OBJECT
public:
    CSpecimensListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    static const std::vector<listhints::Rule>& HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};
