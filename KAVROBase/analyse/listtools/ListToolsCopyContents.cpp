// Copy field contents: the value of one field into another field of the same record, for
// every record of the view's filter, in one transaction.
#include "analyse/listtools/ListTools.h"

#include "analyse/listtools/FieldValues.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogCopyContent.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/CatalogTypes.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Pairs a record set class with the profile section that holds its last dialog choices.
struct CopyClass {
    const char* className;
    const char* section;
};

// Doubles as the list of classes the tool accepts: a class that is not listed here ends with error
// 837639. The section names are keys of stored settings, so renaming one makes the next run start
// from the defaults.
const CopyClass kCopyClasses[] = {
    {"CPlotsSet", "Plots_CopyContent"},
    {"CRelevesSet", "Releves_CopyContent"},
    {"CHabitatsSet", "Habitats_CopyContent"},
    {"CLandUsesSet", "LandUses_CopyContent"},
    {"CSpeciesSet", "Species_CopyContent"},
    {"CIndividualsSet", "Individuals_CopyContent"},
    {"CSpecimensSet", "Specimens_CopyContent"},
    {"CTaxaSet", "Taxa_CopyContent"},
    {"CPhotographsSet", "Photographs_CopyContent"},
    {"CSynonymsSet", "Synonyms_CopyContent"},
    {"CLandscapesSet", "Landscapes_CopyContent"},
    {"CLndscpElementsSet", "LndscpElements_CopyContent"},
    {"CSmallscaleElementsSet", "SmallscaleElements_CopyContent"},
    {"CSlopeElementsSet", "SlopeElements_CopyContent"},
    {"CFamiliesSet", "Families_CopyContent"},
    {"CGeneraSet", "Genera_CopyContent"},
    {"CLowerPlantsSet", "LowerPlants_CopyContent"},
    {"CAnimalsSet", "Animals_CopyContent"},
};

// Takes over text, number and flag of the columns 0 to 12. Of these, this code reads column 0
// (caption), column 1 (column name) and column 10 (label kind).
void CopyCatalogRow(const CTableau& from, int fromRow, CTableau& to, int toRow)
{
    for (int c = 0; c <= 12; ++c) {
        to.SetCellText(toRow, c, from.GetCellText(fromRow, c));
        to.SetCellLong(toRow, c, from.GetCellLong(fromRow, c));
        to.SetCellFlag(toRow, c, from.GetCellFlag(fromRow, c));
    }
}

// Turns the dialog's pick into the characters to insert. Three words stand for something that is
// hard to show in a list; any other pick, for example ";", is inserted as it is.
QString SeparatorText(const QString& chosen)
{
    if (chosen == QLatin1String("space"))
        return QStringLiteral(" ");
    if (chosen == QLatin1String("none"))
        return QString();
    if (chosen == QLatin1String("return"))
        return QStringLiteral("\r\n");
    return chosen;
}

// Yes/no values do not count as integers here, so ConvertForTarget handles them apart from
// numbers.
bool IsInteger(const dao::Value& v)
{
    return v.GetKind() == dao::Value::Kind::Short || v.GetKind() == dao::Value::Kind::Long;
}

// The text of a from-value. A double is written with every digit it needs, so that the
// copy holds the stored number, followed by a blank.
QString FromValueText(const dao::Value& v)
{
    // A null gives an empty text, which the append and prepend steps take as nothing to add. For
    // doubles, the shortest form that reads back as the same number is used: 0.1 gives "0.1" plus
    // the blank, not a long row of digits.
    switch (v.GetKind()) {
    case dao::Value::Kind::Text: return v.ToText();
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long: return num::Format("%d", v.ToLong());
    case dao::Value::Kind::Double:
        return QString::number(v.ToDouble(), 'g', QLocale::FloatingPointShortest) + QStringLiteral(" ");
    case dao::Value::Kind::Bool: return v.ToBool() ? QStringLiteral("x") : QString();
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null: return QString();
    }
    // Reached only for a kind that the switch does not name.
    ui::Message(QStringLiteral("Error 304748: case not included"));
    return QString();
}

// Wording for the message about yes/no fields. A yes/no value would come out as "unknown", but the
// caller has already returned by then.
QString KindName(const dao::Value& v)
{
    switch (v.GetKind()) {
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long: return QStringLiteral("integer number");
    case dao::Value::Kind::Double: return QStringLiteral("real number");
    case dao::Value::Kind::Text: return QStringLiteral("textual");
    case dao::Value::Kind::Empty: return QStringLiteral("empty");
    case dao::Value::Kind::Null: return QStringLiteral("null");
    default: return QStringLiteral("unknown");
    }
}

// The value for a non-textual to-field of the declared type; none after the message that
// stops the run.
std::optional<dao::Value> ConvertForTarget(const dao::Value& from, const QString& fromText, short toType)
{
    // The choice follows the declared type of the to-field, not the value it holds now, since a
    // null there says nothing about the type. The caller comes here only when the kinds of the two
    // values differ.
    switch (toType) {
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong: {
        // A Short bound for a dbInteger field keeps its kind; the other integer cases are passed
        // on as an int value.
        if (IsInteger(from))
            return toType == dao::dbInteger && from.GetKind() == dao::Value::Kind::Short ? from
                                                                                         : dao::Value(int(from.ToLong()));
        if (from.GetKind() == dao::Value::Kind::Double) {
            // Cuts toward zero without rounding: 2.9 becomes 2 and -2.9 becomes -2. The range is
            // tested before the cast because casting a double outside the int range is undefined
            // in C++. A larger number stays a double, and the field's own update then accepts or
            // refuses it.
            const double t = std::trunc(from.ToDouble());
            if (t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max())
                return dao::Value(int(t));
            return dao::Value(t);
        }
        return dao::Value(num::LeadingInt(fromText));
    }
    case dao::dbSingle:
    case dao::dbDouble:
        if (IsInteger(from) || from.GetKind() == dao::Value::Kind::Double)
            return dao::Value(from.ToDouble());
        return dao::Value(num::LeadingDouble(fromText));
    case dao::dbBoolean:
        // A yes/no value still arrives here when the to-field is null at present, because the
        // caller's comparison of kinds then fails.
        if (from.GetKind() == dao::Value::Kind::Bool)
            return from;
        ui::Message(QStringLiteral("The to-field is of type 'boolean' whereas the the from-field is of type '")
                    + KindName(from) + QStringLiteral("'.\n") + QStringLiteral("Data of this types can't be copied."));
        return std::nullopt;
    default:
        ui::Message(QStringLiteral("Data of this types can't be copied."));
        return std::nullopt;
    }
}

} // namespace

// Runs in three stages: build the two field lists, ask and store the choices, then walk a parallel
// set with the same filter. The view's own set is not moved or edited. Nothing is written to the
// records before the transaction starts.
bool CopyFieldContents(CView* view, dao::Recordset* set, bool silent)
{
    if (!set)
        return false;
    const QString className = QString::fromLatin1(set->ClassName());
    const CopyClass* entry = nullptr;
    for (const CopyClass& c : kCopyClasses)
        if (className == QLatin1String(c.className))
            entry = &c;
    if (!entry) {
        ui::Message(QStringLiteral("Error 837639: Invalid record set"));
        return false;
    }
    // The table's form view must not hold unsaved edits of the records about to change.
    if (view && view->GetDocument()) {
        if (CTableGuard* guard = view->GetDocument()->Guard(set); guard && !guard->Allow())
            return false;
    }
    const QString section = QString::fromLatin1(entry->section);
    const QString helpTopic = className == QLatin1String("CRelevesSet") ? QStringLiteral("CopyContentsReleves.htm")
                                                                        : QStringLiteral("CopyContents.htm");
    CTableau catalog;
    // The result is used as the index of the last row, not as a count: the loop below runs up to
    // and including it, and the dialog gets lastRow + 1 rows.
    const int lastRow = CDBStructureFunctions::FieldCatalogByClassName(className, catalog, 1);
    std::unique_ptr<dao::Recordset> copy = listtools::CreateParallelRecordset(*set);
    if (!copy)
        return false;

    // The to-list leaves out the record's [ID] and the computed and coded fields, while the
    // from-list is the whole catalog. The two indexes therefore count differently: if only row 0
    // is left out, catalog row 3 is row 2 here. Read a to-index only against toList.
    CTableau toList;
    int toRows = 0;
    for (int row = 0; row <= lastRow; ++row) {
        const int labelKind = catalog.GetCellLong(row, 10);
        if (catalog.GetCellText(row, 1) == QLatin1String("[ID]") || labelKind == schema::kLabelComputed
            || labelKind == schema::kLabelCoded)
            continue;
        CopyCatalogRow(catalog, row, toList, toRows++);
    }

    Profile profile;
    CDialogCopyContent dialog;
    dialog.m_strCaption = QStringLiteral("Copy contents");
    dialog.m_strInfo =
        QStringLiteral("The function copies the content of one field (from-field) in another field (to-field)\n")
        + QStringLiteral("of the same record. This will be done for all records in the current filter.\n\n")
        + QStringLiteral("If the check box 'Append' ('Prepend') is selected and the to-field is a textual field\n")
        + QStringLiteral("then the content of the from-field will be appended (prepended) at the end (at the begin) ")
        + QStringLiteral("of the existing content. Separator may be a choosen in a pick list on the left.\n");
    dialog.m_strLabelOne = QStringLiteral("Select the from-field");
    dialog.m_strLabelTwo = QStringLiteral("Select the to-field");
    dialog.m_pTableauFrom = &catalog;
    dialog.m_nRowsFrom = lastRow + 1;
    dialog.m_pTableauTo = &toList;
    dialog.m_nRowsTo = toRows;
    // The stored choices are positions in the lists, not field names. A change in the catalog's
    // order makes them point to other fields.
    dialog.m_nIndexFrom = profile.GetInt(section, QStringLiteral("FieldOne"), 0);
    dialog.m_nIndexTo = profile.GetInt(section, QStringLiteral("FieldTwo"), 0);
    dialog.m_bAppend = profile.GetString(section, QStringLiteral("Append"), QStringLiteral("FALSE")) == QLatin1String("TRUE");
    dialog.m_nSeparatorAppendIndex = profile.GetInt(section, QStringLiteral("SeparatorAppendIndex"), 0);
    dialog.m_bPrepend = profile.GetString(section, QStringLiteral("Prepend"), QStringLiteral("FALSE")) == QLatin1String("TRUE");
    dialog.m_nSeparatorPrependIndex = profile.GetInt(section, QStringLiteral("SeparatorPrependIndex"), 0);
    dialog.m_strHelpTopic = helpTopic;
    dialog.m_strBackup = QStringLiteral("Backup");
    dialog.m_bShowBackup = true;
    // The backup is preselected on every run; unlike the other choices it is not stored in the
    // profile.
    dialog.m_bBackup = 1;
    dialog.m_bAppendAllowed = true;
    dialog.m_bPrependAllowed = true;
    if (dialog.DoModal() != ui::Answer::Ok)
        return false;

    ui::WaitCursor wait;
    // Comes before any change, so a backup that fails ends the run with the records and the stored
    // choices as they were.
    if (dialog.m_bBackup && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return false;
    profile.WriteInt(section, QStringLiteral("FieldOne"), dialog.m_nIndexFrom);
    profile.WriteInt(section, QStringLiteral("FieldTwo"), dialog.m_nIndexTo);
    profile.WriteString(section, QStringLiteral("Append"), dialog.m_bAppend ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    profile.WriteInt(section, QStringLiteral("SeparatorAppendIndex"), dialog.m_nSeparatorAppendIndex);
    profile.WriteString(section, QStringLiteral("Prepend"), dialog.m_bPrepend ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    profile.WriteInt(section, QStringLiteral("SeparatorPrependIndex"), dialog.m_nSeparatorPrependIndex);

    // Catches a missing selection (a negative index) and an index beyond its list before the rows
    // are read.
    if (dialog.m_nIndexFrom < 0 || dialog.m_nIndexFrom > lastRow || dialog.m_nIndexTo < 0 || dialog.m_nIndexTo >= toRows)
        return false;
    const QString fromCaption = catalog.GetCellText(dialog.m_nIndexFrom, 0);
    const QString fromColumn = catalog.GetCellText(dialog.m_nIndexFrom, 1);
    // A computed field is not read from a column of its own; the loop builds its text from the
    // relevé number, plot number and date, selected by the caption.
    const bool fromComputed = catalog.GetCellLong(dialog.m_nIndexFrom, 10) == schema::kLabelComputed;
    const QString toColumn = toList.GetCellText(dialog.m_nIndexTo, 1);
    const bool append = dialog.m_bAppend != 0;
    const bool prepend = dialog.m_bPrepend != 0;
    const QString appendSeparator = SeparatorText(dialog.m_strSeparatorAppend);
    const QString prependSeparator = SeparatorText(dialog.m_strSeparatorPrepend);

    // The sort order is not taken over; each record is handled by itself, so the order does not
    // affect the result.
    copy->m_strFilter = set->m_strFilter;
    try {
        copy->Open();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    // Tested before BeginTrans, so there is nothing to roll back here.
    if (copy->IsEOF()) {
        copy->Close();
        ui::Message(QStringLiteral("Error 298293: no record"));
        return false;
    }

    // The transaction must run on the connection of the set that writes, otherwise a rollback
    // would not cover its updates.
    dao::Database* db = copy->GetDatabase();
    try {
        const short toType = copy->GetFieldInfo(toColumn).type;
        const bool textual = toType == dao::dbText || toType == dao::dbMemo;
        db->BeginTrans();
        for (; !copy->IsEOF(); copy->MoveNext()) {
            dao::Value fromValue;
            QString fromText;
            if (fromComputed) {
                const QString releve = copy->GetFieldValue(QStringLiteral("[ReleveNumber]")).ToText();
                const QString plot = copy->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                const QString date = copy->GetFieldValue(QStringLiteral("[Date]")).ToText();
                ComputedReleveFieldValue(fromCaption, releve, plot, date, QStringLiteral("all"), fromText);
                // The result counts as a text, so for a numeric to-field it goes through the text
                // branch of ConvertForTarget.
                fromValue = dao::Value(fromText);
            } else {
                fromValue = copy->GetFieldValue(fromColumn);
                fromText = FromValueText(fromValue);
            }
            const dao::Value present = copy->GetFieldValue(toColumn);

            std::optional<dao::Value> newValue;
            // Plain replacement. A textual to-field gets the text form, so 2.5 is stored as "2.5 "
            // and a yes as "x". Elsewhere a value of the same kind goes over unchanged, and only
            // differing kinds are converted.
            if (!append && !prepend) {
                if (textual)
                    newValue = dao::Value(fromText);
                else if (fromValue.GetKind() == present.GetKind())
                    newValue = fromValue;
                else if (!(newValue = ConvertForTarget(fromValue, fromText, toType))) {
                    // No message here, because ConvertForTarget has already shown the reason.
                    db->Rollback();
                    copy->Close();
                    return false;
                }
            } else if (textual) {
                QString text = present.IsEmptyOrNull() ? QString() : present.ToText();
                // The separator goes only between two non-empty texts. With "A" present, "B" as
                // from-value and ";" as separator the result is "A;B"; an empty to-field gets just
                // "B", and an empty from-value leaves "A".
                if (append) {
                    if (text.isEmpty())
                        text = fromText;
                    else if (!fromText.isEmpty())
                        text = text + appendSeparator + fromText;
                }
                // Works on the text that the append step may have extended: with both boxes ticked
                // and ";" for both, "A" and "B" give "B;A;B".
                if (prepend) {
                    if (text.isEmpty())
                        text = fromText;
                    else if (!fromText.isEmpty())
                        text = fromText + prependSeparator + text;
                }
                newValue = dao::Value(text);
            }
            // No value was made because append or prepend was asked for a to-field that is not
            // textual; the record stays as it is and the run goes on.
            if (!newValue)
                continue;

            // The set must be in edit mode before a field is assigned, and only Update writes the
            // record.
            copy->Edit();
            // A value the field refuses (a text too long for it) stops the run as a failed
            // update does: the transaction leaves every record as it was.
            try {
                copy->SetFieldValue(toColumn, *newValue);
                copy->Update();
            } catch (const dao::Error& e) {
                // The open edit is dropped first, then the transaction. Both come before the
                // message, so the database is not held in a transaction while the box waits for
                // the user.
                copy->CancelUpdate();
                db->Rollback();
                ui::Message(e.Description() + QStringLiteral("\n") + QStringLiteral("From field: ") + fromColumn
                            + QStringLiteral(" = ") + fromText + QStringLiteral("\n") + QStringLiteral("To field: ")
                            + toColumn + QStringLiteral("\n"));
                copy->Close();
                return false;
            }
        }
        // Reached only when the loop has passed the last record; the early exits inside it roll
        // back first.
        db->CommitTrans();
    } catch (const dao::Error& e) {
        // The error can come from before BeginTrans, for example from GetFieldInfo, when there may
        // be nothing to roll back. A second error from Rollback is dropped so that the first one
        // is the one shown.
        try {
            db->Rollback();
        } catch (const dao::Error&) {
        }
        ui::Message(e.Description());
        copy->Close();
        return false;
    }
    copy->Close();
    if (!silent)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}
