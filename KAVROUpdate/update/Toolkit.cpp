/*
 * Provides the building blocks that steps of a database update call: guarded changes to fields,
 * indexes and tables, resets of the main program's settings, SQL trimming expressions, and row
 * work that fills in missing relevés and list values. Structure changes go through a table
 * definition the caller holds open, or through a database for which the function opens its own.
 * Many refusals of the engine are shown as a message and turned into a return value, but some
 * helpers let the exception through, so a caller must know which kind it uses. The one shared
 * state is a flag that a settings reset raises and a later query takes back.
 */
#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/NoCase.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SettingsSet.h"
#include "schema/StructureVersion.h"
#include "schema/TabDef.h"

#include <QSet>
#include <optional>
#include <utility>

namespace update {

namespace {

// The text of a value; anything else than a text counts as empty.
QString TextOf(const dao::Value& v)
{
    return v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QString();
}

// Counts back from the end over white space and keeps what is before it: "A1" followed by two
// blanks starts with n=4 and stops at n=2. Leading blanks stay, and a text of blanks only becomes
// empty.
QString TrimmedRight(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// Runs a field operation of a table definition; a refusal is shown, the caller goes on.
template <typename F>
void GuardedFieldOperation(F&& operation)
{
    // The operation stops at the call that throws, so a field that cannot be read is not altered
    // either. Callers get no result; a step that depends on the change has to look at the table
    // itself.
    try {
        operation();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    } catch (...) {
        ui::Message(QStringLiteral("unknown exception"));
    }
}

} // namespace

// Overwrites the version in the settings record of the structure kind. When there is no such
// record none is added: the user is told and the result is false.
bool writeStructureVersion(CSettingsSet& set, const QString& version)
{
    // Remembers whether the set was opened here, since only then may it be closed at the end; a
    // set the caller had open stays open, but its current record has moved by the search.
    const bool opened = !set.IsOpen();
    if (opened)
        set.Open();
    const bool found = set.FindFirst(QStringLiteral("[Kind]='%1'").arg(QString::fromLatin1(schema::kStructureKind)));
    if (found) {
        set.Edit();
        set.SetFieldValue(QStringLiteral("[Content]"), version);
        set.Update();
    }
    if (opened)
        set.Close();
    if (!found)
        ui::Message(QStringLiteral("Error 386579: In Table [Settings] could not be found \n"
                                   "any information about the database structure."));
    return found;
}

// Returns the number of fields made, 0 or 1, so that callers can add the results up. An existing
// field is left as it is, even if its type or size differs from the arguments. A refusal by
// CreateField is not caught here and reaches the caller.
int createFieldIfMissing(CTabDef& tableDef, const QString& fieldName, short type, long size,
                         long attributes, bool allowZeroLength, const QString& defaultValue,
                         bool required, short ordinalPosition)
{
    if (CDBStructureFunctions::FieldExists(tableDef, fieldName))
        return 0;
    tableDef.CreateField(CDBStructureFunctions::MakeFieldInfo(fieldName, type, size, attributes,
                                                              allowZeroLength, defaultValue,
                                                              required, ordinalPosition));
    return 1;
}

// Returns the position for the next field, so that insertions can be chained: a field put at 5
// gives 6. An existing field and a refused creation both give -1, which must not be passed on as a
// position.
int insertDoubleFieldIfMissing(CTabDef& tableDef, const QString& fieldName, short ordinalPosition,
                               const QString& /*defaultText*/)
{
    if (CDBStructureFunctions::FieldExists(tableDef, fieldName)) {
        ui::Message(QStringLiteral("Message 984027: KAVROUpdate tried to insert a new field [")
                    + tableDef.GetName() + u'.' + fieldName + QStringLiteral("], ")
                    + QStringLiteral("but such a field already exists. Please run the KAVROCheck "
                                     "tool after the update has finished. ")
                    + QStringLiteral("If there is something wrong please call the support."));
        return -1;
    }
    try {
        // The field is required and takes -1.0 as its default, with 8 as the size of a double in
        // bytes.
        tableDef.CreateField(CDBStructureFunctions::MakeFieldInfo(
            fieldName, dao::dbDouble, 8, dao::dbFixedField, false, QStringLiteral("-1.0"), true,
            ordinalPosition));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 700027: \n") + e.Description());
        return -1;
    }
    return ordinalPosition + 1;
}

// True means that the field is not in the table afterwards, so a field that was absent from the
// start counts as success. A refusal gives false without a message; telling the user is left to
// the caller.
bool deleteFieldIfExists(CTabDef& tableDef, const QString& fieldName)
{
    if (!CDBStructureFunctions::FieldExists(tableDef, fieldName))
        return true;
    try {
        tableDef.DeleteField(fieldName);
    } catch (const dao::Error&) {
        return false;
    }
    return true;
}

// Deletes one index, the first whose name or first field equals the text in exact letter case.
// Having none to delete is success. If the engine refuses for one of three expected reasons, one
// more attempt is made before giving up.
bool deleteIndexByNameOrField(CTabDef& tableDef, const QString& text)
{
    // The descriptions are copied before anything is deleted, so the retry can work with names
    // from this list whatever the first attempt did.
    std::vector<dao::IndexInfo> indexes;
    const int count = tableDef.GetIndexCount();
    for (int i = 0; i < count; ++i)
        indexes.push_back(tableDef.GetIndexInfo(i));
    auto matches = [&text](const dao::IndexInfo& ix) {
        return ix.name == text || (!ix.fields.empty() && ix.fields.front().name == text);
    };
    auto nextMatch = [&](size_t from) -> std::optional<size_t> {
        for (size_t i = from; i < indexes.size(); ++i)
            if (matches(indexes[i]))
                return i;
        return std::nullopt;
    };

    const std::optional<size_t> first = nextMatch(0);
    if (!first)
        return true;
    try {
        // Further matches stay after a success: with an index named "PNR" and another one on the
        // field PNR, one call removes just the one listed first.
        tableDef.DeleteIndex(indexes[*first].name);
        return true;
    } catch (const dao::Error& e) {
        // An index that is not found or that a relation holds leads to the retry below; another
        // error is shown and ends the attempt.
        const int code = e.Number();
        if (code != dao::kErrIndexOrKey && code != dao::kErrNameNotFound
            && code != dao::kErrRelationChildWithoutParent) {
            ui::Message(QStringLiteral("Error 297777:\n") + e.Description());
            return false;
        }
        // Searching starts behind the first match. With matches at 1 and 3, a refusal at 1 leads
        // to 3; with a match at 1 alone, a relation error tries 1 again, while the other two codes
        // count as nothing left to delete.
        std::optional<size_t> further = nextMatch(*first + 1);
        // An index a relation holds: the next match, or the same index once more.
        if (code == dao::kErrRelationChildWithoutParent && !further)
            further = first;
        if (!further)
            return true;
        try {
            tableDef.DeleteIndex(indexes[*further].name);
        } catch (const dao::Error& e2) {
            // Both retries shared one number; the second retry has one of its own.
            const char* number = code == dao::kErrRelationChildWithoutParent ? "297778" : "297776";
            ui::Message(QStringLiteral("Error %1:\n").arg(QLatin1StringView(number))
                        + e2.Description());
            return false;
        }
        return true;
    }
}

// Describes an ascending index on a single field, named after that field.
void makeIndexInfo(dao::IndexInfo& info, const QString& fieldName, bool primary, bool unique)
{
    // Starts from a fresh object, so that properties left in the caller's variable from an earlier
    // index do not carry over.
    info = dao::IndexInfo();
    info.name = fieldName;
    info.fields = {dao::IndexFieldInfo{fieldName, false}};
    info.primary = primary;
    info.unique = unique;
    // A key is required, as the catalog defines every key.
    info.required = primary;
}

// Ensures that some index begins with the field; its name and properties are not compared. True
// means that one was there or has been made, false that the engine refused, which is also shown.
bool createIndexIfMissing(CTabDef& tableDef, const QString& fieldName, bool descending,
                          int /*fieldCount*/, bool primary, bool unique, bool clustered,
                          bool /*foreign*/, bool ignoreNulls, bool required)
{
    const int count = tableDef.GetIndexCount();
    for (int i = 0; i < count; ++i) {
        const dao::IndexInfo ix = tableDef.GetIndexInfo(i);
        // Only the first field counts, in any letter case: an index over PNR and Date satisfies a
        // request for "pnr", and is not changed to the requested properties.
        if (!ix.fields.empty()
            && ix.fields.front().name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return true;
    }
    dao::IndexInfo ix;
    ix.name = fieldName;
    ix.fields = {dao::IndexFieldInfo{fieldName, descending}};
    ix.primary = primary;
    ix.unique = unique;
    ix.clustered = clustered;
    ix.ignoreNulls = ignoreNulls;
    ix.required = required;
    try {
        tableDef.CreateIndex(ix);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 230290: Definition of an index failed\n") + e.Description());
        return false;
    }
    return true;
}

bool renameTable(dao::Database& db, const QString& oldName, const QString& newName)
{
    // Declared outside the try block so that the handler can still close the table when opening
    // succeeded but renaming was refused.
    CTabDef td(db);
    try {
        td.Open(oldName);
        td.SetName(newName);
        td.Close();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Message 466754, Object: '") + oldName + QStringLiteral("':\n")
                    + e.Description());
        if (td.IsOpen())
            td.Close();
        return false;
    }
    return true;
}

// Removes a section of the main program's profile together with the sections below it. An empty
// subKey, or one made of backslashes only, clears the whole profile, so callers must not pass an
// empty text by accident.
bool deleteMainProgramRegistryKey(const QString& subKey)
{
    Profile profile(QString::fromLatin1(kMainProgram));
    bool ok = true;
    QString key = subKey;
    while (key.endsWith(u'\\'))
        key.chop(1);
    if (key.isEmpty()) {
        ok = profile.DeleteAll();
    } else {
        // A key and its sub-keys: the section and every section below it.
        const QString below = key + u'\\';
        // The separator at the end of the prefix keeps neighbours apart: for "View", the section
        // "View\Map" goes and "Viewer" stays.
        for (const QString& section : profile.Sections())
            if (section.compare(key, Qt::CaseInsensitive) == 0
                || section.startsWith(below, Qt::CaseInsensitive))
                ok = profile.DeleteSection(section) && ok;
    }
    if (!ok)
        ui::Message(QStringLiteral("Error 752960: Windows registry reset failed!\n")
                        + QStringLiteral("Software\\Zelmarin\\KAVROBase\\") + subKey,
                    ui::Buttons::Ok, ui::Icon::Warning);
    return ok;
}

namespace {
bool g_mainProgramSettingsReset = false;
}

// Besides resetting, this raises the flag that TakeMainProgramSettingsReset reports.
void resetMainProgramSettings()
{
    CCommonFunctions::ResetRegistrySettings(QString::fromLatin1(kMainProgram), true);
    g_mainProgramSettingsReset = true;
}

bool TakeMainProgramSettingsReset()
{
    // Reads and clears in one step: after a reset the first call gives true, and the next gives
    // false until another reset.
    return std::exchange(g_mainProgramSettingsReset, false);
}

namespace {

// The characters QChar::isSpace counts: the ASCII controls and space, NEL, and the Unicode
// separators (Zs, Zl, Zp).
QString SqlSpaceCharacters()
{
    return QStringLiteral("char(9,10,11,12,13,32,133,160,5760,8192,8193,8194,8195,8196,8197,8198,8199,8200,"
                          "8201,8202,8232,8233,8239,8287,12288)");
}

} // namespace

// Builds SQL text, it does not trim anything itself. The expression goes in unquoted, so it must
// be a column or valid SQL. The character list is passed because SQLite's trim functions remove
// only the space character without it, whereas QString trimming takes tabs, line breaks and
// Unicode spaces too.
QString SqlTrimmedLeft(const QString& expression)
{
    return QStringLiteral("ltrim(%1,%2)").arg(expression, SqlSpaceCharacters());
}

QString SqlTrimmedRight(const QString& expression)
{
    return QStringLiteral("rtrim(%1,%2)").arg(expression, SqlSpaceCharacters());
}

QString SqlTrimmed(const QString& expression)
{
    return QStringLiteral("trim(%1,%2)").arg(expression, SqlSpaceCharacters());
}

// Cuts white space at the end of each plot number in the set, with the records read anew first.
// The set must be updatable and hold [PNR]; it ends up behind its last record.
void trimPlotNumbers(dao::Recordset& set)
{
    set.Requery();
    if (set.IsBOF() && set.IsEOF())
        return;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const dao::Value v = set.GetFieldValue(QStringLiteral("[PNR]"));
        // Null and other values that are not text are left alone.
        if (v.GetKind() != dao::Value::Kind::Text)
            continue;
        const QString trimmed = TrimmedRight(v.ToText());
        // Records without trailing blanks are not written, which spares an update for each of
        // them.
        if (trimmed == v.ToText())
            continue;
        set.Edit();
        set.SetFieldValue(QStringLiteral("[PNR]"), trimmed);
        set.Update();
    }
}

namespace {

// The value of a text in a criterion that DecodeXmlForSql wrote: its quotes undoubled.
QString CriterionValue(const QString& text)
{
    // Decoding comes first, so that quotes it produces are included when doubled ones are reduced.
    return CRechenFunktionen::DecodeXmlForSql(text).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Text columns compare without regard to the case of ASCII letters; an empty date stands
// apart from every other.
QString ReleveKey(const QString& plot, const std::optional<QString>& date)
{
    // The separator keeps the two parts apart: plot "1d2" with date "3" and plot "1" with date
    // "2d3" would both give "1d2d3" without it. The prefix "d" keeps a date with the text "e" from
    // looking like an empty one.
    return dao::NoCaseKey(plot) + u'\x1f' + (date ? u'd' + dao::NoCaseKey(*date) : QStringLiteral("e"));
}

} // namespace

// Key for looking up a relevé from raw texts, which pass through the same decoding as a search
// criterion. It must be built like ReleveKeyOfRecord, as the two are compared with each other.
QString ReleveKeyOfCriterion(const QString& plot, const QString& date)
{
    return ReleveKey(CriterionValue(plot),
                     date.isEmpty() ? std::nullopt : std::optional<QString>(CriterionValue(date)));
}

QString ReleveKeyOfRecord(const dao::Value& plot, const dao::Value& date)
{
    // A record without a plot gets the empty key. Other keys contain the separator, so this one
    // matches no lookup.
    if (plot.IsEmptyOrNull())
        return QString();
    const QString d = date.IsEmptyOrNull() ? QString() : date.ToText();
    return ReleveKey(plot.ToText(), d.isEmpty() ? std::nullopt : std::optional<QString>(d));
}

// Adds a relevé for each plot and date in the set that has none yet. Existing relevés are read
// once into a set of keys, so that a record costs a lookup in memory instead of a search in the
// table.
bool CreateMissingReleves(dao::Recordset& set, dao::Database& db, Progress& progress)
{
    bool hasPersons = false;
    bool hasFieldbooks = false;
    for (int i = 0; i < set.GetFieldCount(); ++i) {
        const QString name = set.GetFieldInfo(i).name;
        hasPersons = hasPersons || name == QLatin1StringView("ResponsiblePerson");
        hasFieldbooks = hasFieldbooks || name == QLatin1StringView("Fieldbook");
    }
    dao::Recordset releves(&db);
    releves.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [Releves]"));
    // Nothing to do for an empty set; past this point there is a record for MoveLast and MoveFirst
    // to go to.
    if (set.IsBOF() && set.IsEOF()) {
        releves.Close();
        return true;
    }
    // The relevés there are, and those made here, by the key their criterion finds them by;
    // their numbers as the number field compares them.
    QSet<QString> known;
    QSet<QString> numbers;
    const bool hasNumbers = releves.HasField(QStringLiteral("ReleveNumber"));
    if (!releves.IsBOF() || !releves.IsEOF()) {
        for (; !releves.IsEOF(); releves.MoveNext()) {
            known.insert(ReleveKeyOfRecord(releves.GetFieldValue(QStringLiteral("[PNR]")),
                                           releves.GetFieldValue(QStringLiteral("[Date]"))));
            const dao::Value number =
                hasNumbers ? releves.GetFieldValue(QStringLiteral("[ReleveNumber]")) : dao::Value();
            if (number.GetKind() == dao::Value::Kind::Text)
                numbers.insert(dao::NoCaseKey(number.ToText()));
        }
        releves.MoveFirst();
    }
    // A DAO dynaset counts the records visited so far, so the last one is visited before the count
    // is taken for the progress text.
    set.MoveLast();
    const long count = set.GetRecordCount();
    set.MoveFirst();
    long number = 0;
    // Each progress text is built from this saved one, otherwise the record lines would pile up.
    const QString kept = progress.text;
    const QString of = QStringLiteral(" of ") + QString::number(count);
    // The plot number and date of the record before when their relevé was known then; the
    // next records of a plot and date are then known too.
    QString knownPlot;
    QString knownDate;
    bool lastKnown = false;
    for (; !set.IsEOF(); set.MoveNext()) {
        ++number;
        progress.Set(kept + QStringLiteral("\n record: ") + QString::number(number) + of);
        const QString plot = TextOf(set.GetFieldValue(QStringLiteral("[PNR]")));
        const QString date = TextOf(set.GetFieldValue(QStringLiteral("[Date]")));
        // Records without a usable plot number get no relevé.
        if (plot.isEmpty() || plot == QLatin1StringView("unspecified"))
            continue;
        // Shortcut for runs of records with the same plot and date: the texts are compared
        // directly and no key is built.
        if (lastKnown && plot == knownPlot && date == knownDate)
            continue;
        // Stays false when a relevé is made below, so the next record of that plot and date takes
        // the lookup, finds the new key and starts the shortcut from there.
        lastKnown = false;
        if (known.contains(ReleveKeyOfCriterion(plot, date))) {
            knownPlot = plot;
            knownDate = date;
            lastKnown = true;
            continue;
        }
        QString person = QStringLiteral("unknown");
        QString fieldbook = QStringLiteral("unknown");
        if (hasPersons) {
            const dao::Value v = set.GetFieldValue(QStringLiteral("[ResponsiblePerson]"));
            if (v.GetKind() == dao::Value::Kind::Text)
                person = v.ToText();
        }
        if (hasFieldbooks) {
            const dao::Value v = set.GetFieldValue(QStringLiteral("[Fieldbook]"));
            if (v.GetKind() == dao::Value::Kind::Text)
                fieldbook = v.ToText();
        }
        // A number no relevé holds is free as it is; the search is for a taken one.
        QString releveNumber = plot + u'.' + date;
        // Plot "A.1" with date "2" and plot "A" with date "1.2" both suggest "A.1.2"; the second
        // one finds it taken and gets its number from NextFreeKey.
        if (!hasNumbers || numbers.contains(dao::NoCaseKey(releveNumber)))
            releveNumber = CRechenFunktionen::NextFreeKey(releves, QStringLiteral("[ReleveNumber]"), releveNumber, 0,
                                                          true, false);
        releves.AddNew();
        releves.SetFieldValue(QStringLiteral("[PNR]"), plot);
        releves.SetFieldValue(QStringLiteral("[Date]"), date);
        releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), releveNumber);
        releves.SetFieldValue(QStringLiteral("[ResponsiblePerson]"), person);
        releves.SetFieldValue(QStringLiteral("[Fieldbook]"), fieldbook);
        releves.Update();
        // Both sets must follow each insertion, as the table is not read again: the key prevents a
        // second relevé for the same plot and date, the number a second use of it.
        known.insert(ReleveKeyOfRecord(dao::Value(plot), dao::Value(date)));
        numbers.insert(dao::NoCaseKey(releveNumber));
    }
    releves.Close();
    return true;
}

// Adds to the target table the texts of the source field that it lacks, setting only the target
// field in new records. Names go into the SQL as given, so the caller brackets them where needed.
void copyMissingFieldValues(dao::Database& db, const QString& sourceField,
                            const QString& sourceTable, const QString& targetField,
                            const QString& targetTable)
{
    dao::Recordset source(&db);
    source.Open(dao::dbOpenDynaset,
                QStringLiteral("SELECT DISTINCT ") + sourceField + QStringLiteral(" FROM ") + sourceTable,
                dao::dbReadOnly);
    if (source.IsBOF() && source.IsEOF())
        return;
    dao::Recordset target(&db);
    target.Open(dao::dbOpenDynaset,
                QStringLiteral("SELECT ") + targetField + QStringLiteral(" FROM ") + targetTable);
    // DISTINCT can return "Abc" and " abc" as two rows; trimmed and in lower case they are one
    // value, which this set lets in once.
    QSet<QString> added;   // compared without regard to case, as the engine compares
    for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
        const QString value = TextOf(source.GetFieldValue(0)).trimmed();
        if (value.isEmpty())
            continue;
        bool found = added.contains(value.toLower());
        if (!found) try {
            found = target.FindFirst(targetField + QStringLiteral("=") + dao::QuoteText(value));
        } catch (...) {
            // Compared record by record instead.
            dao::Recordset all(&db);
            all.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM ") + targetTable,
                     dao::dbReadOnly);
            for (; !found && !all.IsEOF(); all.MoveNext())
                found = all.GetFieldValue(targetField).ToText().compare(value, Qt::CaseInsensitive) == 0;
        }
        if (found)
            continue;
        added.insert(value.toLower());
        // The failure is shown and then thrown on, so the remaining values are not tried and the
        // caller has to handle it.
        try {
            target.AddNew();
            target.SetFieldValue(targetField, value);
            target.Update();
        } catch (...) {
            ui::Message(QStringLiteral("Error 202800: It is impossible to insert a record."));
            throw;
        }
    }
    target.Close();
    source.Close();
}

// Defines the field again with its own current properties, changing just the position, and returns
// that position.
short redefineFieldFromCurrent(dao::Database& db, const QString& tableName,
                               const QString& fieldName, short ordinalPosition)
{
    dao::FieldInfo f;
    {
        // The table definition is closed before ChangeFieldDefinition, which gets the database and
        // table name, works on the same table.
        CTabDef td(db);
        td.Open(tableName);
        f = td.GetFieldInfo(fieldName);
        td.Close();
    }
    CDBStructureFunctions::ChangeFieldDefinition(db, tableName, fieldName, f.name, f.type, f.size,
                                                 f.attributes, f.allowZeroLength, f.defaultValue,
                                                 f.required, ordinalPosition);
    return ordinalPosition;
}

void RenameField(CTabDef& tableDef, const QString& oldName, const QString& newName)
{
    GuardedFieldOperation([&] {
        // Starting from the current definition keeps type, size, default and the rest; only the
        // name differs. The old name is still what AlterField finds the field by.
        dao::FieldInfo f = tableDef.GetFieldInfo(oldName);
        f.name = newName;
        tableDef.AlterField(oldName, f);
    });
}

void SetFieldOrdinalPosition(CTabDef& tableDef, const QString& fieldName, short position)
{
    GuardedFieldOperation([&] {
        dao::FieldInfo f = tableDef.GetFieldInfo(fieldName);
        f.ordinalPosition = position;
        tableDef.AlterField(fieldName, f);
    });
}

// Gives the field the position number that the reference field has at this moment; the reference
// field itself is not altered here. If either field cannot be read, a message appears and nothing
// is moved.
void MoveFieldToPositionOf(CTabDef& tableDef, const QString& referenceField,
                           const QString& fieldName)
{
    GuardedFieldOperation([&] {
        const short position = tableDef.GetFieldInfo(referenceField).ordinalPosition;
        dao::FieldInfo f = tableDef.GetFieldInfo(fieldName);
        f.ordinalPosition = position;
        tableDef.AlterField(fieldName, f);
    });
}

} // namespace update
