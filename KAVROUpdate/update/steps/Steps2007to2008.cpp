// Steps 20070809 to 20080428: second selection marks, the old plot layout removed, look-up
// tables of countries and families, co-ordinates of species records, habitat covers as
// required numbers, the table of collections and the countries tied to the plots.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <QSet>
#include <cstring>

namespace update::steps {

namespace {

// A yes/no field that starts as FALSE. It is required only if the caller asks for it, which step
// 20070809 does for [Family] alone.
constexpr FieldSpec Mark(const char* name, bool required = false)
{
    return {name, dao::dbBoolean, 0, kFixed, false, "FALSE", required, 0};
}

// A required number that starts at 0.0. Where the table already has records, their Nulls have to
// be filled by an update, as step 20080117 does after adding its fields.
constexpr FieldSpec Number(const char* name, short position)
{
    return {name, dao::dbDouble, 8, kFixed, false, "0.0", true, position};
}

// Every value of the source's field in the look-up table: a value the table lacks is
// trimmed ("unknown" when empty), written back when it changed and added to the table.
void FillLookup(const char* step, dao::Database& db, const QString& source, const QString& lookup,
                const QString& field)
{
    // The bracketed name serves both the SQL conditions and the access to the record's field.
    const QString column = u'[' + field + u']';
    dao::Recordset terms(&db);
    terms.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM ") + lookup);
    // The values that the table is known to find: found there or added before.
    QSet<QString> found;
    // Example: the source holds " Poaceae" and the table "Poaceae". The first search fails, the
    // value is trimmed, the record is rewritten, and the second search finds the term, so nothing
    // is added. A later " Poaceae" takes the same path, since only the trimmed form is remembered.
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM ") + source, [&](dao::Recordset& rs) {
        const QString value = AsText(rs.GetFieldValue(column));
        if (found.contains(value))
            return;
        // The value is sought as it stands before it is trimmed, so a term that the table itself
        // holds with blanks, or an empty one, is accepted and its records are left alone.
        if (terms.FindFirst(column + u'=' + Quoted(value))) {
            found.insert(value);
            return;
        }
        QString term = value.trimmed();
        if (term.isEmpty())
            term = QStringLiteral("unknown");
        // Only changed values are written. The record gets its term before the table has it, so
        // the relation between the two may be made only after FillLookup has returned, which is
        // how step 20071024 orders its calls.
        if (term != value) {
            rs.Edit();
            rs.SetFieldValue(column, term);
            rs.Update();
        }
        // The set is asked first to spare a search. It also covers terms added during this walk,
        // so no term is added twice.
        if (!found.contains(term) && !terms.FindFirst(column + u'=' + Quoted(term))) {
            terms.AddNew();
            terms.SetFieldValue(column, term);
            terms.Update();
        }
        found.insert(term);
    });
    terms.Close();
}

} // namespace

bool UpdateStep20070809(StepContext& c)
{
    // In table order; only the marks of [Family] are required.
    static const struct {
        const char* table;
        // True where the first mark, SelectionTemp, is to be added as well; the second one goes to
        // every table of the list.
        bool withSelectionTemp;
    } tables[] = {
        {"[Plots]", false}, {"[Habitat]", false}, {"[LandUse]", false}, {"[Species]", false},
        {"[Specimen]", false}, {"[Taxa]", false}, {"[WorkNames]", false}, {"[ResponsiblePersons]", true},
        {"[AdministrationUnits]", true}, {"[Fieldbooks]", true}, {"[TypesOfPlots]", true},
        {"[Geomorphology]", false}, {"[MicroTopography]", true}, {"[Countries]", true}, {"[Family]", true},
        {"[Literature]", true}, {"[Endemism]", true}, {"[Distribution]", true}, {"[Photographs]", false},
        {"[Individuals]", false}, {"[Synonyms]", false}, {"[Releves]", false},
    };
    for (const auto& t : tables) {
        // Compares the characters, brackets included. If the entry in the list is spelled
        // differently, its marks silently become optional.
        const bool required = std::strcmp(t.table, "[Family]") == 0;
        if (t.withSelectionTemp)
            AddFieldsIfMissing(c.db, QString::fromLatin1(t.table),
                               {Mark("SelectionTemp", required), Mark("SelectionTemp_2", required)});
        else
            AddFieldsIfMissing(c.db, QString::fromLatin1(t.table), {Mark("SelectionTemp_2", required)});
    }
    return true;
}

bool UpdateStep20070822(StepContext& c)
{
    const char* step = "UpdateStep20070822";
    // Both fields keep their names and are only given new properties: texts of up to 255 and 30
    // characters that may stay unfilled.
    Redefine(step, c.db, QStringLiteral("Plots"), QStringLiteral("Locality"), QStringLiteral("Locality"),
             dao::dbText, 255, kVariable, true, QString(), false, 0);
    Redefine(step, c.db, QStringLiteral("Specimen"), QStringLiteral("External_FNR"), QStringLiteral("External_FNR"),
             dao::dbText, 30, kVariable, true, QString(), false, 0);
    return true;
}

bool UpdateStep20070905(StepContext& c)
{
    // The contents go with the fields; nothing is copied elsewhere first. All nine names removed
    // from Habitat below are also in this list, but not the other way round: PH, for example, is
    // removed from Plots only.
    DeleteFieldsIfExist(
        c.db, QStringLiteral("Plots"),
        {"Gradient", "PositionInGradient", "PlotJobs", "Precipitation", "PLOTINV", "LITH", "VEGKURZ", "HGL",
         "RIVBREITE", "BODTIEF", "BODTIEFT", "TIEFCOMP", "SKO", "GSKO", "THIX_MM", "GRSKLT", "KIESSKLT", "O_MAT",
         "FMTEX", "FMNUM", "FMCOLOR", "COLORDRY", "BODMEMO", "PH", "PHK", "LF", "LFK", "KALK", "CACO3", "STRUKTUR",
         "KRUMAT", "KRULAGE", "WUZTF", "WUDENS", "VEG", "VegHoehe", "VHMAX", "DOMINANTE", "DOMD", "USE", "GESDKG",
         "GESDKG_ANG", "GESDKG_LIC", "BODPROB", "HORI", "HOR1", "HOR2", "SOZ", "GEOMDETALT", "MAXD", "O_STRU",
         "O_LITH", "GRENZMAT_U", "KIESO", "KO_MAT"});
    DeleteFieldsIfExist(c.db, QStringLiteral("Habitat"),
                        {"Precipitation", "O_STRU", "O_LITH", "GRENZMAT_U", "KIESO", "THIX_MM", "GRSKLT",
                         "KIESSKLT", "USE"});
    return true;
}

bool UpdateStep20071024(StepContext& c)
{
    const char* step = "UpdateStep20071024";
    Redefine(step, c.db, QStringLiteral("Species"), QStringLiteral("Remarks"), QStringLiteral("Remarks"),
             dao::dbMemo, 0, kVariable, true, QString(), false, 0);
    // DataSource is given no size of its own here; step 20071129 sets it to 25 characters.
    AddFieldsIfMissing(c.db, QStringLiteral("Species"),
                       {{"Proposal", dao::dbMemo, 0, kVariable, true, "", false, 0},
                        {"Rationale", dao::dbMemo, 0, kVariable, true, "", false, 0},
                        {"DataSource", dao::dbText, 0, kVariable, true, "", false, 0}});
    // The look-up table has to know every country of the plots before the relation is made,
    // because the relation refuses a plot whose country is missing there.
    FillLookup(step, c.db, QStringLiteral("[Plots]"), QStringLiteral("[Countries]"), QStringLiteral("Country"));
    CreateRelationChecked(step, c.db,
                          Relation(QStringLiteral("Countries_Plots"), QStringLiteral("Countries"),
                                   QStringLiteral("Plots"), QStringLiteral("Country"), QStringLiteral("Country")));
    // Specimens without a family field have none to look up.
    if (TableHasField(c.db, QStringLiteral("Specimen"), QStringLiteral("Family"))) {
        FillLookup(step, c.db, QStringLiteral("[Specimen]"), QStringLiteral("[Family]"), QStringLiteral("Family"));
        CreateRelationChecked(step, c.db,
                              Relation(QStringLiteral("Family_Specimen"), QStringLiteral("Family"),
                                       QStringLiteral("Specimen"), QStringLiteral("Family"), QStringLiteral("Family")));
    }
    // The second walk over the same look-up table: families that the specimens brought in are
    // found now and not added again.
    FillLookup(step, c.db, QStringLiteral("[Taxa]"), QStringLiteral("[Family]"), QStringLiteral("Family"));
    CreateRelationChecked(step, c.db,
                          Relation(QStringLiteral("Family_Taxa"), QStringLiteral("Family"), QStringLiteral("Taxa"),
                                   QStringLiteral("Family"), QStringLiteral("Family")));
    return true;
}

bool UpdateStep20071129(StepContext& c)
{
    Redefine("UpdateStep20071129", c.db, QStringLiteral("Species"), QStringLiteral("DataSource"),
             QStringLiteral("DataSource"), dao::dbText, 25, kVariable, true, QString(), false, 0);
    return true;
}

bool UpdateStep20071206(StepContext& c)
{
    CTabDef td(c.db);
    td.Open(QStringLiteral("Species"));
    // A record without co-ordinates reads as 0.0 and 0.0, so it cannot be told from a point at
    // latitude 0 and longitude 0. Step 20080428 fills remaining Nulls with the same number.
    CreateFields(td, {Number("Latitude", 0), Number("Longitude", 0)});
    td.Close();
    return true;
}

bool UpdateStep20071221(StepContext& c)
{
    {
        CTabDef td(c.db);
        td.Open(QStringLiteral("[Plots]"));
        CreateFields(td, {{"SOTERUnitID", dao::dbInteger, 2, kFixed, false, "0", true, 8}});
        td.Close();
    }
    // The new field is required, but records older than the field may hold Null. The update runs
    // after the block has closed the table definition.
    Execute(c.db, {"UPDATE [Plots] SET SOTERUnitID=0 WHERE SOTERUnitID IS NULL"});
    Redefine("UpdateStep20071221", c.db, QStringLiteral("Settings"), QStringLiteral("Content"),
             QStringLiteral("Content"), dao::dbText, 255, kVariable, true, QString(), false, 2);
    return true;
}

bool UpdateStep20080117(StepContext& c)
{
    {
        CTabDef td(c.db);
        td.Open(QStringLiteral("[Habitat]"));
        CreateFields(td, {Number("StandingDeadWood", 22), Number("WoodyTopsoilLitter", 22),
                          Number("MammalActivity", 80),
                          {"CoarseMaterial", dao::dbInteger, 2, kFixed, false, "0", true, 80}});
        td.Close();
    }
    // CoarseMaterial is not among these three; its Nulls are set to 0 by step 20080220, before
    // that step changes the type.
    Execute(c.db, {"UPDATE [Habitat] SET StandingDeadWood=0.0 WHERE StandingDeadWood IS NULL",
                   "UPDATE [Habitat] SET WoodyTopsoilLitter=0.0 WHERE WoodyTopsoilLitter IS NULL",
                   "UPDATE [Habitat] SET MammalActivity=0.0 WHERE MammalActivity IS NULL"});
    return true;
}

bool UpdateStep20080128(StepContext& c)
{
    static const char* const fields[] = {"FineMaterial", "Gravel",       "StonesSmall", "StonesMedium",
                                         "StonesLarge",  "Bolders",      "RockOutcrops", "O_CHEKRU"};
    // Counts up with the list: FineMaterial gets 13, Gravel 14 and so on to O_CHEKRU with 20. The
    // order of the names therefore decides the positions.
    short position = 13;
    for (const char* f : fields)
        Redefine("UpdateStep20080128", c.db, QStringLiteral("[Habitat]"), QString::fromLatin1(f),
                 QString::fromLatin1(f), dao::dbDouble, 8, kFixed, false, QStringLiteral("0"), true, position++);
    return true;
}

bool UpdateStep20080130(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Substitute"),
                       {{"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 4},
                        {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 5},
                        {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 6}});
    return true;
}

bool UpdateStep20080211(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Individuals"),
                       {{"CellNumber", dao::dbInteger, 2, kFixed, false, "0", true, 11}});
    return true;
}

bool UpdateStep20080213(StepContext& c)
{
    // Each catalogue call fills its tableau and returns the last row, and the creating call needs
    // both, so the order is fixed. Step 20080915 deletes this table again unless it holds data.
    CTableau fields;
    const int lastField = CDBStructureFunctions::FieldCatalogCollections(fields, 0);
    CTableau indexes;
    const int lastIndex = CDBStructureFunctions::IndexCatalogCollections(indexes);
    CreateTableFromCatalogRows(c.db, QStringLiteral("Collections"), fields, lastField, indexes, lastIndex, false,
                               true);
    return true;
}

bool UpdateStep20080220(StepContext& c)
{
    ForEachRecord("UpdateStep20080220", c.db, QStringLiteral("SELECT CoarseMaterial FROM [Habitat]"),
                  [](dao::Recordset& rs) {
                      // Only Null is replaced; a number that was entered stays. The zero is a
                      // short because the field is still an integer here and becomes a double only
                      // afterwards.
                      if (!rs.GetFieldValue(QStringLiteral("[CoarseMaterial]")).IsNull())
                          return;
                      rs.Edit();
                      rs.SetFieldValue(QStringLiteral("[CoarseMaterial]"), short(0));
                      rs.Update();
                  });
    // Has to follow the walk: the new definition is required, and a Null left in a record would
    // break that rule.
    Redefine("UpdateStep20080220", c.db, QStringLiteral("[Habitat]"), QStringLiteral("CoarseMaterial"),
             QStringLiteral("CoarseMaterial"), dao::dbDouble, 8, kFixed, false, QStringLiteral("0.0"), true, 0);
    DeleteFieldsIfExist(c.db, QStringLiteral("Species"), {"IrrName", "NewName"});
    return true;
}

bool UpdateStep20080408(StepContext& c)
{
    // The relation is looked up by its two tables and not by its name, so Countries_Plots from
    // step 20071024 counts as well and no second relation is made.
    if (HasRelation(c.db, QStringLiteral("Countries"), QStringLiteral("Plots")))
        return true;
    {
        dao::Recordset plots(&c.db);
        // DISTINCT brings each country once, however many plots share it, so one search for each
        // is enough.
        plots.Open(dao::dbOpenDynaset, QStringLiteral("SELECT DISTINCT [Country] FROM [Plots]"));
        dao::Recordset countries(&c.db);
        countries.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [Country] FROM [Countries]"));
        for (; !plots.IsEOF(); plots.MoveNext()) {
            const dao::Value v = plots.GetFieldValue(0);
            // A plot whose country is Null is passed over, since a relation asks for no partner
            // where the value is Null.
            if (v.GetKind() != dao::Value::Kind::Text)
                continue;
            const QString country = v.ToText();
            // A text of length 0, unlike Null, would need an empty country as its partner. The
            // step ends with false instead of writing "unknown", as FillLookup would.
            if (country.isEmpty()) {
                ui::Message(QStringLiteral("Error 392679: The field 'Plots.Country' is empty.\n"
                                           "This isn't a valid entry."));
                return false;
            }
            if (countries.FindFirst(QStringLiteral("[Country]=") + Quoted(country)))
                continue;
            countries.AddNew();
            countries.SetFieldValue(QStringLiteral("[Country]"), country);
            // A failure to store the country ends the step, because the relation below could not
            // be made without it.
            if (!Guarded(QStringLiteral("Error 392680: "), [&] { countries.Update(); }))
                return false;
        }
    }
    // The block above has ended both record sets, so neither table is still held open when the
    // relation is made.
    return Guarded(QStringLiteral("Error 392681: "), [&] {
        c.db.CreateRelation(Relation(QStringLiteral("CountriesPlots"), QStringLiteral("Countries"),
                                     QStringLiteral("Plots"), QStringLiteral("Country"), QStringLiteral("Country")));
    });
}

} // namespace update::steps
