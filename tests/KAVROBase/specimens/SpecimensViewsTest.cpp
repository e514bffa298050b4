// Both specimens views opened from the main frame's commands, rendered at their size:
// every control of the form inside the page and no caption cut; the list shows its rows
// and follows the form.
#include "SpecimensFixture.h"

#include "framework/UiTables.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

using namespace specimenstest;

TEST_F(SpecimensTest, BothViewsOpenFromTheMainFrameAndEveryControlLiesInsideTheForm)
{
    main->resize(1600, 1000);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    if (const char* shot = std::getenv("KAVRO_SHOT_FORM"))
        main->grab().save(QString::fromLocal8Bit(shot));
    QWidget* page = view->Page();
    EXPECT_LE(page->width(), view->ScrollArea()->viewport()->width() + 1);
    for (const CtrlRow& row : view->Page()->Rows()) {
        if (row.id <= 0)
            continue;
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        if (QLabel* label = view->Page()->LabelOf(row.id)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + (qobject_cast<QCheckBox*>(w) ? 20 : 8),
                      b->width())
                << row.id;
        }
    }
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->m_list.m_nRowsPerPage, 0);
    EXPECT_EQ(list->m_list.m_lRecordCount, 3);
    // A move of the form moves the list.
    view->MoveBy(1);
    EXPECT_EQ(list->m_list.m_pSet->GetFieldValue(QStringLiteral("[CollectionNumber]")).ToText(), "C2");
    // The list command of the main frame activates the list; Ctrl+Q the form again.
    ASSERT_TRUE(main->SendCommand(33022));
    shelltest::Flush();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_TRUE(ActiveView()->inherits("CSpecimensListView"));
    EXPECT_FALSE(Enabled(32810));
    EXPECT_FALSE(Enabled(32912));
    // Beside unsaved edits of the form search previous stays enabled in the list, sort not.
    view->SetModified(true, false, false);
    EXPECT_TRUE(Enabled(33509));
    EXPECT_FALSE(Enabled(32910));
    view->SetModified(false, false, false);
}

TEST_F(SpecimensTest, TheToolbarEndsWithTwoDeadButtonsAndThePrintCommandsStayOnWhileEditsAreUnsaved)
{
    CUiTables ui;
    CSpecimensFormView::FillUi(ui);
    std::vector<int> buttons;
    for (const CToolbarButton& b : ui.toolbar)
        if (b.command != 0)
            buttons.push_back(b.command);
    EXPECT_EQ(buttons, (std::vector<int>{59648, 59651, 59650, 59649, 32807, 32812, 32808, 32810, 33274, 32809, 32962,
                                         32910, 32885, 33238, 32912, 33463, 32970, 32971}));
    EXPECT_FALSE(Enabled(32970));
    EXPECT_FALSE(Enabled(32971));
    // Unsaved edits: the framework's print commands have no rule; the label command waits.
    Type(CSpecimensFormView::IDC_HERBARIUM, "edited");
    for (int command : {57607, 57608, 57609})
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(CSpecimensFormView::ID_PRINT_LABELS));
    ASSERT_TRUE(main->SendCommand(57607));
    EXPECT_EQ(host->PrintedFiles().size(), 1);
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_HERBARIUM), "edited");
}
