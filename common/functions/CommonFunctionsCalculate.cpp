// Random selection of records and calculated field entries over a view's filter.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogCalcFieldEntries.h"
#include "dialogs/DialogOneEditField.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"

#include <climits>
#include <cmath>

namespace {
// The result serves as a profile section name or part of one: "[Plots]" becomes "Plots".
// RandomSelection and SelectRandomRecords must both pass the set's default SQL through here, or
// the stored count would be read from a different section than the one it was written to.
QString Unbracketed(QString sql)
{
    sql.remove(u'[');
    sql.remove(u']');
    return sql;
}

// r rounded half away from zero the old way: 0.500001 added to |r|, the fraction dropped.
double RoundedAway(double r)
{
    // Rounding works on the absolute value and the sign is put back afterwards, so -2.5 gives 2.5
    // + 0.500001 = 3.000001, floor 3, result -3. The surplus of 0.000001 also lifts values just
    // under a half: 2.4999995 becomes 3, while 2.4 still becomes 2.
    const double a = std::floor(std::fabs(r) + 0.500001);
    return r < 0 ? -a : a;
}
} // namespace

// Marks min(count, number of records in the filter) records by drawing positions at random.
// viewSet supplies the filter and the section name; the walk and the edits run on second, which
// takes over the filter, is reopened here and is closed again after success. False means that no
// selection was made.
bool CCommonFunctions::SelectRandomRecords(dao::Recordset& viewSet, dao::Recordset& second, int count)
{
    const QString filter = viewSet.m_strFilter;
    // A filter that tests the mark would change its own result while marks are cleared and set, so
    // the drawn positions would no longer refer to a fixed set of records.
    if (filter.contains(QLatin1String("[Selection]"))) {
        ui::Message(QStringLiteral("The field 'Selection' is part of the filter expression.\n"
                                   "Unfortunately it is impossible to set a random selection\n"
                                   "when the selection field is involved."));
        return false;
    }
    if (count < 1)
        return false;
    ui::WaitCursor wait;
    // The count is stored before the record check, so it is offered again in the next dialog even
    // when the filter turns out to match nothing.
    Profile().WriteInt(Unbracketed(viewSet.GetDefaultSQL()), QStringLiteral("RandomSelection"), count);
    // The filter is tested before any mark is cleared.
    if (second.IsOpen())
        second.Close();
    second.m_strFilter = filter;
    second.Open();
    if (second.IsBOF() && second.IsEOF()) {
        ui::Message(QStringLiteral("Error 297095: No record found."));
        second.Close();
        return false;
    }
    dao::Database* db = second.GetDatabase();
    // Clearing the old marks and setting the new ones form one transaction; the commit comes after
    // the last mark, so a half-finished selection is not committed.
    db->BeginTrans();
    try {
        // Only the filter's marks are cleared: the user's selection outside it stays.
        db->Execute(QStringLiteral("UPDATE ") + second.GetDefaultSQL() + QStringLiteral(" SET [Selection]=FALSE")
                        + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter),
                    dao::dbFailOnError);
        // The bulk UPDATE ran past this recordset, so it is queried again before its marks are
        // read. The loop below relies on seeing them all as FALSE.
        second.Requery();
        // In DAO the record count of a dynaset covers the records visited so far, hence the move
        // to the end before counting.
        second.MoveLast();
        const long m = second.GetRecordCount();
        // Capping at m is what lets the loop end: with 200 records and a count of 500, n is 200
        // and the loop stops once all of them are marked.
        const long n = std::min<long>(count, m);
        int32_t seed = TimeSeed();
        long marked = 0;
        while (marked < n) {
            // The draw is scaled to an offset from the first record: with m = 200, a draw of 0.374
            // gives 74.8, cut to 74. Move is relative, so MoveFirst has to come before it.
            const long k = static_cast<long>(RandomUniform(&seed) * m);
            second.MoveFirst();
            second.Move(k);
            // This position was drawn before. It is skipped without being counted, so marked
            // equals the number of different records marked, and a large share of m simply takes
            // more draws.
            if (second.GetFieldValue(QStringLiteral("[Selection]")).ToBool())
                continue;
            second.Edit();
            second.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(true));
            second.Update();
            ++marked;
        }
        db->CommitTrans();
    } catch (const dao::Error& e) {
        AbandonEditWalk(second,
                        QStringLiteral("Error 297096: The random selection could not be set; nothing was changed.\n"),
                        e);
        return false;
    }
    second.Close();
    return true;
}

// Asks for the number and hands it to SelectRandomRecords. The filter is tested here as well, so
// that the user is turned away before typing a number rather than after.
bool CCommonFunctions::RandomSelection(dao::Recordset& viewSet, dao::Recordset& second)
{
    if (viewSet.m_strFilter.contains(QLatin1String("[Selection]"))) {
        ui::Message(QStringLiteral("The field 'Selection' is part of the filter expression.\n"
                                   "Unfortunately it is impossible to set a random selection\n"
                                   "when the selection field is involved."));
        return false;
    }
    const QString section = Unbracketed(viewSet.GetDefaultSQL());
    CDialogOneEditField dlg;
    dlg.m_strCaption = QStringLiteral("Random selection");
    dlg.m_strHelpTopic = QStringLiteral("RandomSelection.htm");
    dlg.m_strInfo = QStringLiteral("\nThe function selects randomly as many records as indicated by the given number.\n\n"
                                   "Please determine how many records you want to see with a 'true' selection item.");
    dlg.m_strNote = QStringLiteral("\nType in any positive number to set the number of selected records.");
    dlg.m_nWindowHeight = 200;
    dlg.m_strValue = num::Format("%d", Profile().GetInt(section, QStringLiteral("RandomSelection"), 0));
    QString value;
    // Repeats until the input passes or the dialog is left without Ok. The rejected text is put
    // back into the dialog so that it can be corrected.
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        value = dlg.m_strValue.trimmed();
        if (CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::INTEGER, 1.0, 1.7976931348623157e308,
                                                  true, false, true))
            break;
        ui::Message(QStringLiteral("The input is not a positive number.\nPlease try again."));
        dlg.m_strValue = value;
    }
    // More records than an int counts are more than any table holds.
    const double wanted = num::LeadingDouble(value);
    // The comparison comes before the cast because converting a double beyond the int range is
    // undefined in C++. An input of 3000000000 becomes INT_MAX, which SelectRandomRecords then
    // cuts down to the number of records.
    const int count = wanted >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(wanted);
    return SelectRandomRecords(viewSet, second, count);
}

// Lets the user choose field, operation and operand, stores the choice per record source and
// passes it to CalculateFieldValues. Column 0 of fieldCatalog holds the captions, column 1 the
// bracketed column names. lastRow is an inclusive index, so -1 stands for an empty catalog.
bool CCommonFunctions::CalculateFieldEntries(dao::Recordset& set, const CTableau& fieldCatalog, int lastRow)
{
    if (set.IsBOF() && set.IsEOF())
        return false;
    try {
        // The value is not used; the read tests that the set has an [ID] field, which
        // CalculateFieldValues needs to find its way back to the current record.
        set.GetFieldValue(QStringLiteral("[ID]"));
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    const QString section = QStringLiteral("CalculateFieldEntry") + Unbracketed(set.GetDefaultSQL());
    Profile profile;
    const int fieldIndex = profile.GetInt(section, QStringLiteral("FieldIndex"), 0);
    const int operation = profile.GetInt(section, QStringLiteral("Operation"), 0);
    const QString value = profile.GetString(section, QStringLiteral("Value"), QStringLiteral("0.0"));
    const QString sortDirection = profile.GetString(section, QStringLiteral("SortDirection"), QStringLiteral("viewlike"));

    CTableau offered;   // caption, bracketed column name
    int count = 0;
    for (int r = 0; r <= lastRow; ++r) {
        // [ID] is left out because the record is found again by it after the calculation. The rows
        // of offered are therefore numbered separately by count and can differ from the catalog's
        // rows.
        if (fieldCatalog.GetCellText(r, 1) == QLatin1String("[ID]"))
            continue;
        offered.SetCellText(count, 0, fieldCatalog.GetCellText(r, 0));
        offered.SetCellText(count, 1, fieldCatalog.GetCellText(r, 1));
        ++count;
    }
    if (count == 0) {
        ui::Message(QStringLiteral("Message 789519: No field to choose from!"));
        return false;
    }
    CDialogCalcFieldEntries dlg;
    dlg.m_pItems = &offered;
    dlg.m_nItems = count;
    dlg.m_nFieldIndex = fieldIndex;
    dlg.m_nOperation = operation;
    dlg.m_dValueStart = num::LeadingDouble(value);
    dlg.m_strSortMode = sortDirection;
    dlg.m_strCaption = QStringLiteral("Calculate field entries");
    dlg.m_strHelpTopic = QStringLiteral("CalculateFieldEntries.htm");
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    ui::WaitCursor wait;
    profile.WriteInt(section, QStringLiteral("FieldIndex"), dlg.m_nFieldIndex);
    profile.WriteString(section, QStringLiteral("SortDirection"), dlg.m_strSortMode);
    profile.WriteInt(section, QStringLiteral("Operation"), dlg.m_nOperation);
    // "%g" keeps six significant digits, so 0.1234567 is stored as 0.123457. This affects the next
    // dialog's start value; the calculation below receives the unshortened number.
    profile.WriteString(section, QStringLiteral("Value"), num::Format("%g", dlg.m_dValue));
    QString column;
    for (int r = 0; r < count; ++r) {
        // The column is found through its caption rather than the dialog's index. If two fields
        // share a caption, the first one in the list is taken.
        if (offered.GetCellText(r, 0) == dlg.m_strFieldText) {
            column = offered.GetCellText(r, 1);
            break;
        }
    }
    if (column.isEmpty())
        return false;
    return CalculateFieldValues(set, column, dlg.m_strOperationText, dlg.m_dValue);
}

// Applies the operation to the column in all records of the set within one transaction and then
// returns to the record that was current. Short, Long and Double values are calculated; values of
// other kinds are written back as they were.
bool CCommonFunctions::CalculateFieldValues(dao::Recordset& set, const QString& column, const QString& operation,
                                            double operand)
{
    if (set.IsBOF() && set.IsEOF())
        return false;
    int32_t id = 0;
    try {
        // Remembered before the walk moves the cursor, because backToRecord needs it on the way
        // out.
        id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    enum Op { Add, Sub, Mul, Div, None };
    // The operation arrives as the dialog's text and is compared exactly, so a changed caption
    // there must be changed here too. Unknown text stays None and is refused at the first numeric
    // value met.
    Op op = None;
    if (operation == QLatin1String("+ Addition"))
        op = Add;
    else if (operation == QLatin1String("- Subtraction"))
        op = Sub;
    else if (operation == QLatin1String("x Multiplication"))
        op = Mul;
    else if (operation == QLatin1String("/ Division"))
        op = Div;
    auto apply = [&](double v) {
        switch (op) {
        case Add: return v + operand;
        case Sub: return v - operand;
        case Mul: return v * operand;
        // A divisor closer to zero than 0.0001 leaves the value unchanged instead of dividing: 8 /
        // 0.00005 stays 8, while 8 / 0.5 gives 16.
        case Div: return std::fabs(operand) < 0.0001 ? v : v / operand;
        case None: break;
        }
        return v;
    };
    // The set is queried again so that it shows the state after commit or rollback; the search by
    // ID then restores the position. The result tells whether the record was found.
    auto backToRecord = [&] {
        set.Requery();
        return set.FindFirst(QStringLiteral("[ID]=") + QString::number(id));
    };
    ui::WaitCursor wait;
    dao::Database* db = set.GetDatabase();
    db->BeginTrans();
    try {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            const dao::Value v = set.GetFieldValue(column);
            dao::Value result = v;
            switch (v.GetKind()) {
            case dao::Value::Kind::Short:
            case dao::Value::Kind::Long:
                if (op == None) {
                    db->Rollback();
                    ui::Message(QStringLiteral("Error 677837: Not a valid operation!"));
                    backToRecord();
                    return false;
                }
                {
                    // Whole-number fields are calculated as double and rounded afterwards: 7 / 2
                    // gives 3.5 and is stored as 4. The range test has to follow the rounding,
                    // since the rounded number is what gets stored. For a Short, 32767 + 1 = 32768
                    // is above high and throws, which takes back the records already changed.
                    const double r = RoundedAway(apply(v.ToLong()));
                    const bool isShort = v.GetKind() == dao::Value::Kind::Short;
                    const double low = isShort ? -32768.0 : -2147483648.0;
                    const double high = isShort ? 32767.0 : 2147483647.0;
                    // A result beyond the field's range is refused, never wrapped.
                    if (!(r >= low && r <= high))
                        throw dao::Error(dao::kErrNumericFieldOverflow,
                                         QStringLiteral("The value ") + QString::number(r, 'g', 17)
                                             + QStringLiteral(" is outside the range of the field ") + column
                                             + QStringLiteral("."));
                    result = isShort ? dao::Value(static_cast<short>(r)) : dao::Value(static_cast<int32_t>(r));
                }
                break;
            case dao::Value::Kind::Double:
                if (op == None) {
                    db->Rollback();
                    ui::Message(QStringLiteral("Error 677838: Not a valid operation!"));
                    backToRecord();
                    return false;
                }
                result = dao::Value(apply(v.ToDouble()));
                break;
            default:
                break;
            }
            set.Edit();
            // A null field takes no part in the calculation and is written back as null.
            if (result.IsEmptyOrNull())
                set.SetFieldValueNull(column);
            else
                set.SetFieldValue(column, result);
            set.Update();
        }
        db->CommitTrans();
    } catch (const dao::Error& e) {
        // An error between Edit and Update leaves an edit pending, which is dropped before the
        // rollback. The range error is thrown before Edit, so there is nothing to cancel in that
        // case.
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        db->Rollback();
        ui::Message(QStringLiteral("Error 677839: The field entries could not be calculated; nothing was changed.\n")
                        + e.Description(),
                    ui::Buttons::Ok, ui::Icon::Warning);
        backToRecord();
        return false;
    }
    if (backToRecord())
        return true;
    ui::Message(QStringLiteral("Error 637286: Impossible case"));
    return false;
}
