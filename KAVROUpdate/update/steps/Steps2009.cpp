// Steps 20081119 to 20091127: the cover translation, plant formations and vegetation
// patterns, genera and families from the taxa, photograph places, single fields of habitats,
// specimens, taxa, species records and substitutes, the table of orders and the taxonomic
// tables repaired from the built-in taxonomy.
#include "StepSupport.h"
#include "Steps.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "reference/Taxonomy.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <map>

namespace update::steps {

namespace {

// The values run in the order name, type, size, attributes, zero length allowed, default,
// required, position. The key takes position 1, so the other fields of the term tables start at 2.
constexpr FieldSpec Key()
{
    return {"ID", dao::dbLong, 4, kCounter, false, "0", false, 1};
}
// Flags are required unless the caller says otherwise. [Selection] of the table Orders is the one
// flag here that passes false.
constexpr FieldSpec Flag(const char* name, short position, bool required = true)
{
    return {name, dao::dbBoolean, 1, kFixed, false, "FALSE", required, position};
}
// Memos accept empty text and are not required, so records that already exist need no value when
// such a field is added.
constexpr FieldSpec Memo(const char* name, short position)
{
    return {name, dao::dbMemo, 0, kVariable, true, "", false, position};
}

// A term table with its key, its term and the two indexes.
void CreateTermTable(dao::Database& db, const QString& name, std::initializer_list<FieldSpec> fields,
                     const QString& term)
{
    // The fields are put into the definition before Append and the indexes are made after it. The
    // term index takes the name of its field, so GeneraAndFamilies gets an index "Genus" on
    // [Genus].
    CTabDef td(db);
    td.Create(name);
    CreateFieldsIfMissing(td, fields);
    td.Append();
    td.CreateIndex(Index(QStringLiteral("PrimaryKey"), QStringLiteral("ID"), true, true, true));
    td.CreateIndex(Index(term, term, false, true, true));
    td.Close();
}

// "unknown" or empty (Null counts as empty).
bool IsOpenValue(const QString& v)
{
    // This test decides what the taxonomy repair may overwrite. It compares exactly and does not
    // trim, so "Unknown" or a single blank counts as a filled value and is kept.
    return v.isEmpty() || v == QLatin1StringView("unknown");
}

// The field name goes through as given. Callers here write it with its brackets, as in "[Class]",
// whereas Find adds the brackets itself.
QString Text(dao::Recordset& rs, const char* field)
{
    return AsText(rs.GetFieldValue(QString::fromLatin1(field)));
}

// One write of the taxonomy repair: every value or the record fails the step with the
// write's text, the two names and values, and the engine's description.
struct Write {
    const char* step;
    const char* error;
    // Both labels end with an opening quote, as in "Family = '". Store closes it after the value.
    const char* firstLabel;
    const char* secondLabel;
};

// Adds a record or edits the current one, so for an edit the caller must already stand on the
// right record, by Find or by its own loop. The values are pairs of bracketed field name and text;
// first and second serve the error message and are not written.
void Store(dao::Recordset& rs, bool isNew, const Write& w, std::initializer_list<std::pair<const char*, QString>> values,
           const QString& first, const QString& second)
{
    if (isNew)
        rs.AddNew();
    else
        rs.Edit();
    // With the error "Error 210189:\n", the labels "Family = '" and "Order = '" and the values
    // Rosaceae and Rosales, the text reads "Error 210189:", "Family = 'Rosaceae'", "Order =
    // 'Rosales'" and then the reason, each on its own line.
    auto fail = [&](const QString& reason) {
        Fail(w.step, QString::fromLatin1(w.error) + QString::fromLatin1(w.firstLabel) + first + QStringLiteral("'\n")
                         + QString::fromLatin1(w.secondLabel) + second + QStringLiteral("'\n") + reason);
    };
    for (const auto& [field, value] : values)
        if (!CCommonFunctions::SetFieldValueReporting(QString::fromLatin1(field), value, rs)) {
            // The pending edit is dropped before the failure is reported, so that the recordset is
            // not left in the middle of an AddNew or Edit.
            rs.CancelUpdate();
            fail(QStringLiteral("The value of [%1] cannot be written.").arg(QLatin1StringView(field)));
        }
    try {
        // The engine checks the record as a whole here, so a breach of an index or a relation
        // shows up at this call and not while the single values are set.
        rs.Update();
    } catch (const dao::Error& e) {
        rs.CancelUpdate();
        fail(e.Description());
    }
}

// A hit also makes the found record current. The passes of the taxonomy repair rely on this: they
// read the old value with Text and edit it with Store straight after a successful Find. The field
// name must come without brackets.
bool Find(dao::Recordset& rs, const char* field, const QString& value)
{
    return rs.FindFirst(QStringLiteral("[%1]=").arg(QLatin1StringView(field)) + Quoted(value));
}

} // namespace

bool UpdateStep20081119(StepContext& c)
{
    const QString name = QStringLiteral("CoverTranslation");
    CTableau fields;
    // rows is the number of catalog rows. Rows are counted from 0, so the creation call below gets
    // rows - 1 as the last row: with 5 rows that is 4.
    const int rows = CDBStructureFunctions::FieldCatalogByTable(name, fields, 0);
    if (!CDBStructureFunctions::TableExists(c.db, name)) {
        CTableau indexes;
        const int indexRows = CDBStructureFunctions::IndexCatalogByTable(name, indexes);
        CreateTableFromCatalogRows(c.db, name, fields, rows - 1, indexes, indexRows - 1, true, false);
        return true;
    }
    // The names are collected before anything is redefined, because the loop below changes the
    // table it walks through. Name p is compared with catalog row p, so the order of the fields
    // matters as well as their properties.
    QStringList names;
    {
        CTabDef td(c.db);
        td.Open(name);
        for (int i = 0; i < td.GetFieldCount(); ++i)
            names << td.GetFieldInfo(i).name;
    }
    // The flag is kept across the loop. If the field at index 2 of five differs, the fields at 2,
    // 3 and 4 are all redefined, while those at 0 and 1 stay as they are.
    bool same = true;
    for (int p = 0; p < names.size() && p < rows; ++p) {
        // The definition is opened anew in each round, since the round before may have redefined a
        // field, and it is closed again before Redefine changes the table.
        CTabDef td(c.db);
        td.Open(name);
        const dao::FieldInfo f = td.GetFieldInfo(names[p]);
        td.Close();
        // The first and last characters are cut off to get the bare name: "[Cover]" has 7
        // characters, and mid(1, 5) gives "Cover".
        QString catalogName = fields.GetCellText(p, 1);
        catalogName = catalogName.mid(1, catalogName.size() - 2);
        // Catalog columns 1 to 7 hold name, type, size, attributes, zero length allowed, default
        // and required; column 12 holds the position. Once same is false, the && chain stops and
        // no further field is compared.
        same = same && f.name == catalogName && f.type == fields.GetCellText(p, 2).toInt()
               && f.size == fields.GetCellText(p, 3).toLong() && f.attributes == fields.GetCellText(p, 4).toLong()
               && f.allowZeroLength == (fields.GetCellText(p, 5).toInt() != 0)
               && f.defaultValue == fields.GetCellText(p, 6) && f.required == (fields.GetCellText(p, 7).toInt() != 0)
               && f.ordinalPosition == fields.GetCellLong(p, 12);
        // The key field is left alone even when it differs. For the others the old name and the
        // catalog name are both passed, so a field with another name is renamed and redefined in
        // one go.
        if (!same && names[p] != QLatin1StringView("ID"))
            Redefine("UpdateStep20081119", c.db, name, names[p], catalogName, short(fields.GetCellText(p, 2).toInt()),
                     fields.GetCellText(p, 3).toLong(), fields.GetCellText(p, 4).toLong(),
                     fields.GetCellText(p, 5).toInt() != 0, fields.GetCellText(p, 6),
                     fields.GetCellText(p, 7).toInt() != 0, short(fields.GetCellLong(p, 12)));
    }
    return true;
}

bool UpdateStep20090206(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("LandUses"), {Memo("Notes", 21)});
    CreateTermTable(c.db, QStringLiteral("PlantFormations"),
                    {Key(), Flag("Selection", 2), {"PlantFormation", dao::dbText, 60, kVariable, false, "unknown", true, 3},
                     Flag("SelectionTemp", 4), Flag("SelectionTemp_2", 5)},
                    QStringLiteral("PlantFormation"));
    CreateTermTable(c.db, QStringLiteral("SpecVegPatterns"),
                    {Key(), Flag("Selection", 2), {"SpecVegPattern", dao::dbText, 60, kVariable, false, "unknown", true, 3},
                     Flag("SelectionTemp", 4), Flag("SelectionTemp_2", 5)},
                    QStringLiteral("SpecVegPattern"));
    // The test asks for the new name. After the rename a further call finds SpecVegPattern and
    // skips the redefinition, which needs the old name SpecVegPatterns to work on.
    if (!TableHasField(c.db, QStringLiteral("Releves"), QStringLiteral("SpecVegPattern")))
        Redefine("UpdateStep20090206", c.db, QStringLiteral("Releves"), QStringLiteral("SpecVegPatterns"),
                 QStringLiteral("SpecVegPattern"), dao::dbText, 60, kVariable, false, QStringLiteral("unknown"), true,
                 14);
    return true;
}

bool UpdateStep20090213(StepContext& c)
{
    CreateTermTable(c.db, QStringLiteral("GeneraAndFamilies"),
                    {Key(), Flag("Selection", 2), {"Genus", dao::dbText, 50, kVariable, false, "unspecified", true, 3},
                     {"Family", dao::dbText, 50, kVariable, false, "unknown", true, 4}, Flag("SelectionTemp", 5),
                     Flag("SelectionTemp_2", 6)},
                    QStringLiteral("Genus"));
    // Families is the parent table and GeneraAndFamilies the child, joined on [Family]. The child
    // table has just been created without records, so there is no family in it yet that could be
    // missing from Families.
    CreateRelationChecked("UpdateStep20090213", c.db,
                          Relation(QStringLiteral("FamiliesToGeneraAndFamilies"), QStringLiteral("Families"),
                                   QStringLiteral("GeneraAndFamilies"), QStringLiteral("Family"),
                                   QStringLiteral("Family")));
    return true;
}

// Moves the family from the single taxon to its genus. The pairs are first copied to
// GeneraAndFamilies, and after that the field is taken out of Taxa, because the copy reads it. A
// false result means that the field could not be removed.
bool UpdateStep20090519(StepContext& c)
{
    const char* step = "UpdateStep20090519";
    dao::Database& db = c.db;
    // Taxa without a genus field give no genera.
    if (TableHasField(db, QStringLiteral("Taxa"), QStringLiteral("Genus"))) {
        dao::Recordset genera(&db);
        genera.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [GeneraAndFamilies]"));
        dao::Recordset families(&db);
        families.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Families]"));
        std::map<QString, QStringList> familiesOfGenus;
        // The map sorts its genera by name, so this list keeps the order in which the taxa brought
        // them, for the message at the end.
        QStringList order;
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Taxa]"), [&](dao::Recordset& taxa) {
            QString family = Text(taxa, "[Family]").trimmed();
            const QString genus = Text(taxa, "[Genus]").trimmed();
            if (genus.isEmpty())
                return;
            // A missing family counts as a family of its own. A genus with one taxon in Rosaceae
            // and one without a family is therefore listed as "Rosa: Rosaceae, unknown".
            if (family.isEmpty())
                family = QStringLiteral("unknown");
            // Access by [] creates an empty list for a new genus, and the empty list is what marks
            // the genus as seen for the first time. A family is put in below in the same call, so
            // a known genus has at least one.
            QStringList& seen = familiesOfGenus[genus];
            if (seen.isEmpty())
                order << genus;
            if (!seen.contains(family))
                seen << family;
            // The family is added before the genus that names it, because Families is the parent
            // in the relation FamiliesToGeneraAndFamilies.
            if (!families.FindFirst(QStringLiteral("[Family]=") + Quoted(family))) {
                families.AddNew();
                families.SetFieldValue(QStringLiteral("[Family]"), family);
                families.Update();
            }
            // A genus that is already in the table keeps its family, so the first taxon decides,
            // or an entry made before this step ran.
            if (genera.FindFirst(QStringLiteral("[Genus]=") + Quoted(genus)))
                return;
            genera.AddNew();
            genera.SetFieldValue(QStringLiteral("[Family]"), family);
            genera.SetFieldValue(QStringLiteral("[Genus]"), genus);
            try {
                // A genus that cannot be saved is reported and the loop goes on. As it is still
                // missing from the table, the next taxon of that genus tries again, with its own
                // family.
                genera.Update();
            } catch (const dao::Error& e) {
                genera.CancelUpdate();
                ui::Message(e.Description() + QStringLiteral("\nFamily:\t") + family + QStringLiteral("\nGenus:\t")
                            + genus + u'\n');
            }
        });
        QStringList differing;
        for (const QString& genus : order)
            if (familiesOfGenus[genus].size() > 1)
                differing << genus + QStringLiteral(": ") + familiesOfGenus[genus].join(QStringLiteral(", "));
        if (!differing.isEmpty())
            ui::Message(QStringLiteral("Message 392831: %1 genera have taxa of different families. Each genus "
                                       "keeps the family of its first taxon; the families were:\n")
                            .arg(differing.size())
                        + ListLines(differing));
    }
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Taxa"));
        // The order of removal is fixed: the engine does not delete a field that still belongs to
        // a relation or an index. So the relation goes first, then the index, then the field. If
        // the field is already gone, the whole block is passed over.
        if (CDBStructureFunctions::FieldExists(td, QStringLiteral("Family"))) {
            if (!CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Families"), QStringLiteral("Taxa")))
                return false;
            if (!deleteIndexByNameOrField(td, QStringLiteral("Family")))
                return false;
            if (!deleteFieldIfExists(td, QStringLiteral("Family"))) {
                ui::Message(QStringLiteral("Error 392829: Field Taxa.Family couldn't be deleted."));
                return false;
            }
        }
        td.Close();
    }
    AddFieldsIfMissing(db, QStringLiteral("Photographs"),
                       {{"Locality", dao::dbText, 255, kVariable, true, "", false, 0}});
    return true;
}

bool UpdateStep20090603(StepContext& c)
{
    const char* step = "UpdateStep20090603";
    dao::Database& db = c.db;
    AddFieldsIfMissing(db, QStringLiteral("Photographs"),
                       {{"Country", dao::dbText, 30, kVariable, false, "unknown", true, 0},
                        {"AdministrationUnit", dao::dbText, 25, kVariable, false, "unknown", true, 0}});
    // The term "unknown" must be in both parent tables before the relations are made, because the
    // updates below put it into the photographs that have no place.
    AddTermIfMissing(db, "Countries", "Country", "unknown");
    AddTermIfMissing(db, "AdministrationUnits", "AdministrationUnit", "unknown");
    // Only places that are not given become "unknown".
    Execute(db, {"UPDATE [Photographs] SET [Country]='unknown' WHERE [Country] IS NULL OR [Country]=''",
                 "UPDATE [Photographs] SET [AdministrationUnit]='unknown' "
                 "WHERE [AdministrationUnit] IS NULL OR [AdministrationUnit]=''"});
    // The relations come last. By now empty places hold "unknown", and that term exists in
    // Countries and AdministrationUnits.
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("CountriesToPhotographs"), QStringLiteral("Countries"),
                                   QStringLiteral("Photographs"), QStringLiteral("Country"), QStringLiteral("Country")));
    CreateRelationChecked(step, db,
                          Relation(QStringLiteral("AdministrationUnitsToPhotographs"),
                                   QStringLiteral("AdministrationUnits"), QStringLiteral("Photographs"),
                                   QStringLiteral("AdministrationUnit"), QStringLiteral("AdministrationUnit")));
    return true;
}

bool UpdateStep20090605(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Habitats"),
                       {Flag("SoilAnalyzed", 85), Flag("SampleCollected", 86), Memo("SampleDepository", 87)});
    return true;
}

bool UpdateStep20090619(StepContext& c)
{
    const char* step = "UpdateStep20090619";
    dao::FieldInfo colour;
    {
        // The block ends the use of the table definition before Redefine works on the same table.
        // The field information is copied out, as its position is needed to keep ColorField where
        // it is.
        CTabDef td(c.db);
        td.Open(QStringLiteral("Habitats"));
        colour = td.GetFieldInfo(QStringLiteral("ColorField"));
    }
    // This must come before the loop, which writes empty text into ColorField; a field that does
    // not allow zero length would refuse it.
    if (!colour.allowZeroLength)
        Redefine(step, c.db, QStringLiteral("[Habitats]"), QStringLiteral("ColorField"), QStringLiteral("ColorField"),
                 dao::dbText, 12, kVariable, true, QString(), false, colour.ordinalPosition);
    ForEachRecord(step, c.db, QStringLiteral("SELECT * FROM [Habitats]"), [](dao::Recordset& rs) {
        // Changes a field if its whole text equals the old value. Text gives empty for Null, so a
        // Null hue becomes "unknown" too. A record with the colour "unknown", an empty dry hue and
        // the wet hue "10YR" ends with an empty colour, "unknown" and "10YR". Each change is saved
        // by its own Edit and Update.
        auto change = [&](const char* field, const char* from, const char* to) {
            if (Text(rs, field) != QLatin1StringView(from))
                return;
            rs.Edit();
            rs.SetFieldValue(QString::fromLatin1(field), QString::fromLatin1(to));
            rs.Update();
        };
        change("[ColorField]", "unknown", "");
        change("[ColorMunsellDryHue]", "", "unknown");
        change("[ColorMunsellWetHue]", "", "unknown");
    });
    return true;
}

bool UpdateStep20090624(StepContext& c)
{
    const char* step = "UpdateStep20090624";
    // Old and new name are the same in both calls, so the fields keep their names and just get a
    // new definition.
    RedefineIfPresent(step, c.db, QStringLiteral("Specimens"), QStringLiteral("Fieldname"), QStringLiteral("Fieldname"),
                      dao::dbText, 110, kVariable, true, QString(), false, 18);
    RedefineIfPresent(step, c.db, QStringLiteral("Taxa"), QStringLiteral("UsedFieldNames"),
                      QStringLiteral("UsedFieldNames"), dao::dbMemo, 0, kVariable, true, QString(), false, 12);
    return true;
}

bool UpdateStep20090626(StepContext& c)
{
    // Here the names differ, so the field is renamed from Remarks to Notes at position 42.
    // UpdateStep20090707 looks for Notes and adds it at the same position if it is missing.
    RedefineIfPresent("UpdateStep20090626", c.db, QStringLiteral("Taxa"), QStringLiteral("Remarks"),
                      QStringLiteral("Notes"), dao::dbMemo, 0, kVariable, true, QString(), false, 42);
    return true;
}

bool UpdateStep20090706(StepContext& c)
{
    // All six fields become required doubles of 8 bytes under their old names. They differ in
    // default and position alone, and AltitudeMean is the one whose default is not 0.0.
    static const struct {
        const char* field;
        const char* defaultValue;
        short position;
    } fields[] = {{"AltitudeMean", "-999.0", 46},  {"AltitudeSpan", "0.0", 47},   {"PlantHeightMean", "0.0", 48},
                  {"PlantHeightSpan", "0.0", 49}, {"PlantWidthMean", "0.0", 50}, {"PlantWidthSpan", "0.0", 51}};
    for (const auto& f : fields)
        RedefineIfPresent("UpdateStep20090706", c.db, QStringLiteral("Taxa"), QString::fromLatin1(f.field),
                          QString::fromLatin1(f.field), dao::dbDouble, 8, kFixed, false,
                          QString::fromLatin1(f.defaultValue), true, f.position);
    return true;
}

bool UpdateStep20090707(StepContext& c)
{
    dao::Database& db = c.db;
    const QString taxa = QStringLiteral("Taxa");
    // The field is deleted at the end of this step, so its absence means there is nothing left to
    // move, and the notes are not touched.
    if (!TableHasField(db, taxa, QStringLiteral("SpeciesSynonym")))
        return true;
    // The synonyms need notes to go to.
    AddFieldsIfMissing(db, taxa, {Memo("Notes", 42)});
    // In SQL a comparison with Null is not true, so the condition leaves out records whose synonym
    // is Null as well as those where it is empty.
    ForEachRecord("UpdateStep20090707", db, QStringLiteral("SELECT * FROM [Taxa] WHERE [SpeciesSynonym]<>''"),
                  [](dao::Recordset& rs) {
                      // Existing notes are kept and extended: "dry slope" with the synonym "Rosa
                      // canina" becomes "dry slope; Synonym: Rosa canina". Without notes the text
                      // is just "Synonym: Rosa canina".
                      const QString synonym = Text(rs, "[SpeciesSynonym]");
                      const QString notes = Text(rs, "[Notes]");
                      rs.Edit();
                      rs.SetFieldValue(QStringLiteral("[Notes]"),
                                       notes.isEmpty() ? QStringLiteral("Synonym: ") + synonym
                                                       : notes + QStringLiteral("; Synonym: ") + synonym);
                      rs.Update();
                  });
    CTabDef td(db);
    td.Open(taxa);
    // The deletion comes after the loop, since by then the synonyms stand in the notes and the
    // field is no longer read.
    if (!deleteFieldIfExists(td, QStringLiteral("SpeciesSynonym"))) {
        ui::Message(QStringLiteral("Error 392830: Field Taxa.SpeciesSynonym couldn't be deleted."));
        return false;
    }
    td.Close();
    return true;
}

bool UpdateStep20090709(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Species"), {{"TextTemp_1", dao::dbText, 255, kVariable, true, "", false, 55}});
    return true;
}

bool UpdateStep20090712(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Substitutes"), {Memo("Notes", 4)});
    return true;
}

bool UpdateStep20090924(StepContext& c)
{
    AddFieldsIfMissing(c.db, QStringLiteral("Taxa"), {Flag("CfGenus", 2), Flag("CfEpithet", 2)});
    return true;
}

bool UpdateStep20090929(StepContext& c)
{
    // Families gets the order by name, with the same type and length of 50 as [Order] in the new
    // table Orders, so that the next step can relate the two.
    AddFieldsIfMissing(c.db, QStringLiteral("Families"),
                       {{"Order", dao::dbText, 50, kVariable, false, "unknown", true, 2}});
    CreateTermTable(c.db, QStringLiteral("Orders"),
                    {Key(), Flag("Selection", 2, false), {"Order", dao::dbText, 50, kVariable, false, "unknown", true, 3},
                     {"Class", dao::dbText, 50, kVariable, false, "unknown", true, 4}, Flag("SelectionTemp", 5),
                     Flag("SelectionTemp_2", 6)},
                    QStringLiteral("Order"));
    return true;
}

// Needs UpdateStep20090929 to have run, which creates the table Orders and the field [Order] in
// Families.
bool UpdateStep20091110(StepContext& c)
{
    // The orders the families name come first, so that the relation can be made: the
    // built-in list fills them in the next step.
    copyMissingFieldValues(c.db, QStringLiteral("[Order]"), QStringLiteral("[Families]"), QStringLiteral("[Order]"),
                           QStringLiteral("[Orders]"));
    Guarded(QStringLiteral("Error 2101890:\n"), [&] {
        c.db.CreateRelation(Relation(QStringLiteral("OrdersToFamilies"), QStringLiteral("Orders"),
                                     QStringLiteral("Families"), QStringLiteral("Order"), QStringLiteral("Order")));
    });
    return true;
}

// Works upwards from genus to class and fills in open values, leaving the others alone. Missing
// records are added from the parent down, first the order, then the family, then the genus,
// because the relations expect the parent to exist. The three recordsets stay open through all
// four passes and share their changes.
bool UpdateStep20091115(StepContext& c)
{
    const char* step = "UpdateStep20091115";
    dao::Database& db = c.db;
    using reference::BuiltInClassOfOrder;
    using reference::BuiltInFamilyOfGenus;
    using reference::BuiltInOrderOfFamily;
    // Order is a word of SQL itself, so the statements below put the field name in brackets.
    // Dynasets are used because the passes search, add and edit through them.
    auto open = [&](dao::Recordset& rs, const char* sql) { rs.Open(dao::dbOpenDynaset, QString::fromLatin1(sql)); };
    dao::Recordset orders(&db);
    open(orders, "SELECT * FROM Orders ORDER BY [Order]");
    dao::Recordset families(&db);
    open(families, "SELECT * FROM Families ORDER BY [Family]");
    dao::Recordset genera(&db);
    open(genera, "SELECT * FROM GeneraAndFamilies ORDER BY [Genus]");
    // An empty table gets one record made of its defaults, such as "unknown" for [Order] and
    // [Class] or the genus "unspecified". Orders comes first in the list because a default family
    // names an order. Requery then reads the new record in and makes it current.
    for (dao::Recordset* rs : {&orders, &families, &genera})
        if (rs->IsEOF()) {
            rs->AddNew();
            rs->Update();
            rs->Requery();
        }
    // The message shows two names. Pass 1 gives the family as first, so the order becomes the
    // second; passes 2 and 3 give the order itself, and then the class takes the second place.
    auto addOrder = [&](const Write& w, const QString& order, const QString& cls, const QString& first) {
        Store(orders, true, w, {{"[Order]", order}, {"[Class]", cls}}, first, first == order ? cls : order);
    };
    // Pass 1: the genera of the taxa.
    if (TableHasField(db, QStringLiteral("Taxa"), QStringLiteral("Genus"))) {
        dao::Recordset taxa(&db);
        open(taxa, "SELECT DISTINCT [Genus] FROM Taxa ORDER BY [Genus]");
        for (; !taxa.IsEOF(); taxa.MoveNext()) {
            const QString genus = AsText(taxa.GetFieldValue(0));
            const QString family = BuiltInFamilyOfGenus(genus);
            // A genus the built-in list cannot place is skipped altogether, so pass 1 adds no
            // records for it and changes none.
            if (family == QLatin1StringView("unknown"))
                continue;
            const QString order = BuiltInOrderOfFamily(family);
            const QString cls = BuiltInClassOfOrder(order);
            if (!Find(orders, "Order", order)) {
                addOrder({step, "Error 210189:\n", "Family = '", "Order = '"}, order, cls, family);
            } else {
                const QString has = Text(orders, "[Class]");
                // The first test saves a useless write when both values are "unknown"; the second
                // keeps a class that someone has filled in, even if the built-in one differs.
                if (has != cls && IsOpenValue(has))
                    Store(orders, false, {step, "Error 213189:\n", "Family = '", "Order = '"}, {{"[Class]", cls}},
                          family, order);
            }
            // Suppose the list gives Rosales for Rosaceae. A record with the order "unknown" is
            // changed to Rosales, one with "Fabales" stays, and if Rosaceae is missing it is added
            // with Rosales, whose record was seen to above.
            if (Find(families, "Family", family)) {
                const QString has = Text(families, "[Order]");
                if (has != order && IsOpenValue(has))
                    Store(families, false, {step, "Error 201899:\n", "Family = '", "Order = '"}, {{"[Order]", order}},
                          family, order);
            } else {
                Store(families, true, {step, "Error 392789:\n", "Family = '", "Order = '"},
                      {{"[Family]", family}, {"[Order]", order}}, family, order);
            }
            if (Find(genera, "Genus", genus)) {
                const QString has = Text(genera, "[Family]");
                if (has != family && IsOpenValue(has))
                    Store(genera, false, {step, "Error 301899:\n", "Genus = '", "Family = '"}, {{"[Family]", family}},
                          genus, family);
            } else {
                Store(genera, true, {step, "Error 302789:\n", "Genus = '", "Family = '"},
                      {{"[Genus]", genus}, {"[Family]", family}}, genus, family);
            }
        }
    }
    // Pass 2: the genus table's open families.
    genera.Requery();
    // Reaches genera that no taxon uses. The searches inside the loop move families and orders but
    // not genera, so the Store at the end still edits the genus the loop stands on.
    for (; !genera.IsEOF(); genera.MoveNext()) {
        const QString genus = Text(genera, "[Genus]");
        const QString family = BuiltInFamilyOfGenus(genus);
        const QString has = Text(genera, "[Family]");
        // There is no skip for "unknown" as in pass 1: an empty family for which the list also
        // gives "unknown" is written as "unknown", while one that already says so equals the list
        // and is passed over.
        if (has == family || !IsOpenValue(has))
            continue;
        // Just a missing family is added here, with its order before it. The open order of a
        // family that already exists is left for pass 3.
        if (!Find(families, "Family", family)) {
            const QString order = BuiltInOrderOfFamily(family);
            const QString cls = BuiltInClassOfOrder(order);
            if (!Find(orders, "Order", order))
                addOrder({step, "Error 402800:\n", "Order = '", "Class = '"}, order, cls, order);
            Store(families, true, {step, "Error 402800:\n", "Order = '", "Class = '"},
                  {{"[Family]", family}, {"[Order]", order}}, order, cls);
        }
        Store(genera, false, {step, "Error 302800:\n", "Genus = '", "Family = '"}, {{"[Family]", family}}, genus,
              family);
    }
    // Pass 3: the families' open orders.
    families.Requery();
    // After the Requery this loop also covers the families added by the first two passes. Their
    // orders came from the same list, so they are normally equal and skipped.
    for (; !families.IsEOF(); families.MoveNext()) {
        const QString family = Text(families, "[Family]");
        const QString order = BuiltInOrderOfFamily(family);
        const QString has = Text(families, "[Order]");
        if (has == order || !IsOpenValue(has))
            continue;
        // The order is added before the family is pointed to it, with its class already filled in.
        // The search moves orders and leaves the current family in place.
        if (!Find(orders, "Order", order))
            addOrder({step, "Error 402800:\n", "Order = '", "Class = '"}, order, BuiltInClassOfOrder(order), order);
        Store(families, false, {step, "Error 432800:\n", "Family = '", "Order = '"}, {{"[Order]", order}}, family,
              order);
    }
    // Pass 4: the orders' open classes.
    orders.Requery();
    // The class has no table of its own here, so nothing has to be looked up or added first, and
    // the current order is edited directly.
    for (; !orders.IsEOF(); orders.MoveNext()) {
        const QString order = Text(orders, "[Order]");
        const QString cls = BuiltInClassOfOrder(order);
        const QString has = Text(orders, "[Class]");
        if (has != cls && IsOpenValue(has))
            Store(orders, false, {step, "Error 302800:\n", "Order = '", "Class = '"}, {{"[Class]", cls}}, order, cls);
    }
    return true;
}

} // namespace update::steps
