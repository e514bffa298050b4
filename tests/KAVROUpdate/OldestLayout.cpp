#include "OldestLayout.h"

#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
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

struct Field {
    const char* name;
    short type;
    long size;
};

struct Table {
    const char* name;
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
constexpr short I = dao::dbInteger;

const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        // The species records of the plots.
        {"CollMain",
         {{"PNR", T, 12}, {"Date", T, 8}, {"SpeciesName", T, 110}, {"FieldNumber", T, 12},
          {"FNRstrange", T, 12}, {"WhoCode", T, 25}, {"FieldBookCode", T, 30}, {"Layer", T, 10},
          {"Cover", T, 10}},
         {"PNR", "FNR=FieldNumber"}},
        {"Family", {{"Family", T, 50}, {"Order", T, 50}}, {"Family"}},
        {"FieldBook", {{"FieldBookCode", T, 30}, {"FieldBookName", T, 50}}, {"!FeldBuchCode=FieldBookCode", "-"}},
        // Numbered by a plain [ID], not a counter.
        {"GeomMorphObjects", {{"ID", dao::dbLong, 4}, {"GeomMorphCode", T, 25}, {"GeomMorphName", T, 100}},
         {"!GeomObjCode=GeomMorphCode", "-"}},
        {"Landscapes", {{"LandscapeCode", T, 10}, {"EnglishTerm", T, 100}}, {"LandscapeCode"}},
        {"Literature", {{"Literature", T, 255}}, {"Literatur=Literature"}},
        {"MarkNames", {{"MarkName", T, 50}}, {"!MarkName"}},
        {"PlotAdditionalPoints", {{"PNR", T, 12}, {"Latitude", D, 8}}, {}},
        {"PlotLandUse",
         {{"PNR", T, 12}, {"Date", T, 8}, {"LandUse", T, 50}, {"WhoCode", T, 25}, {"FieldBookCode", T, 30}},
         {"WhoCode"}},
        {"PlotMain",
         {{"PNR", T, 12}, {"Date", T, 8}, {"TVNr", dao::dbLong, 4}, {"SlopePositionCode", T, 10},
          {"LandscapeCode", T, 10}, {"COUNTRY", T, 30}, {"RegionCode", T, 25}, {"WhoCode", T, 25},
          {"FieldBookCode", T, 30}, {"TypeOfPlotCode", T, 25}, {"GeomMorphCode", T, 25},
          {"MarkCode", T, 25}, {"MicroTopography", T, 30}, {"Locality", T, 255},
          {"LatiDecimalDegreeCenterPoint", D, 8}, {"LongDecimalDegreeCenterPoint", D, 8},
          {"LatiDecimalDegreeCornerPoint", D, 8}, {"LongDecimalDegreeCornerPoint", D, 8},
          {"PointAccuracy", T, 20}, {"GPSMap", T, 20}, {"GridOfMap", T, 50}, {"KavObs", T, 20},
          {"KavHa", I, 2}, {"KavRank", I, 2}, {"PlotSize", D, 8}, {"PlotLength", D, 8},
          {"REMARKS", T, 255}, {"Altitude", I, 2}, {"Exposition", D, 8}, {"Inclination", D, 8},
          {"Foto", T, 50}, {"HabitatDescription", T, 255}},
         {"!PNR", "LDSCode=LandscapeCode", "WhoCode", "TypCode=TypeOfPlotCode"}},
        // The relevé headers.
        {"PlotQuick", {{"PNR", T, 12}, {"Date", T, 8}, {"VegetationClass", T, 50}, {"Cover", D, 8}},
         {"Date"}},
        {"PlotSoil",
         {{"PNR", T, 12}, {"Date", T, 8}, {"SoilType", T, 50}, {"WhoCode", T, 25},
          {"FieldBookCode", T, 30}, {"FMTEX", T, 10}, {"FMCOLOR", T, 10}, {"COLORDRY", T, 10},
          {"BODMEMO", T, 255}},
         {"WhoCode"}},
        {"Regions", {{"RegionCode", T, 25}, {"RegionName", T, 50}}, {"!RegionCode"}},
        {"SlopePosition", {{"SlopePositionCode", T, 10}, {"EnglishTerm", T, 100}}, {"!SlopePositionCode"}},
        // The taxa.
        {"Species", {{"SpeciesName", T, 110}, {"Family", T, 50}, {"RootType", T, 20}}, {"!SpeciesName"}},
        {"Specimen", {{"FNR", T, 12}, {"SpeciesName", T, 110}, {"Notes", T, 255}, {"IDLiterature", T, 255}},
         {"FNR", "IDLiterature"}},
        {"TypesOfPlots", {{"TypeOfPlotCode", T, 25}, {"TypeOfPlotName", T, 50}}, {"!TypCode=TypeOfPlotCode", "-"}},
        {"WhoNames", {{"WhoCode", T, 25}, {"WhoName", T, 50}}, {"!WhoCode", "-"}},
        {"WorkNames", {{"Name", T, 110}}, {"!Name"}},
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
    "INSERT INTO PlotAdditionalPoints (PNR, Latitude) VALUES ('P1', -19.5)",
    // Species records: a duplicate naming another person, a new date, an untrimmed plot.
    "INSERT INTO CollMain (PNR, Date, SpeciesName, FieldNumber, FNRstrange, WhoCode, FieldBookCode, "
    "Layer, Cover) VALUES ('P1', '20030101', 'Acacia mellifera', 'C1', 'X1', 'KB', 'FB 2003', 'S', '2')",
    "INSERT INTO CollMain (PNR, Date, SpeciesName, FieldNumber, WhoCode, FieldBookCode, Layer, Cover) "
    "VALUES ('P1', '20030101', 'Acacia mellifera', 'C1', 'JO', 'FB 2003', 'S', '2')",
    "INSERT INTO CollMain (PNR, SpeciesName, FieldNumber, Cover) VALUES ('P''4 ', 'Grewia flava', 'C2', '')",
    "INSERT INTO CollMain (PNR, Date, SpeciesName, WhoCode, FieldBookCode, Layer, Cover) "
    "VALUES ('P2', '20030105', 'Grewia flava', 'JO', 'unknown', 'H', '1')",
    // A soil record naming a field book that [FieldBook] lacks.
    "INSERT INTO PlotSoil (PNR, Date, SoilType, WhoCode, FieldBookCode, FMTEX, FMCOLOR, COLORDRY, BODMEMO) "
    "VALUES ('P1', '20030101', 'sand', 'KB', 'FB soil', 'S', 'brown', 'red', 'deep')",
    "INSERT INTO PlotLandUse (PNR, Date, LandUse, WhoCode, FieldBookCode) "
    "VALUES ('P2', '20030102', 'grazing', 'JO', 'unknown')",
    "INSERT INTO PlotQuick (PNR, Date, VegetationClass, Cover) VALUES ('P1', '20030101', ' Classification ', 80)",
    "INSERT INTO PlotQuick (PNR, Date, VegetationClass) VALUES ('P2', '20030102', 'Hemi-Cryptophytes')",
    "INSERT INTO PlotQuick (PNR, Date) VALUES ('P3', '')",
    "INSERT INTO Species (SpeciesName, Family, RootType) VALUES ('Acacia mellifera', 'Fabaceae', 'taproot')",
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
                false, QString(), true, 0));
        short position = t.HasCounter() ? 1 : 0;
        for (const Field& f : t.fields)
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(
                QString::fromLatin1(f.name), f.type, f.size,
                f.type == T ? dao::dbVariableField : dao::dbFixedField, f.type == T, QString(),
                false, position++));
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

void CompleteOldestLayout(const QString& path)
{
    dao::Database db;
    db.Open(path);
    dao::TableDef td(db);
    td.Open(QStringLiteral("Species"));
    td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("FlowerColour"), T, 40, dao::dbVariableField,
                                                        true, QString(), false, 0));
    td.Close();
    db.Execute(QStringLiteral("UPDATE Species SET FlowerColour='yellow' WHERE SpeciesName='Acacia mellifera'"));
}

void BuildAtVersion(const QString& path, const QString& version)
{
    BuildOldestLayout(path);
    CompleteOldestLayout(path);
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
