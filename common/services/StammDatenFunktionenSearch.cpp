// The record search of every view: "Search", "Search next" and "Search previous".
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "dialogs/DialogSearch.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <limits>

namespace {

// The fields offered: the catalog's fields of kind 1 that are stored columns (computed
// columns have no field name). Column 0 the caption, column 1 the bracketed name.
int SearchFields(const dao::Recordset& set, CTableau& fields)
{
    CTableau catalog;
    // The call returns the index of the last catalog row, not a count, hence the inclusive loop; a
    // result of -1 runs it zero times and leaves no field to offer.
    const int last = CDBStructureFunctions::FieldCatalogByRecordset(set, catalog, 1);
    int n = 0;
    for (int row = 0; row <= last; ++row) {
        const QString name = catalog.GetCellText(row, 1);
        if (name.isEmpty())
            continue;
        // Kept rows are packed: with catalog rows 0 to 3 and no name in row 1, the fields land in
        // rows 0, 1 and 2 and the result is 3. The stored combo box index refers to these packed
        // rows, not to catalog rows.
        fields.SetCellText(n, 0, catalog.GetCellText(row, 0));
        fields.SetCellText(n, 1, name);
        ++n;
    }
    return n;
}

} // namespace

// Turns a field and the typed value into a criterion for the Find methods. A value or type that
// can't be searched gives kErrorCase, which the caller must test before it searches.
QString CStammDatenFunktionen::SearchCriterion(dao::Recordset& set, const QString& field, const QString& value)
{
    // Cuts anything after the first closing bracket, so "[Altitude] m" becomes "[Altitude]"; a
    // name without a bracket is taken whole.
    const int end = field.indexOf(u']');
    const QString f = end < 0 ? field : field.left(end + 1);
    // lowest() is the most negative double, while min() would be the smallest positive one and
    // shut out zero and negative numbers.
    const double lowest = std::numeric_limits<double>::lowest();
    const double highest = std::numeric_limits<double>::max();
    const short type = set.GetFieldInfo(f).type;
    switch (type) {
    // A comparison with Null is not true in SQL, so the test for '' alone would miss the records
    // whose field was never filled.
    case dao::dbText:
        // Null and an empty text alike.
        if (value.isEmpty())
            return f + QStringLiteral(" IS NULL OR ") + f + QStringLiteral("=''");
        // LIKE makes the typed '*' and '?' work as wild-cards. Without one the whole field must
        // match: "Acer" does not find "Acer campestre", but "Acer*" does.
        return f + QStringLiteral(" LIKE '") + CRechenFunktionen::DecodeXmlForSql(value) + u'\'';
    case dao::dbBoolean: {
        if (!CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::BOOL, lowest, highest, true, true, true))
            return kErrorCase;
        // Upper case makes the comparison independent of how the word was typed: "yes" becomes
        // "YES" and gives "=true". Whatever else passed the validation gives "=false".
        const QString upper = value.toUpper();
        const bool isTrue = upper == QLatin1String("TRUE") || upper == QLatin1String("YES") || upper == QLatin1String("1");
        return f + (isTrue ? QStringLiteral("=true") : QStringLiteral("=false"));
    }
    case dao::dbInteger:
    case dao::dbLong:
    case dao::dbSingle:
    case dao::dbDouble: {
        // The two whole-number types share one check and the two floating types the other. The
        // bounds span the full double range, so the check concerns the form of the value rather
        // than its size.
        const int kind = type == dao::dbInteger || type == dao::dbLong ? CRechenFunktionen::INTEGER : CRechenFunktionen::RATIONAL;
        if (!CRechenFunktionen::ValidateTypedValue(value, kind, lowest, highest, true, true, true)) {
            ui::Message(f + u'=' + value + u'\n' + QStringLiteral("is not a valid search criterion."));
            return kErrorCase;
        }
        // Numbers go into the criterion unquoted and as typed, for example [Altitude]=350.
        return f + u'=' + value;
    }
    default:
        ui::Message(QStringLiteral("Error 725679: The field ") + f + QStringLiteral(" isn't searchable!"));
        return kErrorCase;
    }
}

// Mode 0 asks for field and value and searches from the start; modes 1 and 2 repeat the stored
// search forwards and backwards without a dialog. True means that the set stands on the found
// record.
bool CStammDatenFunktionen::SearchRecord(int mode, dao::Recordset* set, dao::Bookmark* bookmark,
                                         CView* view)
{
    if (view && view->GetDocument()) {
        if (CTableGuard* guard = view->GetDocument()->Guard(set); guard && !guard->Allow())
            return false;
    }
    // The section carries the class name, so CPlotsSet uses "SearchCPlotsSet" and every class of
    // set remembers a search of its own.
    const QString section = QStringLiteral("Search") + QString::fromLatin1(set->ClassName());
    CTableau fields;
    const int n = SearchFields(*set, fields);
    Profile profile;
    int index = profile.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    QString value = profile.GetString(section, QStringLiteral("EditSearchOne"));
    // A bookmark exists only for a current record. It is taken before the search so that a failed
    // one can put the set back.
    const bool hadRecord = !set->IsBOF() && !set->IsEOF();
    const dao::Bookmark kept = hadRecord ? set->GetBookmark() : 0;

    if (mode == 0) {
        CDialogSearch dialog;
        dialog.m_strCaption = QStringLiteral("Search");
        dialog.m_strInfo = QStringLiteral("Set a search expression for a field. The function looks\n")
                           + QStringLiteral("for a record with this value.\n")
                           + QStringLiteral("In textual fields wild-card characters are allowed:\n")
                           + QStringLiteral("'*' means any sequence of characters.\n")
                           + QStringLiteral("'?' means any character at this position in the string.\n");
        dialog.m_strInfoTwo = QStringLiteral("Press the F3 key to find the next record.\n")
                              + QStringLiteral("Press the Shift F3 key to find the previous record.\n");
        dialog.m_pChoices = &fields;
        dialog.m_nChoices = n;
        // A stored index outside the list becomes -1, no choice, instead of pointing past the
        // offered fields.
        dialog.m_nChoice = index >= 0 && index < n ? index : -1;
        dialog.m_strValue = value;
        dialog.m_bCheck = 0;
        if (dialog.DoModal() != ui::Answer::Ok)
            return false;
        index = dialog.m_nChoice;
        value = dialog.m_strValue;
        // Stored before the search runs, because "Search next" and "Search previous" read field
        // and value from here. A search without a hit can thus be repeated as well.
        profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), index);
        profile.WriteString(section, QStringLiteral("EditSearchOne"), value);
    } else if (mode != 1 && mode != 2) {
        ui::Message(QStringLiteral("Unzulässige Aufrufart!"));
        return false;
    }
    // A stored entry that no longer names a field (the catalog changed) searches nothing.
    if (index < 0 || index >= n)
        return false;

    const QString criterion = SearchCriterion(*set, fields.GetCellText(index, 1), value);
    if (criterion == kErrorCase)
        return false;

    bool found = false;
    try {
        // FindFirst ignores the current position, whereas FindNext and FindPrev start from it, so
        // moving the set between two calls changes what they find.
        found = mode == 0 ? set->FindFirst(criterion) : mode == 1 ? set->FindNext(criterion) : set->FindPrev(criterion);
    } catch (const dao::Error&) {
        // After the message found is still false, so control falls through to the part that
        // restores the old position.
        const QString prefix = mode == 0   ? QStringLiteral("Error 725698: FindFirst failed.\n")
                               : mode == 1 ? QStringLiteral("Error 725699: FindNext failed.\n")
                                           : QStringLiteral("Error 725670: FindPrev failed.\n");
        ui::Message(prefix + QStringLiteral("Maybe a wrong character is in the search string,\n")
                    + QStringLiteral("For example a ( ' ).\n") + QStringLiteral("Search string:\n") + criterion);
    }
    if (found) {
        // The bookmark is optional and is written on success alone; after a failure the caller's
        // variable keeps its old content.
        if (bookmark)
            *bookmark = set->GetBookmark();
        return true;
    }
    ui::Message(QStringLiteral("There exists no such value in the field!"), ui::Buttons::Ok, ui::Icon::Information);
    if (hadRecord)
        set->SetBookmark(kept);
    return false;
}
