// The progress step of long runs: counters, bar, remaining time and the stop.
#include "analyse/listtools/ProgressStep.h"

#include "dialogs/DialogWorkInProcess.h"
#include "support/ScopedScriptedHost.h"

#include <QProgressBar>
#include <gtest/gtest.h>

TEST(ProgressStepTest, RemainingTimeText)
{
    const std::pair<double, const char*> cases[] = {
        {3600, "remaining time: 01:00:01"},
        {100, "remaining time: 00:01:41"},
        {3599.9, "remaining time: 00:59:59"},   // 59 + 1 is shown as 59
        {0, "remaining time: 00:00:01"},
        {7322.5, "remaining time: 02:02:03"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(RemainingTimeText(seconds), text) << seconds;
}

TEST(ProgressStepTest, CountersBarTextsAndTheFirstEstimate)
{
    test::ScopedScriptedHost host;
    CDialogWorkInProcess dlg;
    double last = kNoRemainingTime;
    ASSERT_TRUE(UpdateProgressDialog(ProgressClock(), 0.0, -1, 1, &last, "Starting...", "",
                                     &dlg));
    EXPECT_EQ(dlg.m_progress->value(), 0);
    EXPECT_EQ(dlg.m_strBottomMiddle, "current item -1");
    EXPECT_EQ(dlg.m_strBottomRight, "max items 1");
    EXPECT_EQ(dlg.m_strLineOne, "Starting...");
    EXPECT_EQ(dlg.m_strLineTwo, "");
    EXPECT_EQ(dlg.m_strTopRight, "remaining time: 01:00:01");
    EXPECT_DOUBLE_EQ(last, 3600);

    // An open share keeps the estimate; a share moves the bar (truncated).
    dlg.m_strTopRight = "kept";
    ASSERT_TRUE(UpdateProgressDialog(ProgressClock(), 0.0, 3, 9, &last, "Read records", "x", &dlg));
    EXPECT_EQ(dlg.m_strTopRight, "kept");
    ASSERT_TRUE(UpdateProgressDialog(ProgressClock(), 0.379, 3, 9, &last, "Read records", "x", &dlg));
    EXPECT_EQ(dlg.m_progress->value(), 37);
    EXPECT_EQ(dlg.m_strLineTwo, "x");
}

TEST(ProgressStepTest, EstimateShownWhenItFallsOrRisesBeyondItsTolerance)
{
    test::ScopedScriptedHost host;
    CDialogWorkInProcess dlg;
    // Fraction 0.5: the remaining time equals the elapsed time; the tolerance is 20 s up
    // to 600 s. The cases leave a second of slack for the clock.
    struct Case {
        int elapsed;
        bool shown;
    };
    const Case cases[] = {{530, true}, {515, false}, {490, true}};
    for (const Case& c : cases) {
        double last = 500;
        dlg.m_strTopRight = "old";
        ASSERT_TRUE(UpdateProgressDialog(ProgressClock() - c.elapsed, 0.5, 1, 2, &last, "", "", &dlg));
        EXPECT_EQ(dlg.m_strTopRight != "old", c.shown) << c.elapsed;
        EXPECT_EQ(last != 500, c.shown) << c.elapsed;
    }
    // Above 3600 s the tolerance is 200 s.
    double last = 4000;
    ASSERT_TRUE(UpdateProgressDialog(ProgressClock() - 4150, 0.5, 1, 2, &last, "", "", &dlg));
    EXPECT_DOUBLE_EQ(last, 4000);
}

TEST(ProgressStepTest, AStopRequestEndsTheRunWithoutUpdatingTheDialog)
{
    test::ScopedScriptedHost host;
    CDialogWorkInProcess dlg;
    double last = kNoRemainingTime;
    host->CancelAfter(1);
    EXPECT_TRUE(UpdateProgressDialog(ProgressClock(), 0.1, 1, 10, &last, "Read records", "", &dlg));
    EXPECT_FALSE(UpdateProgressDialog(ProgressClock(), 0.2, 2, 10, &last, "Read records", "", &dlg));
    EXPECT_EQ(dlg.m_strBottomMiddle, "current item 1");
    EXPECT_EQ(dlg.m_progress->value(), 10);
}
