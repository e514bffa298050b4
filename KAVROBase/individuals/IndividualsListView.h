// The list view of [Individuals]: one row per record of the document's set, which the
// individuals form view shares. Drawing, moving and the shared list commands are the list
// engine's; the view adds its columns, its opening order and position and its hint rules.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

class CIndividualsListView : public CRecordListView {
    Q_OBJECT
public:
    CIndividualsListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    static std::vector<listhints::Rule> HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;

private:
    std::vector<listhints::Rule> m_rules;
};
