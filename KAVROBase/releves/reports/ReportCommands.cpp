// The report commands of the relevé form: their handlers, menu entries and keys. Each
// runs only while the relevé holds no unsaved changes (the form's state table).
#include "releves/reports/ReleveReports.h"
#include "releves/reports/RelevesDataSheets.h"

#include "releves/RelevesFormView.h"

#include "framework/UiTables.h"

#include <functional>

namespace releve_reports {

namespace {

struct CommandRow {
    int id;
    void (*handler)(CRelevesFormView&);
};

const CommandRow kCommands[] = {
    {33263, ListLinks},
    {33443, OnCalculateDiversityIndices},
    {33436, ListSpeciesCover},
    {33437, ListSpeciesCoverStatistics},
    {33251, OnCreateCrossTable},
    {33641, ListCoverPerReleveInventory},
    {33504, ListAnnualsPerennialsPerReleve},
    {33586, ListTotalCover},
    {33434, ListSpeciesRichness},
    {33687, RelevesOfObservatories},
    {33724, [](CRelevesFormView& v) { PrintDataSheetsReleves(v, true); }},
    {33725, [](CRelevesFormView& v) { PrintDataSheetsReleves(v, false); }},
};

std::vector<CMenuEntry>* ItemsOf(std::vector<CMenuEntry>& menu, const char* text)
{
    for (CMenuEntry& e : menu)
        if (e.text == QLatin1String(text))
            return &e.items;
    return nullptr;
}

} // namespace

void RegisterReportCommands(CRelevesFormView& view)
{
    for (const CommandRow& row : kCommands)
        view.OnCommand(row.id, [&view, handler = row.handler] {
            if (!view.KitModified())
                handler(view);
        });
}

void AddReportMenus(CUiTables& ui)
{
    using E = CMenuEntry;
    std::vector<E>& menu = ui.menu;
    if (std::vector<E>* lists = ItemsOf(menu, "&Lists")) {
        lists->push_back(E::Separator());
        lists->push_back({"List all releve records &with their links to other views", 33263});
        lists->push_back({"List Obs,Hec,Rank,Year,&Cover 10mx10m, 20mx50m", 33436});
        lists->push_back({"List Obs,Hec,Rank, 10mx10m Cover(min,mean,ma&x), 20mx50m  Cover(min,mean,max)", 33437});
        lists->push_back({"List species &richness", 33434});
        lists->push_back({"List &total cover", 33586});
        lists->push_back(
            {"List cover per relevé - &inventory values", 33641});
        lists->push_back({"&Frequencies of life cycle duration (relevé)", 33504});
    }
    // The new popups stand after Lists, before the views and help of the main frame.
    auto at = menu.begin();
    while (at != menu.end() && at->text != QLatin1String("&Lists"))
        ++at;
    if (at != menu.end())
        ++at;
    std::vector<E> added;
    added.push_back(E("&Analyses", std::vector<E>{{"Calculate diversity indices\tCtrl I", 33443}}));
    added.push_back(E("&Cross tables",
                      std::vector<E>{{"Create cross table", 33251},
                                     {"Releves of observatories", 33687}}));
    const E print("&Print data sheets\tCtrl P", 33724);
    if (std::vector<E>* specials = ItemsOf(menu, "&Specials"))
        specials->push_back(print);
    else
        added.push_back(E("&Specials", std::vector<E>{print}));
    menu.insert(at, added.begin(), added.end());
    ui.accelerators.push_back({QKeySequence(Qt::CTRL | Qt::Key_I), 33443});
    ui.accelerators.push_back({QKeySequence(Qt::CTRL | Qt::Key_P), 33725});
}

} // namespace releve_reports
