// Plot numbers from file names of the template "SIZ_NNNN(OO_HH_f).jpg".
#include "PhotoToolsFixture.h"

#include "tableau/Zelle.h"

using namespace phototest;

TEST_F(PhotoToolsTest, TheFileNameTemplateGivesSizeObservatoryAndHectare)
{
    // The three values are read independently: '100-0019(40_21_a).jpg' gives no size but still 40
    // and 21. The prefix 100 stands for size 100 and 101 for 1000; 102 gives 0. A hectare of 0 is
    // valid, so an unreadable one is -1, while an observatory of 0 can mean either '00' or not
    // readable.
    const struct {
        const char* name;
        int size, observatory, hectare;
    } cases[] = {
        {"100_0019(40_21_a).jpg", 100, 40, 21},
        {"101_0007(03_00_b).jpg", 1000, 3, 0},
        {"100_0019(00_21_a).jpg", 100, 0, 21},
        {"100_19(40_21_a).jpg", 100, 0, -1},
        {"100-0019(40_21_a).jpg", 0, 40, 21},
        {"102_0019(40_21_a).jpg", 0, 40, 21},
        {"100_0019(40_2x_a).JPG", 100, 40, -1},
        {"100_0019(40_2_a).jpg", 100, 40, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(photos::PlotSizeOfFileName(c.name), c.size) << c.name;
        EXPECT_EQ(photos::ObservatoryOfFileName(c.name), c.observatory) << c.name;
        EXPECT_EQ(photos::HectareOfFileName(c.name), c.hectare) << c.name;
    }
}

TEST_F(PhotoToolsTest, PhotographsWithoutAPlotGetThePlotOfTheirFileName)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('40')");
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('3')");
    // Sizes are matched with a tolerance: 100.05 passes for 100 and 999.95 for 1000, but 120 does
    // not. Observatory 03 of a file name has to find '3'. 'M3.0' and 'Other' both suit the second
    // file, and 'M3.0' is expected.
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize]) VALUES "
         "('S40.21',  '40', 21, 100.05), ('M40.21', '40', 21, 1000), ('M3.0', '3', 0, 999.95), ('Other', '3', 0, 1000), "
         "('Big', '40', 21, 120)");
    const int32_t small = AddPhoto("pics/100_0019(40_21_a).JPG", "unspecified", "unspecified");
    const int32_t middle = AddPhoto("D:\\old\\101_0007(03_00_b).jpg");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('unknown'), ('Kept')");
    // 'unknown' counts as no plot, just as 'unspecified' does.
    Exec("UPDATE [Photographs] SET [PlotNumber]='unknown' WHERE [ID]=" + QString::number(middle));
    // The short number gives no readable hectare, so no plot is found and 'unknown' is replaced by
    // 'unspecified'.
    const int32_t broken = AddPhoto("100_19(40_21_a).jpg");
    Exec("UPDATE [Photographs] SET [PlotNumber]='unknown' WHERE [ID]=" + QString::number(broken));
    const int32_t kept = AddPhoto("100_0019(40_21_a).jpg", "unspecified", "Kept");
    const int32_t apostrophe = AddPhoto("O'Brien/100_0019(40_21_a).jpg");
    ui->QueueAnswer(ui::Answer::Ok);
    photos::AssignFilesToPlots(tools);
    auto plot = [](int32_t id) { return Text("SELECT [PlotNumber] FROM [Photographs] WHERE [ID]=" + QString::number(id)).toStdString(); };
    EXPECT_EQ(plot(small), "S40.21");
    EXPECT_EQ(plot(middle), "M3.0");
    EXPECT_EQ(plot(broken), "unspecified");
    EXPECT_EQ(plot(kept), "Kept");
    EXPECT_EQ(plot(apostrophe), "S40.21");
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(refreshes.back().second, CH_EDIT_ONE);

    // No record matches, so the tool reports the empty filter.
    Filter("[ID]=0");
    ui->ClearMessages();
    ui->QueueAnswer(ui::Answer::Ok);
    photos::AssignFilesToPlots(tools);
    EXPECT_EQ(ui->LastText(), "Sorry, no records in current filter of [Photographs]");
}
