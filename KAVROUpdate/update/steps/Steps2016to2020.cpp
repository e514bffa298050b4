// Steps 20161103 to 20200811: the animals table, the photographs' determination and common
// names, work columns and their defaults, habitat types and biomes, second collectors,
// nitrite, the renamed soil and site columns of habitats, and the placed plot columns.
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

// One byte becomes one character, which is enough for the ASCII names, defaults and statements of
// these steps.
QString L(const char* text)
{
    return QString::fromLatin1(text);
}

const char* const kRunTheCheck = "Please run the KAVROCheck tool after the update has finished. "
                                 "If there is something wrong please call the support.";

// The position of a field that a new one is placed by; a table that lacks it fails the step
// with the engine's error.
short PositionOf(CTabDef& td, const QString& field)
{
    return td.GetFieldInfo(field).ordinalPosition;
}

// Adds the field unless present; present, it is told of with its number and false.
bool AddOrTell(CTabDef& td, const QString& table, const FieldSpec& spec, int message)
{
    const QString name = L(spec.name);
    // Only the name is compared. A field of another type or size counts as present too and is left
    // unaltered. The steps below pass the false on as their own result, so a field that is already
    // there ends them.
    if (CDBStructureFunctions::FieldExists(td, name)) {
        TellFieldExists(message, table, name);
        return false;
    }
    td.CreateField(ToFieldInfo(spec));
    return true;
}

// "text n" with zero length allowed, not required: a work or notes column.
FieldSpec TextAt(const char* name, long size, short position, const char* defaultValue = "")
{
    // The true allows zero length and the false means not required. The position comes last in the
    // specification but before the default in the parameters, so that most calls can leave the
    // default out.
    return {name, dao::dbText, size, kVariable, true, defaultValue, false, position};
}

// Each field from index "from" down to "to" (counted from 0 in the definition's order)
// gets the position the function gives it.
template <typename F>
void Place(CTabDef& td, int from, int to, F position)
{
    // Going down from the highest index moves the later fields out of the way first: with i + 2 as
    // position, index 9 goes to 11 before index 8 goes to 10. Indexes beyond the last field are
    // skipped, and a "from" below "to" changes nothing.
    for (int i = from; i >= to && i >= 0; --i)
        if (i < td.GetFieldCount())
            SetFieldOrdinalPosition(td, td.GetFieldInfo(i).name, short(position(i)));
}

// The animals' fields as they are made.
const std::vector<FieldSpec> kAnimalsFields = {
    {"ID", dao::dbLong, 4, kCounter, false, "0", false, 1},
    {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 2},
    {"NumericOrder", dao::dbDouble, 8, kFixed, false, "0.0", true, 3},
    {"PlotNumber", dao::dbText, 12, kVariable, false, "unspecified", true, 4},
    {"Date", dao::dbText, 8, kVariable, true, "", false, 5},
    {"SpeciesName", dao::dbText, 110, kVariable, true, "", false, 6},
    {"Abundance", dao::dbText, 15, kVariable, true, "", false, 7},
    {"FieldName", dao::dbText, 110, kVariable, true, "", false, 8},
    {"CollectionNumber", dao::dbText, 12, kVariable, true, "", false, 9},
    {"Notes", dao::dbMemo, 0, kVariable, true, "", false, 10},
    {"TextTemp_1", dao::dbText, 255, kVariable, true, "", false, 11},
    {"TextTemp_2", dao::dbText, 255, kVariable, true, "", false, 12},
    {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 13},
    {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", true, 14},
};

// Whether the table exists; a missing one is told of with the number.
bool TableThere(dao::Database& db, const QString& table, int missing)
{
    if (CDBStructureFunctions::TableExists(db, table))
        return true;
    TellTableMissing(missing, table);
    return false;
}

} // namespace

// Creates the animals table and gives the work names a picklist flag for animals. It also
// redefines the four name parts so that they are required, refuse empty text and have the default
// "a", which means taking down and rebuilding their indexes.
bool UpdateStep20161103(StepContext& c)
{
    const char* step = "UpdateStep20161103";
    dao::Database& db = c.db;
    if (!MakeRecordsTable(step, db, QStringLiteral("Animals"), kAnimalsFields, 606000, QStringLiteral("Error 606015:\n"),
                          QStringLiteral("Error 606016:\n")))
        return false;

    const QString workNames = QStringLiteral("WorkNames");
    // The default of Part_1 stands for all four parts: if it is "a" already, the whole rework is
    // skipped, index checks included.
    QString partDefault;
    {
        CTabDef td(db);
        td.Open(workNames);
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("PicklistAnimals")))
            TellFieldExists(606017, workNames, QStringLiteral("PicklistAnimals"), true);
        else
            td.CreateField(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("PicklistAnimals"), dao::dbBoolean, 0,
                                                                kFixed, false, QStringLiteral("TRUE"), false, 10));
        partDefault = td.GetFieldInfo(QStringLiteral("Part_1")).defaultValue;
        td.Close();
    }
    if (partDefault != QLatin1StringView("a")) {
        for (int i = 1; i <= 4; ++i) {
            const QString part = QStringLiteral("Part_%1").arg(i);
            {
                CTabDef td(db);
                td.Open(workNames);
                // The index has to go before its column is redefined, and it is made again below.
                // The block releases the table definition before Redefine starts.
                if (!deleteIndexByNameOrField(td, part))
                    return false;
            }
            // Part_1 to Part_4 go to positions 7 to 10, the places they get in UpdateStep20160810
            // when all four are missing.
            Redefine(step, db, QStringLiteral("[WorkNames]"), part, part, dao::dbText, 110, kVariable, false,
                     QStringLiteral("a"), true, short(i + 6));
            CTabDef td(db);
            td.Open(workNames);
            if (!createIndexIfMissing(td, part, false, 1, false, false, false, false, false, true))
                return false;
        }
    }
    // The column's default is TRUE, but the work names present now are set to FALSE. Only names
    // added later start out in the picklist for animals.
    Execute(db, {"UPDATE [WorkNames] SET PicklistAnimals=FALSE WHERE 1"});
    return true;
}

// Adds seven columns to the photographs, directly behind Locality, and fills those that have a
// default other than empty text. It returns false if the table is missing or one of the columns is
// already there.
bool UpdateStep20170112(StepContext& c)
{
    dao::Database& db = c.db;
    const QString photographs = QStringLiteral("Photographs");
    if (!TableThere(db, photographs, 606301))
        return false;
    {
        CTabDef td(db);
        td.Open(photographs);
        const short l = PositionOf(td, QStringLiteral("Locality"));
        // The members stand in another order than in FieldSpec: here "required" comes before the
        // default. The call in the loop puts them in the right order by name.
        static const struct {
            const char* name;
            short type;
            long size;
            long attributes;
            bool zero;
            bool required;
            const char* defaultValue;
            int message;
        } fields[] = {
            {"Sex", dao::dbText, 12, kVariable, false, true, "unknown", 606302},
            {"Age", dao::dbText, 14, kVariable, false, true, "unknown", 606303},
            {"CfSpecies", dao::dbBoolean, 1, kFixed, false, true, "FALSE", 606304},
            {"Determinator", dao::dbText, 40, kVariable, false, true, "unknown", 606305},
            {"CommonName", dao::dbText, 50, kVariable, true, false, "", 606306},
            {"Language", dao::dbText, 15, kVariable, true, false, "unknown", 606307},
            {"ForeignKey", dao::dbText, 12, kVariable, true, false, "", 606308},
        };
        // With Locality at position 8, Sex gets 9, Age 10 and so on up to ForeignKey at 15. A
        // present field ends the step, and the fields added before it stay.
        short offset = 1;
        for (const auto& f : fields)
            if (!AddOrTell(td, photographs,
                           {f.name, f.type, f.size, f.attributes, f.zero, f.defaultValue, f.required, short(l + offset++)},
                           f.message))
                return false;
        td.Close();
    }
    // New columns are not filled by their defaults in records that exist already. CommonName and
    // ForeignKey are left out, as their default is empty.
    Execute(db, {"UPDATE [Photographs] SET Sex='unknown' WHERE 1", "UPDATE [Photographs] SET Age='unknown' WHERE 1",
                 "UPDATE [Photographs] SET CfSpecies=FALSE WHERE 1",
                 "UPDATE [Photographs] SET Determinator='unknown' WHERE 1",
                 "UPDATE [Photographs] SET Language='unknown' WHERE 1"});
    return true;
}

// Makes room for common names in two languages: the present pair is renamed with a 1 at the end,
// and a second pair with a 2 is added. CommonName has to exist because its position places the
// others, while a missing Language is passed over.
bool UpdateStep20170925(StepContext& c)
{
    const char* step = "UpdateStep20170925";
    dao::Database& db = c.db;
    const QString photographs = QStringLiteral("Photographs");
    if (!TableThere(db, photographs, 606321))
        return false;
    // Declared outside the block because the table definition must be released before Redefine,
    // while the position is needed by all the calls that follow.
    short position = 0;
    {
        CTabDef td(db);
        td.Open(photographs);
        position = td.GetFieldInfo(QStringLiteral("CommonName")).ordinalPosition;
    }
    Redefine(step, db, QStringLiteral("[Photographs]"), QStringLiteral("CommonName"), QStringLiteral("CommonName1"),
             dao::dbText, 50, kVariable, true, QString(), false, position);
    RedefineIfPresent(step, db, QStringLiteral("[Photographs]"), QStringLiteral("Language"), QStringLiteral("Language1"),
                      dao::dbText, 15, kVariable, true, QStringLiteral("unknown"), false, short(position + 1));
    {
        CTabDef td(db);
        td.Open(photographs);
        if (!AddOrTell(td, photographs, TextAt("CommonName2", 50, short(position + 1)), 606322)
            || !AddOrTell(td, photographs, TextAt("Language2", 15, short(position + 2), "unknown"), 606323))
            return false;
        td.Close();
    }
    // Only the second language is filled. Language1 comes from the old column and is not touched
    // here.
    Execute(db, {"UPDATE [Photographs] SET Language2='unknown' WHERE 1"});
    return true;
}

// Gives six tables two text work columns, placed where SelectionTemp_2 stands, and adds the column
// Biome to the plots. A missing table ends the step, and tables handled before it keep their new
// columns.
bool UpdateStep20171023(StepContext& c)
{
    dao::Database& db = c.db;
    static const struct {
        const char* table;
        // Number of the message for a missing table. The next two are for a TextTemp_1 or
        // TextTemp_2 that is already there.
        int missing;
        int first;   // 0: passed over without a message
        int second;
    } tables[] = {{"WorkNames", 606381, 606382, 606384},          {"Countries", 606385, 0, 0},
                  {"AdministrationUnits", 606387, 606388, 606389}, {"ResponsiblePersons", 606390, 606391, 606392},
                  {"Landscapes", 606393, 606394, 606395},          {"LndscpElements", 606396, 606397, 606398}};
    for (const auto& t : tables) {
        const QString table = L(t.table);
        if (!TableThere(db, table, t.missing))
            return false;
        CTabDef td(db);
        td.Open(table);
        // SelectionTemp_2 must exist in each of the tables. With it at position 12, TextTemp_1
        // gets 12 and TextTemp_2 gets 13.
        const short s = PositionOf(td, QStringLiteral("SelectionTemp_2"));
        // Countries takes this branch. Here existing columns do not end the step, and if
        // TextTemp_1 is present, "added" is 0 and TextTemp_2 takes position s itself.
        if (t.first == 0) {
            const int added = createFieldIfMissing(td, QStringLiteral("TextTemp_1"), dao::dbText, 255, kVariable, true,
                                                   QString(), false, s);
            createFieldIfMissing(td, QStringLiteral("TextTemp_2"), dao::dbText, 255, kVariable, true, QString(), false,
                                 short(s + added));
        } else if (!AddOrTell(td, table, TextAt("TextTemp_1", 255, s), t.first)
                   || !AddOrTell(td, table, TextAt("TextTemp_2", 255, short(s + 1)), t.second)) {
            return false;
        }
        td.Close();
    }
    const QString plots = QStringLiteral("Plots");
    if (!TableThere(db, plots, 606399))
        return false;
    CTabDef td(db);
    td.Open(plots);
    // Biome takes the position that NotesGeneral has at this moment, so the plots must have that
    // field.
    return AddOrTell(td, plots, TextAt("Biome", 100, PositionOf(td, QStringLiteral("NotesGeneral"))), 606400);
}

// Gives the work columns of the same six tables the default "a" and an index each. There is no
// check for missing tables, so it relies on the tables and both columns being there, as they are
// when UpdateStep20171023 has succeeded.
bool UpdateStep20171103(StepContext& c)
{
    const char* step = "UpdateStep20171103";
    dao::Database& db = c.db;
    for (const char* table : {"[WorkNames]", "[Countries]", "[AdministrationUnits]", "[ResponsiblePersons]",
                              "[Landscapes]", "[LndscpElements]"}) {
        const QString name = L(table);
        // Redefine takes the name in brackets, the table definition takes it bare. "[Countries]"
        // has 11 characters, so mid(1, 9) gives "Countries".
        const QString bare = name.mid(1, name.size() - 2);
        for (int i = 1; i <= 2; ++i) {
            const QString field = QStringLiteral("TextTemp_%1").arg(i);
            // Holds the present definition, which is handed back to Redefine piece by piece, so
            // that nothing but the default changes.
            dao::FieldInfo f;
            {
                CTabDef td(db);
                td.Open(bare);
                f = td.GetFieldInfo(field);
            }
            // A default that is "a" already needs no change, but the index below is checked in any
            // case. This lets an interrupted run be taken up again.
            if (f.defaultValue != QLatin1StringView("a")) {
                Redefine(step, db, name, field, field, f.type, f.size, f.attributes, f.allowZeroLength,
                         QStringLiteral("a"), f.required, f.ordinalPosition);
            }
            CTabDef td(db);
            td.Open(bare);
            // Comes after the redefinition, so the index is made on the column in its final form.
            if (!createIndexIfMissing(td, field, false, 1, false, false, false, false, false, true)) {
                ui::Message(QStringLiteral("Message 606401: KAVROUpdate tried to insert index for field ") + name
                            + u'.' + field + QStringLiteral(" but something went wrong. ") + L(kRunTheCheck));
                return false;
            }
        }
    }
    return true;
}

// Adds HabitatType to the plots at the position NotesGeneral has now. A missing table or a
// HabitatType that is already there makes the step return false.
bool UpdateStep20171108(StepContext& c)
{
    dao::Database& db = c.db;
    const QString plots = QStringLiteral("Plots");
    if (!TableThere(db, plots, 607000))
        return false;
    CTabDef td(db);
    td.Open(plots);
    return AddOrTell(td, plots, TextAt("HabitatType", 100, PositionOf(td, QStringLiteral("NotesGeneral"))), 607001);
}

bool UpdateStep20171123(StepContext& c)
{
    dao::Database& db = c.db;
    const QString species = QStringLiteral("Species");
    if (!TableThere(db, species, 608000))
        return false;
    CTabDef td(db);
    td.Open(species);
    // Each new column goes right behind its counterpart. The position of FieldName is read only
    // after 2ndCollNumber has been added, because && evaluates from left to right, so a shift
    // caused by the first column is taken into account. If the first is already present, the
    // second is not tried.
    return AddOrTell(td, species,
                     TextAt("2ndCollNumber", 12, short(PositionOf(td, QStringLiteral("CollectionNumber")) + 1)), 608001)
           && AddOrTell(td, species,
                        TextAt("2ndFieldName", 110, short(PositionOf(td, QStringLiteral("FieldName")) + 1)), 608002);
}

// Adds nitrite right behind nitrate in the habitats and sets it to -1, then redefines PNRALT of
// the plots as text of 30 characters at its present position.
bool UpdateStep20180511(StepContext& c)
{
    const char* step = "UpdateStep20180511";
    dao::Database& db = c.db;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Habitats"));
        const short nitrate = PositionOf(td, QStringLiteral("Nitrate"));
        // An existing Nitrite ends the step before the fill, which would otherwise overwrite its
        // values with -1.
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Nitrite"))) {
            TellFieldExists(609001, QStringLiteral("Habitats"), QStringLiteral("Nitrite"));
            return false;
        }
        // A refusal has been told of; the fill below then fails at the missing field.
        insertDoubleFieldIfMissing(td, QStringLiteral("Nitrite"), short(nitrate + 1));
    }
    if (!Guarded(QStringLiteral("Error 546894:\n"),
                 [&] { db.Execute(QStringLiteral("UPDATE [Habitats] SET [Nitrite]=-1"), dao::dbFailOnError); }))
        return false;
    short position = 0;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Plots"));
        position = PositionOf(td, QStringLiteral("PNRALT"));
    }
    RedefineIfPresent(step, db, QStringLiteral("[Plots]"), QStringLiteral("PNRALT"), QStringLiteral("PNRALT"),
                      dao::dbText, 30, kVariable, true, QString(), false, position);
    return true;
}

// Redefines GeologicalFormation as text of 60 characters under the same name. Its position is read
// first and raised by one, from 20 to 21 for example.
bool UpdateStep20180607(StepContext& c)
{
    short position = 0;
    {
        CTabDef td(c.db);
        td.Open(QStringLiteral("Habitats"));
        position = PositionOf(td, QStringLiteral("GeologicalFormation"));
    }
    RedefineIfPresent("UpdateStep20180607", c.db, QStringLiteral("[Habitats]"), QStringLiteral("GeologicalFormation"),
                      QStringLiteral("GeologicalFormation"), dao::dbText, 60, kVariable, true, QString(), false,
                      short(position + 1));
    return true;
}

// Redefines four habitat columns, three of them under a new name. MicroTopography keeps its name
// and only gets the new definition.
bool UpdateStep20180626(StepContext& c)
{
    static const struct {
        const char* from;
        const char* to;
        short type;
        long size;
        long attributes;
        bool zero;
        bool required;
        const char* defaultValue;
    } renames[] = {
        {"MicroTopography", "MicroTopography", dao::dbText, 60, kVariable, true, false, ""},
        {"O_MAT", "Substrate", dao::dbText, 25, kVariable, true, false, ""},
        {"LITH", "Lithology", dao::dbText, 80, kVariable, true, false, ""},
        {"O_CHEKRU", "AbioticCrust", dao::dbDouble, 8, kFixed, false, true, "0"},
    };
    for (const auto& r : renames) {
        short position = 0;
        {
            CTabDef td(c.db);
            td.Open(QStringLiteral("Habitats"));
            // A column missing under its old name is passed over without a message, so columns
            // renamed by an earlier run do no harm in a second one.
            if (!CDBStructureFunctions::FieldExists(td, L(r.from)))
                continue;
            position = td.GetFieldInfo(L(r.from)).ordinalPosition;
        }
        Redefine("UpdateStep20180626", c.db, QStringLiteral("[Habitats]"), L(r.from), L(r.to), r.type, r.size,
                 r.attributes, r.zero, L(r.defaultValue), r.required, short(position + 1));
    }
    return true;
}

// Adds two text columns to the plots and moves each from the end of the table to its place beside
// a given field. Columns that exist are passed over.
bool UpdateStep20181017(StepContext& c)
{
    dao::Database& db = c.db;
    static const struct {
        const char* field;
        const char* after;   // the field whose position decides
        // The position used when the table lacks the field named in "after".
        short fallback;
        // 1 places the column behind the other field, 0 gives it that field's own position.
        short offset;
        long size;
    } fields[] = {{"BioGeo", "Locality", 10, 1, 50}, {"NotesSmallscEl", "SmallscEl_diameter", 1, 0, 255}};
    for (const auto& f : fields) {
        CTabDef td(db);
        td.Open(QStringLiteral("Plots"));
        if (CDBStructureFunctions::FieldExists(td, L(f.field)))
            continue;
        // With Locality at 9 BioGeo gets 10, which is also its fallback. The second column is
        // looked up in a fresh definition, so it sees the positions the first pass has set.
        const short p = CDBStructureFunctions::FieldExists(td, L(f.after))
                            ? short(td.GetFieldInfo(L(f.after)).ordinalPosition + f.offset)
                            : f.fallback;
        // Taken before the new field is added, so n is the number of old fields and also the index
        // of the new one.
        const int n = td.GetFieldCount();
        createFieldIfMissing(td, L(f.field), dao::dbText, f.size, kVariable, true, QString(), true, short(n + 1));
        // Spreads the fields behind the place in steps of ten: with n = 40 and p = 10, indexes 40
        // to 11 get 400 to 110. Where p is not below n, nothing moves.
        Place(td, n, p + 1, [](int i) { return 10 * i; });
        // Must come last, because the new field is itself at the end of the range that was just
        // moved.
        SetFieldOrdinalPosition(td, L(f.field), p);
    }
    return true;
}

// Adds two work columns to the plots, the first behind NotesLocalTopo and the second behind the
// first. The order of the entries matters, since TextTemp_2 looks up the position TextTemp_1 has
// just been given.
bool UpdateStep20191228(StepContext& c)
{
    dao::Database& db = c.db;
    static const struct {
        const char* field;
        const char* after;
        short fallback;
    } fields[] = {{"TextTemp_1", "NotesLocalTopo", 10}, {"TextTemp_2", "TextTemp_1", 1}};
    for (const auto& f : fields) {
        CTabDef td(db);
        td.Open(QStringLiteral("Plots"));
        if (CDBStructureFunctions::FieldExists(td, L(f.field)))
            continue;
        const short p = CDBStructureFunctions::FieldExists(td, L(f.after))
                            ? short(td.GetFieldInfo(L(f.after)).ordinalPosition + 1)
                            : f.fallback;
        createFieldIfMissing(td, L(f.field), dao::dbText, 255, kVariable, true, QString(), false,
                             short(td.GetFieldCount() + 1));
        const int n = td.GetFieldCount();
        // Frees position p by moving the fields from there on one place up. With 40 fields and p =
        // 12, indexes 39 to 11 get 41 to 13, so 12 is vacant for the new field. This presumes
        // positions that run on from 1 without gaps.
        Place(td, n - 1, p - 1, [](int i) { return i + 2; });
        SetFieldOrdinalPosition(td, L(f.field), p);
    }
    return true;
}

// Redefines three existing columns under their own names, none of them required, and then sets
// their positions again. A column that its table lacks is passed over.
bool UpdateStep20200110(StepContext& c)
{
    const char* step = "UpdateStep20200110";
    dao::Database& db = c.db;
    static const struct {
        const char* table;
        const char* field;
        short type;
        long size;
        long attributes;
        bool zero;
        const char* defaultValue;
    } fields[] = {{"Plots", "BioGeo", dao::dbText, 50, kVariable, true, ""},
                  {"Plots", "NotesSmallscEl", dao::dbText, 255, kVariable, true, ""},
                  {"Specimens", "EtikettPlotnumber", dao::dbBoolean, 1, kFixed, false, "FALSE"}};
    for (const auto& f : fields) {
        short position = 0;
        {
            CTabDef td(db);
            td.Open(L(f.table));
            if (!CDBStructureFunctions::FieldExists(td, L(f.field)))
                continue;
            position = td.GetFieldInfo(L(f.field)).ordinalPosition;
        }
        Redefine(step, db, u'[' + L(f.table) + u']', L(f.field), L(f.field), f.type, f.size, f.attributes, f.zero,
                 L(f.defaultValue), false, short(position + 1));
        // Opened anew after Redefine, so that the field count and order are those of the changed
        // table.
        CTabDef td(db);
        td.Open(L(f.table));
        // With the column found at position 10, Redefine gets 11, the fields from index 11 on get
        // 13 and upwards, and the column itself is then set to 12, just ahead of them.
        Place(td, td.GetFieldCount() - 1, position + 1, [](int i) { return i + 2; });
        SetFieldOrdinalPosition(td, L(f.field), short(position + 2));
    }
    return true;
}

} // namespace update::steps
