// Steps 20130909 to 20161103: flower traits and the colour list, observatory keys as
// texts, grass cover, the soil texture and ion columns of habitats, free columns of plots
// and relevés, and the lower-plants table with the name parts of work names.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"
#include "services/StammDatenFunktionen.h"

#include <QSet>
#include <vector>

namespace update::steps {

namespace {

// Each Latin-1 byte becomes one character, which suits the plain ASCII names and statements passed
// here. The colour list goes through fromUtf8 instead, because some of its notes hold a no-break
// space, which takes two bytes in UTF-8 and would come out of this function as two characters.
QString L(const char* text)
{
    return QString::fromLatin1(text);
}

// The [ID] of the tables these steps make, as the catalog defines it.
constexpr FieldSpec kIdField{"ID", dao::dbLong, 4, kCounter, false, "0", false, 1};

// The colour list: term, RGB value (red + 256 green + 65536 blue), notes.
struct Colour {
    const char* term;
    // Black is 10 + 256 * 10 + 65536 * 10 = 657930, and yellow is 255 + 256 * 255 + 65536 * 0 =
    // 65535.
    long rgb;
    const char* notes;
};
// "unknown" has to stay in the list: it is the default of FlowerColour1 and FlowerColour2 and the
// value every FlowerColour2 is filled with, and both columns are related to ColourTerm.
constexpr Colour kColours[] = {
    {"unknown", 0, "default code"},
    {"black", 657930, "RAL 9005 Jet black"},
    {"blue", 7220510, "RAL 5005 Signal blue"},
    {"bluish-green", 9406527, "RAL 5018 Turquoise blue"},
    {"brown", 2767724, "RAL 8002 Signal brown"},
    {"cream", 14939386, "RAL 9001 Cream"},
    {"dark blue", 5253157, "RAL 5022 Night blue"},
    {"dark purple", 5841279, ""},
    {"green", 3772160, "RAL 6037 Pure\u00A0green"},
    {"greenish-yellow", 3122775, "RAL 6018 Yellow green"},
    {"light blue", 12419899, "RAL 5012 Light blue"},
    {"light purple", 9254088, ""},
    {"magenta", 7155159, "RAL 4010 Telemagenta"},
    {"orange", 1132276, "RAL 2004 Pure orange"},
    {"orangish-red", 2112713, "RAL 2001 Red orange"},
    {"pink", 10127850, "RAL 3015 Light pink"},
    {"purple", 7482016, "RAL 4006 Traffic\u00A0purple"},
    {"purpleish-blue", 2890058, "RAL 4007 Purple violet"},
    {"red", 3420875, "RAL 3028 Pure\u00A0red"},
    {"reddish purple", 1971573, "RAL 3004 Purple red"},
    {"rose", 4469478, "RAL 3017 Rose"},
    {"white", 16777215, "RAL 9010 Pure white"},
    {"yellow", 65535, "RAL 1026 Luminous yellow"},
    {"yellowish-orange", 947949, "RAL 2000 Yellow orange"},
};

// Adds the colours of the list that the table lacks, in the list's order.
void AddColours(dao::Database& db)
{
    // Terms are kept in lower case, so a table that holds "Black" counts as having "black" and
    // gets no second entry. That matters for the unique index on ColourTerm.
    QSet<QString> present;
    {
        // This read-only pass has its own scope, so its recordset is gone before the writing one
        // opens.
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [ColourTerm] FROM [Colours]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            present.insert(AsText(rs.GetFieldValue(0)).toLower());
    }
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Colours]"));
    for (const Colour& colour : kColours) {
        // A term that is present keeps its own RGB value and notes, since only missing terms are
        // written. A second run therefore adds nothing.
        if (present.contains(QString::fromUtf8(colour.term).toLower()))
            continue;
        rs.AddNew();
        rs.SetFieldValue(QStringLiteral("[ColourTerm]"), QString::fromUtf8(colour.term));
        rs.SetFieldValue(QStringLiteral("[ColourRGB]"), CRechenFunktionen::FormatIntPadded(int(colour.rgb), -1));
        rs.SetFieldValue(QStringLiteral("[Notes]"), QString::fromUtf8(colour.notes));
        rs.Update();
    }
}

// Sets each column of every record to its text, in one statement guarded by the prefix.
bool FillEveryRecord(dao::Database& db, const char* table, const QStringList& assignments, const QString& prefix)
{
    // Without assignments the statement would end after SET and the engine would reject it, so an
    // empty list counts as done.
    if (assignments.isEmpty())
        return true;
    return Guarded(prefix, [&] {
        // The table name comes without brackets, which are added here. "Habitats" with two
        // assignments gives "UPDATE [Habitats] SET [GramineaeCover]=0.0, [GramineaeHeight]=0".
        // There is no WHERE, so values already in those columns are overwritten. With
        // dbFailOnError a failing update raises an error for the guard to handle instead of
        // passing silently.
        db.Execute(QStringLiteral("UPDATE [%1] SET %2").arg(L(table), assignments.join(QStringLiteral(", "))),
                   dao::dbFailOnError);
    });
}

// The lower plants' fields and indexes as they are made.
const std::vector<FieldSpec> kLowerPlantsFields = {
    kIdField,
    {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 2},
    {"NumericOrder", dao::dbDouble, 8, kFixed, false, "0.0", true, 3},
    {"PlotNumber", dao::dbText, 12, kVariable, false, "unspecified", true, 4},
    {"Date", dao::dbText, 8, kVariable, true, "", false, 5},
    {"SpeciesName", dao::dbText, 110, kVariable, true, "", false, 6},
    {"CoverTotal", dao::dbDouble, 8, kFixed, false, "0.0", true, 7},
    {"Abundance", dao::dbText, 15, kVariable, true, "", false, 8},
    {"FieldName", dao::dbText, 110, kVariable, true, "", false, 9},
    {"CollectionNumber", dao::dbText, 12, kVariable, true, "", false, 10},
    {"Notes", dao::dbMemo, 0, kVariable, true, "", false, 11},
    {"TextTemp_1", dao::dbText, 255, kVariable, true, "", false, 12},
    {"TextTemp_2", dao::dbText, 255, kVariable, true, "", false, 13},
    {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 14},
    {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 15},
};

} // namespace

// Turns the single flower colour of the taxa into two columns that refer to a colour table. The
// order matters: the columns and the table come first, then the list and the fills, then the
// unique index on ColourTerm, then the colours already used by taxa, and the two relations last,
// because they need matching values and that index.
bool UpdateStep20130909(StepContext& c)
{
    const char* step = "UpdateStep20130909";
    dao::Database& db = c.db;
    const QString taxa = QStringLiteral("Taxa");
    AddFieldsIfMissing(db, taxa,
                       {{"FlowerType", dao::dbText, 20, kVariable, false, "unknown", false, 62},
                        {"FlowerSymmetry", dao::dbText, 20, kVariable, false, "unknown", false, 63},
                        {"SelfIncompatibility", dao::dbText, 25, kVariable, false, "unknown", true, 64},
                        {"FlowerWidthMean", dao::dbDouble, 0, kFixed, false, "0.0", true, 65},
                        {"FlowerWidthSpan", dao::dbDouble, 0, kFixed, false, "0.0", true, 66},
                        {"FlowerHeightMean", dao::dbDouble, 0, kFixed, false, "0.0", true, 67},
                        {"FlowerHeightSpan", dao::dbDouble, 0, kFixed, false, "0.0", true, 68},
                        {"FlowerNumberMean", dao::dbDouble, 0, kFixed, false, "0.0", true, 69},
                        {"FlowerNumberSpan", dao::dbDouble, 0, kFixed, false, "0.0", true, 70}});
    // FlowerColour must still carry its old name here. Where it is missing the step ends, but the
    // columns added above stay in the table.
    if (!TableHasField(db, taxa, QStringLiteral("FlowerColour"))) {
        ui::Message(QStringLiteral("Message 845600: KAVROUpdate tried to rename field 'FlowerColour' of table 'Taxa', "
                                   "but such a field doesn't exists. The process was stopped. Please call the support."));
        return false;
    }
    // The old column goes on as FlowerColour1 at position 33, and FlowerColour2 is placed right
    // behind it at 34.
    Redefine(step, db, QStringLiteral("[Taxa]"), QStringLiteral("FlowerColour"), QStringLiteral("FlowerColour1"),
             dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 33);
    AddFieldsIfMissing(db, taxa, {{"FlowerColour2", dao::dbText, 40, kVariable, false, "unknown", true, 34}});

    const QString colours = QStringLiteral("Colours");
    // One definition serves both cases: a new table is built from it, and an existing one is
    // completed against it.
    const std::vector<FieldSpec> colourFields = {
        kIdField,
        {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 2},
        {"ColourTerm", dao::dbText, 50, kVariable, false, "unknown", true, 3},
        {"ColourRGB", dao::dbLong, 4, kFixed, false, "0", true, 4},
        {"Notes", dao::dbMemo, 0, kVariable, true, "", false, 5},
        {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 6},
        {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 7}};
    const std::vector<TableIndexSpec> colourIndexes = {{"ID", true, true, true}, {"ColourTerm", false, true, false}};
    // Remembered because the table exists in either case further down, where the indexes are made
    // only for a table this step created. An existing one had them passed to CompleteTable.
    const bool existed = CDBStructureFunctions::TableExists(db, colours);
    if (existed) {
        // Taken as it is where it holds what the step makes; what it lacks is completed.
        TellTableExists(845600, colours);
        CompleteTable(step, db, colours, colourFields, colourIndexes);
    } else {
        // The fields go in before Append, which is what adds the new table to the database.
        CTabDef td(db);
        td.Create(colours);
        for (const FieldSpec& f : colourFields)
            td.CreateField(ToFieldInfo(f));
        td.Append();
        td.Close();
    }
    AddColours(db);
    // FlowerColour1 has no entry because it carries the colours taken over from FlowerColour.
    // WHERE 1 is true for every record, so the columns listed are reset even where they already
    // existed.
    static const struct {
        const char* sql;
        int error;
    } fills[] = {
        {"UPDATE [Taxa] SET [FlowerColour2]= 'unknown' WHERE 1", 986978},
        {"UPDATE [Taxa] SET [FlowerType]= 'unknown' WHERE 1", 986979},
        {"UPDATE [Taxa] SET [FlowerSymmetry]= 'unknown' WHERE 1", 986980},
        {"UPDATE [Taxa] SET [SelfIncompatibility]= 'unknown' WHERE 1", 986981},
        {"UPDATE [Taxa] SET [FlowerWidthMean]= 0 WHERE 1", 986982},
        {"UPDATE [Taxa] SET [FlowerWidthSpan]= 0 WHERE 1", 986983},
        {"UPDATE [Taxa] SET [FlowerHeightMean]= 0 WHERE 1", 986984},
        {"UPDATE [Taxa] SET [FlowerHeightSpan]= 0 WHERE 1", 986985},
        {"UPDATE [Taxa] SET [FlowerNumberMean]= 0 WHERE 1", 986986},
        {"UPDATE [Taxa] SET [FlowerNumberSpan]= 0 WHERE 1", 986987},
    };
    // The statements run in order, and the first that fails ends the step under its own error
    // number.
    for (const auto& f : fills)
        if (!GuardedSql(f.error, db, L(f.sql)))
            return false;
    // ColourTerm needs its unique index before the relations below, since the engine relates only
    // to a uniquely indexed field. AddColours has already run, and it leaves out terms that are
    // present, so the rows do not clash with the index.
    if (!existed) {
        CTabDef td(db);
        td.Open(colours);
        for (const TableIndexSpec& ix : colourIndexes)
            td.CreateIndex(Index(L(ix.field), L(ix.field), ix.primary, ix.unique, ix.required));
        td.Close();
    }
    // The colours the taxa name join the list, so that both relations hold.
    copyMissingFieldValues(db, QStringLiteral("[FlowerColour1]"), QStringLiteral("[Taxa]"),
                           QStringLiteral("[ColourTerm]"), QStringLiteral("[Colours]"));
    // Both relations start from ColourTerm and differ only in the taxa column, hence the two
    // names. The second is tried only if the first holds.
    return RelationUnlessPresent(step, QStringLiteral("Error 643135:\n"), db,
                                 Relation(QStringLiteral("ColoursToTaxa1"), colours, taxa,
                                          QStringLiteral("ColourTerm"), QStringLiteral("FlowerColour1")))
           && RelationUnlessPresent(step, QStringLiteral("Error 643136:\n"), db,
                                    Relation(QStringLiteral("ColoursToTaxa2"), colours, taxa,
                                             QStringLiteral("ColourTerm"), QStringLiteral("FlowerColour2")));
}

// Makes ObservatoryID a unique text key that Plots.KavObs refers to. The old relation and index
// are removed first, as they stand in the way of redefining the column. Then blank identifiers are
// filled, both columns are redefined as text of 20, and index and relation are made anew.
bool UpdateStep20151117(StepContext& c)
{
    const char* step = "UpdateStep20151117";
    dao::Database& db = c.db;
    const QString observatories = QStringLiteral("Observatories");
    {
        CTabDef td(db);
        td.Open(observatories);
        // A Notes field that is there is reported and kept, and the step goes on.
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Notes")))
            TellFieldExists(845654, observatories, QStringLiteral("Notes"));
        else
            CreateFields(td, {{"Notes", dao::dbMemo, 0, kVariable, true, "", false, 7}});
        td.Close();
    }
    // The relation goes before the index, because the engine does not drop an index that a
    // relation still uses.
    if (!CDBStructureFunctions::DeleteRelation(db, observatories, QStringLiteral("Plots")))
        return false;
    {
        CTabDef td(db);
        td.Open(observatories);
        if (!deleteIndexByNameOrField(td, QStringLiteral("ObservatoryID")))
            return false;
        td.Close();
    }
    // Observatories without an identifier get distinct ones ("unknown", "unknown_1", ...),
    // so the unique index can be made.
    {
        // All identifiers are collected before the first new one is given out, so a generated name
        // cannot clash with one that stands further down the table. Lower case makes "Unknown"
        // block "unknown".
        QSet<QString> used;
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [ID], [ObservatoryID] FROM [Observatories] ORDER BY [ID]"));
        for (; !rs.IsEOF(); rs.MoveNext())
            used.insert(rs.GetFieldValue(1).ToText().toLower());
        // Carried over from record to record, so numbers that were tried once are not tried again.
        int next = 0;
        // Requery runs the query again and starts the second pass at its first record.
        for (rs.Requery(); !rs.IsEOF(); rs.MoveNext()) {
            if (!rs.GetFieldValue(1).ToText().isEmpty())
                continue;
            QString id;
            // With next at 0 the candidate is "unknown", and next becomes 1 before the test. If
            // "unknown" is taken, the loop tries "unknown_1" with next at 2, and so on. The comma
            // expression raises next on each round, including the successful one, so the following
            // blank record starts with a fresh number.
            do
                id = next == 0 ? QStringLiteral("unknown") : QStringLiteral("unknown_%1").arg(next);
            while (++next, used.contains(id));
            // The new name counts as used at once, or a later blank record could receive it too.
            used.insert(id);
            rs.Edit();
            rs.SetFieldValue(QStringLiteral("[ObservatoryID]"), id);
            rs.Update();
        }
    }
    // The name stays and the definition changes. The column becomes required and refuses empty
    // text, so the blanks had to be filled beforehand.
    Redefine(step, db, QStringLiteral("[Observatories]"), QStringLiteral("ObservatoryID"),
             QStringLiteral("ObservatoryID"), dao::dbText, 20, kVariable, false, QStringLiteral("unknown"), true, 5);
    {
        CTabDef td(db);
        td.Open(observatories);
        // Checked first because a second index on the same field would be superfluous. The
        // relation at the end depends on this index being unique.
        if (!HasIndexOn(td, QStringLiteral("ObservatoryID")))
            CreateIndexChecked(step, td, QStringLiteral("ObservatoryID"), false, true, true);
        td.Close();
    }
    // KavObs gets the same type and length as ObservatoryID, as both sides of a relation have to
    // match.
    Redefine(step, db, QStringLiteral("[Plots]"), QStringLiteral("KavObs"), QStringLiteral("KavObs"), dao::dbText, 20,
             kVariable, false, QStringLiteral("unknown"), true, 19);
    // Plots without an observatory now name "unknown", which the observatories must hold.
    AddTermIfMissing(db, "Observatories", "ObservatoryID", "unknown");
    // Observatories is the one side and plots the many side. The outcome of this last call is the
    // result of the step.
    return GuardedRelation(step, QStringLiteral("Error 863254:\n"), db,
                           Relation(QStringLiteral("ObservatoriesToPlots"), observatories, QStringLiteral("Plots"),
                                    QStringLiteral("ObservatoryID"), QStringLiteral("KavObs")));
}

// Adds two grass columns to the habitats, sets them to zero in all records and changes the default
// of the observatory name. Only a field that cannot be created or a failing fill makes the step
// return false.
bool UpdateStep20160121(StepContext& c)
{
    const char* step = "UpdateStep20160121";
    dao::Database& db = c.db;
    const QString habitats = QStringLiteral("Habitats");
    {
        CTabDef td(db);
        td.Open(habitats);
        // Ties each field to the prefix for a failed creation and to the number of the message for
        // a field that is already there.
        static const struct {
            FieldSpec field;
            const char* guard;
            int warning;
        } fields[] = {{{"GramineaeCover", dao::dbDouble, 8, kFixed, false, "0.0", true, 31}, "Error 688975: \n", 546985},
                      {{"GramineaeHeight", dao::dbInteger, 2, kFixed, false, "0", true, 32}, "Error 688976: \n", 546986}};
        for (const auto& f : fields) {
            if (CDBStructureFunctions::FieldExists(td, L(f.field.name)))
                TellFieldExists(f.warning, habitats, L(f.field.name));
            else if (!Guarded(L(f.guard), [&] { td.CreateField(ToFieldInfo(f.field)); }))
                return false;
        }
        td.Close();
    }
    // Runs whether or not the columns were just made, so values found in existing ones go back to
    // 0 as well.
    if (!FillEveryRecord(db, "Habitats", {QStringLiteral("[GramineaeCover]=0.0"), QStringLiteral("[GramineaeHeight]=0")},
                         QStringLiteral("Error 794558:\n")))
        return false;
    // Read in a scope of its own, so that the table definition is released before Redefine works
    // on the same table.
    QString current;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Observatories"));
        current = td.GetFieldInfo(QStringLiteral("ObservatoryName")).defaultValue;
    }
    // The default is written as the two hyphens it is compared with, so a second run
    // leaves it alone.
    if (current != QLatin1StringView("--"))
        Redefine(step, db, QStringLiteral("[Observatories]"), QStringLiteral("ObservatoryName"),
                 QStringLiteral("ObservatoryName"), dao::dbText, 50, kVariable, false, QStringLiteral("--"), true, 6);
    return true;
}

// Reworks the soil columns of the habitats in two parts. The first adds or renames texture and ion
// columns in a fixed order and fills the added ones with one statement. The second moves the texts
// of five old columns into Notes and then deletes those columns. Notes must therefore exist.
bool UpdateStep20160513(StepContext& c)
{
    const char* step = "UpdateStep20160513";
    dao::Database& db = c.db;
    const QString habitats = QStringLiteral("[Habitats]");
    // The position for the next column, starting behind the last field: 80 fields give 81. It
    // moves on only when a column was added or renamed, so entries that are passed over leave no
    // gap.
    short n = 0;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Habitats"));
        n = short(td.GetFieldCount() + 1);
    }
    // The double quotes are part of the default, which makes it a quoted text for the engine. The
    // fill below writes the same two hyphens as an SQL literal.
    const QString texture = QStringLiteral("\"--\"");
    QStringList fills;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Habitats"));
        if (!CDBStructureFunctions::FieldExists(td, QStringLiteral("TextureClassByHoriba")))
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("TextureClassByHoriba"), dao::dbText, 3,
                                                                kVariable, false, texture, true, n++));
        td.Close();
    }
    // Filled even where the column already existed, unlike the numeric columns below. It also
    // keeps the list of fills from being empty.
    fills << QStringLiteral("[TextureClassByHoriba]='--'");
    if (RedefineIfPresent(step, db, habitats, QStringLiteral("TextureClassByAnalysis"),
                          QStringLiteral("TextureClassBySediment"), dao::dbText, 3, kVariable, false, texture, true, n))
        ++n;
    // '+' adds a numeric column, otherwise the old name is renamed to the new one.
    static const char* const chain[] = {
        "+FineClayHoriba", "+FineClaySediment", "+FineClayFingerTest", "+MiddleClayHoriba",
        "+MiddleClaySediment", "+MiddleClayFingerTest", "+CoarseClaySediment", "+CoarseClayFingerTest",
        "+CoarseClayHoriba", "+TotalClayHoriba", "ClayByAnalysis>TotalClaySediment",
        "ClayByFingerTest>TotalClayFingerTest", "+FineSiltHoriba", "FineSiltByAnalysis>FineSiltSediment",
        "FineSiltByFingerTest>FineSiltFingerTest", "+MiddleSiltHoriba", "MiddleSiltByAnalysis>MiddleSiltSediment",
        "MiddleSiltByFingerTest>MiddleSiltFingerTest", "+CoarseSiltHoriba", "CoarseSiltByAnalysis>CoarseSiltSediment",
        "CoarseSiltByFingerTest>CoarseSiltFingerTest", "+TotalSiltHoriba", "SiltByAnalysis>TotalSiltSediment",
        "SiltByFingerTest>TotalSiltFingerTest", "+FineSandHoriba", "FineSandByAnalysis>FineSandSediment",
        "FineSandByFingerTest>FineSandFingerTest", "+MiddleSandHoriba", "MiddleSandByAnalysis>MiddleSandSediment",
        "MiddleSandByFingerTest>MiddleSandFingerTest", "+CoarseSandHoriba", "CoarseSandByAnalysis>CoarseSandSediment",
        "CoarseSandByFingerTest>CoarseSandFingerTest", "SandByAnalysis>TotalSandSediment",
        "SandByFingerTest>TotalSandFingerTest", "+TotalSandHoriba", "+FineSceletonHoriba", "+FineSceletonSediment",
        "+FineSceletonFingerTest", "+Fluoride", "+Chloride", "+Bromide", "+Nitrate", "+Phosphate", "+Sulfate",
        "+Lithium", "+Sodium", "+Ammonium", "+Potassium", "+Magnesium", "+Calcium"};
    // The order of the chain decides the order of the columns. "+Fluoride" adds a column Fluoride
    // and notes the fill "[Fluoride]=-1", while "SiltByAnalysis>TotalSiltSediment" renames the
    // first to the second and notes no fill.
    for (const char* entry : chain) {
        const QString text = L(entry);
        if (text.startsWith(u'+')) {
            const QString column = text.mid(1);
            CTabDef td(db);
            td.Open(QStringLiteral("Habitats"));
            // A column that exists is told of and taken as it is; the chain goes on.
            const bool existed = CDBStructureFunctions::FieldExists(td, column);
            // The result is the next free position, or a negative number if the column could not
            // be made. It is used only when the column was missing before, so n stays as it is for
            // an existing one.
            const int next = insertDoubleFieldIfMissing(td, column, n);
            td.Close();
            if (existed)
                continue;
            if (next < 0)
                return false;
            n = short(next);
            // A default takes effect only for records added later, so the existing ones need the
            // same -1 from the fill.
            fills << u'[' + column + QStringLiteral("]=-1");
        } else {
            // The old name stands before '>' and the new one behind it. A missing old column is
            // passed over, and n stays for the next entry.
            const QStringList names = text.split(u'>');
            if (RedefineIfPresent(step, db, habitats, names[0], names[1], dao::dbDouble, 8, kFixed, false,
                                  QStringLiteral("-1.0"), true, n))
                ++n;
        }
    }
    if (!FillEveryRecord(db, "Habitats", fills, QStringLiteral("Error 794758:\n")))
        return false;

    static const struct {
        const char* column;
        // The selections leave out records with nothing to carry over: empty text, and for the two
        // intensities also 'unknown'. A Null drops out too, because NOT applied to a comparison
        // with Null is not true.
        const char* select;
        const char* guard;
        const char* notDeleted;
    } folds[] = {
        {"HabitatDescription", "SELECT ID, Notes, HabitatDescription FROM [Habitats] WHERE NOT HabitatDescription=''",
         "Error 895462:\n", "Error 698752: Field Habitats.HabitatDescription couldn't be deleted."},
        {"WindIntensity",
         "SELECT ID, Notes, WindIntensity FROM [Habitats] WHERE NOT (WindIntensity='' OR WindIntensity='unknown')",
         "Error 789564:\n", "Error 789565: Field Habitats.WindIntensity couldn't be deleted."},
        {"WaterIntensity",
         "SELECT ID, Notes, WaterIntensity FROM [Habitats] WHERE NOT (WaterIntensity='' OR WaterIntensity='unknown')",
         "Error 598731:\n", "Error 598732: Field Habitats.WaterIntensity couldn't be deleted."},
        {"REMARKS", "SELECT ID, Notes, REMARKS FROM [Habitats] WHERE NOT REMARKS=''", "Error 785641:\n",
         "Error 785642: Field Habitats.REMARKS couldn't be deleted."},
        {"Foto", "SELECT ID, Notes, Foto FROM [Habitats] WHERE NOT Foto=''", "Error 698751:\n",
         "Error 698753: Field Habitats.Foto couldn't be deleted."},
    };
    for (const auto& f : folds) {
        const QString column = L(f.column);
        // A column that is gone has nothing left to move, so a repeated run does not append its
        // text to Notes a second time.
        if (!TableHasField(db, QStringLiteral("Habitats"), column))
            continue;
        {
            // The recordset lives only in this block, so it no longer holds the table when the
            // column is deleted below.
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenDynaset, L(f.select));
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString value = AsText(rs.GetFieldValue(u'[' + column + u']'));
                const QString notes = AsText(rs.GetFieldValue(QStringLiteral("[Notes]")));
                // Notes "dry" and Foto "12" give "dry; Foto: 12", and with empty notes the result
                // is "Foto: 12". Each fold reads Notes afresh, so a habitat with several old texts
                // collects them in the order of the list.
                const QString text = notes.isEmpty() ? column + QStringLiteral(": ") + value
                                                     : notes + QStringLiteral("; ") + column + QStringLiteral(": ") + value;
                // A failure ends the step here, before the column is deleted, so texts not yet
                // copied remain in it.
                if (!Guarded(L(f.guard), [&] {
                        rs.Edit();
                        rs.SetFieldValue(QStringLiteral("[Notes]"), text);
                        rs.Update();
                    }))
                    return false;
            }
        }
        CTabDef td(db);
        td.Open(QStringLiteral("Habitats"));
        // Reached only when all selected records have been copied.
        if (!deleteFieldIfExists(td, column)) {
            ui::Message(L(f.notDeleted));
            return false;
        }
        td.Close();
    }
    return true;
}

// Gives plots and relevés two free text columns at the end of each table and sets them to empty
// text in all records.
bool UpdateStep20160628(StepContext& c)
{
    dao::Database& db = c.db;
    for (const char* table : {"Plots", "Releves"}) {
        CTabDef td(db);
        td.Open(L(table));
        short n = short(td.GetFieldCount() + 1);
        // The result of the call is added to the position, so only a field that was made uses one
        // up. With 30 fields JokerA gets 31 and JokerB 32, and if JokerA exists already JokerB
        // gets 31.
        for (const char* field : {"JokerA", "JokerB"})
            n = short(n + createFieldIfMissing(td, L(field), dao::dbText, 25, kVariable, true, QString(), false, n));
        td.Close();
    }
    // Existing records would otherwise hold Null in a new column. Both tables share these
    // assignments, and the relevés are filled only if the plots succeeded.
    const QStringList jokers{QStringLiteral("[JokerA]=''"), QStringLiteral("[JokerB]=''")};
    return FillEveryRecord(db, "Plots", jokers, QStringLiteral("Error 648751:\n"))
           && FillEveryRecord(db, "Releves", jokers, QStringLiteral("Error 648752:\n"));
}

// Creates the table of lower plants, then extends the work names by four name parts and a picklist
// flag. The parts are indexed and afterwards computed for each record from its SpeciesName.
bool UpdateStep20160810(StepContext& c)
{
    const char* step = "UpdateStep20160810";
    dao::Database& db = c.db;
    if (!MakeRecordsTable(step, db, QStringLiteral("LowerPlants"), kLowerPlantsFields, 605891,
                          QStringLiteral("Error 584985:\n"), QStringLiteral("Error 584986:\n")))
        return false;

    const QString workNames = QStringLiteral("WorkNames");
    {
        CTabDef td(db);
        td.Open(workNames);
        // The positions are counted from 7 and used up only by fields that are made. With all of
        // them missing, Part_1 to Part_4 get 7 to 10 and the picklist flag gets 11.
        short m = 7;
        for (int i = 1; i <= 4; ++i) {
            const QString name = QStringLiteral("Part_%1").arg(i);
            if (CDBStructureFunctions::FieldExists(td, name))
                TellFieldExists(605906, workNames, name, true);
            else
                td.CreateField(CDBStructureFunctions::MakeFieldInfo(name, dao::dbText, 110, kVariable, true, QString(),
                                                                    false, m++));
        }
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("PicklistLowerPlants")))
            TellFieldExists(605907, workNames, QStringLiteral("PicklistLowerPlants"), true);
        else
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("PicklistLowerPlants"), dao::dbBoolean, 0,
                                                                kFixed, false, QStringLiteral("TRUE"), false, m));
        // The indexes follow in a loop of their own, when all four columns are certain to exist.
        for (int i = 1; i <= 4; ++i)
            if (!createIndexIfMissing(td, QStringLiteral("Part_%1").arg(i), false, 1, false, false, false, false, false,
                                      false))
                return false;
        td.Close();
    }
    // All work names are split again, also those whose part columns were there before, so earlier
    // contents of the parts are replaced.
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [WorkNames]"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Declared inside the loop, so each record starts with four empty texts and nothing of the
        // previous name can remain.
        QString parts[4];
        CStammDatenFunktionen::SplitNameIntoWordParts(AsText(rs.GetFieldValue(QStringLiteral("[SpeciesName]"))),
                                                      parts[0], parts[1], parts[2], parts[3]);
        if (!Guarded(QStringLiteral("Error 648771:\n"), [&] {
                rs.Edit();
                // The array counts from 0 and the columns from 1: parts[0] goes to Part_1 and
                // parts[3] to Part_4.
                for (int i = 0; i < 4; ++i)
                    rs.SetFieldValue(QStringLiteral("[Part_%1]").arg(i + 1), parts[i]);
                rs.Update();
            }))
            return false;
    }
    return true;
}

} // namespace update::steps
