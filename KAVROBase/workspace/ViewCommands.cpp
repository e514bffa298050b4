/*
 * Holds the table that ties each view command to its menu text, template slot and way of opening,
 * and builds menu entries from it. FindViewCommand is the way from a command number to its row,
 * and ViewMenuEntries uses it to turn a list of numbers into entries. The two functions for the
 * other views merely supply such lists, which the main menus then take as submenus. The data is
 * constant, so no order of calls is needed.
 */
#include "ViewCommands.h"

#include "framework/UiTables.h"

namespace {
// Short names that keep the rows of the table on one line. They are cast to int because
// ViewCommand::splitTable is an int that also has to take -1 for "none".
constexpr int P = static_cast<int>(SplitTable::Plots);
constexpr int R = static_cast<int>(SplitTable::Releves);
constexpr int S = static_cast<int>(SplitTable::Species);
constexpr int I = static_cast<int>(SplitTable::Individuals);
constexpr int H = static_cast<int>(SplitTable::Habitats);
constexpr int L = static_cast<int>(SplitTable::LandUses);
constexpr int LP = static_cast<int>(SplitTable::LowerPlants);
constexpr int A = static_cast<int>(SplitTable::Animals);
constexpr int SM = static_cast<int>(SplitTable::Specimens);
constexpr int T = static_cast<int>(SplitTable::Taxa);
constexpr int SY = static_cast<int>(SplitTable::Synonyms);
constexpr int PH = static_cast<int>(SplitTable::Photographs);
constexpr int W = static_cast<int>(SplitTable::WorkNames);
using M = ViewCommand;
} // namespace

// Most tables have three rows: plots open as Split with 32780, as a single form with 32980 and as
// a single list with 32789. SingleRecords rows must name a table, the others have null there. The
// size 60 also stands in the header; with fewer rows the rest would be filled with zeros and a
// null text. The kinds agree with those of ReplaceCodeInAllRecords only in part: plant formations
// are 29 here and 28 there, genera 31 and 30.
const std::array<ViewCommand, 60> kViewCommands = {{
    {32780, "&Plots", M::Split, Tpl::PlotsForm, P, 0, nullptr},
    {32980, "&Plots\t(form)", M::Single, Tpl::PlotsForm, P, 0, nullptr},
    {32789, "&Plots\t(list)", M::Single, Tpl::PlotsList, P, 0, nullptr},
    {33153, "&Releves", M::Split, Tpl::RelevesForm, R, 0, nullptr},
    {33157, "&Releves\t(form)", M::Single, Tpl::RelevesForm, R, 0, nullptr},
    {33156, "&Releves\t(list)", M::Single, Tpl::RelevesList, R, 0, nullptr},
    {32790, "&Species", M::Split, Tpl::SpeciesForm, S, 0, nullptr},
    {32981, "&Species\t(form)", M::Single, Tpl::SpeciesForm, S, 0, nullptr},
    {32792, "&Species\t(list)", M::Single, Tpl::SpeciesList, S, 0, nullptr},
    {33100, "&Individuals", M::Split, Tpl::IndividualsForm, I, 0, nullptr},
    {33226, "&Individuals\t(form)", M::Single, Tpl::IndividualsForm, I, 0, nullptr},
    {33225, "&Individuals\t(list)", M::SingleRecords, Tpl::IndividualsList, I, 0, "Individuals"},
    {32874, "&Habitats", M::Split, Tpl::HabitatsForm, H, 0, nullptr},
    {33193, "&Habitats\t(form)", M::Single, Tpl::HabitatsForm, H, 0, nullptr},
    {33191, "&Habitats\t(list)", M::SingleRecords, Tpl::HabitatsList, H, 0, "Habitats"},
    {32878, "&Land uses", M::Split, Tpl::LandUsesForm, L, 0, nullptr},
    {33197, "&Land uses\t(form)", M::Single, Tpl::LandUsesForm, L, 0, nullptr},
    {33196, "&Land use\t(list)", M::SingleRecords, Tpl::LandUsesList, L, 0, "LandUses"},
    {33691, "Low&er plants", M::Split, Tpl::LowerPlantsForm, LP, 0, nullptr},
    {33692, "L&ower plants\t(form)", M::Single, Tpl::LowerPlantsForm, LP, 0, nullptr},
    {33693, "L&ower plants\t(list)", M::SingleRecords, Tpl::LowerPlantsList, LP, 0, "LowerPlants"},
    {33695, "&Animals", M::Split, Tpl::AnimalsForm, A, 0, nullptr},
    {33696, "&Animals\t(form)", M::Single, Tpl::AnimalsForm, A, 0, nullptr},
    {33697, "&Animals\t(list)", M::SingleRecords, Tpl::AnimalsList, A, 0, "Animals"},
    {32814, "Speci&mens", M::Split, Tpl::SpecimensForm, SM, 0, nullptr},
    {33023, "Speci&mens\t(form)", M::Single, Tpl::SpecimensForm, SM, 0, nullptr},
    {33022, "Speci&mens\t(list)", M::SingleRecords, Tpl::SpecimensList, SM, 0, "Specimens"},
    {33027, "&Taxa", M::Split, Tpl::TaxaForm, T, 0, nullptr},
    {33026, "&Taxa\t(form)", M::Single, Tpl::TaxaForm, T, 0, nullptr},
    {33025, "&Taxa\t(list)", M::SingleRecords, Tpl::TaxaList, T, 0, "Taxa"},
    {33141, "Syn&onyms", M::Split, Tpl::SynonymsForm, SY, 0, nullptr},
    {33304, "S&ynonyms\t(form)", M::Single, Tpl::SynonymsForm, SY, 0, nullptr},
    {33303, "S&ynonyms\t(list)", M::SingleRecords, Tpl::SynonymsList, SY, 0, "Synonyms"},
    {33101, "Photo&graphs", M::Split, Tpl::PhotographsForm, PH, 0, nullptr},
    {33194, "Photo&graphs\t(form)", M::Single, Tpl::PhotographsForm, PH, 0, nullptr},
    {33195, "Photo&graphs\t(list)", M::SingleRecords, Tpl::PhotographsList, PH, 0, "Photographs"},
    {34000, "&Work names", M::Split, Tpl::WorkNamesForm, W, 0, nullptr},
    {33299, "&Worknames\t(form)", M::Single, Tpl::WorkNamesForm, W, 0, nullptr},
    {33300, "&Worknames\t(list)", M::SingleRecords, Tpl::WorkNamesList, W, 0, "WorkNames"},
    {33073, "Anal&yses", M::Plain, Tpl::Analyse, -1, 0, nullptr},
    {33078, "Responsi&ble persons", M::DefTerms, Tpl::DefTermsForm, -1, 14, nullptr},
    {33080, "&Field books", M::DefTerms, Tpl::DefTermsForm, -1, 15, nullptr},
    {33104, "&Countries", M::DefTerms, Tpl::DefTermsForm, -1, 16, nullptr},
    {33079, "Administration &units", M::DefTerms, Tpl::DefTermsForm, -1, 17, nullptr},
    {33081, "Types of plots", M::DefTerms, Tpl::DefTermsForm, -1, 18, nullptr},
    {33462, "Obser&vatories", M::DefTerms, Tpl::DefTermsForm, -1, 33, nullptr},
    {33082, "Landscapes", M::DefTerms, Tpl::DefTermsForm, -1, 19, nullptr},
    {33254, "La&ndscape elements", M::DefTerms, Tpl::DefTermsExtForm, -1, 20, nullptr},
    {33256, "Smallscale elements", M::DefTerms, Tpl::DefTermsExtForm, -1, 21, nullptr},
    {33258, "Slope elements", M::DefTerms, Tpl::DefTermsExtForm, -1, 22, nullptr},
    {33435, "Orders", M::DefTerms, Tpl::DefTermsForm, -1, 32, nullptr},
    {33085, "Families", M::DefTerms, Tpl::DefTermsForm, -1, 23, nullptr},
    {33356, "Genera", M::DefTerms, Tpl::DefTermsForm, -1, 31, nullptr},
    {33086, "Literature", M::DefTerms, Tpl::DefTermsForm, -1, 24, nullptr},
    {33483, "Authors", M::DefTerms, Tpl::DefTermsForm, -1, 34, nullptr},
    {33143, "Endemism", M::DefTerms, Tpl::DefTermsForm, -1, 25, nullptr},
    {33144, "&Distributions", M::DefTerms, Tpl::DefTermsForm, -1, 26, nullptr},
    {33168, "Substitutes", M::DefTerms, Tpl::DefTermsForm, -1, 27, nullptr},
    {33330, "Plant formations", M::DefTerms, Tpl::DefTermsForm, -1, 29, nullptr},
    {33331, "Specific vegetation patterns", M::DefTerms, Tpl::DefTermsForm, -1, 30, nullptr},
}};

// Searches from the top and returns the first match, so an id may stand in the table only once.
// The pointer refers to static data and stays valid; callers must not free it.
const ViewCommand* FindViewCommand(int id)
{
    for (const ViewCommand& c : kViewCommands)
        if (c.id == id)
            return &c;
    // Found by number but not part of kViewCommands, so code that walks the array does not meet
    // this command. It opens like the other defined terms, with kind 35.
    if (id == 33657) {   // Colours, in the start panel's and the taxa view's menus
        static const ViewCommand colours{33657, "Colours", ViewCommand::DefTerms,
                                         Tpl::DefTermsForm, -1, 35, nullptr};
        return &colours;
    }
    // Reached by menu commands that open no single view, such as 33041, "Open all &views".
    return nullptr;
}

// Every id must be known to FindViewCommand, as its result is used without a test for null. An
// empty list gives an empty menu.
std::vector<CMenuEntry> ViewMenuEntries(std::initializer_list<int> ids)
{
    std::vector<CMenuEntry> out;
    // The text is taken over whole, with the "&" of the access key and the part behind the tab, so
    // 32980 is shown as "Plots" with "(form)" in the second column.
    for (int id : ids)
        out.emplace_back(QString::fromLatin1(FindViewCommand(id)->text), id);
    return out;
}

// Thirteen single form views, one for each table that has a Split command. Analyses is absent, as
// its only row is the Plain one that stands directly in the Views menu.
std::vector<CMenuEntry> OtherFormViewEntries()
{
    return ViewMenuEntries(
        {32980, 33157, 32981, 33226, 33193, 33197, 33692, 33696, 33023, 33026, 33304, 33194, 33299});
}

// Names the same tables in the same order as the form views, so an entry is at the same position
// in both submenus: the fourth is Individuals, 33226 there and 33225 here. A new table should be
// added at the same place in both.
std::vector<CMenuEntry> OtherListViewEntries()
{
    return ViewMenuEntries(
        {32789, 33156, 32792, 33225, 33191, 33196, 33693, 33697, 33022, 33025, 33303, 33195, 33300});
}
