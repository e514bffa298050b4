// The built-in sample of the species-versus-relevés options: the families sample as the
// dialog has always shown it, the other levels aggregated from the same records (so every
// sample has the same row totals), and the window size of each combination.

#include "speciesanalyses/CrossTableSample.h"
#include "speciesanalyses/DialogCTSpeciesReleves.h"

#include "functions/CommonFunctions.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace speciesanalyses;

QStringList Fields(QString line)
{
    QStringList out;
    while (!line.isEmpty())
        out << CCommonFunctions::NextCsvField(line);
    return out;
}

// The levels and cell contents as the species view offers them to the dialog.
struct OptionLists {
    CTableau levels, contents;
    OptionLists()
    {
        const char* const levelTexts[] = {"Families level", "Genera level", "Species level", "Intraspecific level",
                                          "Worknames level", "Duration level", "Life form level"};
        const char* const contentTexts[] = {"Presence/absence", "Frequency values", "Abundance values",
                                            "Cover values", "Cover&abundance"};
        for (int i = 0; i < 7; ++i)
            levels.SetCellText(i, 0, levelTexts[i]);
        for (int i = 0; i < 5; ++i)
            contents.SetCellText(i, 0, contentTexts[i]);
    }
    // Selects the level and the content; relevés ordered by plot number and date.
    void Offer(CDialogCTSpeciesReleves& dlg, int level, int content)
    {
        dlg.m_pListOne = &levels;
        dlg.m_nListOne = 7;
        dlg.m_pListTwo = &contents;
        dlg.m_nListTwo = 5;
        dlg.m_nFieldOne = level;
        dlg.m_nFieldTwo = content;
        dlg.m_bCheckOne = 1;
    }
};

TEST(CrossTableSampleTest, FamiliesSampleIsTheKnownOne)
{
    const auto lines = [](SampleContent c) { return CrossTableSampleLines(SampleLevel::Families, c, {}); };
    EXPECT_EQ(lines(SampleContent::Presence),
              (QStringList{"Plot number;Date;Relevés number;Aizoaceae;Asteraceae;Crassulaceae;Fabaceae;Neuradaceae;"
                           "Poaceae;Scrophulariaceae;-;",
                           "14;2008;14.8;;1;;;;;;1;;", "14;2009;14.9;1;1;;1;1;;;1;;", "15;2008;15.8;1;;1;;;1;;1;;",
                           "15;2009;15.9;1;1;;;;1;1;;;"}));
    EXPECT_EQ(lines(SampleContent::Frequency).mid(1),
              (QStringList{"14;2008;14.8;;2;;;;;;1;3;", "14;2009;14.9;1;3;;1;1;;;1;7;", "15;2008;15.8;4;;1;;;2;;1;8;",
                           "15;2009;15.9;3;1;;;;1;1;;6;", ";;Min;1.00;1.00;1.00;1.00;1.00;1.00;1.00;1.00;;",
                           ";;Mean;2.67;2.00;1.00;1.00;1.00;1.50;1.00;1.00;;",
                           ";;Max;4.00;3.00;1.00;1.00;1.00;2.00;1.00;1.00;;"}));
    EXPECT_EQ(lines(SampleContent::Cover).mid(1),
              (QStringList{"14;2008;14.8;;0.02;;;;;;0.25;0.27;", "14;2009;14.9;1.00;0.06;;0.02;0.10;;;0.01;1.19;",
                           "15;2008;15.8;1.07;;0.01;;;0.02;;0.60;1.70;", "15;2009;15.9;0.80;0.05;;;;0.01;0.01;;0.87;",
                           ";;Min;0.80;0.02;0.01;0.02;0.10;0.01;0.01;0.01;;",
                           ";;Mean;0.96;0.04;0.01;0.02;0.10;0.01;0.01;0.29;;",
                           ";;Max;1.07;0.06;0.01;0.02;0.10;0.02;0.01;0.60;;"}));
    EXPECT_EQ(lines(SampleContent::Abundance)[1], "14;2008;14.8;;2;;;;;;100;102;");
    const QStringList pair = lines(SampleContent::CoverAndAbundance);
    EXPECT_EQ(pair[0], "Plot number;Date;Relevés number;Aizoaceae;;Asteraceae;;Crassulaceae;;Fabaceae;;Neuradaceae;;"
                       "Poaceae;;Scrophulariaceae;;-;;Sum;");
    EXPECT_EQ(pair[1], "14;2008;14.8;;;0.02;2;;;;;;;;;;;0.25;100;0.27;102;");
    EXPECT_EQ(pair[5], ";;Min;0.80;3.00;0.02;2.00;0.01;1.00;0.02;1.00;0.10;10.00;0.01;1.00;0.01;1.00;0.01;1.00;;;");
    // Unchecking the first box puts 15/2008 before 14/2009.
    EXPECT_EQ(CrossTableSampleLines(SampleLevel::Families, SampleContent::Presence, {false})[2],
              "15;2008;15.8;1;;1;;;1;;1;;");
}

// Every level: its columns (items, "-" where it has one, the total), its item count and
// the same row totals of frequency, abundance and cover.
TEST(CrossTableSampleTest, EveryLevelAggregatesTheSameRecords)
{
    struct Case {
        SampleLevel level;
        SampleOptions options;
        int items;
        bool dash;
        const char* total;
    };
    const Case cases[] = {
        {SampleLevel::Families, {}, 7, true, "Sum"},
        {SampleLevel::Genera, {}, 16, true, "Sum"},
        {SampleLevel::Species, {true, false, false}, 17, true, "Sum"},
        {SampleLevel::Species, {true, true, true}, 16, true, "Sum"},
        {SampleLevel::Intraspecific, {true, false, true}, 18, true, "Sum"},
        {SampleLevel::WorkNames, {}, 21, false, "Sum"},
        {SampleLevel::Duration, {}, 2, true, "sum"},
        {SampleLevel::LifeForm, {}, 5, true, "sum"},
    };
    const QStringList totals[3] = {{"3", "7", "8", "6"}, {"102", "52", "26", "15"}, {"0.27", "1.19", "1.70", "0.87"}};
    const SampleContent contents[3] = {SampleContent::Frequency, SampleContent::Abundance, SampleContent::Cover};
    for (const Case& c : cases) {
        const int columns = 3 + c.items + (c.dash ? 1 : 0);
        EXPECT_EQ(Fields(CrossTableSampleLines(c.level, SampleContent::Presence, c.options)[0]).size(), columns)
            << int(c.level);
        const QStringList pair = CrossTableSampleLines(c.level, SampleContent::CoverAndAbundance, c.options);
        EXPECT_EQ(Fields(pair[0]).size(), 3 + 2 * (columns - 3) + 1) << int(c.level);
        for (int k = 0; k < 3; ++k) {
            const QStringList lines = CrossTableSampleLines(c.level, contents[k], c.options);
            ASSERT_EQ(lines.size(), 8);
            const QStringList head = Fields(lines[0]);
            EXPECT_EQ(head.last(), c.total);
            EXPECT_EQ(head.contains("-"), c.dash);
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(Fields(lines[r + 1]).value(columns), totals[k][r]) << int(c.level) << " " << r;
        }
    }
    // The pseudo-species with authors, its column gone with "only accepted species".
    const QStringList withAuthors = Fields(CrossTableSampleLines(SampleLevel::Species, SampleContent::Presence, {true, true, false})[0]);
    EXPECT_TRUE(withAuthors.contains("Drosanthemum cf. hispidum Pseudo-Species"));
    EXPECT_FALSE(Fields(CrossTableSampleLines(SampleLevel::Species, SampleContent::Presence, {true, true, true})[0])
                     .contains("Drosanthemum cf. hispidum Pseudo-Species"));
}

TEST(CrossTableSampleTest, DialogTakesTheSizeOfTheCombinationAndFitsTheSample)
{
    EXPECT_EQ(CDialogCTSpeciesReleves::WindowSize(SampleLevel::Families, 0, true, false, false), QSize(750, 600));
    EXPECT_EQ(CDialogCTSpeciesReleves::WindowSize(SampleLevel::Families, 0, false, true, false), QSize(650, 600));
    EXPECT_EQ(CDialogCTSpeciesReleves::WindowSize(SampleLevel::Genera, 4, true, false, false), QSize(1500, 600));
    EXPECT_EQ(CDialogCTSpeciesReleves::WindowSize(SampleLevel::Species, 2, true, true, false), QSize(690, 600));
    EXPECT_EQ(CDialogCTSpeciesReleves::WindowSize(SampleLevel::WorkNames, 4, true, true, true), QSize(750, 820));

    test::ScopedScriptedHost host;
    OptionLists lists;
    CDialogCTSpeciesReleves dlg;
    lists.Offer(dlg, 1, 4);
    dlg.RunInit();
    EXPECT_FALSE(dlg.SampleShown());
    EXPECT_EQ(dlg.size(), QSize(1500, 600));   // already while the picture shows
    for (int level = 0; level < 7; ++level)
        for (int content = 0; content < 5; ++content) {
            dlg.ListOne()->setCurrentIndex(level);
            dlg.ListTwo()->setCurrentIndex(content);
            dlg.UpdatePreview(true);
            ASSERT_TRUE(dlg.SampleShown());
            const CTableau& t = dlg.SampleTable();
            // The title strip and every cell lie inside the window.
            const CRectL title = t.GetCellRect(-1, 0);
            EXPECT_LE(title.right, dlg.width()) << level << " " << content;
            for (int r = 0; r < dlg.SampleRows(); ++r)
                for (int c = 0; c < dlg.SampleColumns(); ++c)
                    EXPECT_LE(t.GetCellRect(r, c).bottom, dlg.height()) << level << " " << content;
            EXPECT_EQ(title.left, 250);
            EXPECT_EQ(t.GetCellRect(0, 0).left, 320);   // relevés in rows
        }
}

// The mirrored families sample ends at x = 470; its title runs on over the dialog face.
TEST(CrossTableSampleTest, TheTitleIsNotCutAtTheEdgeOfItsStrip)
{
    test::ScopedScriptedHost host;
    OptionLists lists;
    CDialogCTSpeciesReleves dlg;
    lists.Offer(dlg, 0, 0);
    dlg.m_bCheckTwo = 1;   // families in rows
    dlg.RunInit();
    dlg.UpdatePreview(true);
    ASSERT_TRUE(dlg.SampleShown());
    const CRectL strip = dlg.SampleTable().GetCellRect(-1, 0);
    ASSERT_EQ(strip.right, 470);
    ASSERT_GT(QFontMetrics(QFont("Liberation Sans")).horizontalAdvance(dlg.m_strSummary), 300);
    const QImage shown = dlg.grab().toImage();
    int dark = 0;
    for (int x = 472; x < shown.width(); ++x)
        for (int y = 5; y < 21; ++y)
            dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

} // namespace
