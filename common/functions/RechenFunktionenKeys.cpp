// Free keys, joined remarks, digit counts and the numeric value of keys with a prefix.
#include "functions/RechenFunktionen.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <climits>

namespace {

// Derives new keys by counting up the number at the end of a text, and holds small helpers for
// remarks and digits. NextFreeKey looks a key up in a recordset through KeyExists and, while it is
// taken, lets IncrementKey build the next candidate. This constant is what NextFreeKey returns in
// place of a key when the key field is missing or the recordset can't be opened, so callers must
// compare against it.
const QString kErrorCase = QStringLiteral("ErrorCaseError");

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The key goes into the criterion as quoted text, so the field is searched as a text field.
bool KeyExists(dao::Recordset& set, const QString& field, const QString& key)
{
    return set.FindFirst(field + QStringLiteral("=") + dao::QuoteText(key));
}

} // namespace

// Widens the tail from the right until its value is below the all-nines limit of that width, so
// the carry stays inside the tail. "AB099": "9" and "99" are full, "099" is below 999, giving
// "AB100".
QString CRechenFunktionen::IncrementKey(const QString& key, int length)
{
    QString next;
    long long limit = 9;
    for (int c = 1;; ++c) {
        if (c > 18) {   // a tail beyond any counter: start a new one
            next = key + QStringLiteral("1");
            break;
        }
        const QString tail = key.right(c);
        const long long value = num::LeadingLong(tail);
        if (value < limit) {
            const QString head = key.left(key.size() - tail.size());
            const QChar first = tail.isEmpty() ? QChar() : tail.at(0);
            // The tail has reached a letter because no digits follow it or all of them are nines.
            // The letter is kept and the rest counted up: "A9" gives "A10", "abc" gives "abc1".
            if (!IsDigit(first))
                next = head + first + num::Format("%d", num::LeadingLong(QStringView(tail).mid(1)) + 1);
            else
                next = head + num::Format("%d", value + 1);
            break;
        }
        limit = limit * 10 + 9;
    }
    // Zeros go between the text and the number it ends with.
    if (next.size() < length) {
        int digitsStart = next.size();
        while (digitsStart > 0 && IsDigit(next.at(digitsStart - 1)))
            --digitsStart;
        // "A10" with length 5 becomes "A0010"; a key already longer than length is not cut.
        next.insert(digitsStart, QString(length - next.size(), QLatin1Char('0')));
    }
    return next;
}

// Returns the key itself when it is free. With searchUntilFree false a taken key is incremented
// once and the result is not looked up again.
QString CRechenFunktionen::NextFreeKey(dao::Recordset& set, const QString& keyField, QString key,
                                       int length, bool searchUntilFree, bool showInformation)
{
    if (key.isEmpty())
        key = QStringLiteral("0");
    if (length <= 0) {
        length = key.size();
    } else if (length < key.size()) {
        if (showInformation)
            ui::Message(QStringLiteral("Info 209989: Parameter inconsistent. Too few numeric characters:\n"
                                       "A numeric character will be added to this item."
                                       "Press [ OK ] to continue"));
        // The underscore ends the old number, so a later increment starts a new one: "ABC" with
        // length 2 becomes "ABC_", then "ABC_1" if that is taken.
        key += QLatin1Char('_');
        length = key.size();
    }
    if (keyField.isEmpty()) {
        ui::Message(QStringLiteral("Error 276594: No key field found."));
        return kErrorCase;
    }

    const bool wasOpen = set.IsOpen();
    dao::Bookmark first = 0;
    if (wasOpen) {
        // An open set without records can't hold the key, so it is free as it stands.
        if (set.IsBOF() && set.IsEOF())
            return key;
        set.MoveFirst();
        first = set.GetBookmark();
    } else {
        try {
            set.Open();
        } catch (const dao::Error&) {
            ui::Message(QStringLiteral("Error: 897639: Database couldn't be opened!"));
            return kErrorCase;
        }
    }

    try {
        if (KeyExists(set, keyField, key)) {
            do {
                key = IncrementKey(key, length);
            } while (searchUntilFree && KeyExists(set, keyField, key));
        }
    } catch (...) {
        // A set opened here must be closed before the error travels on; one the caller opened
        // stays open.
        if (!wasOpen)
            set.Close();
        throw;
    }

    // The search moves the current record; a set that was already open is left on its first
    // record.
    if (wasOpen)
        set.SetBookmark(first);
    else
        set.Close();
    return key;
}

// A line break at the end of the first text takes the place of the semicolon, so that text is not
// trimmed, which would remove the break. If one side is empty no semicolon is added.
QString CRechenFunktionen::JoinWithSemicolon(QString first, QString second)
{
    const bool endsWithLine = first.endsWith(QStringLiteral("\r\n"));
    if (!endsWithLine)
        first = first.trimmed();
    second = second.trimmed();
    if (first.isEmpty())
        return second;
    if (second.isEmpty() || endsWithLine)
        return first + second;
    return first + QLatin1Char(';') + second;
}

// Zero and negative values give 0, since the loop never runs.
int CRechenFunktionen::CountDigits(int value)
{
    int digits = 0;
    while (value > 0) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// A text that doesn't start with a positive number is read again from its first digit: "AB12.5"
// gives 12.5. A minus sign goes with the prefix.
double CRechenFunktionen::ParseNumberSkippingPrefix(QString text)
{
    double x = num::LeadingDouble(text);
    if (x < 0.000001) {
        while (!text.isEmpty() && !IsDigit(text.at(0)))
            text.remove(0, 1);
        x = num::LeadingDouble(text);
    }
    return x;
}
