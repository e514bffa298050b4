// Steps 20050321 to 20060510: photograph fields and relations, the reserved plot, species
// fields, the tables of individuals, synonyms, endemism, distributions and species
// distributions.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

#include <map>

namespace update::steps {

namespace {

// A record with the value in the field unless one has it already.
void AddIfMissing(dao::Recordset& set, const QString& field, const QString& value)
{
    if (set.FindFirst(field + u'=' + Quoted(value)))
        return;
    set.AddNew();
    set.SetFieldValue(field, value);
    set.Update();
}

// A relation the step guards with its own message; false after the message.
bool CreateGuardedRelation(dao::Database& db, const dao::RelationInfo& r, const QString& prefix)
{
    try {
        db.CreateRelation(r);
    } catch (const dao::Error& e) {
        ui::Message(prefix + e.Description());
        return false;
    }
    return true;
}

dao::RelationInfo Rel(const char* name, const char* table, const char* foreign, const char* field,
                      const char* foreignField)
{
    return Relation(QString::fromLatin1(name), QString::fromLatin1(table), QString::fromLatin1(foreign),
                    QString::fromLatin1(field), QString::fromLatin1(foreignField));
}

void CreateIndexes(dao::Database& db, const QString& table,
                   std::initializer_list<std::pair<const char*, bool>> uniqueByField)
{
    CTabDef td(db);
    td.Open(table);
    for (const auto& [field, primary] : uniqueByField)
        createIndexIfMissing(td, QString::fromLatin1(field), false, 1, primary, true, false, false,
                             false, true);
    td.Close();
}

} // namespace

bool UpdateStep20050321(StepContext& c)
{
    {
        CTabDef td(c.db);
        td.Open(QStringLiteral("[Geomorphology]"));
        CreateFields(td, {Text("EnglishTerm", 25), Text("GermanTerm", 25), Text("FrenchTerm", 25),
                          Text("ShortDescription", 255)});
        td.Close();
    }
    AddFieldsIfMissing(c.db, QStringLiteral("[Photographs]"),
                       {Text("Fieldnumber", 12), Text("Photographer", 255), Text("Source", 255),
                        Flag("Selection"), Flag("SelectionTemp")});
    return true;
}

bool UpdateStep20050407(StepContext& c)
{
    Redefine("UpdateStep20050407", c.db, QStringLiteral("[Photographs]"), QStringLiteral("PNR"),
                                                 QStringLiteral("PNR"), dao::dbText, 12, kVariable, true,
                                                 QStringLiteral("new"), false, 0);
    return true;
}

bool UpdateStep20050420(StepContext& c)
{
    const char* step = "UpdateStep20050420";
    dao::Database& db = c.db;
    AddFieldsIfMissing(db, QStringLiteral("[Photographs]"), {Text("Filename", 100)});

    dao::Recordset plots(&db);
    plots.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [PlotMain]"));
    if (!plots.FindFirst(QStringLiteral("[PNR]='unspecified'"))) {
        {
            dao::Recordset terms(&db);
            terms.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [MicroTopography]"));
            AddIfMissing(terms, QStringLiteral("[MicroTopography]"), QStringLiteral("unknown"));
        }
        {
            dao::Recordset terms(&db);
            terms.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Countries]"));
            AddIfMissing(terms, QStringLiteral("[Country]"), QStringLiteral("unknown"));
        }
        static const char* const texts[][2] = {
            {"PNR", "unspecified"}, {"Date", ""}, {"AdministrationUnit", "unknown"},
            {"TypeOfPlot", "unknown"}, {"MarkCode", "unknown"}, {"Geomorphology", "unknown"},
            {"MicroTopography", "unknown"}, {"SlopePosition", "unknown"},
            {"SlopeComplexity", "unknown"}, {"SlopeShape", "unknown"}, {"Country", "unknown"},
            {"Locality", ""}, {"PointAccuracy", ""}, {"GPSMap", ""}, {"GridOfMap", ""},
            {"KavObs", "-1"}, {"KavHa", "-1"}, {"KavRank", "-1"}, {"PlotSize", "0.0"},
            {"PlotLength", "0"}, {"REMARKS", ""}, {"NotesCommon", ""}, {"NotesLocalTopo", ""},
            {"NotesMicroTopo", ""}, {"Altitude", "-999"}, {"Exposition", "-1"},
            {"Inclination", "-1"}, {"Foto", ""}, {"HabitatDescription", ""},
        };
        try {
            plots.AddNew();
            for (const auto& [field, value] : texts)
                plots.SetFieldValue(QString::fromLatin1(field), QString::fromLatin1(value));
            for (const char* field : {"NumericOrder", "LatiDecimalDegreeCenterPoint",
                                      "LongDecimalDegreeCenterPoint", "LatiDecimalDegreeCornerPoint",
                                      "LongDecimalDegreeCornerPoint"})
                plots.SetFieldValue(QString::fromLatin1(field), 0.0);
            plots.Update();
        } catch (const dao::Error& e) {
            Fail(step, QStringLiteral("the plot 'unspecified' cannot be added to [PlotMain]:\n")
                           + e.Description());
        }
        plots.Requery();
    }

    if (!HasRecords(db, QStringLiteral("Photographs"))) {
        dao::Recordset photos(&db);
        photos.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Photographs]"));
        photos.AddNew();
        photos.SetFieldValue(QStringLiteral("[PNR]"), QStringLiteral("unspecified"));
        photos.SetFieldValue(QStringLiteral("[SpeciesName]"), QStringLiteral("unspecified"));
        photos.SetFieldValue(QStringLiteral("[Photographer]"), QStringLiteral("unknown"));
        photos.Update();
    } else {
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Photographs]"), [&](dao::Recordset& rs) {
            const dao::Value v = rs.GetFieldValue(QStringLiteral("[PNR]"));
            const QString plot = v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QStringLiteral("unspecified");
            if (plots.FindFirst(QStringLiteral("[PNR]=") + Quoted(plot)))
                return;
            rs.Edit();
            rs.SetFieldValue(QStringLiteral("[PNR]"), QStringLiteral("unspecified"));
            rs.Update();
        });
    }
    plots.Close();
    if (!CreateGuardedRelation(db, Rel("PlotMainPhotographs", "PlotMain", "Photographs", "PNR", "PNR"),
                               QStringLiteral("Error 893812: ")))
        return false;

    {
        dao::Recordset names(&db);
        names.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [WorkNames]"));
        if (names.IsEOF())
            AddIfMissing(names, QStringLiteral("[Name]"), QStringLiteral("unspecified"));
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Photographs]"), [&](dao::Recordset& rs) {
            const dao::Value v = rs.GetFieldValue(QStringLiteral("[SpeciesName]"));
            QString name = (v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QStringLiteral("unspecified")).trimmed();
            if (name.isEmpty()) {
                name = QStringLiteral("unspecified");
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
                rs.Update();
            }
            AddIfMissing(names, QStringLiteral("[Name]"), name);
        });
    }
    if (!CreateGuardedRelation(db, Rel("WorknamesPhotographs", "Worknames", "Photographs", "Name", "SpeciesName"),
                               QStringLiteral("Error 893813: ")))
        return false;

    {
        dao::Recordset persons(&db);
        persons.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [ResponsiblePersons]"));
        if (persons.IsEOF())
            AddIfMissing(persons, QStringLiteral("[ResponsiblePerson]"), QStringLiteral("unspecified"));
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Photographs]"), [&](dao::Recordset& rs) {
            const dao::Value v = rs.GetFieldValue(QStringLiteral("[Photographer]"));
            QString name = (v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QStringLiteral("unspecified")).trimmed();
            if (name.isEmpty()) {
                name = QStringLiteral("unspecified");
                // A blank photographer names nobody: Null, which the relation accepts.
                if (v.GetKind() == dao::Value::Kind::Text) {
                    rs.Edit();
                    rs.SetFieldValueNull(QStringLiteral("[Photographer]"));
                    rs.Update();
                }
            }
            AddIfMissing(persons, QStringLiteral("[ResponsiblePerson]"), name);
        });
    }
    return CreateGuardedRelation(db, Rel("ResponsiblePersonsPhotographs", "ResponsiblePersons", "Photographs",
                                         "ResponsiblePerson", "Photographer"),
                                 QStringLiteral("Error 893814: "));
}

bool UpdateStep20050816(StepContext& c)
{
    {
        CTabDef td(c.db);
        td.Open(QStringLiteral("[Species]"));
        auto number = [](const char* name) {
            return FieldSpec{name, dao::dbInteger, 0, kFixed, false, "0", false, 0};
        };
        CreateFields(td, {number("AltitudeMean"), number("AltitudeSpan"), number("PlantHeightMean"),
                          number("PlantHeightSpan"), number("PlantWidthMean"), number("PlantWidthSpan"),
                          Text("GrazingValue", 7, "unknown"), Text("GrazingStatus", 16, "unknown"),
                          Text("PlantSuccession", 15, "unknown")});
        td.Close();
    }
    Execute(c.db, {"UPDATE [Species] SET GrazingValue='unknown' WHERE GrazingValue IS NULL",
                   "UPDATE [Species] SET GrazingStatus='unknown' WHERE GrazingStatus IS NULL",
                   "UPDATE [Species] SET PlantSuccession='unknown' WHERE PlantSuccession IS NULL"});
    return true;
}

bool UpdateStep20050919(StepContext& c)
{
    CDBStructureFunctions::DeleteRelation(c.db, QStringLiteral("Countries"), QStringLiteral("PlotMain"));
    CTabDef td(c.db);
    td.Open(QStringLiteral("Countries"));
    MoveFieldToPositionOf(td, QStringLiteral("ID"), QStringLiteral("Country"));
    td.Close();
    return true;
}

bool UpdateStep20050921(StepContext& c)
{
    const char* step = "UpdateStep20050921";
    dao::Database& db = c.db;
    db.DeleteTableDef(QStringLiteral("Individuals"));
    {
        CTabDef td(db);
        td.Create(QStringLiteral("Individuals"));
        CreateFields(td, {{"ID", dao::dbLong, 4, kCounter, false, "0", true, 1},
                          {"PNR", dao::dbText, 12, kVariable, false, "unspecified", true, 2},
                          {"Date", dao::dbText, 8, kVariable, true, "", false, 3},
                          {"Name", dao::dbText, 110, kVariable, true, "", false, 4},
                          {"ConsecutiveNumber", dao::dbInteger, 2, kFixed, false, "0", false, 5},
                          {"IndividualNumber", dao::dbInteger, 2, kFixed, false, "0", false, 6},
                          {"ResponsiblePerson", dao::dbText, 25, kVariable, true, "", false, 7},
                          {"Fieldbook", dao::dbText, 30, kVariable, true, "", false, 8},
                          {"Abscissa", dao::dbInteger, 2, kFixed, false, "", true, 9},
                          {"Ordinate", dao::dbInteger, 2, kFixed, false, "", true, 10},
                          {"Vitality", dao::dbText, 10, kVariable, false, "unknown", false, 11},
                          {"Age", dao::dbText, 10, kVariable, false, "unknown", false, 12},
                          {"Length", dao::dbDouble, 8, kVariable, false, "0", true, 13},
                          {"Width", dao::dbDouble, 8, kVariable, false, "0", true, 14},
                          {"Height", dao::dbDouble, 8, kVariable, false, "0", true, 15},
                          {"SizeRange", dao::dbText, 10, kVariable, false, "unknown", false, 16},
                          {"FlowerCount", dao::dbInteger, 2, kFixed, false, "0", true, 17},
                          {"FruitCount", dao::dbInteger, 2, kFixed, false, "0", true, 18},
                          {"Sex", dao::dbText, 10, kVariable, false, "unknown", false, 19},
                          {"Notes", dao::dbText, 255, kVariable, true, "", false, 20}});
        dao::IndexInfo ix;
        makeIndexInfo(ix, QStringLiteral("ID"), true, true);
        td.CreateIndex(ix);
        td.Append();
        td.Close();
    }
    if (!CreateGuardedRelation(db, Rel("WorknamesIndividuals", "Worknames", "Individuals", "Name", "Name"),
                               QStringLiteral("Error 423892:\n")))
        return false;
    CreateRelationChecked(step, db, Rel("PlotGeneralMainIndividuals", "PlotMain", "Individuals", "PNR", "PNR"));
    return true;
}

bool UpdateStep20060116(StepContext& c)
{
    CreateTableFromCatalog(c.db, QStringLiteral("Synonyms"), CDBStructureFunctions::FieldCatalogSynonyms, true);
    CreateRelationChecked("UpdateStep20060116", c.db,
                          Rel("WorknamesSynonyms", "Worknames", "Synonyms", "Name", "SpeciesSynonym"));
    return true;
}

bool UpdateStep20060207(StepContext& c)
{
    const char* step = "UpdateStep20060207";
    dao::Database& db = c.db;
    CTabDef td(db);
    td.Open(QStringLiteral("[Synonyms]"));
    CreateFieldsIfMissing(td, {Text("SpeciesValidName", 110), Text("SpeciesSynonym", 110), Flag("Selection"),
                               Flag("SelectionTemp")});
    // The relation made in the step before names "Worknames"; the database holds it by the
    // table's own name.
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        if (r.table.compare(QLatin1StringView("Worknames"), Qt::CaseInsensitive) == 0
            && r.foreignTable.compare(QLatin1StringView("Synonyms"), Qt::CaseInsensitive) == 0) {
            CDBStructureFunctions::DeleteRelation(db, r.table, r.foreignTable);
            break;
        }
    }
    deleteFieldIfExists(td, QStringLiteral("SpeciesName"));
    // The notes field is made anew; the notes it held are written into the new one.
    std::map<long, QString> notes;
    if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Notes"))) {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [ID], [Notes] FROM [Synonyms]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString note = rs.GetFieldValue(1).ToText();
            if (!rs.GetFieldValue(1).IsEmptyOrNull() && !note.isEmpty())
                notes[rs.GetFieldValue(0).ToLong()] = note;
        }
    }
    deleteFieldIfExists(td, QStringLiteral("Notes"));
    CreateFieldsIfMissing(td, {Text("Notes", 255)});
    td.Close();
    if (notes.empty())
        return true;
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Synonyms]"), [&](dao::Recordset& rs) {
        const auto old = notes.find(rs.GetFieldValue(QStringLiteral("[ID]")).ToLong());
        if (old == notes.end())
            return;
        const QString kept = AsText(rs.GetFieldValue(QStringLiteral("[Notes]")));
        const QString joined = kept.isEmpty() ? old->second : kept + QStringLiteral("; ") + old->second;
        if (joined.size() > 255)
            Fail(step, QStringLiteral("the notes of the record [ID] %1 of [Synonyms] are longer than the "
                                      "255 characters of the new field [Notes]:\n%2")
                           .arg(old->first)
                           .arg(joined));
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("[Notes]"), joined);
        rs.Update();
    });
    return true;
}

bool UpdateStep20060227(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("[Synonyms]"), {Flag("HomotypicSynonym")});
    return true;
}

bool UpdateStep20060301(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("[Species]"),
                       {Text("Vulnerability", 7, "unknown"), Text("Endemism", 100, "unknown"),
                        Text("Distribution", 255)});
    CreateTableFromCatalog(c.db, QStringLiteral("Endemism"), CDBStructureFunctions::FieldCatalogEndemism, false);
    CreateIndexes(c.db, QStringLiteral("[Endemism]"), {{"ID", true}, {"Endemism", false}});
    // "unknown", the default of the species' new field, so new species records can be added.
    {
        dao::Recordset terms(&c.db);
        terms.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Endemism]"));
        AddIfMissing(terms, QStringLiteral("[Endemism]"), QStringLiteral("unknown"));
    }
    CreateRelationChecked("UpdateStep20060301", c.db,
                          Rel("EndemismSpecies", "Endemism", "Species", "Endemism", "Endemism"));
    return true;
}

bool UpdateStep20060420(StepContext& c)
{
    CreateTableFromCatalog(c.db, QStringLiteral("Distribution"), CDBStructureFunctions::FieldCatalogDistributions,
                           false);
    CreateIndexes(c.db, QStringLiteral("[Distribution]"), {{"ID", true}, {"DistributionCode", false}});
    return true;
}

bool UpdateStep20060425(StepContext& c)
{
    dao::Database& db = c.db;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Distribution"));
        try {
            dao::IndexInfo ix;
            makeIndexInfo(ix, QStringLiteral("DistributionCode"), false, true);
            td.CreateIndex(ix);
        } catch (const dao::Error&) {
            ui::Message(QStringLiteral("The Index of the [DistributionCode] already exists. \n"
                                       "            A new index is not necessary. \n"
                                       "                Press 'OK' to continue"));
        }
        td.Close();
    }
    Redefine("UpdateStep20060425", db, QStringLiteral("Distribution"), QStringLiteral("DistributionText"),
                                                 QStringLiteral("DistributionText"), dao::dbText, 50, kVariable,
                                                 true, QString(), false, 0);
    Redefine("UpdateStep20060425", db, QStringLiteral("Species"), QStringLiteral("RootType"),
                                                 QStringLiteral("RootType"), dao::dbText, 11, kVariable, true,
                                                 QStringLiteral("unknown"), false, 0);
    {
        CreateTableFromCatalog(db, QStringLiteral("SpeciesDistribution"),
                               CDBStructureFunctions::FieldCatalogTaxaDistributions, true);
        CTabDef td(db);
        td.Open(QStringLiteral("SpeciesDistribution"));
        dao::IndexInfo ix;
        makeIndexInfo(ix, QStringLiteral("DistributionCode"), false, false);
        td.CreateIndex(ix);
        makeIndexInfo(ix, QStringLiteral("SpeciesName"), false, false);
        td.CreateIndex(ix);
        td.Close();
    }
    CreateRelationChecked("UpdateStep20060425", db,
                          Rel("Distribution_To_SpeciesDistribution", "Distribution", "SpeciesDistribution",
                              "DistributionCode", "DistributionCode"));
    CTabDef td(db);
    td.Open(QStringLiteral("Species"));
    deleteFieldIfExists(td, QStringLiteral("Distribution"));
    td.Close();
    return true;
}

} // namespace update::steps
