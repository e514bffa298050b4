// Bulk updates over a record set's filter, single field writes, finds, distinct values,
// cover translation and the removal of all records of a set.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"

namespace {
// Opens a closed set for the length of one call and closes it again.
class OpenGuard {
public:
    // Whether the set was closed is noted before Open, so a set that the caller had already opened
    // stays open when the guard ends.
    explicit OpenGuard(dao::Recordset& set) : m_set(set), m_opened(!set.IsOpen())
    {
        if (m_opened)
            m_set.Open();
    }
    ~OpenGuard()
    {
        // The set may have been closed in the meantime, so its state is checked again.
        if (m_opened && m_set.IsOpen())
            m_set.Close();
    }
    bool Opened() const { return m_opened; }
private:
    // Held by reference: the set has to outlive the guard.
    dao::Recordset& m_set;
    bool m_opened;
};

// A field name in brackets, as SQL wants it.
QString Bracketed(const QString& field)
{
    // One bracket anywhere leaves the name as it is, so "ID" becomes "[ID]" and "T.[ID]" stays
    // unchanged.
    return field.contains(u'[') ? field : u'[' + field + u']';
}

// The table name of a default SQL "[Plots]" without its brackets.
QString Unbracketed(QString sql)
{
    sql.remove(u'[');
    sql.remove(u']');
    return sql;
}

// The text promises that nothing was changed, so callers roll back their transaction before they
// call this.
void ReportBulkFailure(const dao::Error& e)
{
    ui::Message(QStringLiteral("Error 446289: The records could not be changed; nothing was changed.\n")
                    + e.Description(),
                ui::Buttons::Ok, ui::Icon::Warning);
}

// Back to the record with the key under the set's current filter, or its first record.
void ReturnToRecord(dao::Recordset& set, int32_t key)
{
    set.Requery();
    // BOF and EOF together mean an empty set, in which there is nothing to search.
    if (!(set.IsBOF() && set.IsEOF()))
        set.FindFirst(QStringLiteral("[ID]=") + QString::number(key));
}

// After a bulk change: back to the record with the key under the set's filter; when the
// change took it out of the filter, the filter is dropped and the user told.
void ReturnAfterBulkChange(dao::Recordset& set, int32_t key)
{
    const QString criterion = QStringLiteral("[ID]=") + QString::number(key);
    set.Requery();
    // The record still passes the filter, so the filter stays and the user sees no message.
    if (!(set.IsBOF() && set.IsEOF()) && set.FindFirst(criterion))
        return;
    // The second search runs without a filter and tells two cases apart: a record that merely left
    // the filter, and one that is gone from the set altogether.
    set.m_strFilter.clear();
    set.Requery();
    if (!(set.IsBOF() && set.IsEOF()) && set.FindFirst(criterion))
        ui::Message(QStringLiteral("The previously selected record couldn't be found.\n"
                                   "It was out of the current filter.\n"
                                   "CAUTION: Now there is no filter activ!"),
                    ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::Message(QStringLiteral("Error 446288: Record not found!"));
}

// Walks all records of the set in one transaction while step() returns true. On an error
// the transaction is rolled back and the failure reported; false then.
template <class Step>
bool WalkInTransaction(dao::Recordset& set, Step step)
{
    // The set must be open already, since it supplies the database and the records to walk.
    dao::Database* db = set.GetDatabase();
    db->BeginTrans();
    try {
        if (!(set.IsBOF() && set.IsEOF()))
            set.MoveFirst();
        // A step that returns false ends the walk early but does not undo it: what was done so far
        // is committed.
        while (!set.IsEOF() && step())
            set.MoveNext();
        db->CommitTrans();
        return true;
    } catch (const dao::Error& e) {
        // An edit still pending from the failed step is dropped before the rollback, so that the
        // set is not left in edit mode.
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        db->Rollback();
        ReportBulkFailure(e);
        return false;
    }
}

bool IsWholeNumber(const QString& value)
{
    return num::ToLong(value).has_value();
}

void RefuseNonNumber(const QString& field, const QString& value)
{
    ui::Message(QStringLiteral("Error 933381: The value '") + value
                + QStringLiteral("' is not a whole number and cannot be compared with the field ")
                + field + QStringLiteral("."));
}
} // namespace

void CCommonFunctions::MarkFilteredRecords(dao::Recordset& set)
{
    // A read-only set is passed over silently, without a message.
    if (!set.CanUpdate())
        return;
    SetBoolFieldInFilteredRecords(true, set, QStringLiteral("SelectionTemp"), true);
    SetBoolFieldInFilteredRecords(true, set, QStringLiteral("SelectionTemp_2"), true);
}

// Runs one UPDATE statement over the records under the set's filter instead of editing them one by
// one. If the filter itself tests [Selection] and that field is to change, the matches are first
// noted in [SelectionTemp] by calling this method twice more.
void CCommonFunctions::SetBoolFieldInFilteredRecords(bool value, dao::Recordset& set, QString field,
                                                     bool requeryAndReturn)
{
    ui::WaitCursor wait;
    OpenGuard guard(set);
    // Without a current record there is no [ID] to remember, so an empty set ends here unchanged.
    if (set.IsBOF())
        return;
    // Requery loses the position, so the key is kept to find the record again afterwards.
    const int32_t key = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    const QString table = set.GetDefaultSQL();
    const QString filter = set.m_strFilter;
    field = Bracketed(field);
    // The comparison needs the bracketed form, which is why Bracketed runs first. A filter that
    // writes Selection without brackets is not recognised.
    const bool special = field == QLatin1String("[Selection]") && filter.contains(QLatin1String("[Selection]"));
    dao::Database* db = set.GetDatabase();
    db->BeginTrans();
    try {
        // The first call clears [SelectionTemp] in all records, the second sets it in those under
        // the original filter. Both pass false for the last argument, because the filter is still
        // being switched here. They cannot recurse further, as their field is not [Selection].
        if (special) {
            set.m_strFilter.clear();
            set.Requery();
            SetBoolFieldInFilteredRecords(false, set, QStringLiteral("[SelectionTemp]"), false);
            set.m_strFilter = filter;
            set.Requery();
            SetBoolFieldInFilteredRecords(true, set, QStringLiteral("[SelectionTemp]"), false);
            set.m_strFilter = QStringLiteral("[SelectionTemp]=TRUE");
            set.Requery();
            set.FindFirst(QStringLiteral("[ID]=") + QString::number(key));
        }
        QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + field + u'='
                      + (value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        // This is the filter saved at the start, not the set's current one, which the special case
        // has replaced by then. An example is UPDATE [Plots] SET [Selection]=FALSE WHERE
        // [Selection]=TRUE.
        if (!filter.isEmpty())
            sql += QStringLiteral(" WHERE ") + filter;
        // Without dbFailOnError, DAO would skip records it cannot update and raise no error, and
        // the rollback below would not run.
        db->Execute(sql, dao::dbFailOnError);
        db->CommitTrans();
    } catch (const dao::Error& e) {
        db->Rollback();
        // The special case may have changed the filter before the error, so it is put back before
        // the requery.
        set.m_strFilter = filter;
        ReportBulkFailure(e);
        ReturnToRecord(set, key);
        return;
    }
    if (special) {
        // The records just changed may no longer fit a filter on [Selection], so it is dropped
        // here and in the stored settings.
        set.m_strFilter.clear();
        const QString n = Unbracketed(table);
        Profile profile;
        // For the table [Plots] this stores "FilterNoPlots" under "FilterPlotsKindOf", and the
        // next call empties the entry "FilterNoPlots".
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + n + QStringLiteral("KindOf"),
                            QStringLiteral("FilterNo") + n);
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterNo") + n, QString());
        // The filter has changed, so the set must be requeried even if the caller did not ask for
        // it.
        requeryAndReturn = true;
    }
    if (requeryAndReturn)
        ReturnAfterBulkChange(set, key);
}

bool CCommonFunctions::SetTextFieldInFilteredRecords(const QString& value, dao::Recordset& set,
                                                     const QString& table, const QString& field,
                                                     bool requeryAndReturn)
{
    const QString f = Bracketed(field);
    ui::WaitCursor wait;
    OpenGuard guard(set);
    // Nothing to change counts as success; false is returned after a database error alone.
    if (set.IsBOF())
        return true;
    const int32_t key = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    // The field gets brackets and the value passes through QuoteText, but the table goes in as
    // given, so a name that needs brackets must bring them along.
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + f + u'=' + dao::QuoteText(value);
    if (!set.m_strFilter.isEmpty())
        sql += QStringLiteral(" WHERE ") + set.m_strFilter;
    dao::Database* db = set.GetDatabase();
    db->BeginTrans();
    try {
        db->Execute(sql, dao::dbFailOnError);
        db->CommitTrans();
    } catch (const dao::Error& e) {
        db->Rollback();
        ReportBulkFailure(e);
        ReturnToRecord(set, key);
        return false;
    }
    if (requeryAndReturn)
        ReturnAfterBulkChange(set, key);
    return true;
}

// Calls neither Edit nor Update: the caller opens the edit beforehand, and after a false it still
// has to cancel or finish it.
bool CCommonFunctions::SetFieldValueReporting(const QString& field, const QString& value, dao::Recordset& set)
{
    try {
        set.SetFieldValue(field, dao::Value(value));
        return true;
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 127538: Cannot write a value into the table field:\n")
                    + QStringLiteral("Field: '") + field + QStringLiteral("'\n")
                    + QStringLiteral("Value: '") + value + QStringLiteral("'\n")
                    + QStringLiteral("Reason: ") + e.Description());
        return false;
    }
}

// The pointer must refer to the member variable that the set writes to this field, because Update
// takes the value from there. The criterion replaces the set's own filter during the walk and is
// not combined with it.
void CCommonFunctions::SetFieldForFilteredRecords(dao::Recordset& set, const QString& criterion,
                                                  QString* member, const QString& value)
{
    const QString filter = set.m_strFilter;
    const bool wasOpen = set.IsOpen();
    set.m_strFilter = criterion;
    if (wasOpen)
        set.Requery();
    else
        set.Open();
    // Each record is edited singly, yet all share one transaction. The result can be ignored
    // because a failure has already been rolled back and reported.
    WalkInTransaction(set, [&] {
        set.Edit();
        *member = value;
        set.Update();
        return true;
    });
    // An open set gets its earlier filter back, but the requery does not restore its earlier
    // position.
    if (wasOpen) {
        set.m_strFilter = filter;
        set.Requery();
    } else {
        set.Close();
    }
}

// The return value tells whether a search was possible, and found whether it had a hit. If the
// guard had to open the set, it closes it again, so the position on the hit is of use only with a
// set that was open before.
bool CCommonFunctions::FindRecordWithValue(bool& found, const QString& field, const QString& value,
                                           dao::Recordset& set)
{
    OpenGuard guard(set);
    QString criterion;
    if (value.isEmpty()) {
        // In SQL a comparison with = does not match null, so an empty value needs its own test.
        criterion = field + QStringLiteral(" IS NULL");
    } else {
        dao::FieldInfo info;
        try {
            info = set.GetFieldInfo(field);
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Errro 392878: It was impossible to get the field information.\n")
                            + e.Description() + QStringLiteral("\n")
                            + QStringLiteral("This is an error. Please inform the hotline."),
                        ui::Buttons::Ok, ui::Icon::Warning);
            found = false;
            return false;
        }
        if (info.type == dao::dbInteger || info.type == dao::dbLong) {
            // The number goes into the criterion without quotes, so text that is not a whole
            // number is refused beforehand.
            if (!IsWholeNumber(value)) {
                RefuseNonNumber(field, value);
                found = false;
                return false;
            }
            criterion = field + u'=' + value.trimmed();
        } else if (info.type == dao::dbText) {
            criterion = field + u'=' + dao::QuoteText(value);
        } else {
            ui::Message(QStringLiteral("Error 933379: Data type not accepted"));
            found = false;
            return false;
        }
    }
    try {
        found = set.FindFirst(criterion);
    } catch (const dao::Error&) {
        // If the search itself fails, the set is walked record by record. Only text values are
        // compared here, so a numeric field yields no hit.
        found = false;
        if (!(set.IsBOF() && set.IsEOF())) {
            for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
                const dao::Value v = set.GetFieldValue(field);
                if (v.GetKind() == dao::Value::Kind::Text && v.ToText() == value) {
                    found = true;
                    // Leaving the loop here keeps the set on the record found.
                    break;
                }
            }
        }
    }
    return true;
}

// True means that a record was added; an existing key and a refused one both give false. The
// filter is lifted first, since a key hidden by it would otherwise be taken for missing and added
// twice.
bool CCommonFunctions::AddRecordIfKeyMissing(dao::Recordset& set, const QString& keyField,
                                             const QString& secondField, const QString& keyValue,
                                             const QString& secondValue)
{
    const QString filter = set.m_strFilter;
    set.m_strFilter.clear();
    const bool opened = !set.IsOpen();
    if (opened)
        set.Open();
    else
        set.Requery();
    // Puts the filter back and returns the set to its open or closed state; the exits from here on
    // that follow the type check pass through it.
    auto finish = [&](bool result) {
        set.m_strFilter = filter;
        if (opened)
            set.Close();
        else
            set.Requery();
        return result;
    };
    const dao::FieldInfo info = set.GetFieldInfo(keyField);
    QString criterion;
    if (info.type == dao::dbText) {
        criterion = keyField + u'=' + dao::QuoteText(keyValue);
    } else if (info.type == dao::dbInteger) {
        if (!IsWholeNumber(keyValue)) {
            RefuseNonNumber(keyField, keyValue);
            return finish(false);
        }
        criterion = keyField + u'=' + keyValue.trimmed();
    } else {
        // A key field of type dbLong ends here too, unlike in FindRecordWithValue.
        ui::Message(QStringLiteral("Error 453491: Something to do!"));
        return finish(false);
    }
    bool added = false;
    if (!set.FindFirst(criterion)) {
        // Columns not set here (TextTemp_1, TextTemp_2) take their defaults.
        set.AddNew();
        try {
            if (info.type == dao::dbText)
                set.SetFieldValue(keyField, dao::Value(keyValue));
            else
                set.SetFieldValue(keyField, dao::Value(static_cast<short>(num::LeadingInt(keyValue))));
            // An empty second value is replaced by the key, so key "A1" also lands in the second
            // field.
            if (!secondField.isEmpty())
                set.SetFieldValue(secondField, dao::Value(secondValue.isEmpty() ? keyValue : secondValue));
            set.Update();
        } catch (...) {
            // The pending new record is dropped before finish requeries or closes the set; the
            // exception then goes on to the caller.
            set.CancelUpdate();
            finish(false);
            throw;
        }
        added = true;
    }
    return finish(added);
}

int CCommonFunctions::FillWithDistinctValues(const QString& field, const QString& table,
                                             const QString& where, dao::Recordset& set, QStringList& list)
{
    QString sql = QStringLiteral("SELECT DISTINCT ") + field + QStringLiteral(" FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral("WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + field;
    // The set is reopened with its own SELECT, so a query still open has to be closed first.
    if (set.IsOpen())
        set.Close();
    set.Open(dao::dbOpenDynaset, sql);
    if (set.IsBOF() && set.IsEOF())
        return 0;
    QStringList found;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const dao::Value v = set.GetFieldValue(0);
        // Null, empty text and values of other kinds are left out of the list.
        if (v.GetKind() == dao::Value::Kind::Text && !v.ToText().isEmpty())
            found.append(v.ToText());
    }
    set.Close();
    if (!found.isEmpty()) {
        // The first value goes to the front and the rest to the end: a list holding x and the
        // finds a, b, c become a, x, b, c.
        list.prepend(found.takeFirst());
        list.append(found);
    }
    // Counts the whole list, including entries it held before the call.
    return static_cast<int>(list.size());
}

// Works as a step function: a value gets the translation of the last original not above it. This
// needs records in ascending order of CoverValueOriginal. With 1 to 0.5 and 5 to 3, the value 3
// gives 0.5.
double CCommonFunctions::TranslateCoverValue(double value, dao::Recordset& coverTranslation)
{
    dao::Recordset& c = coverTranslation;
    // Without a translation table the value passes through unchanged.
    if (!c.IsOpen() || (c.IsBOF() && c.IsEOF()))
        return value;
    // Both start at 0, so a value from 0 up to just below the first original translates to 0.
    double previousOriginal = 0.0;
    double previousToUse = 0.0;
    for (c.MoveFirst(); !c.IsEOF(); c.MoveNext()) {
        const double original = c.GetFieldValue(QStringLiteral("CoverValueOriginal")).ToDouble();
        const double toUse = c.GetFieldValue(QStringLiteral("CoverValueToUse")).ToDouble();
        if (value >= previousOriginal && value < original)
            return previousToUse;
        previousOriginal = original;
        previousToUse = toUse;
    }
    // Values from the last original upwards end here: 7 gives 3 in the example above.
    return previousToUse;
}

// Ends a walk that the caller runs in its own transaction, which must have begun on the set's
// database. The set is closed afterwards, so the caller cannot go on with it.
void CCommonFunctions::AbandonEditWalk(dao::Recordset& set, const QString& failure, const dao::Error& e)
{
    if (set.GetEditMode() != dao::dbEditNone)
        set.CancelUpdate();
    set.GetDatabase()->Rollback();
    set.Close();
    ui::Message(failure + e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
}

void CCommonFunctions::DeleteAllRecordsOfSet(dao::Recordset& set)
{
    ui::WaitCursor wait;
    const bool opened = !set.IsOpen();
    if (opened) {
        set.Open();
    } else {
        // An open set loses its filter for good, so that records hidden by it are deleted too. A
        // set that was closed keeps the filter it carries.
        set.m_strFilter.clear();
        set.Requery();
    }
    const bool done = WalkInTransaction(set, [&] {
        set.Delete();
        // Ends the walk once the count reaches zero, before a further MoveNext.
        return set.GetRecordCount() != 0;
    });
    // After a rollback the open set is read anew, so that it shows the restored records.
    if (!done && !opened)
        set.Requery();
    if (opened)
        set.Close();
}
