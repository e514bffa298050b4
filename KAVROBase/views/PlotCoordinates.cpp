#include "PlotCoordinates.h"

#include "framework/DataExchange.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

namespace plotcoord {

namespace {

QLineEdit* EditOf(QWidget* root, int id)
{
    return qobject_cast<QLineEdit*>(FindControl(root, id));
}

QString TextOf(QWidget* root, int id)
{
    QLineEdit* e = EditOf(root, id);
    return e ? e->text() : QString();
}

void SetText(QWidget* root, int id, const QString& text)
{
    if (QLineEdit* e = EditOf(root, id))
        e->setText(text);
}

// The field gets the focus back with its whole text selected. A check that runs while the
// field is being left is followed by the field's own focus-out handling, which drops the
// selection and the caret: both are given back once that has run. After a message box the
// window may get its activation back only later; the field is then its focus widget, and
// keeps the selection when the activation returns.
void Refocus(QWidget* root, int id)
{
    if (QLineEdit* e = EditOf(root, id)) {
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTimer::singleShot(0, e, [e] {
            if (e->window()->focusWidget() != e)
                return;
            if (QApplication::focusWidget() == e) {
                QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(e, &in);
            }
            e->selectAll();
        });
    }
}

bool Refuse(QWidget* root, int id, const QString& message)
{
    ui::Message(message, ui::Buttons::Ok, ui::Icon::Information);
    Refocus(root, id);
    return false;
}

QString Decimal7(double value)
{
    return CRechenFunktionen::FormatDouble(value, 7, QString());
}

QString Bound1(double value)
{
    return num::Format("%0.1f", value);
}

double Snapped(double t)
{
    const double whole = std::trunc(t);
    if (std::fabs(whole + 1.0 - t) < 0.01)
        return (whole + 1.0) * 0.01;
    if (std::fabs(t - whole) < 0.01)
        return whole * 0.01;
    return t * 0.01;
}

} // namespace

void CoordGroup::SetFromValue(double value)
{
    int th = 0;
    CRechenFunktionen::DecimalDegreesToDms(letter, value, degrees, minutes, seconds, th, longitude);
    thousandths = ThousandthsText(th);
    decimal = Decimal7(value);
}

QString ThousandthsText(int thousandths)
{
    return num::Format("%03d", thousandths);
}

bool IsOnlyZeros(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c != u'0')
            return false;
    return true;
}

int32_t LeadingInteger(const QString& text)
{
    return num::LeadingInt(text.trimmed());
}

bool ValueOfDms(const CoordGroup& g, int32_t degrees, int32_t minutes, int32_t seconds,
                int thousandths, const QString& letter, double& value)
{
    double v = 0.0;
    if (!CRechenFunktionen::DmsToDecimalDegrees(degrees, minutes, seconds, thousandths, letter, v, false))
        return false;
    if (std::fabs(v) > g.Bound())
        return false;
    value = v;
    return true;
}

QString OutOfRangeText(const CoordGroup& g)
{
    return QStringLiteral("Input is not a valid value between ") + Bound1(-g.Bound())
           + QStringLiteral(" and ") + Bound1(g.Bound()) + QStringLiteral(".\n");
}

void ShowGroup(QWidget* root, const CoordGroup& g)
{
    SetText(root, g.decimalId, g.decimal);
    SetText(root, g.letterId, g.letter);
    SetText(root, g.degreesId, QString::number(g.degrees));
    SetText(root, g.minutesId, QString::number(g.minutes));
    SetText(root, g.secondsId, QString::number(g.seconds));
    SetText(root, g.thousandthsId, g.thousandths);
}

bool KillFocusDecDeg(bool force, QWidget* root, bool changed, double lower, double upper, CoordGroup& g)
{
    const QString text = TextOf(root, g.decimalId).trimmed();
    if (!force && !(changed && text != g.decimal))
        return true;
    const QString lo = Bound1(lower);
    const QString hi = Bound1(upper);
    const double value = CRechenFunktionen::TextToDouble(text);
    if (value == 0.0
        && !CRechenFunktionen::ValidateTypedValue(text, CRechenFunktionen::RATIONAL, lower, upper,
                                                  true, true, false))
        return Refuse(root, g.decimalId,
                      QStringLiteral("Inadmissible degree value: ") + text + QStringLiteral("\n")
                          + QStringLiteral("Admissible range is [") + lo + u',' + hi + u']');
    if (value < lower || value > upper)
        return Refuse(root, g.decimalId, QStringLiteral("Input is not a valid value between ") + lo
                                             + QStringLiteral(" and ") + hi + QStringLiteral(".\n"));
    g.SetFromValue(value);
    ShowGroup(root, g);
    return true;
}

bool KillFocusDegMinSec(int controlId, QWidget* root, bool changed, int lower, int upper, CoordGroup& g)
{
    if (!changed)
        return true;
    const QString text = TextOf(root, controlId).trimmed();
    const int32_t value = text.isEmpty() ? 0 : LeadingInteger(text);
    if (value == 0 && !text.isEmpty() && !IsOnlyZeros(text))
        return Refuse(root, controlId, num::Format("Please enter an integer between %d and %d.", lower, upper));
    const QString shown = QString::number(value);
    int32_t* member = controlId == g.degreesId   ? &g.degrees
                      : controlId == g.minutesId ? &g.minutes
                      : controlId == g.secondsId ? &g.seconds
                                                 : nullptr;
    if (!member) {
        ui::Message(QStringLiteral("Error 598743: An error occurred in KillFocusDegMinSec."));
        return false;
    }
    if (value == *member) {
        SetText(root, controlId, shown);
        return true;
    }
    if (value < lower || value > upper)
        return Refuse(root, controlId, QStringLiteral("Inadmissible degree value: ") + shown
                                           + QStringLiteral("\n") + num::Format("Admissible range is [%d,%d]", lower, upper));
    int32_t d = g.degrees, m = g.minutes, s = g.seconds;
    (controlId == g.degreesId ? d : controlId == g.minutesId ? m : s) = value;
    double result = 0.0;
    if (!CRechenFunktionen::DmsToDecimalDegrees(d, m, s, LeadingInteger(g.thousandths), g.letter, result, false))
        return false;
    // 90 degrees 30 minutes is no latitude.
    if (std::fabs(result) > g.Bound())
        return Refuse(root, controlId, OutOfRangeText(g));
    *member = value;
    g.decimal = Decimal7(result);
    SetText(root, g.decimalId, g.decimal);
    SetText(root, controlId, shown);
    return true;
}

bool KillFocusOrientation(QWidget* root, bool changed, CoordGroup& g)
{
    if (!changed)
        return true;
    QString text = TextOf(root, g.letterId).trimmed();
    if (text == g.letter)
        return true;
    const double last = CRechenFunktionen::TextToDouble(g.decimal);
    text = text.toUpper();
    const QString pair = g.longitude ? QStringLiteral("EW") : QStringLiteral("NS");
    if (text.isEmpty()) {
        if (last > 0)
            text = pair.left(1);
        else if (last < 0)
            text = pair.mid(1, 1);
    }
    QString decimal = g.decimal;
    if (!CRechenFunktionen::ParseCoordinateText(pair, text, decimal, g.degrees, g.minutes, g.seconds,
                                                LeadingInteger(g.thousandths))) {
        Refocus(root, g.letterId);
        return false;
    }
    g.letter = text;
    g.decimal = decimal;
    SetText(root, g.letterId, g.letter);
    SetText(root, g.decimalId, g.decimal);
    return true;
}

bool KillFocusSecFraction(QWidget* root, bool changed, CoordGroup& g)
{
    if (!changed)
        return true;
    QString text = TextOf(root, g.thousandthsId).trimmed();
    const int32_t value = LeadingInteger(text);
    if (text.isEmpty() || IsOnlyZeros(text))
        text = QStringLiteral("000");
    if (value == 0 && !IsOnlyZeros(text))
        return Refuse(root, g.thousandthsId, QStringLiteral("Please enter an integer between 000 and 999."));
    if (text == g.thousandths) {
        SetText(root, g.thousandthsId, text);
        return true;
    }
    if (value < 0 || value > 999)
        return Refuse(root, g.thousandthsId, QStringLiteral("Inadmissible degree value: ") + text
                                                 + QStringLiteral("\nAdmissible range is [000,999]"));
    double result = 0.0;
    if (!CRechenFunktionen::DmsToDecimalDegrees(g.degrees, g.minutes, g.seconds, value, g.letter, result, false))
        return false;
    if (std::fabs(result) > g.Bound())
        return Refuse(root, g.thousandthsId, OutOfRangeText(g));
    g.decimal = Decimal7(result);
    g.thousandths = ThousandthsText(value);
    SetText(root, g.decimalId, g.decimal);
    SetText(root, g.thousandthsId, g.thousandths);
    return true;
}

double InclinationPercentFromDegrees(double degrees)
{
    if (degrees > 81.0)
        return 1000.0;
    return Snapped(std::tan(degrees * 0.0174532925199433) * 10000.0);
}

double InclinationDegreesFromPercent(double percent)
{
    return Snapped(std::atan(percent * 0.01) * 57.2957795130823 * 100.0);
}

} // namespace plotcoord
