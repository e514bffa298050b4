#include "SpeciesKitRow.h"

#include "tableau/Zelle.h"
#include "schema/DBStructureFunctions.h"

namespace kit {

namespace {
using HF = HintField;
} // namespace

const KitViewRow& SpeciesRow()
{
    static const KitViewRow row = {
        kSpecies, "CSpeciesFormView", "CSpeciesListView", "Species", "[Species]",
        &CDBStructureFunctions::FieldCatalogSpecies, "Error 687351: Something wrong.",
        "Error 172274: Case not mentioned so long",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER,
        CH_EDIT_MANY, /*pageFromSpeciesList*/ true, /*moveAfterRandom*/ false,
        /*noFilterByBoolField*/ true, /*extendedProfileOnFail*/ true,
        {
            {HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber, HF::FieldName},
            {HF::Id, HF::PlotNumber},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::Filter},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName},
        },
        {
            {"[Plots]", {"[PlotNumber]"}},
            {"[Releves]", {"[PlotNumber]", "[Date]"}},
            {"[Individuals]", {"[PlotNumber]", "[Date]", "[SpeciesName]"}},
            {"[Habitats]", {"[PlotNumber]", "[Date]"}},
            {"[LandUses]", {"[PlotNumber]", "[Date]"}},
            {"[Specimens]", {"[CollectionNumber]"}},
            {"[Taxa]", {"[SpeciesName]"}},
            {"[Photographs]", {"[SpeciesName]"}},
            {"[Genera]", {}, "UPDATE [Species],[Taxa],[Genera] SET [Species].[",
             " AND [Genera].[Genus]=[Taxa].[Genus] AND [Species].[SpeciesName]=[Taxa].[SpeciesName]",
             "Error 628671: Query failed.\n"},
            {"[Families]", {}, "UPDATE [Species],[Taxa],[Genera],[Families] SET [Species].[",
             " AND [Families].[Family]=[Genera].[Family] AND [Genera].[Genus]=[Taxa].[Genus] "
             "AND [Species].[SpeciesName]=[Taxa].[SpeciesName]",
             "Error 728672: Query failed.\n"},
            {"[Orders]", {}, "UPDATE [Species],[Taxa],[Genera],[Families],[Orders] SET [Species].[",
             " AND [Orders].[Order]=[Families].[Order] AND [Families].[Family]=[Genera].[Family] "
             "AND [Genera].[Genus]=[Taxa].[Genus] AND [Species].[SpeciesName]=[Taxa].[SpeciesName]",
             "Error 636761: Query failed.\n"},
        },
    };
    return row;
}

} // namespace kit
