// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "Recordsets.h"

#include "AdministrationUnitsSet.h"
#include "AnimalsSet.h"
#include "AuthorsSet.h"
#include "ColoursSet.h"
#include "CountriesSet.h"
#include "CoverTranslationSet.h"
#include "DistributionsSet.h"
#include "EndemismSet.h"
#include "FamiliesSet.h"
#include "FieldbooksSet.h"
#include "GeneraSet.h"
#include "HabitatsSet.h"
#include "IndividualsSet.h"
#include "LandscapesSet.h"
#include "LandUsesSet.h"
#include "LiteratureSet.h"
#include "LndscpElementsSet.h"
#include "LowerPlantsSet.h"
#include "ObservatoriesSet.h"
#include "OrdersSet.h"
#include "PhotographsSet.h"
#include "PlantFormationsSet.h"
#include "PlotAdditionalPointsSet.h"
#include "PlotsSet.h"
#include "ReleveStructureSet.h"
#include "RelevesSet.h"
#include "ResponsiblePersonsSet.h"
#include "SettingsSet.h"
#include "SlopeElementsSet.h"
#include "SmallscaleElementsSet.h"
#include "SpeciesSet.h"
#include "SpecimensSet.h"
#include "SpecimensLiteratureSet.h"
#include "SpecVegPatternsSet.h"
#include "SubstitutesSet.h"
#include "SynonymsSet.h"
#include "SynonymsLiteratureSet.h"
#include "TaxaSet.h"
#include "TaxaDistributionsSet.h"
#include "TaxaLiteratureSet.h"
#include "TypesOfPlotsSet.h"
#include "WorkNamesSet.h"

namespace schema::detail {

// Maps the name of each record set class to a function that creates an object of it, so that code
// holding only a name as text can open the matching set. An entry takes its name from the
// kClassName of the class and its function from a small lambda. The lambda hands the database
// pointer to the constructor and returns the new object as a dao::Recordset. For example, the
// entry with the name "CPlotsSet" stands at index 23 and creates a CPlotsSet.
const RecordsetClass kRecordsetClasses[42] = {
    {CAdministrationUnitsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CAdministrationUnitsSet>(db); }},
    {CAnimalsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CAnimalsSet>(db); }},
    {CAuthorsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CAuthorsSet>(db); }},
    {CColoursSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CColoursSet>(db); }},
    {CCountriesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CCountriesSet>(db); }},
    {CCoverTranslationSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CCoverTranslationSet>(db); }},
    {CDistributionsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CDistributionsSet>(db); }},
    {CEndemismSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CEndemismSet>(db); }},
    {CFamiliesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CFamiliesSet>(db); }},
    {CFieldbooksSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CFieldbooksSet>(db); }},
    {CGeneraSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CGeneraSet>(db); }},
    {CHabitatsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CHabitatsSet>(db); }},
    {CIndividualsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CIndividualsSet>(db); }},
    {CLandscapesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CLandscapesSet>(db); }},
    {CLandUsesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CLandUsesSet>(db); }},
    {CLiteratureSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CLiteratureSet>(db); }},
    {CLndscpElementsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CLndscpElementsSet>(db); }},
    {CLowerPlantsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CLowerPlantsSet>(db); }},
    {CObservatoriesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CObservatoriesSet>(db); }},
    {COrdersSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<COrdersSet>(db); }},
    {CPhotographsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CPhotographsSet>(db); }},
    {CPlantFormationsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CPlantFormationsSet>(db); }},
    {CPlotAdditionalPointsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CPlotAdditionalPointsSet>(db); }},
    {CPlotsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CPlotsSet>(db); }},
    {CReleveStructureSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CReleveStructureSet>(db); }},
    {CRelevesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CRelevesSet>(db); }},
    {CResponsiblePersonsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CResponsiblePersonsSet>(db); }},
    {CSettingsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSettingsSet>(db); }},
    {CSlopeElementsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSlopeElementsSet>(db); }},
    {CSmallscaleElementsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSmallscaleElementsSet>(db); }},
    {CSpeciesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSpeciesSet>(db); }},
    {CSpecimensSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSpecimensSet>(db); }},
    {CSpecimensLiteratureSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSpecimensLiteratureSet>(db); }},
    {CSpecVegPatternsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSpecVegPatternsSet>(db); }},
    {CSubstitutesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSubstitutesSet>(db); }},
    {CSynonymsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSynonymsSet>(db); }},
    {CSynonymsLiteratureSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CSynonymsLiteratureSet>(db); }},
    {CTaxaSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CTaxaSet>(db); }},
    {CTaxaDistributionsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CTaxaDistributionsSet>(db); }},
    {CTaxaLiteratureSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CTaxaLiteratureSet>(db); }},
    {CTypesOfPlotsSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CTypesOfPlotsSet>(db); }},
    {CWorkNamesSet::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> { return std::make_unique<CWorkNamesSet>(db); }},
};

} // namespace schema::detail
