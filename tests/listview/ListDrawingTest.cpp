// The rendered first page: header, row colours, formatted values, the boolean block.
#include "ListFixture.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

using namespace listtest;

namespace {

QImage Render(QWidget* w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

bool HasInk(const QImage& img, const QRect& r, QColor background)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace

class ListDrawingTest : public ListTest {
protected:
    void SetUp() override
    {
        Exec("INSERT INTO [Plots] ([PlotNumber],[LatiDecimalDegreeCenterPoint],[PlotSize],[Locality],[Selection]) "
             "VALUES ('P001',47.1234567,100,'Smith & Sons',0)");
        Exec("INSERT INTO [Plots] ([PlotNumber],[PlotSize],[Selection]) VALUES ('P002',2.5,-1)");
        Exec("INSERT INTO [Plots] ([PlotNumber],[Selection]) VALUES ('P003',0)");
    }
};

TEST_F(ListDrawingTest, ValuesAreFormattedForTheirTypes)
{
    PlotsList* list = Open();
    const CTableau& rows = list->m_list.m_tabRows;
    EXPECT_EQ(list->m_list.m_nRowsPerPage, 3);
    EXPECT_EQ(rows.GetCellText(0, 0), "P001");
    EXPECT_EQ(rows.GetCellText(0, 1), " 47.1234567");
    EXPECT_EQ(rows.GetCellText(0, 2), "    100.00  ");
    EXPECT_EQ(rows.GetCellText(0, 3), "Smith & Sons");   // one ampersand: drawText shows it as it is
    EXPECT_EQ(rows.GetCellText(0, 4), "");
    EXPECT_EQ(rows.GetCellText(1, 4), "x");
    EXPECT_EQ(rows.GetCellText(2, 3), "");                // null
    EXPECT_TRUE(rows.GetCellFlag(0, kFlagCurrent));
    EXPECT_FALSE(rows.GetCellFlag(0, kFlagSelected));
    EXPECT_TRUE(rows.GetCellFlag(1, kFlagSelected));
    EXPECT_FALSE(rows.GetCellFlag(1, kFlagCurrent));
}

TEST_F(ListDrawingTest, FirstPageIsPaintedInTheRowColours)
{
    PlotsList* list = Open();
    const int h = RowHeight();
    const QPalette pal = list->palette();
    QImage img = Render(list);
    const int xEmpty = list->ListClientRect().right() - 2;   // right of every column
    ASSERT_GT(xEmpty, 462);
    auto rowY = [h](int row) { return (row + 1) * h + h / 2; };

    EXPECT_EQ(img.pixelColor(xEmpty, h / 2), pal.color(QPalette::HighlightedText));       // header
    EXPECT_EQ(img.pixelColor(xEmpty, rowY(0)), pal.color(QPalette::Highlight));           // current
    EXPECT_EQ(img.pixelColor(xEmpty, rowY(1)), QColor(255, 255, 180));                   // selected
    EXPECT_EQ(img.pixelColor(xEmpty, rowY(2)), pal.color(QPalette::Base));                // plain
    // Boolean column (x 430..460): a light-cyan block at the top left of a true value only.
    EXPECT_EQ(img.pixelColor(431, 2 * h + 1), QColor(174, 255, 255));
    EXPECT_EQ(img.pixelColor(431, 3 * h + 1), pal.color(QPalette::Base));
    EXPECT_EQ(img.pixelColor(445, 2 * h + 1), QColor(255, 255, 180));
    // Doubles are right-aligned: the size cell (x 210..310) of P002 has ink at its right
    // only, the plot-number cell at its left only.
    const QColor yellow(255, 255, 180);
    EXPECT_FALSE(HasInk(img, QRect(212, 2 * h, 40, h), yellow));
    EXPECT_TRUE(HasInk(img, QRect(250, 2 * h, 58, h), yellow));
    EXPECT_TRUE(HasInk(img, QRect(0, 2 * h, 40, h), yellow));

    // The current record that is also selected is green with highlight text.
    CListViewFunctions::NavigateByKey(VK_DOWN, list, list->m_list, false);
    img = Render(list);
    EXPECT_EQ(img.pixelColor(xEmpty, rowY(1)), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(xEmpty, rowY(0)), pal.color(QPalette::Base));
}

TEST_F(ListDrawingTest, AnEmptyListPaintsNoHeaderAndNoRows)
{
    Exec("DELETE FROM [Plots]");
    PlotsList* list = Open();
    EXPECT_EQ(list->m_list.m_lRecordCount, 0);
    const QImage img = Render(list);
    const QColor base = list->palette().color(QPalette::Base);
    EXPECT_FALSE(HasInk(img, QRect(0, 0, 400, 4 * RowHeight()), base));
    // Keys on an empty list do nothing and raise nothing.
    EXPECT_TRUE(CListViewFunctions::NavigateByKey(VK_DOWN, list, list->m_list, false));
}
