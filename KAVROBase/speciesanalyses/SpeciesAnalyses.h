// The analysis menus of the species form: Lists, Cross tables, Analyses and Im-Export.
// The species form registers the handlers through one call and its menu resource takes
// the menus through another (both handed to the form's template by SpeciesFormHooks); the
// workers live in the files of this folder.
#pragma once

#include "species/SpeciesFormView.h"

#include <QString>
#include <vector>

class CTableau;
struct CMenuEntry;

namespace speciesanalyses {

// Command numbers of the four menus.
enum : int {
    ID_LIST_RELEVE_RICHNESS_COVER = 32905,
    ID_LIST_COVER_PER_PLOT = 33142,
    ID_LIST_LIFEFORM = 32916,
    ID_LIST_SUCCULENCE = 32918,
    ID_LIST_NAMES_BY_PLOTS = 33117,
    ID_LIST_INCONSISTENT_LIFEFORMS = 33130,
    ID_LIST_SCIENTIFIC_NAMES = 33147,
    ID_LIST_SCIENTIFIC_NAMES_AUTHORS = 33152,
    ID_LIST_COUNTS_BY_OBSERVATORY = 33275,
    ID_LIST_COUNTS_RANKED_20X50 = 33276,
    ID_LIST_COUNTS_RANKED_10X10 = 33277,
    ID_LIST_INCREASE_20X50 = 33278,
    ID_LIST_INCREASE_10X10 = 33279,
    ID_LIST_TIME_SERIES = 33440,
    ID_LIST_SPLOT = 33638,
    ID_LIST_DOUBLETS = 32920,
    ID_CREATE_CROSS_TABLE = 33251,
    ID_CT_SPECIES_RELEVES_DIALOG = 33425,
    ID_CT_SPECIES_RELEVES_BATCH = 33494,
    ID_RICHNESS_OBSERVATORIES_DIALOG = 33670,
    ID_RICHNESS_OBSERVATORIES_BATCH = 33671,
    ID_RICHNESS_INDICES_DIALOG = 33676,
    ID_RICHNESS_INDICES_BATCH = 33677,
    ID_RICHNESS_BOXPLOTS_DIALOG = 33684,
    ID_RICHNESS_BOXPLOTS_BATCH = 33685,
    ID_COVER_INDICES_DIALOG = 33682,
    ID_COVER_INDICES_BATCH = 33683,
    ID_CREATE_CROSS_TABLE_SUMMARY = 33629,
    ID_CT_HECTARES_YEARS = 33642,
    ID_COUNT_NAMES_OF_FAMILY = 33065,
    ID_COUNT_NAMES_PER_FAMILY = 33112,
    ID_IMPORT_CSV = 33135,
    ID_IMPORT_EXCEL = 33630,
    ID_EXPORT_CORNELL = 33042,
    ID_EXPORT_CANOCO = 33066,
    ID_EXPORT_TURBOVEG = 33171,
    ID_EXPORT_JSON = 33461,
    ID_COVER_TRANSLATION_PATTERN = 33329,
};

// The two calls below, for the species form's tables and for each form the program makes.
CSpeciesFormView::AnalysisHooks SpeciesFormHooks();
// Registers the handlers and command states of the four menus on the view.
void RegisterSpeciesCommands(CSpeciesFormView& view);
// Appends the analysis entries to the view's "&Lists" menu and inserts the menus
// "&Cross tables", "&Analyses" and "&Im-&&Export" after it.
void AddSpeciesAnalysisMenus(std::vector<CMenuEntry>& menu);

// --- the commands (the tests call them through the routing) ---
void OnCreateCrossTable(CSpeciesFormView& view, bool withSummary);
void OnCrossTableSpeciesRelevesDialog(CSpeciesFormView& view);
void OnCrossTableSpeciesRelevesBatch(CSpeciesFormView& view);
void OnRichnessObservatoriesDialog(CSpeciesFormView& view);
void OnRichnessObservatoriesBatch(CSpeciesFormView& view);
void OnRichnessIndicesDialog(CSpeciesFormView& view, bool boxWhisker);
void OnRichnessIndicesBatch(CSpeciesFormView& view, bool boxWhisker);
void OnCoverIndicesDialog(CSpeciesFormView& view);
void OnCoverIndicesBatch(CSpeciesFormView& view);
void OnCrossTableHectaresYears(CSpeciesFormView& view);

// --- the workers ---
// The cross table of species versus relevés of the filter (see CrossTableSpeciesReleves).
// False only when its file could not be written (after the writer's message); a table that
// could not be made has had its own message and gives true.
bool CrossTableSpeciesVersusReleves(CSpeciesFormView& view, const QString& filter, int level, int content,
                                    bool plotNumberFirst, bool keysInRows, bool withAuthors,
                                    bool onlyAccepted, const QString& fileName, bool show,
                                    const QString& title);
// Its table: written into table with its numbers of rows and columns; false after the
// message of a failure.
bool BuildSpeciesRelevesTable(const QString& filter, int level, int content, bool plotNumberFirst, bool keysInRows,
                              bool withAuthors, bool onlyAccepted, const QString& title, CTableau& table, int& rows,
                              int& columns);
// The title of a batch request's cross table.
QString CrossTableSummaryText(int level, int content, bool order, bool orientation);
// The cross table of hectare-species constellations versus years of the filter.
void CrossTableHectaresVersusYears(CSpeciesFormView& view, const QString& filter, bool preview,
                                   const QString& fileName);

} // namespace speciesanalyses
