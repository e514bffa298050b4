// The form view of the table [Specimens]: one herbarium specimen at a time, keyed for the
// user by collection number and collection date, with what the database knows of its
// origin (the species record of its collection number, that record's plot, relevé and
// habitat), its literature citations in a strip of their own, the seventeen label
// switches and the herbarium labels of the filter. The standard commands come from the
// record-view kit; the view's own commands are in SpecimensFormViewCommands.cpp, the
// record tools in SpecimensTools.cpp, the labels in SpecimenLabels.*.
#pragma once

#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <array>
#include <memory>

class CKAVROBaseDoc;
class CSpecimensSet;
class CTaxaSet;
class CTableau;
class QComboBox;
class QLabel;
struct CUiTables;

namespace specimens {
struct LabelOptions;
}

class CSpecimensFormView : public CFormView, public kit::CKitForm<CSpecimensFormView> {
    Q_OBJECT
public:
    // Controls of the form (dialog 150).
    enum : int {
        IDC_SHORT_INFO = 1500, IDC_FILTER_INFO = 1648, IDC_SORT_INFO = 1654, IDC_COLLECTION_NUMBER = 1220,
        IDC_DATE = 1224, IDC_EXTERNAL = 1227, IDC_ERRONEOUS = 1779, IDC_COLLECTOR = 1783, IDC_NUMERIC_ORDER = 1782,
        IDC_SELECTION = 1261, IDC_FAMILY = 1735, IDC_PHOTOGRAPHS = 1803, IDC_CF_GENUS = 1465, IDC_GENUS = 1471,
        IDC_CF_EPITHET = 1466, IDC_EPITHET = 1464, IDC_AUTHOR_EPITHET = 1460, IDC_SUBSPECIES = 1467,
        IDC_AUTHOR_SSP = 1468, IDC_VARIETY = 1469, IDC_AUTHOR_VAR = 1470, IDC_PROPOSAL_A = 1307,
        IDC_PROPOSAL_B = 1308, IDC_SCIENTIFIC_NAME = 1507, IDC_PROPOSAL_C = 1309, IDC_SPECIES_NAME = 1200,
        IDC_FIELD_NAME = 1414, IDC_DETERMINED_BY = 1230, IDC_ID_DATE = 1232, IDC_MATERIAL = 1234,
        IDC_HERBARIUM_COUNT = 1239, IDC_HERBARIUM = 1241, IDC_HERBARIUM_ID = 1780, IDC_LIVING = 1237,
        IDC_LOCATION = 1257, IDC_LIVING_2ND = 1781, IDC_FRUITS = 1244, IDC_STATE_FRUITS = 1248,
        IDC_PROCESSING = 1253, IDC_LIT_PREV = 1850, IDC_LIT_TEXT = 1855, IDC_LIT_PAGES = 1849, IDC_LIT_SPIN = 1853,
        IDC_LIT_CODE = 1848, IDC_LIT_SAVE = 1851, IDC_LIT_DEL = 1852, IDC_LIT_NEXT = 1856, IDC_PHOTO = 1259,
        IDC_NOTES = 1867,
    };
    // Commands of the view beside the kit's.
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_DELETE_ALL = 33017, ID_NEXT_TAXON = 32816, ID_PREVIOUS_TAXON = 32823, ID_SELECT_UNSELECT = 33149,
        ID_TOGGLE = 33148, ID_PRINT_LABELS = 32958, ID_HERBARIUM_NAME = 32959, ID_SET_TICKS = 33600,
        ID_CUTTING_MARKS = 32979, ID_LEFT_BORDER = 33621, ID_SET_LITERATURE = 33145, ID_ARRANGE = 33091,
        ID_IMPORT = 33135, ID_HELP = 33660, ID_HELP_MENU = 33463, ID_CONTEXT_HELP = 33661, ID_CROSS_TABLE = 33251,
        ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609,
        ID_CONSTRUCT_NAME = 32975, ID_CONSTRUCT_ALL = 33601, ID_SPLIT_NAME = 32976, ID_SPLIT_ALL = 32977,
        ID_TAXA_INFO = 33099, ID_TRANSFER_FIELD_NAMES = 32927, ID_TRIM_ZERO = 33102, ID_TAKE_FROM_SPECIES = 33050,
        ID_SUBSTITUTE = 33274, ID_CHECK_DOUBLETS = 33021, ID_DELETE_DUPLICATES = 33092, ID_DELETE_UNLINKED = 33129,
        ID_SELECT_UNLINKED = 33088,
    };
    // A label switch: its check box, caption, column and the static of its value.
    struct LabelSwitch {
        int check;
        const char* caption;
        const char* column;
        int value;
    };
    static const std::array<LabelSwitch, 17>& LabelSwitches();

    CSpecimensFormView();
    ~CSpecimensFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- display and records ---
    void ShowSpecimenRecord();
    void SetModified(bool record, bool literature, bool key);
    bool IsFormModified() const { return m_bRecordChanged || m_bLiteratureChanged || m_bKeyChanged; }
    bool KeyChanged() const { return m_bKeyChanged; }
    // Moves by n (nav::kFirst, nav::kLast or a distance); a refused move changes nothing.
    void MoveBy(int32_t n);
    void AnnounceChange(int hintCode, int32_t distance = 0);
    void GoToBookmark(dao::Bookmark bookmark);
    void GoToCollectionNumber(const CZelle& hint);
    // Writes the record in edit or add mode: 1 from the form, 2 as a copy, 3 new.
    void InitSpecimenRecord(int mode);
    bool NewOrCopyRecord(int mode, bool announce);
    bool OnSave();
    void OnUndo();
    void OnDeleteRecord();
    // The key criterion of the specimen's citations, in its four forms.
    static QString KeyCriterion(const QString& number, const QString& date);
    // The refresh of the bulk tools: requery, find the record of id again (or the first),
    // count, show and announce the code (none when code is 0).
    void Refresh(int32_t id, int code);
    int32_t CurrentId() const;

    // --- literature citations ---
    void OnLiteratureCodeChange();
    void OnPageChange();
    void OnLiteratureSave();
    void OnLiteratureDel();
    void OnLiteratureSpin(int step);
    void OnSetLiteratureEntry();

    // --- scientific-name assistant ---
    void OnScientificNameChange();
    void OnNextTaxon(bool next);
    void OnGenusKillFocus();

    // --- labels ---
    void OnPrintLabels(bool preview);
    void OnSetHerbariumName();
    void OnSetTicks();
    void OnCuttingMarks();
    void OnSetLeftBorder();
    specimens::LabelOptions LabelOptions() const;
    int LeftBorder() const { return m_nLeftBorder; }
    bool CuttingMarks() const { return m_nCuttingMarks == 1; }

    // --- record tools ---
    void OnConstructSpeciesName();
    void OnConstructAllSpeciesNames();
    void OnSplitSpeciesName();
    void OnSplitAllSpeciesNames();
    void OnTakeInformationFromTaxa();
    void OnTransferFieldNames();
    void OnTrimZeroCollectionNumber();
    void OnTakeRecordsFromSpecies();
    void OnShowPhotographs();
    void OnSubstituteNames();
    void OnCheckDoublets();
    void OnDeleteDuplicates();
    void OnDeleteAllShown();
    void OnDeleteUnlinked();
    void OnSelectUnlinked();
    void OnArrangeNumerically();
    void ImportCsvFile();

    // --- for the kit, the main frame and the tests ---
    dao::Recordset* KitSet() override;
    bool KitModified() const override { return IsFormModified(); }
    void KitShowRecord() override { ShowSpecimenRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;
    void KitAmendHint(kit::HintGroup group, int commandId, CZelle& hint) override;

    kit::CRecordViewKit& Kit() { return m_kit; }
    CSpecimensSet* SpecimensSet() const { return m_pSet; }
    QString ValueShown(int staticId) const;
    QComboBox* LiteratureCodes() const;
    static const kit::KitViewRow& KitRow();
    // The help topic of the control that has the focus.
    QString ContextHelpTopic() const;

    // The menu, toolbar and keys of resource 151.
    static void FillUi(CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    void Refill();
    void ClearValues();
    void ShowLiterature();
    bool RunShowSubRecord(int step, bool withCombo);
    void WriteLiteratureBuffers();
    void FillLiteratureCodes();
    void TakeTaxon(const CTaxaSet& taxa);
    void FillProposals();
    void SetFrameTitle();
    QString Today() const;
    void WriteNoFilterProfile();
    bool EnsureRecord();
    // Puts the shared set back on the record the form shows (another view may have moved it).
    void BackOnShownRecord();

    CSpecimensSet* m_pSet = nullptr;
    std::unique_ptr<CTaxaSet> m_pTaxa;
    kit::CRecordViewKit m_kit;
    bool m_bRecordChanged = false, m_bLiteratureChanged = false, m_bKeyChanged = false;
    bool m_bLoading = false;
    int32_t m_nShownId = -1;
    int m_nCuttingMarks = 1;
    int m_nLeftBorder = 350;


    // Form buffers.
    QString m_strShortInfo, m_strFilterInfo, m_strSortInfo;
    QString m_strCollectionNumber, m_strDate, m_strExternal, m_strErroneous, m_strCollector, m_strFamily;
    QString m_strGenus, m_strEpithet, m_strAuthorEpithet, m_strSubSpecies, m_strAuthorSsp, m_strVariety,
        m_strAuthorVar, m_strScientificName, m_strSpeciesName, m_strFieldName, m_strDeterminedBy, m_strIDDate,
        m_strMaterial, m_strHerbarium, m_strHerbariumID, m_strLocation, m_strStateOfFruits, m_strProcessing,
        m_strPhoto, m_strNotes;
    std::array<QString, 6> m_proposals;
    bool m_bSelection = false, m_bCfGenus = false, m_bCfEpithet = false, m_bFruits = false;
    int32_t m_nHerbariumCount = 0, m_nLiving = 0, m_nLiving2nd = 0;
    double m_dNumericOrder = 0.0;
    std::array<bool, 17> m_switches{};
    std::array<QString, 17> m_values;
    // The citation strip: code, text, previous and next text, pages.
    QString m_strLitCode, m_strLitText, m_strLitPrev, m_strLitNext, m_strLitPages;
};
