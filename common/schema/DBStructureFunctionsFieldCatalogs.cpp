// Field catalogs of the tables, and their look-ups by table name and by class name.
#include "DBStructureFunctions.h"

#include "CatalogData.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <algorithm>
#include <initializer_list>

using namespace schema;

namespace {

// Writes the rows with requested kind 0, leaving out the named fields.
int AddFieldRowsExcept(std::span<const FieldRow> rows, std::initializer_list<const char*> leftOut,
                       CTableau& tableau)
{
    int last = -1;
    for (const FieldRow& row : rows) {
        const bool skip = std::any_of(leftOut.begin(), leftOut.end(),
                                      [&](const char* n) { return qstrcmp(n, row.name) == 0; });
        if (!skip)
            last = CDBStructureFunctions::AddFieldRow(last, row, 0, tableau);
    }
    return last;
}

// The kinds that the catalogs of Animals, LowerPlants and Species accept besides 10.
bool IsCommonKind(int kind)
{
    return (kind >= 0 && kind <= 6) || kind == 12 || kind == 13 || kind == 18;
}

void UnknownKind(const char* error, int kind)
{
    ui::Message(QString::fromLatin1(error) + QString::number(kind) + QStringLiteral(" unknown"));
}

const FieldRow* FindRow(std::span<const FieldRow> rows, const char* name)
{
    for (const FieldRow& row : rows)
        if (qstrcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

} // namespace

int CDBStructureFunctions::FieldCatalogAdministrationUnits(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kAdministrationUnitsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogAuthors(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kAuthorsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogColours(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kColoursTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogCountries(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kCountriesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogCoverTranslation(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kCoverTranslationTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogDistributions(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kDistributionsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogEndemism(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kEndemismTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogFamilies(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kFamiliesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogFieldbooks(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kFieldbooksTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogGenera(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kGeneraTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogHabitats(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kHabitatsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogIndividuals(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kIndividualsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogLandscapes(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kLandscapesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogLandUses(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kLandUsesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogLiterature(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kLiteratureTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogLndscpElements(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kLndscpElementsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogObservatories(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kObservatoriesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogOrders(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kOrdersTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogPhotographs(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kPhotographsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogPlantFormations(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kPlantFormationsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogPlotAdditionalPoints(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kPlotAdditionalPointsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogPlots(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kPlotsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogReleveStructure(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kReleveStructureTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogReleves(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kRelevesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogResponsiblePersons(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kResponsiblePersonsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSettings(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSettingsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSlopeElements(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSlopeElementsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSmallscaleElements(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSmallscaleElementsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSpecimens(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSpecimensTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSpecimensLiterature(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSpecimensLiteratureTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSpecVegPatterns(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSpecVegPatternsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSubstitutes(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSubstitutesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSynonyms(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSynonymsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSynonymsLiterature(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSynonymsLiteratureTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogTaxa(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kTaxaTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogTaxaDistributions(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kTaxaDistributionsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogTaxaLiterature(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kTaxaLiteratureTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogTypesOfPlots(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kTypesOfPlotsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogWorkNames(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kWorkNamesTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogCollections(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kCollectionsTable.fields, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSubstitutesOld(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSubstitutesOldFieldRows, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSpecimensLiteratureOld(CTableau& tableau, int requestedKind)
{
    return AddFieldRows(data::kSpecimensLiteratureOldFieldRows, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogAnimals(CTableau& tableau, int requestedKind)
{
    const auto rows = data::kAnimalsTable.fields;
    if (requestedKind == 10)
        return AddFieldRowsExcept(rows, {"[ID]", "[CollectionNumber]", "[Abundance]"}, tableau);
    if (requestedKind == 16)
        return -1;
    if (!IsCommonKind(requestedKind)) {
        UnknownKind("Error 487256: iArt ", requestedKind);
        return -1;
    }
    return AddFieldRows(rows, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogLowerPlants(CTableau& tableau, int requestedKind)
{
    const auto rows = data::kLowerPlantsTable.fields;
    if (requestedKind == 10)
        return AddFieldRowsExcept(
            rows, {"[ID]", "[CollectionNumber]", "[Abundance]", "[CoverTotal]"}, tableau);
    if (requestedKind == 16)
        return -1;
    if (!IsCommonKind(requestedKind)) {
        UnknownKind("Error 486256: iArt ", requestedKind);
        return -1;
    }
    return AddFieldRows(rows, requestedKind, tableau);
}

int CDBStructureFunctions::FieldCatalogSpecies(CTableau& tableau, int requestedKind)
{
    const auto rows = data::kSpeciesTable.fields;
    // Total cover and the covers of the nine height ranges.
    static const char* const kCovers[] = {"[Birdview]", "[00000005]", "[00050015]",
                                          "[00150050]", "[00500100]", "[01000200]",
                                          "[02000500]", "[05001000]", "[10002000]",
                                          "[20009999]"};
    if (requestedKind == 10) {
        int last = -1;
        for (const FieldRow& row : rows) {
            const bool skip = qstrcmp(row.name, "[ID]") == 0
                              || qstrcmp(row.name, "[CollectionNumber]") == 0
                              || qstrcmp(row.name, "[Abundance]") == 0
                              || std::any_of(std::begin(kCovers), std::end(kCovers),
                                             [&](const char* n) { return qstrcmp(n, row.name) == 0; });
            if (!skip)
                last = AddFieldRow(last, row, 0, tableau);
        }
        return last;
    }
    if (requestedKind == 16) {
        int last = AddFieldRow(-1, *FindRow(rows, "[SpeciesName]"), 16, tableau);
        for (const char* name : kCovers)
            last = AddFieldRow(last, *FindRow(rows, name), 16, tableau);
        return last;
    }
    if (!IsCommonKind(requestedKind)) {
        UnknownKind("Error 285501: iArt ", requestedKind);
        return -1;
    }
    return AddFieldRows(rows, requestedKind, tableau);
}

namespace {

struct CatalogEntry {
    const TableInfo* table;
    int (*catalog)(CTableau&, int);
};

// In the order of the table names.
const CatalogEntry kFieldCatalogs[] = {
    {&data::kAdministrationUnitsTable, &CDBStructureFunctions::FieldCatalogAdministrationUnits},
    {&data::kAnimalsTable, &CDBStructureFunctions::FieldCatalogAnimals},
    {&data::kAuthorsTable, &CDBStructureFunctions::FieldCatalogAuthors},
    {&data::kColoursTable, &CDBStructureFunctions::FieldCatalogColours},
    {&data::kCountriesTable, &CDBStructureFunctions::FieldCatalogCountries},
    {&data::kCoverTranslationTable, &CDBStructureFunctions::FieldCatalogCoverTranslation},
    {&data::kDistributionsTable, &CDBStructureFunctions::FieldCatalogDistributions},
    {&data::kEndemismTable, &CDBStructureFunctions::FieldCatalogEndemism},
    {&data::kFamiliesTable, &CDBStructureFunctions::FieldCatalogFamilies},
    {&data::kFieldbooksTable, &CDBStructureFunctions::FieldCatalogFieldbooks},
    {&data::kGeneraTable, &CDBStructureFunctions::FieldCatalogGenera},
    {&data::kHabitatsTable, &CDBStructureFunctions::FieldCatalogHabitats},
    {&data::kIndividualsTable, &CDBStructureFunctions::FieldCatalogIndividuals},
    {&data::kLandscapesTable, &CDBStructureFunctions::FieldCatalogLandscapes},
    {&data::kLandUsesTable, &CDBStructureFunctions::FieldCatalogLandUses},
    {&data::kLiteratureTable, &CDBStructureFunctions::FieldCatalogLiterature},
    {&data::kLndscpElementsTable, &CDBStructureFunctions::FieldCatalogLndscpElements},
    {&data::kLowerPlantsTable, &CDBStructureFunctions::FieldCatalogLowerPlants},
    {&data::kObservatoriesTable, &CDBStructureFunctions::FieldCatalogObservatories},
    {&data::kOrdersTable, &CDBStructureFunctions::FieldCatalogOrders},
    {&data::kPhotographsTable, &CDBStructureFunctions::FieldCatalogPhotographs},
    {&data::kPlantFormationsTable, &CDBStructureFunctions::FieldCatalogPlantFormations},
    {&data::kPlotAdditionalPointsTable, &CDBStructureFunctions::FieldCatalogPlotAdditionalPoints},
    {&data::kPlotsTable, &CDBStructureFunctions::FieldCatalogPlots},
    {&data::kReleveStructureTable, &CDBStructureFunctions::FieldCatalogReleveStructure},
    {&data::kRelevesTable, &CDBStructureFunctions::FieldCatalogReleves},
    {&data::kResponsiblePersonsTable, &CDBStructureFunctions::FieldCatalogResponsiblePersons},
    {&data::kSettingsTable, &CDBStructureFunctions::FieldCatalogSettings},
    {&data::kSlopeElementsTable, &CDBStructureFunctions::FieldCatalogSlopeElements},
    {&data::kSmallscaleElementsTable, &CDBStructureFunctions::FieldCatalogSmallscaleElements},
    {&data::kSpeciesTable, &CDBStructureFunctions::FieldCatalogSpecies},
    {&data::kSpecimensTable, &CDBStructureFunctions::FieldCatalogSpecimens},
    {&data::kSpecimensLiteratureTable, &CDBStructureFunctions::FieldCatalogSpecimensLiterature},
    {&data::kSpecVegPatternsTable, &CDBStructureFunctions::FieldCatalogSpecVegPatterns},
    {&data::kSubstitutesTable, &CDBStructureFunctions::FieldCatalogSubstitutes},
    {&data::kSynonymsTable, &CDBStructureFunctions::FieldCatalogSynonyms},
    {&data::kSynonymsLiteratureTable, &CDBStructureFunctions::FieldCatalogSynonymsLiterature},
    {&data::kTaxaTable, &CDBStructureFunctions::FieldCatalogTaxa},
    {&data::kTaxaDistributionsTable, &CDBStructureFunctions::FieldCatalogTaxaDistributions},
    {&data::kTaxaLiteratureTable, &CDBStructureFunctions::FieldCatalogTaxaLiterature},
    {&data::kTypesOfPlotsTable, &CDBStructureFunctions::FieldCatalogTypesOfPlots},
    {&data::kWorkNamesTable, &CDBStructureFunctions::FieldCatalogWorkNames},
};

// Record sets that have no entry in the look-up by class name.
bool HasClassEntry(const TableInfo& table)
{
    static const char* const kWithout[] = {"PlotAdditionalPoints", "ReleveStructure", "Settings",
                                           "SpecimensLiterature", "SynonymsLiterature",
                                           "TaxaDistributions", "TaxaLiterature"};
    return std::none_of(std::begin(kWithout), std::end(kWithout),
                        [&](const char* n) { return qstrcmp(n, table.name) == 0; });
}

} // namespace

int CDBStructureFunctions::FieldCatalogByTable(const QString& tableName, CTableau& tableau,
                                               int requestedKind)
{
    for (const CatalogEntry& e : kFieldCatalogs)
        if (tableName == QLatin1StringView(e.table->name))
            return e.catalog(tableau, requestedKind) + 1;
    ui::Message(QStringLiteral("Error 413790: Invalid table name."));
    return -1;
}

int CDBStructureFunctions::FieldCatalogByClassName(const QString& className, CTableau& tableau,
                                                   int requestedKind)
{
    for (const CatalogEntry& e : kFieldCatalogs)
        if (className == QLatin1StringView(e.table->className) && HasClassEntry(*e.table))
            return e.catalog(tableau, requestedKind);
    ui::Message(QStringLiteral("Error 816889: Runtime class couldn't be determined!"));
    return -1;
}
