// The relevé form as the main frame's Releves command opens it while the plots form
// shows a plot: it starts on that plot's relevé; rendered at its default size every
// control and every grid lies inside the form, the grids below the controls.
#include "RelevesFormFixture.h"
#include "support/TextFit.h"

#include "plots/PlotsFormView.h"

#include <QLabel>
#include <QScrollArea>

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

class RelevesOpenTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_F(RelevesOpenTest, OpensOnTheRelevéOfThePlotsViewAndDrawsItsGridsInsideTheForm)
{
    FillFixture();
    Exec("UPDATE [Plots] SET [Date]='20250601' WHERE [PlotNumber]='P1'");
    Start(false);
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    auto* plots = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(plots, nullptr);
    EXPECT_EQ(plots->PlotsSet()->m_PlotNumber, "P1");
    ASSERT_TRUE(main->SendCommand(33153));   // the Views menu's Releves
    shelltest::Flush();
    auto* view = dynamic_cast<CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, "P1.20250601");
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), "Releves (time-dependent summarising plot data) P1.20250601");
    EXPECT_EQ(view->SpeciesNameOfRow(1), "Festuca");

    main->resize(1280, 900);
    main->show();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    QWidget* page = view->Page();
    const QImage shot = page->grab().toImage();
    if (const char* path = std::getenv("KAVRO_SHOT"))
        main->grab().save(QString::fromLocal8Bit(path));

    // Every control of the table and every label inside the form; no two overlap.
    int lowest = 0;
    std::vector<std::pair<QString, QRect>> placed;
    for (const CtrlRow& row : view->Page()->Rows()) {
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        lowest = std::max(lowest, r.bottom());
        placed.emplace_back(QString::number(row.id), r);
    }
    for (QLabel* l : page->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->isVisible())
            continue;
        const QRect r(l->mapTo(page, QPoint(0, 0)), l->size());
        EXPECT_TRUE(page->rect().contains(r)) << l->text().toStdString();
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        placed.emplace_back(l->text(), r);
    }
    // The fields show their texts whole as well as the captions.
    const QStringList cut = test::CutTexts(page);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                << placed[i].first.toStdString() << " overlaps " << placed[j].first.toStdString();
    const QRect picture = view->PictureBox().ToQRect();
    for (const auto& [name, r] : placed)
        EXPECT_FALSE(r.intersects(picture)) << name.toStdString() << " under the picture";

    // The grids below the controls and inside the form, drawn in their colours.
    struct Grid {
        CTableau* t;
        int rows, columns;
    } grids[] = {{&view->StructureGrid(), view->StructureRows(), 12},
                 {&view->SpeciesGrid(), view->SpeciesRows(), view->SpeciesColumns()},
                 {&view->LowerPlantGrid(), view->LowerPlantRows(), 4},
                 {&view->AnimalGrid(), view->AnimalRows(), 3}};
    for (const Grid& g : grids) {
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                const CRectL cell = g.t->GetCellRect(r, c);
                if (cell.IsEmpty())
                    continue;
                EXPECT_GT(cell.top, lowest);
                EXPECT_TRUE(page->rect().contains(cell.ToQRect())) << r << "," << c;
            }
    }
    const CRectL birdview = view->SpeciesGrid().GetCellRect(1, 1);
    EXPECT_EQ(shot.pixelColor(birdview.left + 3, birdview.top + 3), QColor(255, 255, 180));
    const CRectL freeText = view->StructureGrid().GetCellRect(20, 6);
    EXPECT_EQ(shot.pixelColor(freeText.left + 3, freeText.top + 3), QColor(240, 240, 255));
}
