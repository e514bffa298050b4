// Herbarium labels: the texts gathered for a specimen and what each label switch leaves
// out, six labels a page in the PDF, where the labels of a page lie, and the options.
#include "SpecimensFixture.h"

#include "specimens/SpecimenLabels.h"

#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogSetTicks.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

using namespace specimenstest;
using specimens::LabelTexts;

namespace {

// Returns -1 when the file can't be opened, so a missing PDF differs from one without pages. The
// page objects must stand uncompressed in the file for the text search to find them.
int PdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so binary streams do no harm. The [^s] skips the
    // page tree node, "/Type /Pages", which would otherwise add one to the count.
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Gathers afresh from the database on each call, so a changed switch shows at once. Without a
// match the result is a default set of texts, because front() on an empty vector is undefined.
LabelTexts LabelOf(const QString& number)
{
    const std::vector<LabelTexts> labels =
        specimens::GatherLabels("[CollectionNumber]=" + dao::QuoteText(number), QStringLiteral("[ID]"));
    return labels.empty() ? LabelTexts{} : labels.front();
}

// Dark pixels inside a rectangle given in 0.01 mm of a page drawn at 0.1 mm a pixel.
int Ink(const QImage& page, const QRectF& area)
{
    int n = 0;
    // Dividing by 10 turns 0.01 mm into pixels, with the right and bottom ends excluded:
    // QRectF(350, 2400, 9700, 200) covers columns 35 to 1004 and rows 240 to 259. Parts outside
    // the image are skipped, as pixel() needs valid coordinates.
    for (int y = int(area.top() / 10); y < int(area.bottom() / 10); ++y)
        for (int x = int(area.left() / 10); x < int(area.right() / 10); ++x)
            if (x >= 0 && y >= 0 && x < page.width() && y < page.height() && qGray(page.pixel(x, y)) < 128)
                ++n;
    return n;
}

// The page index counts from zero, so 1 is the second page. The image is an A4 sheet, 210 by 297
// mm, at ten pixels a millimetre.
QImage DrawPage(int page, const std::vector<LabelTexts>& labels, const specimens::LabelOptions& options)
{
    QImage image(2100, 2970, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill, Ink could count leftovers as
    // dark.
    image.fill(Qt::white);
    QPainter p(&image);
    // Lets the painting code work in 0.01 mm: x = 10250 lands on pixel column 1025.
    p.scale(0.1, 0.1);
    specimens::PaintLabelPage(p, page, labels, options);
    return image;
}

} // namespace

TEST_F(SpecimensTest, ALabelCarriesTheOriginOfItsSpecimenAndEachSwitchLeavesItsItemOut)
{
    // Sets the values that items 40, 35 and 32 are checked for below. The other items come from
    // the records linked to C1.
    Exec("UPDATE [Specimens] SET [AuthorEpithet]='L. & Sm.', [CfGenus]=True, [DeterminedBy]='Kim' "
         "WHERE [CollectionNumber]='C1'");
    const LabelTexts t = LabelOf("C1");
    EXPECT_EQ(t[8], "Namibia");
    EXPECT_EQ(t[9], "Erongo");
    EXPECT_EQ(t[32], "Ann & Bob");
    EXPECT_EQ(t[40], "L. & Sm.");
    EXPECT_EQ(t[35], "cf.");
    EXPECT_EQ(t[3], "P1");
    EXPECT_EQ(t[11], "Brandberg, mountains, rocky slope, fine material cover: 20 %, total stone cover: 20 %, "
                     "lithology: granite");
    EXPECT_EQ(t[29], "1200");
    EXPECT_EQ(t[48], "15");
    EXPECT_EQ(t[47], "180");
    EXPECT_FALSE(t[30].isEmpty());
    EXPECT_FALSE(t[31].isEmpty());

    // Each row names one switch, the item it affects and the text that remains. Six rows share
    // item 11, and their texts also show that the comma goes with the part, at the start and at
    // the end of the list as well.
    const struct {
        const char* column;
        int item;
        const char* expected;   // the item with the switch off
    } cases[] = {
        {"[EtikettLocality]", 11, "mountains, rocky slope, fine material cover: 20 %, total stone cover: 20 %, "
                                  "lithology: granite"},
        {"[EtikettLandscape]", 11, "Brandberg, rocky slope, fine material cover: 20 %, total stone cover: 20 %, "
                                   "lithology: granite"},
        {"[EtikettHabitat]", 11, "Brandberg, mountains, fine material cover: 20 %, total stone cover: 20 %, "
                                 "lithology: granite"},
        {"[EtikettFineMaterialCover]", 11, "Brandberg, mountains, rocky slope, total stone cover: 20 %, "
                                           "lithology: granite"},
        {"[EtikettTotalStoneCover]", 11, "Brandberg, mountains, rocky slope, fine material cover: 20 %, "
                                         "lithology: granite"},
        {"[EtikettLithology]", 11, "Brandberg, mountains, rocky slope, fine material cover: 20 %, "
                                   "total stone cover: 20 %"},
        {"[EtikettPlotnumber]", 3, ""},
        {"[EtikettAltitude]", 29, ""},
        {"[EtikettLatitude]", 30, ""},
        {"[EtikettLongitude]", 31, ""},
        {"[EtikettInclination]", 48, ""},
        {"[EtikettExposition]", 47, ""},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        Exec("UPDATE [Specimens] SET " + column + "=False WHERE [CollectionNumber]='C1'");
        EXPECT_EQ(LabelOf("C1")[c.item], QString::fromLatin1(c.expected)) << c.column;
        // Switched on again so that the next row starts from the full label; otherwise the parts
        // missing from item 11 would add up from row to row.
        Exec("UPDATE [Specimens] SET " + column + "=True WHERE [CollectionNumber]='C1'");
    }
    // The morphology switches.
    Exec("UPDATE [Species] SET [LifeForm]='unknown', [GrowthForm]='tussock', [FlowerColour]='green' "
         "WHERE [CollectionNumber]='C1'");
    // The life form "unknown" adds neither text nor comma. The two switches below are not set
    // back, so the item shrinks from "tussock, green" to "green" and then to nothing.
    EXPECT_EQ(LabelOf("C1")[46], "tussock, green");
    Exec("UPDATE [Specimens] SET [EtikettGrowthForm]=False WHERE [CollectionNumber]='C1'");
    EXPECT_EQ(LabelOf("C1")[46], "green");
    Exec("UPDATE [Specimens] SET [EtikettFlowerColour]=False WHERE [CollectionNumber]='C1'");
    EXPECT_EQ(LabelOf("C1")[46], "");
    // The plot numbers "unknown" and "LocalUnknown" are never printed; a low altitude is left out.
    Exec("UPDATE [Plots] SET [Altitude]=-999");
    // The two altitudes fix the limit: -999 gives an empty item, -998 is printed.
    EXPECT_EQ(LabelOf("C1")[29], "");
    Exec("UPDATE [Plots] SET [Altitude]=-998");
    EXPECT_EQ(LabelOf("C1")[29], "-998");
    // A specimen without a species record keeps only its own items.
    const LabelTexts own = LabelOf("C2");
    EXPECT_EQ(own[12], "C2");
    EXPECT_EQ(own[34], "Acacia");
    EXPECT_TRUE(own[8].isEmpty() && own[11].isEmpty() && own[32].isEmpty());
}

TEST_F(SpecimensTest, SixLabelsFillAPageAndASeventhStartsTheNextAtItsTopLeft)
{
    // One label and a full page of six both need one page; the seventh needs a second.
    for (int count : {1, 6, 7}) {
        // Clears the specimens of the round before, so that the filter below finds exactly count
        // records.
        Exec("DELETE FROM [Specimens] WHERE [CollectionNumber] LIKE 'S*'");
        // Numbers run from S00 up to S06. After the first round the species record already carries
        // S00, so the update below finds no C1 and the newly added S00 is linked again.
        for (int i = 0; i < count; ++i)
            AddSpecimen(QString::asprintf("S%02d", i), "20240601");
        // The first one is the specimen of the species record, with its whole origin.
        Exec("UPDATE [Species] SET [CollectionNumber]='S00' WHERE [CollectionNumber]='C1'");
        view->SpecimensSet()->m_strFilter = QStringLiteral("[CollectionNumber] LIKE 'S*'");
        // The new filter takes effect only with the requery, and printing works on the records of
        // this set.
        view->SpecimensSet()->Requery();
        const int before = int(host->PrintedFiles().size());
        view->OnPrintLabels(false);
        // Compared with the count taken just before, as each round adds a file. It must stop here
        // on failure, because last() would then give an older file or none.
        ASSERT_EQ(int(host->PrintedFiles().size()), before + 1) << count;
        EXPECT_EQ(PdfPages(host->PrintedFiles().last()), count == 7 ? 2 : 1) << count;
        // Keeps the PDFs for viewing when the variable is set. QFile::copy does not overwrite, so
        // files of an earlier run stay as they are.
        if (const char* pdf = std::getenv("KAVRO_SHOT_PDF"))
            QFile::copy(host->PrintedFiles().last(), QString::fromLocal8Bit(pdf) + QString::number(count) + ".pdf");
    }
    // Page two of seven labels: the one label at the top left, 1000 below the top.
    const std::vector<LabelTexts> labels = specimens::GatherLabels("[CollectionNumber] LIKE 'S*'", "[ID]");
    // The last round left seven specimens in the table, and the page drawn below needs the
    // seventh.
    ASSERT_EQ(labels.size(), 7u);
    // Slots run across, then down, two to a row. Index 6 starts again at the first slot; index 3
    // is row 1, column 1; index 5 is row 2, column 1. The border shifts the columns: 350 and 350 +
    // 9900 = 10250.
    EXPECT_EQ(specimens::LabelTopLeft(6, 350), QPointF(350, 1000));
    EXPECT_EQ(specimens::LabelTopLeft(3, 350), QPointF(10250, 10000));
    EXPECT_EQ(specimens::LabelTopLeft(5, 350), QPointF(10250, 18950));
    const QImage second = DrawPage(1, labels, {false, 350});
    if (const char* shot = std::getenv("KAVRO_SHOT"))
        second.save(QString::fromLocal8Bit(shot));
    EXPECT_GT(Ink(second, QRectF(350, 2400, 9700, 200)), 100);     // its frame's top edge
    EXPECT_EQ(Ink(second, QRectF(10300, 1000, 9600, 8800)), 0);    // no label beside it
    EXPECT_EQ(Ink(second, QRectF(0, 10000, 21000, 19000)), 0);     // nor below
    // Cutting marks: dotted lines at the border less 100 and across the page.
    const QImage marked = DrawPage(1, labels, {true, 350});
    // With a border of 350 the line lies at 250, inside the strip from 240 to 260. Both strips lie
    // in the area just found blank without marks, so dark pixels here can only be the marks.
    EXPECT_GT(Ink(marked, QRectF(240, 20000, 20, 9000)), 100);
    EXPECT_GT(Ink(marked, QRectF(11000, 27890, 9000, 20)), 100);
    // No record in the filter: a message and no print job.
    view->SpecimensSet()->m_strFilter = QStringLiteral("[CollectionNumber]='none'");
    view->SpecimensSet()->Requery();
    const int jobs = int(host->PrintedFiles().size());
    view->OnPrintLabels(false);
    EXPECT_EQ(int(host->PrintedFiles().size()), jobs);
    EXPECT_EQ(host->Texts().last(), "No record selected.");
}

TEST_F(SpecimensTest, WithoutACountryTheRegionFollowsRightAfterTheCountryCaption)
{
    // The columns in the country line where the label with a region differs from the
    // label without: the region caption starts there.
    LabelTexts alone;
    // The text "unknown" stands for a missing country, so only the caption is drawn in its place.
    alone[8] = QStringLiteral("unknown");
    LabelTexts region = alone;
    region[9] = QStringLiteral("Erongo");
    const QImage a = DrawPage(0, {alone}, {false, 0});
    const QImage b = DrawPage(0, {region}, {false, 0});
    int captionEnd = -1, regionStart = -1;
    // Columns run from left to right, so captionEnd ends as the last dark column of the label
    // without a region, while the check for a negative regionStart keeps the first differing
    // column.
    for (int x = 10; x < 960; ++x)   // inside the frame
        for (int y = 285; y < 325; ++y) {
            if (qGray(a.pixel(x, y)) < 128)
                captionEnd = x;
            if (regionStart < 0 && a.pixel(x, y) != b.pixel(x, y))
                regionStart = x;
        }
    ASSERT_GT(captionEnd, 0);
    ASSERT_GT(regionStart, captionEnd);
    EXPECT_LT(regionStart - captionEnd, 10);   // less than the 1 mm before a value
}

TEST_F(SpecimensTest, TheTicksSetTheSwitchesOfTheFilterAndTheLeftBorderIsKept)
{
    view->SpecimensSet()->m_strFilter = QStringLiteral("[CollectionNumber] IN ('C1','C2')");
    view->SpecimensSet()->Requery();
    // The answer has to be registered before the call that opens the dialog. Tick 09 belongs to
    // the plot number switch, as the counts below show; C3 lies outside the filter and keeps its
    // switch.
    host->ExpectDialog("CDialogSetTicks", [](ui::DialogBase& d) {
        static_cast<CDialogSetTicks&>(d).m_bTick09 = 0;
        return ui::Answer::Ok;
    });
    view->OnSetTicks();
    EXPECT_EQ(Count("Specimens", "[EtikettPlotnumber]=False"), 2);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C3' AND [EtikettPlotnumber]=True"), 1);
    // Starts at -1, so a dialog that does not open can't pass for a cleared tick.
    int shown = -1;
    host->ExpectDialog("CDialogSetTicks", [&shown](ui::DialogBase& d) {
        shown = static_cast<CDialogSetTicks&>(d).m_bTick09;
        return ui::Answer::Cancel;
    });
    view->OnSetTicks();
    EXPECT_EQ(shown, 0);

    // A fraction is cut off, text that is no number gives 0, and negative borders are accepted.
    // The order matters: -40 comes last and is the stored border the later view starts with.
    for (const auto& [typed, border] : {std::pair{"12.5", 12}, {"abc", 0}, {"-40", -40}}) {
        // The init-capture copies the pointer, since C++17 does not let a lambda capture a
        // structured binding by name.
        host->ExpectDialog("CDialogOneEditField", [typed = typed](ui::DialogBase& d) {
            static_cast<CDialogOneEditField&>(d).m_strValue = QString::fromLatin1(typed);
            return ui::Answer::Ok;
        });
        view->OnSetLeftBorder();
        EXPECT_EQ(view->LeftBorder(), border) << typed;
    }
    // A view made later starts with the stored border, which pre-fills the dialog too.
    CSpecimensFormView later;
    EXPECT_EQ(later.LeftBorder(), -40);
    QString prefilled;
    host->ExpectDialog("CDialogOneEditField", [&prefilled](ui::DialogBase& d) {
        prefilled = static_cast<CDialogOneEditField&>(d).m_strValue;
        return ui::Answer::Cancel;
    });
    later.OnSetLeftBorder();
    EXPECT_EQ(prefilled, "-40");
    EXPECT_EQ(later.LeftBorder(), -40);

    const bool marks = view->CuttingMarks();
    view->OnCuttingMarks();
    view->OnCuttingMarks();
    EXPECT_EQ(view->CuttingMarks(), marks);
    // The default of -1 would come back if toggling had not written the setting; 1 means the marks
    // are on after two toggles.
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("Specimen", "CuttingMarks", -1), 1);
}

TEST_F(SpecimensTest, ALifeFormWithoutLongTermIsReportedWithItsCodeAndLeftOffTheLabel)
{
    // Growth form and flower colour are "unknown", so item 46 holds the life form alone.
    Exec("UPDATE [Species] SET [LifeForm]='T/H', [GrowthForm]='unknown', [FlowerColour]='unknown' "
         "WHERE [CollectionNumber]='C1'");
    host->ClearMessages();
    // A combined code is resolved part by part into one text, without a message.
    EXPECT_EQ(LabelOf("C1")[46], "therophyte occ. hemicryptophyte");
    EXPECT_TRUE(host->Messages().empty());

    Exec("UPDATE [Species] SET [LifeForm]='Cr' WHERE [CollectionNumber]='C1'");
    EXPECT_EQ(LabelOf("C1")[46], "");
    // The list was not cleared since the first label, so the one message belongs to "Cr". The
    // assertion also guards the index 0 below.
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text,
              "Error 145318: Abbreviation for lifeform not in the list.\nCr\nPlease contact the software designer.");
    EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::Ok);
}
