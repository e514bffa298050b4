// The diversity-index cross tables per observatory on the fixture observatory: the
// dialog command into the analysis view, the statistics rows, the batch command's files.

#include "ObservatoryFixture.h"

#include "analyse/statistics/CellMap.h"
#include "dialogs/DialogSelectFile.h"
#include "observatory/DialogCTHecYearSpecies.h"
#include "support/TempDir.h"
#include "support/TextFit.h"

#include <QComboBox>
#include <QFile>

namespace {

using namespace observatorytest;

void Choose(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setEditText(text);
}

struct Request {
    QString observatory = "7";
    QString idKind = "Hectare-IDs";
    QString hectares;
    QString years;
    QString size = "100";
    QString kind;
    bool listOfRecords = false;
};

class IndexCrossTablesTest : public ObservatoryTest {
protected:
    void Ask(const Request& r)
    {
        host->ExpectDialog("CDialogCTHecYearSpecies", [r](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogCTHecYearSpecies&>(d);
            dlg.show();   // its texts whole at the dialog's font
            const QStringList cut = test::CutTexts(&dlg);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            Choose(dlg.Combo(1769), r.observatory);
            Choose(dlg.Combo(2201), r.idKind);
            Choose(dlg.Combo(1707), r.size);
            Choose(dlg.Combo(2247), r.kind);
            dlg.m_strHectares = r.hectares;
            dlg.m_strYears = r.years;
            dlg.m_bListOfRecords = r.listOfRecords;
            return ui::Answer::Ok;
        });
    }
    std::vector<QStringList> Run(const Request& r)
    {
        Ask(r);
        BackToPlots();
        EXPECT_TRUE(main->SendCommand(33364));
        shelltest::Flush();
        return ShownRows();
    }
    void AnswerFile(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    test::TempDir dir;
};

using Rows = std::vector<QStringList>;

TEST_F(IndexCrossTablesTest, SpeciesRichnessOfThreeHectaresWithAllYearsAndAllHectaresAndTheStatistics)
{
    const Rows rows = Run({.hectares = "0;1;2", .years = "2021:2023", .kind = "Species (richness, total)"});
    const Rows expected = {
        {"Number of species in observatory 7, plot size 100 square meters (all species)", "", "", "", "", "", "", "",
         "", "", ""},
        {"Hectare", "Rank", "Plot number", "Size", "2021", "2022", "2023", "all shown years", "mean", "min", "max"},
        {"0", "1", "A0", " 10x 10", "3", "2", "3", "5", "2.6667", "2.0000", "3.0000"},
        {"1", "2", "A1", " 10x 10", "2", "0", "2", "3", "1.3333", "0.0000", "2.0000"},
        {"2", "3", "A2", " 10x 10", "1", "2", "-1", "2", "1.5000", "1.0000", "2.0000"},
        {"all shown hectares", "", "", " 10x 10", "5", "3", "5", "7", "4.3333", "3.0000", "5.0000"},
        // The all-hectares row and the all-years column enter no column statistics.
        {"mean", "", "", "", "2.0000", "1.3333", "2.5000", "", "1.8750", "", ""},
        {"min", "", "", "", "1.0000", "0.0000", "2.0000", "", "", "0.0000", ""},
        {"max", "", "", "", "3.0000", "2.0000", "3.0000", "", "", "", "3.0000"},
    };
    EXPECT_EQ(rows, expected);
    // The choices are kept for the next run.
    Profile p(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(p.GetString("SpeciesCountHectares", "Hectares"), "0;1;2");
    EXPECT_EQ(p.GetString("SpeciesCountHectares", "Specify"), "Species (richness, total)");
    EXPECT_EQ(p.GetString("SpeciesCountHectares", "ListOfRecords"), "false");
}

TEST_F(IndexCrossTablesTest, ShannonIndexOfRanksWithoutAllYearsColumn)
{
    // Ranks 1 to 3 are the hectares 0, 1 and 2; A1 has a relevé without species in 2022,
    // A2 none in 2023.
    const Rows rows =
        Run({.idKind = "Rank-IDs", .hectares = "1:3", .years = "2021:2023", .kind = "Shannon index cover based"});
    const Rows expected = {
        {"Shannon index cover based in observatory7, plot size 100 square meters ", "", "", "", "", "", "", "", "",
         ""},
        {"Hectare", "Rank", "Plot number", "Size", "2021", "2022", "2023", "mean", "min", "max"},
        {"0", "1", "A0", " 10x 10", "0.9557", "0.5623", "1.0397", "0.8526", "0.5623", "1.0397"},
        {"1", "2", "A1", " 10x 10", "0.6365", "0.0000", "0.6931", "0.4432", "0.0000", "0.6931"},
        {"2", "3", "A2", " 10x 10", "0.0000", "0.6931", "-1.0000", "0.3466", "0.0000", "0.6931"},
        {"mean", "", "", "", "0.5307", "0.4185", "0.8664", "0.5726", "", ""},
        {"min", "", "", "", "0.0000", "0.0000", "0.6931", "", "0.0000", ""},
        {"max", "", "", "", "0.9557", "0.6931", "1.0397", "", "", "1.0397"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(IndexCrossTablesTest, HectareRangesAreNumbersAndYearsFollowTheirList)
{
    // "0:100" takes every hectare with a 100 m² plot; "10:12" only 10, 11 and 12 (as
    // numbers: 2 lies outside). A hectare without a plot of the size keeps its row.
    Rows rows = Run({.hectares = "0:100", .years = "2023;2021", .kind = "Species (richness, total)"});
    QStringList hectares;
    for (size_t r = 2; r + 4 < rows.size(); ++r)
        hectares << rows[r][0];
    EXPECT_EQ(hectares, (QStringList{"0", "1", "2", "10", "11", "12", "20", "21", "22"}));
    EXPECT_EQ(rows[1].mid(4, 2), (QStringList{"2023", "2021"}));

    // A rank that no plot carries stays and is taken as a hectare.
    rows = Run({.idKind = "Rank-IDs", .hectares = "2;99", .years = "2021", .kind = "Species (richness, total)"});
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"1", "2", "A1"}));
    EXPECT_EQ(rows[3].mid(0, 6), (QStringList{"99", "-", "-", " 10x 10", "-1", "0"}));

    rows = Run({.hectares = "10:12;55", .years = "2021", .size = "1000", .kind = "Species (richness, total)"});
    ASSERT_EQ(rows.size(), 7u);   // title, header, hectare 55, all hectares, 3 statistics
    EXPECT_EQ(rows[2], (QStringList{"55", "-", "-", " 20x 50", "-1", "0", "-1.0000", "-1.0000", "-1.0000"}));

    // A year range without records gives no year column; a counting kind then says so.
    host->ClearMessages();
    Ask({.hectares = "0", .years = "1990:1995", .kind = "Species (richness, total)"});
    BackToPlots();
    ASSERT_TRUE(main->SendCommand(33364));
    EXPECT_EQ(host->Texts(), QStringList{"Message 741258: No entries matching the criteria."});
    rows = Run({.hectares = "0", .years = "1990:1995", .kind = "Simpson index cover based"});
    EXPECT_EQ(rows[1], (QStringList{"Hectare", "Rank", "Plot number", "Size", "mean", "min", "max"}));
}

TEST_F(IndexCrossTablesTest, IdentificationRateAndZValueCombineTwoCounts)
{
    Rows rows = Run({.hectares = "0;1", .years = "2021;2023", .kind = "Identification rate"});
    // A0 2021: 3 names with a taxon, all identified; 2023: 2 of them (Unknown sp. has none).
    // A1 2021: Stipagrostis sp. is a pseudo-species.
    EXPECT_EQ(rows[2].mid(4), (QStringList{"100.00", "100.00", "100.00", "100.0000", "100.0000", "100.0000"}));
    EXPECT_EQ(rows[3].mid(4), (QStringList{"50.00", "100.00", "66.67", "75.0000", "50.0000", "100.0000"}));

    // 100 m² against 1000 m²: A0/B0 3 and 5 names, A1/B1 2 and 3, A2 has no 1000 m²
    // relevé in 2021.
    rows = Run({.hectares = "0;1;2", .years = "2021", .kind = "Z-value index"});
    EXPECT_EQ(rows[0][0], "Z-value index in observatory7, plot size 100 100 to 1000 square meters");
    EXPECT_EQ(rows[2].mid(4, 2), (QStringList{"0.2218", "0.2218"}));
    EXPECT_EQ(rows[3].mid(4, 2), (QStringList{"0.1761", "0.1761"}));
    EXPECT_EQ(rows[4].mid(4, 2), (QStringList{"-1.0000", "-1.0000"}));
    EXPECT_EQ(rows[6].mid(4, 1), QStringList{"0.1990"});   // mean of the year column

    // A size without a ten times larger one gives -1 in every value cell.
    rows = Run({.hectares = "0", .years = "2021;2022", .size = "10", .kind = "Z-value index"});
    EXPECT_EQ(rows[2].mid(4), QStringList(6, "-1.0000"));
    // The size is compared as typed: " 100" is none of the sizes with a larger one.
    rows = Run({.hectares = "0;1", .years = "2021", .size = " 100", .kind = "Z-value index"});
    EXPECT_EQ(rows[2][3], " 100");
    EXPECT_EQ(rows[2].mid(4, 2), (QStringList{"-1.0000", "-1.0000"}));
    EXPECT_EQ(rows[3].mid(4, 2), (QStringList{"-1.0000", "-1.0000"}));

    host->ClearMessages();
    Ask({.hectares = "0", .years = "2021", .size = "10000", .kind = "Z-value index"});
    BackToPlots();
    ASSERT_TRUE(main->SendCommand(33364));
    EXPECT_EQ(host->LastText(), "Error 329189: under construction!");
}

TEST_F(IndexCrossTablesTest, CoverKindsTakeTheIndexLayoutSoEveryHectareEntersTheStatistics)
{
    const Rows rows = Run({.hectares = "0;2", .years = "2021:2022", .kind = "Duration: annual (cover)"});
    const Rows expected = {
        {"Cover of species in observatory 7, plot size 100 square meters Duration: annual (cover)", "", "", "", "",
         "", "", "", ""},
        {"Hectare", "Rank", "Plot number", "Size", "2021", "2022", "mean", "min", "max"},
        {"0", "1", "A0", " 10x 10", "10.00", "10.00", "10.0000", "10.0000", "10.0000"},
        {"2", "3", "A2", " 10x 10", "2.00", "8.00", "5.0000", "2.0000", "8.0000"},
        {"mean", "", "", "", "6.0000", "9.0000", "7.5000", "", ""},
        {"min", "", "", "", "2.0000", "8.0000", "", "2.0000", ""},
        {"max", "", "", "", "10.0000", "10.0000", "", "", "10.0000"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(IndexCrossTablesTest, ListOfRecordsGivesOneLinePerCell)
{
    const Rows rows = Run({.hectares = "1", .years = "2021", .kind = "Species (richness, total)",
                           .listOfRecords = true});
    // Rows 2 (hectare 1), 3 (all hectares) and the three statistics rows, row by row.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList(6, QString()));   // the list has no header line
    EXPECT_EQ(rows[1], (QStringList{"", "7", "1", "100", "Rank", "2"}));
    EXPECT_EQ(rows[2], (QStringList{"", "7", "1", "100", "Plot number", "A1"}));
    EXPECT_EQ(rows[5], (QStringList{"", "7", "1", "100", "all shown years", "2"}));
    EXPECT_EQ(rows[6], (QStringList{"", "7", "1", "100", "mean", "2.0000"}));
    bool emptyStatisticsCell = false;
    for (const QStringList& r : rows)
        emptyStatisticsCell |= r.value(2) == "mean" && r.value(4) == "Rank" && r.value(5).isEmpty();
    EXPECT_TRUE(emptyStatisticsCell);
}

TEST_F(IndexCrossTablesTest, DialogRefusesEmptyListsAndRejectsNonNumericBounds)
{
    Ask({.hectares = " ", .years = "2021", .kind = "Species (richness, total)"});
    host->ExpectDialogCancel("CDialogCTHecYearSpecies");
    ASSERT_TRUE(main->SendCommand(33364));
    EXPECT_EQ(host->Texts(), QStringList{"Nothing is not a valid entry for a range of hectares or ranks!"});
    host->ClearMessages();
    Ask({.hectares = "0", .years = "", .kind = "Species (richness, total)"});
    host->ExpectDialogCancel("CDialogCTHecYearSpecies");
    ASSERT_TRUE(main->SendCommand(33364));
    EXPECT_EQ(host->Texts(), QStringList{"Nothing is not a valid entry for a year or range of years!"});

    // A bound or a plot size that is no number never reaches a statement.
    for (const auto& [hectares, size] : {std::pair{"0:1 OR 1=1", "100"}, std::pair{"0:1", "100 OR 1=1"}}) {
        host->ClearMessages();
        Ask({.hectares = hectares, .years = "2021", .size = size, .kind = "Species (richness, total)"});
        ASSERT_TRUE(main->SendCommand(33364));
        ASSERT_EQ(host->Texts().size(), 1) << hectares;
        EXPECT_TRUE(host->LastText().contains("is not a number")) << host->LastText().toStdString();
        EXPECT_EQ(AnalyseViews(), 0);
    }
}

TEST_F(IndexCrossTablesTest, BatchFileWithThreeRequestsWritesThreeFilesBesideTheDatabase)
{
    // Keywords in another order; the fields follow them.
    const QString control = dir.Write(
        "requests.txt",
        "FileName;KindOfData;ObsID;HecIDs;SubUnits;Years;PlotSize;\r\n"
        "total.txt;\"Species (richness, total)\";7;true;\"0;1;2\";\"2021:2023\";100\r\n"
        "\r\n"
        "ranks.txt;\"Shannon index cover based\";7;false;\"1:3\";\"2021:2023\";100\r\n"
        "z.txt;\"Z-value index\";7;TRUE;\"1:2\";\"2021\";100\r\n");
    AnswerFile(control);
    ASSERT_TRUE(main->SendCommand(33444));
    EXPECT_EQ(host->Messages().front().caption, "Request control");
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Plots", "ControlRequest"), control);

    const Rows total = FileRows(db.File("total.txt"));
    ASSERT_EQ(total.size(), 9u);
    EXPECT_EQ(total[0][0], "Number of species in observatory 7, plot size 100 square meters (all species)");
    EXPECT_EQ(total[2], (QStringList{"0", "1", "A0", " 10x 10", "3", "2", "3", "5", "2.6667", "2.0000", "3.0000"}));
    EXPECT_EQ(total[6][8], "1.8750");

    const Rows ranks = FileRows(db.File("ranks.txt"));
    ASSERT_EQ(ranks.size(), 8u);
    EXPECT_EQ(ranks[4], (QStringList{"2", "3", "A2", " 10x 10", "0.0000", "0.6931", "-1.0000", "0.3466", "0.0000",
                                     "0.6931"}));

    // "TRUE" is not "true": ranks 1 and 2 are the hectares 0 and 1.
    const Rows z = FileRows(db.File("z.txt"));
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z[2].mid(0, 5), (QStringList{"0", "1", "A0", " 10x 10", "0.2218"}));
    EXPECT_EQ(z[3].mid(0, 5), (QStringList{"1", "2", "A1", " 10x 10", "0.1761"}));
    EXPECT_EQ(AnalyseViews(), 0);
}

TEST_F(IndexCrossTablesTest, BatchRunsNothingWhenALineIsRefused)
{
    const QString& ansi = kAnsiExplanation;
    const QByteArray keywords = "ObsID;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName\n";
    const QByteArray request = "7;true;0;2021;100;\"Species (richness, total)\";a.txt\n";
    struct Case {
        QByteArray text;
        QStringList messages;   // after the explanation
    };
    const Case cases[] = {
        {"ObsID;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName;\n", {"Done"}},
        {"obsid;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName\n7;true;0;2021;100;x;a.txt\n",
         {"The keyword\nobsid\ncan't be interpreted. Please, check your import file.\nValid keywords are: see info "
          "after call\n"}},
        {"ObsID;HecIDs;Years;PlotSize;KindOfData;FileName\n",
         {"Message 245385: The keyword 'Subunits' can't be found.\nPlease, check your file."}},
        {"\xff\xfeObsID;HecIDs\n", {"Error 245381: " + ansi}},
        {QByteArray(1000, 'O') + "\n",
         {"Error 245382: The file contains lines with more than 1000 characters.\nKAVROBase cannot interpret such "
          "long lines."}},
        {keywords + request + "\xff\xfe\n", {"Error 239384: " + ansi, "Canceled"}},
        {keywords + request + QByteArray(1200, 'x') + "\n",
         {"Error 239385: The filter file contains lines with more than 1000 characters.\nKAVROBase cannot interpret "
          "such long lines.",
          "Canceled"}},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        AnswerFile(dir.Write("control.txt", c.text));
        ASSERT_TRUE(main->SendCommand(33444));
        EXPECT_EQ(host->Texts().mid(1), c.messages) << c.text.left(40).toStdString();
        EXPECT_FALSE(QFile::exists(db.File("a.txt")));
    }
}

TEST_F(IndexCrossTablesTest, BatchGoesOnAfterASurplusFieldAndAFailedRequest)
{
    AnswerFile(dir.Write("control.txt", "ObsID;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName\n"
                                        "7;true;0;2021;100;\"Species (richness, total)\";a.txt;surplus\n"
                                        "7;true;0;2021;10000;\"Z-value index\";z.txt\n"
                                        "7;true;1;2021;100;\"Species (richness, total)\";b.txt\n"));
    ASSERT_TRUE(main->SendCommand(33444));
    EXPECT_EQ(host->Texts().mid(1), (QStringList{"Error 345829: No correct offset found!",
                                                 "Error 329189: under construction!", "Done"}));
    EXPECT_EQ(FileRows(db.File("a.txt"))[2].mid(0, 5), (QStringList{"0", "1", "A0", " 10x 10", "3"}));
    EXPECT_FALSE(QFile::exists(db.File("z.txt")));
    EXPECT_EQ(FileRows(db.File("b.txt"))[2].mid(0, 5), (QStringList{"1", "2", "A1", " 10x 10", "2"}));
}

} // namespace
