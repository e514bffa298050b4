// Angles: signed decimal degrees and the hemisphere letter with degrees, minutes, seconds
// and thousandths of a second.
#include "functions/RechenFunktionen.h"

#include "platform/Host.h"
#include "platform/Num.h"

#include <cmath>

// The tests run in order and only the first failure is reported. Failure sets value to 0, which is
// also a valid angle, so the return value must be checked to tell them apart.
bool CRechenFunktionen::DmsToDecimalDegrees(int degrees, int minutes, int seconds, int thousandths,
                                            const QString& hemisphere, double& value, bool showMessages)
{
    QString failure;
    if ((hemisphere.contains(QLatin1Char('N')) || hemisphere.contains(QLatin1Char('S')))
        && (degrees < 0 || degrees > 90))
        failure = num::Format("inadmissible degree value: %d\nadmissible range is [0,90]", degrees);
    else if ((hemisphere.contains(QLatin1Char('E')) || hemisphere.contains(QLatin1Char('W')))
             && (degrees < 0 || degrees > 180))
        failure = num::Format("inadmissible degree value: %d\nadmissible range is [0,180]", degrees);
    else if (minutes < 0 || minutes > 59)
        failure = num::Format("inadmissible minute value: %d\nadmissible range is [0,59]", minutes);
    else if (seconds < 0 || seconds > 59)
        failure = num::Format("inadmissible second value: %d\nadmissible range is [0,59]", seconds);
    if (!failure.isEmpty()) {
        if (showMessages)
            ui::Message(failure);
        value = 0.0;
        return false;
    }

    // Surplus digits are cut off, not rounded: 1234 becomes 123.
    while (CountDigits(thousandths) > 3)
        thousandths /= 10;
    // 10 degrees, 30 minutes and 36 seconds give 10 + 0.5 + 0.01 = 10.51.
    double x = degrees + minutes * (1.0 / 60.0) + seconds * (1.0 / 3600.0)
               + thousandths * 0.001 * (1.0 / 3600.0);
    // South and west become negative; an empty hemisphere counts as positive. The same 10.51 with
    // "W" is stored as -10.51.
    if (!(hemisphere.isEmpty() || hemisphere == QLatin1String("N") || hemisphere == QLatin1String("E")))
        x = -x;
    value = x;
    return true;
}

// The sign survives only in the letter, as the parts are taken from the absolute value. Exactly 0
// belongs to no hemisphere and gets an empty letter.
QString CRechenFunktionen::DecimalDegreesToDms(QString& letter, double value, int& degrees,
                                               int& minutes, int& seconds, int& thousandths,
                                               bool longitude)
{
    if (value < 0)
        letter = longitude ? QStringLiteral("W") : QStringLiteral("S");
    else if (value > 0)
        letter = longitude ? QStringLiteral("E") : QStringLiteral("N");
    else
        letter.clear();

    // Split in whole thousandths of a second, so that a rounded-up part carries into the
    // seconds, minutes and degrees (10.1 is 10 6' 0" 000, never 5' 59" 1000).
    const auto total = static_cast<long long>(std::fabs(value) * 3600000.0 + 0.49);
    // For 10.51 the total is 37836000: the remainder by 1000 is 0, 37836 seconds leave 36, 630
    // minutes leave 30, and 10 degrees remain.
    thousandths = static_cast<int>(total % 1000);
    seconds = static_cast<int>(total / 1000 % 60);
    minutes = static_cast<int>(total / 60000 % 60);
    degrees = static_cast<int>(total / 3600000);
    return letter;
}

QString CRechenFunktionen::FormatDmsParts(double value, bool longitude, QString& letter, int& degrees,
                                          int& minutes, int& seconds, int& thousandths)
{
    // The parts must be filled before the text is built from them. Values up to 9 get a leading
    // blank so that columns line up: 5.51 as a longitude becomes E 5°30'36,0''.
    DecimalDegreesToDms(letter, value, degrees, minutes, seconds, thousandths, longitude);
    return letter + num::Format(degrees > 9 ? "%d\u00b0" : " %d\u00b0", degrees)
           + num::Format(minutes > 9 ? "%d'" : " %d'", minutes)
           + num::Format(seconds > 9 ? "%d" : " %d", seconds)
           + num::Format(",%d''", thousandths);
}

QString CRechenFunktionen::FormatDms(double value, bool longitude)
{
    QString letter;
    int degrees = 0, minutes = 0, seconds = 0, thousandths = 0;
    return FormatDmsParts(value, longitude, letter, degrees, minutes, seconds, thousandths);
}

bool CRechenFunktionen::ParseCoordinateText(const QString& axis, QString& hemisphere,
                                            QString& decimalText, int degrees, int minutes,
                                            int seconds, int thousandths)
{
    if (axis != QLatin1String("NS") && axis != QLatin1String("EW")) {
        ui::Message(QStringLiteral("invalid parameter"), ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    // " west" becomes "W". The caller's text is changed even if the letter is then refused.
    hemisphere = hemisphere.toUpper().trimmed().left(1);
    // The axis text supplies both permitted letters, so "EW" accepts E or W. An empty hemisphere
    // passes and gives a positive value.
    if (!hemisphere.isEmpty() && hemisphere != axis.left(1) && hemisphere != axis.mid(1, 1)) {
        ui::Message(QStringLiteral("Valid input only ") + axis.left(1) + QStringLiteral(" and ")
                        + axis.mid(1, 1) + QStringLiteral("."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    double value = 0.0;
    DmsToDecimalDegrees(degrees, minutes, seconds, thousandths, hemisphere, value, true);
    // A thousandth of a second is about 0.00000028 degrees, so seven decimals are needed to keep
    // neighbouring values apart.
    decimalText = FormatDouble(value, 7, QString());
    return true;
}

void CRechenFunktionen::DmsFieldsToDecimalText(int degrees, int minutes, int seconds,
                                               QString& thousandthsText, const QString& hemisphere,
                                               QString& decimalText, bool pad)
{
    // Zeros go on the right because the field is read as decimal places of a second: "5" becomes
    // "500", half a second. Without pad it means 5 thousandths. The caller sees the padded text.
    if (pad) {
        while (thousandthsText.size() < 3)
            thousandthsText += QLatin1Char('0');
    }
    double value = 0.0;
    // When the angle is refused, decimalText keeps its former content.
    if (DmsToDecimalDegrees(degrees, minutes, seconds, num::LeadingInt(thousandthsText), hemisphere,
                            value, true))
        decimalText = FormatDouble(value, 7, QString());
}

bool CRechenFunktionen::NauticalDmsToDecimalDegrees(double degrees, double minutes, double seconds,
                                                    const QString& hemisphere, double& value,
                                                    bool showMessages)
{
    // Lifts values that floating-point arithmetic left just below a whole number: 11.999999999
    // counts as 12, where floor alone would give 11.
    constexpr double kTolerance = 0.00000001;
    const int wholeDegrees = static_cast<int>(std::floor(degrees + kTolerance));
    const int wholeMinutes = static_cast<int>(std::floor(minutes + kTolerance));
    const int wholeSeconds = static_cast<int>(std::floor(seconds + kTolerance));
    // Decimal places in degrees or minutes are reported at most, never converted: 10.5 degrees
    // goes on as 10.
    if (showMessages && std::fabs(degrees - wholeDegrees) > kTolerance)
        ui::Message(QStringLiteral("Error 785641: Nautical grades should not have decimal places!"));
    if (showMessages && std::fabs(minutes - wholeMinutes) > kTolerance)
        ui::Message(QStringLiteral("Error 785642: Nautical minutes should not have decimal places!"));
    int thousandths = static_cast<int>((seconds - wholeSeconds) * 1000.0 + 0.5);
    // 36.9996 seconds round to 1000 thousandths. The value is held at 999 and not carried into the
    // seconds, which were already fixed above.
    if (thousandths > 999)
        thousandths = 999;
    if (thousandths < 0)
        thousandths = 0;
    return DmsToDecimalDegrees(wholeDegrees, wholeMinutes, wholeSeconds, thousandths, hemisphere,
                               value, showMessages);
}

double CRechenFunktionen::SlopePercentFromDegrees(double degrees)
{
    // The tangent grows without limit towards 90 degrees, so steeper slopes share one fixed value.
    if (degrees > 81.0)
        return 1000.0;
    // Scaling by 1000, rounding and dividing by 10 gives percent with one decimal: 45 degrees
    // becomes 100.0.
    return static_cast<int>(std::tan(degrees * 0.01745) * 1000.0 + 0.5) / 10.0;
}
