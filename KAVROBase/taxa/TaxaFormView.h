// The form view of [Taxa], the reference list of accepted names: one taxon at a time with
// its name parts and authors, the higher taxa derived from the genus, its traits (fixed
// term lists with the explanations of three of them, sizes as mean and span, six of them
// also as a range), and its distribution and literature sub-lists. The name is composed
// from its parts on save; a new name is carried to the records that cite the old one in
// the same transaction. The standard commands, their states and the filters come from the
// record-view kit; the view binds to the document's taxa set, which the taxa list shares.
#pragma once

#include "SubList.h"
#include "views/RecordViewKit.h"

#include "framework/FormView.h"

#include <QString>
#include <map>
#include <memory>

class CKAVROBaseDoc;
class CTableau;
class CTaxaSet;
class QComboBox;
struct CUiTables;

class CTaxaFormView : public CFormView, public kit::IRecordForm {
    Q_OBJECT
public:
    enum : int {
        IDC_POSITION = 1322, IDC_FILTER = 1648, IDC_SORT = 1654, IDC_NUMERIC_ORDER = 1111, IDC_SELECTION = 1797,
        IDC_FAMILY = 1627, IDC_ORDER = 1628, IDC_CLASS = 1629, IDC_PHYLUM = 1630, IDC_CF_GENUS = 1465,
        IDC_GENUS = 1471, IDC_CF_EPITHET = 1466, IDC_EPITHET = 1464, IDC_SPECIES_NAME = 1200,
        IDC_PHOTOGRAPHS_BUTTON = 1803, IDC_SYNONYMS_BUTTON = 1180, IDC_LIFE_FORM = 1398,
        IDC_LIFE_FORM_TEXT = 2020, IDC_CITES = 2017, IDC_CITES_TEXT = 2019, IDC_VULNERABILITY = 1835,
        IDC_VULNERABILITY_TEXT = 1836, IDC_ENDEMISM = 1837, IDC_COLOUR_1 = 1760, IDC_COLOUR_2 = 1762,
        IDC_SWATCH_1 = 1657, IDC_SWATCH_2 = 1658,
        // Distribution sub-list; the second spin control steps back.
        IDC_DIST_CODE = 1845, IDC_DIST_TEXT = 1841, IDC_DIST_PREV = 1843, IDC_DIST_NEXT = 1844,
        IDC_DIST_SPIN = 1846, IDC_DIST_SPIN_BACK = 11846, IDC_DIST_SAVE = 1842, IDC_DIST_DEL = 1840,
        // Literature sub-list.
        IDC_LIT_CODE = 1848, IDC_LIT_TEXT = 1855, IDC_LIT_PREV = 1850, IDC_LIT_NEXT = 1856, IDC_LIT_PAGES = 1849,
        IDC_LIT_SPIN = 1853, IDC_LIT_SPIN_BACK = 11853, IDC_LIT_SAVE = 1851, IDC_LIT_DEL = 1852,
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_DELETE_ALL = 33017, ID_TOGGLE_MENU = 33149, ID_SET_LITERATURE = 33145, ID_SET_DISTRIBUTION = 33146,
    };

    CTaxaFormView();
    ~CTaxaFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    void ShowRecord();
    void GoToBookmark(dao::Bookmark bookmark);
    void SetModified(bool record, bool literature, bool distribution);
    bool AnyModified() const { return m_bRecord || m_bLiterature || m_bDistribution; }
    void ShowLifeFormText();
    void ShowCitesText();
    void ShowVulnerabilityText();
    // Applies the range rule of a range edit that lost the focus; false when nothing changed.
    bool ApplyRangeRule(int id);

    // --- records ---
    bool OnSave();
    void OnUndo();
    // Mode 3 new, 2 copy of the shown values; stored at once under a provisional key.
    bool RecordNewOrCopy(int mode);
    void OnDelete();
    void OnDeleteAll();
    void OnToggleSelection();
    void OnSetDistributionEntry();
    void OnSetLiteratureEntry();

    // --- for the kit, the main frame and the tests ---
    CView* KitView() override { return this; }
    CKAVROBaseDoc* KitDocument() override { return m_pDoc; }
    dao::Recordset* KitSet() override;
    dao::Bookmark& KitBookmark() override { return m_varBookmark; }
    QString& KitRecordCount() override { return m_strRecordCount; }
    CTableau& KitTableau() override { return *m_pTableau; }
    bool KitModified() const override { return AnyModified(); }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;
    bool KitStepOpenList(int step) override;
    bool KitListOpen() const override;

    kit::CRecordViewKit& Kit() { return m_kit; }
    CTaxaSet* TaxaSet() const { return m_pSet; }
    taxa::CSubList& Distributions() { return m_distributions; }
    taxa::CSubList& Literature() { return m_literature; }
    QComboBox* Combo(int id) const;
    const QString& RecordCount() const { return m_strRecordCount; }

    // The menu, toolbar and keys of resource 147.
    static void FillUi(CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    void FillLists();
    void FillTermList(int id, dao::Recordset& terms);
    void DeriveHigherTaxa();
    void PaintSwatch(int swatch, int list);
    void UpdateRangeTexts();
    // Writes the form (mode 1 and 2) or the new-record values (3) into the record being added or edited.
    void WriteValues(dao::Recordset& set, int mode);
    void TrimBoundTexts();
    void SendHint(int code);
    void PositionOnName(const QString& name);
    QString ComboValue(int id, const QString& stored);

    CKAVROBaseDoc* m_pDoc = nullptr;
    CTaxaSet* m_pSet = nullptr;
    std::unique_ptr<CTableau> m_pTableau;
    kit::CRecordViewKit m_kit;
    taxa::CSubList m_distributions;
    taxa::CSubList m_literature;
    bool m_bInitialised = false;
    bool m_bRecord = false, m_bLiterature = false, m_bDistribution = false;

    QString m_strRecordCount, m_strPosition, m_strFilterLine, m_strSortLine;
    dao::Bookmark m_varBookmark = 0;
    double m_dNumericOrder = 0.0;
    bool m_bSelection = false, m_bCfGenus = false, m_bCfEpithet = false;
    QString m_strFamily, m_strOrder, m_strClass, m_strPhylum, m_strLifeFormText, m_strCitesText,
        m_strVulnerabilityText;
    // Bound values by control: texts and list entries, integer traits, means and spans,
    // and the range edits (not stored).
    std::map<int, QString> m_texts;
    std::map<int, int32_t> m_ints;
    std::map<int, double> m_numbers;
    std::map<int, int32_t> m_ranges;
    // The range edits' texts at the last exchange.
    std::map<int, QString> m_rangeShown;
};
