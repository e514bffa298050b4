// The picture holder on files that ImageMagick wrote: loading, sizes from the files'
// resolutions, the fitting rules of Render and what a failed load leaves.
#include "views/Picture.h"
#include "support/TestData.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return test::DataPath(QStringLiteral("pictures/")) + QLatin1String(name);
}

// A white surface of 96 dots per inch.
QImage Surface(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(Picture, LoadsJpegAndPngAndSizesThemByTheirResolution)
{
    CPicture jpeg;
    EXPECT_TRUE(jpeg.IsEmpty());
    EXPECT_EQ(jpeg.GetSizeInPixels(), QSize(0, 0));
    ASSERT_TRUE(jpeg.LoadFromFile(Fixture("wide200x100.jpg")));
    QImage surface = Surface(10, 10);
    QPainter p(&surface);
    EXPECT_EQ(jpeg.GetSizeInPixels(&p), QSize(200, 100));   // 96 dpi on 96 dpi
    int w = 0, h = 0;
    jpeg.GetSizeInHimetric(w, h);
    EXPECT_EQ(w, 5292);   // 200 pixels at 96 dpi
    EXPECT_EQ(h, 2646);

    CPicture png;
    ASSERT_TRUE(png.LoadFromFile(Fixture("tall50x80.png")));
    // Written at 192 dpi: half its pixels on a 96 dpi surface.
    EXPECT_EQ(png.GetSizeInPixels(&p), QSize(25, 40));
}

TEST(Picture, RenderFitsTheRectangleByTheRules)
{
    CPicture pic;
    ASSERT_TRUE(pic.LoadFromFile(Fixture("wide200x100.jpg")));
    const QSize natural(200, 100);
    const struct {
        CRectL given, drawn;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 200, 100}},            // natural size at the origin
        {{10, 20, 0, 0}, {10, 20, 210, 120}},        // natural size at a corner
        {{-5, -5, 0, 0}, {-5, -5, 0, -3}},           // not a corner: fitted into 5 x 5
        {{0, 0, 400, 100}, {0, 0, 200, 100}},        // wider box: its height, narrower
        {{0, 0, 100, 300}, {0, 0, 100, 50}},         // taller box: its width, lower
        {{10, 30, 410, 0}, {10, 30, 410, 230}},      // width given, height follows
        {{10, 10, 10, 60}, {10, 10, 110, 60}},       // height given, width follows
        {{10, 10, 5, 5}, {10, 10, 5, 5}},            // neither: as it is
        {{526, 137, 837, 295}, {526, 137, 837, 292}} // the relevé form's box
    };
    for (const auto& c : cases) {
        const CRectL r = pic.RenderRect(c.given, natural);
        EXPECT_EQ(r, c.drawn) << c.given.left << "," << c.given.top << "," << c.given.right << ","
                              << c.given.bottom << " -> " << r.left << "," << r.top << "," << r.right
                              << "," << r.bottom;
    }

    // Drawn where the rules put it: red at the top, blue at the bottom, white outside.
    QImage surface = Surface(300, 300);
    {
        QPainter p(&surface);
        CRectL box{0, 0, 100, 300};
        EXPECT_TRUE(pic.Render(p, box));
        EXPECT_EQ(box, (CRectL{0, 0, 100, 300}));   // the caller's rectangle stays
        CRectL fit{150, 0, 250, 0};
        EXPECT_TRUE(pic.RenderFitWidth(p, fit));
        EXPECT_EQ(fit.bottom, 50);
    }
    EXPECT_GT(qRed(surface.pixel(50, 1)), 200);
    EXPECT_GT(qBlue(surface.pixel(50, 48)), 200);
    EXPECT_EQ(surface.pixel(50, 60), qRgb(255, 255, 255));
    EXPECT_EQ(surface.pixel(200, 60), qRgb(255, 255, 255));
}

TEST(Picture, AFailedOpenKeepsThePictureAFailedDecodeEmptiesIt)
{
    CPicture pic;
    ASSERT_TRUE(pic.LoadFromFile(Fixture("wide200x100.jpg")));
    CPicture kept = pic;   // copies share the picture
    EXPECT_FALSE(pic.LoadFromFile(Fixture("no such file.jpg")));
    EXPECT_FALSE(pic.IsEmpty());
    EXPECT_FALSE(pic.LoadFromFile(Fixture("broken.jpg")));
    EXPECT_TRUE(pic.IsEmpty());
    EXPECT_EQ(pic.GetSizeInPixels(), QSize(0, 0));
    EXPECT_FALSE(kept.IsEmpty());
    pic = kept;
    EXPECT_EQ(pic.Image(), kept.Image());
    QBuffer garbage;
    garbage.setData("GIF89a?");
    garbage.open(QIODevice::ReadOnly);
    EXPECT_FALSE(pic.LoadFromStream(garbage));
    EXPECT_TRUE(pic.IsEmpty());
}
