#include "OldestLayout.h"

#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/Catalog.h"
#include "schema/CatalogDefinition.h"
#include "schema/DBStructureFunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace test {

namespace {

// A field of its own definition (text, zero length allowed, not required, no default; or
// a number), or, with type kCatalog, defined as the catalog defines the field of the
// table's later name: named "catalog" or, after a '=', the catalog field of the later name
// ("O_MAT=Substrate").
struct Field {
    const char* name;
    short type;
    long size;
};

struct Table {
    const char* name;
    const char* catalog;                // the table's name in the current layout
    std::vector<Field> fields;          // after the counter [ID]
    // One-field indexes, named after the field but for "Name=Field"; a leading '!' makes
    // one unique, a leading '*' primary. A table without a primary one has [ID] as its key,
    // but for "-": neither [ID] nor a primary key (the code tables of persons, field books,
    // types of plots and geomorphology, whose term becomes their key).
    std::vector<const char*> indexes;

    bool HasCounter() const
    {
        for (const char* spec : indexes)
            if (QLatin1StringView(spec) == QLatin1StringView("-"))
                return false;
        return true;
    }
};

constexpr short T = dao::dbText;
constexpr short D = dao::dbDouble;
constexpr short kCatalog = -1;

// A field defined as the catalog defines it.
constexpr Field C(const char* name)
{
    return {name, kCatalog, 0};
}

const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        // The species records of the plots.
        {"CollMain", "Species",
         {{"PNR", T, 12}, {"Date", T, 8}, {"SpeciesName", T, 110}, {"FieldNumber", T, 12},
          {"FNRstrange", T, 12}, {"WhoCode", T, 25}, {"FieldBookCode", T, 30}, C("FieldName"), C("Abundance"),
          C("LifeForm"), C("GrowthForm"), C("LeafLength"), C("LeafletLength"), C("LeafWidth"), C("LeafletWidth"),
          C("LeafThickness"), C("LeafForm"), C("LeafletForm"), C("LeafPersistenceType"), C("LeafConsistency"),
          C("LeafType"), C("RootType"), C("Height"), C("Diameter"), C("GenPhenology"), C("VegPhenology"),
          C("FlowerColour"), C("ShootType"), C("ShootConsistency"), C("StemColour"), C("FruitType"),
          C("DiasporeDispersalType"), C("DiasporeSize"), C("SubStorageOrgans"), C("Duration"), C("Photographs"),
          C("Remarks"), C("SafeSite"), C("Habitat"), C("FAM"), C("Autor"), C("INCOLL"), C("Birdview"),
          C("00000005"), C("00050015"), C("00150050"), C("00500100"), C("01000200"), C("02000500"),
          C("05001000"), C("10002000"), C("20009999")},
         {"PNR", "FNR=FieldNumber"}},
        {"Family", "Families", {C("Family"), C("Order")}, {"Family"}},
        {"FieldBook", "Fieldbooks", {{"FieldBookCode", T, 30}, {"FieldBookName", T, 50}},
         {"!FeldBuchCode=FieldBookCode", "-"}},
        // Numbered by a plain [ID], not a counter.
        {"GeomMorphObjects", "LndscpElements",
         {{"ID", dao::dbLong, 4}, {"GeomMorphCode", T, 25}, {"GeomMorphName", T, 100}},
         {"!GeomObjCode=GeomMorphCode", "-"}},
        {"Landscapes", "Landscapes", {{"LandscapeCode", T, 10}, {"EnglishTerm", T, 100}}, {"LandscapeCode"}},
        {"Literature", "Literature", {{"Literature", T, 255}}, {"Literatur=Literature"}},
        {"MarkNames", "Countries", {{"MarkName", T, 50}}, {"!MarkName"}},
        {"PlotAdditionalPoints", "PlotAdditionalPoints",
         {{"PNR", T, 12}, C("LatiDecDegSecondDiagonalCorner"), C("LongDecDegSecondDiagonalCorner"),
          C("LatiDecDegAdditionalCorner"), C("LongDecDegAdditionalCorner"), C("LatiDecimalDegreeFirstOutsidePoint"),
          C("LongDecimalDegreeFirstOutsidePoint"), C("LatiDecimalDegreeSecondOutsidePoint"),
          C("LongiDecimalDegreeSecondOutsidePoint")},
         {}},
        {"PlotLandUse", "LandUses",
         {{"PNR", T, 12}, {"Date", T, 8}, {"WhoCode", T, 25}, {"FieldBookCode", T, 30}, C("CattlePresence"),
          C("SheepPresence"), C("GoatsPresence"), C("DonkeysPresence"), C("HorsesPresence"),
          C("GameAndOtherPresence"), C("BushEncroachmentEffects"), C("GrazingEffects"), C("BrowsingEffects"),
          C("WoodCuttingEffects"), C("TramplingEffects"), C("OtherLandUseEffects"), C("OtherLandUseDescription")},
         {"WhoCode"}},
        {"PlotMain", "Plots",
         {{"PNR", T, 12}, C("PNRALT"), {"Date", T, 8}, {"TVNr", dao::dbLong, 4}, {"SlopePositionCode", T, 10},
          {"LandscapeCode", T, 10}, C("COUNTRY=Country"), C("RegionCode=AdministrationUnit"), {"WhoCode", T, 25},
          {"FieldBookCode", T, 30}, C("TypeOfPlotCode=TypeOfPlot"), {"GeomMorphCode", T, 25},
          C("MarkCode"), {"MicroTopography", T, 30}, C("Locality"),
          C("LatiDecimalDegreeCenterPoint"), C("LongDecimalDegreeCenterPoint"),
          C("LatiDecimalDegreeCornerPoint"), C("LongDecimalDegreeCornerPoint"),
          C("PointAccuracy"), C("GPSMap"), {"GridOfMap", T, 50}, {"KavObs", T, 20},
          C("KavHa"), C("KavRank"), C("PlotSize"), C("PlotLength"),
          {"REMARKS", T, 255}, C("Altitude"), C("Exposition"), C("Inclination"),
          C("Foto"), {"HabitatDescription", T, 255}},
         {"!PNR", "LDSCode=LandscapeCode", "WhoCode", "TypCode=TypeOfPlotCode"}},
        // The relevé headers.
        {"PlotQuick", "ReleveStructure", {{"PNR", T, 12}, {"Date", T, 8}, {"VegetationClass", T, 50}, C("Value")},
         {"Date"}},
        {"PlotSoil", "Habitats",
         {{"PNR", T, 12}, {"Date", T, 8}, C("MicroTopography"), C("O_MAT=Substrate"), C("LITH=Lithology"),
          C("SoilType"), C("SoilDepth"), C("LimitationCrust"), C("FineMaterial"), C("Gravel"), C("StonesSmall"),
          C("StonesMedium"), C("StonesLarge"), C("Bolders"), C("RockOutcrops"), C("O_CHEKRU=AbioticCrust"),
          C("BioticCrust"), C("DeadWood"), C("SoftLitter"), C("Dung"), C("LichensCover"), C("LichensHeight"),
          C("MossesCover"), C("MossesHeight"), C("TermiteMounds"), C("OtherBioticSoil"),
          C("GeologicalFormation"), C("WindErosion"), C("WindDeposition"), C("ShiftingSand"), C("SheetErosion"),
          C("RillErosion"), C("GulleyErosion"), C("WaterDeposition"), {"WhoCode", T, 25},
          {"FieldBookCode", T, 30}, {"FMTEX", T, 10}, {"FMCOLOR", T, 10}, {"COLORDRY", T, 10},
          {"BODMEMO", T, 255}},
         {"WhoCode"}},
        {"Regions", "AdministrationUnits", {{"RegionCode", T, 25}, {"RegionName", T, 50}}, {"!RegionCode"}},
        {"SlopePosition", "", {{"SlopePositionCode", T, 10}, {"EnglishTerm", T, 100}}, {"!SlopePositionCode"}},
        // The taxa.
        {"Species", "Taxa",
         {C("SpeciesName"), {"Family", T, 50}, C("Genus"), C("Epithet"), C("AuthorEpithet"), C("SubSpecies"),
          C("AuthorSsp"), C("Variety"), C("AuthorVar"), C("UsedFieldNames"), C("LifeForm"), C("GrowthForm"),
          C("LeafLengthMean"), C("LeafLengthSpan"), C("LeafletLengthMean"), C("LeafletLengthSpan"),
          C("LeafWidthMean"), C("LeafWidthSpan"), C("LeafletWidthMean"), C("LeafletWidthSpan"),
          C("LeafThicknessMean"), C("LeafThicknessSpan"), C("LeafForm"), C("LeafletForm"),
          C("LeafPersistenceType"), C("LeafConsistency"), C("LeafType"), {"RootType", T, 20}, C("ShootType"),
          C("ShootConsistency"), C("StemColour"), C("FruitType"), C("DiasporeDispersalType"), C("DiasporeSize"),
          C("SubStorageOrgans"), C("Duration"), C("Photographs"), C("Notes"), {"FlowerColour", T, 40}},
         {"!SpeciesName"}},
        {"Specimen", "Specimens",
         {C("Selection"), {"FNR", T, 12}, C("ChangeDate"), C("External_FNR"), C("CfGenus"), C("Genus"),
          C("CfEpithet"), C("Epithet"),
          C("AuthorEpithet"), C("SubSpecies"), C("AuthorSsp"), C("Variety"), C("AuthorVar"),
          {"SpeciesName", T, 110}, C("Fieldname"), C("DeterminedBy"), C("IDDate"), C("TypeOfMaterialCode"),
          C("NumberOfLivingPlants"), C("NumberOfHerbariumSpecimen"), C("Herbarium"), C("Fruits"),
          C("StateOfFruits"), C("LivingPlantMaterial"), C("StateOfProcessing"), C("Location"), C("Photo"),
          C("EtikettLocality"), C("EtikettGeomorph"), C("EtikettLandscape"), C("EtikettSlopePosition"),
          C("EtikettHabitat"), C("EtikettAltitude"), C("EtikettLatitude"), C("EtikettLongitude"),
          C("EtikettLifeForm"), C("EtikettGrowthForm"), C("EtikettFlowerColour"), C("EtikettPlotnumber"),
          C("Notes"), {"IDLiterature", T, 255}},
         {"FNR", "IDLiterature"}},
        {"TypesOfPlots", "TypesOfPlots", {{"TypeOfPlotCode", T, 25}, {"TypeOfPlotName", T, 50}},
         {"!TypCode=TypeOfPlotCode", "-"}},
        {"WhoNames", "ResponsiblePersons", {{"WhoCode", T, 25}, {"WhoName", T, 50}}, {"!WhoCode", "-"}},
        {"WorkNames", "WorkNames", {{"Name", T, 110}}, {"!Name"}},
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
    "INSERT INTO Regions (RegionCode, RegionName) VALUES ('unknown', 'unknown')",
    "INSERT INTO Regions (RegionCode, RegionName) VALUES ('Kunene', 'Kunene region')",
    "INSERT INTO Regions (RegionCode, RegionName) VALUES ('Erongo', NULL)",
    // Term tables: the code "unknown", a quote, and a record without a code.
    "INSERT INTO WhoNames (WhoCode, WhoName) VALUES ('unknown', 'unknown')",
    "INSERT INTO WhoNames (WhoCode, WhoName) VALUES ('KB', 'K. Brandt')",
    "INSERT INTO WhoNames (WhoCode, WhoName) VALUES ('JO', 'J. O''Neil')",
    "INSERT INTO WhoNames (WhoCode, WhoName) VALUES (NULL, 'nobody')",
    "INSERT INTO FieldBook (FieldBookCode, FieldBookName) VALUES ('unknown', 'unknown')",
    "INSERT INTO FieldBook (FieldBookCode, FieldBookName) VALUES ('FB 2003', 'Field book 2003')",
    "INSERT INTO FieldBook (FieldBookCode, FieldBookName) VALUES (NULL, 'lost book')",
    "INSERT INTO TypesOfPlots (TypeOfPlotCode, TypeOfPlotName) VALUES ('unknown', 'unknown')",
    "INSERT INTO TypesOfPlots (TypeOfPlotCode, TypeOfPlotName) VALUES ('permanent', 'Permanent plot')",
    "INSERT INTO GeomMorphObjects (ID, GeomMorphCode, GeomMorphName) VALUES (1, 'unknown', 'unknown')",
    "INSERT INTO GeomMorphObjects (ID, GeomMorphCode, GeomMorphName) VALUES (2, 'dune', 'Dune')",
    "INSERT INTO GeomMorphObjects (ID, GeomMorphCode, GeomMorphName) VALUES (3, 'pan', 'Pan')",
    "INSERT INTO MarkNames (MarkName) VALUES ('unknown')",
    "INSERT INTO MarkNames (MarkName) VALUES ('iron peg')",
    // Plot codes: unknown + savanna, top + unknown, top + empty, quotes, blanks, Nulls.
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, COUNTRY, RegionCode, "
    "WhoCode, FieldBookCode, TypeOfPlotCode, GeomMorphCode, MarkCode, Locality, Altitude) VALUES "
    "('P1', '20030101', 1, 'unknown', 'savanna', ' Namibia ', 'Kunene', 'KB', 'FB 2003', "
    "'permanent', 'dune', 'iron peg', 'O''Hara''s farm', 1200)",
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode, COUNTRY, RegionCode, "
    "WhoCode, FieldBookCode, TypeOfPlotCode, GeomMorphCode, MarkCode, Locality) VALUES "
    "('P2', '20030102', 2, 'top', 'unknown', 'Côte d''Ivoire', 'Erongo', 'JO', 'unknown', 'unknown', "
    "'pan', 'unknown', '')",
    "INSERT INTO PlotMain (PNR, Date, TVNr, SlopePositionCode, LandscapeCode) VALUES "
    "('P3', '', 3, 'top', '')",
    "INSERT INTO PlotMain (PNR, SlopePositionCode, COUNTRY) VALUES ('P''4 ', 'foot''s', '')",
    "INSERT INTO PlotMain (PNR, LandscapeCode) VALUES ('unspecified', 'unknown')",
    "INSERT INTO PlotAdditionalPoints (PNR, LatiDecDegAdditionalCorner) VALUES ('P1', -19.5)",
    // Species records: a duplicate naming another person, a new date, an untrimmed plot.
    "INSERT INTO CollMain (PNR, Date, SpeciesName, FieldNumber, FNRstrange, WhoCode, FieldBookCode, "
    "Abundance) VALUES ('P1', '20030101', 'Acacia mellifera', 'C1', 'X1', 'KB', 'FB 2003', '2')",
    "INSERT INTO CollMain (PNR, Date, SpeciesName, FieldNumber, WhoCode, FieldBookCode, Abundance) "
    "VALUES ('P1', '20030101', 'Acacia mellifera', 'C1', 'JO', 'FB 2003', '2')",
    "INSERT INTO CollMain (PNR, SpeciesName, FieldNumber, Abundance) VALUES ('P''4 ', 'Grewia flava', 'C2', '')",
    "INSERT INTO CollMain (PNR, Date, SpeciesName, WhoCode, FieldBookCode, Abundance) "
    "VALUES ('P2', '20030105', 'Grewia flava', 'JO', 'unknown', '1')",
    // A soil record naming a field book that [FieldBook] lacks.
    "INSERT INTO PlotSoil (PNR, Date, SoilType, WhoCode, FieldBookCode, FMTEX, FMCOLOR, COLORDRY, BODMEMO) "
    "VALUES ('P1', '20030101', 'sand', 'KB', 'FB soil', 'S', 'brown', 'red', 'deep')",
    "INSERT INTO PlotLandUse (PNR, Date, CattlePresence, WhoCode, FieldBookCode) "
    "VALUES ('P2', '20030102', 'many', 'JO', 'unknown')",
    "INSERT INTO PlotQuick (PNR, Date, VegetationClass, Value) VALUES ('P1', '20030101', ' Classification ', '80')",
    "INSERT INTO PlotQuick (PNR, Date, VegetationClass) VALUES ('P2', '20030102', 'Hemi-Cryptophytes')",
    "INSERT INTO PlotQuick (PNR, Date) VALUES ('P3', '')",
    "INSERT INTO Species (SpeciesName, Family, RootType, FlowerColour) "
    "VALUES ('Acacia mellifera', 'Fabaceae', 'taproot', 'yellow')",
    "INSERT INTO Species (SpeciesName, Family) VALUES ('Grewia flava', 'Malvaceae')",
    // Specimens: a duplicate number, literature with '&', a quote and a blank, "unknown".
    "INSERT INTO Specimen (FNR, SpeciesName, Notes, IDLiterature) "
    "VALUES ('F1', 'Grewia flava', 'a \"b\"', 'Smith & Jones''s flora ')",
    "INSERT INTO Specimen (FNR, SpeciesName, Notes, IDLiterature) VALUES ('F1', NULL, '', 'unknown')",
    "INSERT INTO Specimen (FNR, SpeciesName, IDLiterature) VALUES ('F2', 'Acacia mellifera', 'Flora of Namibia')",
    "INSERT INTO Literature (Literature) VALUES ('Flora of Namibia')",
    "INSERT INTO Literature (Literature) VALUES ('Smith & Jones''s flora')",
    "INSERT INTO Literature (Literature) VALUES ('')",
    "INSERT INTO WorkNames (Name) VALUES ('Acacia mellifera')",
    "INSERT INTO WorkNames (Name) VALUES ('Grewia flava')",
    "INSERT INTO Family (Family, [Order]) VALUES ('Fabaceae', 'Fabales')",
};

dao::FieldInfo CatalogField(const Table& t, const Field& f, short position)
{
    const QStringList names = QString::fromLatin1(f.name).split(u'=');
    const QString wanted = u'[' + names.last() + u']';
    const schema::TableInfo* table = schema::TableCatalog(QLatin1StringView(t.catalog));
    if (table)
        for (const schema::FieldRow& row : table->fields)
            if (row.Name() == wanted) {
                dao::FieldInfo f = schema::FieldDefinition(row, position);
                f.name = names.first();
                return f;
            }
    ADD_FAILURE() << "no catalog field " << t.catalog << '.' << wanted.toStdString();
    return CDBStructureFunctions::MakeFieldInfo(names.first(), T, 255, dao::dbVariableField, true, QString(),
                                                false, position);
}

// The definition without its zero-length and required rules.
dao::FieldInfo Loosely(dao::FieldInfo f)
{
    f.allowZeroLength = f.type == T || f.type == dao::dbMemo;
    f.required = false;
    return f;
}

dao::RelationInfo OldRelation(const char* name, const char* table, const char* foreignTable,
                              const char* field, const char* foreignField)
{
    dao::RelationInfo r;
    r.name = QString::fromLatin1(name);
    r.table = QString::fromLatin1(table);
    r.foreignTable = QString::fromLatin1(foreignTable);
    r.attributes = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
    r.fields = {{QString::fromLatin1(field), QString::fromLatin1(foreignField)}};
    return r;
}

} // namespace

void BuildOldestLayout(const QString& path)
{
    dao::Database db;
    db.Create(path);
    for (const Table& t : Tables()) {
        dao::TableDef td(db);
        td.Create(QString::fromLatin1(t.name));
        if (t.HasCounter())
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(
                QStringLiteral("ID"), dao::dbLong, 4, dao::dbFixedField | dao::dbAutoIncrField,
                false, QString(), false, 0));
        short position = t.HasCounter() ? 1 : 0;
        for (const Field& f : t.fields)
            td.CreateField(f.type == kCatalog ? Loosely(CatalogField(t, f, position++))
                                              : CDBStructureFunctions::MakeFieldInfo(
                                                    QString::fromLatin1(f.name), f.type, f.size,
                                                    f.type == T ? dao::dbVariableField : dao::dbFixedField,
                                                    f.type == T, QString(), false, position++));
        bool hasPrimary = !t.HasCounter();
        for (const char* spec : t.indexes)
            hasPrimary = hasPrimary || spec[0] == '*';
        // The key first, as an Access file lists it.
        if (!hasPrimary) {
            dao::IndexInfo key;
            key.name = QStringLiteral("PrimaryKey");
            key.fields = {{QStringLiteral("ID"), false}};
            key.primary = key.unique = key.required = true;
            td.CreateIndex(key);
        }
        for (const char* spec : t.indexes) {
            QString text = QString::fromLatin1(spec);
            if (text == u'-')
                continue;
            dao::IndexInfo ix;
            ix.primary = text.startsWith(u'*');
            ix.unique = ix.primary || text.startsWith(u'!');
            if (ix.unique)
                text.remove(0, 1);
            const QStringList parts = text.split(u'=');
            ix.name = parts.first();
            ix.fields = {{parts.last(), false}};
            td.CreateIndex(ix);
        }
        td.Append();
    }
    for (const char* sql : kRows)
        db.Execute(QString::fromUtf8(sql));
    // The edge rows stand in the file as old rows do: the catalog's definitions come after.
    for (const Table& t : Tables()) {
        dao::TableDef td(db);
        td.Open(QString::fromLatin1(t.name));
        for (const Field& f : t.fields)
            if (f.type == kCatalog) {
                const dao::FieldInfo now = td.GetFieldInfo(QString::fromLatin1(f.name).section(u'=', 0, 0));
                td.AlterField(now.name, CatalogField(t, f, now.ordinalPosition));
            }
    }
    for (const dao::RelationInfo& r :
         {OldRelation("FieldBookCollMain", "FieldBook", "CollMain", "FieldBookCode", "FieldBookCode"),
          OldRelation("MarkNamesPlotMain", "MarkNames", "PlotMain", "MarkName", "MarkCode"),
          OldRelation("SlopePositionPlotMain", "SlopePosition", "PlotMain", "SlopePositionCode", "SlopePositionCode"),
          OldRelation("WhoNamesPlotMain", "WhoNames", "PlotMain", "WhoCode", "WhoCode")})
        db.CreateRelation(r);
    db.Close();
}

namespace {

// The folder that keeps the fixtures of this test program between its runs, beside the
// program and named by its size and time, so a rebuilt program starts a new one. Each
// test runs in a process of its own under CTest; the first that needs a version builds
// it, the others copy it. Folders of earlier builds are removed.
QString SharedFixtureFolder()
{
    static const QString folder = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        const QString key = QStringLiteral("%1-%2-%3")
                                .arg(program.completeBaseName())
                                .arg(program.size())
                                .arg(program.lastModified().toMSecsSinceEpoch());
        QDir base(program.absolutePath() + QStringLiteral("/update-fixtures"));
        if (!base.mkpath(key))
            return QString();
        for (const QString& other : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (other != key && other.startsWith(program.completeBaseName() + u'-'))
                QDir(base.filePath(other)).removeRecursively();
        return base.filePath(key);
    }();
    return folder;
}

// Puts the file into the shared folder under the version's name; another process that
// got there first keeps its file, which holds the same.
void Share(const QString& file, const QString& version)
{
    const QString folder = SharedFixtureFolder();
    if (folder.isEmpty() || QFile::exists(QStringLiteral("%1/%2.sqlite").arg(folder, version)))
        return;
    const QString work = QStringLiteral("%1/%2.%3.part").arg(folder, version).arg(QCoreApplication::applicationPid());
    if (QFile::copy(file, work) && !QFile::rename(work, QStringLiteral("%1/%2.sqlite").arg(folder, version)))
        QFile::remove(work);
}

// Runs the chain's steps on the file from the version it has up to the version; each
// version reached is shared with the other processes.
void RunStepsUpTo(const QString& path, const QString& from, const QString& version)
{
    update::Progress progress;
    bool running = false;
    for (const update::ChainStep& step : update::Chain()) {
        running = running || from == QLatin1StringView(step.from);
        if (version == QLatin1StringView(step.from))
            return;
        if (!running)
            continue;
        QString reason;
        ASSERT_TRUE(update::RunStep(path, step, progress, reason))
            << step.from << " to " << step.to << ": " << reason.toStdString();
        Share(path, QString::fromLatin1(step.to));
    }
    if (version != QLatin1StringView(update::Chain().back().to))
        FAIL() << "no step starts at " << version.toStdString();
}

} // namespace

void BuildAtVersion(const QString& path, const QString& version)
{
    BuildOldestLayout(path);
    RunStepsUpTo(path, QString::fromLatin1(update::Chain().front().from), version);
}

void CopyFixtureAt(const QString& version, const QString& path)
{
    // Built once per version, each from the latest one built before it; shared with the
    // other processes of this test program.
    static QTemporaryDir folder;
    static QMap<QString, QString> built;
    if (!built.contains(version)) {
        const QString file = folder.filePath(version + QStringLiteral(".sqlite"));
        const QString shared = SharedFixtureFolder();
        QString below, belowFile;
        if (!shared.isEmpty()) {
            // The newest version at or before this one that any process has made.
            QStringList made = QDir(shared).entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
            for (const QString& name : made) {
                const QString v = QFileInfo(name).completeBaseName();
                if (v <= version) {
                    below = v;
                    belowFile = QDir(shared).filePath(name);
                }
            }
        }
        auto lower = built.lowerBound(version);
        if (lower != built.begin() && std::prev(lower).key() > below) {
            below = std::prev(lower).key();
            belowFile = std::prev(lower).value();
        }
        if (!below.isEmpty() && QFile::copy(belowFile, file)) {
            if (below != version)
                RunStepsUpTo(file, below, version);
        } else {
            BuildAtVersion(file, version);
        }
        if (::testing::Test::HasFatalFailure())
            return;
        built.insert(version, file);
    }
    ASSERT_TRUE(QFile::copy(built.value(version), path)) << path.toStdString();
}

bool RunStepFrom(const QString& path, const QString& version, QString& reason)
{
    update::Progress progress;
    return RunStepFrom(path, version, progress, reason);
}

bool RunStepFrom(const QString& path, const QString& version, update::Progress& progress,
                 QString& reason)
{
    for (const update::ChainStep& step : update::Chain())
        if (version == QLatin1StringView(step.from))
            return update::RunStep(path, step, progress, reason);
    reason = QStringLiteral("no step starts at ") + version;
    return false;
}

} // namespace test
