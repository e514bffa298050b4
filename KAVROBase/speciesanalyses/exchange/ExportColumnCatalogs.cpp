#include "ExportColumnCatalogs.h"

#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QComboBox>

namespace exchange {

namespace {

struct Alias {
    const char* caption;
    const char* table;
};

// Captions of the fixed dialog, and of both.
constexpr Alias kCommon[] = {
    {"Plots", "Plots"},       {"Releves", "Releves"},       {"Species", "Species"},
    {"Individuals", "Individuals"}, {"Habitats", "Habitats"}, {"Land uses", "LandUses"},
    {"Specimens", "Specimens"}, {"Taxa", "Taxa"},           {"Synonyms", "Synonyms"},
    {"Photographs", "Photographs"}, {"Genera", "Genera"},
};

// Further captions of the dynamic dialog.
constexpr Alias kTerms[] = {
    {"WorkNames", "WorkNames"}, {"Countries", "Countries"}, {"Distributions", "Distributions"},
    {"Endemism", "Endemism"}, {"Orders", "Orders"}, {"Families", "Families"}, {"Landscapes", "Landscapes"},
    {"Literature", "Literature"}, {"Substitutes", "Substitutes"}, {"Authors", "Authors"}, {"Colours", "Colours"},
    {"Observatories", "Observatories"}, {"AdministrationUnits", "AdministrationUnits"},
    {"Administration units", "AdministrationUnits"}, {"Fieldbooks", "Fieldbooks"}, {"Field books", "Fieldbooks"},
    {"LndscpElements", "LndscpElements"}, {"Landscape elements", "LndscpElements"},
    {"ResponsiblePersons", "ResponsiblePersons"}, {"Responsible persons", "ResponsiblePersons"},
    {"SmallscaleElements", "SmallscaleElements"}, {"Smallscale elements", "SmallscaleElements"},
    {"SlopeElements", "SlopeElements"}, {"Slope elements", "SlopeElements"}, {"TypesOfPlots", "TypesOfPlots"},
    {"Types of plots", "TypesOfPlots"}, {"PlantFormations", "PlantFormations"},
    {"Plant formations", "PlantFormations"}, {"SpecVegPatterns", "SpecVegPatterns"},
    {"Specific vegetation patterns", "SpecVegPatterns"},
};

} // namespace

int ExportFieldCatalog(const QString& table, const QString& section, bool withAllTerms, CTableau& catalog)
{
    QString name;
    for (const Alias& a : kCommon)
        if (table == QLatin1String(a.caption))
            name = QString::fromLatin1(a.table);
    if (withAllTerms) {
        for (const Alias& a : kTerms)
            if (table == QLatin1String(a.caption))
                name = QString::fromLatin1(a.table);
    } else if (table == QLatin1String("Collections")) {
        // The table of a collections file: no look-up by name reaches its catalog.
        return CDBStructureFunctions::FieldCatalogCollections(catalog, 1);
    }
    if (name.isEmpty())
        return -1;
    const bool numeric = section == kCanocoSection
                         && (name == QLatin1String("Plots") || name == QLatin1String("Habitats")
                             || (!withAllTerms && name == QLatin1String("LandUses")));
    return CDBStructureFunctions::FieldCatalogByTable(name, catalog, numeric ? 5 : 1) - 1;
}

int FillColumnFieldList(QComboBox* list, QWidget* width, const QString& table, const QString& section,
                        bool withAllTerms, CTableau& catalog)
{
    const int last = ExportFieldCatalog(table, section, withAllTerms, catalog);
    list->clear();
    if (last < 0)
        list->addItem(QStringLiteral("irrelevant"));
    for (int r = 0; r <= last; ++r)
        list->addItem(catalog.GetCellText(r, 0), catalog.GetCellText(r, 1));
    list->setEnabled(last >= 0);
    width->setEnabled(last >= 0);
    return last;
}

} // namespace exchange
