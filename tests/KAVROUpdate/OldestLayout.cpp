#include "OldestLayout.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

#include <gtest/gtest.h>
#include <vector>

namespace test {

namespace {

struct Field {
    const char* name;
    short type;
    long size;
};

struct Table {
    const char* name;
    std::vector<Field> fields;          // after the key [ID]
    std::vector<const char*> indexes;   // one-field indexes, named after the field but for
                                        // "Name=Field"
};

constexpr short T = dao::dbText;

const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        {"CollMain", {{"PNR", T, 12}, {"SpeciesName", T, 110}, {"Collector", T, 50}}, {}},
        {"Family", {{"Family", T, 50}, {"Order", T, 50}}, {"Family"}},
        {"FieldBook", {{"FieldBook", T, 50}}, {"FieldBook"}},
        {"GeomMorphObjects", {{"EnglishTerm", T, 100}, {"GermanTerm", T, 100}}, {}},
        {"Landscapes", {{"LandscapeCode", T, 10}, {"EnglishTerm", T, 100}}, {"LandscapeCode"}},
        {"Literature", {{"LiteratureCode", T, 20}, {"LiteratureText", T, 255}}, {}},
        {"MarkNames", {{"MarkName", T, 50}}, {}},
        {"PlotAdditionalPoints", {{"PNR", T, 12}, {"Latitude", dao::dbDouble, 8}}, {}},
        {"PlotLandUse", {{"PNR", T, 12}, {"LandUse", T, 50}}, {}},
        {"PlotMain",
         {{"PNR", T, 12}, {"Date", T, 8}, {"TVNr", dao::dbLong, 4}, {"SlopePositionCode", T, 10},
          {"LandscapeCode", T, 10}, {"Region", T, 50}, {"Locality", T, 255},
          {"Altitude", dao::dbLong, 4}, {"Selection", dao::dbBoolean, 1}},
         {"PNR", "LDSCode=LandscapeCode", "SlopePositionCode"}},
        {"PlotQuick", {{"PNR", T, 12}, {"Cover", dao::dbDouble, 8}}, {}},
        {"PlotSoil", {{"PNR", T, 12}, {"SoilType", T, 50}}, {}},
        {"Regions", {{"Region", T, 50}, {"Country", T, 50}}, {"Region"}},
        {"SlopePosition", {{"SlopePositionCode", T, 10}, {"EnglishTerm", T, 100}},
         {"SlopePositionCode"}},
        {"Species",
         {{"PNR", T, 12}, {"Date", T, 8}, {"SpeciesName", T, 110}, {"Layer", T, 10},
          {"Cover", T, 10}},
         {"PNR"}},
        {"Specimen", {{"FieldNo", T, 12}, {"SpeciesName", T, 110}, {"Notes", T, 255}}, {}},
        {"TypesOfPlots", {{"TypeOfPlot", T, 50}}, {}},
        {"WhoNames", {{"WhoName", T, 50}}, {}},
        {"WorkNames", {{"SpeciesName", T, 110}}, {"SpeciesName"}},
    };
    return tables;
}

// Rows as SQL values, one statement each.
const char* const kRows[] = {
    "INSERT INTO Landscapes (LandscapeCode, EnglishTerm) VALUES ('savanna', 'Savanna')",
    "INSERT INTO Landscapes (LandscapeCode, EnglishTerm) VALUES ('unknown', 'unknown')",
    "INSERT INTO SlopePosition (SlopePositionCode, EnglishTerm) VALUES ('top', 'Top')",
    "INSERT INTO SlopePosition (SlopePositionCode, EnglishTerm) VALUES ('unknown', 'unknown')",
    "INSERT INTO SlopePosition (SlopePositionCode, EnglishTerm) VALUES ('foot''s', 'Foot''s')",
    "INSERT INTO Regions (Region, Country) VALUES ('Kunene', 'Namibia')",
    "INSERT INTO Regions (Region, Country) VALUES ('Erongo', NULL)",
    // Plot codes: unknown + savanna, top + unknown, top + empty, a quote, Nulls.
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, Region, Locality, "
    "Altitude, Selection) VALUES ('P1', '20030101', 1, 'unknown', 'savanna', 'Kunene', "
    "'O''Hara''s farm', 1200, 0)",
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, Region, Locality, "
    "Altitude, Selection) VALUES ('P2', '20030102', 2, 'top', 'unknown', 'Erongo', '', NULL, -1)",
    // A yes/no field of the old engine is never Null.
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, Region, Locality, "
    "Selection) VALUES ('P3', '', 3, 'top', '', NULL, NULL, 0)",
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, Selection) "
    "VALUES ('P''4 ', NULL, NULL, 'foot''s', NULL, 0)",
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, Selection) "
    "VALUES ('unspecified', NULL, NULL, NULL, 'unknown', 0)",
    // Species: duplicates and an orphan plot number.
    "INSERT INTO Species (PNR, Date, SpeciesName, Layer, Cover) "
    "VALUES ('P1', '20030101', 'Acacia mellifera', 'S', '2')",
    "INSERT INTO Species (PNR, Date, SpeciesName, Layer, Cover) "
    "VALUES ('P1', '20030101', 'Acacia mellifera', 'S', '2')",
    "INSERT INTO Species (PNR, Date, SpeciesName, Layer, Cover) "
    "VALUES ('P9', '20030109', 'Grewia flava', NULL, '')",
    "INSERT INTO Specimen (FieldNo, SpeciesName, Notes) VALUES ('F1', 'Grewia flava', 'a \"b\"')",
    "INSERT INTO Specimen (FieldNo, SpeciesName, Notes) VALUES ('F1', NULL, '')",
    "INSERT INTO WorkNames (SpeciesName) VALUES ('Acacia mellifera')",
    "INSERT INTO WorkNames (SpeciesName) VALUES ('acacia mellifera')",
    "INSERT INTO Family (Family, [Order]) VALUES ('Fabaceae', 'Fabales')",
    "INSERT INTO FieldBook (FieldBook) VALUES ('FB 2003')",
};

} // namespace

void BuildOldestLayout(const QString& path)
{
    dao::Database db;
    db.Create(path);
    for (const Table& t : Tables()) {
        dao::TableDef td(db);
        td.Create(QString::fromLatin1(t.name));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(
            QStringLiteral("ID"), dao::dbLong, 4, dao::dbFixedField | dao::dbAutoIncrField, false,
            QString(), true, 0));
        short position = 1;
        for (const Field& f : t.fields)
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(
                QString::fromLatin1(f.name), f.type, f.size,
                f.type == T ? dao::dbVariableField : dao::dbFixedField, f.type == T, QString(),
                false, position++));
        dao::IndexInfo key;
        key.name = QStringLiteral("PrimaryKey");
        key.fields = {{QStringLiteral("ID"), false}};
        key.primary = key.unique = key.required = true;
        td.CreateIndex(key);
        for (const char* spec : t.indexes) {
            const QStringList parts = QString::fromLatin1(spec).split(u'=');
            dao::IndexInfo ix;
            ix.name = parts.first();
            ix.fields = {{parts.last(), false}};
            // The code tables' codes are unique: they are the parents of relations.
            ix.unique = QLatin1StringView(t.name) == QLatin1StringView("SlopePosition")
                        || QLatin1StringView(t.name) == QLatin1StringView("Regions");
            td.CreateIndex(ix);
        }
        td.Append();
    }
    for (const char* sql : kRows)
        db.Execute(QString::fromLatin1(sql));
    dao::RelationInfo r;
    r.name = QStringLiteral("SlopePositionPlotMain");
    r.table = QStringLiteral("SlopePosition");
    r.foreignTable = QStringLiteral("PlotMain");
    r.attributes = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
    r.fields = {{QStringLiteral("SlopePositionCode"), QStringLiteral("SlopePositionCode")}};
    db.CreateRelation(r);
    db.Close();
}

} // namespace test
