// The command rows of the species form's analysis menus: menu place, prompt, handler.
// Commands whose workers are not built yet stand in the menus, greyed.

#include "SpeciesAnalyses.h"

#include "speciesanalyses/exchange/SpeciesExchange.h"

#include "analyse/listtools/ListTools.h"
#include "lists/SpeciesLists.h"
#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "framework/CmdTarget.h"
#include "framework/UiTables.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <functional>

namespace speciesanalyses {

namespace {

using Handler = void (*)(CSpeciesFormView&);

struct CommandRow {
    int id;
    Handler handler;   // null: not built yet, greyed
};

const CommandRow kCommands[] = {
    {ID_CREATE_CROSS_TABLE, [](CSpeciesFormView& v) { OnCreateCrossTable(v, false); }},
    {ID_CREATE_CROSS_TABLE_SUMMARY, [](CSpeciesFormView& v) { OnCreateCrossTable(v, true); }},
    {ID_CT_SPECIES_RELEVES_DIALOG, OnCrossTableSpeciesRelevesDialog},
    {ID_CT_SPECIES_RELEVES_BATCH, OnCrossTableSpeciesRelevesBatch},
    {ID_RICHNESS_OBSERVATORIES_DIALOG, OnRichnessObservatoriesDialog},
    {ID_RICHNESS_OBSERVATORIES_BATCH, OnRichnessObservatoriesBatch},
    {ID_RICHNESS_INDICES_DIALOG, [](CSpeciesFormView& v) { OnRichnessIndicesDialog(v, false); }},
    {ID_RICHNESS_INDICES_BATCH, [](CSpeciesFormView& v) { OnRichnessIndicesBatch(v, false); }},
    {ID_RICHNESS_BOXPLOTS_DIALOG, [](CSpeciesFormView& v) { OnRichnessIndicesDialog(v, true); }},
    {ID_RICHNESS_BOXPLOTS_BATCH, [](CSpeciesFormView& v) { OnRichnessIndicesBatch(v, true); }},
    {ID_COVER_INDICES_DIALOG, OnCoverIndicesDialog},
    {ID_COVER_INDICES_BATCH, OnCoverIndicesBatch},
    {ID_CT_HECTARES_YEARS, OnCrossTableHectaresYears},
    {ID_LIST_RELEVE_RICHNESS_COVER, lists::OnListRelevesRichnessCover},
    {ID_LIST_COVER_PER_PLOT, lists::OnListCoverOfSpeciesPerPlot},
    {ID_LIST_LIFEFORM, lists::OnListLifeFormFeature},
    {ID_LIST_SUCCULENCE, lists::OnListSucculenceFeature},
    {ID_LIST_NAMES_BY_PLOTS, lists::OnListSpeciesNamesPerPlot},
    {ID_LIST_INCONSISTENT_LIFEFORMS, lists::OnListInconsistentLifeForms},
    {ID_LIST_SCIENTIFIC_NAMES, [](CSpeciesFormView& v) { lists::OnListScientificNames(v, false); }},
    {ID_LIST_SCIENTIFIC_NAMES_AUTHORS, [](CSpeciesFormView& v) { lists::OnListScientificNames(v, true); }},
    {ID_LIST_COUNTS_BY_OBSERVATORY, lists::OnListSpeciesCountsByObservatory},
    {ID_LIST_COUNTS_RANKED_20X50, [](CSpeciesFormView& v) { lists::OnListSpeciesCountsRanked(v, false); }},
    {ID_LIST_COUNTS_RANKED_10X10, [](CSpeciesFormView& v) { lists::OnListSpeciesCountsRanked(v, true); }},
    {ID_LIST_INCREASE_20X50, [](CSpeciesFormView& v) { lists::OnListIncreaseRanked(v, false); }},
    {ID_LIST_INCREASE_10X10, [](CSpeciesFormView& v) { lists::OnListIncreaseRanked(v, true); }},
    {ID_LIST_TIME_SERIES, lists::OnListTimeSeriesOfSpecies},
    {ID_LIST_SPLOT, lists::OnListSPlotSpeciesAndHeader},
    {ID_LIST_DOUBLETS, lists::OnListDoublets},
    {ID_COUNT_NAMES_OF_FAMILY, lists::OnCountSpeciesOfFamily},
    {ID_COUNT_NAMES_PER_FAMILY, lists::OnCountSpeciesPerFamily},
    {ID_IMPORT_CSV, [](CSpeciesFormView& v) { exchange::OnImportSpecies(v, 0); }},
    {ID_IMPORT_EXCEL, [](CSpeciesFormView& v) { exchange::OnImportSpecies(v, 1); }},
    {ID_EXPORT_CORNELL, exchange::OnExportCornellCondensed},
    {ID_EXPORT_CANOCO, exchange::OnExportCanocoEnvironmentalData},
    {ID_EXPORT_TURBOVEG, exchange::OnExportTurboveg},
    {ID_EXPORT_JSON, exchange::OnExportSpeciesLocationJson},
    {ID_COVER_TRANSLATION_PATTERN, exchange::OnSetCoverTranslationPattern},
};

} // namespace

CSpeciesFormView::AnalysisHooks SpeciesFormHooks()
{
    return {&RegisterSpeciesCommands, &AddSpeciesAnalysisMenus};
}

void RegisterSpeciesCommands(CSpeciesFormView& view)
{
    CSpeciesFormView* v = &view;
    for (const CommandRow& row : kCommands) {
        if (!row.handler) {
            view.OnUpdateCommand(row.id, [](CCmdUI& state) { state.Enable(false); });
            continue;
        }
        const Handler handler = row.handler;
        view.OnCommand(row.id, [v, handler] {
            try {
                handler(*v);
            } catch (const dao::Error& e) {
                ui::Message(e.Description());
            }
        });
        // Offered while the shown record holds no unsaved changes.
        view.OnUpdateCommand(row.id, [v](CCmdUI& state) { state.Enable(!v->IsFormModified()); });
    }
    // The sPlot list and the cover translation pattern are offered always.
    for (const int id : {ID_LIST_SPLOT, ID_COVER_TRANSLATION_PATTERN})
        view.OnUpdateCommand(id, [](CCmdUI& state) { state.Enable(true); });
}

void AddSpeciesAnalysisMenus(std::vector<CMenuEntry>& menu)
{
    auto lists = std::find_if(menu.begin(), menu.end(), [](const CMenuEntry& e) { return e.text == QLatin1String("&Lists"); });
    if (lists == menu.end())
        return;
    const std::vector<CMenuEntry> more = {
        CMenuEntry::Separator(),
        {"List Releve (PNo,Obs,Hec,Size,Year), Richness (total,acc.,draft), Cover (total/annual/perennial)",
         ID_LIST_RELEVE_RICHNESS_COVER},
        {"List PlotNo,Obs,Hec,Size,Species,Cover(min,mean,max), Several species attributes", ID_LIST_COVER_PER_PLOT},
        {"List PlotNo,Obs,Hec,Size,Lifeform feature", ID_LIST_LIFEFORM},
        {"List PlotNo,Obs,Hec,Size,Succulence feature", ID_LIST_SUCCULENCE},
        CMenuEntry::Separator(),
        {"List species names (unique) grouped by plots", ID_LIST_NAMES_BY_PLOTS},
        {"List all species names with inconsistent life forms", ID_LIST_INCONSISTENT_LIFEFORMS},
        {"List species scientific names (unique)", ID_LIST_SCIENTIFIC_NAMES},
        {"List species scientific names with author (unique)", ID_LIST_SCIENTIFIC_NAMES_AUTHORS},
        {"List species counts by observatory (square kilometre)", ID_LIST_COUNTS_BY_OBSERVATORY},
        {"List species counts and covers by observatory/ranked 20mX50m plots", ID_LIST_COUNTS_RANKED_20X50},
        {"List species counts and covers by observatory/ranked 10mX10m plots", ID_LIST_COUNTS_RANKED_10X10},
        CMenuEntry::Separator(),
        {"List increase of species by observatory/ranked 20mX50m plots", ID_LIST_INCREASE_20X50},
        {"List increase of species by observatory/ranked 10mX10m plots", ID_LIST_INCREASE_10X10},
        {"List several fields as time series of tripel (PlotNo,Date,Species name)", ID_LIST_TIME_SERIES},
        {"List sPlot - species && header", ID_LIST_SPLOT},
        CMenuEntry::Separator(),
        {"&List doublets (Plot number,Date,Species name)", ID_LIST_DOUBLETS},
    };
    lists->items.insert(lists->items.end(), more.begin(), more.end());

    const std::vector<CMenuEntry> speciesReleves = {
        {"Cross table species versus relevés (&dialog)", ID_CT_SPECIES_RELEVES_DIALOG},
        {"Cross table species versus relevés (&batch)", ID_CT_SPECIES_RELEVES_BATCH},
    };
    const std::vector<CMenuEntry> richness = {
        {"Richness &observatories versus years per index (dialog)", ID_RICHNESS_OBSERVATORIES_DIALOG},
        {"Richness o&bservatories versus years per index (batch)", ID_RICHNESS_OBSERVATORIES_BATCH},
        CMenuEntry::Separator(),
        {"Richness &indices versus years per observatory (dialog)", ID_RICHNESS_INDICES_DIALOG},
        {"Richness i&ndices versus years per observatory (batch)", ID_RICHNESS_INDICES_BATCH},
        CMenuEntry::Separator(),
        {"Richness indices: box-and-whisker plots versus years per observatory (dialog)", ID_RICHNESS_BOXPLOTS_DIALOG},
        {"Richness indices: box-and-whisker plots versus years per observatory (batch)", ID_RICHNESS_BOXPLOTS_BATCH},
    };
    const std::vector<CMenuEntry> cover = {
        {"Cover &indices versus years per observatory (dialog)", ID_COVER_INDICES_DIALOG},
        {"Cover i&ndices versus years per observatory (batch)", ID_COVER_INDICES_BATCH},
    };
    const std::vector<CMenuEntry> crossTables = {
        {"&Create cross table", ID_CREATE_CROSS_TABLE},
        CMenuEntry("Cross &table species versus relevés", speciesReleves),
        CMenuEntry("&Richness indices", richness),
        CMenuEntry("Cover &indices", cover),
        {"Create cross table with summary", ID_CREATE_CROSS_TABLE_SUMMARY},
        {"Cross table hectares versus years (dialog)", ID_CT_HECTARES_YEARS},
    };
    const std::vector<CMenuEntry> analyses = {
        {"Count species names of one family ", ID_COUNT_NAMES_OF_FAMILY},
        {"Count species names per family ", ID_COUNT_NAMES_PER_FAMILY},
    };
    const std::vector<CMenuEntry> exchange = {
        {"Import csv file", ID_IMPORT_CSV},
        {"Import MS Excel file", ID_IMPORT_EXCEL},
        CMenuEntry::Separator(),
        {"&Cornell condensed format variant (Plot number,Date)", ID_EXPORT_CORNELL},
        {"Canoco environment data", ID_EXPORT_CANOCO},
        {"Turboveg format", ID_EXPORT_TURBOVEG},
        {"JSON export: species location and phylo tree information", ID_EXPORT_JSON},
        CMenuEntry::Separator(),
        {"Set pattern for cover  translation", ID_COVER_TRANSLATION_PATTERN},
    };
    const auto at = lists + 1;
    menu.insert(at, {CMenuEntry("&Cross tables", crossTables), CMenuEntry("&Analyses", analyses),
                     CMenuEntry("&Im-&&Export", exchange)});
}

void OnCreateCrossTable(CSpeciesFormView& view, bool withSummary)
{
    CZelle hint;
    const QString filter = view.SpeciesSet() ? view.SpeciesSet()->m_strFilter : QString();
    if (CreateCrossTable(3, filter, dao::CurrentDatabasePath(), view.KitTableau(), hint, withSummary)
        && hint.m_bShowResult)
        view.ShowInAnalysesView(hint);
}

} // namespace speciesanalyses
