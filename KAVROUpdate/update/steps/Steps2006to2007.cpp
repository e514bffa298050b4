// Steps 20061030 to 20070110: the reorganisation of January 2007. New vegetation-class
// terms, the main tables' present names, a relevé for every plot number and date in use
// (which takes over the persons and field books of five tables), collection numbers, and
// geomorphology terms of 25 characters tied to the plots again.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

#include <QHash>

namespace update::steps {

namespace {

// Matches the old term exactly and with regard to case, so the caller has to trim the text first.
// Whatever isn't in the left column becomes "unknown", and that includes an empty text and a term
// already in its new form: "Graminoid annuals" gives "Graminoid annual", but "Graminoid annual"
// itself gives "unknown". The mapping must therefore be applied to a record only once.
QString VegetationClass(const QString& old)
{
    static const char* const terms[][2] = {
        {"Herbaceous annuals", "Herbaceous annual"},
        {"Graminoid annuals", "Graminoid annual"},
        {"Hemi-Cryptophytes", "Herbaceous perennial"},
        {"Perennial graminoids", "Graminoid perennial"},
        {"Epiphytes (independent from size)", "Epiphytes"},
        {"e.g. Taxa", "Free text"},
        {"Classification", "Total Cover"},
    };
    for (const auto& [from, to] : terms)
        if (old == QLatin1StringView(from))
            return QString::fromLatin1(to);
    return QStringLiteral("unknown");
}

// The names of the table's fields.
QStringList FieldNames(dao::Database& db, const QString& table)
{
    dao::TableDef td(db);
    td.Open(table);
    QStringList names;
    for (int i = 0; i < td.GetFieldCount(); ++i)
        names << td.GetFieldInfo(i).name;
    return names;
}

// The fields a walk reads, for its SELECT: the needed ones and the extra ones; every field ("*")
// where the table lacks a needed one, so that the walk fails as it would over all of them.
QString FieldsOrAll(const QStringList& names, const QStringList& needed, const QStringList& extra)
{
    QStringList fields;
    // Needed names are looked up without regard to case, but the SELECT takes the spelling of the
    // needed list. With PNR and Date present and Fieldbook as the extra field, the result is
    // "[PNR], [Date], [Fieldbook]".
    for (const QString& f : needed) {
        if (!names.contains(f, Qt::CaseInsensitive))
            return QStringLiteral("*");
        fields << u'[' + f + u']';
    }
    // Extra fields aren't checked against the table, so a caller may pass only those it has
    // already found there; another one would make the SELECT name a field that doesn't exist.
    for (const QString& f : extra)
        fields << u'[' + f + u']';
    return fields.join(QStringLiteral(", "));
}

// The name of the first relation from the table to the foreign table (exact names), the one
// that deleting the relation between them deletes; empty when there is none.
QString FirstRelation(dao::Database& db, const QString& table, const QString& foreignTable)
{
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        if (r.table == table && r.foreignTable == foreignTable)
            return r.name;
    }
    // No match is a normal outcome, and the caller then leaves this parent table out of its list
    // of relations to delete.
    return QString();
}

// The tables whose persons and field books move to the relevés.
constexpr const char* kPersonTables[] = {"Plots", "Habitat", "LandUse", "Species", "Individuals"};

// The records whose person or field book differs from the one their relevé took over.
QStringList DifferingPersonsAndFieldbooks(dao::Database& db, int& count)
{
    // The count is only raised here, never reset, so the caller has to start it at 0. It goes up
    // once for each line added, even when both the person and the field book of a record differ.
    QStringList lines;
    // The person and field book of the first relevé of each plot number and date, by the key
    // its criterion finds it by.
    QHash<QString, std::pair<QString, QString>> kept;
    {
        dao::Recordset releves(&db);
        releves.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Releves]"), dao::dbReadOnly);
        for (; !releves.IsEOF(); releves.MoveNext()) {
            const QString key = ReleveKeyOfRecord(releves.GetFieldValue(QStringLiteral("[PNR]")),
                                                  releves.GetFieldValue(QStringLiteral("[Date]")));
            // Relevés without a key can't be found by plot and date and are left out. The contains
            // test is what keeps the first relevé of a key, because QHash::insert would replace
            // its value with that of a later one.
            if (!key.isEmpty() && !kept.contains(key))
                kept.insert(key, {AsText(releves.GetFieldValue(QStringLiteral("[ResponsiblePerson]"))),
                                  AsText(releves.GetFieldValue(QStringLiteral("[Fieldbook]")))});
        }
    }
    const QString personColumn = QStringLiteral("[ResponsiblePerson]");
    const QString fieldbookColumn = QStringLiteral("[Fieldbook]");
    for (const char* table : kPersonTables) {
        bool person = false;
        bool fieldbook = false;
        {
            CTabDef td(db);
            td.Open(QString::fromLatin1(table));
            person = CDBStructureFunctions::FieldExists(td, QStringLiteral("ResponsiblePerson"));
            fieldbook = CDBStructureFunctions::FieldExists(td, QStringLiteral("Fieldbook"));
        }
        // A table that has neither field has nothing to compare. One that has just one of them is
        // still walked, and the flags keep the comparison below from reading the field it lacks.
        if (!person && !fieldbook)
            continue;
        QStringList extra;
        if (person)
            extra << QStringLiteral("ResponsiblePerson");
        if (fieldbook)
            extra << QStringLiteral("Fieldbook");
        const QString fields = FieldsOrAll(FieldNames(db, QString::fromLatin1(table)),
                                           {QStringLiteral("ID"), QStringLiteral("PNR"), QStringLiteral("Date")}, extra);
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT %1 FROM [%2]").arg(fields, QLatin1StringView(table)),
                dao::dbReadOnly);
        // The relevé of the record before, for the records of the same plot and date after it.
        QString lastPlot;
        QString lastDate;
        // This iterator is kept from one record to the next, which works because the hash isn't
        // changed after it was filled above. An insertion inside the loop could invalidate it.
        auto releve = kept.constEnd();
        bool looked = false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString plot = AsText(rs.GetFieldValue(QStringLiteral("[PNR]")));
            const QString date = AsText(rs.GetFieldValue(QStringLiteral("[Date]")));
            // Records without a real plot number are not compared, so they never show up in the
            // list, although their person and field book are deleted later with the fields.
            if (plot.isEmpty() || plot == QLatin1StringView("unspecified"))
                continue;
            // The hash is searched again only when plot or date changes. A search without result
            // is remembered too: after a miss, the following records of the same plot and date are
            // skipped without a new search.
            if (!looked || plot != lastPlot || date != lastDate) {
                releve = kept.constFind(ReleveKeyOfCriterion(plot, date));
                lastPlot = plot;
                lastDate = date;
                looked = true;
            }
            if (releve == kept.constEnd())
                continue;
            QStringList differences;
            // A value that isn't text, such as Null, counts as "unknown", while an empty text
            // stays empty. So Null against a relevé's "Unknown" is no difference, as case is
            // ignored, but an empty text against "unknown" is one. The has flag comes first
            // because the column isn't in the SELECT when the table lacks it.
            auto compare = [&](bool has, const QString& column, bool ofPerson, const char* what) {
                if (!has)
                    return;
                const dao::Value v = rs.GetFieldValue(column);
                const QString own = v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QStringLiteral("unknown");
                const QString& its = ofPerson ? releve->first : releve->second;
                if (own.compare(its, Qt::CaseInsensitive) != 0)
                    differences << QStringLiteral("%1 '%2' (relevé: '%3')")
                                       .arg(QLatin1StringView(what), own, its);
            };
            compare(person, personColumn, true, "person");
            compare(fieldbook, fieldbookColumn, false, "field book");
            if (differences.isEmpty())
                continue;
            ++count;
            // All values go into one arg call, which fills the places in a single pass. With
            // chained calls, a "%1" inside a plot number or a name would be taken for a place to
            // fill.
            lines << QStringLiteral("[%1] [ID] %2, plot '%3', date '%4': %5")
                         .arg(QLatin1StringView(table), rs.GetFieldValue(QStringLiteral("[ID]")).ToText(), plot,
                              date, differences.join(QStringLiteral(", ")));
        }
    }
    return lines;
}

} // namespace

bool UpdateStep20061030(StepContext& c)
{
    // Every record of the table is rewritten, also one whose term isn't known, which loses its old
    // text to "unknown". Running this over records already converted would turn their new terms
    // into "unknown" as well.
    ForEachRecord("UpdateStep20061030", c.db, QStringLiteral("SELECT * FROM [ReleveHeader]"), [](dao::Recordset& rs) {
        const QString term = VegetationClass(AsText(rs.GetFieldValue(QStringLiteral("[VegetationClass]"))).trimmed());
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("[VegetationClass]"), term);
        rs.Update();
    });
    return true;
}

// The order inside this step matters: fields are added under the old table names, then the tables
// are renamed, and only then is [Releves] tied to its parents, one of which is [Plots], a name
// that exists only after the renaming.
bool UpdateStep20070104(StepContext& c)
{
    const char* step = "UpdateStep20070104";
    dao::Database& db = c.db;
    // [PlotLandUse] still has its old name here and becomes [LandUse] further down, so this loop
    // has to stay before the renaming.
    for (const char* table : {"Habitat", "PlotLandUse", "Individuals"})
        AddFieldsIfMissing(db, QString::fromLatin1(table),
                           {{"NumericOrder", dao::dbDouble, 0, kFixed, false, "0.0", false, 0}});
    static const char* const renames[][2] = {
        {"Species", "Taxa"}, {"PlotData", "Plots"}, {"PlotLandUse", "LandUse"},
        {"SpeciesDistribution", "TaxaDistribution"}, {"SpeciesLiterature", "TaxaLiterature"},
        {"SpecOccurr", "Species"},
    };
    // The pairs are worked through from first to last. [Species] must become [Taxa] before
    // [SpecOccurr] can take over the name [Species]; the other way round, two tables would claim
    // the same name.
    for (const auto& [from, to] : renames)
        renameTable(db, QString::fromLatin1(from), QString::fromLatin1(to));
    // Plot number and date are texts here, of up to 12 and 8 characters. "unspecified" as the
    // default plot number is the same word that the comparison of persons and field books passes
    // over.
    CreateTable(db, QStringLiteral("Releves"),
                {{"ID", dao::dbLong, 4, kCounter, false, "0", true, 1},
                 {"PNR", dao::dbText, 12, kVariable, false, "unspecified", true, 2},
                 {"Date", dao::dbText, 8, kVariable, true, "", false, 3},
                 {"ReleveNumber", dao::dbText, 50, kVariable, false, "unspecified_", true, 4},
                 {"ResponsiblePerson", dao::dbText, 25, kVariable, true, "", false, 5},
                 {"Fieldbook", dao::dbText, 30, kVariable, true, "", false, 6},
                 {"Notes", dao::dbMemo, 0, kVariable, true, "", false, 7},
                 {"Photo", dao::dbText, 255, kVariable, true, "", false, 8},
                 {"NumericOrder", dao::dbDouble, 8, kFixed, false, "0.0", false, 9},
                 {"Selection", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 10},
                 {"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 11}});
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Releves"));
        // [ID] is the primary key and [ReleveNumber] is unique too, so at most one relevé can hold
        // its default "unspecified_". [PNR] and [Date] get plain indexes, since a plot has several
        // relevés and a date occurs on many plots. The indexes alone therefore don't prevent two
        // relevés with the same plot and date.
        for (const auto& [field, primary, unique] :
             {std::tuple{"ID", true, true}, std::tuple{"ReleveNumber", false, true},
              std::tuple{"PNR", false, false}, std::tuple{"Date", false, false}}) {
            dao::IndexInfo ix;
            makeIndexInfo(ix, QString::fromLatin1(field), primary, unique);
            td.CreateIndex(ix);
        }
        td.Close();
    }
    // In each of these relations [Releves] is the foreign table, and the linking field has the
    // same name on both sides, which is why one field name per entry is enough.
    for (const auto& [name, table, field] :
         {std::tuple{"Plots_to_Releves", "Plots", "PNR"},
          std::tuple{"ResponsiblePersons_to_Releves", "ResponsiblePersons", "ResponsiblePerson"},
          std::tuple{"Fieldbooks_to_Releves", "Fieldbooks", "Fieldbook"}})
        CreateRelationChecked(step, db, Relation(QString::fromLatin1(name), QString::fromLatin1(table),
                                                 QStringLiteral("Releves"), QString::fromLatin1(field),
                                                 QString::fromLatin1(field)));
    return true;
}

namespace {

// The fields that the relevés are made from, as the walk over the table reads them: the plot
// number and date, with the person and field book where the table has them by these names.
QString ReleveFields(dao::Database& db, const QString& table)
{
    // The person and field book are searched with regard to case, unlike plot number and date, for
    // which FieldsOrAll ignores it. A field spelled otherwise, such as "FieldBook", is not added
    // to the SELECT.
    const QStringList names = FieldNames(db, table);
    QStringList extra;
    for (const char* f : {"ResponsiblePerson", "Fieldbook"})
        if (names.contains(QLatin1StringView(f)))
            extra << QString::fromLatin1(f);
    return FieldsOrAll(names, {QStringLiteral("PNR"), QStringLiteral("Date")}, extra);
}

} // namespace

// Needs the table names and the [Releves] table that UpdateStep20070104 leaves behind, and has to
// run before UpdateStep20070106, which compares the persons and field books with the relevés and
// then deletes them from their tables.
bool UpdateStep20070105(StepContext& c)
{
    static const char* const tables[] = {"Plots", "Habitat", "LandUse", "Species",
                                         "Individuals", "ReleveHeader", "Photographs"};
    int n = 0;
    for (const char* table : tables) {
        const QString name = QString::fromLatin1(table);
        c.progress.Set(QStringLiteral("..construction of releve numbers of table [") + name
                       + QStringLiteral("]..\n") + QStringLiteral("Step: ") + QString::number(++n)
                       + QStringLiteral(" of 8 steps."));
        dao::Recordset set(&c.db);
        set.Open(dao::dbOpenDynaset, QStringLiteral("SELECT %1 FROM [%2]").arg(ReleveFields(c.db, name), name));
        const short plotType = FieldTypes(c.db, table, {"PNR"}).front();
        try {
            // Trailing blanks go from the plot numbers before relevés are made from them, so that
            // "A12 " and "A12" don't count as two plots. The single UPDATE is meant for a field
            // whose type is known and reads as text; otherwise the records are walked.
            SetBasedOrWalk(
                c.db, plotType != 0 && ReadsAsText(plotType),
                [&] {
                    // The WHERE clause limits the writing to records that change: "A12 " has
                    // length 4 against 3 after trimming, whereas "A12" is left alone. A Null plot
                    // number gives Null in the comparison and isn't touched.
                    c.db.Execute(QStringLiteral("UPDATE [%1] SET [PNR]=%2 WHERE length([PNR])<>length(%2)")
                                     .arg(name, SqlTrimmedRight(QStringLiteral("[PNR]"))),
                                 dao::dbFailOnError);
                    // The UPDATE goes past the record set, which was opened before it, so the set
                    // is read anew before relevés are made from its records.
                    set.Requery();
                },
                [&] { trimPlotNumbers(set); });
            CreateMissingReleves(set, c.db, c.progress);
        } catch (const dao::Error& e) {
            // The last line of the progress text tells how far the work had come, for example
            // "Step: 3 of 8 steps." as set above. The engine's description is appended after arg
            // has run, so a percent sign in it can't be taken for a place to fill.
            const QString at = c.progress.text.section(u'\n', -1).trimmed();
            Fail("UpdateStep20070105",
                 QStringLiteral("no relevé can be made for [%1], %2:\n").arg(name, at) + e.Description());
        }
        set.Close();
    }
    return true;
}

// The differences have to be collected and shown before the loop below, because the deleted fields
// are the only source for them. The names in the list are gone from their tables afterwards.
bool UpdateStep20070106(StepContext& c)
{
    dao::Database& db = c.db;
    int count = 0;
    const QStringList lines = DifferingPersonsAndFieldbooks(db, count);
    if (count > 0)
        ui::Message(QStringLiteral("Message 286751: The responsible persons and field books of the plots, "
                                   "habitats, land uses, species records and individuals are now kept "
                                   "in the relevés, one of each for a plot and date.\n"
                                   "%1 records name another person or field book than the relevé of "
                                   "their plot and date; these names are removed:\n")
                        .arg(count)
                        + ListLines(lines),
                    ui::Buttons::Ok, ui::Icon::Information);
    for (const char* table : kPersonTables) {
        const QString name = QString::fromLatin1(table);
        CTabDef td(db);
        td.Open(name);
        // Only fields and relations found to exist go into the two lists, since a database may
        // have lost some of them or never had them.
        QStringList fields;
        for (const char* f : {"ResponsiblePerson", "Fieldbook"})
            if (CDBStructureFunctions::FieldExists(td, QString::fromLatin1(f)))
                fields << QString::fromLatin1(f);
        // The relations and both fields in one structure change; where the engine refuses
        // that, it is undone and each goes on its own.
        QStringList relations;
        for (const char* parent : {"ResponsiblePersons", "Fieldbooks"})
            if (const QString relation = FirstRelation(db, QString::fromLatin1(parent), name); !relation.isEmpty())
                relations << relation;
        try {
            td.DeleteRelationsAndFields(relations, fields);
        } catch (const dao::Error&) {
            // The relations go before the fields they use, as a field that takes part in a
            // relation can't be deleted. These two calls are outside the inner try, so an error
            // from them ends the step.
            CDBStructureFunctions::DeleteRelation(db, QStringLiteral("ResponsiblePersons"), name);
            CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Fieldbooks"), name);
            // Both fields in one rebuild; where one is refused, each on its own.
            try {
                td.DeleteFields(fields);
            } catch (const dao::Error&) {
                // The last resort has no catch of its own: an error thrown here leaves the step,
                // with the fields deleted before it already gone.
                for (const QString& f : fields)
                    deleteFieldIfExists(td, f);
            }
        }
        td.Close();
    }
    return true;
}

bool UpdateStep20070107(StepContext& c)
{
    dao::Database& db = c.db;
    // The result decides whether the number field is redefined at all: where no index on "FNR"
    // could be removed, the callers below leave that field as it is and show a message.
    auto removeIndex = [&db](const char* table) {
        CTabDef td(db);
        td.Open(QString::fromLatin1(table));
        const bool ok = deleteIndexByNameOrField(td, QStringLiteral("FNR"));
        td.Close();
        return ok;
    };
    auto collectionNumber = [&db](const char* table, const char* field, const char* newName, short position) {
        Redefine("UpdateStep20070107", db, QString::fromLatin1(table), QString::fromLatin1(field),
                                                     QString::fromLatin1(newName), dao::dbText, 12, kVariable, true,
                                                     QString(), false, position);
    };
    // The two redefinitions of [Species] as the redefinition makes each in one rebuild: the
    // values kept, an empty one taking the empty text.
    auto collectionNumbersTogether = [&db] {
        auto number = [](const char* field, const char* newName, short position) {
            return CDBStructureFunctions::FieldRedefinition{QString::fromLatin1(field), QString::fromLatin1(newName),
                                                            dao::dbText, 12, kVariable, true, QString(), false,
                                                            position};
        };
        return CDBStructureFunctions::ChangeFieldDefinitions(
            db, QStringLiteral("Species"),
            {number("FieldNumber", "CollectionNumber", 5), number("FNRstrange", "CollNumberExtern", 6)});
    };
    // The new index is neither primary nor unique, so the same collection number may occur in
    // several records. It can be made only after the redefinition, because it names the field
    // [CollectionNumber].
    auto plainIndex = [&db](const char* table) {
        CTabDef td(db);
        td.Open(QString::fromLatin1(table));
        dao::IndexInfo ix;
        makeIndexInfo(ix, QStringLiteral("CollectionNumber"), false, false);
        td.CreateIndex(ix);
        td.Close();
    };
    if (removeIndex("Species")) {
        // Both numbers in one rebuild where each goes in the rebuild of its own redefinition;
        // otherwise one after the other.
        if (!collectionNumbersTogether()) {
            collectionNumber("Species", "FieldNumber", "CollectionNumber", 5);
            plainIndex("Species");
            collectionNumber("Species", "FNRstrange", "CollNumberExtern", 6);
        } else {
            plainIndex("Species");
        }
    } else {
        // Without the removed index the field number keeps its old name and definition. The
        // external number doesn't depend on that index and is still redefined.
        ui::Message(QStringLiteral("Error 286903: Field [Species].[FieldNumber] couldn't be successfully renamed."));
        collectionNumber("Species", "FNRstrange", "CollNumberExtern", 6);
    }
    if (removeIndex("Specimen")) {
        collectionNumber("Specimen", "FNR", "CollectionNumber", 2);
        plainIndex("Specimen");
    } else {
        ui::Message(QStringLiteral("Error 286904: Field [Specimen].[FieldNumber] couldn't be successfully renamed."));
    }
    bool hasNumber = false;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Photographs"));
        hasNumber = CDBStructureFunctions::FieldExists(td, QStringLiteral("CollectionNumber"));
        td.Close();
    }
    // A [Photographs] table that already has [CollectionNumber] is left alone, as a second field
    // of that name couldn't be made.
    if (!hasNumber)
        collectionNumber("Photographs", "FieldNumber", "CollectionNumber", 9);
    return true;
}

// Takes the relation between terms and plots away, brings both sides into a state that the new one
// accepts, and then ties them again. Each part prepares the next: terms must fit into 25
// characters before the field is redefined, and must differ before the unique index is made.
bool UpdateStep20070108(StepContext& c)
{
    const char* step = "UpdateStep20070108";
    dao::Database& db = c.db;
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Geomorphology"), QStringLiteral("Plots"));
    // Plots without a term, Null or empty, take "unknown", which the relation can find.
    SetBasedOrWalk(
        db, ReadsAsText(FieldTypes(db, "Plots", {"GeomorphETerm"}).front()),
        [&] {
            db.Execute(QStringLiteral("UPDATE [Plots] SET [GeomorphETerm]='unknown' "
                                      "WHERE [GeomorphETerm] IS NULL OR length([GeomorphETerm])=0"),
                       dao::dbFailOnError);
        },
        [&] {
            ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Plots]"), [](dao::Recordset& rs) {
                if (!AsText(rs.GetFieldValue(QStringLiteral("[GeomorphETerm]"))).isEmpty())
                    return;
                rs.Edit();
                rs.SetFieldValue(QStringLiteral("[GeomorphETerm]"), QStringLiteral("unknown"));
                rs.Update();
            });
        });
    {
        dao::Recordset terms(&db);
        terms.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Geomorphology]"));
        // The plots without a term were just given "unknown", so the parent table must have such a
        // record too. Its other texts are set to empty text explicitly, not left to the defaults
        // of the fields.
        if (!terms.FindFirst(QStringLiteral("[EnglishTerm]='unknown'"))) {
            terms.AddNew();
            terms.SetFieldValue(QStringLiteral("[Geomorphology]"), QStringLiteral("unknown"));
            terms.SetFieldValue(QStringLiteral("[EnglishTerm]"), QStringLiteral("unknown"));
            for (const char* field : {"GermanTerm", "FrenchTerm", "ShortDescription", "GeomorphEnvir_1",
                                      "GeomorphEnvir_2", "GeomorphEnvir_3", "GeomorphEnvir_4"})
                terms.SetFieldValue(QString::fromLatin1(field), QString());
            terms.Update();
        }
    }
    {
        // A term longer than 25 characters keeps its first 25; when another term has these
        // already, its end gives way to a running number ("..._1", "..._2").
        constexpr int kTermLength = 25;
        // The search uses a record set of its own, since FindFirst would otherwise move the walk
        // to another record. It has to show the terms that the walk has already shortened; if it
        // didn't, two long terms with the same beginning would both get the same 25 characters.
        dao::Recordset test(&db);
        test.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Geomorphology]"), dao::dbReadOnly);
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Geomorphology]"), [&](dao::Recordset& rs) {
            const QString term = AsText(rs.GetFieldValue(QStringLiteral("[EnglishTerm]")));
            if (term.size() <= kTermLength)
                return;
            const QString others = QStringLiteral(" AND NOT [ID]=")
                                   + QString::number(rs.GetFieldValue(QStringLiteral("[ID]")).ToLong());
            QString cut = term.left(kTermLength);
            // "Alluvial fan with braided channels" is cut to "Alluvial fan with braided", which
            // has 25 characters. If another record has that already, the next try is "Alluvial fan
            // with braid_1": 23 characters and 2 for the number. From "_10" on, 22 characters are
            // kept, so the result never exceeds 25.
            for (int n = 1; test.FindFirst(QStringLiteral("[EnglishTerm]=") + Quoted(cut) + others); ++n) {
                const QString number = u'_' + QString::number(n);
                cut = term.left(kTermLength - number.size()) + number;
            }
            rs.Edit();
            // The full term is saved before it is overwritten, behind a semicolon at the end of
            // the description: "steep" becomes "steep;" followed by the term. An empty description
            // then begins with the semicolon.
            rs.SetFieldValue(QStringLiteral("[ShortDescription]"),
                             AsText(rs.GetFieldValue(QStringLiteral("[ShortDescription]"))) + u';' + term);
            rs.SetFieldValue(QStringLiteral("[EnglishTerm]"), cut);
            rs.Update();
        });
    }
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Geomorphology"));
        // The old index goes before the field is redefined and is made anew afterwards, in the
        // same order as for the collection numbers.
        deleteIndexByNameOrField(td, QStringLiteral("EnglishTerm"));
        td.Close();
    }
    Redefine("UpdateStep20070108", db, QStringLiteral("Geomorphology"), QStringLiteral("EnglishTerm"),
                                                 QStringLiteral("EnglishTerm"), dao::dbText, 25, kVariable, false,
                                                 QStringLiteral("unknown"), true, 0);
    // The index comes before the relation because a relation that the engine enforces needs a
    // unique index on the field of its parent table.
    CreateIndexChecked(step, db, QStringLiteral("Geomorphology"), QStringLiteral("EnglishTerm"), false, true);
    CreateRelationChecked(step, db, Relation(QStringLiteral("Geomorphology_to_Plots"), QStringLiteral("Geomorphology"),
                                             QStringLiteral("Plots"), QStringLiteral("EnglishTerm"),
                                             QStringLiteral("GeomorphETerm")));
    return true;
}

bool UpdateStep20070109(StepContext& c)
{
    // These are the same three working fields that [Releves] got when it was created. A field that
    // is already there is passed over, so the step can be repeated.
    AddFieldsIfMissing(c.db, QStringLiteral("Geomorphology"),
                       {{"NumericOrder", dao::dbDouble, 0, kFixed, false, "0.0", false, 0}, Flag("Selection"),
                        Flag("SelectionTemp")});
    return true;
}

} // namespace update::steps
