/*
 * Checks the number and text helpers of CRechenFunktionen: validating typed values, converting
 * text to numbers, formatting numbers and repairing texts for SQL and labels. Validation and the
 * checked conversions are strict, returning a bool and reporting through the scripted host,
 * whereas TextToInt and TextToDouble read what they can and fall back to 0. Questions to the user
 * are answered from a queue, so an answer has to be queued before the call that asks.
 */
#include "functions/RechenFunktionen.h"
#include "support/ScopedScriptedHost.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using R = CRechenFunktionen;
// The largest finite double, used as an upper bound that no typed value is meant to reach.
constexpr double kMax = 1.7976931348623157e308;

struct ValidationCase {
    const char* text;
    int kind;
    double lower, upper;
    // These tell whether the bound itself is admissible: 1 fails against a lower bound of 1 when
    // lowerIn is false.
    bool lowerIn, upperIn;
    bool valid;
    const char* message;   // nullptr: none
};

TEST(RechenFunktionenValidate, TableOfCases)
{
    // The form of the text is judged as well as the range. A leading blank or a decimal comma is
    // refused here, and an excluded bound gets the same wording as a value beyond it, hence
    // "1.000000 value lesser than 1.000000".
    const ValidationCase cases[] = {
        {"12", R::INTEGER, -100, 100, true, true, true, nullptr},
        {"-0", R::INTEGER, -100, 100, true, true, true, nullptr},
        {"12.5", R::INTEGER, -100, 100, true, true, false, "No integer value: '12.5' !"},
        {"5-", R::INTEGER, -100, 100, true, true, false, "Minus has to be the first character in the string."},
        {" 5", R::INTEGER, -100, 100, true, true, false, "No integer value: ' 5' !"},
        {"", R::INTEGER, -100, 100, true, true, false, "An empty string is not a valid integer value."},
        {"", R::RATIONAL, -100, 100, true, true, false, "An empty string is not a valid double value."},
        {"", R::BOOL, 0, 1, true, true, false, "An empty string is not a valid boolean value."},
        {"1.5", R::RATIONAL, -100, 100, true, true, true, nullptr},
        {"1.5.2", R::RATIONAL, -100, 100, true, true, false, "More than one point (.) is not allowed."},
        {"1,5", R::RATIONAL, -100, 100, true, true, false, "No numeric value: '1,5' !"},
        {"yes", R::BOOL, 0, 1, true, true, true, nullptr},
        {"False", R::BOOL, 0, 1, true, true, true, nullptr},
        {"2", R::BOOL, 0, 1, true, true, false, "No boolean value: '2' ! (0 false FALSE, 1 true TRUE)"},
        {"0", R::INTEGER, 1, kMax, true, false, false, "0.000000 value lesser than 1.000000"},
        {"1", R::INTEGER, 1, kMax, true, false, true, nullptr},
        {"1", R::INTEGER, 1, 10, false, true, false, "1.000000 value lesser than 1.000000"},
        {"10", R::INTEGER, 1, 10, true, false, false, "10.000000 value greater than 10.000000"},
        {"10", R::INTEGER, 1, 10, true, true, true, nullptr},
        {"2.5", R::RATIONAL, 0, 2.25, true, true, false, "2.500000 value greater than 2.250000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::ScopedScriptedHost host;
        EXPECT_EQ(R::ValidateTypedValue(c.text, c.kind, c.lower, c.upper, c.lowerIn, c.upperIn, true), c.valid);
        EXPECT_EQ(host->Texts(), c.message ? QStringList{c.message} : QStringList{});

        // The messages of the first call must be cleared, or the check for silence would find
        // them.
        host->ClearMessages();
        EXPECT_EQ(R::ValidateTypedValue(c.text, c.kind, c.lower, c.upper, c.lowerIn, c.upperIn, false), c.valid);
        EXPECT_TRUE(host->Texts().isEmpty());
    }
}

TEST(RechenFunktionenValidate, UnknownKindIsReportedEvenWhenSilent)
{
    test::ScopedScriptedHost host;
    // 6 is none of the accepted kinds. The last argument false silences complaints about the text,
    // but not this one.
    EXPECT_FALSE(R::ValidateTypedValue("1", 6, 0, 10, true, true, false));
    EXPECT_EQ(host->Texts(), QStringList{"Error 718273: iArt has to be INTEGER, RATIONA, or BOOL___"});
}

TEST(RechenFunktionenConvert, CommaQuestionYesStopsAskingNoKeepsAskingCancelRefuses)
{
    test::ScopedScriptedHost host;
    const QString question = "This value '1,5' contains a comma as a decimal separator.\n"
                             " - Press YES to convert all commas to decimal points.\n"
                             " - Press NO to convert single comma only.\n"
                             " - Press CANCEL to abort action.";
    // ask is read and written by the call: No converts this one value and leaves it true, Yes
    // clears it so that later commas are converted without a question.
    bool ask = true;
    double x = 0;
    host->QueueAnswer(ui::Answer::No);
    EXPECT_TRUE(R::TextToDoubleAskComma("1,5", x, ask));
    EXPECT_EQ(x, 1.5);
    EXPECT_TRUE(ask);
    host->QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(R::TextToDoubleAskComma("1,5", x, ask));
    EXPECT_FALSE(ask);
    EXPECT_TRUE(R::TextToDoubleAskComma("2,25", x, ask));   // no question any more
    EXPECT_EQ(x, 2.25);
    EXPECT_EQ(host->Texts(), (QStringList{question, question}));

    ask = true;
    // The 7 shows that Cancel leaves the target untouched.
    x = 7;
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(R::TextToDoubleAskComma("1,5", x, ask));
    EXPECT_EQ(x, 7);

    host->ClearMessages();
    // Without a comma there is nothing to ask, so the text goes straight to the numeric check
    // although ask is still true.
    EXPECT_FALSE(R::TextToDoubleAskComma("abc", x, ask));
    EXPECT_EQ(host->Texts(), QStringList{"No numeric value: 'abc' !"});
}

TEST(RechenFunktionenConvert, IntegersAndLeadingNumbers)
{
    test::ScopedScriptedHost host;
    int n = 0;
    EXPECT_TRUE(R::TextToIntChecked("-2147483647", n, true));
    EXPECT_EQ(n, -2147483647);
    // One more than the largest int; it must be refused rather than wrapped to a negative number.
    EXPECT_FALSE(R::TextToIntChecked("2147483648", n, false));
    EXPECT_FALSE(R::TextToIntChecked("1x", n, false));
    EXPECT_TRUE(host->Texts().isEmpty());

    // Leading blanks are skipped and reading stops at the first character that does not fit. A
    // result of 0 can therefore mean "0" or no number at all.
    EXPECT_EQ(R::TextToInt("  -12abc"), -12);
    EXPECT_EQ(R::TextToInt("abc"), 0);
    EXPECT_EQ(R::TextToDouble("3,25 m"), 3.25);
    EXPECT_EQ(R::TextToDouble("x"), 0.0);
}

TEST(RechenFunktionenFormat, NumbersWithDecimalsAndGroups)
{
    EXPECT_EQ(R::FormatDouble(1234567.891, 2, "'"), "1'234'567.89");
    EXPECT_EQ(R::FormatDouble(1234567.0, 0, "'"), "1'234'567");
    EXPECT_EQ(R::FormatDouble(123.0, 0, "'"), "123");
    // The sign is not counted as a digit when grouping, otherwise a separator would follow the
    // minus directly.
    EXPECT_EQ(R::FormatDouble(-123456.5, 1, "'"), "-123'456.5");
    EXPECT_EQ(R::FormatDouble(0.1, -1, ""), "0.1");
    // Decimals of -1 mean as many as needed, here cut at nine, with no trailing zeros: 0.1 stays
    // "0.1".
    EXPECT_EQ(R::FormatDouble(1.0 / 3.0, -1, ""), "0.333333333");
    // 4.25 is exact in binary and thus a true tie, which goes to the even digit 2.
    // RoundTo2Decimals below treats ties differently.
    EXPECT_EQ(R::FormatDouble(4.25, 1, ""), "4.2");           // C rounding of the binary value
    EXPECT_EQ(R::FormatDouble(47.0514583, 7, ""), "47.0514583");

    EXPECT_EQ(R::FormatIntPadded(7, 3), "007");
    EXPECT_EQ(R::FormatIntPadded(1234, 3), "1234");
    EXPECT_EQ(R::FormatIntPadded(7, -1), "7");
    EXPECT_EQ(R::FormatIntPadded(7, 0), "7");

    // 1.005 is stored slightly below its decimal value, so the small addend lifts it clearly over
    // the half.
    EXPECT_EQ(R::RoundTo2Decimals(1.005 + 1e-9), 1.01);
    EXPECT_EQ(R::RoundTo2Decimals(-2.345 - 1e-9), -2.35);
    EXPECT_EQ(R::RoundTo2Decimals(0.125), 0.13);              // halves away from zero
}

TEST(RechenFunktionenFormat, DecimalTrimmed)
{
    test::ScopedScriptedHost host;
    EXPECT_EQ(R::FormatDecimalTrimmed(12.000001, false), "12");
    // The flag fills up with zeros: whole numbers to six digits, numbers with a decimal point to
    // three digits in front of it.
    EXPECT_EQ(R::FormatDecimalTrimmed(12.0, true), "000012");
    EXPECT_EQ(R::FormatDecimalTrimmed(1.5, true), "001.5");
    EXPECT_EQ(R::FormatDecimalTrimmed(1.25, false), "1.25");
    EXPECT_TRUE(host->Texts().isEmpty());
    // 1.257 needs a third decimal, so the message appears and the value is rounded to 1.26.
    EXPECT_EQ(R::FormatDecimalTrimmed(1.257, false), "1.26");
    EXPECT_EQ(host->Texts(), QStringList{"Zwei Nachkommastellen reichen nicht!"});
    // Two decimals lose their zeros only, the point stays.
    EXPECT_EQ(R::FormatDecimalTrimmed(1.001, false), "1.");
    EXPECT_EQ(R::FormatDecimalTrimmed(10.004, true), "010.");
}

TEST(RechenFunktionenTexts, SqlAndLabelRepairs)
{
    EXPECT_EQ(R::DecodeXmlForSql("O&apos;Hara"), "O''Hara");
    // Each entity is decoded once. If &amp; were replaced before &lt;, the result would wrongly be
    // "<".
    EXPECT_EQ(R::DecodeXmlForSql("&amp;lt;"), "&lt;");
    EXPECT_EQ(R::DecodeXmlForSql("a &gt; b &lt; c &quot;d&quot; e&amp;f 'g'"), "a > b < c \"d\" e&f ''g''");
    // Five blanks must shrink to one, which a single replacement of pairs would not achieve.
    EXPECT_EQ(R::CollapseDoubleBlanks("a     b  c d"), "a b c d");
    // Ampersands that are already doubled are doubled again, so the function must be applied just
    // once to a text.
    EXPECT_EQ(R::DoubleAmpersands("A&B && C"), "A&&B &&&& C");
}

} // namespace
