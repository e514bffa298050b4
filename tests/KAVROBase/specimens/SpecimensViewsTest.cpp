// Both specimens views opened from the main frame's commands, rendered at their size:
// every control of the form inside the page and no caption cut; the list shows its rows
// and follows the form.
#include "SpecimensFixture.h"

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
