#include "SingleDateTables.h"

#include "views/FormViewHeaderBar.h"
#include "views/LinkedRecords.h"

#include "schema/AnimalsSet.h"
#include "schema/DBStructureFunctions.h"
#include "schema/LowerPlantsSet.h"
#include "tableau/Zelle.h"

namespace singledate {

namespace {

using HF = kit::HintField;

// The kit row of a view: the views follow the species column of the kit's command table.
kit::KitViewRow KitRow(const char* form, const char* list, const char* stem, const char* table,
                       int (*catalog)(CTableau&, int))
{
    return {
        kit::kSpecies, form, list, stem, table, catalog, "Error 687351: Something wrong.",
        "Error 173374: Case not mentioned so long",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER,
        CH_EDIT_MANY, /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false,
        /*noFilterByBoolField*/ true, /*extendedProfileOnFail*/ false,
        {
            {HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber, HF::FieldName},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::Filter},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::FieldName, HF::CollectionNumber},
        },
        {
            {"[Plots]", {"[PlotNumber]"}},
            {"[Releves]", {"[PlotNumber]", "[Date]"}},
            {"[Habitats]", {"[PlotNumber]", "[Date]"}},
            {"[LandUses]", {"[PlotNumber]", "[Date]"}},
            {"[Photographs]", {"[SpeciesName]"}},
        },
    };
}

const kit::KitViewRow kLowerPlantsKit = KitRow("CLowerPlantsFormView", "CLowerPlantsListView", "LowerPlants",
                                               "[LowerPlants]", &CDBStructureFunctions::FieldCatalogLowerPlants);
const kit::KitViewRow kAnimalsKit = KitRow("CAnimalsFormView", "CAnimalsListView", "Animals", "[Animals]",
                                           &CDBStructureFunctions::FieldCatalogAnimals);

} // namespace

const TableRow kLowerPlants = {
    "[LowerPlants]", "LowerPlants", "CLowerPlantsFormView", "CLowerPlantsListView", "CLowerPlantsSet",
    "PicklistLowerPlants", /*hasCover*/ true, 163, Tpl::LowerPlantsForm, Tpl::LowerPlantsList,
    linked::kLowerPlants, FormViewHeaderBar::IDC_LINK_LOWER_PLANTS, 36,
    "Lower plants (single date species records of lower plants) ", "Lower plants (List)",
    "LowerPlantsFormView.htm", "LowerPlants", "Error 694587: Open set failed.",
    "Error 779399:", "Error 433106: record not available", "Error 433213: The old record cannot be found!",
    "Error 533202: Record not found!", "Error 553202: record not found", "Error 534200: impossible case",
    "Error 534201: impossible case", "Error 789397:", "Error 789398:", "Error 873987:",
    /*quickEntryByLevels*/ true, &kLowerPlantsKit,
    [] { return std::unique_ptr<dao::Recordset>(new CLowerPlantsSet); },
};

const TableRow kAnimals = {
    "[Animals]", "Animals", "CAnimalsFormView", "CAnimalsListView", "CAnimalsSet", "PicklistAnimals",
    /*hasCover*/ false, 148, Tpl::AnimalsForm, Tpl::AnimalsList, linked::kAnimals,
    FormViewHeaderBar::IDC_LINK_ANIMALS, 37, "Animals (single date species records of animals) ",
    "Animals (List)", "AnimalsFormView.htm", "Animals", "Error 694687: Open set failed.",
    "Error 779407:", "Error 433845: record not available", "Error 433847: The old record cannot be found!",
    "Error 433849: Record not found!", "Error 433850: record not found", "Error 433851: impossible case",
    "Error 433852: impossible case", "Error 789405:", "Error 789406:", "Error 433848:",
    /*quickEntryByLevels*/ false, &kAnimalsKit,
    [] { return std::unique_ptr<dao::Recordset>(new CAnimalsSet); },
};

} // namespace singledate
