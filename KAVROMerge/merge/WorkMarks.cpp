/*
 * Brings the work marks of a database to fixed start values with plain UPDATE statements, one for
 * each pair of table and field. One lambda builds and runs each statement; the loops only name the
 * tables, fields and values. No transaction is opened here, so whether the 91 statements stand or
 * fall together is up to the caller.
 */
#include "WorkMarks.h"

#include "dao/Database.h"

#include <QString>

namespace merge {

namespace {


constexpr const char* kSelectionTables[] = {
    "Plots", "Habitats", "LandUses", "Species", "Taxa", "Specimens", "Photographs", "LowerPlants",
    "Animals", "Individuals", "Synonyms", "Releves", "Landscapes", "LndscpElements",
    "SmallscaleElements", "SlopeElements", "Genera", "Families", "Orders", "Authors", "WorkNames"};

} // namespace

void ClearWorkMarks(dao::Database& db)
{
    // The test for Null is needed because Null<>FALSE gives Null, not true, and such a record
    // would be passed over. For Plots and Selection the condition reads [Selection]<>FALSE OR
    // [Selection] IS NULL.
    auto set = [&db](const char* table, const char* field, const char* value) {
        // Only records that carry another value are written.
        db.Execute(QStringLiteral("UPDATE [%1] SET [%2]=%3 WHERE [%2]<>%3 OR [%2] IS NULL")
                       .arg(QLatin1String(table), QLatin1String(field), QLatin1String(value)));
    };
    // 3 fields times 21 tables make 63 statements, so each table in the list must carry all three
    // fields.
    for (const char* field : {"Selection", "SelectionTemp", "SelectionTemp_2"})
        for (const char* table : kSelectionTables)
            set(table, field, "FALSE");
    for (const char* field : {"EtikettLocality", "EtikettSlopePosition", "EtikettLandscape",
                              "EtikettHabitat", "EtikettGeomorph", "EtikettAltitude",
                              "EtikettFlowerColour", "EtikettGrowthForm", "EtikettLatitude",
                              "EtikettLifeForm", "EtikettLongitude", "EtikettPlotnumber"})
        set("Specimens", field, "FALSE");
    for (const char* field : {"PicklistSpecies", "PicklistLowerPlants", "PicklistAnimals"})
        set("WorkNames", field, "TRUE");
    for (const char* table : {"Plots", "Habitats", "LandUses", "Species", "Landscapes",
                              "LndscpElements", "SmallscaleElements", "SlopeElements", "Specimens",
                              "Individuals", "LowerPlants", "Animals", "Releves"})
        set(table, "NumericOrder", "0");
}

} // namespace merge
