// Steps 20060510 to 20061030: literature codes and the literature of species and
// specimens, vulnerability codes, unique English geomorphology terms tied to the plots,
// selection fields, and the new names of four main tables.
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


namespace update::steps {

namespace {

dao::RelationInfo Rel(const char* name, const char* table, const char* foreign, const char* field)
{
    return Relation(QString::fromLatin1(name), QString::fromLatin1(table), QString::fromLatin1(foreign),
                    QString::fromLatin1(field), QString::fromLatin1(field));
}

// The next key after the start that no record of the set holds in the field.
QString FreeKey(dao::Recordset& set, const char* field, const QString& start)
{
    return CRechenFunktionen::NextFreeKey(set, QString::fromLatin1(field), start, 0, true, false);
}

// "&" as "and", "'" as the acute accent, without white space around.
QString CleanLiteratureText(const QString& text)
{
    QString t = text;
    t.replace(u'&', QStringLiteral("and"));
    t.replace(u'\'', QChar(0x00B4));
    return t.trimmed();
}

void CleanTexts(const char* step, dao::Database& db, const QString& table, const QString& field,
                bool emptyToo)
{
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM [") + table + u']', [&](dao::Recordset& rs) {
        const dao::Value v = rs.GetFieldValue(field);
        if (v.GetKind() != dao::Value::Kind::Text || (!emptyToo && v.ToText().isEmpty()))
            return;
        rs.Edit();
        rs.SetFieldValue(field, CleanLiteratureText(v.ToText()));
        rs.Update();
    });
}

// "[field]=<text>", or "[field] IS NULL" for a value that is not text.
QString Equals(const char* field, const dao::Value& v)
{
    const QString name = u'[' + QString::fromLatin1(field) + u']';
    return v.GetKind() == dao::Value::Kind::Text ? name + u'=' + Quoted(v.ToText()) : name + QStringLiteral(" IS NULL");
}

// The change date of a specimen that no species record dates, and of the citations of the
// specimens when [Specimen] has no change date: the version this step starts from, so that
// every update of one old file gives its specimens the same keys, whatever the day it runs.
constexpr const char* kUndatedSpecimenDate = "20060523";

// A specimen without a change date, the second half of its key, gets one: the date of the
// first species record of its collection number, as a specimen taken from the species
// records has it, else the fixed date above; a date that another specimen of the number
// holds gives way to the next free one, as for a copy. False when [Specimen] has no change
// date.
bool DateUndatedSpecimens(const char* step, dao::Database& db)
{
    if (!TableHasField(db, QStringLiteral("Specimen"), QStringLiteral("ChangeDate"))
        || !TableHasField(db, QStringLiteral("Specimen"), QStringLiteral("FNR")))
        return false;
    const bool species = TableHasField(db, QStringLiteral("CollMain"), QStringLiteral("FieldNumber"))
                         && TableHasField(db, QStringLiteral("CollMain"), QStringLiteral("Date"));
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Specimen]"), [&](dao::Recordset& rs) {
        if (!AsText(rs.GetFieldValue(QStringLiteral("[ChangeDate]"))).isEmpty())
            return;
        const dao::Value number = rs.GetFieldValue(QStringLiteral("[FNR]"));
        QString date = QString::fromLatin1(kUndatedSpecimenDate);
        if (species && number.GetKind() == dao::Value::Kind::Text) {
            dao::Recordset dated(&db);
            dated.Open(dao::dbOpenDynaset,
                       QStringLiteral("SELECT [Date] FROM [CollMain] WHERE %1 AND [Date]<>'' ORDER BY [ID]")
                           .arg(Equals("FieldNumber", number)),
                       dao::dbReadOnly);
            if (!dated.IsEOF())
                date = AsText(dated.GetFieldValue(0));
        }
        dao::Recordset sameNumber(&db);
        sameNumber.Open(dao::dbOpenDynaset,
                        QStringLiteral("SELECT [ChangeDate] FROM [Specimen] WHERE ") + Equals("FNR", number),
                        dao::dbReadOnly);
        date = CRechenFunktionen::NextFreeKey(sameNumber, QStringLiteral("ChangeDate"), date, 0, true, false);
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("[ChangeDate]"), date);
        rs.Update();
    });
    return true;
}

QString Vulnerability(const QString& old)
{
    static const char* const codes[][2] = {
        {"??", "?? "}, {"RR", "RR "}, {"RR?", "RR?"}, {"R", "R  "}, {"R?", "R? "},
        {"V", "V  "}, {"LC", "V  "}, {"NE", "V  "}, {"DD", "V  "},
    };
    for (const auto& [from, to] : codes)
        if (old == QLatin1StringView(from))
            return QString::fromLatin1(to);
    return QStringLiteral("unknown");
}

} // namespace

bool UpdateStep20060510(StepContext& c)
{
    const char* step = "UpdateStep20060510";
    dao::Database& db = c.db;
    {
        CTabDef td(db);
        td.Open(QStringLiteral("[Literature]"));
        deleteIndexByNameOrField(td, QStringLiteral("Literatur"));
        td.Close();
    }
    Redefine("UpdateStep20060510", db, QStringLiteral("[Literature]"), QStringLiteral("Literature"),
                                                 QStringLiteral("LiteratureText"), dao::dbText, 255, kVariable,
                                                 true, QString(), false, 0);
    AddFieldsIfMissing(db, QStringLiteral("[Literature]"), {Text("LiteratureCode", 15, "new00")});
    {
        dao::Recordset test(&db);
        test.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Literature]"));
        QString code = QStringLiteral("L000");
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Literature]"), [&](dao::Recordset& rs) {
            code = FreeKey(test, "LiteratureCode", code);
            rs.Edit();
            rs.SetFieldValue(QStringLiteral("[LiteratureCode]"), code);
            rs.Update();
        });
    }
    CreateIndexChecked(step, db, QStringLiteral("[Literature]"), QStringLiteral("LiteratureCode"), false, true);
    CreateTableFromCatalog(db, QStringLiteral("SpeciesLiterature"),
                           CDBStructureFunctions::FieldCatalogTaxaLiterature, false);
    CreateRelationChecked(step, db, Rel("Literature_To_SpeciesLiterature", "Literature", "SpeciesLiterature",
                                        "LiteratureCode"));
    AddFieldsIfMissing(db, QStringLiteral("Species"), {Flag("Selection"), Flag("SelectionTemp")});
    ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Species]"), [](dao::Recordset& rs) {
        const QString code = Vulnerability(AsText(rs.GetFieldValue(QStringLiteral("[Vulnerability]"))));
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("[Vulnerability]"), code);
        rs.Update();
    });
    return true;
}

bool UpdateStep20060523(StepContext& c)
{
    const char* step = "UpdateStep20060523";
    dao::Database& db = c.db;
    CreateTableFromCatalog(db, QStringLiteral("SpecimenLiterature"),
                           CDBStructureFunctions::FieldCatalogSpecimensLiteratureOld, false);
    CleanTexts(step, db, QStringLiteral("Specimen"), QStringLiteral("[IDLiterature]"), false);
    CleanTexts(step, db, QStringLiteral("Literature"), QStringLiteral("[LiteratureText]"), true);
    {
        // Each specimen's literature becomes a citation by the specimen's key: the collection
        // number that its [FNR] becomes and its change date.
        const bool dated = DateUndatedSpecimens(step, db);
        dao::Recordset citations(&db);
        citations.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [SpecimenLiterature]"));
        dao::Recordset literature(&db);
        literature.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Literature]"));
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Specimen]"), [&](dao::Recordset& rs) {
            const QString text = AsText(rs.GetFieldValue(QStringLiteral("[IDLiterature]")));
            if (text.isEmpty() || text == QLatin1StringView("unknown"))
                return;
            QString code;
            if (!HasRecords(db, QStringLiteral("Literature"))) {
                code = QStringLiteral("L000");
            } else if (literature.FindFirst(QStringLiteral("[LiteratureText] = ") + Quoted(text))) {
                code = AsText(literature.GetFieldValue(QStringLiteral("[LiteratureCode]")));
            } else {
                dao::Recordset codes(&db);
                codes.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Literature]"));
                code = FreeKey(codes, "LiteratureCode", QStringLiteral("L000"));
            }
            if (!literature.FindFirst(QStringLiteral("[LiteratureCode] = ") + Quoted(code))) {
                literature.AddNew();
                literature.SetFieldValue(QStringLiteral("[LiteratureCode]"), code);
                literature.SetFieldValue(QStringLiteral("[LiteratureText]"), text);
                literature.Update();
                literature.Requery();
            }
            citations.AddNew();
            citations.SetFieldValue(QStringLiteral("[CollectionNumber]"),
                                    AsText(rs.GetFieldValue(QStringLiteral("[FNR]"))));
            citations.SetFieldValue(QStringLiteral("[ChangeDate]"),
                                    dated ? rs.GetFieldValue(QStringLiteral("[ChangeDate]"))
                                          : dao::Value(QString::fromLatin1(kUndatedSpecimenDate)));
            citations.SetFieldValue(QStringLiteral("[LiteratureCode]"), code);
            citations.Update();
        });
    }
    CreateRelationChecked(step, db, Rel("Literature_To_SpecimenLiterature", "Literature", "SpecimenLiterature",
                                        "LiteratureCode"));
    {
        dao::Recordset species(&db);
        species.Open(dao::dbOpenDynaset, QStringLiteral("SELECT SpeciesName FROM [Species]"));
        dao::Recordset distributions(&db);
        distributions.Open(dao::dbOpenDynaset, QStringLiteral("SELECT SpeciesName FROM [SpeciesDistribution]"),
                           dao::dbReadOnly);
        for (; !distributions.IsEOF(); distributions.MoveNext()) {
            const QString name = AsText(distributions.GetFieldValue(0));
            if (species.FindFirst(QStringLiteral("[SpeciesName]=") + Quoted(name)))
                continue;
            ui::Message(QStringLiteral("There is a missing species in the table [Species]:\n") + name
                        + QStringLiteral("\n") + QStringLiteral("This species is needed to update the table "
                                                                "[Species distribution]\n")
                        + QStringLiteral("In table [Species] a record will be added.\n"));
            species.AddNew();
            species.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
            species.Update();
        }
    }
    CreateRelationChecked(step, db, Rel("Species_To_SpeciesDistribution", "Species", "SpeciesDistribution",
                                        "SpeciesName"));
    CreateRelationChecked(step, db, Rel("Species_To_SpeciesLiterature", "Species", "SpeciesLiterature",
                                        "SpeciesName"));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Specimen"));
        deleteIndexByNameOrField(td, QStringLiteral("IDLiterature"));
        deleteFieldIfExists(td, QStringLiteral("IDLiterature"));
        td.Close();
    }
    for (const char* table : {"CollMain", "Species", "PlotSoil", "PlotLandUse"})
        AddFieldsIfMissing(db, QString::fromLatin1(table), {Flag("Selection"), Flag("SelectionTemp")});
    AddFieldsIfMissing(db, QStringLiteral("Specimen"), {Flag("SelectionTemp")});
    for (const char* table : {"Individuals", "WorkNames"})
        AddFieldsIfMissing(db, QString::fromLatin1(table), {Flag("Selection"), Flag("SelectionTemp")});
    return true;
}

bool UpdateStep20060630(StepContext& c)
{
    const char* step = "UpdateStep20060630";
    dao::Database& db = c.db;
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Geomorphology"), QStringLiteral("PlotMain"));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Geomorphology"));
        deleteIndexByNameOrField(td, QStringLiteral("Geomorphology"));
        CreateFieldsIfMissing(td, {Text("GeomorphEnvir_1", 10), Text("GeomorphEnvir_2", 10),
                                   Text("GeomorphEnvir_3", 10), Text("GeomorphEnvir_4", 10)});
        td.Close();
    }
    {
        dao::Recordset test(&db);
        test.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Geomorphology]"));
        ForEachRecord(step, db, QStringLiteral("SELECT * FROM [Geomorphology]"), [&](dao::Recordset& rs) {
            const QString term = AsText(rs.GetFieldValue(QStringLiteral("[EnglishTerm]")));
            QString newTerm;
            if (term.isEmpty()) {
                newTerm = FreeKey(test, "EnglishTerm", QStringLiteral("Geomorph_0000"));
            } else if (test.FindFirst(QStringLiteral("[EnglishTerm]=") + Quoted(term) + QStringLiteral(" AND NOT [ID]=")
                                      + CRechenFunktionen::FormatIntPadded(
                                          rs.GetFieldValue(QStringLiteral("[ID]")).ToLong(), -1))) {
                newTerm = FreeKey(test, "EnglishTerm", term + QStringLiteral("_0000"));
            } else {
                return;
            }
            rs.Edit();
            rs.SetFieldValue(QStringLiteral("[EnglishTerm]"), newTerm);
            rs.Update();
        });
    }
    CreateIndexChecked(step, db, QStringLiteral("Geomorphology"), QStringLiteral("EnglishTerm"), false, true);
    std::vector<CDBStructureFunctions::FieldRedefinition> terms;
    for (const auto& [field, type, size] : {std::tuple{"GermanTerm", dao::dbText, 50},
                                            std::tuple{"FrenchTerm", dao::dbText, 50},
                                            std::tuple{"ShortDescription", dao::dbMemo, 0}})
        terms.push_back({QString::fromLatin1(field), QString::fromLatin1(field), short(type), size, kVariable, true,
                         QString(), false, 0});
    Redefine(step, db, QStringLiteral("Geomorphology"), terms);
    AddFieldsIfMissing(db, QStringLiteral("CollMain"),
                       {{"NumericOrder", dao::dbDouble, 0, kFixed, false, "0.0", false, 0}});
    AddFieldsIfMissing(db, QStringLiteral("PlotMain"), {Text("GeomorphETerm", 25)});
    CreateRelationChecked(step, db, Relation(QStringLiteral("Geomorphology_to_PlotMain"),
                                             QStringLiteral("Geomorphology"), QStringLiteral("PlotMain"),
                                             QStringLiteral("EnglishTerm"), QStringLiteral("GeomorphETerm")));
    return true;
}

bool UpdateStep20060731(StepContext&)
{
    return true;
}

bool UpdateStep20060815(StepContext& c)
{
    const char* step = "UpdateStep20060815";
    dao::Database& db = c.db;
    CDBStructureFunctions::DeleteRelation(db, QStringLiteral("Geomorphology"), QStringLiteral("PlotMain"));
    {
        CTabDef td(db);
        td.Open(QStringLiteral("Geomorphology"));
        deleteIndexByNameOrField(td, QStringLiteral("EnglishTerm"));
        td.Close();
    }
    Redefine("UpdateStep20060815", db, QStringLiteral("Geomorphology"), QStringLiteral("EnglishTerm"),
                                                 QStringLiteral("EnglishTerm"), dao::dbText, 100, kVariable, false,
                                                 QString(), true, 0);
    CreateIndexChecked(step, db, QStringLiteral("Geomorphology"), QStringLiteral("EnglishTerm"), false, true);
    CreateRelationChecked(step, db, Relation(QStringLiteral("Geomorphology_to_PlotMain"),
                                             QStringLiteral("Geomorphology"), QStringLiteral("PlotMain"),
                                             QStringLiteral("EnglishTerm"), QStringLiteral("GeomorphETerm")));
    Redefine("UpdateStep20060815", db, QStringLiteral("Geomorphology"), QStringLiteral("GermanTerm"),
                                                 QStringLiteral("GermanTerm"), dao::dbText, 150, kVariable, true,
                                                 QString(), false, 0);
    Redefine("UpdateStep20060815", db, QStringLiteral("Geomorphology"), QStringLiteral("FrenchTerm"),
                                                 QStringLiteral("FrenchTerm"), dao::dbText, 100, kVariable, true,
                                                 QString(), false, 0);
    return true;
}

bool UpdateStep20060828(StepContext& c)
{
    static const char* const renames[][3] = {
        {"PlotMain", "PlotData", "Error 466721: Cannot rename table 'PlotMain' to 'PlotData'"},
        {"CollMain", "SpecOccurr", "Error 466722: Cannot rename table 'CollMain' to 'SpecOccurr'"},
        {"PlotQuick", "ReleveHeader", "Error 466723!: Cannot rename table 'PlotQuick' to 'ReleveHeader'"},
        {"PlotSoil", "Habitat", "Error 46672x!: Cannot rename table 'PlotSoil' to 'Habitat'"},
    };
    for (const auto& [from, to, message] : renames)
        if (!renameTable(c.db, QString::fromLatin1(from), QString::fromLatin1(to))) {
            ui::Message(QString::fromLatin1(message));
            return false;
        }
    return true;
}

} // namespace update::steps
