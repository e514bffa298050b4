// Co-ordinates of plots as the forms show them: one co-ordinate in six fields (decimal
// degrees with seven decimals, hemisphere letter, degrees, minutes, seconds and the
// thousandths of a second as three digits), and the checks that keep both forms in step
// when a field is left. Only the decimal degrees are stored; the other five fields are a
// second view of the same value. A check never lets a value outside the latitude or
// longitude range into the group, whichever field it came through.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace plotcoord {

// The members and control numbers of one co-ordinate's six fields.
struct CoordGroup {
    bool longitude = false;
    int decimalId = 0, letterId = 0, degreesId = 0, minutesId = 0, secondsId = 0, thousandthsId = 0;
    QString decimal;          // "47.5000000"
    QString letter;           // "N", "S", "E", "W" or empty
    int32_t degrees = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    QString thousandths;      // "000" to "999"

    double Bound() const { return longitude ? 180.0 : 90.0; }
    // Sets all six members from a decimal value.
    void SetFromValue(double value);
};

// Zero-padded on the left to three digits: "5" is "005".
QString ThousandthsText(int thousandths);
// The value of the degree fields and the letter: false when the conversion refuses or
// the value lies beyond the latitude or longitude range (90 30' included); no message.
bool ValueOfDms(const CoordGroup& g, int32_t degrees, int32_t minutes, int32_t seconds,
                int thousandths, const QString& letter, double& value);
// The message of a value outside the range of the group.
QString OutOfRangeText(const CoordGroup& g);

// The checks of leaving a field. root holds the controls (by control number); changed is
// the form's changed state. True when the field was accepted or nothing had to be done;
// a refused field gets the focus back with its text selected.
bool KillFocusDecDeg(bool force, QWidget* root, bool changed, double lower, double upper, CoordGroup& g);
bool KillFocusDegMinSec(int controlId, QWidget* root, bool changed, int lower, int upper, CoordGroup& g);
bool KillFocusOrientation(QWidget* root, bool changed, CoordGroup& g);
bool KillFocusSecFraction(QWidget* root, bool changed, CoordGroup& g);

// Shows the group's members in its six controls.
void ShowGroup(QWidget* root, const CoordGroup& g);

// Inclination: degrees to percent (above 81 degrees 1000) and back, both snapped to a
// multiple of 0.01 when within 0.0001 of it.
double InclinationPercentFromDegrees(double degrees);
double InclinationDegreesFromPercent(double percent);

// The whole value of the text: an optional sign and the leading digits (0 when none).
int32_t LeadingInteger(const QString& text);
bool IsOnlyZeros(const QString& text);

} // namespace plotcoord
