#include "TaxaKitRows.h"

#include "tableau/Zelle.h"
#include "schema/DBStructureFunctions.h"

namespace kit {

namespace {
using HF = HintField;
} // namespace

const KitViewRow& TaxaRow()
{
    static const KitViewRow row = {
        kTaxa, "CTaxaFormView", "CTaxaListView", "Taxa", "[Taxa]", &CDBStructureFunctions::FieldCatalogTaxa,
        "Error 687355: Something wrong.", "Error 142277: Impossible case",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER, CH_EDIT_MANY,
        /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false, /*noFilterByBoolField*/ false,
        /*extendedProfileOnFail*/ false,
        {
            {HF::SpeciesName},
            {HF::SpeciesName},
            {HF::Id, HF::SpeciesName},
            {HF::Id, HF::SpeciesName, HF::Filter},
            {HF::Id, HF::SpeciesName},
        },
        {
            {"[Species]", {"[SpeciesName]"}},
            {"[Genera]", {"[Genus]"}},
            {"[Families]", {}, "UPDATE [Taxa],[Families],[Genera] SET [Taxa].[",
             " AND [Families].[Family]=[Genera].[Family] AND [Genera].[Genus]=[Taxa].[Genus]",
             "Error 628671: Query failed.\n"},
            {"[Orders]", {}, "UPDATE [Taxa],[Genera],[Families],[Orders] SET [Taxa].[",
             " AND [Orders].[Order]=[Families].[Order] AND [Families].[Family]=[Genera].[Family] "
             "AND [Genera].[Genus]=[Taxa].[Genus]",
             "Error 628871: Query failed.\n"},
            {"[Literature]", {}, "UPDATE [Taxa],[Literature],[TaxaLiterature] SET [Taxa].[",
             " AND [Taxa].[SpeciesName]=[TaxaLiterature].[SpeciesName] "
             "AND [TaxaLiterature].[LiteratureCode]=[Literature].[LiteratureCode]",
             "Error 628672: Query failed.\n"},
            {"[Distributions]", {}, "UPDATE [Taxa],[Distributions],[TaxaDistributions] SET [Taxa].[",
             " AND [Taxa].[SpeciesName]=[TaxaDistributions].[SpeciesName] "
             "AND [TaxaDistributions].[DistributionCode]=[Distributions].[DistributionCode]",
             "Error 628673: Query failed.\n"},
        },
    };
    return row;
}

const KitViewRow& SynonymsRow()
{
    static const KitViewRow row = {
        kSynonyms, "CSynonymsFormView", nullptr, "Synonyms", "[Synonyms]",
        &CDBStructureFunctions::FieldCatalogSynonyms, "Error 687356: Something wrong.",
        /*unknownTableError*/ nullptr,
        /*cautionTest*/ false, /*noFilterAfterSelect*/ false, /*selectByBoolField*/ false, CH_FILTER, CH_EDIT_ONE,
        /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false, /*noFilterByBoolField*/ false,
        /*extendedProfileOnFail*/ false,
        {
            {HF::Id, HF::ValidName},
            {HF::Id, HF::ValidName, HF::Synonym, HF::Sort},
            {HF::Id, HF::Synonym, HF::ValidName},
            {HF::Id, HF::ValidName, HF::Filter},
            {HF::Id, HF::Synonym, HF::ValidName},
        },
        {},
    };
    return row;
}

const KitViewRow& WorkNamesRow()
{
    static const KitViewRow row = {
        kWorkNames, "CWorkNamesFormView", "CWorkNamesListView", "WorkNames", "[WorkNames]",
        &CDBStructureFunctions::FieldCatalogWorkNames, "Error 687357: Something wrong.",
        /*unknownTableError*/ nullptr,
        /*cautionTest*/ false, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ true, CH_EDIT_MANY, CH_EDIT_MANY,
        /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ true, /*noFilterByBoolField*/ false,
        /*extendedProfileOnFail*/ false,
        {
            {HF::Id, HF::SpeciesName, HF::Sort},
            {HF::Id, HF::SpeciesName, HF::Sort},
            {HF::Id, HF::SpeciesName},
            {HF::Id, HF::SpeciesName, HF::Filter},
            {HF::Id, HF::SpeciesName},
        },
        {},
    };
    return row;
}

} // namespace kit
