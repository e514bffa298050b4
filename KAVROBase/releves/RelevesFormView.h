// The form view of the table [Releves]: one relevé (a plot at a date) with its header
// fields, the description of its plot, its picture, and four grids that the view draws
// itself below the header: the structure (cover per vegetation class and height layer,
// from [ReleveStructure]), the vascular-plant inventory ([Species]), the lower plants
// ([LowerPlants]) and the animals ([Animals]). The grids are CTableau objects whose
// cells carry text, colour, rectangle (view co-ordinates) and a changed flag; a save
// writes the header and the marked cells and rows in one transaction.
//
// The header is laid out at the dialog template's positions (dialog units turned into
// pixels of the form's 8-point font), the grids start below its last row of buttons.
#pragma once

#include "views/Picture.h"
#include "views/FormViewHeaderBar.h"
#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"
#include "functions/CommonFunctions.h"
#include "tableau/Tableau.h"

#include <QPoint>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CKAVROBaseDoc;
class CRelevesSet;
class CReleveStructureSet;
class CSpeciesSet;
class CLowerPlantsSet;
class CAnimalsSet;
class CPlotsSet;
class CFieldbooksSet;
class CResponsiblePersonsSet;
class CPlantFormationsSet;
class CSpecVegPatternsSet;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QPainter;
class QPushButton;
struct CUiTables;

class CRelevesFormView : public CFormView, public kit::IRecordForm {
    Q_OBJECT
public:
    // Control numbers of the form (dialog 311).
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_RELEVE_NUMBER = 1992,
        IDC_RESPONSIBLE_PERSON = 1993, IDC_FIELDBOOK = 1994, IDC_COUNTRY = 1967,
        IDC_ADMINISTRATION_UNIT = 1968, IDC_LOCALITY = 1969, IDC_OBSERVATORY = 1970,
        IDC_OBSERVATORY_NAME = 1971, IDC_HECTARE = 1973, IDC_PLOT_SIZE = 1975,
        IDC_ALTITUDE = 1977, IDC_EXPOSITION = 1978, IDC_INCLINATION_DEGREE = 1986,
        IDC_INCLINATION_PERCENT = 1985, IDC_NOTES = 1867, IDC_IMAGE_BUTTON = 1997,
        IDC_IMAGE_FILE = 1998, IDC_PLANT_FORMATION = 1995, IDC_SPEC_VEG_PATTERN = 1999,
        IDC_SPECIES_IDENTIFIED = 1653, IDC_SPECIES_NOT_IDENTIFIED = 1660,
        IDC_SPECIES_TOTAL = 1655, IDC_DISK_PASTURE_METRE = 1112, IDC_PLANT_COMMUNITY = 1627,
        IDC_JOKER_A = 1301, IDC_JOKER_B = 1306, IDC_SHOW_STRUCTURE = 2011,
        IDC_SHOW_STRUCTURE_LAYERS = 2010, IDC_SHOW_LOWER_PLANTS = 2014,
        IDC_SHOW_INVENTORY = 2012, IDC_SHOW_INVENTORY_LAYERS = 2013, IDC_SHOW_ANIMALS = 2015,
        IDC_CELL_EDITOR = 2009,
    };
    // Commands of the record life cycle.
    enum : int {
        ID_SAVE_RECORD = 32807, ID_COPY_RECORD = 32808, ID_REMOVE_RECORD = 32809,
        ID_NEW_RECORD = 32810, ID_COPY_RECORD_HEADER = 33169, ID_COPY_RECORD_HEADER_KEY = 34001,
        ID_COPY_HEADER_EMPTY_TABLEAUS = 33177,
    };
    // Grid cursor and editing commands (keys of accelerator table 312).
    enum : int {
        ID_TOGGLE_CELL_EDITOR = 32777, ID_NEXT_PLOT_NUMBER = 32816, ID_PREVIOUS_PLOT_NUMBER = 32823,
        ID_ARROW_DOWN = 32824, ID_ARROW_UP = 32825, ID_PAGE_DOWN = 32826, ID_PAGE_UP = 32827,
        ID_LEFT = 32847, ID_RIGHT = 32848, ID_CELL_DOWN = 33160, ID_CELL_UP = 33161, ID_CELL_LEFT = 33162,
        ID_CELL_RIGHT = 33163, ID_HOTKEY_ONE = 33070, ID_HOTKEY_TWO = 33071, ID_HOTKEY_THREE = 33072,
        ID_EMPTY_INVENTORY_COVERS = 33176, ID_EMPTY_STRUCTURE_COVERS = 33178,
    };
    // Commands of the view besides the record life cycle and the grid keys.
    enum : int {
        ID_UNDO = 32812, ID_CLOSE = 33308, ID_TO_LIST = 33051, ID_CONTEXT_HELP = 33463,
        ID_SORT_INVENTORY_NAMES = 33173, ID_SORT_INVENTORY_COVER = 33174, ID_SORT_INVENTORY_ABUNDANCE = 33439,
        ID_SORT_INVENTORY_NONE = 33175, ID_SET_HOTKEY_VALUES = 33076, ID_REFRESH_SUBSTITUTES = 33719,
        ID_REFRESH_SUBSTITUTES_QUIET = 33720, ID_CONSTRUCT_RELEVE_NUMBERS = 33155, ID_DELETE_ALL_SHOWN = 33017,
        ID_ARRANGE_NUMERICAL = 33091, ID_ARRANGE_NUMERICAL_QUICK = 33090,
    };
    // No current cell of a grid.
    static constexpr int kNoCell = 2147483647;
    // Rows of the structure grid: headings 0 to 2, classes 3 to 20, "Free text" 20.
    static constexpr int kFreeTextRow = 20;
    static constexpr int kRowHeight = 18;

    CRelevesFormView();
    ~CRelevesFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    // --- record display ---
    // Moves the relevé set (0 stay, 1 next, -1 previous, kFirst/kLast, n by n) and shows
    // the record with its grids; a move tells the other views (CH_MOVE).
    void RefreshView(int32_t moveCode);
    // The current record of the set into the members and controls, with the plot's
    // fields, the picture, the caption and the record position; clears the changed flags.
    void ShowRecord();
    void ShowPlotHeader();
    // Full path of the relevé's picture ([Photo]; relative to the database folder unless
    // absolute), loaded into m_Picture when it decodes.
    QString LoadReleveImage();
    void SetModifiedFlags(bool header, bool structure, bool inventory, bool key);
    void EnableControls(bool enable);

    // --- grids: layout, fills, sums ---
    void DefineStructureRows();
    void DefineStructureColumns();
    void SetSpeciesColumnKeys();
    void DefineLowerPlantsColumns();
    void DefineAnimalsColumns();
    void OrderInventory(const QString& sort);
    void IndexLowerPlantsRows(const QString& sort);
    void IndexAnimalsRows(const QString& sort);
    void FillShownGrids();
    void FillStructureGrid(int unused = 0);
    void FillSpeciesGrid();
    void FillLowerPlantsGrid();
    void FillAnimalsGrid();
    QString StructureRowTotal(int row) const;
    static QString InventoryRowSum(int row, const CTableau& table, int firstColumn, int endColumn);
    static QString InventoryColumnSum(int column, const CTableau& table, int firstRow, int endRow);
    void PlaceGrids(bool structure, bool structureLayers, bool inventory, bool inventoryLayers);
    void SetScrollSizeForGrids(bool s, bool sl, bool i, bool il, bool lp, bool a);
    void ClearSpeciesGrid();
    void ClearLowerPlantsGrid();
    void ClearAnimalsGrid();
    void InvalidateSpeciesGrid();
    void InvalidateLowerPlantsGrid();
    void InvalidateAnimalsGrid();
    void InvalidateStructureCells();
    void ClearCurrentCell();
    void HideCellEditor();
    // Empty every cover cell of a grid, the names kept, and mark them changed.
    void EmptyStructureCovers();
    void EmptyInventoryCovers();
    // The cell editor's text into the current cell and the editor closed; with the editor
    // closed and keepClosed false it is opened on the current cell instead.
    void TakeSpeciesCellEdit(bool keepClosed);
    void TakeStructureCellEdit(bool keepClosed);

    // --- grid editing and the cell cursor ---
    // True with structure set when the structure grid has a current cell, else with
    // inventory set when the inventory grid has one.
    bool GridOfCurrentCell(bool& structure, bool& inventory) const;
    // The character a key types into a cell: digits, "." and "-" of the main block and the
    // keypad; 'a' for any other key, a combination or a repeat.
    static QChar KeyToCellCharacter(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    void OnKeyDown(QKeyEvent* event);
    // The cell editor's filter: digits and one "." (any text in the free-text rows).
    void OnCellEditorChange();
    void OpenStructureCellEditor(int row, int column);
    void OpenSpeciesCellEditor(int row, int column);
    // Points in the page's (the scrolled document's) co-ordinates.
    void OnLButtonDown(const QPoint& point);
    void OnLButtonDblClk(const QPoint& point);
    // The cell cursor one step: 0 down, 1 up, 2 left, 3 right (Shift+arrows).
    void MoveCell(int direction);
    void OnToggleCellEditor();
    // Down and Up: the cell cursor in grid mode, else the next or previous relevé.
    void OnArrow(bool down);
    // Left and Right: the caret of a focused edit field, else the cell cursor.
    void OnLeftRight(bool right);
    void InsertHotKeyValue(const QString& value);
    // Ctrl+Down/Up in the plot-number field: the next or previous plot of [Plots].
    void StepPlotNumber(bool next);
    QLineEdit* CellEditor() const;
    bool CellEditorOpen() const;
    bool GridMode() const { return m_bGridMode; }
    QString HotKeyValue(int which) const;

    // --- drawing ---
    void OnDraw(QPainter& painter);
    void DrawStructureGrid(QPainter& painter);
    void DrawSpeciesGrid(QPainter& painter);
    void DrawLowerPlantGrid(QPainter& painter);
    void DrawAnimalGrid(QPainter& painter);
    // The show/hide buttons of the grids.
    void OnShowButton(int id);

    // --- record life cycle ---
    // Modes: 2 copy with all data, 3 new, 4 header only, 5 header with empty grids.
    bool RecordNewOrCopy(int mode, bool broadcast);
    bool WriteHeaderFields(int mode, int unused = 0);
    void OnSave();
    void OnDeleteRecord();
    void OnNewRecord();
    void OnCopyRecord();
    void OnCopyRecordHeader();
    void OnCopyHeaderEmptyTableaus();
    // Grid rows stored as rows of [ReleveStructure] and [Species].
    void WriteStructureCell(int row, int column, const QString& text);
    void SaveStructureRows(int unused, bool force);
    void SaveSpeciesRows(const QString& oldPlotNumber, const QString& oldDate,
                         const QString& newPlotNumber, const QString& newDate);
    void SaveSpeciesRow(const QString& oldPlotNumber, const QString& oldDate,
                        const QString& newPlotNumber, const QString& newDate,
                        const QString& speciesName, const QString& fieldName, int row,
                        CTableau& grid, dao::Recordset& set);

    // --- values of one relevé for the data sheets ---
    static QString CountGeneraOfReleve(const QString& plotNumber, const QString& date);
    static QString CountFamiliesOfReleve(const QString& plotNumber, const QString& date);
    static bool SpeciesCountsOfReleve(const QString& plotNumber, const QString& date, QString& total,
                                      QString& accepted, QString& rate);
    static QString TotalCoverOfReleve(const QString& plotNumber, const QString& date);
    // The inclination in percent, one decimal; 1000 above 81 degrees.
    static double InclinationPercent(double degrees);
    // The sort of the view's species records, which orders the inventory.
    QString SpeciesSort() const;

    // --- for the main frame and the tests ---
    CRelevesSet* RelevesSet() const { return m_pSet; }
    const FormViewHeaderBar& HeaderBar() const { return m_header; }
    QComboBox* Combo(int id) const;
    CTableau& StructureGrid() { return m_StructureGrid; }
    CTableau& SpeciesGrid() { return m_SpeciesGrid; }
    CTableau& LowerPlantGrid() { return m_LowerPlantGrid; }
    CTableau& AnimalGrid() { return m_AnimalGrid; }
    int StructureRows() const { return m_nStructureRows; }
    int SpeciesRows() const { return m_nSpeciesRows; }
    int LowerPlantRows() const { return m_nLowerPlantRows; }
    int AnimalRows() const { return m_nAnimalRows; }
    int SpeciesColumns() const { return m_nSpeciesColumns; }
    int GridTop() const { return m_nGridTop; }
    QSize ScrollSize() const { return m_scrollSize; }
    // The [ID] of the species record a row of the inventory shows; 0 for none.
    int32_t SpeciesIdOfRow(int row) const;
    QString SpeciesNameOfRow(int row) const;
    int SpeciesIdentified() const { return m_nSpeciesIdentified; }
    int SpeciesNotIdentified() const { return m_nSpeciesNotIdentified; }
    int SpeciesTotal() const { return m_nSpeciesTotal; }
    bool HaveTaxa() const { return m_bHaveTaxa; }
    bool IsHeaderModified() const { return m_bHeaderModified; }
    bool IsStructureModified() const { return m_bStructureModified; }
    bool IsInventoryModified() const { return m_bInventoryModified; }
    bool IsKeyModified() const { return m_bKeyModified; }
    bool IsAnyModified() const { return m_bAnyModified; }
    bool PictureLoaded() const { return m_bPictureLoaded; }
    CRectL PictureBox() const { return m_rcPicture; }
    bool ShowFlag(int buttonId) const;
    dao::Bookmark Bookmark() const { return m_varBookmark; }

    // --- commands, filters and hints ---
    // One condition of the extended filter marked in markColumn of [Releves]; the filter
    // text that selects the marked relevés ("ErrorCaseError" for none or an error).
    QString MarkRelevesByCondition(const QString& table, const QString& criterion, const QString& markColumn);
    QString ExtendedFilterOverLinks(const QString& tableOne, const QString& criterionOne, const QString& tableTwo,
                                    const QString& criterionTwo, const QString& connection);
    void ApplyReleveFilter(const QString& text);
    void OnExtendedFilter();
    void OnNoFilter();
    void OnSort();
    void OnUndo();
    void OnLink(int button);
    static bool HasLinkTarget(int button);
    QString ContextHelpTopic() const;
    void ActivateListView();
    void GoToBookmark(std::optional<int64_t> bookmark);
    void GoToPlotNumberDate(const CZelle& hint);
    // --- inventory and relevé tools ---
    void SetInventorySort(const QString& sort);
    QString InventorySort() const { return m_strInventorySort; }
    // A text the cell editor accepts as a value: digits and at most one ".".
    static bool IsCellNumber(const QString& text);
    void OnSetHotKeyValues();
    void RefreshSpeciesNamesFromSubstitutes(bool ask);
    void OnImageFile();
    void OnConstructReleveNumbers();
    // Both passes over the relevés of the filter: a number of plot number and date.
    void ConstructReleveNumbers(const QString& delimiter, bool plotNumberOnly, bool yearPart, bool shortVersion);
    void OnDeleteAllShown();
    // [NumericOrder] of the filter's relevés from their relevé numbers (the first
    // characters cut, a number added), then the sort by it; mode 1 asks, 0 takes the
    // stored settings.
    void ArrangeNumericalOrder(int mode);
    // --- relevé tools (releves/tools/) ---
    void RegisterReleveTools();
    // Cover totals: the bird's-eye cover of species recorded in one layer only (in the
    // grid), and the structure's total cover of the filter's relevés (in the database).
    void FillTotalCoverFromSingleLayer();
    void FillStructureTotalCover();
    // Relevé headers from a ';' text file (kind 0) or an Excel sheet (1).
    void ImportRelevesFile(int kind);
    // A relevé for every plot number and date of a table that has none, marked in [JokerA]
    // "NewFrom" + table; table is the bare name ("Plots", "Species", ...).
    void CheckInsertReleves(const QString& table);
    void OnCheckInsertFromAllTables();
    // The species of 10 m x 10 m and 20 m x 50 m relevés missing in the surrounding plot
    // of the same hectare and date: listed for the analysis view, or added.
    void OnCheckNestedPlotSpecies();
    void OnInsertNestedPlotSpecies();
    // Maintenance of the filter's relevés.
    void OnMakePathsRelative();
    void OnDeleteStructureZeros();
    void OnReplaceCharacters();
    void OnSqlFilter();
    void OnSelectUnlinkedReleves();
    // Merges the relevé of the disappearing date of the plot into the surviving one: the
    // linked records take the surviving date, the structure rows the surviving number,
    // then the disappearing [Releves] record goes; one transaction. The numbers are
    // searched within the view's filter. True when the survivor was found at the end.
    bool MergeTwoReleves(dao::Bookmark& bookmark, const QString& numberOne, const QString& dateOne,
                         const QString& numberTwo, const QString& dateTwo, const QString& survivingNumber,
                         const QString& plotNumber, const QString& survivingDate);
    void OnReplaceReleveNumber();
    void OnReplaceCoupleReleveNumbers();
    // The current relevé and its linked records (the plot on request) to the new date, in
    // one transaction; false, after a message, when the date is no yyyymmdd date, the
    // plot has a relevé on it already, or the database refuses.
    bool ShiftReleveDate(const QString& plotNumber, const QString& oldDate, const QString& newDate,
                         bool changePlots);
    void OnShiftReleveDate();

    // Fills a [Releves] record that a list view adds (mode 2 a copy of source, 3 new).
    static void InitReleveRecord(int mode, const QString& plotNumber, const QString& date, dao::Recordset& target,
                                 dao::Recordset* source);
    static void RegisterRecordMakers();

    kit::CRecordViewKit& Kit();
    static const kit::KitViewRow& KitRow();

    // The record-view kit's access to the view.
    CView* KitView() override;
    CKAVROBaseDoc* KitDocument() override;
    dao::Recordset* KitSet() override;
    dao::Bookmark& KitBookmark() override;
    QString& KitRecordCount() override;
    CTableau& KitTableau() override;
    bool KitModified() const override;
    void KitShowRecord() override;
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;

    // The menu, toolbar and keys of resource 312.
    static void FillUi(CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CtrlRow> ControlTable();
    void LayOutHeader();
    void BuildHeader();
    void RegisterCommands();
    void OnHeaderClicked(int id);
    void FillCombos();
    void KeepComboValue(int id, const QString& value);
    void PlaceGridsBelow(CTableau& grid, int rows, int columns, QPoint& origin);
    void PlaceLowerGrids();
    void SendHint(int hint, int32_t id);
    void ColourHeaderFields();
    // The key tests of a save, copy or new relevé; excludeId is the record being saved
    // (-1: none yet). True when the key (plot number, date) is free.
    static bool KeyIsFree(dao::Recordset& releves, const QString& criterion, int32_t excludeId);
    // Moves the species, lower-plant and animal records of a relevé's key.
    static void MoveLinkedRecords(dao::Database& db, const QString& oldPlot, const QString& oldDate,
                                  const QString& newPlot, const QString& newDate);
    // Everything a save may change in memory, kept to put back when the save fails.
    struct SaveState;
    SaveState TakeSaveState() const;
    void RestoreSaveState(const SaveState& s);
    void DrawListCells(QPainter& painter, CTableau& grid, int rows, int firstColumn, int lastColumn,
                       std::map<int, int>& headAlign, std::map<int, int>& bodyAlign);
    void DrawListLines(QPainter& painter, CTableau& grid, int rows, int columns, int kind);
    QRect Visible(const CRectL& r) const;
    void SetCellAndTotal(bool structure, int row, int column, const QString& text);
    void OpenCellEditor(CTableau& grid, int row, int column, int firstRow, int rows, int columns);
    CRectL StructureArea(bool forDoubleClick) const;
    CRectL SpeciesArea() const;
    CCommonFunctions::GridBounds CursorBounds(bool structure) const;
    int SpeciesSumRow() const;
    void RegisterEditCommands();
    void RegisterViewCommands();
    void RegisterToolCommands();
    void RegisterStates();
    bool StepPossible(bool forward) const;
    void UpdateLinkButtons();
    void SendRecordHint(int hint);
    void FocusPlotNumber();
    void RefillAfterDeletion();
    void RefillInventory();
    void ReactToHint(CView* sender, int hint, CZelle& h);

    CKAVROBaseDoc* m_pDocument = nullptr;
    CRelevesSet* m_pSet = nullptr;
    CReleveStructureSet* m_pStructureSet = nullptr;
    std::unique_ptr<CPlotsSet> m_pPlotsSet;
    std::unique_ptr<CFieldbooksSet> m_pFieldbooksSet;
    std::unique_ptr<CResponsiblePersonsSet> m_pResponsiblePersonsSet;
    std::unique_ptr<CPlantFormationsSet> m_pPlantFormationsSet;
    std::unique_ptr<CSpecVegPatternsSet> m_pSpecVegPatternsSet;
    std::unique_ptr<CSpeciesSet> m_pSpeciesSet;
    std::unique_ptr<CLowerPlantsSet> m_pLowerPlantsSet;
    std::unique_ptr<CAnimalsSet> m_pAnimalsSet;
    std::unique_ptr<CTableau> m_pPrintTableau;
    std::unique_ptr<CTableau> m_pPageTableau;
    FormViewHeaderBar m_header;
    std::unique_ptr<kit::CRecordViewKit> m_pKit;
    QWidget* m_pHeaderArea = nullptr;
    std::vector<QLabel*> m_templateLabels;
    bool m_bInitialised = false;

    // Header members.
    QString m_strPlotNumber, m_strDate, m_strReleveNumber, m_strResponsiblePerson,
        m_strFieldbook, m_strNotes, m_strPhoto, m_strPlantFormation, m_strSpecVegPattern,
        m_strPlantCommunity, m_strJokerA, m_strJokerB, m_strCellEdit;
    QString m_strCountry, m_strAdministrationUnit, m_strLocality, m_strObservatory,
        m_strObservatoryName, m_strHectare, m_strPlotSize, m_strAltitude, m_strExposition,
        m_strInclinationDegree, m_strInclinationPercent;
    QString m_strSpeciesIdentified, m_strSpeciesNotIdentified, m_strSpeciesTotal;
    double m_dDiskPastureMetre = 0.0;
    double m_dNumericOrder = 0.0;
    bool m_bSelection = false;
    bool m_bSelectionTemp = false;
    bool m_bInputMode = false;
    bool m_bHaveTaxa = false;
    int m_nSpeciesIdentified = 0, m_nSpeciesNotIdentified = 0, m_nSpeciesTotal = 0;

    // State.
    QString m_strRecordCount;
    dao::Bookmark m_varBookmark = 0;
    bool m_bHeaderModified = false, m_bStructureModified = false, m_bInventoryModified = false,
         m_bKeyModified = false, m_bAnyModified = false;
    bool m_bGridMode = false;
    bool m_bMayDraw = false;
    bool m_bShowReleveStructure = true, m_bShowReleveStrucLayers = true, m_bShowReleveInventar = true,
         m_bShowReleveInventarLayers = true, m_bShowReleveLowerPlants = true, m_bShowReleveAnimals = true;
    QString m_strInventorySort;
    QString m_strHotKeyValueOne, m_strHotKeyValueTwo, m_strHotKeyValueThree;
    CPicture m_Picture;
    bool m_bPictureLoaded = false;
    QString m_strPicturePath;
    CRectL m_rcPicture{526, 137, 837, 295};

    // The grids, their sizes and places.
    CTableau m_StructureGrid, m_SpeciesGrid, m_LowerPlantGrid, m_AnimalGrid;
    int m_nStructureColumns = 12, m_nStructureRows = 21, m_nSpeciesColumns = 14, m_nSpeciesRows = 2,
        m_nLowerPlantColumns = 4, m_nLowerPlantRows = 2, m_nAnimalColumns = 3, m_nAnimalRows = 1;
    int m_nStructureHeight = 0, m_nStructureWidth = 0, m_nSpeciesHeight = 0, m_nLowerPlantHeight = 0,
        m_nAnimalHeight = 0;
    int m_nGridTop = 470, m_nGridTop2 = 470;
    QPoint m_ptStructureOrigin, m_ptSpeciesOrigin, m_ptLowerPlantOrigin, m_ptAnimalOrigin;
    QSize m_scrollSize{860, 700};

    // Layout maps: rows and columns by name and back, widths, alignments.
    std::map<QString, int> m_StructureRowOfClass;
    std::map<int, QString> m_VegetationClassOfRow;
    std::map<QString, int> m_StructureColumnOfCode;
    std::map<int, QString> m_LayerCodeOfColumn;
    std::map<int, int> m_StructureColumnWidth;
    std::map<QString, int> m_SpeciesRowOfName;
    std::map<int, QString> m_SpeciesNameOfRow;
    std::map<int, QString> m_FieldNameOfRow;
    std::map<int, int32_t> m_SpeciesIdOfRow;
    std::map<QString, int> m_SpeciesColumnOfKey;
    std::map<int, QString> m_SpeciesKeyOfColumn;
    std::map<int, int> m_SpeciesColumnWidth, m_SpeciesHeadAlign, m_SpeciesBodyAlign;
    std::map<QString, int> m_LowerPlantRowOfName;
    std::map<int, QString> m_LowerPlantNameOfRow;
    std::map<QString, int> m_LowerPlantColumnOfKey;
    std::map<int, QString> m_LowerPlantKeyOfColumn;
    std::map<int, int> m_LowerPlantColumnWidth, m_LowerPlantHeadAlign, m_LowerPlantBodyAlign;
    std::map<QString, int> m_AnimalRowOfName;
    std::map<int, QString> m_AnimalNameOfRow;
    std::map<QString, int> m_AnimalColumnOfKey;
    std::map<int, QString> m_AnimalKeyOfColumn;
    std::map<int, int> m_AnimalColumnWidth, m_AnimalHeadAlign, m_AnimalBodyAlign;
};
