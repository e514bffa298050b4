// Steps 20091127 to 20110201: search indexes, wider author fields, the literature of the
// synonyms and the observatories, the product mark, descriptions of genera and families,
// the authors, scratch texts, the sort criteria of the main program reset, and the plot
// numbers and species names under their present names, tied by relations.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"


namespace update::steps {

namespace {

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

// Indexes named after their fields unless an index starts with the field already, the
// indexes all read before any is made; a field the table lacks is the engine's failure.
// The species records of the oldest layout name their species in [SpeciesName] already,
// the name that step 20110124 gives [Name]: they have no [Name] to index.
void EnsureIndexes(dao::Database& db, const char* table, std::initializer_list<const char*> fields)
{
    CTabDef td(db);
    td.Open(L(table));
    const bool namedLater = !CDBStructureFunctions::FieldExists(td, QStringLiteral("Name"))
                            && CDBStructureFunctions::FieldExists(td, QStringLiteral("SpeciesName"));
    std::vector<const char*> missing;
    for (const char* f : fields)
        if (!HasIndexOn(td, L(f)) && !(namedLater && QLatin1StringView(f) == QLatin1StringView("Name")))
            missing.push_back(f);
    for (const char* f : missing)
        td.CreateIndex(Index(L(f), L(f), false, false, false));
    td.Close();
}

const char* const kExisting = "If there is something wrong please call the support.";

void TellExisting(const QString& first, const char* second)
{
    ui::Message(first + QString::fromLatin1(second) + QString::fromLatin1(kExisting));
}

// The plot-linked tables with the ordinal position of their plot number.
constexpr struct {
    const char* table;
    short position;
} kPlotTables[] = {{"Plots", 4},   {"PlotAdditionalPoints", 2}, {"Releves", 2},  {"ReleveHeader", 2}, {"Species", 4},
                   {"Individuals", 4}, {"Habitats", 4},          {"LandUses", 4}, {"Photographs", 3}};

// A stop of the last step: the table definition and the database are left to the frame.
bool IndexIfMissing(dao::Database& db, const char* table, const char* field, bool unique, bool required)
{
    CTabDef td(db);
    td.Open(L(table));
    const bool ok = createIndexIfMissing(td, L(field), false, 1, false, unique, false, false, false, required);
    td.Close();
    return ok;
}

} // namespace

bool UpdateStep20091127(StepContext& c)
{
    CTabDef td(c.db);
    td.Open(QStringLiteral("Individuals"));
    for (const char* f : {"PNR", "Date", "Name", "Abscissa", "Ordinate"})
        td.CreateIndex(Index(L(f), L(f), false, false, false));
    td.Close();
    return true;
}

bool UpdateStep20100112(StepContext& c)
{
    for (const char* table : {"Releves", "ReleveHeader", "Habitats", "LandUses"})
        EnsureIndexes(c.db, table, {"PNR", "Date"});
    EnsureIndexes(c.db, "Species", {"PNR", "Date", "Name"});
    return true;
}

bool UpdateStep20100118(StepContext& c)
{
    const char* step = "UpdateStep20100118";
    static const struct {
        const char* table;
        short epithet, ssp, var;
    } authors[] = {{"Taxa", 7, 9, 11}, {"Specimens", 12, 14, 16}, {"Synonyms", 6, 8, 10}};
    for (const auto& a : authors)
        for (const auto& [field, position] :
             {std::pair{"AuthorEpithet", a.epithet}, std::pair{"AuthorSsp", a.ssp}, std::pair{"AuthorVar", a.var}})
            RedefineIfPresent(step, c.db, L(a.table), L(field), L(field), dao::dbText, 100, kVariable, true,
                              QString(), false, position);
    for (const auto& [field, position] : {std::pair{"SelectionTemp", short(5)}, std::pair{"SelectionTemp_2", short(6)}}) {
        bool required = false;
        {
            CTabDef td(c.db);
            td.Open(QStringLiteral("Orders"));
            required = td.GetFieldInfo(L(field)).required;
        }
        if (!required)
            Redefine(step, c.db, QStringLiteral("Orders"), L(field), L(field), dao::dbBoolean, 1, kFixed, false,
                     QStringLiteral("FALSE"), true, position);
    }
    return true;
}

bool UpdateStep20100309(StepContext& c)
{
    const char* step = "UpdateStep20100309";
    dao::Database& db = c.db;
    // The observatories of the plots, each once; a plot without one names none.
    QStringList observatories;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT DISTINCT [KavObs] FROM [Plots]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString text = AsText(rs.GetFieldValue(0));
            if (!text.isEmpty())
                observatories << text;
        }
    }
    CreateTable(db, QStringLiteral("SynonymsLiterature"),
                {{"ID", dao::dbLong, 4, kCounter, false, "0", false, 1},
                 {"SpeciesSynonym", dao::dbText, 110, kVariable, false, "unspecified", true, 2},
                 {"LiteratureCode", dao::dbText, 15, kVariable, false, "unknown", true, 3},
                 {"Pages", dao::dbText, 50, kVariable, true, "", false, 4}});
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM Synonyms"));
        if (rs.IsEOF()) {
            rs.AddNew();
            rs.SetFieldValue(QStringLiteral("[SpeciesSynonym]"), QStringLiteral("unspecified"));
            rs.Update();
        }
    }
    // A name that is not given, Null as well as empty, is "unspecified" and numbered as such.
    Execute(db, {"UPDATE [Synonyms] SET [SpeciesSynonym]='unspecified' WHERE [SpeciesSynonym] IS NULL OR "
                 "[SpeciesSynonym]=''"});
    {
        QString previous;
        int number = 0;
        bool first = true;
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM Synonyms ORDER BY [SpeciesSynonym], [ID]"),
                      [&](dao::Recordset& rs) {
                          const QString name = AsText(rs.GetFieldValue(QStringLiteral("[SpeciesSynonym]")));
                          if (first || name != previous) {
                              first = false;
                              previous = name;
                              number = 0;
                              return;
                          }
                          rs.Edit();
                          rs.SetFieldValue(QStringLiteral("[SpeciesSynonym]"), name + QStringLiteral("#%1").arg(++number));
                          rs.Update();
                      });
    }
    Redefine(step, db, QStringLiteral("Synonyms"), QStringLiteral("SpeciesSynonym"), QStringLiteral("SpeciesSynonym"),
             dao::dbText, 110, kVariable, false, QStringLiteral("unspecified"), true, 8);
    CreateIndexChecked(step, db, QStringLiteral("Synonyms"), QStringLiteral("SpeciesSynonym"), false, true, true);
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("Synonyms_to_SynonymsLiterature"), QStringLiteral("Synonyms"),
                                   QStringLiteral("SynonymsLiterature"), QStringLiteral("SpeciesSynonym"),
                                   QStringLiteral("SpeciesSynonym")));
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("Literature_to_SynonymsLiterature"), QStringLiteral("Literature"),
                                   QStringLiteral("SynonymsLiterature"), QStringLiteral("LiteratureCode"),
                                   QStringLiteral("LiteratureCode")));
    CreateTable(db, QStringLiteral("Observatories"),
                {{"ID", dao::dbLong, 4, kCounter, false, "0", false, 1},
                 {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 2},
                 {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 3},
                 {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 4},
                 // The type of the plots' [KavObs], so the relation can be made and "1" and
                 // "01" stay two observatories.
                 {"ObservatoryID", dao::dbText, 20, kVariable, false, "unknown", true, 5},
                 {"ObservatoryName", dao::dbText, 50, kVariable, false, "unknown", true, 6}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Observatories"));
        td.CreateIndex(Index(QStringLiteral("ObservatoryID"), QStringLiteral("ObservatoryID"), false, true, true));
        td.Close();
    }
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Observatories] WHERE 1"));
        for (const QString& text : observatories) {
            rs.AddNew();
            rs.SetFieldValue(QStringLiteral("[ObservatoryID]"), text);
            rs.Update();
        }
    }
    return Guarded(QStringLiteral("Error 7103890:\n"), [&] {
        db.CreateRelation(Relation(QStringLiteral("ObservatoriesToPlots"), QStringLiteral("Observatories"),
                                   QStringLiteral("Plots"), QStringLiteral("ObservatoryID"), QStringLiteral("KavObs")));
    });
}

bool UpdateStep20100504(StepContext& c)
{
    dao::Database& db = c.db;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM Settings"));
        const bool found = rs.FindFirst(QStringLiteral("[Kind]='PRODUCT'"));
        const dao::Value content = found ? rs.GetFieldValue(QStringLiteral("[Content]")) : dao::Value();
        if (!(found && content.GetKind() == dao::Value::Kind::Text && content.ToText() == QLatin1StringView(kMainProgram))) {
            static const char* const tables[] = {
                "AdministrationUnits", "Countries", "CoverTranslation", "Distributions", "Endemism", "Families",
                "Fieldbooks", "GeneraAndFamilies", "Habitats", "Individuals", "Landscapes", "LandUses", "Literature",
                "LndscpElements", "Observatories", "Orders", "Photographs", "PlantFormations", "PlotAdditionalPoints",
                "Plots", "ReleveHeader", "Releves", "ResponsiblePersons", "SlopeElements", "SmallscaleElements",
                "Species", "Specimens", "SpecimensLiterature", "SpecVegPatterns", "Substitutes", "Synonyms",
                "SynonymsLiterature", "Taxa", "TaxaDistributions", "TaxaLiterature", "TypesOfPlots", "WorkNames"};
            for (const char* t : tables)
                if (!CDBStructureFunctions::TableExists(db, L(t))) {
                    ui::Message(QStringLiteral("This is not a valid KAVROBase database"));
                    return false;
                }
            if (found) {
                rs.Edit();
            } else {
                rs.AddNew();
                rs.SetFieldValue(QStringLiteral("[Kind]"), QStringLiteral("PRODUCT"));
            }
            rs.SetFieldValue(QStringLiteral("[Content]"), QString::fromLatin1(kMainProgram));
            try {
                rs.Update();
            } catch (const dao::Error& e) {
                // A [Settings] whose key is a text takes the record with the key "1".
                if (rs.GetFieldInfo(QStringLiteral("[ID]")).type == dao::dbText) {
                    rs.SetFieldValue(QStringLiteral("[ID]"), QStringLiteral("1"));
                    rs.Update();
                } else {
                    rs.CancelUpdate();
                    ui::Message(QStringLiteral("Error 297636: ") + e.Description());
                }
            }
        }
    }
    for (const char* table : {"Observatories", "SynonymsLiterature"}) {
        CTabDef td(db);
        td.Open(L(table));
        if (!HasIndexOn(td, QStringLiteral("ID")))
            td.CreateIndex(Index(QStringLiteral("ID"), QStringLiteral("ID"), true, true, true));
        td.Close();
    }
    return true;
}

bool UpdateStep20100616(StepContext& c)
{
    static const struct {
        const char* table;
        short position;
        const char* message;
    } tables[] = {
        {"GeneraAndFamilies", 5, "Message 302990: KAVROUpdate tried to insert a new field GeneraAndFamilies.Description. "},
        {"Families", 3, "Message 302991: KAVROUpdate tried to insert a new field Families.Description. "}};
    for (const auto& t : tables) {
        CTabDef td(c.db);
        td.Open(L(t.table));
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Description")))
            TellExisting(L(t.message), "But such a field already exists. Please run the KAVROCheck tool after the "
                                       "update has finished. ");
        else
            CreateFields(td, {{"Description", dao::dbMemo, 0, kVariable, true, "", false, t.position}});
        td.Close();
    }
    return true;
}

bool UpdateStep20100806(StepContext& c)
{
    dao::Database& db = c.db;
    const QString authors = QStringLiteral("Authors");
    const bool existed = CDBStructureFunctions::TableExists(db, authors);
    CTabDef td(db);
    if (existed) {
        TellExisting(QStringLiteral("Message 303001: KAVROUpdate tried to insert a new table 'Authors', "),
                     "but such a table already exists. Please run the KAVROCheck tool after the update has finished. ");
        td.Open(authors);
    } else {
        td.Create(authors);
    }
    static const struct {
        FieldSpec field;
        const char* message;
    } fields[] = {
        {{"ID", dao::dbLong, 4, kCounter, false, "0", true, 1},
         "Message 303002: KAVROUpdate tried to insert a new field [Authors.ID], "},
        {{"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 2},
         "Message 303003: KAVROUpdate tried to insert a new field [Authors.Selection], "},
        {{"Author", dao::dbText, 255, kVariable, false, "unknown", true, 3},
         "Message 303004: KAVROUpdate tried to insert a new field [Authors.Author], "},
        {{"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 4},
         "Message 303005: KAVROUpdate tried to insert a new field [Authors.SelectionTemp], "},
        {{"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 5},
         "Message 303006: KAVROUpdate tried to insert a new field [Authors.SelectionTemp_2], "},
    };
    for (const auto& f : fields) {
        if (existed && CDBStructureFunctions::FieldExists(td, L(f.field.name)))
            TellExisting(L(f.message), "but such a field already exists. Please run the KAVROCheck tool after the "
                                       "update has finished. ");
        else
            td.CreateField(ToFieldInfo(f.field));
    }
    if (!existed)
        td.Append();
    const char* indexExists = "but such a index already exists. Please run the KAVROCheck tool after the update has "
                              "finished. ";
    const bool hasId = HasIndexOn(td, QStringLiteral("ID"));
    const bool hasAuthor = HasIndexOn(td, QStringLiteral("Author"));
    if (hasId)
        TellExisting(QStringLiteral("Message 303007: KAVROUpdate tried to set a new Index on the field [ID], "), indexExists);
    else
        td.CreateIndex(Index(QStringLiteral("ID"), QStringLiteral("ID"), true, true, true));
    if (hasAuthor)
        TellExisting(QStringLiteral("Message 303008: KAVROUpdate tried to set a new Index on the field [Author], "),
                     indexExists);
    else
        td.CreateIndex(Index(QStringLiteral("Author"), QStringLiteral("Author"), false, true, false));
    td.Close();
    // "unknown" is added only when the table lacks it.
    AddTermIfMissing(db, "Authors", "Author", "unknown");
    return renameTable(db, QStringLiteral("GeneraAndFamilies"), QStringLiteral("Genera"));
}

bool UpdateStep20100819(StepContext& c)
{
    const FieldSpec one{"TextTemp_1", dao::dbText, 255, kVariable, true, "", false, 55};
    const FieldSpec two{"TextTemp_2", dao::dbText, 255, kVariable, true, "", false, 55};
    AddFieldsIfMissing(c.db, QStringLiteral("Species"), {two});
    AddFieldsIfMissing(c.db, QStringLiteral("Releves"), {one, two});
    AddFieldsIfMissing(c.db, QStringLiteral("Taxa"), {one, two});
    Redefine("UpdateStep20100819", c.db, QStringLiteral("Releves"), QStringLiteral("PlantComunity"),
             QStringLiteral("PlantCommunity"), dao::dbText, 255, kVariable, true, QString(), false, 13);
    return true;
}

// The main program's saved sort criteria, in the order they are deleted.
static const QStringList& MainProgramSortKeys()
{
    static const QStringList keys = [] {
        QStringList k{QStringLiteral("SortCriterion")};
        static const char* const sets[] = {
            "Plots", "Releves", "Species", "Individuals", "Habitats", "LandUses", "Specimens", "Taxa", "Synonyms",
            "Photographs", "WorkNames", "ResponsiblePersons", "FieldBooks", "Countries", "AdministrationUnits",
            "Distributions", "Endemism", "Families", "Genera", "Landscapes", "Literature", "LndscpElements",
            "Observatories", "PlantFormations", "RelevHead", "SlopeElements", "SmallscaleElements",
            "SpeciesDistribution", "SpeciesLiterature", "SpecimenLiterature", "SpecVegPatterns", "Substitutes",
            "SynonymsLiterature", "TaxaLiterature", "TypesOfPlots"};
        for (const char* s : sets)
            k << QStringLiteral("SortC%1Set").arg(QLatin1StringView(s));
        for (const char* s : sets) {
            k << QStringLiteral("SortGeneralC%1Set").arg(QLatin1StringView(s));
            // The three general sorts kept under the plain names of their views.
            if (QLatin1StringView(s) == QLatin1StringView("Specimens"))
                k << QStringLiteral("SortGeneralTaxa");
            else if (QLatin1StringView(s) == QLatin1StringView("Synonyms"))
                k << QStringLiteral("SortGeneralSynonyms");
            else if (QLatin1StringView(s) == QLatin1StringView("WorkNames"))
                k << QStringLiteral("SortGeneralWorkNames");
        }
        return k;
    }();
    return keys;
}

bool UpdateStep20101210(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Taxa"), {{"NumericOrder", dao::dbDouble, 8, kFixed, false, "0.0", true, 3}});
    if (!Guarded(QStringLiteral("Error 210189: SQL-Execute has caused an error:\n"),
                 [&] { c.db.Execute(QStringLiteral("UPDATE [Taxa] SET [NumericOrder]= 0.0"), dao::dbFailOnError); }))
        return false;
    for (const QString& key : MainProgramSortKeys())
        if (!deleteMainProgramRegistryKey(key))
            return false;
    return true;
}

bool UpdateStep20110124(StepContext& c)
{
    const char* step = "UpdateStep20110124";
    dao::Database& db = c.db;
    for (size_t i = 1; i < std::size(kPlotTables); ++i)
        if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Plots"), L(kPlotTables[i].table)))
            return false;
    for (const auto& t : kPlotTables) {
        CTabDef td(db);
        td.Open(L(t.table));
        if (!deleteIndexByNameOrField(td, QStringLiteral("PNR")))
            return false;
        td.Close();
    }
    for (const auto& t : kPlotTables)
        Redefine(step, db, L(t.table), QStringLiteral("PNR"), QStringLiteral("PlotNumber"), dao::dbText, 12, kVariable,
                 false, QStringLiteral("unspecified"), true, t.position);
    if (!IndexIfMissing(db, "Plots", "PlotNumber", true, true))
        return false;
    for (const char* t : {"Releves", "ReleveHeader", "Species", "Individuals", "Habitats", "LandUses"})
        if (!IndexIfMissing(db, t, "PlotNumber", false, false))
            return false;
    if (!IndexIfMissing(db, "Photographs", "PlotNumber", false, true))
        return false;
    QStringList removed;
    int headers = 0;
    {
        dao::Recordset plots(&db);
        plots.Open(dao::dbOpenDynaset, QStringLiteral("SELECT PlotNumber FROM [Plots]"), dao::dbReadOnly);
        ForEachRecord(step, db, QStringLiteral("SELECT PlotNumber FROM [ReleveHeader]"), [&](dao::Recordset& rs) {
            const dao::Value v = rs.GetFieldValue(QStringLiteral("[PlotNumber]"));
            const QString plot = v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QStringLiteral("unspecified");
            if (plots.FindFirst(QStringLiteral("[PlotNumber]=") + Quoted(plot)))
                return;
            rs.Delete();
            ++headers;
        });
    }
    if (headers > 0)
        removed << QStringLiteral("%1 relevé headers whose plot number no plot has").arg(headers);
    static const char* const relationErrors[] = {"Error 353800:\n", "Error 353801:\n", "Error 353802:\n",
                                                 "Error 353803:\n", "Error 353804:\n", "Error 353805:\n",
                                                 "Error 353806:\n", "Error 353807:\n"};
    for (size_t i = 1; i < std::size(kPlotTables); ++i) {
        const QString table = L(kPlotTables[i].table);
        if (!Guarded(L(relationErrors[i - 1]), [&] {
                db.CreateRelation(Relation(QStringLiteral("PlotsTo") + table, QStringLiteral("Plots"), table,
                                           QStringLiteral("PlotNumber"), QStringLiteral("PlotNumber")));
            }))
            return false;
    }
    // The work names' relations, whatever the letter case of the stored table name.
    auto deleteWorkNamesRelation = [&](const char* table, const char* foreign) {
        for (int i = 0; i < db.GetRelationCount(); ++i) {
            const dao::RelationInfo r = db.GetRelationInfo(i);
            if (r.table.compare(L(table), Qt::CaseInsensitive) == 0
                && r.foreignTable.compare(L(foreign), Qt::CaseInsensitive) == 0)
                return CDBStructureFunctions::DeleteRelation(db, r.table, r.foreignTable);
        }
        return true;
    };
    if (!deleteWorkNamesRelation("WorkNames", "Species") || !deleteWorkNamesRelation("Worknames", "Photographs")
        || !deleteWorkNamesRelation("WorkNames", "Photographs") || !deleteWorkNamesRelation("Worknames", "Individuals"))
        return false;
    for (const char* t : {"WorkNames", "Species", "Individuals"}) {
        CTabDef td(db);
        td.Open(L(t));
        if (!deleteIndexByNameOrField(td, QStringLiteral("Name")))
            return false;
        td.Close();
    }
    // A table that has its species names under the new name already keeps them.
    static const struct {
        const char* table;
        bool required;
        short position;
    } names[] = {{"Worknames", true, 2}, {"Species", false, 6}, {"Individuals", false, 6}};
    for (const auto& n : names)
        RedefineIfPresent(step, db, L(n.table), QStringLiteral("Name"), QStringLiteral("SpeciesName"), dao::dbText, 110,
                          kVariable, true, QString(), n.required, n.position);
    auto deleteBy = [&](const char* sql, const char* error, const char* what) {
        return Guarded(L(error), [&] {
            db.Execute(L(sql), dao::dbFailOnError);
            if (db.GetRecordsAffected() > 0)
                removed << QStringLiteral("%1 %2").arg(db.GetRecordsAffected()).arg(L(what));
        });
    };
    if (!deleteBy("DELETE FROM [WorkNames] WHERE ([SpeciesName] IS NULL OR [SpeciesName]='')", "Error 214961: \n",
                  "work names without a name"))
        return false;
    if (!IndexIfMissing(db, "WorkNames", "SpeciesName", true, true) || !IndexIfMissing(db, "Individuals", "SpeciesName", false, false))
        return false;
    if (!deleteBy("DELETE FROM [Photographs] WHERE [SpeciesName] IS NULL", "Error 210789: \n",
                  "photographs without a species name"))
        return false;
    if (!IndexIfMissing(db, "Photographs", "SpeciesName", false, true))
        return false;
    // A relation to the work names; on failure the records without a name are deleted, the
    // missing names added to the work names, and it is tried once more.
    auto toWorkNames = [&](const char* relation, const char* table, const char* error, bool repair) {
        const dao::RelationInfo r = Relation(L(relation), QStringLiteral("WorkNames"), L(table),
                                             QStringLiteral("SpeciesName"), QStringLiteral("SpeciesName"));
        try {
            db.CreateRelation(r);
            return true;
        } catch (const dao::Error&) {
            if (!repair)
                throw;
        }
        int deleted = 0;
        {
            dao::Recordset workNames(&db);
            workNames.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [WorkNames]"));
            ForEachRecord(step, db, QStringLiteral("SELECT [SpeciesName] FROM [%1]").arg(L(table)),
                          [&](dao::Recordset& rs) {
                              const QString name = AsText(rs.GetFieldValue(QStringLiteral("[SpeciesName]")));
                              if (name.isEmpty()) {
                                  rs.Delete();
                                  ++deleted;
                              } else if (!workNames.FindFirst(QStringLiteral("[SpeciesName]=") + Quoted(name))) {
                                  workNames.AddNew();
                                  workNames.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
                                  workNames.Update();
                              }
                          });
        }
        if (deleted > 0)
            removed << QStringLiteral("%1 records of [%2] without a species name").arg(deleted).arg(L(table));
        return Guarded(L(error), [&] { db.CreateRelation(r); });
    };
    auto guardedOnce = [&](const char* relation, const char* table, const char* error) {
        return Guarded(L(error), [&] {
            db.CreateRelation(Relation(L(relation), QStringLiteral("WorkNames"), L(table), QStringLiteral("SpeciesName"),
                                       QStringLiteral("SpeciesName")));
        });
    };
    if (!toWorkNames("WorkNamesToSpecies", "Species", "Error 353808:\n", true)
        || !toWorkNames("WorkNamesToIndividuals", "Individuals", "Error 353809:\n", true)
        || !guardedOnce("WorkNamesToPhotographs", "Photographs", "Error 353810:\n"))
        return false;
    if (!removed.isEmpty())
        ui::Message(QStringLiteral("Message 353811: Records that the new relations of the plots and work names "
                                   "cannot hold were deleted:\n")
                    + removed.join(u'\n'));
    return true;
}

} // namespace update::steps
