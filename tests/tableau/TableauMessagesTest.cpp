// The visibility tests report inconsistent geometry and answer 0; the moves then stay.
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class TableauGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(300, 200);
        view.show();
        view.horizontalScrollBar()->setRange(0, 1000);
        view.verticalScrollBar()->setRange(0, 1000);
        ASSERT_EQ(view.viewport()->rect(), QRect(0, 0, 300, 200));
        // Columns 0 ... 2: 50, 100 and 400 pixels wide; rows 0 ... 3 of 20 pixels.
        const int lefts[] = {0, 50, 150};
        const int widths[] = {50, 100, 400};
        for (int r = 0; r <= 3; ++r)
            for (int c = 0; c <= 2; ++c)
                grid.SetCellRect(r, c, {lefts[c], 20 * r, lefts[c] + widths[c], 20 * r + 20});
        grid.SetCurrentCell(1, 1, 1, 1, &view);
    }

    test::ScopedScriptedHost host;
    QAbstractScrollArea view;
    CTableau grid;
};

TEST_F(TableauGeometry, AColumnWiderThanTheViewIsReported)
{
    EXPECT_FALSE(grid.MoveCurrentCellRight(1, 3, 1, 2, &view));
    EXPECT_EQ(grid.CurrentColumn(), 1);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].caption, "Fehlerfall in CTableau::SpalteIstWieSichtbar");
    EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(host->LastText(),
              QString::fromUtf8("Fehlerfall bei der Ermittlung der Lage der Spalte im Fenster.\n"
                                "Der sichtbare Bereich hat eine kleinere Breite als die Spalte.\n"
                                "In diesem Fall wird die Spalte niemals voll sichtbar sein.\n"
                                "Es lässt sich auch nicht in jedem Fall feststellen, ob die Spalte\n"
                                "links oder rechts vom sichtbaren Bereich liegt."));
}

TEST_F(TableauGeometry, ARowHigherThanTheViewIsReported)
{
    grid.SetCellRect(2, 0, {0, 40, 50, 300});
    EXPECT_EQ(grid.ZeileIstWieSichtbar(2, 1, 1, &view), 0);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].caption, "Fehlerfall in CTableau::ZeileIstWieSichtbar");
    EXPECT_TRUE(host->LastText().startsWith(
        QString::fromUtf8("Fehlerfall bei der Ermittlung der Lage der Zeile im Fenster.\n"
                          "Der sichtbare Bereich hat eine kleinere Höhe als die Zeile.\n")));
    EXPECT_TRUE(host->LastText().endsWith("ober- oder unterhalb des sichtbaren Bereiches liegt."));
}

TEST_F(TableauGeometry, MissingRectanglesAreReported)
{
    // The last row has no rectangle in column 1.
    EXPECT_EQ(grid.SpalteIstWieSichtbar(1, 1, 7, 1, &view), 0);
    EXPECT_EQ(host->LastText(), "Ein unteres Rechteck ist nicht sinnvoll vorbelegt.\n"
                                "Betrifft die Spalte mit der Nummer: 1");
    EXPECT_EQ(host->Messages().back().caption, "Fehlerfall in CTableau::SpalteIstWieSichtbar(..)");

    // Row 2 has no rectangle in the last column.
    EXPECT_FALSE(grid.MoveCurrentCellDown(1, 3, 1, 5, &view));
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_EQ(host->LastText(), "Ein rechtes Rechteck ist nicht sinnvoll vorbelegt.\n"
                                "Betrifft die Zeile mit der Nummer: 2");
    EXPECT_EQ(host->Messages().back().caption, "Fehlerfall in CTableau::ZeileIstWieSichtbar(..)");
    EXPECT_EQ(host->Messages().size(), 2u);
}

} // namespace
