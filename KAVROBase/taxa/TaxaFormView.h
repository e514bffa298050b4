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
#include <functional>
#include <map>
#include <memory>

class CKAVROBaseDoc;
class CDocTemplate;
class CTableau;
class CZelle;
struct CRectL;
class CTaxaSet;
class QComboBox;
struct CUiTables;

class CTaxaFormView : public CFormView, public kit::CKitForm<CTaxaFormView> {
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
        // The web look-ups after "Online information".
        IDC_LOOKUP_SPECIMENS = 1723, IDC_LOOKUP_NAMES = 1724, IDC_LOOKUP_INDEX = 1725, IDC_LOOKUP_SPECIES = 1726,
        IDC_LOOKUP_GUIDE_A = 1728, IDC_LOOKUP_GUIDE_B = 1729, IDC_LOOKUP_GUIDE_C = 1730,
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_DELETE_ALL = 33017, ID_TOGGLE_MENU = 33149, ID_SET_LITERATURE = 33145, ID_SET_DISTRIBUTION = 33146,
        ID_INSERT_FROM_OTHER = 33598, ID_REPLACE_NAME = 32925, ID_CONSTRUCT_NAME = 32975, ID_SPLIT_NAME = 32976,
        ID_SPLIT_ALL_NAMES = 32977, ID_SET_LIFE_FORM = 33128, ID_FIND_INVALID = 33095, ID_COMPILE_PICK_LIST = 33181,
        ID_CORE_FIELDS = 33343, ID_CROSS_TABLE = 33251, ID_ANALYSES = 33580, ID_IMPORT_CSV = 33135,
        ID_PHYLOTREE = 33438,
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

    // --- name parts and plausibility ---
    // Whether the parts of a split make a plausible scientific name: no cf. form, no
    // placeholder genus or epithet, no family as genus, two, four or six words in the
    // ssp./var. pattern, a small first letter of the epithet, not listed as a synonym.
    static bool IsPlausibleSpeciesName(QString name, bool cfGenus, QString genus, bool cfEpithet, QString epithet,
                                       QString subspecies, QString variety);
    void OnConstructSpeciesName();
    void OnSplitSpeciesName();
    void OnSplitAllSpeciesNames();
    void OnFindInvalidSpeciesNames();
    // --- names from other tables, pick list, life forms, replacement ---
    void OnInsertFromOtherViews();
    // Adds a taxon for every name of the source table's filter that [Taxa] lacks (with
    // validate only the plausible ones); the number added. The source set is not open.
    int InsertMissingTaxa(dao::Recordset& source, const QString& filter, bool validate);
    void OnCompilePickList();
    void OnSetLifeForm();
    void OnReplaceSpeciesName();
    // --- import, exports, lists ---
    void OnImportCsv();
    void OnExportPhylotree();
    // The two trees of the filter's taxa written to the file; false when the filter holds
    // none or the file cannot be written (after a message).
    bool BuildHierarchicalTree(const QString& outputPath);
    bool BuildAbcTree(const QString& outputPath);
    void OnListCoreFields();
    // Puts a cell of the core-fields list into the column's running rectangle; column + 1.
    static int PutListCell(int row, int column, const QString& text, CTableau& table, CRectL& running);
    void OnCreateCrossTable();
    void ShowInAnalysesView(CZelle& hint);
    // Activates the document's first view of the class (a frame from the template when
    // there is none) and sends it the hint; false when no view could be had.
    bool OpenOrActivateView(CZelle& hint, CDocTemplate& templ, const char* viewClass, int code);
    // --- web look-ups and linked views ---
    // The address a look-up button opens for the genus and epithet.
    static QString LookUpAddress(int button, const QString& genus, const QString& epithet);
    void OnLookUpSpecimenDatabase() { OnLookUp(IDC_LOOKUP_SPECIMENS); }
    void OnLookUpNameDatabase() { OnLookUp(IDC_LOOKUP_NAMES); }
    void OnLookUpNameIndex() { OnLookUp(IDC_LOOKUP_INDEX); }
    void OnLookUpSpeciesSearch() { OnLookUp(IDC_LOOKUP_SPECIES); }
    void OnLookUpPhotoGuideA() { OnLookUp(IDC_LOOKUP_GUIDE_A); }
    void OnLookUpPhotoGuideB() { OnLookUp(IDC_LOOKUP_GUIDE_B); }
    void OnLookUpPhotoGuideC() { OnLookUp(IDC_LOOKUP_GUIDE_C); }
    void OnShowPhotographs();
    void OnShowSynonyms();

    // --- for the kit, the main frame and the tests ---
    dao::Recordset* KitSet() override;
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
    void OnLookUp(int button);
    // Requeries the view's set and shows the record of the id (the first when it is gone).
    void ReturnToRecord(int32_t id);
    void RegisterToolCommands();
    // The stored term; one that the list lacks is added to it and so shown and saved as it is.
    QString ComboValue(int id, const QString& stored);
    // Refills a term list and selects again the entry it showed.
    void RefillKeepingSelection(int id, const std::function<void()>& fill);

    CTaxaSet* m_pSet = nullptr;
    kit::CRecordViewKit m_kit;
    taxa::CSubList m_distributions;
    taxa::CSubList m_literature;
    bool m_bInitialised = false;
    bool m_bRecord = false, m_bLiterature = false, m_bDistribution = false;

    QString m_strPosition, m_strFilterLine, m_strSortLine;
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
