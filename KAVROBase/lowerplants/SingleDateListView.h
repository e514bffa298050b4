// The list views of [LowerPlants] and [Animals]: one row per record of the document's set,
// which the form view of the table shares. Drawing, moving and the shared list commands
// are the list engine's; the view adds its columns, its opening position and its hint
// rules. The two lists differ only by their table row and the cover column.
#pragma once

#include "SingleDateTables.h"
#include "listview/ListHints.h"
#include "listview/RecordListView.h"

class CSingleDateListView : public CRecordListView {
    Q_OBJECT
public:
    explicit CSingleDateListView(const singledate::TableRow& row);

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    // The hint rules of the list of the row's table.
    static std::vector<listhints::Rule> HintRules(const singledate::TableRow& row);

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;

private:
    const singledate::TableRow& m_row;
    std::vector<listhints::Rule> m_rules;
};
