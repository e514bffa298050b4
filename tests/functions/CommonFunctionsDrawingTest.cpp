// Drawing a table into an image, scrolling views, and a table written as a new database.
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {

// Differs from the white, grey and red that the drawing puts down, so an untouched pixel can be
// told from a painted one. Its channels are all 200 or more, so it never counts as dark.
const QColor kBackground(200, 230, 255);
const QColor kGrey(192, 192, 192);

QImage Canvas()
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// Takes the brightest channel, not the average: pure red has a channel of 255 and is not dark, nor
// are white, the grey of the title bars and the background. What remains is lines and text.
bool Dark(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 100;
}

// The dark pixels of the rectangle (right and bottom exclusive).
int DarkPixels(const QImage& image, const QRect& r)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // the loops. QRect(41, 41, 4, 28) covers x 41 to 44 and y 41 to 68, exactly 4 by 28 pixels.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Dark(image, x, y) ? 1 : 0;
    return n;
}

// Two rows of a row-head column and a data column, below room for the title bars.
void FillTable(CTableau& t)
{
    // Left edges of the two columns, with the right edge of the last one as third entry. The cells
    // span x 40 to 100 and 100 to 200, and y 40 to 70 and 70 to 100; the pixel positions in the
    // tests are derived from these numbers.
    const int lefts[] = {40, 100, 200};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            t.SetCellRect(r, c, CRectL{lefts[c], 40 + 30 * r, lefts[c + 1], 70 + 30 * r});
    t.SetCellText(0, 0, "Head");
    t.SetCellText(0, 1, "R&D");
    // The lowest byte of the colour value is red, so 0x0000FF must appear as RGB (255, 0, 0) in
    // the image.
    t.SetCellColour(1, 1, 0x0000FF);   // red
}

} // namespace

TEST(CommonDrawing, GridFillsFramesAndWritesEachCell)
{
    CTableau t;
    FillTable(t);
    QImage image = Canvas();
    {
        // The painter lives in a block of its own, so that painting has ended before the pixels
        // are read.
        QPainter painter(&image);
        CF::DrawTableauGrid(painter, t, 2, 2, "Title");
    }
    // The red cell is filled up to its frame, the others white.
    EXPECT_EQ(QColor(image.pixel(150, 85)), QColor(255, 0, 0));
    // One pixel inside the corner where the grid lines x = 100 and y = 70 meet: the fill reaches
    // right up to the frame.
    EXPECT_EQ(QColor(image.pixel(101, 71)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(101, 45)), QColor(Qt::white));
    // Grid lines at the cells' edges, the table's outer frame.
    for (const QPoint p : {QPoint(100, 55), QPoint(150, 70), QPoint(40, 85), QPoint(199, 85), QPoint(150, 99)})
        EXPECT_TRUE(Dark(image, p.x(), p.y())) << p.x() << "," << p.y();
    // Title bar: 18 high directly above the table, grey, its text in the middle.
    EXPECT_EQ(QColor(image.pixel(45, 25)), kGrey);
    EXPECT_EQ(QColor(image.pixel(195, 34)), kGrey);
    // The table begins at y 40, so a bar of 18 covers y 22 to 39 and row 21 is still background.
    EXPECT_EQ(QColor(image.pixel(120, 21)), kBackground);
    // The bar runs from x 40 to 200 with its middle at 120. Dark pixels around the middle and none
    // in the left part, checked next, show that the title is centred and not set at the left.
    EXPECT_GT(DarkPixels(image, QRect(90, 23, 60, 16)), 0);
    EXPECT_EQ(DarkPixels(image, QRect(42, 24, 40, 14)), 0);
    // Texts begin 5 pixels in ("&" shown, no mnemonic) and stay inside their cells.
    EXPECT_EQ(DarkPixels(image, QRect(41, 41, 4, 28)), 0);
    // The cell begins at x 40, so the text may start at 45; the strip from 41 to 44 just before it
    // has to stay free of ink.
    EXPECT_GT(DarkPixels(image, QRect(45, 41, 50, 28)), 0);
    EXPECT_EQ(DarkPixels(image, QRect(101, 41, 4, 28)), 0);
    EXPECT_GT(DarkPixels(image, QRect(105, 41, 90, 28)), 0);
    // These two checks also catch text of the first row running down over the line at y 70.
    EXPECT_EQ(DarkPixels(image, QRect(41, 71, 58, 28)), 0);    // the second row has no text
    EXPECT_EQ(DarkPixels(image, QRect(101, 71, 98, 28)), 0);
    // Outside the table and its title nothing is drawn.
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 240, 21)), 0);
    EXPECT_EQ(QColor(image.pixel(20, 80)), kBackground);
    EXPECT_EQ(QColor(image.pixel(220, 80)), kBackground);
}

TEST(CommonDrawing, AmpersandIsDrawnAsItIs)
{
    CTableau t;
    t.SetCellRect(0, 0, CRectL{0, 30, 60, 60});
    // Taken as a mnemonic prefix, a lone ampersand would leave no ink at all, so any dark pixel in
    // the cell proves that it is drawn as text.
    t.SetCellText(0, 0, "&");
    QImage image = Canvas();
    {
        QPainter painter(&image);
        CF::DrawTableauGrid(painter, t, 1, 1, "");
    }
    EXPECT_GT(DarkPixels(image, QRect(5, 31, 50, 28)), 0);
}

TEST(CommonDrawing, TitlesDownTheLeftAndTheEmptyTable)
{
    CTableau t;
    FillTable(t);
    QImage image = Canvas();
    {
        QPainter painter(&image);
        CF::DrawTableauWithTitles(painter, t, 2, 2, "Top", "Left");
    }
    // The table starts at x 40, so x 25 lies in the strip to its left. The strip goes from the
    // height of the top bar down along both rows, and x 10 beyond it stays background.
    EXPECT_EQ(QColor(image.pixel(25, 97)), kGrey);       // the left strip
    EXPECT_EQ(QColor(image.pixel(25, 25)), kGrey);       // up to the top bar's height
    // The left title must leave ink inside the strip itself, beside the rows from y 45 to 94.
    EXPECT_GT(DarkPixels(image, QRect(23, 45, 15, 50)), 0);
    EXPECT_EQ(QColor(image.pixel(150, 85)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(45, 25)), kGrey);
    EXPECT_EQ(QColor(image.pixel(10, 80)), kBackground);

    CTableau empty;
    // A table is empty in two ways here: with no rows and columns asked for, and with two of each
    // whose cells were never given a rectangle. Both must give the same picture.
    for (const auto& [rows, cols] : {std::pair{0, 0}, std::pair{2, 2}}) {
        QImage blank = Canvas();
        {
            QPainter painter(&blank);
            CF::DrawTableauWithTitles(painter, empty, rows, cols, "Top", "Left");
        }
        // In place of the grid some text appears in the upper left corner, within 100 by 20
        // pixels, and the rest of the canvas gets no dark pixel.
        EXPECT_GT(DarkPixels(blank, QRect(0, 0, 100, 20)), 0);
        EXPECT_EQ(DarkPixels(blank, QRect(0, 20, 240, 140)), 0);
        EXPECT_EQ(DarkPixels(blank, QRect(100, 0, 140, 20)), 0);
    }
    // The plain grid draws nothing for it.
    QImage blank = Canvas();
    {
        QPainter painter(&blank);
        CF::DrawTableauGrid(painter, empty, 0, 0, "Top");
        // This table does have cells; a row count of 0 is enough to draw nothing, not even the
        // title.
        CF::DrawTableauGrid(painter, t, 0, 2, "Top");
    }
    // Compares whole images, so a single changed pixel of any colour would show.
    EXPECT_EQ(blank, Canvas());
}

TEST(CommonDrawing, ScrollByStepMovesHorizontallyWithinTheLimits)
{
    QAbstractScrollArea view;
    view.horizontalScrollBar()->setRange(0, 100);
    view.verticalScrollBar()->setRange(0, 100);
    // A value away from the start, so that a step applied to the wrong bar would be noticed at the
    // end.
    view.verticalScrollBar()->setValue(7);
    QScrollBar* bar = view.horizontalScrollBar();
    bar->setValue(10);
    // One scroll request and the bar's value after it. The position matters for thumb tracking,
    // which ignores the step; the line and page codes use the step and ignore the position.
    struct Step { int code; int position; int step; int expected; };
    // The steps build on each other, each starting where the last one ended: 10 - 30 is held at 0,
    // then 30, 80, 130 held at 100, and 75. Their order must not be changed without working out
    // the expected values again.
    const Step steps[] = {
        {CF::kScrollLineBack, 0, 30, 0},         // not below 0
        {CF::kScrollLineForward, 0, 30, 30},
        {CF::kScrollPageForward, 0, 50, 80},
        {CF::kScrollPageForward, 0, 50, 100},    // not beyond the limit
        {CF::kScrollPageBack, 0, 25, 75},
        {CF::kScrollThumbTrack, 42, 5, 42},
        {CF::kScrollThumbTrack, 500, 5, 100},
        {CF::kScrollThumbPosition, 3, 5, 100},   // other codes change nothing
        {CF::kScrollEnd, 3, 5, 100},
        {7, 3, 5, 100},
    };
    for (const Step& s : steps) {
        CF::ScrollByStep(&view, s.code, s.position, s.step);
        EXPECT_EQ(bar->value(), s.expected) << "code " << s.code;
    }
    EXPECT_EQ(view.verticalScrollBar()->value(), 7);
    // A null view is allowed and must simply do nothing.
    CF::ScrollByStep(nullptr, CF::kScrollLineForward, 0, 10);
}

TEST(CommonDrawing, ScrollViewByPageMovesVerticallyWithinTheLimits)
{
    QAbstractScrollArea view;
    view.verticalScrollBar()->setRange(0, 250);
    view.horizontalScrollBar()->setRange(0, 100);
    view.horizontalScrollBar()->setValue(9);
    // Pages of 100 from 0 within a range up to 250: the third step would reach 300 and stops at
    // 250, and the fourth stays there.
    int expected[] = {100, 200, 250, 250};
    for (int e : expected) {
        CF::ScrollViewByPage(&view, true, 100);
        EXPECT_EQ(view.verticalScrollBar()->value(), e);
    }
    // On the way back from 250 the third step would reach -50 and is held at 0.
    for (int e : {150, 50, 0, 0}) {
        CF::ScrollViewByPage(&view, false, 100);
        EXPECT_EQ(view.verticalScrollBar()->value(), e);
    }
    EXPECT_EQ(view.horizontalScrollBar()->value(), 9);
    CF::ScrollViewByPage(nullptr, true, 100);
}

namespace {

// Fields Name (text 20), Count (long), Ratio (double), Seen (boolean), Note (memo).
void FillFields(CTableau& f)
{
    // One row describes one field. Column 0 is its name, column 1 the DAO type number (10 text, 4
    // long, 7 double, 1 boolean, 12 memo) and column 2 the size of the text field.
    const char* rows[][7] = {
        {"Name", "10", "20", "2", "0", "", "1"},
        {"Count", "4", "", "", "", "0", "0"},
        {"Ratio", "7", "", "", "", "", ""},
        {"Seen", "1", "", "", "", "", ""},
        {"Note", "12", "", "", "true", "", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            f.SetCellText(r, c, rows[r][c]);
}

void FillData(CTableau& d)
{
    // The columns follow the rows of FillFields. The values are the awkward ones: an apostrophe
    // and double quotes that must survive the writing, a negative number, an exponent, a boolean
    // as word and as digit, and an empty memo.
    const char* rows[][5] = {
        {"O'Hara", "12", "0.25", "true", "a \"note\""},
        {"Abies alba", "-3", "1e3", "0", ""},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            d.SetCellText(r, c, rows[r][c]);
}

} // namespace

TEST(CommonResultDatabase, WritesTheFieldsAndRowsReplacingAnOldFile)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    // The old content is no database, so a writer that opened the file instead of replacing it
    // could not succeed.
    const QString path = dir.Write("result.sqlite", "an old file");
    CTableau fields, data;
    FillFields(fields);
    FillData(data);
    ASSERT_TRUE(CF::WriteTableauToDatabase(fields, 5, data, 2, path, false));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});

    dao::Database db;
    db.Open(path);
    EXPECT_EQ(db.TableNames(), QStringList{"Data"});
    dao::Recordset set(&db);
    // Sorting by Count downwards fixes the order for the checks below: 12 (O'Hara) comes before -3
    // (Abies alba).
    set.m_strSort = "[Count] DESC";
    set.Open(dao::dbOpenDynaset, "[Data]");
    ASSERT_EQ(set.GetRecordCount(), 2);
    EXPECT_EQ(set.GetFieldInfo("Name").type, dao::dbText);
    EXPECT_EQ(set.GetFieldInfo("Name").size, 20);
    EXPECT_TRUE(set.GetFieldInfo("Name").required);
    EXPECT_EQ(set.GetFieldInfo("Count").type, dao::dbLong);
    EXPECT_EQ(set.GetFieldInfo("Seen").type, dao::dbBoolean);
    EXPECT_EQ(set.GetFieldValue("Name").ToText(), "O'Hara");
    EXPECT_EQ(set.GetFieldValue("Count").ToLong(), 12);
    EXPECT_DOUBLE_EQ(set.GetFieldValue("Ratio").ToDouble(), 0.25);
    EXPECT_TRUE(set.GetFieldValue("Seen").ToBool());
    EXPECT_EQ(set.GetFieldValue("Note").ToText(), "a \"note\"");
    set.MoveNext();
    EXPECT_EQ(set.GetFieldValue("Name").ToText(), "Abies alba");
    EXPECT_EQ(set.GetFieldValue("Count").ToLong(), -3);
    // The text "1e3" was read as a number with an exponent.
    EXPECT_DOUBLE_EQ(set.GetFieldValue("Ratio").ToDouble(), 1000.0);
    EXPECT_FALSE(set.GetFieldValue("Seen").ToBool());
    // An empty cell is stored as Null, not as an empty text.
    EXPECT_TRUE(set.GetFieldValue("Note").IsNull());
    set.Close();
    db.Close();

    // Silent: the same again without "Done".
    host->ClearMessages();
    // Asks for one row where the file already holds two. Finding one record afterwards shows that
    // the file was made anew and not added to.
    ASSERT_TRUE(CF::WriteTableauToDatabase(fields, 5, data, 1, path, true));
    EXPECT_TRUE(host->Texts().isEmpty());
    db.Open(path);
    dao::Recordset again(&db);
    again.Open(dao::dbOpenDynaset, "[Data]");
    EXPECT_EQ(again.GetRecordCount(), 1);
}

TEST(CommonResultDatabase, FailuresAreReportedAndLeaveNoHalfWrittenFile)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    CTableau fields, data;
    FillFields(fields);
    FillData(data);

    // No rows or fields: an old file stays as it was.
    const QString old = dir.Write("old.sqlite", "keep");
    // The counts passed in decide, not the cells: both tables are filled, yet 0 fields or 0 rows
    // is refused before the old file is touched.
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 0, data, 2, old, false));
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 0, old, false));
    EXPECT_EQ(host->Texts(), (QStringList{"Error 457830: No rows or cols in the table.\n",
                                          "Error 457830: No rows or cols in the table.\n"}));
    EXPECT_EQ(test::TempDir::Read(old), "keep");

    // A value that does not fit its field: nothing is left of the new file.
    host->ClearMessages();
    // Puts a word into the long field Count of the second row. The first row is good, so the
    // failure comes after writing could have begun, and the new file has to be removed again.
    data.SetCellText(1, 1, "many");
    const QString path = dir.File("bad.sqlite");
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 2, path, false));
    // A single message also means that "Done" is not shown after the error.
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().contains("\"many\"")) << host->LastText().toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // A required field left empty fails at its row.
    host->ClearMessages();
    // Mends the value from the step before, so that the empty Name is the one thing wrong. Row
    // index 1 is reported as Row 2, since the message counts from 1.
    data.SetCellText(1, 1, "5");
    data.SetCellText(1, 0, "");
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 2, path, false));
    EXPECT_TRUE(host->LastText().startsWith("Row 2 could not be written:\n")) << host->LastText().toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // Two fields of one name.
    host->ClearMessages();
    data.SetCellText(1, 0, "x");
    fields.SetCellText(1, 0, "Name");
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 2, path, false));
    EXPECT_TRUE(host->LastText().startsWith("Error 45783")) << host->LastText().toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // A descriptor that is not a field type.
    host->ClearMessages();
    fields.SetCellText(1, 0, "Count");
    // The type column needs a number, and the word is refused. The target is the old file again: a
    // bad field list must be found before that file is replaced.
    fields.SetCellText(2, 1, "double");
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 2, old, false));
    EXPECT_TRUE(host->LastText().startsWith("Error 457831: CreateField failed.\n"));
    EXPECT_EQ(test::TempDir::Read(old), "keep");

    // A working file that cannot be removed (here a folder with content).
    host->ClearMessages();
    fields.SetCellText(2, 1, "7");
    // A folder that has the target's name and something in it cannot be deleted like a file, which
    // brings about the failure whatever the user's rights are.
    const QString folder = dir.File("busy.sqlite");
    ASSERT_TRUE(QDir().mkpath(folder));
    dir.Write("busy.sqlite/inside.txt", "x");
    EXPECT_FALSE(CF::WriteTableauToDatabase(fields, 5, data, 2, folder, false));
    ASSERT_EQ(host->Texts().size(), 1);
    const QString text = host->LastText();
    // Checks the beginning and the end alone, because the system's own message between them varies
    // with the platform.
    EXPECT_TRUE(text.startsWith("Error 868405: A working file could not be removed.\n"
                                "The system error message says:\n"));
    EXPECT_TRUE(text.endsWith("Check if there is a file with the name:\n\n" + folder
                              + "\n\nIf such a file exits try to remove or rename it.The run will be stoped"));
}
