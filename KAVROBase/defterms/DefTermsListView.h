// The list views of the defined terms, beside their form views in the split frames: one
// row per record of the kind's table, drawn and driven by the list engine. The plain one
// serves the eighteen plain kinds, the extended one the three element tables.
#pragma once

#include "DefTermsKinds.h"
#include "listview/RecordListView.h"

class CDefTermsListBase : public CRecordListView {
    Q_OBJECT
public:
    int Kind() const { return m_kind ? m_kind->kind : 0; }
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    // A changed key is shown like a changed record; a change of the parent table (the
    // orders of a families list, the families of a genera list) reads the page again.
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

protected:
    explicit CDefTermsListBase(bool extended);
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    virtual void OnDoubleClick() = 0;
    virtual const char* FormClass() const = 0;

    const defterms::Kind* m_kind = nullptr;

private:
    void DeleteRecord();
};

class CDefTermsListView : public CDefTermsListBase {
    Q_OBJECT
public:
    CDefTermsListView();

protected:
    void OnDoubleClick() override;
    const char* FormClass() const override { return "CDefTermsFormView"; }
};

class CDefTermsExtListView : public CDefTermsListBase {
    Q_OBJECT
public:
    CDefTermsExtListView();

protected:
    void OnDoubleClick() override;
    const char* FormClass() const override { return "CDefTermsExtFormView"; }
};
