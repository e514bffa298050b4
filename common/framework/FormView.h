// A form view: a view whose client is a form page built from a table of controls, in a
// scroll area. It moves values between the controls and their members (UpdateData) and
// keeps the unsaved-edits mark of its table: a user edit of a bound control sets the
// mark of the table guard it was given, and saving or undoing clears it.
#pragma once

#include "FormPage.h"
#include "View.h"

class QScrollArea;
class CTableGuard;

class CFormView : public CView {
    Q_OBJECT
public:
    explicit CFormView(QWidget* parent = nullptr);

    // Builds the page from the table; once per view.
    void CreateForm(std::vector<CtrlRow> rows);
    CFormPage* Page() const { return m_page; }
    // A bar above the scrolled form that stays in place (the header of the table views);
    // the view takes it over.
    void SetHeader(QWidget* header);
    QScrollArea* ScrollArea() const { return m_scroll; }
    QWidget* GetDlgItem(int id) const { return m_page ? m_page->Control(id) : nullptr; }

    // Members to controls (false) or controls to members with checks (true): the rows
    // of the table, then DoDataExchange. Moving to the members leaves the rows' members
    // unchanged when a value is refused; false then.
    bool UpdateData(bool saveAndValidate = true);

    // The table whose unsaved-edits mark this form keeps.
    void SetTableGuard(CTableGuard* guard) { m_pGuard = guard; }
    CTableGuard* TableGuard() const { return m_pGuard; }
    void SetModified(bool modified);
    bool IsModified() const;

    // Whether the current database is one the user may not change: then the fields take no
    // typing and the record commands that write (save, new, copy, delete) are disabled.
    bool IsReadOnly() const;
    bool RefusesCommand(int id) const override;

protected:
    void showEvent(QShowEvent* event) override;
    // Exchanges of the view's own beyond the rows of its table, which UpdateData
    // exchanges first; the default has none.
    virtual void DoDataExchange(CDataExchange* pDX);
    // The user changed control id; the default sets the table's unsaved-edits mark.
    virtual void OnControlEdited(int id);
    // A button of the form was clicked; the default does nothing.
    virtual void OnButtonClicked(int id);

private:
    QScrollArea* m_scroll = nullptr;
    CFormPage* m_page = nullptr;
    CTableGuard* m_pGuard = nullptr;
    bool m_bLocalModified = false;
    mutable QString m_checkedPath;      // the database whose write permission was read
    mutable bool m_readOnly = false;
};
