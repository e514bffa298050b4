// The default records of the tables of defined terms: the neutral entries that records
// name when nothing better is known. One list, written into every new database and
// completed in older ones.
#include "DBStructureFunctions.h"

#include "dao/Database.h"
#include "dao/Recordset.h"

namespace {

struct DefaultRecord {
    const char* table;
    const char* keyColumn;
    const char* keyValue;
    const char* secondColumn;   // nullptr: none
    const char* secondValue;    // an SQL literal of the dialect
};

// In the order they are ensured: a record names only terms ensured before it.
const DefaultRecord kDefaultRecords[] = {
    {"ResponsiblePersons", "ResponsiblePerson", "unknown", nullptr, nullptr},
    {"Fieldbooks", "Fieldbook", "unknown", nullptr, nullptr},
    {"Landscapes", "EnglishTerm", "unknown", nullptr, nullptr},
    {"LndscpElements", "EnglishTerm", "unknown", "Geomorphology", "'unknown'"},
    {"SmallscaleElements", "EnglishTerm", "unknown", nullptr, nullptr},
    {"SlopeElements", "EnglishTerm", "unknown", nullptr, nullptr},
    {"AdministrationUnits", "AdministrationUnit", "unknown", nullptr, nullptr},
    {"Countries", "Country", "unknown", nullptr, nullptr},
    {"TypesOfPlots", "TypeOfPlot", "unknown", nullptr, nullptr},
    {"Endemism", "Endemism", "unknown", nullptr, nullptr},
    {"Endemism", "Endemism", "not endemic", nullptr, nullptr},
    {"Distributions", "DistributionCode", "unknown", "DistributionText", "'unknown'"},
    {"Literature", "LiteratureCode", "unknown", "LiteratureText", "'unknown'"},
    {"Orders", "Order", "unknown", nullptr, nullptr},
    {"Families", "Family", "unknown", "Order", "'unknown'"},
    {"Genera", "Genus", "unknown", "Family", "'unknown'"},
    {"PlantFormations", "PlantFormation", "unknown", nullptr, nullptr},
    {"SpecVegPatterns", "SpecVegPattern", "unknown", nullptr, nullptr},
    {"Observatories", "ObservatoryID", "unknown", "ObservatoryName", "'--'"},
    {"Colours", "ColourTerm", "unknown", "ColourRGB", "0"},
};

// Whether the query (of the dialect) returns a row.
bool HasRow(dao::Database& db, const QString& sql)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    return !rs.IsEOF();
}

// Adds the record when no record of the table holds the key; true when it was added. A table
// that holds it is only read.
bool AddIfMissing(dao::Database& db, const QString& table, const QString& keyColumn,
                  const QString& keyValue, const QStringList& columns, const QStringList& values)
{
    const QString key = dao::QuoteText(keyValue);
    if (HasRow(db, QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1]=%3").arg(keyColumn, table, key)))
        return false;
    db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]%3) SELECT %4%5 WHERE NOT EXISTS "
                              "(SELECT 1 FROM [%1] WHERE [%2]=%4)")
                   .arg(table, keyColumn,
                        columns.isEmpty() ? QString() : QStringLiteral(", [") + columns.join(QStringLiteral("], [")) + u']',
                        key,
                        values.isEmpty() ? QString() : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
    return db.GetRecordsAffected() > 0;
}

} // namespace

bool CDBStructureFunctions::IsDefaultRecord(const QString& table, const QString& key)
{
    if (table.compare(QLatin1String("WorkNames"), Qt::CaseInsensitive) == 0)
        return key.compare(QLatin1String("unspecified"), Qt::CaseInsensitive) == 0;
    for (const DefaultRecord& r : kDefaultRecords)
        if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0
            && key.compare(QLatin1String(r.keyValue), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int CDBStructureFunctions::WriteDefaultRecords(dao::Database& db)
{
    int added = 0;
    for (const DefaultRecord& r : kDefaultRecords) {
        QStringList columns, values;
        if (r.secondColumn) {
            columns << QString::fromUtf8(r.secondColumn);
            values << QString::fromUtf8(r.secondValue);
        }
        if (AddIfMissing(db, QString::fromUtf8(r.table), QString::fromUtf8(r.keyColumn),
                         QString::fromUtf8(r.keyValue), columns, values))
            ++added;
    }
    // The work name "unspecified": its word parts and a place in the three pick lists.
    const QString name = QStringLiteral("unspecified");
    if (AddIfMissing(db, QStringLiteral("WorkNames"), QStringLiteral("SpeciesName"), name,
                     {"Part_1", "Part_2", "Part_3", "Part_4", "PicklistSpecies",
                      "PicklistLowerPlants", "PicklistAnimals"},
                     {dao::QuoteText(name), "'a'", "'a'", "'a'", "True", "True", "True"})) {
        ++added;
    } else {
        const QString unlisted = QStringLiteral(
            " WHERE [SpeciesName]='unspecified' AND (Nz([PicklistSpecies],0)=0 "
            "OR Nz([PicklistLowerPlants],0)=0 OR Nz([PicklistAnimals],0)=0)");
        if (HasRow(db, QStringLiteral("SELECT [SpeciesName] FROM [WorkNames]") + unlisted))
            db.Execute(QStringLiteral("UPDATE [WorkNames] SET [PicklistSpecies]=True, [PicklistLowerPlants]=True, "
                                      "[PicklistAnimals]=True")
                       + unlisted);
    }
    return added;
}
