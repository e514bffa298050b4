// What the two form views of the defined terms share: the binding to the document's set
// of the view's kind (fixed at construction from the application's current kind), the
// header lines (position, filter, sort), the moves and their hints, filters, sort,
// search, selection marks, the bulk edits and list tools, delete, replace term, the
// text-file import and the deletion of unused records. What differs (the controls, how a
// record is shown, stored, created and copied, the commands a view offers) the derived
// views give.
#pragma once

#include "DefTermsKinds.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <memory>

class CKAVROBaseDoc;
class CTableau;
class CZelle;
class QLabel;
class QLineEdit;

class CDefTermsFormBase : public CFormView {
    Q_OBJECT
public:
    // Control numbers shared by both forms.
    enum : int {
        IDC_KEY = 1451, IDC_SHORT_INFO = 1483, IDC_FILTER_INFO = 1648, IDC_SORT_INFO = 1654,
        IDC_SELECTION = 1797, IDC_NUMERIC_ORDER = 1111, IDC_GERMAN = 1839,
    };
    // Commands.
    enum : int {
        ID_SAVE = 32807, ID_COPY = 32808, ID_DELETE = 32809, ID_NEW = 32810, ID_UNDO = 32812,
        ID_DOWN = 32824, ID_UP = 32825, ID_PAGE_DOWN = 32826, ID_PAGE_UP = 32827,
        ID_NO_FILTER = 32885, ID_SORT = 32910, ID_EXTENDED_FILTER = 32912,
        ID_FILE_FOR_FILTER = 32913, ID_REPLACE_TERM = 32951, ID_SET_FIELD_ENTRIES = 32953,
        ID_SELECT = 32960, ID_DESELECT = 32961, ID_SEARCH = 32962, ID_SEARCH_NEXT = 32963,
        ID_LIST_FIELDS = 33040, ID_SWITCH_VIEW = 33051, ID_TRIM = 33089, ID_MISSING = 33119,
        ID_DELETE_UNUSED = 33129, ID_IMPORT_CSV = 33135, ID_TOGGLE = 33148, ID_RANDOM = 33165,
        ID_COPY_CONTENTS = 33228, ID_RECOVER_FILTER = 33230, ID_STANDARD_FILTER = 33238,
        ID_CLOSE = 33308, ID_PREPARED = 33324, ID_CONTEXT_HELP = 33463, ID_LIST_LENGTH = 33465,
        ID_REPLACE_CHARS = 33501, ID_SEARCH_PREV = 33509, ID_FROM_OTHER_VIEW = 33570,
        ID_CONSECUTIVE = 33594, ID_HELP = 33660, ID_SIMULATE = 33704,
    };

    const defterms::Kind* KindRow() const { return m_kind; }
    int Kind() const { return m_kind ? m_kind->kind : 0; }
    dao::Recordset* Set() const { return m_pSet; }
    bool IsDirty() const { return m_bModified; }
    bool KeyChanged() const { return m_bKeyChanged; }
    QString ShortInfo() const;
    QString FilterText() const { return m_strFilterText; }

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // The shown record from the set; the controls.
    void ShowRecord();
    // Sets the unsaved state (a key change makes it dirty) and the document's flag.
    void SetModified(bool changed, bool keyChanged);
    void MoveBy(int32_t n);
    // Completes the hint from the current record and tells the other views.
    void SendHint(int hint, int32_t distance, CZelle& hint_);
    // New (3) or copied (2) record, shown; with notify the other views get CH_COPY.
    bool InitDefTermsRecord(int mode, bool notify);
    // Requery, back to the record of the ID (the first when it is gone), count, show.
    void RefreshKeeping(int32_t id);
    // Fills the hint with the kind, the class, the bookmark and the key of the record.
    void FillHint(CZelle& hint) const;

    // Commands, public for the tests.
    bool OnSave();
    void OnUndo();
    void OnDelete();
    void OnReplaceTerm();
    void OnNoFilter();
    void OnExtendedFilter();
    void OnImportCsvFile();
    void OnDeleteUnusedRecords();

protected:
    CDefTermsFormBase();
    ~CDefTermsFormBase() override;

    // --- what the derived views give ---
    // The rows of the form between the header lines and the selection box.
    virtual std::vector<CtrlRow> FieldRows() = 0;
    // After the form is built and the set is open: shown controls, limits, pick lists.
    virtual void SetUpFields() {}
    // The record's columns into the members; the members into the record being edited.
    virtual void LoadFields(const dao::Recordset& set) = 0;
    virtual void StoreFields(dao::Recordset& set) = 0;
    // The start of a new key and the copy's columns.
    virtual QString NewKeySeed() const = 0;
    virtual QString CopyKeySeed() const = 0;
    virtual void CopyFields(const dao::Recordset& source, dao::Recordset& target) = 0;
    // The duplicate message of Save; the message of a view without a kind.
    virtual void TellDuplicate() = 0;
    virtual QString KindErrorText() const = 0;
    // The extended filter's two conditions as one filter of the view's table.
    virtual QString CombineConditions(const QString& t1, const QString& c1, const QString& t2,
                                      const QString& c2, const QString& connector);
    // An edit of a control; id 0 for none.
    virtual void OnFieldEdited(int id);
    // Hints of other views.
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    virtual bool AcceptsSender(const CView* sender) const = 0;
    // A change of a parent table (families, orders) this view's pick list shows.
    virtual void OnParentChanged(const char*) {}
    virtual void OnModifiedChanged() {}

    void OnControlEdited(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void paintEvent(QPaintEvent* event) override;

    // Builds the form (header lines, key, the view's rows, selection) and registers the
    // commands both views have; the derived views add theirs.
    void BuildForm();
    void RegisterCommonCommands();
    void EnableWhenClean(std::initializer_list<int> ids);
    // Runs a command body; a database failure is shown instead of thrown on, and false
    // is returned.
    bool Guarded(const std::function<void()>& body);

    bool ApplyFilter(const QString& filter);
    void StoreFilterState(const QString& entry, const QString& expression);
    void RefreshFilterLines();
    void AfterBulkEdit(int hint);
    QLineEdit* LineEdit(int id) const;
    // A column's defined size (0 when the set does not have it).
    int ColumnSize(const char* column) const;
    // Limits an edit to its column and appends the size to its label.
    void LimitEdit(int id, const char* column, QString& label, const QString& head,
                   const QString& tail = QStringLiteral(" characters)"));

    const defterms::Kind* m_kind = nullptr;
    CKAVROBaseDoc* m_pDoc = nullptr;
    dao::Recordset* m_pSet = nullptr;
    std::unique_ptr<CTableau> m_pResultTableau;
    dao::Bookmark m_bookmark = 0;
    bool m_bModified = false;
    bool m_bKeyChanged = false;
    bool m_bInitialised = false;
    QLabel* m_pShortInfo = nullptr;
    QLabel* m_pFilterInfo = nullptr;
    QLabel* m_pSortInfo = nullptr;
    QString m_strCount;
    QString m_strShortInfo, m_strFilterText, m_strSortText;
    QString m_strKey;
    QString m_strKeyLabel;
    bool m_bSelection = false;
    double m_dNumericOrder = 0.0;
};
