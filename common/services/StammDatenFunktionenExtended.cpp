// The extended filter command: the dialog, its settings, the marking of both conditions,
// their combination and the recovery of the previous extended filter.
#include "services/StammDatenFunktionen.h"

#include "dialogs/DialogFilterGeneral.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace {

// Runs the extended filter from dialog to expression. ExtendedFilter shows the dialog with the
// stored settings, checks and marks the two conditions, and hands tables, criteria and connector
// back to its caller. MarkTwoConditions takes such values, ties each condition to its own mark
// field and combines them into one expression. RecoverExtendedFilter needs no dialog: it rebuilds
// an expression on the same mark fields from the stored radio settings and applies it through
// BereiteDasErgebnisAuf, so it depends on the marks already in the records.
QString FieldNameOnly(const QString& field)
{
    // Keeps everything up to and including the first closing bracket: "[Family] text" becomes
    // "[Family]". A name without a bracket is returned whole.
    const int end = field.indexOf(u']');
    return end < 0 ? field : field.left(end + 1);
}

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// True means that the dialog was confirmed and its settings stored, not that the conditions
// worked: a failed one comes back as kErrorCase, which the caller has to test for. On false the
// reference parameters keep their old values.
bool CStammDatenFunktionen::ExtendedFilter(CView* view, dao::Recordset* set, QString& tableOne,
                                           QString& criterionOne, QString& tableTwo, QString& criterionTwo,
                                           QString& connector)
{
    if (view && view->GetDocument() && set->IsOpen()) {
        if (CTableGuard* guard = view->GetDocument()->Guard(set); guard && !guard->Allow())
            return false;
    }
    CTableau tables;
    QString section, caption;
    const int n = ExtendedFilterTables(QString::fromLatin1(set->ClassName()), tables, section, caption);
    if (n == 0)
        return false;

    const CCommonFunctions::ExtendedFilterSettings s = CCommonFunctions::LoadExtendedFilterSettings(section);
    CDialogFilterGeneral dialog;
    dialog.m_strCaption = caption;
    // The dialog gets only a pointer, so the table list must outlive it.
    dialog.m_pTables = &tables;
    dialog.m_nTables = n;
    dialog.m_nSetOne = s.comboBoxSetOne;
    dialog.m_nFieldOne = s.comboBoxFieldOne;
    dialog.m_strFilterOne = s.editFilterOne;
    dialog.m_bNotOne = s.checkNotOne;
    dialog.m_bInputFileOne = s.checkInputFileOne;
    dialog.m_strFileOne = s.editFileOne;
    dialog.m_nRadioNo = s.radioNo;
    dialog.m_nRadioAnd = s.radioAnd;
    dialog.m_nRadioOr = s.radioOr;
    dialog.m_nSetTwo = s.comboBoxSetTwo;
    dialog.m_nFieldTwo = s.comboBoxFieldTwo;
    dialog.m_strFilterTwo = s.editFilterTwo;
    dialog.m_bNotTwo = s.checkNotTwo;
    dialog.m_bInputFileTwo = s.checkInputFileTwo;
    dialog.m_strFileTwo = s.editFileTwo;
    if (dialog.DoModal() != ui::Answer::Ok)
        return false;

    // A radio value of 0 means chosen and -1 not chosen. AND is tested first, and "NO" remains
    // when neither AND nor OR is chosen.
    connector = dialog.m_nRadioAnd == 0 ? QStringLiteral("AND")
                : dialog.m_nRadioOr == 0 ? QStringLiteral("OR")
                                         : QStringLiteral("NO");
    const bool useTwo = dialog.m_nRadioNo == -1 && connector != QLatin1String("NO");
    tableOne = dialog.m_strTableOne;
    tableTwo = dialog.m_strTableTwo;
    const QString fieldOne = FieldNameOnly(dialog.m_strFieldNameOne);
    const QString fieldTwo = FieldNameOnly(dialog.m_strFieldNameTwo);

    // Both conditions are read and checked before any mark changes; each is then marked as
    // far as the combination can use it: when condition one fails, condition two only for
    // OR; when condition two fails, condition one alone.
    const bool orConnector = connector == QLatin1String("OR");
    const bool oneOk = CheckConditionItems(tableOne, fieldOne, dialog.m_bInputFileOne, dialog.m_strFilterOne,
                                           dialog.m_strFileOne);
    // With AND, a failed first condition ends the evaluation here, and the second one is not even
    // checked.
    const bool twoOk = useTwo && (oneOk || orConnector)
                       && CheckConditionItems(tableTwo, fieldTwo, dialog.m_bInputFileTwo, dialog.m_strFilterTwo,
                                              dialog.m_strFileTwo);
    criterionOne = oneOk ? MarkConditionRecords(1, set, tableOne, fieldOne, dialog.m_bInputFileOne,
                                                dialog.m_strFilterOne, dialog.m_strFileOne, dialog.m_bNotOne, view)
                         : kErrorCase;
    // Tests criterionOne rather than oneOk, since marking can also end in kErrorCase after the
    // check has passed. With AND, a failed condition one thus gives kErrorCase twice; with OR,
    // condition two is still marked.
    criterionTwo = twoOk && (criterionOne != kErrorCase || orConnector)
                       ? MarkConditionRecords(2, set, tableTwo, fieldTwo, dialog.m_bInputFileTwo, dialog.m_strFilterTwo,
                                              dialog.m_strFileTwo, dialog.m_bNotTwo, view)
                       : kErrorCase;

    // Written even if a condition failed, but not after a cancelled dialog. RecoverExtendedFilter
    // later relies on RadioAnd and RadioNo.
    Profile profile;
    profile.WriteString(section, QStringLiteral("CheckInputFileOne"), TrueFalse(dialog.m_bInputFileOne));
    profile.WriteString(section, QStringLiteral("CheckInputFileTwo"), TrueFalse(dialog.m_bInputFileTwo));
    profile.WriteString(section, QStringLiteral("CheckNotOne"), TrueFalse(dialog.m_bNotOne));
    profile.WriteString(section, QStringLiteral("CheckNotTwo"), TrueFalse(dialog.m_bNotTwo));
    profile.WriteString(section, QStringLiteral("EditFilterOne"), dialog.m_strFilterOne);
    profile.WriteString(section, QStringLiteral("EditFilterTwo"), dialog.m_strFilterTwo);
    profile.WriteString(section, QStringLiteral("EditFileOne"), dialog.m_strFileOne);
    profile.WriteString(section, QStringLiteral("EditFileTwo"), dialog.m_strFileTwo);
    profile.WriteInt(section, QStringLiteral("RadioAnd"), dialog.m_nRadioAnd);
    profile.WriteInt(section, QStringLiteral("RadioOr"), dialog.m_nRadioOr);
    profile.WriteInt(section, QStringLiteral("RadioNo"), dialog.m_nRadioNo);
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), dialog.m_nFieldOne);
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldTwo"), dialog.m_nFieldTwo);
    profile.WriteInt(section, QStringLiteral("ComboBoxSetOne"), dialog.m_nSetOne);
    profile.WriteInt(section, QStringLiteral("ComboBoxSetTwo"), dialog.m_nSetTwo);
    return true;
}

// Condition one belongs to SelectionTemp and condition two to SelectionTemp_2.
// RecoverExtendedFilter writes the same field names into its expression, so the two methods must
// be changed together.
QString CStammDatenFunktionen::MarkTwoConditions(const QString& tableOne, const QString& criterionOne,
                                                 const QString& tableTwo, const QString& criterionTwo,
                                                 const QString& connector, dao::Recordset* set, QWidget* view)
{
    const QString two = PropagateConditionMarks(tableTwo, criterionTwo, QStringLiteral("SelectionTemp_2"), set, view);
    const QString one = PropagateConditionMarks(tableOne, criterionOne, QStringLiteral("SelectionTemp"), set, view);
    return CCommonFunctions::CombineFilterCriteria(one, two, connector);
}

void CStammDatenFunktionen::RecoverExtendedFilter(CView* view, dao::Recordset* set, const QString& section,
                                                  QString* count, dao::Bookmark* bookmark, QString* status,
                                                  QString* filter)
{
    ui::WaitCursor wait;
    Profile profile;
    // With nothing stored, the defaults -1 and 0 select the expression with the first mark alone.
    const int radioAnd = profile.GetInt(section, QStringLiteral("RadioAnd"), -1);
    const int radioNo = profile.GetInt(section, QStringLiteral("RadioNo"), 0);
    QString text;
    // RadioNo outranks the other settings. With RadioNo at -1, a RadioAnd of 0 gives AND and
    // anything else gives OR, so RadioOr need not be read.
    if (radioNo == 0)
        text = QStringLiteral("[SelectionTemp]=true");
    else if (radioAnd == 0)
        text = QStringLiteral("[SelectionTemp]=true AND [SelectionTemp_2]=true");
    else
        text = QStringLiteral("[SelectionTemp]=true OR [SelectionTemp_2]=true");
    // Handed out before the filter is tried, so the caller receives this text even when the set
    // ends up on another filter.
    if (filter)
        *filter = text;
    if (BereiteDasErgebnisAuf(CH_FILTER, text, set, view, count, bookmark)) {
        if (status)
            *status = FilterDescription(set, 3);
        // BereiteDasErgebnisAuf may have returned to the earlier record; a recovered filter starts
        // at its first one. The true result guarantees that there is a record to move to.
        set->MoveFirst();
    } else if (status) {
        *status = QStringLiteral("No filter");
    }
}
