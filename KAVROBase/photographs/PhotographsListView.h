// The list view of [Photographs]: one row per photograph of the document's photographs
// set, which the photographs form view shares. Drawing, moving and the shared list
// commands are the list engine's; the view adds its columns, its opening position and its
// hint rules.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

class CPhotographsListView : public CRecordListView {
    Q_OBJECT
public:
    CPhotographsListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    static const std::vector<listhints::Rule>& HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};
