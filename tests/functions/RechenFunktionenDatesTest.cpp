#include "functions/RechenFunktionen.h"
#include "support/ScopedScriptedHost.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using R = CRechenFunktionen;

TEST(RechenFunktionenDates, DisplayText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"20200811", "11.08.2020"},
        {"20200000", "2020"},
        {"2020????", "2020"},
        {"202005??", "??.05.2020"},
        {"2020??05", "05.??.2020"},
        {"20200500", "00.05.2020"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(R::DateToDisplayText(stored), shown) << stored;
}

TEST(RechenFunktionenDates, NormaliseTypedDates)
{
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;
    };
    // The separator decides the order: dots mean day.month.year, slashes month/day/year, hyphens
    // year-month-day. Mixed separators are refused and the text comes back unchanged. Of two-digit
    // years, 49 becomes 2049 and 60 becomes 1960.
    const Case cases[] = {
        {"", "", nullptr},
        {"3.4.21", "20210403", nullptr},
        {"12/31/1999", "19991231", nullptr},
        {"2020-8-1", "20200801", nullptr},
        {"1.2.60", "19600201", nullptr},
        {"1.2.49", "20490201", nullptr},
        {"1.2.5", "20050201", nullptr},
        {"1.2.123", "1230201", "Year cannot be determined."},
        {"1.2-2020", "1.2-2020", "Date could not be determined."},
        {"1/2-3.4", "1/2-3.4", "Date could not be determined."},
        {"20200811", "20200811", nullptr},
        {"3.2020", "3.2020", "There is something wrong with the date format:\n3.2020"},
        {"12/1999", "12/1999", "There is something wrong with the date format:\n12/1999"},
        {"..2020", "20200000", nullptr},
        {"1.2.", "0201", "Year cannot be determined."},
        {"1.2.a", "a0201", "Year cannot be determined."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ScopedScriptedHost host;
        EXPECT_EQ(R::NormaliseDateText(c.typed), c.stored);
        EXPECT_EQ(host->Texts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST(RechenFunktionenDates, OleDates)
{
    EXPECT_EQ(R::OleDateToDateText(QDate(2021, 4, 3), false), "20210403");
    // The flag true overrides even a valid date and gives the same zeros as an invalid QDate.
    EXPECT_EQ(R::OleDateToDateText(QDate(2021, 4, 3), true), "00000000");
    EXPECT_EQ(R::OleDateToDateText(QDate(), false), "00000000");

    test::ScopedScriptedHost host;
    bool show = true;
    QString stored = "20210403";
    EXPECT_TRUE(R::CompareDateWithOleDate(stored, QDate(2021, 4, 3), show));
    stored = "202104??";
    EXPECT_TRUE(R::CompareDateWithOleDate(stored, QDate(2021, 4, 3), show));
    EXPECT_TRUE(host->Texts().isEmpty());

    // Answering No clears show through its reference. Later mismatches still return false but ask
    // nothing, so one queued answer is enough.
    host->QueueAnswer(ui::Answer::No);
    stored = "20210405";
    EXPECT_FALSE(R::CompareDateWithOleDate(stored, QDate(2021, 4, 3), show));
    EXPECT_FALSE(show);
    EXPECT_EQ(host->Messages().size(), 1u);
    EXPECT_FALSE(R::CompareDateWithOleDate(stored, QDate(2021, 5, 3), show));   // no more questions
    EXPECT_EQ(host->Messages().size(), 1u);

    // With no date on either side the two count as equal, and stored is overwritten with a marker
    // text. That is why it is passed as a variable.
    stored = "";
    EXPECT_TRUE(R::CompareDateWithOleDate(stored, QDate(), show));
    EXPECT_EQ(stored, "!ohneDat");
    stored = "0";
    EXPECT_TRUE(R::CompareDateWithOleDate(stored, QDate(), show));
    EXPECT_EQ(stored, "!ohneDat");
}

} // namespace
