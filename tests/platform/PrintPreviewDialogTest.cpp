#include "platform/PrintPreviewDialog.h"
#include "support/ScopedScriptedHost.h"

#include <QAction>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

TEST(PrintPreviewDialog, PagesCanBeTurnedShownTwoAtATimeAndZoomed)
{
    test::ScopedScriptedHost host;
    int paints = 0;
    ui::PrintPreviewDialog preview([&paints](QPrinter& printer) {
        ++paints;
        QPainter p(&printer);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                printer.newPage();
            p.drawText(100, 100, QString::number(page));
        }
    });
    host->ExpectDialog("PrintPreviewDialog", [](ui::DialogBase& base) {
        auto& d = static_cast<ui::PrintPreviewDialog&>(base);
        EXPECT_EQ(d.PageCount(), 3);
        EXPECT_EQ(d.CurrentPage(), 1);
        EXPECT_FALSE(d.ToolAction("Previous page")->isEnabled());
        d.ToolAction("Next page")->trigger();
        EXPECT_EQ(d.CurrentPage(), 2);
        d.ToolAction("Last page")->trigger();
        EXPECT_EQ(d.CurrentPage(), 3);
        EXPECT_FALSE(d.ToolAction("Next page")->isEnabled());
        d.ToolAction("Previous page")->trigger();
        EXPECT_EQ(d.CurrentPage(), 2);
        d.ToolAction("First page")->trigger();
        EXPECT_EQ(d.CurrentPage(), 1);

        d.ToolAction("Two pages")->trigger();
        EXPECT_EQ(d.Preview()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        d.ToolAction("One page")->trigger();
        EXPECT_EQ(d.Preview()->viewMode(), QPrintPreviewWidget::SinglePageView);

        d.ToolAction("Whole page")->trigger();
        EXPECT_EQ(d.Preview()->zoomMode(), QPrintPreviewWidget::FitInView);
        const qreal before = d.Preview()->zoomFactor();
        d.ToolAction("Zoom in")->trigger();
        EXPECT_GT(d.Preview()->zoomFactor(), before);
        d.ToolAction("Zoom out")->trigger();
        d.ToolAction("Zoom out")->trigger();
        EXPECT_LT(d.Preview()->zoomFactor(), before);
        d.ToolAction("Fit width")->trigger();
        EXPECT_EQ(d.Preview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        return ui::Answer::Cancel;
    });
    EXPECT_EQ(preview.DoModal(), ui::Answer::Cancel);
    EXPECT_GE(paints, 1);
}
