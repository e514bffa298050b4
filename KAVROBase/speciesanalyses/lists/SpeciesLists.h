// The species view's lists and counts over its current filter: per relevé, per plot, per
// name, per observatory and per family. Each command asks where its table goes (the
// analysis view or a ';' file through the result-table writer) and fills the view's own
// result table; the observatory counts call the statistics' workers.
#pragma once

#include <QString>

class CSpeciesFormView;
class CTableau;

namespace dao {
class Database;
}

namespace speciesanalyses::lists {

// --- the commands ---
void OnListRelevesRichnessCover(CSpeciesFormView& view);      // 32905
void OnListLifeFormFeature(CSpeciesFormView& view);           // 32916
void OnListSucculenceFeature(CSpeciesFormView& view);         // 32918
void OnListDoublets(CSpeciesFormView& view);                  // 32920
void OnListInconsistentLifeForms(CSpeciesFormView& view);     // 33130
void OnListIncreaseRanked(CSpeciesFormView& view, bool tenByTen);       // 33279, 33278
void OnListCoverOfSpeciesPerPlot(CSpeciesFormView& view);     // 33142
void OnListSpeciesNamesPerPlot(CSpeciesFormView& view);       // 33117
void OnListScientificNames(CSpeciesFormView& view, bool withAuthors);   // 33147, 33152
void OnListTimeSeriesOfSpecies(CSpeciesFormView& view);       // 33440
void OnListSPlotSpeciesAndHeader(CSpeciesFormView& view);     // 33638
void OnListSpeciesCountsByObservatory(CSpeciesFormView& view);          // 33275
void OnListSpeciesCountsRanked(CSpeciesFormView& view, bool tenByTen);  // 33277, 33276
void OnCountSpeciesOfFamily(CSpeciesFormView& view);          // 33065
void OnCountSpeciesPerFamily(CSpeciesFormView& view);         // 33112

// --- what the lists share ---
// The "Preview or export" question; No asks for the file ("Analyse"/"ExportFileName" unless
// another section is given). Returns false when the command ends (Cancel anywhere).
bool AskPreviewOrExport(bool& preview, QString& fileName, const QString& section = QStringLiteral("Analyse"),
                        const QString& key = QStringLiteral("ExportFileName"));
// The confirmation with its Preview box kept as "true"/"false" under the section's
// "Preview" (default "true"), then without preview the file under "ExportFileName".
bool ConfirmWithPreview(const QString& section, const QString& title, const QString& text, bool& preview,
                        QString& fileName);
// Hands rows -1 .. rows-1 of the table to the analysis view (with the layout code), or
// writes them to the file, asking before an existing file is replaced; a file that cannot
// be written gets the writer's message and no "Done".
void Deliver(CSpeciesFormView& view, CTableau& table, int rows, int columns, bool preview, const QString& fileName,
             int layout = 321);
// The view's filter text (empty: all records).
QString ViewFilter(const CSpeciesFormView& view);
// "(filter) AND (criterion)", or the criterion alone.
QString WithFilter(const QString& filter, const QString& criterion);
// [PlotNumber] and [Date] of a relevé; an empty date matches Null and the empty text.
QString ReleveCriterion(const QString& plot, const QString& date);

// The plot-size label: [PlotSize] as "%0.2f", or "10x10", "20x50", "100x100" for the
// standard plots (exact: equal values; else the tolerance windows of the relevé list).
QString PlotSizeLabel(double size, double length, bool exact);

} // namespace speciesanalyses::lists
