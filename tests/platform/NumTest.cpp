// Locale-free formatting and parsing of numbers.
#include "platform/Num.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

TEST(Num, FormatsTheCFormats)
{
    struct Case {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        {num::Format("%d", 42), "42"},
        {num::Format("%ld items", 123456789L), "123456789 items"},
        {num::Format("%02d:%02d:%02d", 1, 0, 1), "01:00:01"},
        {num::Format("%3d|%-3d|%+d|% d", 7, 7, 7, 7), "  7|7  |+7| 7"},
        {num::Format("%05d|%.3d|%x|%X|%#x|%o", -42, 5, 255, 255, 255, 8), "-0042|005|ff|FF|0xff|10"},
        {num::Format("%u|%lu|%llu", -1, -1, -1), "4294967295|4294967295|18446744073709551615"},
        {num::Format("%0.1f", 2.46), "2.5"},
        {num::Format("%0.2f", 1.005), "1.00"},
        {num::Format("%0.0f|%0.0f|%0.0f", 0.5, 1.5, 2.5), "0|2|2"},
        {num::Format("%f", 3.0), "3.000000"},
        {num::Format("%0.12g", 0.1 + 0.2), "0.3"},
        {num::Format("%0.12g|%g|%g", 1.0 / 3, 1e-5, 123456789.0), "0.333333333333|1e-05|1.23457e+08"},
        {num::Format("%.20g", 0.1), "0.10000000000000000555"},
        {num::Format("%0.9g", 52.123456789), "52.1234568"},
        {num::Format("%.3f", -0.0004), "-0.000"},
        {num::Format("%5.2f|%-8.1f|%08.3f|%+.1f", 3.14159, 2.0, -1.5, 2.0), " 3.14|2.0     |-001.500|+2.0"},
        {num::Format("%11.7f", 13.4), " 13.4000000"},
        {num::Format("%e|%E", 1234.5, 0.00012), "1.234500e+03|1.200000E-04"},
        {num::Format("%f|%f", HUGE_VAL, -HUGE_VAL), "inf|-inf"},
        {num::Format("%d", 3.99), "3"},                       // a double for %d: truncated
        {num::Format("%0.2f", 3), "3.00"},                    // an int for %f: converted
        {num::Format("%s=%s;%s", QString("a"), "b", std::string("c")), "a=b;c"},
        {num::Format("[%8s|%-4s|%.2s]", "abc", "x", "abcdef"), "[     abc|x   |ab]"},
        {num::Format("%c%c%C", 'A', QChar(0xe4), u'z'), "Aäz"},
        {num::Format("100%% of %d", 5), "100% of 5"},
        {num::Format("%*d|%.*f", 4, 1, 2, 3.14159), "   1|3.14"},
        {num::Format("%I64d", 1234567890123LL), "1234567890123"},
        {num::Format("Größe %s", QString::fromUtf8("über")), "Größe über"},
        {num::Format("no conversions"), "no conversions"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

TEST(Num, ExactHalvesRoundAsTheCLibraryOnTheBinaryValue)
{
    EXPECT_EQ(num::Format("%0.1f", 4.25), "4.2");
    EXPECT_EQ(num::Format("%0.1f", 4.35), "4.3");     // 4.35 is a little below in binary
    EXPECT_EQ(num::Format("%0.2f", 0.125), "0.12");
    EXPECT_EQ(num::Format("%0.2f", 0.375), "0.38");
    EXPECT_EQ(num::Format("%0.2f", 2.675), "2.67");   // 2.675 is a little below in binary
    EXPECT_EQ(num::Format("%5.2f", -0.125), "-0.12");
}

TEST(Num, LeadingNumbersAsTheOldAtofAndAtoi)
{
    struct D {
        const char* text;
        double value;
    };
    const D doubles[] = {
        {"1.5", 1.5}, {"  -2.25xyz", -2.25}, {"+3", 3.0}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"1e", 1.0}, {"2E-2;", 0.02}, {"1,5", 1.0}, {"abc", 0.0},
        {"", 0.0}, {"-", 0.0}, {".", 0.0}, {"\t\n 7", 7.0}, {"1e-400", 0.0},
        {"0.000000000000000000000000000000000000000000000000000000000001e-300", 0.0},
    };
    for (const D& d : doubles)
        EXPECT_EQ(num::LeadingDouble(QString::fromUtf8(d.text)), d.value) << d.text;
    EXPECT_EQ(num::LeadingDouble(u"1e400"), HUGE_VAL);
    EXPECT_EQ(num::LeadingDouble(u"-1e400"), -HUGE_VAL);

    EXPECT_EQ(num::LeadingLong(u" 42abc"), 42);
    EXPECT_EQ(num::LeadingLong(u"-17.9"), -17);
    EXPECT_EQ(num::LeadingLong(u"x1"), 0);
    EXPECT_EQ(num::LeadingLong(u"99999999999999999999"), LLONG_MAX);
    EXPECT_EQ(num::LeadingLong(u"-99999999999999999999"), LLONG_MIN);
    EXPECT_EQ(num::LeadingInt(u"3000000000"), INT_MAX);
    EXPECT_EQ(num::LeadingInt(u"-3000000000"), INT_MIN);
    EXPECT_EQ(num::LeadingInt(u"+12"), 12);
}

TEST(Num, StrictParsingReportsFailure)
{
    EXPECT_EQ(num::ToDouble(u" 1.5 "), 1.5);
    EXPECT_EQ(num::ToDouble(u"-1e-3"), -0.001);
    EXPECT_EQ(num::ToDouble(u"1,5"), std::nullopt);
    EXPECT_EQ(num::ToDouble(u"1.5x"), std::nullopt);
    EXPECT_EQ(num::ToDouble(u""), std::nullopt);
    EXPECT_EQ(num::ToDouble(u"1e"), std::nullopt);
    EXPECT_EQ(num::ToDouble(u"inf"), std::nullopt);
    EXPECT_EQ(num::ToDouble(u"1e400"), std::nullopt);
    EXPECT_EQ(num::ToLong(u" -12 "), -12);
    EXPECT_EQ(num::ToLong(u"12.0"), std::nullopt);
    EXPECT_EQ(num::ToLong(u"99999999999999999999"), std::nullopt);
    EXPECT_EQ(num::ToInt(u"2147483647"), 2147483647);
    EXPECT_EQ(num::ToInt(u"2147483648"), std::nullopt);
    EXPECT_EQ(num::ToInt(u"-"), std::nullopt);
}

TEST(Num, GermanLocaleChangesNothing)
{
    const QLocale before;
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");      // when the machine has it
    EXPECT_EQ(num::Format("%0.2f;%g;%0.1f", 1.5, 0.25, 1234.5), "1.50;0.25;1234.5");
    EXPECT_EQ(num::LeadingDouble(u"1.5"), 1.5);
    EXPECT_EQ(num::ToDouble(u"1.5"), 1.5);
    EXPECT_EQ(num::LeadingDouble(u"1,5"), 1.0);
    std::setlocale(LC_ALL, cBefore.c_str());
    QLocale::setDefault(before);
}
