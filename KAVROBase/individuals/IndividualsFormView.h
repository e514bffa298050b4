// The form view of [Individuals]: single plants mapped in the grid of a permanent plot,
// one record per plant and visit. It stands on the field-record form (plot and date key,
// relevé look-up, header bar, shared command set) and adds the species name with its
// type-ahead from the pick list of work names, the six-field key of a save, the cell
// number, the copy of the header only and the text import.
//
// Cells: one rule for the whole program (CellsPerRow, ComputeCellNumber): a plot has
// floor([PlotLength] x [GridResolution]) cells per row, numbered row by row. A record
// whose plot is unknown keeps its stored cell number; it is never computed from another
// record's plot.
#pragma once

#include "views/FieldFormView.h"

#include <array>
#include <memory>

class CTableau;
class CWorkNamesSet;
class CZelle;
struct CUiTables;
namespace dao {
class Recordset;
}

class CIndividualsFormView : public CFieldFormView {
    Q_OBJECT
public:
    enum : int {
        IDC_SPECIES_NAME = 1004, IDC_CONSECUTIVE = 1819, IDC_INDIVIDUAL = 1831, IDC_ABSCISSA = 1820,
        IDC_ORDINATE = 1821, IDC_CELL_NUMBER = 2122, IDC_VITALITY = 1822, IDC_AGE = 1823, IDC_LENGTH = 1824,
        IDC_WIDTH = 1825, IDC_HEIGHT = 1826, IDC_SIZE_RANGE = 1827, IDC_FLOWERS = 1828, IDC_FRUITS = 1829,
        IDC_LEAVES = 1832, IDC_SEX = 1830, IDC_NOTES_INDIVIDUALS = 1086, IDC_PHOTOGRAPHS = 1803,
        IDC_CASE_SENSITIVE = 1798, IDC_CURRENT_SUGGESTION = 1306,
    };
    enum : int {
        ID_COPY_HEADER = 34001, ID_REPLACE_NAME = 32925, ID_IMPORT = 33135, ID_HELP_MENU = 33463,
        ID_CONTEXT_HELP = 33661,
    };
    // The suggestion texts: the name before the found one, then the five after it.
    static constexpr std::array<int, 6> kSuggestions = {1305, 1308, 1309, 1310, 1311, 1312};

    CIndividualsFormView();
    ~CIndividualsFormView() override;

    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    // --- the cell rule ---
    static int CellsPerRow(double plotLength, double gridResolution);
    static int ComputeCellNumber(int abscissa, int ordinate, int cellsPerRow);
    // The grid of a plot: cellsPerRow along the abscissa, rows along the ordinate; one
    // cell each when the plot length is not positive.
    static void GridExtents(double plotLength, double plotSize, double gridResolution, int& cellsPerRow,
                            int& rows);

    // --- grid analyses and web exports (IndividualsGrid*.cpp, IndividualsWebExports.cpp) ---
    void ShowInAnalysesView(CZelle& hint);
    void OnPresenceOfSpeciesInGrid() { ShowSpeciesInGrid(false); }
    void OnCountSpeciesInGrid() { ShowSpeciesInGrid(true); }
    void ShowSpeciesInGrid(bool counts);
    // The occupied cells of the open, filtered individuals sorted by abscissa, ordinate:
    // row -1 the captions, one row per cell from 0; the number of cells.
    static int CollectOccupiedCells(dao::Recordset& individuals, const QString& species, bool counts,
                                    CTableau& cells);
    void BuildGridDiagram(const CTableau& cells, int cellRows, int cellsAlongAbscissa, int cellsAlongOrdinate);
    void OnCrossTableFrequenciesInGrid();
    // The frequency cross table over the filter; false (after its message) when empty.
    static bool BuildFrequencyCrossTable(const QString& filter, bool sortByCell, CTableau& table, int& rows,
                                         int& columns);
    void OnListSpeciesAreaRelationship();
    // All shapes of one relevé from firstRow on (row 0 gets the headers); the next free row.
    static int ListSubgridsOfReleve(const QString& plotNumber, const QString& date, const QString& filter, int x,
                                    int y, int maxSide, bool squaresOnly, CTableau& list, int firstRow);
    // The diagram of mean species numbers per window size from the list rows 1..rows-1;
    // the number of diagram rows.
    static int SpeciesAreaMeans(const CTableau& list, int rows, CTableau& diagram);
    void OnWriteCellNumbers();
    // [CellNumber] of every record from its plot's grid, in one transaction; a record whose
    // plot is missing keeps its number. False after a database failure (nothing changed).
    static bool WriteCellNumbers(int* unchanged = nullptr);
    void OnListSpeciesAbundances() { ListSpeciesPerGridCell(true); }
    void OnListSpeciesRichness() { ListSpeciesPerGridCell(false); }
    void ListSpeciesPerGridCell(bool abundance);
    void OnExportSpeciesCountsForWeb();
    void ExportSpeciesCountsForWeb(bool preview);
    void OnExportSpeciesListForWeb();
    void ExportSpeciesListForWeb(bool preview);

    // --- records ---
    void FillRecordFromForm(int mode) override;
    bool OnSave() override;
    // New (3), copy (2) or copy of the header only (4); the species name gets the focus.
    bool RecordNewOrCopy(int mode, bool broadcast);
    // The key criterion of a save; an empty date matches Null and the empty text.
    static QString SaveKeyCriterion(const QString& plotNumber, const QString& date, const QString& speciesName,
                                    int abscissa, int ordinate, int consecutive);
    // The next free consecutive number of a place (plot, date, name, abscissa, ordinate).
    static int NextConsecutiveNumber(const QString& plotNumber, const QString& date, const QString& speciesName,
                                     int abscissa, int ordinate);
    // Fills an [Individuals] record being added (3 new for a plot and date, 2 and 4
    // copies of the source); the caller stores it.
    static void InitIndividualRecord(int mode, const QString& plotNumber, const QString& date,
                                     dao::Recordset& target, dao::Recordset* source);
    static void RegisterRecordMakers();
    void PositionByHint(const QString& plotNumber, const QString& date, const QString& speciesName);
    void OnSpeciesNameTyped();
    void StepSpeciesOrPlot(bool next);
    void OnReplaceSpeciesName();
    void OnPhotographs();
    void OnImportCsvFile();

    // --- for the tests ---
    const QString& SpeciesName() const { return m_text[kSpeciesColumn]; }
    QString Suggestion(int id) const;
    int CellsPerRowNow() const { return m_nCellsPerRow; }
    QString CellNumberText() const { return m_strCellNumber; }
    CWorkNamesSet* PickList() const { return m_pPickList.get(); }
    bool KitStepOpenList(int step) override;
    bool KitListOpen() const override;

    // The menu, toolbar and keys of resource 196.
    static void FillUi(CUiTables& ui);
    // The terms of the four lists, as the form offers them.
    static QStringList VitalityTerms();
    static QStringList AgeTerms();
    static QStringList SizeRangeTerms();
    static QStringList SexTerms();

protected:
    std::vector<CtrlRow> ControlTable() override;
    dao::Recordset& DocumentSet(CKAVROBaseDoc& doc) override;
    std::vector<dao::Recordset*> StartingKeySets(CKAVROBaseDoc& doc) override;
    QString ShownText(const FieldColumn& c, const dao::Value& stored) override;
    void ShowExtras() override;
    void WriteDefaults(dao::Recordset& set) override;
    void FillLists() override;
    void OnControlEdited(int id) override;
    void AmendHint(CZelle& hint) override;
    QString FrameTitle() const override;
    void OnDoubleClick(QWidget* w, const QPoint& globalPoint) override;

private:
    static constexpr size_t kSpeciesColumn = 0;
    void RegisterOwnCommands();
    void RegisterGridCommands();
    void RecomputeCellNumber();
    void FillSpeciesSuggestions();
    bool EnsureNewOnPickList();
    void FocusSpeciesName();
    void ShowContextHelp();
    size_t ColumnOf(const char* column) const;
    int ShortOf(const char* column) const;

    std::unique_ptr<CWorkNamesSet> m_pPickList;
    QString m_strCellNumber;
    int m_nCellNumber = 0;
    int m_nCellsPerRow = 0;   // 0: the plot of the record is unknown
    bool m_bCaseSensitive = false;
    QString m_strPreviousName;
    std::array<QString, 7> m_suggestion;   // kSuggestions, then the current one
};
