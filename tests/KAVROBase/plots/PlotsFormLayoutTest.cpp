// The plots form as the Plots command opens it, rendered at its default size: every
// control of its table lies inside the form, none covers another, no caption or field
// text is cut.
#include "PlotsFormFixture.h"
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace plotstest;

namespace {

// The width a caption needs in its widget.
int Needed(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* b = qobject_cast<const QCheckBox*>(w))
        return fm.horizontalAdvance(b->text()) + 20;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return fm.horizontalAdvance(b->text()) + 8;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        int widest = 0;
        for (const QString& line : l->text().split(u'\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest;
    }
    return 0;
}

} // namespace

TEST_F(PlotsFormTest, RenderedAtItsDefaultSizeEveryControlFitsAndNoCaptionIsCut)
{
    main->resize(1024, 800);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    QWidget* page = view->Page();
    if (const char* shot = std::getenv("KAVRO_SHOT"))
        view->grab().save(QString::fromLocal8Bit(shot));
    ASSERT_GT(view->width(), 0);
    // The form scrolls up and down, never sideways.
    EXPECT_LE(page->width(), view->ScrollArea()->viewport()->width());
    EXPECT_FALSE(view->ScrollArea()->horizontalScrollBar()->isVisible());

    std::vector<std::pair<int, QRect>> placed;
    for (const CtrlRow& row : view->Page()->Rows()) {
        if (row.id <= 0)
            continue;
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        EXPECT_GT(r.width(), 0) << row.id;
        if (QLabel* label = view->Page()->LabelOf(row.id)) {
            const QRect lr(label->mapTo(page, QPoint(0, 0)), label->size());
            EXPECT_TRUE(page->rect().contains(lr)) << row.id;
            EXPECT_LE(Needed(label), label->width()) << row.label.toStdString();
            placed.emplace_back(-row.id, lr);
        }
        if (!qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(Needed(w), w->width()) << row.id;
            placed.emplace_back(row.id, r);
        }
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                << placed[i].first << " overlaps " << placed[j].first;
    // The texts of the table without a number, and the header bar.
    for (QLabel* l : page->findChildren<QLabel*>()) {
        if (!l->text().isEmpty()) {
            EXPECT_LE(Needed(l), l->width()) << l->text().toStdString();
        }
    }
    // The edit fields as well as the captions show their texts whole at the form's font.
    QStringList cut;
    for (const QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible() && !test::CutOwnText(e).isEmpty())
            cut << test::CutOwnText(e);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    // The slope lists show each of their terms whole, whichever is chosen.
    cut.clear();
    for (int id : {CPlotsFormView::IDC_SLOPE_COMPLEXITY, CPlotsFormView::IDC_SLOPE_SHAPE,
                   CPlotsFormView::IDC_SLOPE_POSITION}) {
        auto* list = qobject_cast<QComboBox*>(view->GetDlgItem(id));
        ASSERT_NE(list, nullptr) << id;
        ASSERT_GT(list->count(), 1) << id;
        for (int i = 0; i < list->count(); ++i)
            if (const QString c = test::CutText(list, list->itemText(i)); !c.isEmpty())
                cut << c;
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    const FormViewHeaderBar& bar = view->HeaderBar();
    for (QWidget* w : std::initializer_list<QWidget*>{bar.plots, bar.releves, bar.species, bar.individuals,
                                                      bar.habitats, bar.landUses, bar.lowerPlants, bar.animals,
                                                      bar.inputMode, bar.googleEarthPlot, bar.googleEarthAll,
                                                      bar.selection}) {
        EXPECT_LE(Needed(w), w->width()) << w->objectName().toStdString();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    // For a look at the form in the running program: the fixture database, kept.
    if (const char* keep = std::getenv("KAVRO_KEEP_DATABASE"))
        QFile::copy(db.Path(), QString::fromLocal8Bit(keep));
}
