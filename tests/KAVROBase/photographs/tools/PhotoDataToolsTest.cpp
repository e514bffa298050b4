// Fields of the filter's photographs filled from plots, species records and specimens;
// unused species names reset; duplicates marked. Values with apostrophes go into every
// criterion safely, and a refused write changes nothing.
#include "PhotoToolsFixture.h"

#include "platform/Profile.h"
#include "tableau/Zelle.h"

using namespace phototest;

namespace {

// Reads through a recordset of its own, so it sees the stored value and not what the view's set
// holds. An ID without a record gives an empty string.
std::string Of(int32_t id, const char* column)
{
    return PhotoToolsTest::Text(QStringLiteral("SELECT [%1] FROM [Photographs] WHERE [ID]=%2")
                                    .arg(QLatin1String(column))
                                    .arg(id))
        .toStdString();
}

} // namespace

TEST_F(PhotoToolsTest, ThePlaceOfThePlotIsCopiedIntoItsPhotographs)
{
    Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[Locality]) VALUES ('O''Hara','Namibia',' ')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[Locality]) VALUES ('P2','Namibia','Hill')");
    // AddPhoto quotes its arguments itself, so the plot is passed with one apostrophe, while the
    // literal SQL above has to double it.
    const int32_t a = AddPhoto("a.jpg", "unspecified", "O'Hara");
    Exec("UPDATE [Photographs] SET [Locality]='old' WHERE [ID]=" + QString::number(a));
    // P2 lies in the same country, so if the tool went beyond the filter, this record would show
    // it by a filled Country.
    const int32_t b = AddPhoto("b.jpg", "unspecified", "P2");
    Filter("[PlotNumber]='O''Hara'");
    ui->QueueAnswer(ui::Answer::Yes);
    photos::InsertPlotsInformation(tools);
    EXPECT_EQ(Of(a, "Country"), "Namibia");
    // The locality of the plot is a single blank; it is copied as it stands and replaces 'old'.
    EXPECT_EQ(Of(a, "Locality"), " ");
    EXPECT_EQ(Of(b, "Country"), "unknown");
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(refreshes.back(), std::make_pair(a, int(CH_EDIT_ONE)));
}

TEST_F(PhotoToolsTest, PlotNumbersComeFromTheSpeciesRecordsOfTheCollectionNumber)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1'), ('P2')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')");
    // C1 belongs to one plot and is also the beginning of C12, so a search by prefix would confuse
    // them. C12 stands under P1 twice and under P2 once, which leaves no single plot to take.
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[CollectionNumber]) VALUES "
         "('P1','20200101','Poa annua','C1'), ('P1','20200102','Poa annua','C12'), ('P1','20200103','Poa annua','C12'), "
         "('P2','20200104','Poa annua','C12'), ('P2','20200105','Poa annua','C''5')");
    const int32_t one = AddPhoto("1.jpg");
    const int32_t twelve = AddPhoto("12.jpg");
    const int32_t quote = AddPhoto("5.jpg");
    const int32_t none = AddPhoto("n.jpg");
    // The blanks around the number must not prevent the match: ' C1 ' still has to find C1 and so
    // P1.
    Exec("UPDATE [Photographs] SET [CollectionNumber]=' C1 ' WHERE [ID]=" + QString::number(one));
    Exec("UPDATE [Photographs] SET [CollectionNumber]='C12' WHERE [ID]=" + QString::number(twelve));
    Exec("UPDATE [Photographs] SET [CollectionNumber]='C''5' WHERE [ID]=" + QString::number(quote));
    AnswerInfo(-1, 0);
    photos::GetPlotNumbersFromSpecies(tools);
    EXPECT_EQ(Of(one, "PlotNumber"), "P1");
    EXPECT_EQ(Of(twelve, "PlotNumber"), "unspecified");
    EXPECT_EQ(Of(quote, "PlotNumber"), "P2");
    EXPECT_EQ(Of(none, "PlotNumber"), "unspecified");
    EXPECT_TRUE(ui->Texts().contains("Something wrong!\nThere are several records with the same collection number: C12"));
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(refreshes.back().second, CH_EDIT_MANY);
}

TEST_F(PhotoToolsTest, TheNewestSpecimenOfTheCollectionNumberNamesThePhotograph)
{
    // Both C7 records match the photograph, and the later [ChangeDate], 20201231 against 20190101,
    // decides for 'New name'.
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName]) VALUES "
         "('C7','20190101','Old name'), ('C7','20201231','New name'), ('C8','2020','')");
    const int32_t seven = AddPhoto("7.jpg");
    Exec("UPDATE [Photographs] SET [CollectionNumber]='C7' WHERE [ID]=" + QString::number(seven));
    AnswerInfo(-1, 0);
    photos::GetSpeciesNamesFromSpecimens(tools);
    EXPECT_EQ(Of(seven, "SpeciesName"), "New name");
    // The test puts no 'New name' into [WorkNames] itself; it has to be there after the run, and
    // once.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='New name'"), "1");
    EXPECT_EQ(ui->LastText(), "Done");

    Exec("DELETE FROM [Specimens]");
    ui->ClearMessages();
    AnswerInfo(-1, 0);
    photos::GetSpeciesNamesFromSpecimens(tools);
    EXPECT_EQ(ui->LastText(), "Error 382368: Something to do!");
}

TEST_F(PhotoToolsTest, NamesThatNoOtherTableUsesBecomeUnspecifiedAfterTheWord)
{
    // 'Used one' is held by a species record and 'Synonym one' as a synonym; either is enough to
    // keep a name. The other two stand just in [WorkNames] and in photographs, which does not
    // count as use.
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Used one'), ('Synonym one'), ('Lonely'), ('O''Neil')");
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20200101','Used one')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[SpeciesValidName]) VALUES ('Synonym one','Used one')");
    const int32_t used = AddPhoto("u.jpg", "Used one");
    const int32_t synonym = AddPhoto("s.jpg", "Synonym one");
    const int32_t lonely = AddPhoto("l.jpg", "Lonely");
    const int32_t quote = AddPhoto("q.jpg", "O'Neil");
    AnswerInfo();
    // The comparison heeds case: the first word differs from the second just in its initial, is
    // refused, and the dialog is asked again.
    AnswerWord("plovk");
    AnswerWord("Plovk");
    photos::ResetUnlinkedSpeciesNames(tools);
    EXPECT_EQ(Of(used, "SpeciesName"), "Used one");
    EXPECT_EQ(Of(synonym, "SpeciesName"), "Synonym one");
    EXPECT_EQ(Of(lonely, "SpeciesName"), "unspecified");
    EXPECT_EQ(Of(quote, "SpeciesName"), "unspecified");
    EXPECT_EQ(ui->Texts(), QStringList({"The password is wrong.", "Done"}));
}

TEST_F(PhotoToolsTest, DuplicatesAreMarkedAcrossTheTableAndOneOfEachGroupTwice)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('A'), ('B')");
    // The first two records share a path, but the filter for species B holds just this one of
    // them; its partner must be found in the whole table.
    const int32_t inFilter = AddPhoto("d'up.jpg", "B");
    const int32_t outside = AddPhoto("d'up.jpg", "A");
    const int32_t single = AddPhoto("single.jpg", "B");
    Filter("[SpeciesName]='B'");
    ui->QueueAnswer(ui::Answer::Yes);
    photos::CheckDuplicates(tools);
    EXPECT_EQ(Of(inFilter, "SelectionTemp") + Of(outside, "SelectionTemp") + Of(single, "SelectionTemp"), "TrueTrueFalse");
    // Of the pair, the second mark goes to one record alone, here the one outside the filter.
    EXPECT_EQ(Of(outside, "SelectionTemp_2") + Of(inFilter, "SelectionTemp_2"), "TrueFalse");
    EXPECT_EQ(set.m_strFilter, "[SelectionTemp]=true");
    Profile p("KAVROBase");
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterPhotographsKindOf"), "FilterStandardPhotographs");
    EXPECT_EQ(p.GetString("FilterCriterion", "FilterStandardPhotographs"), "[SelectionTemp]=TRUE");

    ui->ClearMessages();
    ui->QueueAnswer(ui::Answer::Yes);
    // This filter depends on a column that the tool itself rewrites, so it is refused as invalid.
    Filter("[SelectionTemp_2]=false");
    photos::CheckDuplicates(tools);
    EXPECT_EQ(ui->Messages().back().caption, "Invalid filter expression");

    // The one record in the filter has no partner. The marks of the first run lie outside this
    // filter and must still be cleared, hence the count over the whole table.
    Filter("[ID]=" + QString::number(single));
    ui->ClearMessages();
    ui->QueueAnswer(ui::Answer::Yes);
    photos::CheckDuplicates(tools);
    EXPECT_EQ(ui->LastText(), "There are no duplicates!");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SelectionTemp]<>0 OR [SelectionTemp_2]<>0"), "0");
}
