// Index catalogs of the tables and their look-up by table name.
#include "DBStructureFunctions.h"

#include "CatalogData.h"
#include "platform/Host.h"

using namespace schema;

namespace {

int AddIndexRows(std::span<const IndexRow> rows, CTableau& tableau)
{
    int last = -1;
    for (const IndexRow& row : rows)
        last = CDBStructureFunctions::AddIndexRow(tableau, last, row);
    return last;
}

} // namespace

int CDBStructureFunctions::IndexCatalogAdministrationUnits(CTableau& tableau)
{
    return AddIndexRows(data::kAdministrationUnitsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogAnimals(CTableau& tableau)
{
    return AddIndexRows(data::kAnimalsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogAuthors(CTableau& tableau)
{
    return AddIndexRows(data::kAuthorsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogColours(CTableau& tableau)
{
    return AddIndexRows(data::kColoursTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogCountries(CTableau& tableau)
{
    return AddIndexRows(data::kCountriesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogCoverTranslation(CTableau& tableau)
{
    return AddIndexRows(data::kCoverTranslationTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogDistributions(CTableau& tableau)
{
    return AddIndexRows(data::kDistributionsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogEndemism(CTableau& tableau)
{
    return AddIndexRows(data::kEndemismTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogFamilies(CTableau& tableau)
{
    return AddIndexRows(data::kFamiliesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogFieldbooks(CTableau& tableau)
{
    return AddIndexRows(data::kFieldbooksTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogGenera(CTableau& tableau)
{
    return AddIndexRows(data::kGeneraTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogHabitats(CTableau& tableau)
{
    return AddIndexRows(data::kHabitatsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogIndividuals(CTableau& tableau)
{
    return AddIndexRows(data::kIndividualsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogLandscapes(CTableau& tableau)
{
    return AddIndexRows(data::kLandscapesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogLandUses(CTableau& tableau)
{
    return AddIndexRows(data::kLandUsesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogLiterature(CTableau& tableau)
{
    return AddIndexRows(data::kLiteratureTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogLndscpElements(CTableau& tableau)
{
    return AddIndexRows(data::kLndscpElementsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogLowerPlants(CTableau& tableau)
{
    return AddIndexRows(data::kLowerPlantsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogObservatories(CTableau& tableau)
{
    return AddIndexRows(data::kObservatoriesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogOrders(CTableau& tableau)
{
    return AddIndexRows(data::kOrdersTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogPhotographs(CTableau& tableau)
{
    return AddIndexRows(data::kPhotographsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogPlantFormations(CTableau& tableau)
{
    return AddIndexRows(data::kPlantFormationsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogPlotAdditionalPoints(CTableau& tableau)
{
    return AddIndexRows(data::kPlotAdditionalPointsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogPlots(CTableau& tableau)
{
    return AddIndexRows(data::kPlotsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogReleveStructure(CTableau& tableau)
{
    return AddIndexRows(data::kReleveStructureTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogReleves(CTableau& tableau)
{
    return AddIndexRows(data::kRelevesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogResponsiblePersons(CTableau& tableau)
{
    return AddIndexRows(data::kResponsiblePersonsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSettings(CTableau& tableau)
{
    return AddIndexRows(data::kSettingsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSlopeElements(CTableau& tableau)
{
    return AddIndexRows(data::kSlopeElementsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSmallscaleElements(CTableau& tableau)
{
    return AddIndexRows(data::kSmallscaleElementsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSpecies(CTableau& tableau)
{
    return AddIndexRows(data::kSpeciesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSpecimens(CTableau& tableau)
{
    return AddIndexRows(data::kSpecimensTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSpecimensLiterature(CTableau& tableau)
{
    return AddIndexRows(data::kSpecimensLiteratureTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSpecVegPatterns(CTableau& tableau)
{
    return AddIndexRows(data::kSpecVegPatternsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSubstitutes(CTableau& tableau)
{
    return AddIndexRows(data::kSubstitutesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSynonyms(CTableau& tableau)
{
    return AddIndexRows(data::kSynonymsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSynonymsLiterature(CTableau& tableau)
{
    return AddIndexRows(data::kSynonymsLiteratureTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogTaxa(CTableau& tableau)
{
    return AddIndexRows(data::kTaxaTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogTaxaDistributions(CTableau& tableau)
{
    return AddIndexRows(data::kTaxaDistributionsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogTaxaLiterature(CTableau& tableau)
{
    return AddIndexRows(data::kTaxaLiteratureTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogTypesOfPlots(CTableau& tableau)
{
    return AddIndexRows(data::kTypesOfPlotsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogWorkNames(CTableau& tableau)
{
    return AddIndexRows(data::kWorkNamesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogCollections(CTableau& tableau)
{
    return AddIndexRows(data::kCollectionsTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSubstitutesOld(CTableau& tableau)
{
    return AddIndexRows(data::kSubstitutesTable.indexes, tableau);
}

int CDBStructureFunctions::IndexCatalogSpecimensLiteratureOld(CTableau& tableau)
{
    return AddIndexRows(data::kSpecimensLiteratureOldIndexRows, tableau);
}

namespace {

struct CatalogEntry {
    const TableInfo* table;
    int (*catalog)(CTableau&);
};

// In the order of the table names.
const CatalogEntry kIndexCatalogs[] = {
    {&data::kAdministrationUnitsTable, &CDBStructureFunctions::IndexCatalogAdministrationUnits},
    {&data::kAnimalsTable, &CDBStructureFunctions::IndexCatalogAnimals},
    {&data::kAuthorsTable, &CDBStructureFunctions::IndexCatalogAuthors},
    {&data::kColoursTable, &CDBStructureFunctions::IndexCatalogColours},
    {&data::kCountriesTable, &CDBStructureFunctions::IndexCatalogCountries},
    {&data::kCoverTranslationTable, &CDBStructureFunctions::IndexCatalogCoverTranslation},
    {&data::kDistributionsTable, &CDBStructureFunctions::IndexCatalogDistributions},
    {&data::kEndemismTable, &CDBStructureFunctions::IndexCatalogEndemism},
    {&data::kFamiliesTable, &CDBStructureFunctions::IndexCatalogFamilies},
    {&data::kFieldbooksTable, &CDBStructureFunctions::IndexCatalogFieldbooks},
    {&data::kGeneraTable, &CDBStructureFunctions::IndexCatalogGenera},
    {&data::kHabitatsTable, &CDBStructureFunctions::IndexCatalogHabitats},
    {&data::kIndividualsTable, &CDBStructureFunctions::IndexCatalogIndividuals},
    {&data::kLandscapesTable, &CDBStructureFunctions::IndexCatalogLandscapes},
    {&data::kLandUsesTable, &CDBStructureFunctions::IndexCatalogLandUses},
    {&data::kLiteratureTable, &CDBStructureFunctions::IndexCatalogLiterature},
    {&data::kLndscpElementsTable, &CDBStructureFunctions::IndexCatalogLndscpElements},
    {&data::kLowerPlantsTable, &CDBStructureFunctions::IndexCatalogLowerPlants},
    {&data::kObservatoriesTable, &CDBStructureFunctions::IndexCatalogObservatories},
    {&data::kOrdersTable, &CDBStructureFunctions::IndexCatalogOrders},
    {&data::kPhotographsTable, &CDBStructureFunctions::IndexCatalogPhotographs},
    {&data::kPlantFormationsTable, &CDBStructureFunctions::IndexCatalogPlantFormations},
    {&data::kPlotAdditionalPointsTable, &CDBStructureFunctions::IndexCatalogPlotAdditionalPoints},
    {&data::kPlotsTable, &CDBStructureFunctions::IndexCatalogPlots},
    {&data::kReleveStructureTable, &CDBStructureFunctions::IndexCatalogReleveStructure},
    {&data::kRelevesTable, &CDBStructureFunctions::IndexCatalogReleves},
    {&data::kResponsiblePersonsTable, &CDBStructureFunctions::IndexCatalogResponsiblePersons},
    {&data::kSettingsTable, &CDBStructureFunctions::IndexCatalogSettings},
    {&data::kSlopeElementsTable, &CDBStructureFunctions::IndexCatalogSlopeElements},
    {&data::kSmallscaleElementsTable, &CDBStructureFunctions::IndexCatalogSmallscaleElements},
    {&data::kSpeciesTable, &CDBStructureFunctions::IndexCatalogSpecies},
    {&data::kSpecimensTable, &CDBStructureFunctions::IndexCatalogSpecimens},
    {&data::kSpecimensLiteratureTable, &CDBStructureFunctions::IndexCatalogSpecimensLiterature},
    {&data::kSpecVegPatternsTable, &CDBStructureFunctions::IndexCatalogSpecVegPatterns},
    {&data::kSubstitutesTable, &CDBStructureFunctions::IndexCatalogSubstitutes},
    {&data::kSynonymsTable, &CDBStructureFunctions::IndexCatalogSynonyms},
    {&data::kSynonymsLiteratureTable, &CDBStructureFunctions::IndexCatalogSynonymsLiterature},
    {&data::kTaxaTable, &CDBStructureFunctions::IndexCatalogTaxa},
    {&data::kTaxaDistributionsTable, &CDBStructureFunctions::IndexCatalogTaxaDistributions},
    {&data::kTaxaLiteratureTable, &CDBStructureFunctions::IndexCatalogTaxaLiterature},
    {&data::kTypesOfPlotsTable, &CDBStructureFunctions::IndexCatalogTypesOfPlots},
    {&data::kWorkNamesTable, &CDBStructureFunctions::IndexCatalogWorkNames},
};

} // namespace

int CDBStructureFunctions::IndexCatalogByTable(const QString& tableName, CTableau& tableau)
{
    for (const CatalogEntry& e : kIndexCatalogs)
        if (tableName == QLatin1StringView(e.table->name))
            return e.catalog(tableau) + 1;
    ui::Message(QStringLiteral("Error 413791: Invalid table name."));
    return 0;
}
