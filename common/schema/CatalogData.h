// The rows of the built-in catalog, one object per table; the public look-ups are in
// Catalog.h.
#pragma once

#include "CatalogTypes.h"

#include <algorithm>
#include <array>

namespace schema::data {

// The rows of several parts one after another, as one array.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> Concat(const Row (&... parts)[N])
{
    std::array<Row, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts, parts + N, all.begin() + i), i += N), ...);
    return all;
}

// The fields of a term table of one term: [ID], the term and the selection marks.
constexpr std::array<FieldRow, 5> TermFields(const FieldRow& term)
{
    return {kIDFieldRow, term, kSelectionTempFieldRow, kSelectionTemp2FieldRow, kSelectionFieldRow};
}

// The same with the two scratch texts after them.
constexpr std::array<FieldRow, 7> TermFieldsWithTexts(const FieldRow& term)
{
    return {kIDFieldRow, term, kSelectionTempFieldRow, kSelectionTemp2FieldRow, kSelectionFieldRow,
            kTextTemp1FieldRow, kTextTemp2FieldRow};
}

// The indexes of a term table of one term: the primary key and the term, unique.
constexpr std::array<IndexRow, 2> TermIndexes(const char* term)
{
    return {kPrimaryKeyIndex, SingleFieldIndex(term, term, false, true, true, false)};
}

// The same with the indexes of the two scratch texts.
constexpr std::array<IndexRow, 4> TermIndexesWithTexts(const char* term)
{
    return {kPrimaryKeyIndex, SingleFieldIndex(term, term, false, true, true, false), kTextTemp1Index,
            kTextTemp2Index};
}

// The first fields of the records of one plot and date: [ID], the selection, the order,
// the plot and the date.
inline constexpr FieldRow kPlotDateHead[] = {
    kIDFieldRow,
    kSelectionFieldRow,
    {"[NumericOrder]", "Numerical order", 13, dbDouble, 8, 1, 0, "0.0", 1, 40, "F7.2"},
    kPlotNumberFieldRow,
    kDateFieldRow,
};

// The indexes of the records of one plot and date: [ID], the plot (a relation), the date
// and the species name.
inline constexpr IndexRow kPlotDateSpeciesIndexes[] = {
    SingleFieldIndex("ID", "ID", true, true, true, false),
    SingleFieldIndex("PlotNumber", "PlotNumber", false, false, false, true),
    SingleFieldIndex("Date", "Date", false, false, false, false),
    SingleFieldIndex("SpeciesName", "SpeciesName", false, false, false, false),
};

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
