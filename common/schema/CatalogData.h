// The rows of the built-in catalog, one object per table; the public look-ups are in
// Catalog.h.
#pragma once

#include "CatalogTypes.h"

namespace schema::data {

extern const TableInfo kPlotsTable;
extern const TableInfo kPlotAdditionalPointsTable;
extern const TableInfo kObservatoriesTable;
extern const TableInfo kRelevesTable;
extern const TableInfo kReleveStructureTable;
extern const TableInfo kSpeciesTable;
extern const TableInfo kIndividualsTable;
extern const TableInfo kLowerPlantsTable;
extern const TableInfo kAnimalsTable;
extern const TableInfo kHabitatsTable;
extern const TableInfo kLandUsesTable;
extern const TableInfo kSpecimensTable;
extern const TableInfo kSpecimensLiteratureTable;
extern const std::span<const FieldRow> kSpecimensLiteratureOldFieldRows;
extern const std::span<const IndexRow> kSpecimensLiteratureOldIndexRows;
extern const TableInfo kPhotographsTable;
extern const TableInfo kTaxaTable;
extern const TableInfo kTaxaDistributionsTable;
extern const TableInfo kTaxaLiteratureTable;
extern const TableInfo kSynonymsTable;
extern const TableInfo kSynonymsLiteratureTable;
extern const TableInfo kWorkNamesTable;
extern const TableInfo kSubstitutesTable;
extern const std::span<const FieldRow> kSubstitutesOldFieldRows;
extern const TableInfo kGeneraTable;
extern const TableInfo kFamiliesTable;
extern const TableInfo kOrdersTable;
extern const TableInfo kAuthorsTable;
extern const TableInfo kLiteratureTable;
extern const TableInfo kDistributionsTable;
extern const TableInfo kEndemismTable;
extern const TableInfo kAdministrationUnitsTable;
extern const TableInfo kCountriesTable;
extern const TableInfo kFieldbooksTable;
extern const TableInfo kResponsiblePersonsTable;
extern const TableInfo kTypesOfPlotsTable;
extern const TableInfo kPlantFormationsTable;
extern const TableInfo kSpecVegPatternsTable;
extern const TableInfo kColoursTable;
extern const TableInfo kLandscapesTable;
extern const TableInfo kLndscpElementsTable;
extern const TableInfo kSmallscaleElementsTable;
extern const TableInfo kSlopeElementsTable;
extern const TableInfo kSettingsTable;
extern const TableInfo kCoverTranslationTable;
extern const TableInfo kCollectionsTable;

// The 42 tables in the order of their names.
extern const TableInfo* const kAllTables[42];

// The 40 relations in the order they are created.
extern const RelationRow kRelations[40];

} // namespace schema::data
