// Condition marking of the extended filter and the carrying of the marks to the view's
// table. The marks are temporary flags: the marking writes item by item, the carrying in
// one transaction.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr const char* kMarkTables[] = {
    "[Plots]", "[Releves]", "[ReleveStructure]", "[Species]", "[Individuals]", "[Habitats]", "[LandUses]",
    "[Specimens]", "[Taxa]", "[Synonyms]", "[Photographs]", "[WorkNames]", "[LowerPlants]", "[Animals]",
    "[ResponsiblePersons]", "[Authors]", "[Colours]", "[Fieldbooks]", "[Countries]", "[AdministrationUnits]",
    "[TypesOfPlots]", "[Observatories]", "[Landscapes]", "[LndscpElements]", "[SmallscaleElements]",
    "[SlopeElements]", "[Orders]", "[Families]", "[Genera]", "[Literature]", "[Endemism]", "[Distributions]",
    "[Substitutes]", "[PlantFormations]", "[SpecVegPatterns]"};

enum class FieldClass { Boolean, Numeric, Text, Refused };

FieldClass ClassOfType(short type)
{
    switch (type) {
    case dao::dbBoolean:
        return FieldClass::Boolean;
    case dao::dbInteger:
    case dao::dbLong:
    case dao::dbDouble:
        return FieldClass::Numeric;
    case dao::dbText:
    case dao::dbMemo:
        return FieldClass::Text;
    default:
        return FieldClass::Refused;
    }
}

// A number as SQL may take it: an optional minus, digits, at most one point.
bool ReadsAsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

// Reads the items of a filter file into the item table; false after the message.
bool ReadFilterFile(const QString& fileName, int& row, CTableau& items)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::Message(QStringLiteral("Error: ") + fileName + QStringLiteral("-File does not exist!"));
        return false;
    }
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        bool ended = false;
        if (line.endsWith('\n')) {
            line.chop(1);
            ended = true;
            if (line.endsWith('\r'))
                line.chop(1);
        }
        if (line.size() + (ended ? 1 : 0) >= 1000) {
            ui::Message(QStringLiteral("Error 426287: The filter file contains lines with more than 1000 characters.\n")
                        + QStringLiteral("KAVROBase cannot interpret such long lines."));
            return false;
        }
        if (!line.isEmpty() && static_cast<unsigned char>(line[0]) == 0xFF) {
            ui::Message(QStringLiteral("Error 198592: KAVROBase expects the filter file in ANSI-Format.\n")
                        + QStringLiteral("The current filter file probably contains UNICODE characters.\n")
                        + QStringLiteral("Please save your file in ANSI-Format.\n")
                        + QStringLiteral("For instance: The Microsoft Notepad-Editor will do this\n")
                        + QStringLiteral("if you execute a 'Save as' action and choose the 'Code'-Option in\n")
                        + QStringLiteral("the printer dialog."));
            return false;
        }
        QString rest = Ansi::Decode(line);
        while (!rest.isEmpty())
            CCommonFunctions::ParseNextRange(rest, row, items);
    }
    return true;
}

// The criterion of one item (numeric values already read as numbers); empty after the message.
QString ItemCriterion(FieldClass cls, const QString& f, const QString& from, const QString& to, bool range)
{
    auto esc = [](const QString& v) { return CRechenFunktionen::DecodeXmlForSql(v); };
    switch (cls) {
    case FieldClass::Boolean:
        if (range) {
            ui::Message(QStringLiteral("Info 321901: \n") + QStringLiteral("Boolean items cannot define intervals\n")
                        + QStringLiteral("Please, check your filter expression carefully."));
            return QString();
        }
        if (from.toUpper() == QLatin1String("TRUE") || from == QLatin1String("1"))
            return f + QStringLiteral("=TRUE");
        if (from.toUpper() == QLatin1String("FALSE") || from == QLatin1String("0"))
            return f + QStringLiteral("=FALSE");
        ui::Message(QStringLiteral("Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n")
                    + QStringLiteral("type 'FALSE', 'false' or '0' if you want an item of value 'false'"));
        return QString();
    case FieldClass::Numeric:
        if (!range)
            return f + u'=' + from.trimmed();
        return f + QStringLiteral(">=") + from.trimmed() + QStringLiteral(" AND ") + f + QStringLiteral("<=") + to.trimmed();
    case FieldClass::Text:
        if (range) {
            if (from.isEmpty()) {
                ui::Message(QStringLiteral("Error 589712: Empty values are not allowed"));
                return QString();
            }
            if (to.isEmpty()) {
                ui::Message(QStringLiteral("Error 589713: Empty values are not allowed"));
                return QString();
            }
            return f + QStringLiteral(">='") + esc(from) + QStringLiteral("' AND ") + f + QStringLiteral("<='") + esc(to)
                   + u'\'';
        }
        if (from.isEmpty() || from == QLatin1String("unknown"))
            return f + QStringLiteral(" IS NULL OR ") + f + QStringLiteral("='' OR ") + f + QStringLiteral("='unknown'");
        return f + QStringLiteral(" LIKE '") + esc(from) + u'\'';
    case FieldClass::Refused:
        break;
    }
    return QString();
}

// The type of a field of a table; false when the table has no such field.
bool FieldTypeOf(dao::Database& db, const QString& table, const QString& field, short& type)
{
    dao::Recordset probe(&db);
    try {
        probe.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=0"));
        type = probe.GetFieldInfo(field).type;
        probe.Close();
        return true;
    } catch (const dao::Error&) {
        return false;
    }
}

bool SameTable(const dao::Recordset* set, const QString& table)
{
    return set && set->GetDefaultSQL().compare(table, Qt::CaseInsensitive) == 0;
}

// A numeric value that would not read as a number fails where the engine would fail on
// it; it never reaches the statement.
bool NumbersRead(FieldClass cls, const QString& from, const QString& to, bool range)
{
    if (cls != FieldClass::Numeric)
        return true;
    return ReadsAsNumber(from.trimmed()) && (!range || ReadsAsNumber(to.trimmed()));
}

void ItemFailed(bool range, const QString& description)
{
    ui::Message((range ? QStringLiteral("Error 197357:\n") : QStringLiteral("Error 197356:\n")) + description
                + u'\n' + QStringLiteral("Perhaps the current field does not match with the filter expression."));
}

// Whether the table is one the marking knows; false after its message.
bool KnownMarkTable(const QString& table)
{
    for (const char* t : kMarkTables)
        if (table == QLatin1String(t))
            return true;
    ui::Message(QStringLiteral("Error 961664: Something to do!"));
    return false;
}

// The field's class and the condition's items (rows 0 .. row of items), from the file or
// the criterion; false after its message.
bool ConditionItems(dao::Database& db, const QString& table, const QString& field, bool fromFile,
                    const QString& criterion, const QString& fileName, FieldClass& cls, CTableau& items, int& row)
{
    short type = 0;
    cls = FieldTypeOf(db, table, field, type) ? ClassOfType(type) : FieldClass::Refused;
    if (cls == FieldClass::Refused) {
        ui::Message(QStringLiteral("Error 321401: Type unknown"));
        return false;
    }
    row = -1;
    if (fromFile)
        return ReadFilterFile(fileName, row, items);
    QString rest = criterion;
    do {
        CCommonFunctions::ParseNextRange(rest, row, items);
    } while (!rest.isEmpty());
    return true;
}

// The condition of item i; empty after its message when the item cannot be built.
QString ItemCondition(FieldClass cls, const QString& field, const CTableau& items, int i, bool& range)
{
    const QString from = items.GetCellText(i, 0);
    const QString to = items.GetCellText(i, 1);
    range = from != to;
    if (!NumbersRead(cls, from, to, range)) {
        ItemFailed(range, QStringLiteral("Data type mismatch in criteria expression."));
        return QString();
    }
    return ItemCriterion(cls, field, from, to, range);
}

} // namespace

bool CStammDatenFunktionen::CheckConditionItems(const QString& table, const QString& field, bool fromFile,
                                               const QString& criterion, const QString& fileName)
{
    if (!KnownMarkTable(table))
        return false;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    FieldClass cls = FieldClass::Refused;
    CTableau items;
    int row = -1;
    if (!ConditionItems(db, table, field, fromFile, criterion, fileName, cls, items, row))
        return false;
    bool range = false;
    for (int i = 0; i <= row; ++i)
        if (ItemCondition(cls, field, items, i, range).isEmpty())
            return false;
    return true;
}

// The view's flags are cleared first, then each item is marked by its own statement: a
// refused item ends the marking with the marks of the earlier items in place.
QString CStammDatenFunktionen::MarkConditionRecords(int part, dao::Recordset* set, const QString& table,
                                                    const QString& field, bool fromFile, const QString& criterion,
                                                    const QString& fileName, bool negate, QWidget* /*view*/)
{
    ui::WaitCursor wait;
    const QString flag = part == 2 ? QStringLiteral("[SelectionTemp_2]") : QStringLiteral("[SelectionTemp]");
    if (!KnownMarkTable(table))
        return kErrorCase;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    try {
        if (set)
            db.Execute(QStringLiteral("UPDATE ") + set->GetDefaultSQL() + QStringLiteral(" SET ") + flag + QStringLiteral("=FALSE"));
        FieldClass cls = FieldClass::Refused;
        CTableau items;
        int row = -1;
        if (!ConditionItems(db, table, field, fromFile, criterion, fileName, cls, items, row))
            return kErrorCase;
        if (!SameTable(set, table))
            db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + flag + QStringLiteral("=FALSE"));
        const QString mark = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + flag + QStringLiteral("=TRUE WHERE ");
        for (int i = 0; i <= row; ++i) {
            bool range = false;
            const QString c = ItemCondition(cls, field, items, i, range);
            if (c.isEmpty())
                return kErrorCase;
            try {
                db.Execute(mark + c);
            } catch (const dao::Error& e) {
                ItemFailed(range, e.Description());
                return kErrorCase;
            }
        }
        if (negate) {
            db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + flag + QStringLiteral("=IIf(") + flag
                       + QStringLiteral("=TRUE,FALSE,TRUE)"));
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return kErrorCase;
    }
    return flag + QStringLiteral("=true");
}

namespace {

// How the marks of a condition's table reach the view's table: records of the view's table
// whose key columns equal those of a flagged record, or a statement through the tables of
// the taxonomy.
struct Link {
    const char* viewClass;
    const char* table;
    int kind;            // 0: refused with the message
    const char* message;
};

constexpr const char* kMsg132284 = "Error 132284: Dataset not mentioned so long.";
constexpr const char* kMsg232274 = "Error 232274: Dataset not mentioned so long.";
constexpr const char* kMsg132285 = "Error 132285: Dataset not mentioned so long.";
constexpr const char* kMsg132286 = "Error 132286: Dataset not mentioned so long.";
constexpr const char* kMsg132287 = "Error 132287: Dataset not mentioned so long.";

// Kinds 1 to 13 as the filter's data model numbers them; 20 and 21 carry the marks of
// families and orders to specimens through their genus, 22 of literature through the
// specimens' literature.
constexpr Link kLinks[] = {
    {"CPlotsSet", "[Releves]", 1, nullptr}, {"CPlotsSet", "[Species]", 1, nullptr},
    {"CPlotsSet", "[Habitats]", 1, nullptr}, {"CPlotsSet", "[LandUses]", 1, nullptr},
    {"CPlotsSet", "[Photographs]", 1, nullptr},
    {"CRelevesSet", "[Plots]", 1, nullptr}, {"CRelevesSet", "[Species]", 2, nullptr},
    {"CRelevesSet", "[Habitats]", 2, nullptr}, {"CRelevesSet", "[LandUses]", 2, nullptr},
    {"CRelevesSet", "[Specimens]", 0, kMsg132284}, {"CRelevesSet", "[ReleveStructure]", 0, kMsg232274},
    {"CSpeciesSet", "[Plots]", 1, nullptr}, {"CSpeciesSet", "[Releves]", 2, nullptr},
    {"CSpeciesSet", "[Habitats]", 2, nullptr}, {"CSpeciesSet", "[LandUses]", 2, nullptr},
    {"CSpeciesSet", "[Individuals]", 3, nullptr}, {"CSpeciesSet", "[Taxa]", 5, nullptr},
    {"CSpeciesSet", "[Specimens]", 0, kMsg132285}, {"CSpeciesSet", "[Genera]", 0, kMsg132285},
    {"CSpeciesSet", "[Families]", 0, kMsg132285}, {"CSpeciesSet", "[Orders]", 0, kMsg132285},
    {"CSpeciesSet", "[Photographs]", 0, kMsg132285},
    {"CIndividualsSet", "[Plots]", 1, nullptr}, {"CIndividualsSet", "[Releves]", 2, nullptr},
    {"CIndividualsSet", "[Habitats]", 2, nullptr}, {"CIndividualsSet", "[LandUses]", 2, nullptr},
    {"CIndividualsSet", "[Species]", 3, nullptr}, {"CIndividualsSet", "[Taxa]", 0, kMsg132286},
    {"CIndividualsSet", "[Photographs]", 0, kMsg132286},
    {"CHabitatsSet", "[Plots]", 1, nullptr}, {"CHabitatsSet", "[Releves]", 2, nullptr},
    {"CHabitatsSet", "[Species]", 2, nullptr}, {"CHabitatsSet", "[Individuals]", 2, nullptr},
    {"CHabitatsSet", "[LandUses]", 2, nullptr},
    {"CLandUsesSet", "[Plots]", 1, nullptr}, {"CLandUsesSet", "[Releves]", 2, nullptr},
    {"CLandUsesSet", "[Species]", 2, nullptr}, {"CLandUsesSet", "[Individuals]", 2, nullptr},
    {"CLandUsesSet", "[Habitats]", 2, nullptr},
    {"CTaxaSet", "[Species]", 5, nullptr}, {"CTaxaSet", "[Genera]", 6, nullptr},
    {"CTaxaSet", "[Families]", 7, nullptr}, {"CTaxaSet", "[Orders]", 11, nullptr},
    {"CTaxaSet", "[Distributions]", 12, nullptr}, {"CTaxaSet", "[Literature]", 13, nullptr},
    {"CGeneraSet", "[Families]", 8, nullptr}, {"CGeneraSet", "[Orders]", 10, nullptr},
    {"CFamiliesSet", "[Orders]", 9, nullptr},
    {"CSpecimensSet", "[Species]", 5, nullptr}, {"CSpecimensSet", "[Genera]", 6, nullptr},
    {"CSpecimensSet", "[Families]", 20, nullptr}, {"CSpecimensSet", "[Orders]", 21, nullptr},
    {"CSpecimensSet", "[Literature]", 22, nullptr}, {"CSpecimensSet", "[Releves]", 0, kMsg132287},
};

QString KeyLinkStatement(const QString& view, const QString& cond, const QString& marked, const QString& set,
                         std::initializer_list<const char*> keys)
{
    QString sql = QStringLiteral("UPDATE ") + view + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ")
                  + cond + QStringLiteral(" WHERE ") + marked;
    for (const char* k : keys) {
        const QString key = QString::fromLatin1(k);
        sql += QStringLiteral(" AND ") + cond + u'.' + key + u'=' + view + u'.' + key;
    }
    return sql + u')';
}

// The statement that flags the view's records linked to the flagged records.
QString LinkStatement(int kind, const QString& view, const QString& cond, const QString& criterion, const QString& flag)
{
    const QString marked = cond + u'.' + criterion;
    const QString set = u'[' + flag + QStringLiteral("]=TRUE");
    const QString update = QStringLiteral("UPDATE ") + view + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ");
    switch (kind) {
    case 1:
        return KeyLinkStatement(view, cond, marked, set, {"[PlotNumber]"});
    case 2:
        return KeyLinkStatement(view, cond, marked, set, {"[PlotNumber]", "[Date]"});
    case 3:
        return KeyLinkStatement(view, cond, marked, set, {"[PlotNumber]", "[Date]", "[SpeciesName]"});
    case 5:
        return KeyLinkStatement(view, cond, marked, set, {"[SpeciesName]"});
    case 6:
        return KeyLinkStatement(view, cond, marked, set, {"[Genus]"});
    case 8:
        return KeyLinkStatement(view, cond, marked, set, {"[Family]"});
    case 9:
        return KeyLinkStatement(view, cond, marked, set, {"[Order]"});
    case 7:
    case 20:
        return update + QStringLiteral("[Genus] IN (SELECT [Genera].[Genus] FROM [Genera],[Families] WHERE ") + marked
               + QStringLiteral(" AND [Genera].[Family]=[Families].[Family])");
    case 10:
        return update + QStringLiteral("[Family] IN (SELECT [Families].[Family] FROM [Families],[Orders] WHERE ") + marked
               + QStringLiteral(" AND [Families].[Order]=[Orders].[Order])");
    case 11:
    case 21:
        return update + QStringLiteral("[Genus] IN (SELECT [Genera].[Genus] FROM [Genera],[Families],[Orders] WHERE ")
               + marked + QStringLiteral(" AND [Families].[Order]=[Orders].[Order] AND [Genera].[Family]=[Families].[Family])");
    case 12:
        return update
               + QStringLiteral("[SpeciesName] IN (SELECT [TaxaDistributions].[SpeciesName] FROM [TaxaDistributions],[Distributions] WHERE ")
               + marked + QStringLiteral(" AND [TaxaDistributions].[DistributionCode]=[Distributions].[DistributionCode])");
    case 13:
        return update
               + QStringLiteral("[SpeciesName] IN (SELECT [TaxaLiterature].[SpeciesName] FROM [TaxaLiterature],[Literature] WHERE ")
               + marked + QStringLiteral(" AND [TaxaLiterature].[LiteratureCode]=[Literature].[LiteratureCode])");
    case 22:
        return update
               + QStringLiteral("EXISTS (SELECT 1 FROM [SpecimensLiterature],[Literature] WHERE ") + marked
               + QStringLiteral(" AND [SpecimensLiterature].[LiteratureCode]=[Literature].[LiteratureCode]")
               + QStringLiteral(" AND [SpecimensLiterature].[CollectionNumber]=[Specimens].[CollectionNumber]")
               + QStringLiteral(" AND [SpecimensLiterature].[ChangeDate]=[Specimens].[ChangeDate])");
    default:
        return QString();
    }
}

QString FailureText(int kind)
{
    switch (kind) {
    case 12:
        return QStringLiteral("Error 628682: Query failed.");
    case 13:
        return QStringLiteral("Error 628683: Query failed.");
    default:
        return QStringLiteral("Error 628671: Query failed.");
    }
}

} // namespace

QString CStammDatenFunktionen::PropagateConditionMarks(const QString& table, const QString& criterion,
                                                       const QString& flag, dao::Recordset* set, QWidget* /*view*/)
{
    if (criterion == kErrorCase)
        return criterion;
    const QString bare = QString(table).remove(u'[').remove(u']');
    const QString className = QString::fromLatin1(set->ClassName());
    if (className.contains(bare) || className.toUpper().contains(bare.toUpper()))
        return criterion;

    const Link* link = nullptr;
    for (const Link& l : kLinks) {
        if (className == QLatin1String(l.viewClass) && table == QLatin1String(l.table)) {
            link = &l;
            break;
        }
    }
    if (!link || link->kind == 0) {
        ui::Message(link ? QString::fromLatin1(link->message)
                         : QStringLiteral("Error 132287: Dataset not mentioned so long."));
        return kErrorCase;
    }
    if (!set->IsOpen()) {
        ui::Message(QStringLiteral("Error 132297: Dataset is not open."));
        return kErrorCase;
    }
    dao::Database& db = *set->GetDatabase();
    {
        dao::Recordset marked(&db);
        marked.Open(dao::dbOpenDynaset,
                    QStringLiteral("SELECT [ID] FROM ") + table + QStringLiteral(" WHERE ") + criterion);
        if (marked.IsBOF())
            return kErrorCase;
    }
    const QString sql = LinkStatement(link->kind, set->GetDefaultSQL(), table, criterion, flag);
    const bool keyKind = link->kind <= 9 && link->kind != 7;
    db.BeginTrans();
    try {
        db.Execute(sql, dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        if (keyKind)
            throw;
        ui::Message(FailureText(link->kind) + u'\n' + e.Description());
        return kErrorCase;
    }
    return u'[' + flag + QStringLiteral("]=true");
}
