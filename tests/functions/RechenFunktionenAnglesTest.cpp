/*
 * Checks how CRechenFunktionen converts between degrees, minutes, seconds and thousandths, decimal
 * degrees and display text, and how it derives a slope percentage. Results come back through
 * reference arguments, so several tests preload these with values such as 99, -1 or "keep" to tell
 * a written result from an untouched one. Where messages matter, a ScopedScriptedHost exists
 * before the call and collects their texts for an exact comparison. South and west are negative in
 * decimal degrees.
 */
#include "functions/RechenFunktionen.h"
#include "support/ScopedScriptedHost.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using R = CRechenFunktionen;

TEST(RechenFunktionenAngles, DmsToDecimalRangesAndSigns)
{
    struct Case {
        // f counts thousandths of a second: 5 means 0.005 s, while 1234 has a digit too many and
        // counts as 0.123 s, not 1.234 s.
        int d, m, s, f;
        const char* hemisphere;
        bool ok;
        double value;
        const char* message;
    };
    const Case cases[] = {
        {90, 0, 0, 0, "N", true, 90.0, nullptr},
        {91, 0, 0, 0, "N", false, 0.0, "inadmissible degree value: 91\nadmissible range is [0,90]"},
        {-1, 0, 0, 0, "S", false, 0.0, "inadmissible degree value: -1\nadmissible range is [0,90]"},
        {180, 0, 0, 0, "W", true, -180.0, nullptr},
        {181, 0, 0, 0, "E", false, 0.0, "inadmissible degree value: 181\nadmissible range is [0,180]"},
        {10, 60, 0, 0, "N", false, 0.0, "inadmissible minute value: 60\nadmissible range is [0,59]"},
        {10, 0, 60, 0, "N", false, 0.0, "inadmissible second value: 60\nadmissible range is [0,59]"},
        {10, 59, 59, 0, "N", true, 10 + 59 / 60.0 + 59 / 3600.0, nullptr},
        {10, 30, 0, 0, "S", true, -10.5, nullptr},
        {10, 30, 0, 0, "", true, 10.5, nullptr},
        {200, 30, 0, 0, "", true, 200.5, nullptr},   // no letter: degrees unchecked
        {0, 0, 1, 1234, "E", true, (1 + 0.123) / 3600.0, nullptr},
        {0, 0, 1, 5, "E", true, (1 + 0.005) / 3600.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.m << " " << c.s << " " << c.hemisphere);
        test::ScopedScriptedHost host;
        // No case expects 99, so the check on x also proves that refused input sets it to 0
        // instead of leaving it alone.
        double x = 99;
        EXPECT_EQ(R::DmsToDecimalDegrees(c.d, c.m, c.s, c.f, c.hemisphere, x, true), c.ok);
        EXPECT_NEAR(x, c.value, 1e-12);
        EXPECT_EQ(host->Texts(), c.message ? QStringList{c.message} : QStringList{});
        host->ClearMessages();
        // With the last argument false the verdict must stay the same and only the message
        // disappears.
        EXPECT_EQ(R::DmsToDecimalDegrees(c.d, c.m, c.s, c.f, c.hemisphere, x, false), c.ok);
        EXPECT_TRUE(host->Texts().isEmpty());
    }
}

TEST(RechenFunktionenAngles, DecimalToDmsAndDisplay)
{
    QString letter = "x";
    int d = -1, m = -1, s = -1, f = -1;
    // Zero degrees belongs to no hemisphere, so the letter comes back empty whichever axis is
    // asked for.
    EXPECT_EQ(R::DecimalDegreesToDms(letter, 0.0, d, m, s, f, false), "");
    EXPECT_EQ(letter, "");
    EXPECT_EQ(d + m + s + f, 0);

    // The last argument picks the axis, true for E/W and false for N/S. The sign goes into the
    // letter alone, so d stays 10, not -10.
    EXPECT_EQ(R::DecimalDegreesToDms(letter, -10.5, d, m, s, f, true), "W");
    EXPECT_EQ(d, 10);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(R::DecimalDegreesToDms(letter, 3.0, d, m, s, f, true), "E");
    EXPECT_EQ(R::DecimalDegreesToDms(letter, -3.0, d, m, s, f, false), "S");

    // A part rounded up carries: 5.9996 seconds are 6 seconds and 000, and 10.1 degrees
    // are 10 6' 0" 000, never 5' 59" with thousandths 1000.
    R::DecimalDegreesToDms(letter, 1.0 + (5 + 0.9996) / 3600.0, d, m, s, f, false);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(f, 0);
    R::DecimalDegreesToDms(letter, 10.1, d, m, s, f, false);
    EXPECT_EQ(QList<int>({d, m, s, f}), QList<int>({10, 6, 0, 0}));
    // 59.9999 s rounds to 60 s, which carries through the minutes into the degrees: 59 59'
    // 59.9999" becomes 60 0' 0" 000.
    R::DecimalDegreesToDms(letter, -(59 + 59 / 60.0 + 59.9999 / 3600.0), d, m, s, f, true);
    EXPECT_EQ(QList<int>({d, m, s, f}), QList<int>({60, 0, 0, 0}));
    R::DecimalDegreesToDms(letter, 0.005 / 3600.0, d, m, s, f, false);
    EXPECT_EQ(f, 5);

    // 0.0514583 degrees are 185.24988 s, that is 3' and 5.24988 s, rounded to 5,250. One-digit
    // degrees and minutes are filled up with a blank.
    EXPECT_EQ(R::FormatDms(47.0514583, false), "N47\u00b0 3' 5,250''");
    EXPECT_EQ(R::FormatDms(-5.0 - (12 + (13 + 0.005) / 60.0) / 60.0, true), "W 5\u00b012'13,5''");
    EXPECT_EQ(R::FormatDms(0.0, true), " 0\u00b0 0' 0,0''");

    EXPECT_EQ(R::FormatDmsParts(-10.5, false, letter, d, m, s, f), "S10\u00b030' 0,0''");
    EXPECT_EQ(letter, "S");
    EXPECT_EQ(m, 30);
}

TEST(RechenFunktionenAngles, ParseCoordinateText)
{
    test::ScopedScriptedHost host;
    // The letter is passed by reference and comes back trimmed and in upper case.
    QString hemisphere = " s";
    QString text;
    EXPECT_TRUE(R::ParseCoordinateText("NS", hemisphere, text, 10, 30, 0, 0));
    EXPECT_EQ(hemisphere, "S");
    EXPECT_EQ(text, "-10.5000000");

    hemisphere = "n";
    // A true result vouches for the letter, not for the angle: 91 degrees is reported, yet the
    // call returns true with the text of the value 0.
    EXPECT_TRUE(R::ParseCoordinateText("NS", hemisphere, text, 91, 0, 0, 0));
    EXPECT_EQ(text, "0.0000000");
    EXPECT_EQ(host->Texts(), QStringList{"inadmissible degree value: 91\nadmissible range is [0,90]"});

    host->ClearMessages();
    // E is a proper hemisphere but not one of the pair "NS". An unknown pair such as "XY" gets a
    // different message, and both refusals leave the text alone.
    hemisphere = "E";
    text = "keep";
    EXPECT_FALSE(R::ParseCoordinateText("NS", hemisphere, text, 1, 0, 0, 0));
    EXPECT_FALSE(R::ParseCoordinateText("XY", hemisphere, text, 1, 0, 0, 0));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(host->Texts(), (QStringList{"Valid input only N and S.", "invalid parameter"}));
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(host->Messages()[1].icon, ui::Icon::Information);
}

TEST(RechenFunktionenAngles, FieldsToDecimalText)
{
    test::ScopedScriptedHost host;
    QString thousandths = "5";
    QString text;
    // True reads the field as digits after the decimal point, so "5" is filled up to "500", half a
    // second. False reads it as a count of thousandths, 0.005 s, and leaves the field as typed.
    R::DmsFieldsToDecimalText(0, 0, 36, thousandths, "N", text, true);
    EXPECT_EQ(thousandths, "500");
    EXPECT_EQ(text, "0.0101389");   // 36.5 seconds

    thousandths = "5";
    R::DmsFieldsToDecimalText(0, 0, 36, thousandths, "N", text, false);
    EXPECT_EQ(thousandths, "5");
    EXPECT_EQ(text, "0.0100014");   // 36.005 seconds

    text = "keep";
    // Unlike ParseCoordinateText, a refused part keeps the previous text instead of replacing it
    // with zero.
    R::DmsFieldsToDecimalText(0, 61, 0, thousandths, "N", text, false);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(host->Texts(), QStringList{"inadmissible minute value: 61\nadmissible range is [0,59]"});
}

TEST(RechenFunktionenAngles, NauticalAndSlope)
{
    test::ScopedScriptedHost host;
    double x = 0;
    EXPECT_TRUE(R::NauticalDmsToDecimalDegrees(10.0, 30.0, 36.5, "W", x, true));
    EXPECT_NEAR(x, -(10.5 + 36.5 / 3600.0), 1e-12);
    EXPECT_TRUE(host->Texts().isEmpty());
    // Decimals in degrees or minutes are reported and then dropped, and the call still succeeds:
    // 10 + 30/60 = 10.5, not 10.5 + 30.25/60.
    EXPECT_TRUE(R::NauticalDmsToDecimalDegrees(10.5, 30.25, 0.0, "N", x, true));
    EXPECT_NEAR(x, 10.5, 1e-12);
    EXPECT_EQ(host->Texts(), (QStringList{"Error 785641: Nautical grades should not have decimal places!",
                                          "Error 785642: Nautical minutes should not have decimal places!"}));

    EXPECT_EQ(R::SlopePercentFromDegrees(45.0), 100.0);
    EXPECT_EQ(R::SlopePercentFromDegrees(0.0), 0.0);
    // 100 * tan(10 degrees) is 17.63, rounded to one decimal. At 81.5 degrees the tangent would
    // give about 669, but steep slopes yield the fixed value 1000.
    EXPECT_EQ(R::SlopePercentFromDegrees(10.0), 17.6);
    EXPECT_EQ(R::SlopePercentFromDegrees(81.5), 1000.0);
}

} // namespace
