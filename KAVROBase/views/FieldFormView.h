// The common part of the habitats, land-uses and individuals form views: one record of a
// plot at one date, shown through form members (never bound to the record), with the
// header bar, the relevé of the same plot and date, key-field editing, save, undo, new,
// copy and delete, the link buttons and the update hints of the other views. A view gives its columns as
// a table and adds its own display and defaults. A number is shown as the form shows it
// but written back as stored unless the user changed its text, so rounding for display
// and stored values outside a form's range never reach the database.
#pragma once

#include "views/FieldRecordCommands.h"
#include "views/FormViewHeaderBar.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <memory>
#include <vector>

class CKAVROBaseDoc;
class CTableau;
class QComboBox;

// How a column is shown and read.
enum class ColKind : unsigned char { Text, Double, Short };

struct FieldColumn {
    const char* column;     // "[Gravel]"
    int control;            // 0: not on the form
    ColKind kind;
    bool ranged = false;    // an edited value must lie in lo..hi
    double lo = 0, hi = 0;
    bool round2 = false;    // shown rounded to two decimals
    bool keepBlanks = false;   // a text saved with its leading and trailing blanks
    bool rangeOnWholePart = false;   // the range is tested on the whole-number part
};

// What differs between the two views.
struct FieldFormRow {
    fieldrec::ViewIndex index;
    int table;                    // CKAVROBaseDoc table code
    const char* ownClass;         // "CHabitatsFormView"
    const char* listClass;        // "CHabitatsListView"
    const char* caption;          // frame title before plot number and date
    int ownLinkButton;            // the header's button of the view itself
    const char* relevesMissing;   // relevé fields without a relevé ("unknown" or "")
    const char* copyMissing;      // "Error 43331: record not available"
    const char* saveRefused;      // the set cannot be updated
    // Messages of unhandled hints; 0 none. Long: the "Sender:" form, else the short one.
    int ownListMessage, plotsMessage, relevesMessage, othersMessage;
    bool plotsMessageLong, ownListMessageLong;
    // Shown at opening when only the stored filter found nothing; null: none.
    const char* filterDropped = nullptr;
    // A new or copied record that the filter hides: null, the filter is widened by its [ID]
    // and the sort takes [ID]; else the filter is cleared, and these say that the record is
    // missing: the set empty after the store, empty without the filter, still not found.
    const char* newMissing[3] = {nullptr, nullptr, nullptr};
};

class CFieldFormView : public CFormView, public kit::CKitForm<CFieldFormView, fieldrec::IFieldForm> {
    Q_OBJECT
public:
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_RELEVE_NUMBER = 1992, IDC_RESPONSIBLE_PERSON = 1993,
        IDC_FIELDBOOK = 1966, IDC_NOTES = 2085,
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_NEXT_PLOT = 32816, ID_PREVIOUS_PLOT = 32823, ID_CROSS_TABLE = 33251, ID_HELP = 33660,
    };

    CFieldFormView(const FieldFormRow& row, std::vector<FieldColumn> columns);
    ~CFieldFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- records ---
    void ShowRecord();
    // Mode 1 save and 2 copy write the form, 3 new and any other mode the defaults.
    virtual void FillRecordFromForm(int mode);
    virtual bool OnSave();
    void OnUndo();
    bool NewOrCopyRecord(int mode, bool notify);
    void OnDelete();
    void PositionByKey(const QString& plotNumber, const QString& date);
    void GoToBookmark(dao::Bookmark bookmark);
    // Reads the set again; when its filter leaves it empty the filter is dropped, and an
    // empty table gets its default record.
    void RequeryKeepingRecords();
    void OnLinkButton(int id);
    void SetModified(bool modified, bool fromPlotNumber = false);
    bool IsFormModified() const;

    // --- for the command set, the main frame and the tests ---
    dao::Recordset* KitSet() override { return m_pSet; }
    bool KitModified() const override { return IsFormModified(); }
    bool KitTableChanged() const override { return CFormView::IsModified(); }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;
    bool FieldAddDefaultRecord() override;

    fieldrec::CFieldRecordCommands& Commands() { return m_commands; }
    const FormViewHeaderBar& HeaderBar() const { return m_header; }
    bool InputMode() const { return m_bInputMode; }
    QComboBox* Combo(int id) const;
    // The text of a column's control.
    QString& Text(const char* column);
    const std::vector<FieldColumn>& Columns() const { return m_columns; }

protected:
    // The view's control table around the rows of its columns.
    virtual std::vector<CtrlRow> ControlTable() = 0;
    virtual dao::Recordset& DocumentSet(CKAVROBaseDoc& doc) = 0;
    // The document's sets whose current record gives the starting key, in order.
    virtual std::vector<dao::Recordset*> StartingKeySets(CKAVROBaseDoc& doc) = 0;
    // The shown text of a stored value; the view may change it (a term not in its list).
    virtual QString ShownText(const FieldColumn& c, const dao::Value& stored);
    // After the columns are shown and before the controls are written.
    virtual void ShowExtras() {}
    // Defaults of a new record for the columns beyond plot number and date.
    virtual void WriteDefaults(dao::Recordset& set) = 0;
    // After the form's columns are written in mode 1 or 2.
    virtual void WriteExtras(dao::Recordset& /*set*/, int /*mode*/) {}
    virtual void FillLists() {}
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The row of a column's control, for the table.
    CtrlRow ColumnRow(const FieldColumn& c, const QString& label, CtrlLimit limit = {}, unsigned flags = 0);
    CtrlRow ColumnDropList(const FieldColumn& c, const QString& label, QStringList items, unsigned flags = 0);
    // The "General data" group: plot number and date disabled, the relevé's number,
    // responsible person and field book read-only, then the group's end.
    std::vector<CtrlRow> GeneralDataRows();
    void SendHint(int code, CZelle& hint);
    // A hint with the shown record's plot, date and bookmark.
    void SendRecordHint(int code);
    // Adds the view's own key fields to every hint it sends.
    virtual void AmendHint(CZelle& /*hint*/) {}
    // The frame's title for the shown record.
    virtual QString FrameTitle() const;
    static void PutText(dao::Recordset& set, const QString& column, const QString& text);
    void CreateFormFromTable();
    bool PlotsEmpty() const;

    const FieldFormRow& m_row;
    std::vector<FieldColumn> m_columns;
    std::vector<QString> m_text;        // one per column, bound to its control
    std::vector<QString> m_shown;       // the text last shown
    std::vector<dao::Value> m_stored;   // the value last read
    std::vector<double> m_typed;        // an edited number, read by the exchange
    dao::Recordset* m_pSet = nullptr;
    fieldrec::CFieldRecordCommands m_commands;
    FormViewHeaderBar m_header;
    bool m_bInitialised = false;
    bool m_bLocalModified = false;
    bool m_bShowing = false;
    bool m_bInputMode = false;
    bool m_bSelection = false;
    double m_dNumericOrder = 0.0;
    QString m_strPlotNumber, m_strDate, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook;

    void StepPlotNumber(bool next);
    // A double click with the left button: enables the key edit under the point.
    virtual void OnDoubleClick(QWidget* w, const QPoint& globalPoint);

private:
    void BuildHeader();
    void RegisterCommands();
    void OnHeaderClicked(int id);
    void OnKillFocus(int id);
    void UnhandledHint(int number, bool longForm, const CView* sender, int hint);
};
