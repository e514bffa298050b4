// Typed validation of numbers and flags, text-to-number conversions, number formats and
// small text repairs for SQL and labels.
#include "functions/RechenFunktionen.h"

#include "dialogs/CriteriaInt.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <cmath>

namespace {

// Checks typed numbers and flags, converts text to numbers and formats numbers as text.
// ValidateTypedValue is the gate: TextToDoubleAskComma and TextToIntChecked call it first and
// write their result only when it passes, while TextToInt and TextToDouble convert without any
// check. The formatting functions work on the printed text, inserting separators or zeros and
// removing trailing ones. This constant serves as both bounds where a double needs its form
// checked but no limit on its range.
constexpr double kLargestDouble = 1.7976931348623157e308;

} // namespace

// Checks run in the order kind, empty text, characters, range, and the first failure ends them.
// The text is a copy, so replacing a word such as "yes" by "1" doesn't reach the caller.
bool CRechenFunktionen::ValidateTypedValue(QString text, int kind, double lower, double upper,
                                           bool lowerIncluded, bool upperIncluded, bool showMessages)
{
    QString allowed;
    QString emptyText;
    QString badCharText;
    switch (kind) {
    case INTEGER:
        allowed = QStringLiteral("-0123456789");
        emptyText = QStringLiteral("An empty string is not a valid integer value.");
        badCharText = QStringLiteral("No integer value: '%1' !");
        break;
    case RATIONAL:
        allowed = QStringLiteral("-0123456789.");
        emptyText = QStringLiteral("An empty string is not a valid double value.");
        badCharText = QStringLiteral("No numeric value: '%1' !");
        break;
    case BOOL: {
        const QString upperText = text.toUpper();
        if (upperText == QLatin1String("TRUE") || upperText == QLatin1String("YES"))
            text = QStringLiteral("1");
        else if (upperText == QLatin1String("FALSE") || upperText == QLatin1String("NO"))
            text = QStringLiteral("0");
        allowed = QStringLiteral("01");
        emptyText = QStringLiteral("An empty string is not a valid boolean value.");
        badCharText = QStringLiteral("No boolean value: '%1' ! (0 false FALSE, 1 true TRUE)");
        break;
    }
    default:
        // A wrong kind is an error in the calling code, not in the input, so it is reported even
        // with showMessages false.
        ui::Message(QStringLiteral("Error 718273: iArt has to be INTEGER, RATIONA, or BOOL___"));
        return false;
    }

    // Returns false itself, so each check can report and leave in one statement.
    const auto fail = [showMessages](const QString& message) {
        if (showMessages)
            ui::Message(message);
        return false;
    };

    if (text.isEmpty())
        return fail(emptyText);

    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Plus signs, blanks, commas and exponents are refused here, so "1e5" fails at the "e".
        if (!allowed.contains(c))
            return fail(badCharText.arg(text));
        if (c == QLatin1Char('.')) {
            if (point)
                return fail(QStringLiteral("More than one point (.) is not allowed."));
            point = true;
        }
        if (c == QLatin1Char('-') && i != 0)
            return fail(QStringLiteral("Minus has to be the first character in the string."));
    }

    const double x = num::LeadingDouble(text);
    // A value equal to a bound passes only if that bound is included: "5" fails for an upper bound
    // of 5 with upperIncluded false.
    if (x < lower || (x == lower && !lowerIncluded))
        return fail(num::Format("%f", x) + QStringLiteral(" value lesser than ") + num::Format("%f", lower));
    if (x > upper || (x == upper && !upperIncluded))
        return fail(num::Format("%f", x) + QStringLiteral(" value greater than ") + num::Format("%f", upper));
    return true;
}

// ask goes in and out. Yes clears it, so later calls with the same flag convert commas silently;
// No converts this text and keeps asking; Cancel returns false and leaves value untouched.
bool CRechenFunktionen::TextToDoubleAskComma(QString text, double& value, bool& ask)
{
    if (text.contains(QLatin1Char(','))) {
        if (ask) {
            const ui::Answer answer = ui::Message(
                QStringLiteral("This value '") + text + QStringLiteral("' contains a comma as a decimal separator.\n"
                                                                       " - Press YES to convert all commas to decimal points.\n"
                                                                       " - Press NO to convert single comma only.\n"
                                                                       " - Press CANCEL to abort action."),
                ui::Buttons::YesNoCancel);
            if (answer == ui::Answer::Cancel)
                return false;
            if (answer == ui::Answer::Yes)
                ask = false;
        }
        // "1,5" becomes "1.5". "1,234,5" becomes a text with two points, which the validation
        // below refuses.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (!ValidateTypedValue(text, RATIONAL, -kLargestDouble, kLargestDouble, true, true, true))
        return false;
    value = num::LeadingDouble(text);
    return true;
}

bool CRechenFunktionen::TextToIntChecked(const QString& text, int& value, bool showMessages)
{
    // The lower bound is one above the smallest int, so -2147483648 is refused. The range check
    // runs before the conversion, so what reaches LeadingInt fits an int.
    if (!ValidateTypedValue(text, INTEGER, -2147483647.0, 2147483647.0, true, true, showMessages))
        return false;
    value = num::LeadingInt(text);
    return true;
}

int CRechenFunktionen::TextToInt(const QString& text)
{
    return num::LeadingInt(text);
}

// Reads a comma as a decimal point without asking; the replacement touches only the local copy.
double CRechenFunktionen::TextToDouble(QString text)
{
    return num::LeadingDouble(text.replace(QLatin1Char(','), QLatin1Char('.')));
}

// Negative decimals select up to nine significant digits instead of a fixed number of places. With
// "'" as separator and two decimals, 1234567.891 gives "1'234'567.89".
QString CRechenFunktionen::FormatDouble(double value, int decimals, const QString& separator)
{
    const QString text = decimals < 0 ? num::Format("%0.9g", value) : num::Format("%0.*f", decimals, value);
    if (separator.isEmpty())
        return text;

    const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
    QString integer = point < 0 ? text : text.left(point);
    // The fraction keeps its point, so it can be put back behind the groups as it is.
    const QString fraction = point < 0 ? QString() : text.mid(point);
    // The sign stays in front of the groups.
    QString sign;
    if (integer.startsWith(QLatin1Char('-')) || integer.startsWith(QLatin1Char('+'))) {
        // Left in place, the sign would count as a digit and "-123" would get a separator behind
        // the minus.
        sign = integer.left(1);
        integer.remove(0, 1);
    }
    QString grouped;
    while (integer.size() > 3) {
        grouped = separator + integer.right(3) + grouped;
        integer.chop(3);
    }
    return sign + integer + grouped + fraction;
}

// A negative width means no padding. The sign counts towards the width: -5 with width 4 gives
// "-005".
QString CRechenFunktionen::FormatIntPadded(int value, int width)
{
    if (width < 0)
        return num::Format("%d", value);
    return num::Format("%0*d", width, value);
}

// Halves that survive the multiplication go away from zero, for negative values too.
double CRechenFunktionen::RoundTo2Decimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString CRechenFunktionen::FormatDecimalTrimmed(double value, bool padToSix)
{
    // Values this close to a whole number print without a point: 2.999999 gives "3", or "000003"
    // when padded.
    if (std::fabs(value - std::round(value)) < 0.00001) {
        QString text = num::Format("%0.0f", value);
        if (padToSix && text.size() < 6)
            text.prepend(QString(6 - text.size(), QLatin1Char('0')));
        return text;
    }
    QString text = num::Format("%0.2f", value);
    // The third decimal shows whether two are enough: 1.234 prints "1.234", not "1.230", so the
    // user is told. The result still has at most two decimals.
    if (num::Format("%0.3f", value) != text + QLatin1Char('0'))
        ui::Message(QStringLiteral("Zwei Nachkommastellen reichen nicht!"));
    // Padding comes before the trailing zeros are cut, so those count towards the six characters:
    // 12.5 goes through "012.50" to "012.5".
    if (padToSix && text.size() < 6)
        text.prepend(QString(6 - text.size(), QLatin1Char('0')));
    // Only the zeros go: 1.001 gives "1.".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString CRechenFunktionen::DecodeXmlForSql(QString text)
{
    return dlg::DecodeXmlForSql(std::move(text));
}

QString CRechenFunktionen::CollapseDoubleBlanks(QString text)
{
    // One pass turns four blanks into two, so it repeats until no pair is left.
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

// In a label a single "&" marks the shortcut key and "&&" shows one ampersand. A second call would
// double them again, so apply it once.
QString CRechenFunktionen::DoubleAmpersands(QString text)
{
    return text.replace(QStringLiteral("&"), QStringLiteral("&&"));
}
