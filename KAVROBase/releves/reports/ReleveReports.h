// The reports of the relevé form: the lists of its Lists menu, the diversity report, the
// cross tables and the relevés of observatories. Each list asks in an information dialog
// whether to preview; with preview the result table goes to the analysis view (layout
// 321), without it is written as a ';'-separated file. The lists read the project
// database only; those that collect rows do it in a work database in the temporary
// folder, which is removed on every way out.
#pragma once

#include <QString>

class CRelevesFormView;
class CZelle;
struct CUiTables;

namespace releve_reports {

// The handlers on the view's command table, and the menus and keys that reach them.
void RegisterReportCommands(CRelevesFormView& view);
void AddReportMenus(CUiTables& ui);

// Finds or opens the document's analysis view, brings it to the front and sends it the
// hint's table (CH_CALL). The table stays the caller's.
void ShowInAnalysesView(CRelevesFormView& view, CZelle& hint);

// Command 33263: every relevé of the filter with its links to five other tables.
void ListLinks(CRelevesFormView& view);

// Command 33443: the diversity report of the shown relevé in a message box.
void OnCalculateDiversityIndices(CRelevesFormView& view);
// The text of that report; total and accepted are the species counts of the view's grid.
// Empty when the work file could not be prepared (after the message).
QString DiversityReport(const QString& plotNumber, const QString& date, int total, int accepted);
// The six index texts of a relevé ("-" where an index is not defined). Always true.
bool IndexTextsOfReleve(const QString& plotNumber, const QString& date, QString& shannonCover,
                        QString& shannonAbundance, QString& simpsonCover, QString& simpsonAbundance,
                        QString& evennessCover, QString& evennessAbundance);

// Commands 33436 and 33437: the species cover of the nested 10 m x 10 m and 20 m x 50 m
// plots per observatory, hectare and year, and its minimum, mean and maximum per hectare.
void ListSpeciesCover(CRelevesFormView& view);
void ListSpeciesCoverStatistics(CRelevesFormView& view);
// Command 33251: the generic cross table over the relevés of the filter.
void OnCreateCrossTable(CRelevesFormView& view);
// Command 33641: per relevé the structure's total cover and the inventory's cover sums.
void ListCoverPerReleveInventory(CRelevesFormView& view);
// Command 33504: per relevé the numbers of annual, perennial and unknown species.
void ListAnnualsPerennialsPerReleve(CRelevesFormView& view);
// Command 33586: per relevé the covers of the structure, with layers and terms on request.
void ListTotalCover(CRelevesFormView& view);
// Command 33434: species numbers of the nested plots and the exponents z between them.
void ListSpeciesRichness(CRelevesFormView& view);
// The exponent z of S = c A^z between two nested plots whose areas differ by ten; -1 when
// a count is not above 0.
double SpeciesAreaExponent(double smaller, double larger);
// Command 33687: relevés per plot size and year of the chosen observatories.
void RelevesOfObservatories(CRelevesFormView& view);

} // namespace releve_reports
