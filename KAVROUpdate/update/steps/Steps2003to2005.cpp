// Steps 20030617 to 20050321: the version mark, the plots' slope and landscape codes
// folded into their notes, and the code columns of the 2003 layout replaced by the terms
// of their term tables, tied to the plot tables by relations.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

#include <QSet>

namespace update::steps {

namespace {

// The note of a plot from its slope-position and landscape codes (either may be absent).
QString SlopeAndLandscapeNote(const dao::Recordset& rs, bool slope, bool landscape)
{
    // Stays empty when neither code says anything; the walk in WriteNotes takes an empty note as
    // the sign to leave the record alone.
    QString note;
    if (slope) {
        const QString code = AsText(rs.GetFieldValue(QStringLiteral("[SlopePositionCode]"))).trimmed();
        // The code "unknown" counts as no information. The comparison is exact and runs on the
        // trimmed text: " unknown " is dropped as well, while "Unknown" would go into the note.
        if (code != QLatin1StringView("unknown"))
            note = code;
    }
    if (landscape) {
        const QString code = AsText(rs.GetFieldValue(QStringLiteral("[LandscapeCode]"))).trimmed();
        if (code != QLatin1StringView("unknown")) {
            // The separator is added when the slope part gave a text: "ridge" and "plain" make
            // "ridge; plain", but "unknown" and "plain" make "plain".
            if (!note.isEmpty())
                note += QStringLiteral("; ");
            note += code;
        }
    }
    return note;
}

// The note of SlopeAndLandscapeNote as an expression of the plot's columns, which must read
// as texts.
QString SlopeAndLandscapeNoteSql(bool slope, bool landscape)
{
    // A Null code has to become '' first. In SQL a text joined to Null is Null, so one absent
    // value would wipe out the part that comes from the other code.
    auto code = [](const char* column) {
        return QStringLiteral("coalesce(%1,'')").arg(update::SqlTrimmed(QString::fromLatin1(column)));
    };
    // The same rule as in SlopeAndLandscapeNote: 'unknown' yields nothing, another code yields
    // itself.
    auto known = [](const QString& code) {
        return QStringLiteral("CASE WHEN %1='unknown' THEN '' ELSE %1 END").arg(code);
    };
    // Without the slope column its part is the literal '', so the expression does not name a
    // column that the table lacks.
    const QString note = slope ? known(code("[SlopePositionCode]")) : QStringLiteral("''");
    if (!landscape)
        return note;
    const QString land = code("[LandscapeCode]");
    // Here %1 is the landscape code and %2 the slope part. 'ridge' with 'plain' gives 'ridge;
    // plain'; '' with 'plain' gives 'plain', as the inner CASE adds no separator; 'ridge' with
    // 'unknown' gives 'ridge'. A change here has to be made in SlopeAndLandscapeNote too, or the
    // note would depend on the types of the columns.
    return QStringLiteral("CASE WHEN %1='unknown' THEN %2 ELSE %2||CASE WHEN %2<>'' THEN '; ' ELSE '' END||%1 END")
        .arg(land, note);
}

// Writes the notes by one UPDATE where the columns read as texts, else record by record. It has to
// run after [NotesCommon] was created and before the code columns are deleted. The flags tell
// which of the two code columns the table has.
void WriteNotes(const char* step, dao::Database& db, bool slope, bool landscape)
{
    const std::vector<short> types = FieldTypes(db, "PlotMain", {"SlopePositionCode", "LandscapeCode", "NotesCommon"});
    // A column whose flag is false does not stand in the way of the single statement, since the
    // expression leaves it out.
    const bool texts = (!slope || ReadsAsText(types[0])) && (!landscape || ReadsAsText(types[1]))
                       && ReadsAsText(types[2]);
    SetBasedOrWalk(
        db, texts,
        [&] {
            const QString note = SlopeAndLandscapeNoteSql(slope, landscape);
            // The condition keeps the old [NotesCommon] where the new note is empty. Where it is
            // not empty, it replaces the old text and is not added to it. The walk below does the
            // same by returning before Edit.
            db.Execute(QStringLiteral("UPDATE [PlotMain] SET [NotesCommon]=%1 WHERE %1<>''").arg(note),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [PlotMain]"), [&](dao::Recordset& rs) {
                const QString note = SlopeAndLandscapeNote(rs, slope, landscape);
                if (note.isEmpty())
                    return;
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[NotesCommon]"), note);
                rs.Update();
            });
        });
}

// One pair of columns to copy within a record. The names stand without brackets; CopyValues adds
// them for its SQL.
struct Copy {
    const char* from;
    const char* to;
    bool trimmed = false;   // a code that becomes a term key: without white space at its ends
};

// The value a pair copies: a code's text without white space at its ends, else as it is.
dao::Value Copied(const Copy& p, const dao::Value& v)
{
    // " AB " becomes "AB" for a trimmed pair. Null and numbers are not of kind Text and pass
    // unchanged, so a Null source makes the target Null.
    return p.trimmed && v.GetKind() == dao::Value::Kind::Text ? dao::Value(v.ToText().trimmed()) : v;
}

// Copies the values of each pair in every record, unchanged but for the codes that become
// term keys (the terms' own codes are trimmed as well, so both meet): by one statement where
// both fields are texts.
void CopyValues(const char* step, dao::Database& db, const QString& table,
                std::initializer_list<Copy> pairs)
{
    // Becomes false at the first pair that does not fit and stays so, which sends the whole table
    // to the walk.
    bool texts = true;
    bool required = false;
    QStringList sets;
    QStringList values;   // the records where any field of a pair holds a value
    {
        CTabDef td(db);
        td.Open(table);
        for (const Copy& p : pairs) {
            const QString from = QString::fromLatin1(p.from);
            const QString to = QString::fromLatin1(p.to);
            // The order matters: a field's type is asked for after FieldExists has found the
            // field, and the && stops at the first miss.
            texts = texts && CDBStructureFunctions::FieldExists(td, from) && CDBStructureFunctions::FieldExists(td, to)
                    && ReadsAsText(td.GetFieldInfo(from).type) && ReadsAsText(td.GetFieldInfo(to).type);
            // Looked up while texts still holds, because the target is then known to exist. One
            // required target is enough to drop the condition for the whole statement.
            required = required || (texts && td.GetFieldInfo(to).required);
            const QString value = u'[' + from + u']';
            sets << QStringLiteral("[%1]=%2").arg(to, p.trimmed ? update::SqlTrimmed(value) : value);
            // The target is tested as well as the source. If the source is Null and the target
            // holds "x", the record has to be taken so that the Null replaces the "x", as it does
            // in the walk.
            values << QStringLiteral("[%1] IS NOT NULL OR [%2] IS NOT NULL").arg(from, to);
        }
    }
    // A record whose fields are all Null keeps its Nulls; a required field takes (and
    // refuses) them all the same.
    const QString where = required ? QString() : QStringLiteral(" WHERE ") + values.join(QStringLiteral(" OR "));
    SetBasedOrWalk(
        db, texts,
        [&] {
            // The pairs share one UPDATE, so the table is gone through once however many there
            // are. For WhoCode and FieldBookCode the SET part has two assignments with a comma
            // between them.
            db.Execute(QStringLiteral("UPDATE [%1] SET %2").arg(table, sets.join(u',')) + where, dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [") + table + u']', [&](dao::Recordset& rs) {
                rs.Edit();
                for (const Copy& p : pairs)
                    rs.SetFieldValue(QString::fromLatin1(p.to), Copied(p, rs.GetFieldValue(QString::fromLatin1(p.from))));
                rs.Update();
            });
        });
}

// A term table's code becomes its term: a record without a code text is deleted, a blank
// code stays as it is, any other code is copied into the term field without white space at
// its ends, as the plot tables' codes are.
void ConvertTermTable(const char* step, dao::Database& db, const QString& table,
                      const QString& code, const QString& term)
{
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM [") + table + u']',
                  [&](dao::Recordset& rs) {
                      const dao::Value v = rs.GetFieldValue(code);
                      // Null is not of kind Text, so a term without a code ends here; no plot
                      // record could have referred to it by a code.
                      if (v.GetKind() != dao::Value::Kind::Text) {
                          rs.Delete();
                          return;
                      }
                      if (TrimmedLeft(v.ToText()).isEmpty())
                          return;
                      rs.Edit();
                      // CopyValues trims the codes of the plot tables in the same way. A code "AB
                      // " here and "AB" in a plot both end as "AB", and the relation made later
                      // finds its term.
                      rs.SetFieldValue(term, v.ToText().trimmed());
                      rs.Update();
                  });
}

// Makes the relations in the order given. The fields on both sides, the final name of the term
// table and the index on its term have to be in place before the call.
void CreateRelations(const char* step, dao::Database& db,
                     std::initializer_list<dao::RelationInfo> relations)
{
    for (const dao::RelationInfo& r : relations)
        CreateRelationChecked(step, db, r);
}

// Adds to [Fieldbooks] every field book that the records of the table name and it lacks.
void AddMissingFieldbooks(dao::Database& db, const QString& table)
{
    dao::Recordset records(&db);
    // Read-only, since this table just supplies the names; the additions go to the second
    // recordset.
    records.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [") + table + u']',
                 dao::dbReadOnly);
    dao::Recordset fieldbooks(&db);
    fieldbooks.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Fieldbooks]"));
    for (; !records.IsEOF(); records.MoveNext()) {
        const QString name = AsText(records.GetFieldValue(QStringLiteral("[Fieldbook]")));
        // The search runs in the recordset that receives the additions, so a book named by several
        // records is added once. With "B" already there and records naming "A", "B", "A", the
        // first record adds "A" and the third finds it. Records without a name are passed over, so
        // no empty term arises from them.
        if (name.isEmpty()
            || fieldbooks.FindFirst(QStringLiteral("[Fieldbook]=") + Quoted(name)))
            continue;
        fieldbooks.AddNew();
        fieldbooks.SetFieldValue(QStringLiteral("[Fieldbook]"), name);
        fieldbooks.Update();
    }
}

} // namespace

// Expects the 2003 layout as it stands and deletes fields, indexes and tables without asking
// whether they exist; UpdateStep20050126 is the one that asks. The order is to add the new plot
// columns, save the old codes in the notes, and then remove the codes with their tables. The
// specimen columns and the new tables do not depend on that part.
bool UpdateStep20030617(StepContext& c)
{
    const char* step = "UpdateStep20030617";
    dao::Database& db = c.db;
    CreateTableFromCatalog(db, QStringLiteral("Settings"), CDBStructureFunctions::FieldCatalogSettings, true);
    {
        dao::Recordset settings(&db);
        settings.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Settings]"));
        // Adds the row without looking for an older one, as the table was created just above. The
        // step leaves [Content] at "invalid" and does not write a version itself.
        settings.AddNew();
        settings.SetFieldValue(QStringLiteral("[Kind]"), QStringLiteral("DBSTRUCTURE"));
        settings.SetFieldValue(QStringLiteral("[Content]"), QStringLiteral("invalid"));
        settings.Update();
    }
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("NumericOrder"), dao::dbDouble, 0,
                                                            kFixed, false, QString(), false, 0));
        td.DeleteField(QStringLiteral("TVNr"));
        CreateFields(td, {Text("SlopeComplexity", 8, "unknown"), Text("SlopeShape", 16), Text("NotesCommon", 255)});
        // The relation goes before the table, since a table that takes part in a relation cannot
        // be deleted. The codes in [PlotMain] stay until WriteNotes has read them.
        CDBStructureFunctions::DeleteRelation(db, QStringLiteral("SlopePosition"), QStringLiteral("PlotMain"));
        db.DeleteTableDef(QStringLiteral("SlopePosition"));
        td.Close();
    }
    // A field default serves records added later; plots that were there before the columns may
    // hold Null in them and are filled here.
    Execute(db, {"UPDATE [PlotMain] SET SlopeComplexity='unknown' WHERE SlopeComplexity IS NULL",
                 "UPDATE [PlotMain] SET SlopeShape='unknown' WHERE SlopeShape IS NULL"});
    // Both flags are true because this step starts from a layout with both code columns. The call
    // stands after [NotesCommon] was created and before the columns are deleted; moved further
    // down, it would find no codes to read.
    WriteNotes(step, db, true, true);
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        td.DeleteField(QStringLiteral("SlopePositionCode"));
        // The size is the one the plots' form writes (a text of 10 would refuse its terms).
        CreateFields(td, {Text("SlopePosition", 40)});
        db.DeleteTableDef(QStringLiteral("Landscapes"));
        // The index goes before the field it covers, as a field still used by an index cannot be
        // deleted.
        td.DeleteIndex(QStringLiteral("LDSCode"));
        td.DeleteField(QStringLiteral("LandscapeCode"));
        td.Close();
    }
    // The old codes are not turned into terms. Without a WHERE, every plot starts at "unknown",
    // and what the codes said is kept in [NotesCommon].
    db.Execute(QStringLiteral("UPDATE [PlotMain] SET [SlopePosition]='unknown'"));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Regions"));
        // A rename keeps the records and their RegionCode, which UpdateStep20050315 later turns
        // into AdministrationUnit.
        td.SetName(QStringLiteral("AdministrationUnits"));
        td.Close();
    }
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[Specimen]"));
        // [HerbariumID] has the size the specimens' form writes (a text of 12 would refuse it).
        CreateFields(td, {Text("FieldNoOld", 12), Text("HerbariumID", 35),
                          {"LivPlants2ndGen", dao::dbInteger, 0, kFixed, false, "0", false, 0},
                          {"NumericOrder", dao::dbDouble, 0, kFixed, false, "0", false, 0}});
        td.Close();
    }
    // As with the plots, specimens from before the new columns may hold Null there and are set to
    // the same zero that the fields have as default.
    Execute(db, {"UPDATE [Specimen] SET LivPlants2ndGen=0 WHERE LivPlants2ndGen IS NULL",
                 "UPDATE [Specimen] SET NumericOrder=0.0 WHERE NumericOrder IS NULL"});
    CreateTableFromCatalog(db, QStringLiteral("Individuals"), CDBStructureFunctions::FieldCatalogIndividuals, true);
    {
        CTabDef td(db);
        // Create starts a definition that is not in the database yet. The fields and the index are
        // gathered in it first, and Append then puts the finished table in.
        td.Create(QStringLiteral("Photographs"));
        // The counter ID and the field Name do not last: UpdateStep20050126 renames Name to
        // SpeciesName and puts a text field in place of the counter.
        CreateFields(td, {{"ID", dao::dbLong, 4, kCounter, false, "0", true, 1},
                          {"PNR", dao::dbText, 12, kVariable, false, "unspecified", true, 2},
                          {"Date", dao::dbText, 8, kVariable, true, "", false, 3},
                          {"Name", dao::dbText, 110, kVariable, true, "", false, 4},
                          {"URL", dao::dbText, 255, kVariable, true, "", false, 5},
                          {"Notes", dao::dbText, 255, kVariable, true, "", false, 6},
                          {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 7},
                          {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 8},
                          {"Fieldnumber", dao::dbText, 12, kVariable, true, "", false, 9},
                          {"Photographer", dao::dbText, 255, kVariable, true, "", false, 10},
                          {"Source", dao::dbText, 255, kVariable, true, "", false, 11}});
        dao::IndexInfo ix;
        makeIndexInfo(ix, QStringLiteral("ID"), true, true);
        td.CreateIndex(ix);
        td.Append();
        td.Close();
    }
    return true;
}

// Repeats much of the work of UpdateStep20030617 for databases that may have part of it already.
// Fields are created if missing, and tables, fields and indexes are looked for before they are
// renamed or removed, so the step depends less on the exact layout it meets.
bool UpdateStep20050126(StepContext& c)
{
    const char* step = "UpdateStep20050126";
    dao::Database& db = c.db;
    bool slope = false;
    bool landscape = false;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        CreateFieldsIfMissing(td, {Text("SlopeComplexity", 8), Text("SlopeShape", 16),
                                   Text("NotesCommon", 255)});
        CDBStructureFunctions::DeleteRelation(db, QStringLiteral("SlopePosition"), QStringLiteral("PlotData"));
        CDBStructureFunctions::DeleteTable(db, QStringLiteral("SlopePosition"));
        // Noted while the definition is open and before SlopePositionCode is deleted. WriteNotes
        // gets both answers, so that it reads just the code columns that are there.
        slope = CDBStructureFunctions::FieldExists(td, QStringLiteral("SlopePositionCode"));
        landscape = CDBStructureFunctions::FieldExists(td, QStringLiteral("LandscapeCode"));
        td.Close();
    }
    // With neither column there is nothing to build a note from, and the pass over the plots is
    // saved.
    if (slope || landscape)
        WriteNotes(step, db, slope, landscape);
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        deleteFieldIfExists(td, QStringLiteral("SlopePositionCode"));
        // A table that has the field already keeps its size, for example the 40 that
        // UpdateStep20030617 gives it. The word "unknown", written below, has 7 characters and
        // fits either size.
        CreateFieldsIfMissing(td, {Text("SlopePosition", 10)});
        CDBStructureFunctions::DeleteTable(db, QStringLiteral("Landscapes"));
        deleteIndexByNameOrField(td, QStringLiteral("LDSCode"));
        deleteIndexByNameOrField(td, QStringLiteral("LandscapeCode"));
        td.Close();
    }
    db.Execute(QStringLiteral("UPDATE [PlotMain] SET [SlopePosition]='unknown'"));
    // A database whose Regions has become AdministrationUnits already has no table of the old name
    // and is left as it is.
    if (CDBStructureFunctions::TableExists(db, QStringLiteral("Regions")))
        renameTable(db, QStringLiteral("Regions"), QStringLiteral("AdministrationUnits"));
    if (CDBStructureFunctions::TableExists(db, QStringLiteral("Photographs"))) {
        CTabDef td(db);
        td.Open(QStringLiteral("Photographs"));
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Name")))
            RenameField(td, QStringLiteral("Name"), QStringLiteral("SpeciesName"));
        // The old ID has to go first, or CreateFieldsIfMissing would find a field of that name and
        // add nothing. Its values are not carried over to the new text field.
        deleteFieldIfExists(td, QStringLiteral("ID"));
        CreateFieldsIfMissing(td, {Text("ID", 110)});
        td.Close();
    }
    return true;
}

// Replaces codes by terms in one pattern: add the new field to the plot tables, copy the trimmed
// code into it, delete the code, do the same in the term table, index the term and then tie both
// by a relation. The old relations are cut before their fields and tables change, and the new ones
// are made when both sides hold the same texts.
bool UpdateStep20050315(StepContext& c)
{
    const char* step = "UpdateStep20050315";
    dao::Database& db = c.db;
    // Builds a relation whose field has the same name on both sides: rel("CountryPlotMain",
    // "Countries", "PlotMain", "Country") ties PlotMain.Country to Countries.Country.
    auto rel = [](const char* name, const char* table, const char* foreign, const char* field) {
        return Relation(QString::fromLatin1(name), QString::fromLatin1(table),
                        QString::fromLatin1(foreign), QString::fromLatin1(field),
                        QString::fromLatin1(field));
    };
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        CreateFields(td, {Text("NotesLocalTopo", 255), Text("NotesMicroTopo", 255)});
        td.Close();
    }
    CreateTable(db, QStringLiteral("MicroTopography"),
                {{"ID", dao::dbLong, 4, kCounter, false, "0", false, 0},
                 {"Microtopography", dao::dbText, 30, kVariable, false, "unknown", true, 1},
                 {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 2},
                 {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 3}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("MicroTopography"));
        dao::IndexInfo ix;
        // The same ix is filled again for the second index, so the first one has to be created
        // before the next makeIndexInfo call.
        makeIndexInfo(ix, QStringLiteral("ID"), true, true);
        td.CreateIndex(ix);
        makeIndexInfo(ix, QStringLiteral("MicroTopography"), false, true);
        td.CreateIndex(ix);
        td.Close();
    }
    CreateRelations(step, db, {rel("MicroTopoPlotMain", "MicroTopography", "PlotMain", "MicroTopography")});

    // Relation first, then the table, for the same reason as with SlopePosition in
    // UpdateStep20030617.
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("MarkNames"), QStringLiteral("PlotMain"));
    db.DeleteTableDef(QStringLiteral("MarkNames"));
    // These relations rest on code columns that are copied and deleted below; while they stand,
    // neither the columns nor the term tables could be changed freely.
    for (const char* table : {"AdministrationUnits", "WhoNames", "FieldBook", "TypesOfPlots", "GeomMorphObjects"})
        CDBStructureFunctions::DeleteRelation(db, QString::fromLatin1(table), QStringLiteral("PlotMain"));

    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        // Temp holds the country for a while. COUNTRY and Country differ just in case, which the
        // database does not tell apart in field names, so the new field cannot be created beside
        // the old one. The value goes from COUNTRY to Temp, COUNTRY is deleted, Country is
        // created, and the value comes back from Temp.
        CreateFields(td, {Text("Temp", 30), Text("AdministrationUnit", 25),
                          Text("ResponsiblePerson", 25), Text("Fieldbook", 30),
                          Text("TypeOfPlot", 25), Text("Geomorphology", 25),
                          {"Selection", dao::dbBoolean, 0, kFixed, false, "FALSE", false, 0},
                          {"SelectionTemp", dao::dbBoolean, 0, kFixed, false, "FALSE", false, 0}});
        td.Close();
    }
    // COUNTRY is the one pair copied as it is, because its text is trimmed on the way from Temp to
    // Country. The other five become term keys and are trimmed here.
    CopyValues(step, db, QStringLiteral("PlotMain"),
               {{"COUNTRY", "Temp"}, {"RegionCode", "AdministrationUnit", true},
                {"WhoCode", "ResponsiblePerson", true}, {"FieldBookCode", "Fieldbook", true},
                {"TypeOfPlotCode", "TypeOfPlot", true}, {"GeomMorphCode", "Geomorphology", true}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        td.DeleteField(QStringLiteral("COUNTRY"));
        CreateFields(td, {Text("Country", 30)});
        td.Close();
    }
    // The country without surrounding white space, as the main program stores and compares
    // it (its record copy and its lists trim the key; a trailing blank would name no term
    // there); an empty one becomes "unknown" here at once, as the walk over the countries
    // below would make it.
    const std::vector<short> countryTypes = FieldTypes(db, "PlotMain", {"Temp", "Country"});
    SetBasedOrWalk(
        db, ReadsAsText(countryTypes[0]) && ReadsAsText(countryTypes[1]),
        [&] {
            // " Peru " becomes "Peru"; a Null or a text of blanks becomes 'unknown', as coalesce
            // first turns the Null into ''.
            const QString trimmed = update::SqlTrimmed(QStringLiteral("[Temp]"));
            db.Execute(QStringLiteral("UPDATE [PlotMain] SET [Country]=CASE WHEN coalesce(%1,'')='' "
                                      "THEN 'unknown' ELSE %1 END")
                           .arg(trimmed),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [PlotMain]"), [](dao::Recordset& rs) {
                rs.Edit();
                // An empty text is written as it is here; the walk that fills [Countries] turns it
                // into "unknown".
                rs.SetFieldValue(QStringLiteral("[Country]"),
                                 AsText(rs.GetFieldValue(QStringLiteral("[Temp]"))).trimmed());
                rs.Update();
            });
        });
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[PlotMain]"));
        // The indexes of the codes go first; then the work field and the codes in one rebuild.
        td.DeleteIndex(QStringLiteral("WhoCode"));
        td.DeleteIndex(QStringLiteral("TypCode"));
        // The copies above have to be finished by now, as the codes are lost with their columns.
        // Country has been filled from Temp, so that one goes too.
        td.DeleteFields({QStringLiteral("Temp"), QStringLiteral("RegionCode"), QStringLiteral("WhoCode"),
                         QStringLiteral("FieldBookCode"), QStringLiteral("TypeOfPlotCode"), QStringLiteral("GeomMorphCode")});
        td.Close();
    }

    // [CollMain] refers to the same two term tables as the plots did, and its code columns are
    // deleted in the loop below.
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("WhoNames"), QStringLiteral("CollMain"));
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("FieldBook"), QStringLiteral("CollMain"));
    // The three tables go through the same change. The copy has to stand between adding the new
    // fields and deleting the codes, and the definition is closed before it and opened again after
    // it.
    for (const char* table : {"CollMain", "PlotSoil", "PlotLandUse"}) {
        const QString name = QString::fromLatin1(table);
        {
            CTabDef td(db);
            td.Open(u'[' + name + u']');
            CreateFields(td, {Text("ResponsiblePerson", 25), Text("Fieldbook", 30)});
            td.Close();
        }
        CopyValues(step, db, name, {{"WhoCode", "ResponsiblePerson", true}, {"FieldBookCode", "Fieldbook", true}});
        CTabDef td(db);
        td.Open(u'[' + name + u']');
        // DeleteIndex is called without asking whether the index exists, so [CollMain] is left
        // out; in the other two tables the index has to go before its field.
        if (name != QLatin1StringView("CollMain"))
            td.DeleteIndex(QStringLiteral("WhoCode"));
        td.DeleteFields({QStringLiteral("WhoCode"), QStringLiteral("FieldBookCode")});
        td.Close();
    }

    CreateTableFromCatalog(db, QStringLiteral("Countries"), CDBStructureFunctions::FieldCatalogCountries, false);
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[Countries]"));
        createIndexIfMissing(td, QStringLiteral("ID"), false, 1, true, true, false, false, false, true);
        // The relation to [PlotMain] made further down refers to Country, so it gets its index
        // here.
        createIndexIfMissing(td, QStringLiteral("Country"), false, 1, false, true, false, false, false, true);
        td.Close();
    }
    {
        dao::Recordset countries(&db);
        // Stays open during the whole walk over the plots, serving both the search and the
        // additions.
        countries.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Countries]"));
        // A country met before is in [Countries] already (found or added then).
        QSet<QString> met;
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [PlotMain]"), [&](dao::Recordset& rs) {
            QString country = AsText(rs.GetFieldValue(QStringLiteral("[Country]"))).trimmed();
            if (country.isEmpty()) {
                country = QStringLiteral("unknown");
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[Country]"), country);
                rs.Update();
            }
            // Saves a search for each further plot of the same country. For plots with "Peru",
            // "Peru" and "", the first is looked up and added if absent, the second returns here,
            // and the third is stored and looked up as "unknown". The set compares exactly, so
            // another spelling goes to FindFirst by itself.
            if (met.contains(country))
                return;
            met.insert(country);
            if (!countries.FindFirst(QStringLiteral("[Country]=") + Quoted(country))) {
                countries.AddNew();
                countries.SetFieldValue(QStringLiteral("[Country]"), country);
                countries.Update();
            }
        });
    }
    // Made after the walk, when the country of each plot has its record in [Countries]; a plot
    // naming a country without one would break the relation.
    CreateRelations(step, db, {rel("CountryPlotMain", "Countries", "PlotMain", "Country")});

    {
        CTabDef td(db);
        td.Open(QStringLiteral("[AdministrationUnits]"));
        // The index on the code goes now, so that the field itself can be deleted after the copy.
        td.DeleteIndex(QStringLiteral("RegionCode"));
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("AdministrationUnit"), dao::dbText, 25,
                                                            kVariable, false, QStringLiteral("unknown"), true, 1));
        td.Close();
    }
    // Trimmed like the copy from RegionCode in [PlotMain], so that the unit of a plot and its term
    // are the same text.
    CopyValues(step, db, QStringLiteral("AdministrationUnits"), {{"RegionCode", "AdministrationUnit", true}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[AdministrationUnits]"));
        td.DeleteFields({QStringLiteral("RegionName"), QStringLiteral("RegionCode")});
        td.Close();
    }
    // The index comes before the relation that refers to the term, and after the copy that gives
    // the term its values.
    CreateIndexChecked(step, db, QStringLiteral("[AdministrationUnits]"), QStringLiteral("AdministrationUnit"),
                       false, true, true);
    CreateRelations(step, db, {rel("AdminUnitPlotMain", "AdministrationUnits", "PlotMain", "AdministrationUnit")});

    // The term tables: persons, field books, types of plots, geomorphology.
    struct TermTable {
        // One row for each term table, worked through by the loop below. The names are those
        // before the change; renamed holds the name the relations use afterwards.
        const char* table;
        const char* code;
        const char* term;
        // Equal to the size of the matching field in [PlotMain]: 30 for Fieldbook and 25 for the
        // other three. A change on one side has to be made on the other, or a term could be too
        // long for the field that refers to it.
        short size;
        bool required;        // the term field refuses zero length
        // The loop skips the first character and takes the rest as the name of an index:
        // "#WhoCode" deletes the index WhoCode. An empty text means there is nothing to delete
        // first.
        const char* dropFirst; // fields and indexes removed, in order ("#" marks an index)
        // Null keeps the old name, as for TypesOfPlots.
        const char* renamed;
    };
    const TermTable terms[] = {
        {"WhoNames", "WhoCode", "ResponsiblePerson", 25, true, "#WhoCode", "ResponsiblePersons"},
        {"FieldBook", "FieldBookCode", "Fieldbook", 30, true, "", "Fieldbooks"},
        {"TypesOfPlots", "TypeOfPlotCode", "TypeOfPlot", 25, false, "", nullptr},
        {"GeomMorphObjects", "GeomMorphCode", "Geomorphology", 25, false, "", "Geomorphology"},
    };
    // Runs parallel to terms by position: the field with the long name, an index or "", and the
    // code field. A row added to or moved in one array has to be added or moved in the other, and
    // in the switch at the end of the loop.
    const char* const removed[][3] = {
        {"WhoName", "", "WhoCode"},
        {"FieldBookName", "FeldBuchCode", "FieldBookCode"},
        {"TypeOfPlotName", "TypCode", "TypeOfPlotCode"},
        {"GeomMorphName", "GeomObjCode", "GeomMorphCode"},
    };
    for (size_t i = 0; i < std::size(terms); ++i) {
        const TermTable& t = terms[i];
        const QString table = QString::fromLatin1(t.table);
        const QString term = QString::fromLatin1(t.term);
        {
            CTabDef td(db);
            td.Open(u'[' + table + u']');
            // Just WhoNames has an entry here; its index is gone before the new field is added.
            if (*t.dropFirst)
                td.DeleteIndex(QString::fromLatin1(t.dropFirst + 1));
            td.CreateField(t.required ? CDBStructureFunctions::MakeFieldInfo(term, dao::dbText, t.size, kVariable,
                                                                             false, QString(), false, 0)
                                      : ToFieldInfo(Text(t.term, t.size)));
            td.Close();
        }
        // Reads the code and writes the term, so it has to come after CreateField above and before
        // the code field is deleted below.
        ConvertTermTable(step, db, table, u'[' + QString::fromLatin1(t.code) + u']', u'[' + term + u']');
        CTabDef td(db);
        td.Open(u'[' + table + u']');
        td.DeleteField(QString::fromLatin1(removed[i][0]));
        // WhoNames has "" here because its index was deleted at the start. For the other three the
        // index goes before the code field in the next statement.
        if (*removed[i][1])
            td.DeleteIndex(QString::fromLatin1(removed[i][1]));
        td.DeleteField(QString::fromLatin1(removed[i][2]));
        // Indexes the term after the conversion has filled it, and before the relations below
        // refer to it.
        CreateIndexChecked(step, td, term, true, true);
        // The rename comes before the switch, whose relations use the new names, such as
        // "ResponsiblePersons" for WhoNames.
        if (t.renamed)
            td.SetName(QString::fromLatin1(t.renamed));
        td.Close();

        // The cases go by the position in terms: 0 persons, 1 field books, 2 types of plots, and
        // the default geomorphology.
        switch (i) {
        case 0:
            CreateRelations(step, db, {rel("RespPersPlotMain", "ResponsiblePersons", "PlotMain", "ResponsiblePerson"),
                                       rel("RespPersCollMain", "ResponsiblePersons", "CollMain", "ResponsiblePerson"),
                                       rel("RespPersPlotSoil", "ResponsiblePersons", "PlotSoil", "ResponsiblePerson"),
                                       rel("RespPersPlotLand", "ResponsiblePersons", "PlotLandUse", "ResponsiblePerson")});
            break;
        case 1: {
            CreateRelations(step, db, {rel("FieldbooksPlotMain", "Fieldbooks", "PlotMain", "Fieldbook"),
                                       rel("FieldbooksCollMain", "Fieldbooks", "CollMain", "Fieldbook")});
            // The soil records may name field books that [Fieldbooks] lacks: they are added
            // from the soil table and the relation is tried again.
            const dao::RelationInfo soil = rel("FieldbooksPlotSoil", "Fieldbooks", "PlotSoil", "Fieldbook");
            // Calls CreateRelation directly and not through CreateRelations, so that a first
            // refusal arrives here as a dao::Error and can be answered by adding the field books.
            try {
                db.CreateRelation(soil);
            } catch (const dao::Error&) {
                // If the soil records name "A" and "C" and [Fieldbooks] has just "A", the first
                // try fails, "C" is added here, and the second try finds a term for both.
                AddMissingFieldbooks(db, QStringLiteral("PlotSoil"));
                try {
                    db.CreateRelation(soil);
                } catch (const dao::Error& e) {
                    // A second refusal is shown to the user and goes no further: the step
                    // continues with the next relation and can still return true, without the
                    // relation for the soil table.
                    ui::Message(QStringLiteral("Error 288636: ") + e.Description());
                }
            }
            // Stands after the soil table's retry, so field books added there are in [Fieldbooks]
            // when this relation is made.
            CreateRelations(step, db, {rel("FieldbooksPlotLand", "Fieldbooks", "PlotLandUse", "Fieldbook")});
            break;
        }
        case 2:
            CreateRelations(step, db, {rel("TypesOfPlotsPlotMain", "TypesOfPlots", "PlotMain", "TypeOfPlot")});
            break;
        default:
            CreateRelations(step, db, {rel("GeomorphologyPlotMain", "Geomorphology", "PlotMain", "Geomorphology")});
            break;
        }
    }
    return true;
}

} // namespace update::steps
