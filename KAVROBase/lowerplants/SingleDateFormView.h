// The form view of the single-date records of lower plants ([LowerPlants]) and of animals
// ([Animals]): one record of the document's set at a time, one species of a plot at a
// date, with its relevé and plot shown above and a pick list of work names for the
// species name (quick entry by name parts, type-ahead, six suggestions). The two views
// differ only by their table row (SingleDateTables.h) and the cover of the lower plants.
// The standard commands come from the record-view kit with the species column of its
// command table. Showing a record never writes to the database.
#pragma once

#include "SingleDateTables.h"
#include "views/FormViewHeaderBar.h"
#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <array>
#include <memory>

class CKAVROBaseDoc;
class CPlotsSet;
class CTableau;
class CWorkNamesSet;
struct CUiTables;
namespace singledate {
struct Tools;
}

class CSingleDateFormView : public CFormView, public kit::CKitForm<CSingleDateFormView> {
    Q_OBJECT
public:
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_RELEVE_NUMBER = 1992, IDC_RESPONSIBLE_PERSON = 1001,
        IDC_FIELDBOOK = 1043, IDC_QUICK_ENTRY = 1202, IDC_SPECIES_NAME = 1200, IDC_COVER = 1481,
        IDC_ABUNDANCE = 1088, IDC_FIELD_NAME = 1414, IDC_COLLECTION_NUMBER = 1220, IDC_NOTES = 1086,
        IDC_SUGGESTION = 1301,   // the six suggestions: 1301 to 1306
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_COPY_HEADER = 34001,
        ID_DELETE = 32809, ID_DELETE_ALL = 33017, ID_NEXT_VALUE = 32816, ID_PREVIOUS_VALUE = 32823,
        ID_ARRANGE = 33091, ID_CROSS_TABLE = 33251, ID_HELP = 33660, ID_HELP_MENU = 33463,
        ID_CONTEXT_HELP = 33661,
    };

    explicit CSingleDateFormView(const singledate::TableRow& row);
    ~CSingleDateFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- display ---
    void ShowRecord();
    void SetModified(bool modified);
    bool IsFormModified() const;
    void PositionOnHint(const CZelle& hint);
    void GoToBookmark(dao::Bookmark bookmark);
    void FillSuggestions();
    void RefreshReleveInfo();

    // --- records ---
    // Writes the form (1 save, 2 copy) or defaults (3 new, 4 header copy) into the record
    // being added or edited.
    void FillRecord(dao::Recordset& set, int mode);
    // Fills a record being added of the row's table (the application shell calls it with
    // mode 3 when a link makes a record in input mode). Does not update it.
    static void InitRecord(const singledate::TableRow& row, int mode, const QString& plotNumber,
                           const QString& date, dao::Recordset& target, dao::Recordset* source);
    // The first of "new", new1, new2, ... that no record of the table holds for the relevé;
    // empty when plot number and date make no criterion.
    static QString FreePlaceholder(const singledate::TableRow& row, const QString& plotNumber,
                                   const QString& date);
    // Puts the name on the pick list of the flag ([PicklistSpecies], ...): sets the flag of
    // its work name, or adds the work name with its name parts and only that flag set.
    bool RecordNewOrCopy(int mode, bool broadcast);
    bool OnSave();
    void OnUndo();
    void OnDelete();
    void OnDeleteAll();
    void ArrangeNumerically();
    void OnQuickEntry();
    void OnSpeciesNameTyped();
    void OnNextOrPreviousValue(bool next);
    void OnLinkButton(int id);

    // --- for the kit, the main frame and the tests ---
    dao::Recordset* KitSet() override { return m_pSet; }
    bool KitModified() const override { return IsFormModified(); }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;

    const singledate::TableRow& Row() const { return m_row; }
    kit::CRecordViewKit& Kit() { return m_kit; }
    dao::Recordset* Set() const { return m_pSet; }
    CWorkNamesSet* PickList() const { return m_pPickList.get(); }
    const FormViewHeaderBar& HeaderBar() const { return m_header; }
    QString Suggestion(int i) const { return m_suggestions.at(i); }
    bool InputMode() const { return m_bInputMode; }

    // The menu, toolbar and keys of the row's resource.
    static void FillUi(const singledate::TableRow& row, CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct singledate::Tools;
    std::vector<CtrlRow> ControlTable();
    void BuildHeader();
    void RegisterCommands();
    void OnHeaderClicked(int id);
    void OnKillFocus(int id);
    void SendHint(int code, CZelle& hint);
    void FillKeyHint(CZelle& hint);
    bool EnsurePlaceholderWorkName();
    void RegisterName(const QString& name);
    void ShowContextHelp();

    const singledate::TableRow& m_row;
    dao::Recordset* m_pSet = nullptr;
    std::unique_ptr<CWorkNamesSet> m_pPickList;
    std::unique_ptr<CPlotsSet> m_pPlots;
    kit::CRecordViewKit m_kit;
    FormViewHeaderBar m_header;
    QWidget* m_pHeaderArea = nullptr;
    bool m_bInitialised = false;
    bool m_bLocalModified = false;
    bool m_bFilling = false;

    bool m_bInputMode = false;
    bool m_bSelection = false;
    double m_dNumericOrder = 0.0;
    QString m_strPlotNumber, m_strDate, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook,
        m_strQuickEntry, m_strSpeciesName, m_strCover, m_strAbundance, m_strFieldName, m_strCollectionNumber,
        m_strNotes, m_strPreviousName;
    std::array<QString, 6> m_suggestions;
};
