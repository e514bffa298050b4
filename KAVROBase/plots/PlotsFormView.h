// The form view of the table [Plots]: one permanent plot at a time with its
// identification, location and co-ordinates, observatory, size, notes, SOTER terrain
// data and its landscape and local topography. The form is one table of its controls;
// it binds to the document's plots set, which every plots view shares, and keeps a
// changed state of its own (with the document's plots flag) from the first edit to the
// save or the undo. New plot records of the whole program are made by MakeNewPlotNumber
// and the kit's InitPlotRecord.
#pragma once

#include "views/PlotCoordinates.h"
#include "views/FormViewHeaderBar.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

class CKAVROBaseDoc;
class CellMap;
class CDocument;
class CView;
class CPlotsSet;
class CTableau;
class QComboBox;
class QLabel;
struct CUiTables;
namespace exchange {
struct PlotsViewAccess;
}

class CPlotsFormView : public CFormView {
    Q_OBJECT
public:
    // Control numbers of the form (dialog 134).
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_PNRALT = 1027, IDC_RELEVE_NUMBER = 1992,
        IDC_RESPONSIBLE_PERSON = 1993, IDC_FIELDBOOK = 1966, IDC_COUNTRY = 1264,
        IDC_ADMINISTRATION_UNIT = 1349, IDC_LOCALITY = 1007, IDC_BIOGEO = 1008,
        IDC_POINT_ACCURACY = 1315, IDC_GPS_MAP = 1320, IDC_GRID_OF_MAP = 1047,
        IDC_ADDITIONAL_POINTS = 1119, IDC_TYPE_OF_PLOT = 1359, IDC_MARK_CODE = 1365,
        IDC_KAVOBS = 1366, IDC_OBSERVATORY_NAME = 1737, IDC_KAVHA = 1139, IDC_KAVRANK = 1142,
        IDC_PLOT_SIZE = 1295, IDC_PLOT_LENGTH = 1297, IDC_PLOT_WIDTH = 1299,
        IDC_GRID_RESOLUTION = 1298, IDC_HABITAT_TYPE = 1308, IDC_BIOME = 1307, IDC_FOTO = 1300,
        IDC_PHOTOGRAPHS = 1803, IDC_NOTES_GENERAL = 1286, IDC_JOKER_A = 1301, IDC_JOKER_B = 1306,
        IDC_SOTER_UNIT = 1627, IDC_MAJOR_LANDFORM = 1967, IDC_MIN_ELEVATION = 1968,
        IDC_MAX_ELEVATION = 1970, IDC_RELIEF_INTENSITY = 1969, IDC_SOTER_DATA = 1809,
        IDC_LANDSCAPE = 1009, IDC_LANDSCAPE_DESCRIPTION = 1671, IDC_TOPIC = 1670,
        IDC_LNDSCP_ELEMENT = 1302, IDC_LNDSCP_ELEMENT_DESCRIPTION = 1656,
        IDC_LNDSCP_HEIGHT = 1022, IDC_LNDSCP_WIDTH = 1023, IDC_LNDSCP_DEPTH = 1024,
        IDC_LNDSCP_DIAMETER = 1025, IDC_NOTES_LANDSCAPE = 1784, IDC_ALTITUDE = 1035,
        IDC_EXPOSITION = 1036, IDC_INCLINATION = 1037, IDC_INCLINATION_PERCENT = 1796,
        IDC_SLOPE_COMPLEXITY = 1785, IDC_SLOPE_SHAPE = 1786, IDC_SLOPE_POSITION = 1304,
        IDC_NOTES_LOCAL_TOPO = 1795, IDC_SLOPE_ELEMENT = 1305, IDC_SLOPE_ELEMENT_DESCRIPTION = 1661,
        IDC_SMALLSC_ELEMENT = 1303, IDC_SMALLSC_ELEMENT_DESCRIPTION = 1659,
        IDC_SMALLSC_HEIGHT = 1026, IDC_SMALLSC_WIDTH = 1028, IDC_SMALLSC_DEPTH = 1029,
        IDC_SMALLSC_DIAMETER = 1030, IDC_NOTES_SMALLSC = 1031,
        IDC_PICTURE_ALTITUDE = 1793, IDC_PICTURE_EXPOSITION = 1792, IDC_PICTURE_INCLINATION = 1791,
        IDC_PICTURE_COMPLEXITY = 1790, IDC_PICTURE_SHAPE = 1788, IDC_PICTURE_POSITION = 1789,
    };
    // Commands of the form.
    enum : int {
        ID_SAVE_RECORD = 32807, ID_COPY_RECORD = 32808, ID_REMOVE_RECORD = 32809,
        ID_NEW_RECORD = 32810, ID_UNDO_RECORD = 32812, ID_LIST_OPEN_OR_NEXT = 32816,
        ID_LIST_OPEN_OR_PREVIOUS = 32823, ID_LIST_NEXT = 32824, ID_LIST_PREVIOUS = 32825,
        ID_PAGE_DOWN = 32826, ID_PAGE_UP = 32827, ID_CLOSE_VIEW = 33308,
        ID_CROSS_TABLE_OBSERVATORY_PLOTS = 33432,
    };
    // The co-ordinates of the form: centre and corner, latitude and longitude.
    enum Coordinate { kCentreLat, kCentreLon, kCornerLat, kCornerLon };

    CPlotsFormView();
    ~CPlotsFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- the one place where plot records are made ---
    // A plot number that no plot has: "unspecified" while free, else the first free
    // number counted up from "new00".
    static QString MakeNewPlotNumber();
    // Adds a new plot (3) or a copy of the current one (2) to the set and makes it the
    // current record, widening the set's filter by the temporary mark when the filter
    // would not show it. False after a message.
    static bool NewOrCopy(dao::Recordset& set, int mode);
    // Which table first holds records of the plot number: false when the look-up failed.
    static bool CheckLinkedRecords(bool& linksExist, const QString& plotNumber, bool showMessage);
    // Installs the two makers for the list views and the links of other views.
    static void RegisterRecordMakers();

    // --- display and edit state ---
    void ShowRecord(dao::Recordset* set);
    void PositionOnPlotNumber(const CZelle& hint);
    void GoToBookmark(dao::Bookmark bookmark);
    void SetModified(bool modified, bool plotNumberChange);
    bool IsFormModified() const { return m_bModified; }
    void ShowAltitudeIcon(int metres, int pictureId = IDC_PICTURE_ALTITUDE);
    void ShowExpositionIcon(double degrees, int pictureId = IDC_PICTURE_EXPOSITION);
    void ShowInclinationIcon(double degrees, int pictureId = IDC_PICTURE_INCLINATION);
    // The resource number a picture field shows (0: none).
    int PictureIdOf(int pictureId) const;

    // --- commands ---
    void OnNewRecord();
    void OnCopyRecord();
    // Makes a new (3) or copied (2) record and shows it.
    void NewOrCopyAndShow(int mode);
    bool OnSaveRecord();
    void OnUndoRecord();
    void OnRemoveRecord();
    void OnCloseView();
    void OnInputMode();
    void OnAdditionalPoints();
    void OnListNextEntry();
    void OnListPreviousEntry();
    void OnListOpenOrNext();
    void OnListOpenOrPrevious();
    // A double click at a point of the form page: unlocks the key field under it.
    void OnLButtonDblClk(const QPoint& pagePoint);
    // The handlers of leaving and entering a control (the view also calls them from its
    // focus events).
    bool OnKillFocus(int id);
    void OnSetFocus(int id);
    // Writes the form's members into the set's record being edited.
    void RecordFromForm(dao::Recordset& set);

    // --- term look-ups ---
    QString LandscapeDescription(const QString& term);
    QString LandscapeElementDescription(const QString& term, bool& height, bool& width, bool& depth,
                                        bool& diameter);
    QString SmallscaleElementDescription(const QString& term, bool& height, bool& width, bool& depth,
                                         bool& diameter);
    QString SlopeElementDescription(const QString& term);
    // A new selection of a pick list, as a click or an arrow key made it.
    void OnListSelection(int id);

    // --- for the main frame and the tests ---
    CPlotsSet* PlotsSet() const { return m_pSet; }
    const FormViewHeaderBar& HeaderBar() const { return m_header; }
    QComboBox* Combo(int id) const;
    plotcoord::CoordGroup& CoordinateGroup(Coordinate c) { return m_coords[c]; }
    bool SoterLinked() const { return m_bSoterLinked; }
    bool InputMode() const { return m_bInputMode; }
    dao::Bookmark Bookmark() const { return m_varBookmark; }

    // --- navigation, links, arrangement, help and the forwarded tools ---
    void OnJump(bool ask);
    void OnLink(int buttonId);
    // True when the program has the view that the link button opens.
    static bool HasLinkTarget(int buttonId);
    // Asks before a Google Earth export; true on OK.
    static bool ConfirmGoogleEarth(QWidget* parent, bool all, int infoHeight);
    // Writes [NumericOrder] from the plot numbers (a number of characters cut first), then
    // sorts by it; with the dialog the number is asked for.
    void ArrangeNumerically(bool withDialog);
    void OnHelp();
    void OnContextHelp();

    // --- filter, search, sort, selection, delete all shown ---
    void OnNoFilter();
    void OnStandardFilter();
    void OnExtendedFilter();
    void OnSearch(int mode);
    void OnSort();
    void ApplySort(const QString& sort);
    void OnToggleSelection();
    void OnSelectAll(bool value);
    void OnDeleteAllShown();

    // --- bulk edits and grid references ---
    void OnSetFieldEntries();
    void OnReplaceCharacters();
    void OnTrimFieldEntries();
    void OnReplacePlotNumber();
    void OnReplaceDate();
    void OnShiftPlotNumbers();
    void OnPhotographs();
    void ActivatePlotsListView();
    void OnCalculateGridReferences();
    void OnCalculateCoordinates();

    // --- plots design, Google Earth, observatories ---
    void OnShowPlots();
    void OnGoogleEarth(bool all, bool ask);
    // The KML files of all plots of the set's filter (in its sort) and of its current
    // record, in the folder "kml" beside the database, opened through the host.
    static void ShowAllPlotsInGoogleEarth(CPlotsSet& set);
    static void ShowCurrentPlotInGoogleEarth(CPlotsSet& set);
    void OnCreateObservatory();
    CTableau* ResultTableau() const { return m_pTableau.get(); }

    // --- analysis output: every analysis of the menus Lists, Cross tables and Analyses
    // fills the one result table and hands it to the analysis view (or to a file) ---
    // The cell map into the table (emptied first): title cells (row -1, or map row 0
    // with titleFirst) span 0..1500 x 0..16, data rows are 16 pixels high below them,
    // column c between edges[c-1] (0 for column 0) and edges[c], column 0 aligned left,
    // the others right. The hint gets the table, its size (data rows and columns; 0 and 0
    // for an empty map) and the layout; for 124 also the scatter captions.
    static bool FillTableauFromCellMap(CTableau& table, CZelle& hint, const CellMap& cells, int layout,
                                       const std::vector<int>& edges, bool titleFirst);
    // Opens the document's analysis view when there is none, brings it to the front and
    // sends it the hint.
    static void ShowInAnalysesView(CZelle& hint, CView* sender, CDocument* document);

    // Diversity-index cross tables per observatory (KAVROBase/observatory/).
    void OnIndicesPerObservatoryDialog();
    void OnIndicesPerObservatoryBatch();
    // False only when the result file could not be written (after the writer's message).
    bool IndicesPerObservatory(const QString& observatory, bool hectares, const QString& hectareList,
                               const QString& yearList, const QString& plotSize, const QString& kindOfData,
                               bool listOfRecords, bool toView, const QString& fileName);
    static void AddIndexStatistics(const CellMap& raw, CellMap& result);
    static void Calculate_IdentRatesOrZ_Values(const QString& kindOfData, const CellMap& a, const CellMap& b,
                                               CellMap& result);
    bool OutputIndexCrossTable(const CellMap& result, int layout, const std::vector<int>& edges, bool toView,
                               const QString& fileName);
    void ShowIndexCellsAsRecordList(const CellMap& result, const QString& observatory, int layout,
                                    const QString& plotSize);
    // The observatory grid.
    void OnObservatoryGrid();
    // Number of items per observatory and year.
    void OnNumberOfItemsDialog();
    void OnNumberOfItemsBatch();
    static bool NumberOfItemsPerObservatory(const QString& identifiers, const QString& kindOfData, CTableau& table,
                                            CZelle& hint, dao::Database& db);

    // The menu, toolbar and keys of resource 133.
    static void FillUi(CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct exchange::PlotsViewAccess;   // the data exchange's refresh after an import
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    void RegisterPlotsCommands();
    // The handlers of the analysis commands of the menus Lists, Cross tables and Analyses.
    void RegisterAnalysisCommands();
    // Shows the current record again and tells the other views; the hint holds plot
    // number, date and bookmark (and [ID] and filter when asked).
    void ShowAndBroadcast(int hint, bool withId = false, bool withFilter = false);
    // After a change of many records: back on the record of [ID] id, the filter dropped
    // when it shows nothing any more.
    // reportMissing: a record not found again even without filter gets Error 687349.
    void ReturnToRecord(int32_t id, bool reportMissing = false);
    void WriteNoFilterProfile();
    // The "Filter info" text with its colour; the colours of the form's fields.
    void SetFilterInfo(const QString& text);
    void ApplyColours();
    void OnHeaderClicked(int id);
    void BuildHeader();
    void FillCombos();
    void ShowTermFields(CPlotsSet& set);
    void ShowDimensionRules(bool landscape, bool height, bool width, bool depth, bool diameter);
    void ShowSlopePicture(int listId);
    void SetPicture(int pictureId, int resourceId);
    void MoveBy(int32_t n);
    void SendHint(int hint, dao::Recordset& set, int code = -1);
    void ShowSizeFields();
    void OnKillFocusSize(int id);
    void OnKillFocusInclination(int id);
    bool OnKillFocusKeyField(int id);
    bool CheckCoordinateGroupsBeforeSave();
    QComboBox* OpenList() const;
    void StepOpenList(int step);
    bool SaveRecordToSet(CPlotsSet& set, double oldLat, double oldLon);
    void UpdateSpeciesCoordinates(const QString& plotNumber, double oldLat, double oldLon,
                                  double newLat, double newLon);
    bool SoterUnitChanged();
    void ShowShortInfo(const QString& position, int releves);
    // The frame's caption: the view's title and the plot number shown.
    void ShowCaption();

    CKAVROBaseDoc* m_pDoc = nullptr;
    CPlotsSet* m_pSet = nullptr;
    std::array<std::unique_ptr<dao::Recordset>, 11> m_termSets;   // in the order they open
    std::unique_ptr<CTableau> m_pTableau;   // the result table of the analyses
    FormViewHeaderBar m_header;
    QWidget* m_pHeaderArea = nullptr;
    bool m_bInitialised = false;

    QString m_strRecordCount;
    dao::Bookmark m_varBookmark = 0;
    bool m_bModified = false;
    bool m_bPlotNumberChanged = false, m_bPnraltChanged = false, m_bDateChanged = false;
    bool m_bSizeChanged = false, m_bLengthChanged = false, m_bWidthChanged = false;
    bool m_bInputMode = false;
    bool m_bSelection = false;
    bool m_bSoterLinked = false;
    double m_dNumericOrder = 0.0;
    QString m_strShownPlotNumber;   // the plot number the record holds

    // General data.
    QString m_strPlotNumber, m_strDate, m_strPNRALT, m_strReleveNumber, m_strResponsiblePerson,
        m_strFieldbook, m_strCountry, m_strAdministrationUnit, m_strLocality, m_strBioGeo,
        m_strPointAccuracy, m_strGPSMap, m_strGridOfMap, m_strTypeOfPlot, m_strMarkCode,
        m_strKavObs, m_strObservatoryName, m_strHabitatType, m_strBiome, m_strFoto,
        m_strNotesGeneral, m_strJokerA, m_strJokerB;
    int32_t m_nKavHa = 0, m_nKavRank = 0;
    double m_dPlotSize = 0.0, m_dPlotLength = 0.0, m_dPlotWidth = 0.0, m_dGridResolution = 1.0;
    // Co-ordinates, and the decimal texts and values as the record showed them: a save
    // writes a co-ordinate only when its text was changed, so an unchanged one keeps
    // every digit it had.
    std::array<plotcoord::CoordGroup, 4> m_coords;
    std::array<QString, 4> m_shownDecimal;
    std::array<double, 4> m_shownValue{};
    // SOTER.
    int32_t m_nSoterUnit = 0;
    QString m_strMajorLandform, m_strMinElevation, m_strMaxElevation, m_strReliefIntensity;
    // Landscape and local topography.
    QString m_strLandscape, m_strLandscapeDescription, m_strTopic, m_strLndscpElement,
        m_strLndscpElementDescription, m_strNotesLandscape, m_strSlopeComplexity, m_strSlopeShape,
        m_strSlopePosition, m_strNotesLocalTopo, m_strSlopeElement, m_strSlopeElementDescription,
        m_strSmallscElement, m_strSmallscElementDescription, m_strNotesSmallscEl;
    std::array<double, 4> m_dLndscpEl{}, m_dSmallscEl{};
    int32_t m_nAltitude = 0;
    double m_dExposition = 0.0, m_dInclination = 0.0, m_dInclinationPercent = 0.0;
    // Terms last shown, compared with a new selection.
    QString m_keptKavObs, m_keptLandscape, m_keptLndscpElement, m_keptSmallscElement,
        m_keptSlopeElement, m_keptTopic = QStringLiteral("All");
    std::map<int, int> m_pictureIds;
};
