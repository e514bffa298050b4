// Dates: the stored form "yyyymmdd" ("??" unknown, "00" not given for day and month), the
// displayed form day.month.year and free user input.
#include "functions/RechenFunktionen.h"

#include "platform/Host.h"
#include "platform/Num.h"

namespace {

// Moves dates between typed text, a fixed eight-character layout, a display text and QDate by
// cutting strings at fixed positions: four characters of year, two of month, two of day.
// NormaliseDateText builds that layout from user input and DateToDisplayText cuts it apart again.
// OleDateToDateText builds it from a QDate, and CompareDateWithOleDate relies on this to compare
// two dates part by part as strings. Nothing is kept between calls; trouble with the input or a
// difference found is put to the user through ui::Message.
QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + num::Format("%d", value) : num::Format("%d", value);
}

// Accepts only the ASCII digits; an empty text is no number and gives false.
bool IsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Either mark makes CompareDateWithOleDate skip the month or day, so an incomplete date can still
// match a full one.
bool IsUnknownPart(const QString& part)
{
    return part == QLatin1String("??") || part == QLatin1String("00");
}

} // namespace

QString CRechenFunktionen::DateToDisplayText(const QString& storedDate)
{
    if (storedDate.isEmpty())
        return QString();
    const QString year = storedDate.left(4);
    const QString month = storedDate.mid(4, 2);
    const QString day = storedDate.mid(6, 2);
    if (month == QLatin1String("00") || (day == QLatin1String("??") && month == QLatin1String("??")))
        return year;
    return day + QLatin1Char('.') + month + QLatin1Char('.') + year;
}

// The separator decides the order of the parts: dots mean day.month.year, slashes month/day/year,
// dashes year-month-day. "5/12/87" becomes "19870512".
QString CRechenFunktionen::NormaliseDateText(const QString& typed)
{
    if (typed.isEmpty())
        return typed;

    const bool dot = typed.contains(QLatin1Char('.'));
    const bool slash = typed.contains(QLatin1Char('/'));
    const bool dash = typed.contains(QLatin1Char('-'));
    // With mixed separators the order of the parts can't be told, so the text goes back as typed.
    if (int(dot) + int(slash) + int(dash) >= 2) {
        ui::Message(QStringLiteral("Date could not be determined."));
        return typed;
    }
    QString text = typed;
    // The flags above were taken before this replacement, so the order stays known once every
    // separator is a dot.
    text.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char('-'), QLatin1Char('.'));
    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    // A text with no separator, such as a date already in stored form, passes unchanged and
    // without a message.
    if (firstDot < 0)
        return typed;
    const qsizetype secondDot = text.indexOf(QLatin1Char('.'), firstDot + 1);
    if (secondDot < 0) {
        ui::Message(QStringLiteral("There is something wrong with the date format:\n") + typed);
        return typed;
    }
    const QString first = text.left(firstDot);
    const QString second = text.mid(firstDot + 1, secondDot - firstDot - 1);
    const QString third = text.mid(secondDot + 1);

    QString dayText, monthText, year;
    if (slash) {
        monthText = first, dayText = second, year = third;
    } else if (dash) {
        year = first, monthText = second, dayText = third;
    } else {
        dayText = first, monthText = second, year = third;
    }
    year = year.trimmed();
    const QString day = TwoDigits(num::LeadingInt(dayText));
    const QString month = TwoDigits(num::LeadingInt(monthText));

    if (year.size() < 4) {
        // Two-digit years pivot at 49: 50..99 are 1950..1999, 0..49 are 2000..2049.
        const int value = num::LeadingInt(year);
        if (value > 99 || !IsDigits(year))
            ui::Message(QStringLiteral("Year cannot be determined."));
        else
            year = num::Format("%d", value > 49 ? 1900 + value : 2000 + value);
    }
    return year + month + day;
}

// A missing or invalid date gives eight zeros, so the result still has a year, month and day to
// cut out.
QString CRechenFunktionen::OleDateToDateText(const QDate& date, bool noDate)
{
    if (noDate || !date.isValid())
        return QStringLiteral("00000000");
    return num::Format("%04d%02d%02d", date.year(), date.month(), date.day());
}

// True means the dates agree. showDifferences goes in and out: once the user answers No it is
// cleared, and a caller passing the same flag on gets no further questions.
bool CRechenFunktionen::CompareDateWithOleDate(QString& storedDate, const QDate& date,
                                               bool& showDifferences)
{
    if (date.isNull() || !date.isValid()) {
        if (storedDate.isEmpty() || storedDate == QLatin1String("0")) {
            // Both sides lack a date, which counts as agreement; the caller's text is overwritten
            // with this marker.
            storedDate = QStringLiteral("!ohneDat");
            return true;
        }
        if (showDifferences
            && ui::Message(QStringLiteral("Datum '") + storedDate
                               + QStringLiteral("' ohne Vergleichsdatum.\nWeitere Unterschiede anzeigen?"),
                           ui::Buttons::YesNo, ui::Icon::Question)
                   == ui::Answer::No)
            showDifferences = false;
        return false;
    }

    const QString other = OleDateToDateText(date, false);
    QStringList differences;
    if (storedDate.left(4) != other.left(4))
        differences << QStringLiteral("Jahr");
    const QString month = storedDate.mid(4, 2);
    if (!IsUnknownPart(month) && month != other.mid(4, 2))
        differences << QStringLiteral("Monat");
    const QString day = storedDate.mid(6, 2);
    if (!IsUnknownPart(day) && day != other.mid(6, 2))
        differences << QStringLiteral("Tag");
    if (differences.isEmpty())
        return true;
    // The flag is tested first, so nothing is asked once it is off; the answer never changes the
    // result, which stays false.
    if (showDifferences
        && ui::Message(QStringLiteral("Datum '") + storedDate + QStringLiteral("' und '") + other
                           + QStringLiteral("' unterscheiden sich: ") + differences.join(QStringLiteral(", "))
                           + QStringLiteral(".\nWeitere Unterschiede anzeigen?"),
                       ui::Buttons::YesNo, ui::Icon::Question)
               == ui::Answer::No)
        showDifferences = false;
    return false;
}
