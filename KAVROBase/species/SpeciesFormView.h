// The form view of the table [Species]: one species observed in one relevé (plot number,
// date) at a time, with the relevé header, a short plot description, the covers of ten
// height layers, collection numbers, field names, notes and a detail panel of fixed term
// lists. Species names are typed with type-ahead from the work names ([WorkNames] with
// [PicklistSpecies]); the standard commands, their states and the filters come from the
// record-view kit. The view binds to the document's species set, which the species list
// shares. Showing a record never writes to the database.
#pragma once

#include "analyse/commands/AnalysisCommon.h"
#include "views/FormViewHeaderBar.h"
#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class CDocTemplate;
class CKAVROBaseDoc;
class CPlotsSet;
class CRelevesSet;
class CSpeciesSet;
class CTableau;
class CWorkNamesSet;
class QComboBox;
struct CMenuEntry;
struct CUiTables;

class CSpeciesFormView : public CFormView,
                         public kit::CKitForm<CSpeciesFormView>,
                         public speciesanalyses::IResultView {
    Q_OBJECT
public:
    // Control numbers of the form (dialog 137).
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_RELEVE_NUMBER = 1992, IDC_RESPONSIBLE_PERSON = 1993,
        IDC_FIELDBOOK = 1966, IDC_SPECIES_NAME = 1004, IDC_CASE_SENSITIVE = 1798, IDC_TOTAL = 1048,
        IDC_COVER_SUM = 1481, IDC_ABUNDANCE = 1088, IDC_RANK = 1091, IDC_COLLECTION_NUMBER = 1046,
        IDC_FIELD_NAME = 1414, IDC_2ND_COLLECTION_NUMBER = 1047, IDC_2ND_FIELD_NAME = 1416,
        IDC_EXTERNAL_COLLECTION_NUMBER = 1227, IDC_NOTES = 1086, IDC_PROPOSAL = 1087, IDC_RATIONALE = 1089,
        IDC_DATA_SOURCE = 1090, IDC_SAFESITE = 1082, IDC_HABITAT = 1084, IDC_LEAF_TYPE = 1274,
        IDC_PHOTOGRAPHS = 1300, IDC_PROPOSAL_A = 1305, IDC_PROPOSAL_B = 1308, IDC_PROPOSAL_F = 1312,
        IDC_MORE = 1911, IDC_TAXA = 1189, IDC_SPECIMENS = 1181, IDC_LEAFLET_FORM = 1411,
    };
    // Commands of the view beside the kit's.
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_COPY_HEADER = 34001,
        ID_DELETE = 32809, ID_DELETE_ALL = 33017, ID_NEXT_VALUE = 32816, ID_PREVIOUS_VALUE = 32823,
        ID_VALUE_ONE = 33070, ID_VALUE_TWO = 33071, ID_VALUE_THREE = 33072, ID_HELP = 33660,
        ID_CONTEXT_HELP = 33661, ID_ARRANGE = 33091, ID_ARRANGE_AGAIN = 33090,
        // Checks and corrections.
        ID_CHECK_COVER_VALUES = 33426, ID_CHECK_COVER_BELOW_SUM = 33429, ID_RAISE_SMALL_COVERS = 33431,
        ID_FILL_COVER_TOTAL = 32938, ID_DOUBLETS_COLLECTION_NUMBER = 33021, ID_DOUBLETS_PLOT_DATE_NAME = 32901,
        ID_DOUBLETS_PLOT_DATE_FIELD_NAME = 33043, ID_MERGE_RECORDS = 33062, ID_REPLACE_SPECIES_NAME = 32925,
        ID_CHECK_INVALID_NAMES = 32984, ID_NAME_EQUALS_FIELD_NAME = 33044, ID_FILL_EMPTY_FIELD_NAMES = 32927,
        ID_COMPILE_PICK_LIST = 33181, ID_SHIFT_COLLECTION_NUMBERS = 33606, ID_TRIM_COLLECTION_NUMBERS = 33102,
        ID_SET_LIFE_FORM = 33128, ID_ATTRIBUTES_FROM_TAXA_ALL = 33020, ID_ATTRIBUTES_FROM_TAXA_ONE = 33019,
        ID_WRITE_COORDINATES = 33199, ID_INSERT_FROM_INDIVIDUALS = 33502, ID_SIMULATE_SPECIES_RECORDS = 33345,
    };
    // The three cover checks.
    enum : int { kCheckInconsistent = 0, kCheckTotalBelowSum = 1, kRaiseSmallValues = 2 };
    // The layer covers: control and column.
    static constexpr int kLayerCount = 9;

    // The species analyses give the form its commands and its menu their entries: the
    // program hands the same two calls to the form's tables and to each form it makes (a
    // form or a table without them offers neither).
    struct AnalysisHooks {
        void (*registerCommands)(CSpeciesFormView&) = nullptr;
        void (*addMenus)(std::vector<CMenuEntry>&) = nullptr;
    };
    // A form with the analyses' commands; without them it offers none of them.
    explicit CSpeciesFormView(const AnalysisHooks& analyses);
    CSpeciesFormView();
    ~CSpeciesFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- display and transfer ---
    // Shows the current record of the set in every control; reads the plot and the
    // relevé for the header; writes nothing.
    void ShowRecord();
    // Writes the form (mode 1 save, 2 copy) or defaults (3 new, 4 copy of the header)
    // into the record the caller is adding or editing.
    void FillRecordFromForm(dao::Recordset& set, int mode);
    // After a refused save: one message for each text the record was to take that is longer
    // than its column.
    void CheckAllFieldLengths();
    void CheckFieldLength(const QString& column, const QString& value);
    void SetModified(bool modified);
    bool IsFormModified() const;
    void UpdateCoverSum();
    void ShowDetailPanel(bool show);
    // The stored term, trimmed; a term that the list lacks is shown as it is (after the
    // data-cleaning tip) and so saved unchanged.
    QString TermOrUnknown(const QString& value, const QString& caption, QComboBox* list);

    // --- records ---
    // Fills the record the target adds or edits: mode 3 a new record of the plot number
    // and date, 2 a copy of the source's record, 4 a copy of its header.
    static void InitSpeciesRecord(int mode, const QString& plotNumber, const QString& date,
                                  dao::Recordset& target, dao::Recordset* source);
    // The first of "new", new1, new2, ... that the relevé does not hold.
    static QString FreePlaceholder(const QString& plotNumber, const QString& date);
    // Installs the initialiser for the list views and the links of other views.
    static void RegisterRecordMakers();
    // New (3), copy (2) or copy of the header (4), made in one transaction and shown.
    bool RecordNewOrCopy(int mode, bool broadcast);
    bool OnSave();
    void OnUndo();
    void OnDelete();
    void OnDeleteAll();
    // [NumericOrder] from the plot number less its first characters plus an offset, over
    // the filter; then sorted by it. With the dialog the numbers are asked and kept.
    void ArrangeNumerically(bool withDialog);

    // --- cover checks, cover total, doublets, merging ---
    // [Birdview] from the layers over the set's filter (one transaction); the set is
    // requeried, opened without filter when the filter holds no record any more.
    static void FillCoverTotal(bool overwrite, bool onlyOneLayer, bool addition, bool maximum,
                               CSpeciesSet* speciesSet, QString* recordCountText);
    static double SumOfNineValues(const std::array<double, 9>& values);
    // Whether the current record of set passes a cover check; kRaiseSmallValues edits the
    // record (covers and remarks) when it does.
    static bool CoverCheckMarks(int kind, dao::Recordset& set);
    void OnCoverCheck(int kind);
    void OnFillCoverTotal();
    void OnCheckDoubletsCollectionNumber();
    // Plot number, date and species name, or (byFieldName) field name.
    void OnCheckDoubletsByKey(bool byFieldName);
    static QString CollectionNumbersWorkPath();
    void OnMergeRecords();
    // Name corrections.
    void OnReplaceSpeciesName();
    void OnCheckInvalidSpeciesNames();
    void OnShowNameEqualsFieldName();
    void OnFillEmptyFieldNames();
    void OnCompilePickList();
    // Number and attribute corrections.
    void OnShiftCollectionNumbers();
    void OnTrimCollectionNumbers();
    void OnSetLifeForm();
    // The attributes of the taxon of the species set's current record where the record's
    // are unknown; a failing update is shown and thrown on.
    static void TakeAttributesFromTaxa(dao::Recordset& taxa, dao::Recordset& species);
    void OnTakeAttributesFromTaxa(bool all);
    void OnWriteCoordinates();
    // Records from individuals and simulated records.
    void OnInsertFromIndividuals();
    struct SimulationRow {
        QString name;
        double probability;
    };
    // Places each row's species on round(p x 1024) random plots (at most the plots there
    // are) of the observatory and plot size, one transaction; a row that would mark no
    // plot, or more plots than can be drawn, is refused before the first draw. The number
    // of records added, or -1 after a message.
    static int SimulateSpeciesRecords(const std::vector<SimulationRow>& rows, const QString& observatory,
                                      double plotSize, const QString& date, int32_t seed);
    void OnSimulateSpeciesRecords();

    // --- names and keys ---
    void OnSpeciesNameTyped();
    void FillWorkNameProposals();
    void OnNextOrPreviousValue(bool next);
    bool OnKillFocus(int id);
    void OnDoubleClick(const QPoint& pagePoint);
    // Positions the pick list on the first name equal to or after the text (an index
    // range of [WorkNames]); false when no name follows.
    bool FindPickListName(const QString& text);

    // --- hints and links ---
    void ShowNearestRecord(const CZelle& hint);
    void ShowRecordAtBookmark(dao::Bookmark bookmark);
    void OnLinkButton(int id);
    // Hands a result to the analysis view (found or opened), CH_CALL with the hint.
    void ShowInAnalysesView(CZelle& hint) override;
    // The same for any view class: found among the document's views or opened from the
    // template, activated, then the code with the hint.
    void OpenOrActivateView(CZelle& hint, CDocTemplate& templ, const char* viewClass, int code);
    // A [Specimens] record of the collection number with the form's name, when none has it.
    bool AddSpecimenIfMissing(const QString& number);

    // --- for the kit, the main frame and the tests ---
    dao::Recordset* KitSet() override;
    bool KitModified() const override { return IsFormModified(); }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;
    bool KitStepOpenList(int step) override;
    bool KitListOpen() const override;
    void KitForwardRuleRan(bool available) override;
    int KitPageRows() override;
    void KitAmendHint(kit::HintGroup group, int commandId, CZelle& hint) override;

    kit::CRecordViewKit& Kit() { return m_kit; }
    CSpeciesSet* SpeciesSet() const { return m_pSet; }
    CWorkNamesSet* PickList() const { return m_pPickList.get(); }
    const FormViewHeaderBar& HeaderBar() const { return m_header; }
    QComboBox* Combo(int id) const;
    QString Proposal(int index) const { return m_proposals.at(index); }
    bool InputMode() const { return m_bInputMode; }

    // The menu, toolbar and keys of resource 143, with the analyses' menus.
    static void FillUi(CUiTables& ui, const AnalysisHooks& analyses);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CtrlRow> ControlTable();
    void BuildHeader();
    void RegisterCommands();
    void OnHeaderClicked(int id);
    void FillTermLists();
    QComboBox* OpenTermList() const;
    void SendHint(int code, CZelle& hint);
    void RegisterCheckCommands();
    // Requeries the set, stands on the record of the ID (else where the set stands) and shows it.
    void ReturnToRecord(int32_t id);
    // After an edit of the filter's records: ReturnToRecord, then the bulk edit told the other views.
    void ReturnAfterBulkEdit(int32_t id);
    // Requeries the set on its new filter, stands on the first record, shows it and sends
    // the hint; a null filter line is the set's filter description.
    void ShowNewFilterResult(const QString& filterLine, int hintCode, bool withFilterText);
    bool PlotExists(const QString& plotNumber);
    bool EnsureNewWorkName();
    void AddToPickList(const QString& name);

    CSpeciesSet* m_pSet = nullptr;
    // The values of the last FillRecordFromForm, by bracketed column.
    std::vector<std::pair<QString, dao::Value>> m_lastFill;
    std::unique_ptr<CWorkNamesSet> m_pPickList;
    kit::CRecordViewKit m_kit;
    AnalysisHooks m_analyses;
    FormViewHeaderBar m_header;
    QWidget* m_pHeaderArea = nullptr;
    bool m_bInitialised = false;
    bool m_bLocalModified = false;
    bool m_bTyping = false;

    bool m_bInputMode = false;
    bool m_bCaseSensitive = false;
    bool m_bSelection = false;
    double m_dNumericOrder = 0.0;
    double m_dLatitude = 0.0, m_dLongitude = 0.0;
    std::array<QString, 3> m_hotKeys;
    std::array<QString, 6> m_proposals;

    QString m_strPlotNumber, m_strDate, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook,
        m_strSpeciesName, m_strTotal, m_strCoverSum, m_strAbundance, m_strRank, m_strCollectionNumber,
        m_strFieldName, m_str2ndCollectionNumber, m_str2ndFieldName, m_strCollNumberExtern, m_strNotes,
        m_strProposal, m_strRationale, m_strDataSource, m_strSafeSite, m_strHabitat, m_strLeafType,
        m_strPhotographs;
    std::array<QString, kLayerCount> m_layers;
    // The sizes: leaf length, leaflet length, leaf width, leaflet width, leaf thickness,
    // height, crown diameter.
    std::array<int32_t, 7> m_sizes{};
    // The eighteen term lists, in the order of the term table.
    std::array<QString, 18> m_terms;
};
