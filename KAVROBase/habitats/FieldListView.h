// The list views of [Habitats] and [LandUses], twins on the list engine: one row per
// record of the document's set, which the form view of the table shares. A row gives what
// differs: the columns, the caption, the messages and how hints of linked views position.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

struct FieldListRow {
    const char* ownClass;         // "CHabitatsListView"
    const char* formClass;        // "CHabitatsFormView"
    const char* otherForm;        // the other table of the pair
    const char* otherList;
    const char* caption;          // "Habitats (List) "
    const char* emptyMessage;     // "Error 492750: no record"
    int formCommand;              // 33193: open or activate the form view
    bool followByPlotOnly;        // a linked view's hint positions by plot number alone
    int filterExtraBack;          // after an own filter, sort or bulk edit: first row this much higher
};

class CFieldListView : public CRecordListView {
    Q_OBJECT
public:
    explicit CFieldListView(const FieldListRow& row);

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    const std::vector<listhints::Rule>& HintRules() const { return m_rules; }

protected:
    virtual dao::Recordset* OtherSet(CKAVROBaseDoc& doc) = 0;

    const FieldListRow& m_row;
    std::vector<listhints::Rule> m_rules;
};

class CHabitatsListView : public CFieldListView {
    Q_OBJECT
public:
    CHabitatsListView();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
    dao::Recordset* OtherSet(CKAVROBaseDoc& doc) override;
};

class CLandUsesListView : public CFieldListView {
    Q_OBJECT
public:
    CLandUsesListView();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
    dao::Recordset* OtherSet(CKAVROBaseDoc& doc) override;
};
