// Steps 20080428 to 20081119: the data cleaned of empty look-up values, the micro-topography
// turned into landscapes, the multilingual landscape, small-scale and slope elements, the
// selection marks of the small term tables and the plural table names.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

#include <vector>

namespace update::steps {

namespace {

using Kind = dao::Value::Kind;

// Empty, Null or a text of length 0.
bool IsEmptyValue(const dao::Value& v)
{
    // The text is read only when the value is of kind Text. A number 0 or a FALSE is a value and
    // not empty.
    return v.IsEmpty() || v.IsNull() || (v.GetKind() == Kind::Text && v.ToText().isEmpty());
}

// Accepts what a text field can deliver. The callers ask it after IsEmptyValue has failed, so
// there a false means a value of another type, such as a number, which is reported and left.
bool IsTextOrEmpty(const dao::Value& v)
{
    return v.IsEmpty() || v.IsNull() || v.GetKind() == Kind::Text;
}

// "[field] IS NULL OR length([field])=0": Null or a text of length 0, as a record set reads
// a text field.
QString EmptyText(const QString& column)
{
    // The one argument fills every %1. The outer brackets keep the test whole when a caller joins
    // several with OR or places it inside a larger condition, as step 20080428 does.
    return QStringLiteral("(%1 IS NULL OR length(%1)=0)").arg(column);
}

// Sets the field to the term in every record where it is empty; a value of another type is
// told with the message and left. The number of records changed.
int FillEmpty(const char* step, dao::Database& db, const char* table, const char* field, const QString& term,
              const char* typeMessage)
{
    const QString column = QStringLiteral("[%1]").arg(QLatin1StringView(field));
    int changed = 0;
    // A table without the field counts as nothing changed, not as a failure, so callers need not
    // check first.
    if (!TableHasField(db, QString::fromLatin1(table), column))
        return 0;
    // Two ways to the same result: one statement if the field reads as text, else a walk through
    // the records. The length test of the statement agrees with IsEmptyValue only for texts, and a
    // statement could not report values of another type.
    SetBasedOrWalk(
        db, ReadsAsText(FieldTypes(db, table, {field}).front()),
        [&] {
            // All four parts go into one arg call, so a percent sign inside the term is not taken
            // for a place marker.
            db.Execute(QStringLiteral("UPDATE [%1] SET %2=%3 WHERE %4")
                           .arg(QLatin1StringView(table), column, Quoted(term), EmptyText(column)),
                       dao::dbFailOnError);
            // Has to be read directly after the statement, before another one replaces the number.
            changed = int(db.GetRecordsAffected());
        },
        [&] {
            // The walk counts from zero, so a number left by the statement is not added to its
            // own.
            changed = 0;
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [%1]").arg(QLatin1StringView(table)),
                          [&](dao::Recordset& rs) {
                              const dao::Value v = rs.GetFieldValue(column);
                              if (IsEmptyValue(v)) {
                                  rs.Edit();
                                  rs.SetFieldValue(column, term);
                                  rs.Update();
                                  ++changed;
                              } else if (typeMessage && !IsTextOrEmpty(v)) {
                                  // Shown once for each such record. Callers that pass a null
                                  // message, as for Taxa.Endemism and Plots.MicroTopography, leave
                                  // these values without a word.
                                  ui::Message(QString::fromLatin1(typeMessage));
                              }
                          });
        });
    return changed;
}

// Deletes the records whose plot number is empty.
void DeleteWithoutPlotNumber(const char* step, dao::Database& db, const char* table, const char* typeMessage)
{
    // The same choice of statement or walk as in FillEmpty, but without asking whether the field
    // exists: the table must have PNR. The records are lost, so whatever is to be kept has to be
    // moved to another plot before the call.
    SetBasedOrWalk(
        db, ReadsAsText(FieldTypes(db, table, {"PNR"}).front()),
        [&] {
            db.Execute(QStringLiteral("DELETE FROM [%1] WHERE %2")
                           .arg(QLatin1StringView(table), EmptyText(QStringLiteral("[PNR]"))),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [%1]").arg(QLatin1StringView(table)),
                          [&](dao::Recordset& rs) {
                              // Emptiness is tested first, so only a number with content can reach
                              // the type message, and such a record is kept.
                              const dao::Value v = rs.GetFieldValue(QStringLiteral("[PNR]"));
                              if (IsEmptyValue(v))
                                  rs.Delete();
                              else if (typeMessage && !IsTextOrEmpty(v))
                                  ui::Message(QString::fromLatin1(typeMessage));
                          });
        });
}

// The tables whose records name a plot.
constexpr const char* kPlotLinked[] = {"Releves", "Species", "Habitat", "LandUse", "Individuals", "Photographs"};

// Moves the records of plots without a plot number to the plot "unspecified", which is made
// when missing; the number of records moved.
int MoveToUnspecifiedPlot(dao::Database& db)
{
    {
        // Looks only for a number of length 0. Null equals nothing in SQL, so no record can belong
        // to a plot through a Null. The block ends the record set before the tables are changed.
        dao::Recordset plots(&db);
        plots.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [PNR] FROM [Plots] WHERE [PNR]=''"), dao::dbReadOnly);
        if (plots.IsEOF())
            return 0;
    }
    // The target plot must exist before any record names it, or a relation between the tables
    // would refuse the updates below.
    AddTermIfMissing(db, "Plots", "PNR", "unspecified");
    int moved = 0;
    // PlotAdditionalPoints and ReleveHeader are not in the list: step 20080428 deletes their
    // records without a number instead of moving them.
    for (const char* table : kPlotLinked) {
        db.Execute(QStringLiteral("UPDATE [%1] SET [PNR]='unspecified' WHERE [PNR]=''").arg(QLatin1StringView(table)),
                   dao::dbFailOnError);
        // Adds up over the tables: three relevés and two species records moved make 5. The number
        // ends up in the message at the end of step 20080428.
        moved += int(db.GetRecordsAffected());
    }
    return moved;
}

// A required double that starts at 0.0. It serves the measures of the plots as well as
// NumericOrder in the term tables.
constexpr FieldSpec Double0(const char* name, short position)
{
    return {name, dao::dbDouble, 8, kFixed, false, "0.0", true, position};
}
// A required yes/no field that starts as FALSE. Besides Height, Width, Depth and Diameter it also
// builds the selection marks of the element tables.
constexpr FieldSpec Shape(const char* name, short position)
{
    return {name, dao::dbBoolean, 1, kFixed, false, "FALSE", true, position};
}
// An optional text without a default, so a term that has no translation yet can be left blank.
// EnglishTerm is therefore not built with it: that one is required and starts as "unknown".
constexpr FieldSpec Term(const char* name, long size, short position)
{
    return {name, dao::dbText, size, kVariable, true, "", false, position};
}

// A table of multilingual elements with its two indexes, its record "unknown" and the
// relation to the plots' field.
void CreateElementTable(const char* step, dao::Database& db, const QString& name, bool shapes,
                        const QString& relation, const QString& plotField)
{
    // Create and the calls after it only build the definition in memory; Append stores it. Fields
    // and indexes therefore all come before Append, and the first record comes after it.
    CTabDef td(db);
    td.Create(name);
    CreateFields(td, {{"ID", dao::dbLong, 4, kCounter, false, "0", false, 1},
                      {"EnglishTerm", dao::dbText, 40, kVariable, false, "unknown", true, 2},
                      Term("FrenchTerm", 100, 3), Term("GermanTerm", 150, 4), Term("Synonyms", 255, 5),
                      {"ShortDescription", dao::dbMemo, 0, kVariable, true, "", false, 6}});
    // Positions 7 to 10 are kept for these marks. Without them the numbers jump from 6 to 11, so
    // NumericOrder and the selection marks have the same positions in both kinds of table.
    if (shapes)
        CreateFields(td, {Shape("Height", 7), Shape("Width", 8), Shape("Depth", 9), Shape("Diameter", 10)});
    CreateFields(td, {Double0("NumericOrder", 11), Shape("Selection", 12), Shape("SelectionTemp", 13),
                      Shape("SelectionTemp_2", 14)});
    td.CreateIndex(Index(QStringLiteral("ID"), QStringLiteral("ID"), true, true, true));
    // The plots refer to the English term and not to the ID, so the term needs an index of its own
    // for the relation made at the end.
    td.CreateIndex(Index(QStringLiteral("EnglishTerm"), QStringLiteral("EnglishTerm"), false, true, true));
    td.Append();
    td.Close();
    // The plots' field has "unknown" as its default, so this record must be there before the
    // relation is made; otherwise a new plot would name a term that does not exist. The other
    // fields take their defaults.
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [%1]").arg(name));
    rs.AddNew();
    rs.SetFieldValue(QStringLiteral("[EnglishTerm]"), QStringLiteral("unknown"));
    rs.Update();
    rs.Close();
    CreateRelationChecked(step, db,
                          Relation(relation, name, QStringLiteral("Plots"), QStringLiteral("EnglishTerm"), plotField));
}

// Joins two notes with "; " and sets no separator beside an empty one: "dry" and "stony" give
// "dry; stony", while "" and "stony" give "stony". It does not trim, so callers pass trimmed
// texts.
QString Joined(const QString& notes, const QString& more)
{
    if (more.isEmpty())
        return notes;
    return notes.isEmpty() ? more : notes + QStringLiteral("; ") + more;
}

} // namespace

bool UpdateStep20080428(StepContext& c)
{
    const char* step = "UpdateStep20080428";
    dao::Database& db = c.db;
    // Habitat codes: empty class fields and those holding '"-' get "--", other empty codes "unknown".
    static const char* const codes[] = {
        "[TextureClassByAnalysis]", "[TextureClassByFingerTest]", "[MicrostructureClass]",
        "[MicrostructureDevelopment]", "[ColorMunsellDryHue]", "[ColorMunsellwETHue]", "[ColorField]",
        "[WindIntensity]", "[WindErosion]", "[WindDeposition]", "[ShiftingSand]", "[WaterIntensity]",
        "[SheetErosion]", "[RillErosion]", "[GulleyErosion]", "[WaterDeposition]"};
    // Fields a table lacks are passed over.
    auto present = [&](const char* table, const char* const* fields, int count) {
        // The result runs parallel to the list: has[i] tells of fields[i]. The table is opened
        // once for all the names.
        std::vector<bool> has(static_cast<size_t>(count), false);
        CTabDef td(db);
        td.Open(QString::fromLatin1(table));
        for (int i = 0; i < count; ++i)
            has[size_t(i)] = CDBStructureFunctions::FieldExists(td, QString::fromLatin1(fields[i]));
        return has;
    };
    // The 16 is the length of codes and returns in the loops and in the array of marks, so a
    // further code means changing them all. The order counts too: an index below 4 is what makes a
    // code a class field.
    const std::vector<bool> hasCode = present("Habitat", codes, 16);
    // The fields of one statement: each set where it is marked, and the records where any is.
    // The rules of the fields are checked once after the statement, not for every record.
    struct Marks {
        // The first two lists grow together, one entry for each field, and columns holds the same
        // names without brackets. A field left out of one of them would be set without being
        // selected or checked.
        QStringList sets, any, columns;
        void Add(const QString& column, const QString& marked, const QString& value)
        {
            // A record is chosen if any of its fields is marked, so each field needs its own test
            // and keeps its value otherwise. For ColorField: [ColorField]=CASE WHEN the field is
            // empty THEN 'unknown' ELSE [ColorField] END.
            sets << QStringLiteral("%1=CASE WHEN %2 THEN %3 ELSE %1 END").arg(column, marked, value);
            any << marked;
            // Takes off the brackets: "[ColorField]" has 12 characters, and the 10 from index 1
            // are ColorField. Names passed to Add must therefore be bracketed.
            columns << column.mid(1, column.size() - 2);
        }
        void Run(dao::Database& db, const char* table) const
        {
            // If the table has none of the fields, there is nothing to set, and an UPDATE with an
            // empty SET list would be an SQL error.
            if (!sets.isEmpty())
                db.ExecuteUpdate(QStringLiteral("UPDATE [%1] SET %2 WHERE %3")
                                     .arg(QLatin1StringView(table), sets.join(u','), any.join(QStringLiteral(" OR "))),
                                 QString::fromLatin1(table), columns);
        }
    };
    auto typesOf = [&](const char* table, const char* const* fields, int count, const std::vector<bool>& has) {
        // A missing field keeps type 0. The loops below pass over such fields by the has list
        // before they look at the type, so the 0 is never judged.
        std::vector<short> types(static_cast<size_t>(count), 0);
        CTabDef td(db);
        td.Open(QString::fromLatin1(table));
        for (int i = 0; i < count; ++i)
            if (has[size_t(i)])
                types[size_t(i)] = td.GetFieldInfo(QString::fromLatin1(fields[i])).type;
        return types;
    };
    const std::vector<short> codeTypes = typesOf("Habitat", codes, 16, hasCode);
    bool codesAsText = true;
    Marks codeMarks;
    for (int i = 0; i < 16; ++i) {
        if (!hasCode[size_t(i)])
            continue;
        // All codes share one statement, so a single field that does not read as text sends all of
        // them to the walk.
        codesAsText = codesAsText && ReadsAsText(codeTypes[size_t(i)]);
        const QString column = QString::fromLatin1(codes[i]);
        // These are the same tests and terms as in the walk below; a change to one has to be made
        // in the other, or the result would depend on the types of the fields.
        codeMarks.Add(column,
                      i < 4 ? QStringLiteral("(%1 OR instr(%2,'\"-')>0)").arg(EmptyText(column), column) : EmptyText(column),
                      i < 4 ? QStringLiteral("'--'") : QStringLiteral("'unknown'"));
    }
    SetBasedOrWalk(db, codesAsText, [&] { codeMarks.Run(db, "Habitat"); }, [&] {
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Habitat]"), [&](dao::Recordset& rs) {
            // All fields are judged before Edit begins, so a record with several empty codes is
            // written once and a record without any is not written at all.
            bool marked[16] = {};
            bool any = false;
            for (int i = 0; i < 16; ++i) {
                if (!hasCode[size_t(i)])
                    continue;
                const QString text = AsText(rs.GetFieldValue(QString::fromLatin1(codes[i])));
                marked[i] = text.isEmpty() || (i < 4 && text.contains(QStringLiteral("\"-")));
                any = any || marked[i];
            }
            if (!any)
                return;
            rs.Edit();
            for (int i = 0; i < 16; ++i)
                if (marked[i])
                    rs.SetFieldValue(QString::fromLatin1(codes[i]), i < 4 ? QStringLiteral("--") : QStringLiteral("unknown"));
            rs.Update();
        });
    });
    const std::vector<short> orderType = FieldTypes(db, "Geomorphology", {"NumericOrder"});
    // The statement is used only for a floating-point field, to which 0.0 belongs. Both ways
    // replace Null alone and leave a position that was entered.
    SetBasedOrWalk(
        db, orderType.front() == dao::dbDouble || orderType.front() == dao::dbSingle,
        [&] { db.Execute(QStringLiteral("UPDATE [Geomorphology] SET [NumericOrder]=0.0 WHERE [NumericOrder] IS NULL")); },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Geomorphology]"), [](dao::Recordset& rs) {
                const dao::Value v = rs.GetFieldValue(QStringLiteral("[NumericOrder]"));
                if (!v.IsEmpty() && !v.IsNull())
                    return;
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[NumericOrder]"), 0.0);
                rs.Update();
            });
        });
    // The taxa and specimens leave the empty family before it is deleted, so the relations
    // delete none of them.
    AddTermIfMissing(db, "Family", "Family", "unknown");
    // The two calls work on different tables, so their order within the sum does not matter. A
    // Specimen table without a family field adds 0.
    const int families = FillEmpty(step, db, "Taxa", "Family", QStringLiteral("unknown"),
                                   "Error 221474: invalid data type.")
                         + FillEmpty(step, db, "Specimen", "Family", QStringLiteral("unknown"),
                                     "Error 221475: invalid data type.");
    // By now "unknown" exists and the taxa and specimens point to it, so deleting the empty family
    // leaves none of them without a partner.
    SetBasedOrWalk(
        db, ReadsAsText(FieldTypes(db, "Family", {"Family"}).front()),
        [&] { db.Execute(QStringLiteral("DELETE FROM [Family] WHERE ") + EmptyText(QStringLiteral("[Family]"))); },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Family]"), [](dao::Recordset& rs) {
                const dao::Value v = rs.GetFieldValue(QStringLiteral("[Family]"));
                if (IsEmptyValue(v))
                    rs.Delete();
                else if (!IsTextOrEmpty(v))
                    ui::Message(QStringLiteral("Error 221473: invalid data type."));
            });
        });
    // Additional points and relevé headers without a plot number are deleted here and do not enter
    // the count shown at the end.
    DeleteWithoutPlotNumber(step, db, "PlotAdditionalPoints", "Error 221479: invalid data type.");
    DeleteWithoutPlotNumber(step, db, "ReleveHeader", "Error 221477: invalid data type.");
    static const char* const traits[] = {
        "[Latitude]", "[Longitude]", "[LifeForm]", "[GrowthForm]", "[LeafForm]", "[LeafletForm]",
        "[LeafPersistenceType]", "[LeafConsistency]", "[RootType]", "[GenPhenology]", "[VegPhenology]",
        "[FlowerColour]", "[ShootType]", "[ShootConsistency]", "[StemColour]", "[FruitType]",
        "[DiasporeDispersalType]", "[DiasporeSize]", "[SubStorageOrgans]", "[Duration]"};
    // As with the codes, 20 is the length of the list and the order matters: the first two entries
    // are the co-ordinates, which are filled with 0.0, while the rest are filled with "unknown".
    const std::vector<bool> hasTrait = present("Species", traits, 20);
    const std::vector<short> traitTypes = typesOf("Species", traits, 20, hasTrait);
    // The coordinates are numbers, the other traits texts, for the statement to do what the
    // walk does.
    bool traitsAsRead = true;
    Marks traitMarks;
    for (int i = 0; i < 20; ++i) {
        if (!hasTrait[size_t(i)])
            continue;
        const QString column = QString::fromLatin1(traits[i]);
        if (i < 2) {
            // A co-ordinate held in any type but double or single sends the whole set of traits to
            // the walk, since they share one statement.
            traitsAsRead = traitsAsRead && (traitTypes[size_t(i)] == dao::dbDouble || traitTypes[size_t(i)] == dao::dbSingle);
            traitMarks.Add(column, column + QStringLiteral(" IS NULL"), QStringLiteral("0.0"));
        } else {
            traitsAsRead = traitsAsRead && ReadsAsText(traitTypes[size_t(i)]);
            traitMarks.Add(column, EmptyText(column), QStringLiteral("'unknown'"));
        }
    }
    SetBasedOrWalk(db, traitsAsRead, [&] { traitMarks.Run(db, "Species"); }, [&] {
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Species]"), [&](dao::Recordset& rs) {
            bool marked[20] = {};
            bool any = false;
            for (int i = 0; i < 20; ++i) {
                if (!hasTrait[size_t(i)])
                    continue;
                // Null marks any field. Of the co-ordinates nothing else is asked; a trait is also
                // marked when its text has length 0, and one of another type is reported and left.
                const dao::Value v = rs.GetFieldValue(QString::fromLatin1(traits[i]));
                if (v.IsEmpty() || v.IsNull())
                    marked[i] = true;
                else if (i >= 2 && v.GetKind() == Kind::Text)
                    marked[i] = v.ToText().isEmpty();
                else if (i >= 2)
                    ui::Message(QStringLiteral("Error 221478: invalid data type."));
                any = any || marked[i];
            }
            if (!any)
                return;
            rs.Edit();
            for (int i = 0; i < 20; ++i)
                if (marked[i]) {
                    // Number or text by place in the list, matching the values that traitMarks
                    // gives the statement.
                    if (i < 2)
                        rs.SetFieldValue(QString::fromLatin1(traits[i]), 0.0);
                    else
                        rs.SetFieldValue(QString::fromLatin1(traits[i]), QStringLiteral("unknown"));
                }
            rs.Update();
        });
    });
    // The records of plots without a number go to "unspecified" before those plots are deleted.
    const int moved = MoveToUnspecifiedPlot(db);
    // No message is passed, so a plot number of another type is kept without notice. This call
    // also deletes plots whose number is Null, which the move before it does not look for.
    DeleteWithoutPlotNumber(step, db, "Plots", nullptr);
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[Specimen]"));
        // A specimen table that has already lost the field is passed over. The indexes on it go
        // first, as a field cannot be deleted while an index uses it.
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("[EarlierID]"))) {
            DeleteIndexesOnField(td, QStringLiteral("EarlierID"));
            td.DeleteField(QStringLiteral("EarlierID"));
        }
        td.Close();
    }
    const short cellType = FieldTypes(db, "Individuals", {"CellNumber"}).front();
    // The statement is for whole-number fields. For any other type the walk writes a long zero
    // through the record set, and likewise only where the value is Null.
    SetBasedOrWalk(
        db, cellType == dao::dbLong || cellType == dao::dbInteger,
        [&] { db.Execute(QStringLiteral("UPDATE [Individuals] SET [CellNumber]=0 WHERE [CellNumber] IS NULL")); },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Individuals]"), [](dao::Recordset& rs) {
                const dao::Value v = rs.GetFieldValue(QStringLiteral("[CellNumber]"));
                if (!v.IsEmpty() && !v.IsNull())
                    return;
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[CellNumber]"), long(0));
                rs.Update();
            });
        });
    // Both terms are entered before the taxa are filled, because "unknown" must be a known term
    // when a taxon names it. "not endemic" is only made available; no record is set to it here.
    AddTermIfMissing(db, "Endemism", "Endemism", "unknown");
    AddTermIfMissing(db, "Endemism", "Endemism", "not endemic");
    FillEmpty(step, db, "Taxa", "Endemism", QStringLiteral("unknown"), nullptr);
    // Nothing is shown if nothing was changed. With three taxa and one specimen filled and no
    // record moved the message gives 4 and 0. Deleted records are not counted in it.
    if (families + moved > 0)
        ui::Message(QStringLiteral("Message 221480: %1 taxa and specimens without a family now have the family "
                                   "'unknown'; %2 records of plots without a plot number now belong to the plot "
                                   "'unspecified'.")
                        .arg(families)
                        .arg(moved));
    return true;
}

bool UpdateStep20080606(StepContext& c)
{
    const char* step = "UpdateStep20080606";
    dao::Database& db = c.db;
    // The relation holds both MicroTopography fields in place, so it has to go before either is
    // renamed or the table gets its new name. It is made again under the new names further down.
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("MicroTopography"), QStringLiteral("Plots")))
        return false;
    // An empty plots table is passed over.
    FillEmpty(step, db, "Plots", "MicroTopography", QStringLiteral("unknown"), nullptr);
    // The empty values have been filled just before, as the new field Landscape is required. Both
    // fields change their names in one call, and the notes stay optional.
    Redefine(step, db, QStringLiteral("[Plots]"),
             {{QStringLiteral("MicroTopography"), QStringLiteral("Landscape"), dao::dbText, 50, kVariable, false,
               QStringLiteral("unknown"), true, 32},
              {QStringLiteral("NotesMicroTopo"), QStringLiteral("NotesLandscape"), dao::dbText, 255, kVariable, true,
               QString(), false, 33}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Plots"));
        // Four measures for the element named by the plot. Step 20080703 renames them to the
        // LndscpEl_ fields, so these names are needed until then.
        CreateFields(td, {Double0("GeomHeight", 42), Double0("GeomWidth", 43), Double0("GeomDepth", 44),
                          Double0("GeomDiameter", 45)});
        td.Close();
    }
    {
        CTabDef td(db);
        td.Open(QStringLiteral("MicroTopography"));
        // The index on the old field has to go before the field is renamed. If that fails, the
        // step stops with the old table name still in place.
        if (!deleteIndexByNameOrField(td, QStringLiteral("MicroTopography")))
            return false;
        td.Close();
    }
    // First the field, then the table: the call still names the table MicroTopography, so it must
    // come before renameTable.
    Redefine(step, db, QStringLiteral("[MicroTopography]"), QStringLiteral("MicroTopography"),
             QStringLiteral("Landscape"), dao::dbText, 50, kVariable, false, QStringLiteral("unknown"), true, 2);
    renameTable(db, QStringLiteral("MicroTopography"), QStringLiteral("Landscape"));
    // The plots' new default must be a landscape before the relation is made.
    AddTermIfMissing(db, "Landscape", "Landscape", "unknown");
    // The relation below refers to Landscape.Landscape, and the field on that side needs its index
    // first.
    CreateIndexChecked(step, db, QStringLiteral("Landscape"), QStringLiteral("Landscape"), false, true, true);
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("PlotsLandscapeToLandscape"), QStringLiteral("Landscape"),
                                   QStringLiteral("Plots"), QStringLiteral("Landscape"), QStringLiteral("Landscape")));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Geomorphology"));
        // Yes/no marks of the term, not measures: Height here is a boolean, while the plot's
        // GeomHeight is a number.
        CreateFields(td, {Shape("Height", 15), Shape("Width", 16), Shape("Depth", 17), Shape("Diameter", 18)});
        td.Close();
    }
    AddFieldsIfMissing(db, QStringLiteral("Releves"),
                       {{"PlantFormation", dao::dbText, 60, kVariable, false, "unknown", true, 13},
                        {"SpecVegPatterns", dao::dbText, 60, kVariable, false, "unknown", true, 14}});
    const std::vector<short> formationTypes = FieldTypes(db, "Releves", {"PlantFormation", "SpecVegPatterns"});
    // The fields may have been there before with another type, so the types are read again instead
    // of being taken from the definition above.
    SetBasedOrWalk(
        db, ReadsAsText(formationTypes[0]) && ReadsAsText(formationTypes[1]),
        [&] {
            // There is no condition: every relevé is set to "unknown", and a value that one of the
            // fields already held is overwritten. The walk does the same.
            db.Execute(QStringLiteral("UPDATE [Releves] SET [PlantFormation]='unknown',[SpecVegPatterns]='unknown'"),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT [PlantFormation], [SpecVegPatterns] from [Releves]"),
                          [](dao::Recordset& rs) {
                              rs.Edit();
                              rs.SetFieldValue(QStringLiteral("[PlantFormation]"), QStringLiteral("unknown"));
                              rs.SetFieldValue(QStringLiteral("[SpecVegPatterns]"), QStringLiteral("unknown"));
                              rs.Update();
                          });
        });
    // REMARKS has to become NotesGeneral before the texts are gathered, since that field is both
    // the first source and the target.
    Redefine(step, db, QStringLiteral("[Plots]"), QStringLiteral("REMARKS"), QStringLiteral("NotesGeneral"),
             dao::dbMemo, 0, kVariable, true, QString(), false, 34);
    const std::vector<short> noteTypes = FieldTypes(db, "Plots", {"NotesCommon", "NotesGeneral", "HabitatDescription"});
    SetBasedOrWalk(
        db, ReadsAsText(noteTypes[0]) && ReadsAsText(noteTypes[1]) && ReadsAsText(noteTypes[2]),
        [&] {
            // The trimmed texts that are not empty, each after "; ", without the first "; ".
            QStringList parts;
            for (const char* column : {"[NotesGeneral]", "[NotesCommon]", "[HabitatDescription]"}) {
                // The coalesce is needed because joining with a Null would make the whole result
                // Null, and one missing note would wipe out the other two.
                const QString text = QStringLiteral("coalesce(%1,'')").arg(update::SqlTrimmed(QString::fromLatin1(column)));
                parts << QStringLiteral("CASE WHEN %1<>'' THEN '; '||%1 ELSE '' END").arg(text);
            }
            // Example: "dry", Null and "stony" give '; dry', '' and '; stony', joined '; dry;
            // stony'. From the third character on this is "dry; stony". With three empty notes the
            // result is an empty text.
            db.Execute(QStringLiteral("UPDATE [Plots] SET [NotesGeneral]=substr(%1,3)").arg(parts.join(u"||")),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db,
                          QStringLiteral("SELECT [NotesCommon], [NotesGeneral], [HabitatDescription] from [Plots]"),
                          [](dao::Recordset& rs) {
                              // The order of the sources is the same as in the statement: general
                              // notes, common notes, then the description of the habitat. Each is
                              // trimmed before Joined decides whether it is empty.
                              QString notes = AsText(rs.GetFieldValue(QStringLiteral("[NotesGeneral]"))).trimmed();
                              notes = Joined(notes, AsText(rs.GetFieldValue(QStringLiteral("[NotesCommon]"))).trimmed());
                              notes = Joined(notes,
                                             AsText(rs.GetFieldValue(QStringLiteral("[HabitatDescription]"))).trimmed());
                              rs.Edit();
                              rs.SetFieldValue(QStringLiteral("[NotesGeneral]"), notes);
                              rs.Update();
                          });
        });
    // Only now that their texts are in NotesGeneral may the two source fields go; earlier the
    // notes would be lost. Indexes on a field are removed before the field itself.
    for (const char* field : {"NotesCommon", "HabitatDescription"}) {
        CTabDef td(db);
        td.Open(QStringLiteral("[Plots]"));
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("[%1]").arg(QLatin1StringView(field)))) {
            DeleteIndexesOnField(td, QString::fromLatin1(field));
            td.DeleteField(QString::fromLatin1(field));
        }
        td.Close();
    }
    return true;
}

bool UpdateStep20080627(StepContext& c)
{
    // The name is stored in the database with this spelling, so queries have to use it letter for
    // letter.
    AddFieldsIfMissing(c.db, QStringLiteral("Releves"), {Term("PlantComunity", 255, 15)});
    return true;
}

bool UpdateStep20080702(StepContext& c)
{
    // Fills the Nulls before Redefine makes the field required. Records that already have a number
    // are not written.
    ForEachRecord("UpdateStep20080702", c.db, QStringLiteral("SELECT * FROM [Releves]"), [](dao::Recordset& rs) {
        const dao::Value v = rs.GetFieldValue(QStringLiteral("[NumericOrder]"));
        if (!v.IsEmpty() && !v.IsNull())
            return;
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("[NumericOrder]"), long(0));
        rs.Update();
    });
    // A whole number only for now: step 20080703 turns the same field into a double at the same
    // position.
    Redefine("UpdateStep20080702", c.db, QStringLiteral("[Releves]"), QStringLiteral("NumericOrder"),
             QStringLiteral("NumericOrder"), dao::dbLong, 4, kFixed, false, QStringLiteral("0"), true, 10);
    return true;
}

bool UpdateStep20080703(StepContext& c)
{
    const char* step = "UpdateStep20080703";
    dao::Database& db = c.db;
    const QString elements = QStringLiteral("LndscpElements");
    // From here on the table goes by its new name, also in the call that removes its relation to
    // the plots.
    renameTable(db, QStringLiteral("Geomorphology"), elements);
    {
        CTabDef td(db);
        td.Open(elements);
        for (const char* f : {"GeomorphEnvir_1", "GeomorphEnvir_2", "GeomorphEnvir_3", "GeomorphEnvir_4"})
            td.DeleteField(QString::fromLatin1(f));
        // The relation rests on the index of EnglishTerm, so it is removed first, then the index,
        // and only then can the field be redefined.
        if (!CDBStructureFunctions::DeleteRelation(db, elements, QStringLiteral("Plots")))
            return false;
        td.DeleteIndex(QStringLiteral("EnglishTerm"));
        td.Close();
    }
    Redefine(step, db, QStringLiteral("[LndscpElements]"), QStringLiteral("EnglishTerm"), QStringLiteral("EnglishTerm"),
             dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 2);
    {
        CTabDef td(db);
        td.Open(elements);
        // Puts back the index removed above, now over the redefined field; the relation to the
        // plots further down depends on it.
        CreateIndexChecked(step, td, QStringLiteral("EnglishTerm"), false, true, true);
        CreateFields(td, {{"Topic", dao::dbText, 50, kVariable, false, "unknown", true, 19}, Term("Synonyms", 255, 20)});
        td.Close();
    }
    static const struct {
        const char* from;
        const char* to;
        short position;
    } plotFields[] = {{"GeomHeight", "LndscpEl_height", 31},
                      {"GeomWidth", "LndscpEl_width", 32},
                      {"GeomDepth", "LndscpEl_depth", 33},
                      {"GeomDiameter", "LndscpEl_diameter", 33}};
    // The term and the four measures are collected for a single Redefine call. GeomHeight, for
    // example, becomes LndscpEl_height and stays a required double with 0.0 as its default.
    std::vector<CDBStructureFunctions::FieldRedefinition> plotRedefinitions{
        {QStringLiteral("GeomorphETerm"), QStringLiteral("LndscpEl_ETerm"), dao::dbText, 40, kVariable, false,
         QStringLiteral("unknown"), true, 30}};
    for (const auto& f : plotFields)
        plotRedefinitions.push_back({QString::fromLatin1(f.from), QString::fromLatin1(f.to), dao::dbDouble, 8, kFixed,
                                     false, QStringLiteral("0.0"), true, f.position});
    Redefine(step, db, QStringLiteral("[Plots]"), plotRedefinitions);
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("PlotsLndscpEl_ETermToLndscpElements"), elements,
                                   QStringLiteral("Plots"), QStringLiteral("EnglishTerm"),
                                   QStringLiteral("LndscpEl_ETerm")));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Plots"));
        // The plots need these fields before CreateElementTable runs, because that function ends
        // with a relation to the field it is given. Small-scale elements have four measures in the
        // plot, slope elements only their term.
        CreateFields(td, {{"SmallscEl_ETerm", dao::dbText, 40, kVariable, false, "unknown", true, 35},
                          Double0("SmallscEl_height", 36), Double0("SmallscEl_width", 37),
                          Double0("SmallscEl_depth", 38), Double0("SmallscEl_diameter", 39),
                          {"SlopeEl_ETerm", dao::dbText, 40, kVariable, false, "unknown", true, 35}});
        td.Close();
    }
    // The flag gives this table the four shape marks, in line with the four measures in the plots.
    // The slope elements below are made without them.
    CreateElementTable(step, db, QStringLiteral("SmallscaleElements"), true,
                       QStringLiteral("PlotsSmallscEl_ETermToSmallscaleElements"), QStringLiteral("SmallscEl_ETerm"));
    CreateElementTable(step, db, QStringLiteral("SlopeElements"), false,
                       QStringLiteral("PlotsSlopeEl_ETermToSlopeElements"), QStringLiteral("SlopeEl_ETerm"));
    Redefine(step, db, QStringLiteral("[Releves]"), QStringLiteral("NumericOrder"), QStringLiteral("NumericOrder"),
             dao::dbDouble, 8, kFixed, false, QStringLiteral("0.0"), true, 10);
    // Runs after Topic has been added and fills it in the elements that were there before the
    // field.
    FillEmpty(step, db, "LndscpElements", "Topic", QStringLiteral("unknown"), "Error 221476: invalid data type.");
    // Texts and numbers as the walk reads them, so the statement does what it does: it tells
    // no value of another type.
    const std::vector<short> elementTypes =
        FieldTypes(db, "Plots", {"SlopeEl_ETerm", "SmallscEl_ETerm", "SmallscEl_height", "SmallscEl_width",
                                 "SmallscEl_depth", "SmallscEl_diameter"});
    bool elementsAsRead = ReadsAsText(elementTypes[0]) && ReadsAsText(elementTypes[1]);
    // The first two entries are the terms; from index 2 on come the measures, which have to be
    // floating-point numbers for the statement to be used.
    for (size_t i = 2; i < elementTypes.size(); ++i)
        elementsAsRead = elementsAsRead && (elementTypes[i] == dao::dbDouble || elementTypes[i] == dao::dbSingle);
    SetBasedOrWalk(
        db, elementsAsRead,
        [&] {
            // The terms are replaced only where they are empty, but the four measures are set to
            // 0.0 in every plot. This is why the statement has no condition and a plot with both
            // terms filled is written too.
            QStringList sets;
            for (const char* term : {"[SlopeEl_ETerm]", "[SmallscEl_ETerm]"})
                sets << QStringLiteral("%1=CASE WHEN %2 THEN 'unknown' ELSE %1 END")
                            .arg(QLatin1StringView(term), EmptyText(QString::fromLatin1(term)));
            for (const char* f : {"[SmallscEl_height]", "[SmallscEl_width]", "[SmallscEl_depth]", "[SmallscEl_diameter]"})
                sets << QLatin1StringView(f) + QStringLiteral("=0.0");
            db.Execute(QStringLiteral("UPDATE [Plots] SET ") + sets.join(u','), dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db,
                          QStringLiteral("SELECT [SlopeEl_ETerm],[SmallscEl_ETerm],[SmallscEl_height],[SmallscEl_width],"
                                         "[SmallscEl_depth],[SmallscEl_diameter] FROM [Plots]"),
                          [](dao::Recordset& rs) {
                              // True only for an empty value, which is then replaced. A value that
                              // is not a text is reported and kept, so the message does not stop
                              // the step.
                              auto missing = [&](const char* field, const char* message) {
                                  const dao::Value v = rs.GetFieldValue(QString::fromLatin1(field));
                                  if (IsEmptyValue(v))
                                      return true;
                                  if (v.GetKind() != Kind::Text)
                                      ui::Message(QString::fromLatin1(message));
                                  return false;
                              };
                              const bool slope = missing("[SlopeEl_ETerm]", "Error 221486: invalid data type.");
                              const bool small = missing("[SmallscEl_ETerm]", "Error 221487: invalid data type.");
                              // Edit is begun for every plot, whatever the two tests gave, because
                              // the measures are written in any case.
                              rs.Edit();
                              if (slope)
                                  rs.SetFieldValue(QStringLiteral("[SlopeEl_ETerm]"), QStringLiteral("unknown"));
                              if (small)
                                  rs.SetFieldValue(QStringLiteral("[SmallscEl_ETerm]"), QStringLiteral("unknown"));
                              for (const char* f : {"[SmallscEl_height]", "[SmallscEl_width]", "[SmallscEl_depth]",
                                                    "[SmallscEl_diameter]"})
                                  rs.SetFieldValue(QString::fromLatin1(f), 0.0);
                              rs.Update();
                          });
        });
    const QString landscape = QStringLiteral("Landscape");
    // The landscapes now go the way of the elements above: relation off, index off, field renamed,
    // index and relation made again. If the relation cannot be removed, the step ends before the
    // table is touched.
    if (!CDBStructureFunctions::DeleteRelation(db, landscape, QStringLiteral("Plots")))
        return false;
    {
        CTabDef td(db);
        td.Open(landscape);
        if (!deleteIndexByNameOrField(td, landscape))
            return false;
        CreateFields(td, {{"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 2},
                          Double0("NumericOrder", 3)});
        td.Close();
    }
    // The landscape's own name becomes its English term, with the size reduced from 50 to 40
    // characters as in the other element tables.
    Redefine(step, db, QStringLiteral("[Landscape]"), landscape, QStringLiteral("EnglishTerm"), dao::dbText, 40,
             kVariable, false, QStringLiteral("unknown"), true, 4);
    {
        CTabDef td(db);
        td.Open(landscape);
        CreateFields(td, {Term("FrenchTerm", 100, 5), Term("GermanTerm", 150, 6), Term("Synonyms", 255, 7),
                          {"ShortDescription", dao::dbMemo, 0, kVariable, true, "", false, 8}});
        td.Close();
    }
    // Both marks keep their names and move to positions 9 and 10, behind the terms and the
    // description added just before.
    Redefine(step, db, QStringLiteral("[Landscape]"),
             {{QStringLiteral("SelectionTemp"), QStringLiteral("SelectionTemp"), dao::dbBoolean, 1, kFixed, false,
               QStringLiteral("FALSE"), false, 9},
              {QStringLiteral("SelectionTemp_2"), QStringLiteral("SelectionTemp_2"), dao::dbBoolean, 1, kFixed, false,
               QStringLiteral("FALSE"), false, 10}});
    // The plots' field is brought to 40 characters as well, so both ends of the relation made
    // below have the same type and size.
    Redefine(step, db, QStringLiteral("[Plots]"), landscape, landscape, dao::dbText, 40, kVariable, false,
             QStringLiteral("unknown"), true, 32);
    CreateIndexChecked(step, db, landscape, QStringLiteral("EnglishTerm"), false, true, true);
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("PlotsLandscapeToLandscapes"), landscape, QStringLiteral("Plots"),
                                   QStringLiteral("EnglishTerm"), landscape));
    // Comes last because every call above uses the singular name. Only the updates that follow
    // name the table Landscapes.
    renameTable(db, landscape, QStringLiteral("Landscapes"));
    // NumericOrder was added to the landscapes in this step, so the old ones may still hold Null
    // in a required field.
    Execute(db, {"UPDATE [Landscapes] SET NumericOrder=0.0 WHERE NumericOrder IS NULL",
                 "UPDATE [Plots] SET Geomorphology='unknown' WHERE Geomorphology IS NULL"});
    return true;
}

bool UpdateStep20080731(StepContext& c)
{
    // Family and Distribution still have their singular names at this point; step 20080915 renames
    // them. Moving this step behind that one would leave the two tables unfound.
    for (const char* table : {"Countries", "AdministrationUnits", "ResponsiblePersons", "Fieldbooks", "Family",
                              "Literature", "Endemism", "Distribution", "TypesOfPlots"})
        AddFieldsIfMissing(c.db, QString::fromLatin1(table),
                           {{"Selection", dao::dbBoolean, 0, kFixed, false, "FALSE", true, 0}});
    return true;
}

bool UpdateStep20080915(StepContext& c)
{
    // Pairs of old and new name. The steps before this one use the left-hand names, so a step
    // added after it has to use the right-hand ones.
    static const char* const renames[][2] = {
        {"Distribution", "Distributions"}, {"Family", "Families"},     {"Habitat", "Habitats"},
        {"LandUse", "LandUses"},           {"Specimen", "Specimens"},  {"SpecimenLiterature", "SpecimensLiterature"},
        {"Substitute", "Substitutes"},     {"TaxaDistribution", "TaxaDistributions"},
    };
    // The first table that cannot be renamed ends the step, and Collections is then neither
    // examined nor deleted.
    for (const auto& [from, to] : renames)
        if (!renameTable(c.db, QString::fromLatin1(from), QString::fromLatin1(to)))
            return false;
    bool holdsData = false;
    {
        // Opened for reading only and inside a block, so the record set is gone before the table
        // is deleted.
        dao::Recordset rs(&c.db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Collections]"), dao::dbReadOnly);
        // Tells whether a field holds a real entry; an empty text and "unknown" both count as
        // none. It reads the current record, so it may be called only when there is one.
        auto named = [&](const char* field) {
            const QString name = AsText(rs.GetFieldValue(QString::fromLatin1(field)));
            return !name.isEmpty() && name != QLatin1StringView("unknown");
        };
        if (!rs.IsEOF()) {
            // A single record with both names empty or "unknown" is treated as no data, and the
            // table may go. One such record with SpeciesName "Acacia" is enough to keep it.
            holdsData = rs.GetRecordCount() >= 2 || named("[SpeciesName]") || named("[SpNameOriginal]");
        }
    }
    if (holdsData) {
        // Refuses the deletion and fails the step so that entries are not lost without the user
        // knowing.
        ui::Message(QStringLiteral("Operation not completed!\n"
                                   "KAVROUpdate cannot delete the table [Collections] because it contains any data.\n"
                                   "Please contact the Database administrators of Zelmarin:\n"
                                   "  database administrators of Zelmarin  or\n"
                                   "  the support of KAVROBase"));
        return false;
    }
    // Removes the table that step 20080213 created; steps after this one can no longer count on
    // it.
    c.db.DeleteTableDef(QStringLiteral("Collections"));
    return true;
}

} // namespace update::steps
