// The lists, cross tables and analyses of the plots form view over its plots and over
// whole observatories: dominant families, life-cycle and life-form frequencies, the cover
// of life forms, the check of cover entries, species and plots against two fields,
// species records per plot and per name, species over plots. Each asks its options,
// builds its result in the view's result table and hands it to the analysis view or
// writes it to a ';'-separated file. The commands only read the database, but for the
// temporary marks [SelectionTemp]. The plots views call them; they live in
// observatory/lists/.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CDocument;
class CPlotsFormView;
class CPlotsSet;
class CSpeciesSet;
class CTableau;
class CView;
class CWorkNamesSet;
class CellMap;
class CZelle;

namespace observatory::lists {

// Gives the plots form view the handlers of these commands.
void RegisterPlotsViewCommands(CPlotsFormView& view);

// Runs a command; a database failure ends it with the engine's message.
void Guarded(const std::function<void()>& command);

// --- dominant families (33450, 33451) ---
void OnDominantFamilies(CPlotsFormView& view, bool cover);

// --- life-cycle and life-form frequencies (33499, 33503, 33654) and the cover of life
// forms (33656): the set is the calling view's plots set (used by the per-plot list) ---
void ListAnnualsPerennialsPerObservatory(CPlotsSet& set, CView* sender, CDocument* document);
void ListAnnualsPerennialsPerPlot(CPlotsSet& set, CView* sender, CDocument* document);
void ListLifeFormsPerObservatory(CPlotsSet& set, CView* sender, CDocument* document);
void ListLifeFormCoverPerObservatory(CPlotsSet& set, CView* sender, CDocument* document);

// The cell helpers of the frequency lists: the cell's text (integer "%d", double "%0.2f",
// text as it is) in the rectangle right of the row's last one (moved in place); the
// next column.
struct RowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
int AddIntegerCell(int row, int column, int value, int width, RowRect& rect, CTableau& table);
int AddDecimalCell(int row, int column, double value, int width, RowRect& rect, CTableau& table);
int AddTextCell(int row, int column, const QString& value, int width, RowRect& rect, CTableau& table);

// The plot sizes of the cover of life forms: "100", "1000" and the other size's pieces,
// in that order, each a number. An empty other size adds nothing. False with the message
// to show when a piece is empty or not a number.
bool CoverPlotSizes(bool hundred, bool thousand, bool other, const QString& otherSize,
                    QList<double>& sizes, QString& error);

// --- check of cover entries (32917) ---
void CheckDegreeOfCoverInput(CPlotsFormView& view);

// --- species name and plots versus two fields (32895, 32898) ---
void SpeciesNameVersusTwoFields(CPlotsFormView& view);
void OnPlotsVersusTwoFields(CPlotsFormView& view);
// The cells of the plots' two fields; the field names in brackets.
void CollectTwoFieldCells(CPlotsSet& set, const QString& captionX, const QString& fieldX,
                          const QString& captionY, const QString& fieldY, CellMap& cells);

// --- species records per plot and per species name (32894, 32914) ---
void CountSpeciesRecordsPerPlot(CPlotsFormView& view);
void CountSpeciesRecordsPerSpeciesName(CPlotsFormView& view);
// The workers: they open the sets (filter and sort already set) and close them again.
void FillSpeciesRecordsPerPlot(CSpeciesSet& species, CPlotsSet& plots, CellMap& cells);
void FillSpeciesRecordsPerSpeciesName(CSpeciesSet& species, CWorkNamesSet& names, CellMap& cells);

// --- species over plots (32897) and the generic cross table (33251) ---
void OnCrossTableSpeciesPlots(CPlotsFormView& view);
void OnCreateCrossTable(CPlotsFormView& view);
// The cells of the species over the plots of the filter and sort; the number of plots + 1.
int CollectPresenceCells(const QString& sort, const QString& filter, const QStringList& species,
                         CellMap& cells, bool plotNumberInColumn);
int CollectCoverCells(const QString& sort, const QString& filter, const QStringList& species,
                      CellMap& cells, bool plotNumberInColumn);

} // namespace observatory::lists
