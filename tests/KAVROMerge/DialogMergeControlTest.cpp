// The decision dialog: its rows and their choices, the growth of the window and the
// scrolling of rows that do not fit, through the scripted host and live on the Qt host.
#include "app/DialogMergeControl.h"
#include "framework/DataExchange.h"
#include "merge/ControlMerging.h"
#include "platform/QtHost.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Dlg = CDialogMergeControl;

// n rows "F0".., source "s<r>" and target "t<r>" (texts), or equal texts where equal.
void Fill(CTableau& t, int n, bool equal = false)
{
    for (int r = 0; r < n; ++r) {
        t.SetCellText(r, 0, QString("F%1").arg(r));
        t.SetCellText(r, 1, QString("s%1").arg(r));
        t.SetCellText(r, 2, equal ? QString("s%1").arg(r) : QString("t%1").arg(r));
        t.SetCellLong(r, 3, 8);
        t.SetCellLong(r, 4, 8);
    }
}

bool Shown(const Dlg& dlg, int id)
{
    const QWidget* w = FindControl(&dlg, id);
    return w && !w->isHidden();
}

class DialogTest : public ::testing::Test {
protected:
    // Shows the dialog through the scripted host; check runs while it is open.
    int Show(Dlg& dlg, const std::function<int(Dlg&)>& check)
    {
        m_host->ExpectDialog("CDialogMergeControl", [&](ui::DialogBase& d) {
            d.EndDialog(check(dynamic_cast<Dlg&>(d)));
            return ui::Answer::Ok;
        });
        dlg.DoModal();
        return dlg.ResultCode();
    }
    test::ScopedScriptedHost m_host;
    CTableau m_rows;
};

TEST_F(DialogTest, RowsOfferTheChoicesTheirTwoValuesAllow)
{
    Fill(m_rows, 4);
    m_rows.SetCellText(1, 2, "s1");          // equal texts
    m_rows.SetCellText(2, 1, "");            // a Null against a text
    m_rows.SetCellLong(2, 3, 1);
    Dlg dlg;
    dlg.m_strTable = "Plots";
    dlg.m_strKeyTuple = "P1 | 2020";
    dlg.m_strCount = "5";
    dlg.m_strCurrent = "2";
    dlg.m_nRows = 4;
    dlg.m_pTableau = &m_rows;
    dlg.m_nScreenHeight = 1080;
    Show(dlg, [](Dlg& d) {
        EXPECT_EQ(dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_TABLE))->text(), "Plots");
        EXPECT_EQ(dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_KEY_TUPLE))->text(), "P1 | 2020");
        EXPECT_EQ(dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_CURRENT))->text(), "2");
        EXPECT_EQ(dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_COUNT))->text(), "5");
        EXPECT_EQ(dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_ROW_TARGET + 3))->text(), "t3");
        const bool expected[4][3] = {{true, true, true}, {false, false, false}, {true, true, false}, {true, true, true}};
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(Shown(d, Dlg::IDC_SOURCE_CHOICE + r), expected[r][0]) << r;
            EXPECT_EQ(Shown(d, Dlg::IDC_TARGET_CHOICE + r), expected[r][1]) << r;
            EXPECT_EQ(Shown(d, Dlg::IDC_BOTH_CHOICE + r), expected[r][2]) << r;
            EXPECT_TRUE(Shown(d, Dlg::IDC_ROW_NAME + r));
        }
        EXPECT_EQ(d.m_aChoice, std::vector<int>(4, 2));
        d.OnSourceChoice(3);
        d.OnBothChoice(3);
        const auto checked = [&](int id) { return dynamic_cast<QRadioButton*>(FindControl(&d, id))->isChecked(); };
        EXPECT_FALSE(checked(Dlg::IDC_SOURCE_CHOICE + 3));
        EXPECT_FALSE(checked(Dlg::IDC_TARGET_CHOICE + 3));
        EXPECT_TRUE(checked(Dlg::IDC_BOTH_CHOICE + 3));
        EXPECT_TRUE(checked(Dlg::IDC_TARGET_CHOICE + 0));
        EXPECT_FALSE(d.RowScrollBar()->isVisibleTo(&d));
        return merge::kTakeSelectedFields;
    });
    EXPECT_EQ(dlg.m_aChoice, std::vector<int>({2, 2, 2, 3}));
}

// A field name longer than the template's column widens it; the value columns give the
// room and keep their order and the dialog's width.
TEST_F(DialogTest, TheFieldColumnShowsTheLongestNameWhole)
{
    Fill(m_rows, 3);
    m_rows.SetCellText(1, 0, "LongDecimalDegreeCenterPoint");
    Dlg dlg;
    dlg.m_nRows = 3;
    dlg.m_pTableau = &m_rows;
    dlg.m_nScreenHeight = 1080;
    Show(dlg, [](Dlg& d) {
        const auto* name = dynamic_cast<QLabel*>(FindControl(&d, Dlg::IDC_ROW_NAME + 1));
        const QWidget* source = FindControl(&d, Dlg::IDC_ROW_SOURCE + 1);
        const QWidget* target = FindControl(&d, Dlg::IDC_ROW_TARGET + 1);
        EXPECT_GE(name->contentsRect().width(), name->fontMetrics().horizontalAdvance(name->text()));
        EXPECT_GT(source->x(), name->geometry().right());
        EXPECT_GT(target->x(), source->geometry().right());
        EXPECT_LE(target->geometry().right(), d.width() - 18);
        EXPECT_GE(source->width(), 200);
        EXPECT_EQ(FindControl(&d, Dlg::IDC_HEAD_SOURCE)->x(), source->x());
        EXPECT_EQ(FindControl(&d, Dlg::IDC_HEAD_TARGET)->x(), target->x());
        EXPECT_EQ(d.width(), 950);
        return merge::kNoDecision;
    });
}

// The window grows by a row's height per row while it fits on the screen; the rows that
// do not fit scroll, a page at a time.
TEST_F(DialogTest, RowsThatDoNotFitScroll)
{
    struct Case {
        int screen, rows, visible, maximum, page, pageDownTop;
    };
    const Case cases[] = {
        {1080, 117, 59, 58, 29, 58},
        {1000, 60, 53, 7, 46, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CTableau rows;
        Fill(rows, c.rows);
        Dlg dlg;
        dlg.m_nRows = c.rows;
        dlg.m_pTableau = &rows;
        dlg.m_nScreenHeight = c.screen;
        Show(dlg, [&](Dlg& d) {
            EXPECT_EQ(d.m_nVisibleRows, c.visible);
            QScrollBar* bar = d.RowScrollBar();
            EXPECT_TRUE(bar->isVisibleTo(&d));
            EXPECT_EQ(bar->maximum(), c.maximum);
            EXPECT_EQ(bar->pageStep(), c.page);
            EXPECT_TRUE(Shown(d, Dlg::IDC_ROW_NAME + c.visible - 1));
            EXPECT_FALSE(Shown(d, Dlg::IDC_ROW_NAME + c.visible));
            // The rows stay inside the window.
            EXPECT_LE(FindControl(&d, Dlg::IDC_ROW_NAME + c.visible - 1)->geometry().bottom(), d.height());
            d.OnVScroll(Dlg::Scroll::PageDown);
            EXPECT_EQ(d.TopRow(), c.pageDownTop);
            EXPECT_EQ(bar->value(), c.pageDownTop);
            EXPECT_FALSE(Shown(d, Dlg::IDC_ROW_NAME + 0));
            EXPECT_TRUE(Shown(d, Dlg::IDC_ROW_NAME + c.rows - 1));
            EXPECT_EQ(FindControl(&d, Dlg::IDC_ROW_NAME + c.pageDownTop)->y(), 35);
            d.OnVScroll(Dlg::Scroll::LineDown);   // at the bottom already
            EXPECT_EQ(d.TopRow(), c.pageDownTop);
            d.OnVScroll(Dlg::Scroll::PageUp);
            EXPECT_EQ(d.TopRow(), 0);
            d.OnVScroll(Dlg::Scroll::Thumb, 3);
            EXPECT_EQ(d.TopRow(), 3);
            EXPECT_FALSE(Shown(d, Dlg::IDC_ROW_NAME + 2));
            EXPECT_TRUE(Shown(d, Dlg::IDC_ROW_NAME + 3));
            d.OnVScroll(Dlg::Scroll::Top);
            EXPECT_EQ(d.TopRow(), 0);
            return merge::kNoDecision;
        });
    }
    CTableau ten;
    Fill(ten, 10);
    Dlg small;
    small.m_nRows = 10;
    small.m_pTableau = &ten;
    small.m_nScreenHeight = 1080;
    int base = 0;
    Show(small, [&](Dlg& d) {
        base = d.height();
        return merge::kNoDecision;
    });
    small.m_nRows = 0;
    Show(small, [&](Dlg& d) {
        EXPECT_EQ(base - d.height(), 150);
        EXPECT_FALSE(Shown(d, Dlg::IDC_ROW_NAME));
        return merge::kNoDecision;
    });
}

// On the Qt host: clicks on a row's choice and on the buttons end the dialog with their
// codes; Cancel and the close box end it with 2.
TEST(DialogLiveTest, ButtonsEndTheRunningDialogWithTheirCodes)
{
    struct Case {
        int button;
        int code;
    };
    const Case cases[] = {{Dlg::IDC_TAKE_SOURCE, 997},       {Dlg::IDC_TAKE_TARGET, 999},
                          {Dlg::IDC_TAKE_SELECTED, 993},     {Dlg::IDC_NO_DECISION, 998},
                          {Dlg::IDC_ALWAYS_SOURCE, 996},     {Dlg::IDC_ALWAYS_TARGET, 995},
                          {Dlg::IDC_ALWAYS_SELECTED, 992},   {Dlg::IDC_ALWAYS_NO_DECISION, 994},
                          {ui::kIdCancel, 2},                {-1, 2}};
    CTableau rows;
    Fill(rows, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Dlg dlg;
        dlg.m_nRows = 60;
        dlg.m_pTableau = &rows;
        dlg.m_nScreenHeight = 1000;
        bool focused = false;
        QTimer::singleShot(0, &dlg, [&] {
            focused = dlg.focusWidget() == FindControl(&dlg, Dlg::IDC_NO_DECISION);
            dynamic_cast<QAbstractButton*>(FindControl(&dlg, Dlg::IDC_SOURCE_CHOICE + 5))->click();
            dlg.RowScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            if (c.button < 0)
                dlg.close();
            else
                dynamic_cast<QAbstractButton*>(FindControl(&dlg, c.button))->click();
        });
        ui::QtHost host;
        host.RunDialog(dlg);
        EXPECT_EQ(dlg.ResultCode(), c.code);
        EXPECT_TRUE(focused);
        EXPECT_EQ(dlg.m_aChoice[5], 1);
        EXPECT_EQ(dlg.TopRow(), 7);
    }
}

// Enter presses the push button that has the focus; from a row's choice, the scroll bar or
// the dialog itself it ends the dialog with the OK code 1, which no button gives.
TEST(DialogLiveTest, EnterEndsWithTheFocusedButtonsCodeOrWithOne)
{
    struct Case {
        int focus;   // a control, 0: the focus the dialog sets itself
        Qt::Key key;
        int code;
    };
    const Case cases[] = {{0, Qt::Key_Return, 998},
                          {Dlg::IDC_TAKE_SOURCE, Qt::Key_Return, 997},
                          {Dlg::IDC_ALWAYS_TARGET, Qt::Key_Enter, 995},
                          {Dlg::IDC_SOURCE_CHOICE + 5, Qt::Key_Return, 1},
                          {Dlg::IDC_TARGET_CHOICE + 2, Qt::Key_Enter, 1},
                          {-1, Qt::Key_Return, 1}};
    CTableau rows;
    Fill(rows, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        Dlg dlg;
        dlg.m_nRows = 60;
        dlg.m_pTableau = &rows;
        dlg.m_nScreenHeight = 1000;
        QTimer::singleShot(0, &dlg, [&] {
            dynamic_cast<QAbstractButton*>(FindControl(&dlg, Dlg::IDC_BOTH_CHOICE + 5))->click();
            QWidget* target = c.focus > 0 ? FindControl(&dlg, c.focus)
                              : c.focus < 0 ? static_cast<QWidget*>(dlg.RowScrollBar())
                                            : dlg.focusWidget();
            ASSERT_NE(target, nullptr);
            target->setFocus();
            QTest::keyClick(target, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            if (dlg.isVisible())
                dlg.reject();   // Enter did nothing: the case fails on its code
        });
        ui::QtHost host;
        host.RunDialog(dlg);
        EXPECT_EQ(dlg.ResultCode(), c.code);
        EXPECT_EQ(dlg.m_aChoice[5], 3);
    }
}

} // namespace
