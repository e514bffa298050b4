// The questions that several runs ask alike.
#include "platform/Questions.h"
#include "support/ScopedScriptedHost.h"

#include <gtest/gtest.h>

using ui::Answer;

TEST(Questions, GoOnAnswersGoOnQuietenOrStop)
{
    struct Case {
        Answer answer;
        bool result, ask, stop;
    };
    const Case cases[] = {
        {Answer::Yes, true, true, false},
        {Answer::No, true, false, false},
        {Answer::Cancel, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        test::ScopedScriptedHost host;
        host->QueueAnswer(c.answer);
        bool ask = true, stop = false;
        EXPECT_EQ(ui::AskGoOn(QStringLiteral("Row 3?"), ui::Icon::Question, ask, stop), c.result);
        EXPECT_EQ(ask, c.ask);
        EXPECT_EQ(stop, c.stop);
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text, "Row 3?");
        EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Question);
    }
}

TEST(Questions, GoOnAsksNothingOfAQuietRun)
{
    test::ScopedScriptedHost host;
    bool ask = false, stop = false;
    EXPECT_TRUE(ui::AskGoOn(QStringLiteral("Row 3?"), ui::Icon::None, ask, stop));
    EXPECT_FALSE(stop);
    EXPECT_TRUE(host->Messages().empty());
}

TEST(Questions, OverwriteGoesOnOnlyOnOk)
{
    for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
        test::ScopedScriptedHost host;
        host->QueueAnswer(answer);
        EXPECT_EQ(ui::AskOverwrite(), answer == Answer::Ok);
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text, "Caution: A file with this name already exists!\n"
                                            "The content of the file will be overwritten.\n"
                                            "A backup file will be created.\n"
                                            "Press [Ok] to continue or cancel and try with another file name.");
        EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::OkCancel);
    }
}

TEST(Questions, OverwriteShowsTheCallersIcon)
{
    for (const ui::Icon icon : {ui::Icon::None, ui::Icon::Warning}) {
        test::ScopedScriptedHost host;
        host->QueueAnswer(Answer::Ok);
        EXPECT_TRUE(icon == ui::Icon::None ? ui::AskOverwrite() : ui::AskOverwrite(icon));
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].icon, icon);
    }
}
