// Import of a collections database (its flat table [Collections]) into the current
// database: a plot per collecting location, a relevé per location, date and collector, a
// species record per row (with its work name, family and genus) and a specimen per row
// with a collection number. The run is one transaction: a stopped run writes nothing.
#pragma once

#include <QString>
#include <optional>

class AccessDatabase;

namespace dao {
class Recordset;
}

namespace exchange {

// Main-frame command of the import.
constexpr int ID_IMPORT_FROM_COLLECTIONS = 33459;

// Trims the text; removes a leading "cf." / "cf " (any case) or "c.f." and the blanks
// after it. True when a prefix was removed.
bool StripCfPrefix(QString& text);

// The writers: each works on sets the caller opened on the current database. Numbers the
// source could not read are empty and leave the column at its default.
QString ImportCollectionsPlot(dao::Recordset& plots, const QString& candidate, std::optional<double> latitude,
                              std::optional<double> longitude, std::optional<int> altitude, const QString& locality,
                              const QString& date, const QString& gridRef);
QString ImportCollectionsReleve(dao::Recordset& releves, dao::Recordset& persons, const QString& plotNumber,
                                QString collector, const QString& date);
struct CollectionsSpeciesRow {
    QString plotNumber, date, speciesName, fieldName, collectionNumber, sourceProvider, notes, proposal,
        rationale, family, genus, epithet, subspecies, variety;
    QString sourceKey;   // kept in [CollNumberExtern], so a later import finds the record
};
bool ImportCollectionsSpecies(dao::Recordset& species, dao::Recordset& workNames, dao::Recordset& genera,
                              dao::Recordset& families, CollectionsSpeciesRow row, bool& askQuestions, bool& stop);
bool ImportCollectionsSpecimen(dao::Recordset& specimens, const QString& collectionNumber, const QString& date,
                               const QString& speciesName, const QString& fieldName, QString genus,
                               QString epithet, const QString& subspecies, const QString& variety,
                               const QString& herbariumId, bool& askQuestions, bool& stop);

// The test of the source: an empty text when it names the product and structure, else the
// message to show.
QString CheckCollectionsFile(AccessDatabase& source, const QString& path);
// Backup, walk and records of an opened, checked source; messages shown. True when the
// run ended with "Done".
bool ImportCollectionsRows(AccessDatabase& source, const QString& firstPlotNumber);
// The command: dialog, file test, import.
void OnImportFromCollections();

} // namespace exchange
