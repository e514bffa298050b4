// The list of the relevés of the current filter, one row per record of [Releves], on the
// document's relevé set that the relevé form shares: a filter, sort or position set in
// either view is the other's too. The list engine draws and drives it; this class adds
// the columns, the first position (the plot and date another view shows), the reactions
// to the other views' hints and the relevé commands of menu 312.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

class CRelevesListView : public CRecordListView {
    Q_OBJECT
public:
    CRelevesListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    static const std::vector<listhints::Rule>& HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};
