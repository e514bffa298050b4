#include "MergeTables.h"

namespace merge {

namespace {

// Every key list matches a unique index of the table where it has one, so an appended
// record never collides with one that the key did not find.
const TableDef kTables[] = {
    {"Countries", "CCountriesSet", {"[Country]"}},
    {"AdministrationUnits", "CAdministrationUnitsSet", {"[AdministrationUnit]"}},
    {"Observatories", "CObservatoriesSet", {"[ObservatoryID]"}},
    {"TypesOfPlots", "CTypesOfPlotsSet", {"[TypeOfPlot]"}},
    {"LndscpElements", "CLndscpElementsSet", {"[EnglishTerm]"}},
    {"Landscapes", "CLandscapesSet", {"[EnglishTerm]"}},
    {"SmallscaleElements", "CSmallscaleElementsSet", {"[EnglishTerm]"}},
    {"SlopeElements", "CSlopeElementsSet", {"[EnglishTerm]"}},
    {"ResponsiblePersons", "CResponsiblePersonsSet", {"[ResponsiblePerson]"}},
    {"Fieldbooks", "CFieldbooksSet", {"[Fieldbook]"}},
    {"PlantFormations", "CPlantFormationsSet", {"[PlantFormation]"}},
    {"SpecVegPatterns", "CSpecVegPatternsSet", {"[SpecVegPattern]"}},
    {"WorkNames", "CWorkNamesSet", {"[SpeciesName]"}},
    {"Substitutes", "CSubstitutesSet", {"[Substitute]"}},
    {"Orders", "COrdersSet", {"[Order]"}},
    {"Families", "CFamiliesSet", {"[Family]"}},
    {"Genera", "CGeneraSet", {"[Genus]"}},
    {"Authors", "CAuthorsSet", {"[Author]"}},
    {"Literature", "CLiteratureSet", {"[LiteratureCode]"}},
    {"Distributions", "CDistributionsSet", {"[DistributionCode]"}},
    {"Endemism", "CEndemismSet", {"[Endemism]"}},
    {"Colours", "CColoursSet", {"[ColourTerm]"}},
    {"CoverTranslation", "CCoverTranslationSet", {"[CoverValueOriginal]"}},
    {"Taxa", "CTaxaSet", {"[SpeciesName]"}},
    {"TaxaDistributions", "CTaxaDistributionsSet", {"[SpeciesName]", "[DistributionCode]"}},
    {"TaxaLiterature", "CTaxaLiteratureSet", {"[SpeciesName]", "[LiteratureCode]"}},
    {"Specimens", "CSpecimensSet", {"[CollectionNumber]", "[ChangeDate]"}},
    {"SpecimensLiterature", "CSpecimensLiteratureSet",
     {"[CollectionNumber]", "[ChangeDate]", "[LiteratureCode]"}},
    {"Synonyms", "CSynonymsSet", {"[SpeciesSynonym]"}},
    {"SynonymsLiterature", "CSynonymsLiteratureSet", {"[SpeciesSynonym]", "[LiteratureCode]"}},
    {"Plots", "CPlotsSet", {"[PlotNumber]"}},
    {"PlotAdditionalPoints", "CPlotAdditionalPointsSet", {"[PlotNumber]"}},
    {"Releves", "CRelevesSet", {"[ReleveNumber]"}},
    {"ReleveStructure", "CReleveStructureSet", {"[ReleveNumber]", "[VegetationClass]", "[LayerCode]"}},
    {"Habitats", "CHabitatsSet", {"[PlotNumber]", "[Date]"}},
    {"LandUses", "CLandUsesSet", {"[PlotNumber]", "[Date]"}},
    {"Species", "CSpeciesSet", {"[PlotNumber]", "[Date]", "[SpeciesName]"}},
    {"Individuals", "CIndividualsSet",
     {"[PlotNumber]", "[Date]", "[SpeciesName]", "[Abscissa]", "[Ordinate]", "[ConsecutiveNumber]"}},
    {"LowerPlants", "CLowerPlantsSet", {"[PlotNumber]", "[Date]", "[SpeciesName]"}},
    {"Animals", "CAnimalsSet", {"[PlotNumber]", "[Date]", "[SpeciesName]"}},
    {"Photographs", "CPhotographsSet", {"[PlotNumber]", "[Date]", "[SpeciesName]", "[URL]"}},
};

} // namespace

QStringList TableDef::Keys() const
{
    QStringList list;
    for (const char* k : keys)
        if (k && *k)
            list << QString::fromLatin1(k);
    return list;
}

const TableDef* FindTableDef(const QString& table)
{
    for (const TableDef& t : kTables)
        if (table == QLatin1String(t.table))
            return &t;
    return nullptr;
}

std::vector<const TableDef*> TableDefs(std::initializer_list<const char*> tables)
{
    std::vector<const TableDef*> list;
    for (const char* name : tables) {
        const TableDef* def = FindTableDef(QString::fromLatin1(name));
        Q_ASSERT(def);
        if (def)
            list.push_back(def);
    }
    return list;
}

const std::vector<const TableDef*>& MasterDataTables()
{
    static const std::vector<const TableDef*> list = TableDefs(
        {"Countries", "AdministrationUnits", "Observatories", "TypesOfPlots", "LndscpElements",
         "Landscapes", "SmallscaleElements", "SlopeElements", "ResponsiblePersons", "Fieldbooks",
         "PlantFormations", "SpecVegPatterns", "WorkNames", "Substitutes", "Orders", "Families",
         "Genera", "Authors", "Literature", "Distributions", "Endemism", "Colours",
         "CoverTranslation"});
    return list;
}

const std::vector<const TableDef*>& DataTables()
{
    static const std::vector<const TableDef*> list = TableDefs(
        {"Taxa", "TaxaDistributions", "TaxaLiterature", "Specimens", "SpecimensLiterature",
         "Synonyms", "SynonymsLiterature", "Plots", "PlotAdditionalPoints", "Releves",
         "ReleveStructure", "Habitats", "LandUses", "Species", "Individuals", "LowerPlants",
         "Animals", "Photographs"});
    return list;
}

} // namespace merge
