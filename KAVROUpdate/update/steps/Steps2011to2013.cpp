// Steps 20110201 to 20130909: the grid resolution of plots, the photographs' links, the
// relevé structure keyed by relevé number, numeric order columns, the specimens' label
// flags, the landscape notes, the literature codes and the responsible persons re-linked.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"

#include <QHash>
#include <vector>

namespace update::steps {

namespace {

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

// createIndex on the table: opens, creates unless an index starts with the field, closes.
bool IndexOn(dao::Database& db, const char* table, const char* field, bool unique = false, bool required = false)
{
    CTabDef td(db);
    td.Open(L(table));
    const bool ok = createIndexIfMissing(td, L(field), false, 1, false, unique, false, false, false, required);
    td.Close();
    return ok;
}

// deleteIndexIfPresent on the table.
bool DropIndex(dao::Database& db, const char* table, const char* field)
{
    CTabDef td(db);
    td.Open(L(table));
    const bool ok = deleteIndexByNameOrField(td, L(field));
    td.Close();
    return ok;
}

dao::RelationInfo CascadeRelation(const char* name, const char* table, const char* foreignTable, const char* field,
                                  const char* foreignField)
{
    return Relation(L(name), L(table), L(foreignTable), L(field), L(foreignField));
}

// Deletes a field the engine may refuse; false after the step's own message.
bool DeleteFieldOrTell(dao::Database& db, const char* table, const char* field, const char* message)
{
    CTabDef td(db);
    td.Open(L(table));
    if (!deleteFieldIfExists(td, L(field))) {
        ui::Message(L(message));
        return false;
    }
    td.Close();
    return true;
}

} // namespace

bool UpdateStep20110201(StepContext& c)
{
    dao::Database& db = c.db;
    AddFieldsIfMissing(db, QStringLiteral("Plots"),
                       {{"GridResolution", dao::dbDouble, 8, kFixed, false, "1.0", true, 24}});
    if (!GuardedSql(210189, db, QStringLiteral("UPDATE [Plots] SET [GridResolution]= 1.0")))
        return false;
    // Plots with individuals records are mapped on a finer grid.
    Execute(db, {"UPDATE [Plots] SET [GridResolution]=2 WHERE [PlotNumber] IN "
                 "(SELECT [PlotNumber] FROM [Individuals] WHERE [PlotNumber] IS NOT NULL)"});
    return true;
}

bool UpdateStep20110204(StepContext& c)
{
    const char* step = "UpdateStep20110204";
    dao::Database& db = c.db;
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("WorkNames"), QStringLiteral("Photographs"))
        || !DropIndex(db, "Photographs", "SpeciesName"))
        return false;
    Redefine(step, db, QStringLiteral("Photographs"), QStringLiteral("SpeciesName"), QStringLiteral("SpeciesName"),
             dao::dbText, 110, kVariable, false, QStringLiteral("unspecified"), false, 5);
    if (!IndexOn(db, "Photographs", "SpeciesName"))
        return false;
    // The redefinition turns missing names into "unspecified", which the work names must hold.
    AddTermIfMissing(db, "WorkNames", "SpeciesName", "unspecified");
    if (!GuardedRelation(step, QStringLiteral("Error 353810:\n"), db,
                         CascadeRelation("WorkNamesToPhotographs", "WorkNames", "Photographs", "SpeciesName",
                                         "SpeciesName")))
        return false;
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Plots"), QStringLiteral("Photographs"))
        || !DropIndex(db, "Photographs", "PlotNumber") || !IndexOn(db, "Photographs", "PlotNumber"))
        return false;
    return GuardedRelation(step, QStringLiteral("Error 353811:\n"), db,
                           CascadeRelation("PlotsToPhotographs", "Plots", "Photographs", "PlotNumber", "PlotNumber"));
}

bool UpdateStep20110221(StepContext& c)
{
    RedefineIfPresent("UpdateStep20110221", c.db, QStringLiteral("Habitats"), QStringLiteral("TermiteMounds"),
                      QStringLiteral("TermiteMounds"), dao::dbText, 255, kVariable, true, QString(), false, 31);
    resetMainProgramSettings();
    return true;
}

bool UpdateStep20110729(StepContext& c)
{
    dao::Database& db = c.db;
    AddFieldsIfMissing(db, QStringLiteral("Individuals"),
                       {{"LeafCount", dao::dbInteger, 2, kFixed, false, "0", true, 20}});
    if (!GuardedSql(217289, db, QStringLiteral("UPDATE [Individuals] SET [LeafCount]= 0")))
        return false;
    if (TableHasField(db, QStringLiteral("Taxa"), QStringLiteral("StemColour")))
        Execute(db, {"UPDATE [Taxa] SET StemColour='unknown' WHERE StemColour IS NULL",
                     "UPDATE [Taxa] SET StemColour='unknown' WHERE StemColour=''"});
    if (TableHasField(db, QStringLiteral("Specimens"), QStringLiteral("CollectionNumber")))
        Execute(db, {"UPDATE [Specimens] SET CollectionNumber=0 WHERE CollectionNumber IS NULL",
                     "UPDATE [Specimens] SET CollectionNumber=0 WHERE CollectionNumber=''"});
    return true;
}

bool UpdateStep20111005(StepContext& c)
{
    RedefineIfPresent("UpdateStep20111005", c.db, QStringLiteral("Plots"), QStringLiteral("GridOfMap"),
                      QStringLiteral("GridOfMap"), dao::dbText, 50, kVariable, true, QString(), false, 17);
    return true;
}

bool UpdateStep20111024(StepContext& c)
{
    const char* step = "UpdateStep20111024";
    dao::Database& db = c.db;
    const QString header = QStringLiteral("ReleveHeader");
    AddFieldsIfMissing(db, header, {{"ReleveNumber", dao::dbText, 50, kVariable, false, "unspecified_", true, 2}});

    // The relevé numbers of each plot number and date (letter case aside, as the engine
    // compares; an empty date and Null are one).
    auto key = [](const QString& plot, const QString& date) { return plot.toLower() + u'\n' + date.toLower(); };
    QHash<QString, QStringList> numbers;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset,
                QStringLiteral("SELECT [PlotNumber], [Date], [ReleveNumber] FROM [Releves] ORDER BY [ID]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            numbers[key(AsText(rs.GetFieldValue(0)), AsText(rs.GetFieldValue(1)))] << AsText(rs.GetFieldValue(2));
    }
    int withoutPlot = 0;
    int unmatched = 0;
    // Copies of a row for the further relevés of its plot and date: its values by field.
    std::vector<std::vector<std::pair<QString, dao::Value>>> copies;
    if (!numbers.isEmpty()) {
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [ReleveHeader]"), [&](dao::Recordset& rs) {
            const QString plot = AsText(rs.GetFieldValue(QStringLiteral("[PlotNumber]")));
            if (plot.isEmpty()) {
                ++withoutPlot;
                rs.Delete();
                return;
            }
            const auto found = numbers.constFind(key(plot, AsText(rs.GetFieldValue(QStringLiteral("[Date]")))));
            if (found == numbers.cend()) {
                ++unmatched;
                rs.Delete();
                return;
            }
            for (qsizetype i = 1; i < found->size(); ++i) {
                std::vector<std::pair<QString, dao::Value>> values;
                for (int f = 0; f < rs.GetFieldCount(); ++f) {
                    const QString name = rs.GetFieldInfo(f).name;
                    if (name.compare(QLatin1StringView("ID"), Qt::CaseInsensitive) == 0)
                        continue;
                    values.emplace_back(name, name == QLatin1StringView("ReleveNumber") ? dao::Value(found->at(i))
                                                                                         : rs.GetFieldValue(f));
                }
                copies.push_back(std::move(values));
            }
            rs.Edit();
            rs.SetFieldValue(QStringLiteral("[ReleveNumber]"), found->front());
            rs.Update();
        });
    }
    if (!copies.empty()) {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [ReleveHeader] WHERE 0"));
        for (const auto& values : copies) {
            rs.AddNew();
            for (const auto& [name, value] : values)
                rs.SetFieldValue(u'[' + name + u']', value);
            rs.Update();
        }
    }
    if (withoutPlot > 0 || unmatched > 0) {
        QStringList lines;
        if (withoutPlot > 0)
            lines << QStringLiteral("%1 without a plot number").arg(withoutPlot);
        if (unmatched > 0)
            lines << QStringLiteral("%1 whose plot number and date no relevé has").arg(unmatched);
        ui::Message(QStringLiteral("Message 353812: Relevé header records that no relevé takes were removed:\n")
                    + lines.join(u'\n'));
    }

    if (!IndexOn(db, "ReleveHeader", "ReleveNumber"))
        return false;
    if (!GuardedRelation(step, QStringLiteral("Error 353811:\n"), db,
                         CascadeRelation("RelevesToReleveStructure", "Releves", "ReleveHeader", "ReleveNumber",
                                         "ReleveNumber")))
        return false;
    if (!DropIndex(db, "ReleveHeader", "PlotNumber")
        || !CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Plots"), header))
        return false;
    {
        CTabDef td(db);
        td.Open(header);
        td.DeleteField(QStringLiteral("PlotNumber"));
        if (!deleteIndexByNameOrField(td, QStringLiteral("Date")))
            return false;
        td.DeleteField(QStringLiteral("Date"));
        td.Close();
    }
    static const struct {
        const char* field;
        long size;
        short position;
    } terms[] = {{"VegetationClass", 50, 2}, {"LayerCode", 8, 3}};
    for (const auto& t : terms) {
        if (!DropIndex(db, "ReleveHeader", t.field))
            return false;
        // A field the table lacks is made with its definition, so its index can be made. A
        // header without layer codes holds one value per vegetation class for the whole
        // relevé: the layer "Birdview", as an imported relevé's whole-structure rows have it.
        if (!RedefineIfPresent(step, db, header, L(t.field), L(t.field), dao::dbText, t.size, kVariable, true,
                               QString(), false, t.position)) {
            AddFieldsIfMissing(db, header, {Text(t.field, t.size)});
            if (QLatin1StringView(t.field) == QLatin1StringView("LayerCode"))
                db.Execute(QStringLiteral("UPDATE [ReleveHeader] SET [LayerCode]='Birdview'"), dao::dbFailOnError);
        }
        if (!IndexOn(db, "ReleveHeader", t.field))
            return false;
    }
    return renameTable(db, header, QStringLiteral("ReleveStructure"));
}

bool UpdateStep20120314(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("ReleveStructure"),
                       {{"SelectionTemp", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 5},
                        {"SelectionTemp_2", dao::dbBoolean, 1, kFixed, false, "FALSE", false, 6}});
    return true;
}

bool UpdateStep20120321(StepContext& c)
{
    static const struct {
        const char* table;
        int error;
    } tables[] = {{"Photographs", 213439}, {"Synonyms", 213440}, {"WorkNames", 213441}};
    for (const auto& t : tables) {
        AddFieldsIfMissing(c.db, L(t.table), {{"NumericOrder", dao::dbDouble, 8, kFixed, false, "0.0", true, 3}});
        if (!GuardedSql(t.error, c.db, QStringLiteral("UPDATE [%1] SET [NumericOrder]= 0.0").arg(L(t.table))))
            return false;
    }
    return true;
}

bool UpdateStep20120405(StepContext& c)
{
    const char* step = "UpdateStep20120405";
    dao::Database& db = c.db;
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Families"), QStringLiteral("Specimens")))
        return false;
    if (!DeleteFieldOrTell(db, "Specimens", "Family", "Error 639898: Field Specimens.Family couldn't be deleted.")
        || !DropIndex(db, "Specimens", "IDSource"))
        return false;
    RedefineIfPresent(step, db, QStringLiteral("[Specimens]"), QStringLiteral("FieldNoOld"),
                      QStringLiteral("ErroneousNumber"), dao::dbText, 12, kVariable, true, QString(), false, 6);
    RedefineIfPresent(step, db, QStringLiteral("[Specimens]"), QStringLiteral("IDSource"),
                      QStringLiteral("DeterminedBy"), dao::dbText, 50, kVariable, true, QString(), false, 19);
    return true;
}

bool UpdateStep20120716(StepContext& c)
{
    RedefineIfPresent("UpdateStep20120716", c.db, QStringLiteral("[Specimens]"), QStringLiteral("Photo"),
                      QStringLiteral("Photo"), dao::dbText, 255, kVariable, true, QString(), false, 32);
    return true;
}

bool UpdateStep20121113(StepContext& c)
{
    short position = 45;
    for (const char* flag : {"EtikettInclination", "EtikettExposition", "EtikettFineMaterialCover",
                             "EtikettTotalStoneCover", "EtikettLithology"})
        AddFieldsIfMissing(c.db, QStringLiteral("Specimens"),
                           {{flag, dao::dbBoolean, 1, kFixed, false, "FALSE", false, position++}});
    return true;
}

bool UpdateStep20121129(StepContext& c)
{
    dao::Database& db = c.db;
    const QString plots = QStringLiteral("Plots");
    // The landscape notes with the geomorphology appended, checked against the notes'
    // size before anything changes: notes that would be cut are listed and the step fails.
    struct Joined {
        long id;
        QString notes;
    };
    std::vector<Joined> joined;
    if (TableHasField(db, plots, QStringLiteral("Geomorphology"))) {
        long size = 0;
        {
            CTabDef td(db);
            td.Open(plots);
            const dao::FieldInfo f = td.GetFieldInfo(QStringLiteral("NotesLandscape"));
            size = f.type == dao::dbText ? f.size : 0;
        }
        QStringList tooLong;
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset,
                QStringLiteral("SELECT [ID], [PlotNumber], [Geomorphology], [NotesLandscape] FROM [Plots] ORDER BY [ID]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString geomorphology = AsText(rs.GetFieldValue(2));
            if (geomorphology.isEmpty() || geomorphology == QLatin1StringView("unknown"))
                continue;
            const QString notes = AsText(rs.GetFieldValue(3));
            const QString text = notes.isEmpty() ? geomorphology : notes + QStringLiteral("; ") + geomorphology;
            if (size > 0 && text.size() > size)
                tooLong << QStringLiteral("plot '%1': %2 characters").arg(AsText(rs.GetFieldValue(1))).arg(text.size());
            joined.push_back({rs.GetFieldValue(0).ToLong(), text});
        }
        if (!tooLong.isEmpty()) {
            ui::Message(QStringLiteral("Message 794357: The geomorphology cannot be added to the landscape notes of "
                                       "these plots: the notes would be longer than %1 characters. Please shorten "
                                       "them and update again.\n")
                            .arg(size)
                        + ListLines(tooLong));
            return false;
        }
    }
    AddFieldsIfMissing(db, QStringLiteral("Releves"),
                       {{"DiskPastureMetre", dao::dbDouble, 0, kFixed, false, "0.0", false, 16}});
    if (!GuardedSql(213734, db, QStringLiteral("UPDATE [Releves] SET [DiskPastureMetre]= 0.0")))
        return false;
    AddFieldsIfMissing(db, QStringLiteral("Species"), {{"Rank", dao::dbText, 15, kVariable, true, "", false, 10}});
    if (!TableHasField(db, plots, QStringLiteral("Geomorphology")))
        return true;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [ID], [NotesLandscape] FROM [Plots]"));
        for (const Joined& j : joined) {
            if (!rs.FindFirst(QStringLiteral("[ID]=%1").arg(j.id)))
                continue;
            if (!Guarded(QStringLiteral("Error 794358:\n"), [&] {
                    rs.Edit();
                    rs.SetFieldValue(QStringLiteral("[NotesLandscape]"), j.notes);
                    rs.Update();
                }))
                return false;
        }
    }
    return DeleteFieldOrTell(db, "Plots", "Geomorphology", "Error 468764: Field Plots.Geomorphology couldn't be deleted.");
}

bool UpdateStep20130618(StepContext& c)
{
    const char* step = "UpdateStep20130618";
    dao::Database& db = c.db;
    static const char* const citations[] = {"SpecimensLiterature", "SynonymsLiterature", "TaxaLiterature"};
    for (const char* t : citations)
        if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Literature"), L(t)))
            return false;
    static const short positions[] = {4, 3, 3};
    for (size_t i = 0; i < std::size(citations); ++i)
        Redefine(step, db, u'[' + L(citations[i]) + u']', QStringLiteral("LiteratureCode"),
                 QStringLiteral("LiteratureCode"), dao::dbText, 25, kVariable, false, QStringLiteral("unknown"), true,
                 positions[i]);
    if (!DropIndex(db, "Literature", "LiteratureCode"))
        return false;
    Redefine(step, db, QStringLiteral("[Literature]"), QStringLiteral("LiteratureCode"), QStringLiteral("LiteratureCode"),
             dao::dbText, 25, kVariable, false, QStringLiteral("unknown"), true, 3);
    // The redefinition turns missing codes into "unknown", which the literature must hold.
    AddTermIfMissing(db, "Literature", "LiteratureCode", "unknown");
    if (!IndexOn(db, "Literature", "LiteratureCode", true, true))
        return false;
    for (const char* t : citations)
        if (!IndexOn(db, t, "LiteratureCode", false, true))
            return false;
    static const struct {
        const char* name;
        const char* table;
        const char* prefix;
    } relations[] = {{"LiteratureToSpecimensLiterature", "SpecimensLiterature", "Error 794384:\n"},
                     {"LiteratureToSynonymsLiterature", "SynonymsLiterature", "Error 794385:\n"},
                     {"LiteratureToTaxaLiterature", "TaxaLiterature", "Error 794386:\n"}};
    for (const auto& r : relations)
        if (!GuardedRelation(step, L(r.prefix), db,
                             CascadeRelation(r.name, "Literature", r.table, "LiteratureCode", "LiteratureCode")))
            return false;
    RedefineIfPresent(step, db, QStringLiteral("[SpecimensLiterature]"), QStringLiteral("SpecimenFNR"),
                      QStringLiteral("CollectionNumber"), dao::dbText, 12, kVariable, false,
                      QStringLiteral("unspecified"), true, 3);
    if (!IndexOn(db, "Specimens", "CollectionNumber", false, true)
        || !IndexOn(db, "SpecimensLiterature", "CollectionNumber", false, true))
        return false;
    Redefine(step, db, QStringLiteral("[ReleveStructure]"),
             {{QStringLiteral("SelectionTemp"), QStringLiteral("SelectionTemp"), dao::dbBoolean, 1, kFixed, false,
               QStringLiteral("FALSE"), false, 6},
              {QStringLiteral("SelectionTemp_2"), QStringLiteral("SelectionTemp_2"), dao::dbBoolean, 1, kFixed, false,
               QStringLiteral("FALSE"), false, 7}});
    return true;
}

bool UpdateStep20130805(StepContext& c)
{
    const char* step = "UpdateStep20130805";
    dao::Database& db = c.db;
    if (!TableHasField(db, QStringLiteral("ResponsiblePersons"), QStringLiteral("ResponsiblePerson")))
        return false;
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("ResponsiblePersons"), QStringLiteral("Releves"))
        || !CDBStructureFunctions::DeleteRelation(db, QStringLiteral("ResponsiblePersons"), QStringLiteral("Photographs"))
        || !DropIndex(db, "ResponsiblePersons", "ResponsiblePerson"))
        return false;
    Redefine(step, db, QStringLiteral("[ResponsiblePersons]"), QStringLiteral("ResponsiblePerson"),
             QStringLiteral("ResponsiblePerson"), dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 2);
    Redefine(step, db, QStringLiteral("[Releves]"), QStringLiteral("ResponsiblePerson"),
             QStringLiteral("ResponsiblePerson"), dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 6);
    if (!GuardedSql(987468, db, QStringLiteral("UPDATE [Photographs] SET [Photographer]= 'unknown' WHERE [Photographer]=''")))
        return false;
    Redefine(step, db, QStringLiteral("[Photographs]"), QStringLiteral("Photographer"), QStringLiteral("Photographer"),
             dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 8);
    // The redefinitions turn missing persons into "unknown", which the persons must hold.
    AddTermIfMissing(db, "ResponsiblePersons", "ResponsiblePerson", "unknown");
    if (!IndexOn(db, "ResponsiblePersons", "ResponsiblePerson", true, true) || !IndexOn(db, "Releves", "ResponsiblePerson")
        || !IndexOn(db, "Photographs", "Photographer"))
        return false;
    if (!GuardedRelation(step, QStringLiteral("Error 634845:\n"), db,
                         CascadeRelation("ResponsiblePersonsToReleves", "ResponsiblePersons", "Releves",
                                         "ResponsiblePerson", "ResponsiblePerson"))
        || !GuardedRelation(step, QStringLiteral("Error 634846:\n"), db,
                            CascadeRelation("ResponsiblePersonsToPhotographs", "ResponsiblePersons", "Photographs",
                                            "ResponsiblePerson", "Photographer")))
        return false;
    resetMainProgramSettings();
    return true;
}

bool UpdateStep20130812(StepContext& c)
{
    const char* step = "UpdateStep20130812";
    dao::Database& db = c.db;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Photographs"));
        if (!td.GetFieldInfo(QStringLiteral("Photographer")).allowZeroLength)
            return true;
    }
    if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("ResponsiblePersons"), QStringLiteral("Photographs")))
        return false;
    if (!GuardedSql(987468, db, QStringLiteral("UPDATE [Photographs] SET [Photographer]= 'unknown' WHERE [Photographer]=''")))
        return false;
    if (!DropIndex(db, "Photographs", "Photographer"))
        return false;
    Redefine(step, db, QStringLiteral("[Photographs]"), QStringLiteral("Photographer"), QStringLiteral("Photographer"),
             dao::dbText, 40, kVariable, false, QStringLiteral("unknown"), true, 8);
    AddTermIfMissing(db, "ResponsiblePersons", "ResponsiblePerson", "unknown");
    if (!IndexOn(db, "Photographs", "Photographer"))
        return false;
    return GuardedRelation(step, QStringLiteral("Error 634846:\n"), db,
                           CascadeRelation("ResponsiblePersonsToPhotographs", "ResponsiblePersons", "Photographs",
                                           "ResponsiblePerson", "Photographer"));
}

} // namespace update::steps
