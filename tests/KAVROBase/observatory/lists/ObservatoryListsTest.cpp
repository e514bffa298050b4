// The lists over whole observatories: dominant families, the frequencies of life cycles
// and life forms, the cover of life forms.

#include "ListsFixture.h"

#include <QFileInfo>

namespace {

using namespace liststest;
using Rows = std::vector<QString>;

TEST_F(ListsTest, DominantFamiliesRankByRichnessAndTakeAnObservatoryNamedTwiceOnce)
{
    for (int id : {33450, 33451, 33499, 33503, 33654, 33656, 32894, 32914, 32895, 32898, 32917, 32897, 33251})
        EXPECT_TRUE(Enabled(id)) << id;
    AnswerEntry("7;7:7;100");
    ASSERT_TRUE(Run(33450));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"Dominant families (species richness)||", "Observatory|Family|Frequency",
                                         "7|Poaceae|3", "7|Asphodelaceae|1", "7|Fabaceae|1", "7|Zygophyllaceae|1",
                                         "100|Poaceae|1"}));
    // The marks stay as the last observatory left them; the work file is gone.
    EXPECT_EQ(Count("Species", "[SelectionTemp]"), 1);
    EXPECT_FALSE(QFileInfo::exists(observatory::lists::WorkDatabase::PathOf("TempListTemp98202809", false)));
}

TEST_F(ListsTest, DominantFamiliesByCoverGiveSharesTiesByNameAndAnEmptyEntryAsksAgain)
{
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        static_cast<CDialogOneEditField&>(d).m_strValue = "  ";
        return ui::Answer::Ok;
    });
    AnswerEntry("12;99");
    ASSERT_TRUE(Run(33451));
    EXPECT_EQ(host->Texts().first(), "Nothing is not a valid entry!");
    EXPECT_EQ(Joined(ShownRows()), (Rows{"Dominant families (cover)||", "Observatory|Family|Cover", "12|Poaceae|50.00",
                                         "12|Zygophyllaceae|50.00"}));
}

TEST_F(ListsTest, DominantFamiliesWithoutPreviewWriteTheFile)
{
    const QString out = File("families.txt");
    AnswerEntry("12", false);
    host->QueueFile(out);
    ASSERT_TRUE(Run(33450));
    EXPECT_EQ(host->LastText(), "Done");
    const std::vector<QStringList> lines = FileRows(out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].join('|'), "Observatory|Family|Frequency");
    EXPECT_EQ(lines[3].join('|'), "12|Zygophyllaceae|1");
}

TEST_F(ListsTest, LifeCycleFrequenciesPerObservatoryCountEachNameOnce)
{
    AnswerEntry("7;12;99;12");
    ASSERT_TRUE(Run(33499));
    EXPECT_EQ(Joined(ShownRows()),
              (Rows{"Frequencies of annual and perennial species per observatory|||||",
                    "ObsID|Name of observatory|#species|#annual|#perennial|#unknown", "7|Kleinfontein|6|2|4|0",
                    "12|Rooisand|2|2|0|0", "99||0|0|0|0"}));
}

TEST_F(ListsTest, LifeCycleFrequenciesPerPlotFollowTheFilterAndSort)
{
    Filter("[KavObs]='7' AND [KavHa]=0");
    AnswerInfo(true);
    ASSERT_TRUE(Run(33503));
    const std::vector<QStringList> rows = ShownRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].mid(0, 4).join('|'), "PNo|ObsID|Name of observatory|Size");
    const QString expected[] = {"A0|7|Kleinfontein|100|4|2|2|0", "B0|7|Kleinfontein|1000|6|2|4|0",
                                "C0|7|Kleinfontein|10|1|1|0|0", "D0|7|Kleinfontein|1|1|1|0|0"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((rows[size_t(i) + 2].mid(0, 4) + rows[size_t(i) + 2].mid(6)).join('|'), expected[i]);
}

TEST_F(ListsTest, ThePlotsListOffersTheLifeCycleListsOnItsOwnSet)
{
    Filter("[KavObs]='12'");
    ASSERT_TRUE(main->SendCommand(32789));
    shelltest::Flush();
    ASSERT_TRUE(main->GetActiveView()->inherits("CPlotsListView"));
    EXPECT_TRUE(Enabled(33499));
    AnswerInfo(true);
    ASSERT_TRUE(main->SendCommand(33503));
    shelltest::Flush();
    const std::vector<QStringList> rows = ShownRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ((rows[2].mid(0, 4) + rows[2].mid(6)).join('|'), "R1|12|Rooisand|100.05|1|1|0|0");
    EXPECT_EQ((rows[3].mid(0, 4) + rows[3].mid(6)).join('|'), "R2|12|Rooisand|100|1|1|0|0");
}

// One observatory per life-form code, each with one plot and one species of that code.
struct CodeCase {
    const char* code;
    const char* frequencyGroup;   // the column of the frequency list that counts it
    const char* coverGroup;       // the group of the cover list (codes compared exactly)
};

TEST_F(ListsTest, LifeFormGroupsOfTheCodes)
{
    const CodeCase cases[] = {
        {"Pnan/T", "#P", "P"}, {"Cmes/Hper", "#C", "C"}, {"Hper/T", "#H", "H"},   {"G/Hper", "#G", "G"},
        {"T/Cmes", "#T", "T"}, {"Moss", "#other", "other"}, {"pnan", "#P", "other"}, {"Xyz", nullptr, "other"},
    };
    int n = 0;
    for (const CodeCase& c : cases) {
        ++n;
        const QString plot = QStringLiteral("L%1").arg(n);
        const QString name = QStringLiteral("Species %1").arg(n);
        Exec(QStringLiteral("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('%1')").arg(plot));
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('%1','%1',100)").arg(plot));
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('%1')").arg(name));
        Exec(QStringLiteral("INSERT INTO [Taxa] ([SpeciesName],[LifeForm]) VALUES ('%1','%2')").arg(name, c.code));
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('%1','20240101','%2',40)")
                 .arg(plot, name));
    }
    AnswerEntry("L1:L8");
    ASSERT_TRUE(Run(33654));
    const std::vector<QStringList> rows = ShownRows();
    ASSERT_EQ(rows.size(), 10u);
    const QStringList headers = rows[1];
    EXPECT_EQ(headers.join('|'), "ObsID|Name of observatory|#Total|#Woody|#Herb|#P|#C|#H|#G|#T|#other");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QStringList& row = rows[i + 2];
        EXPECT_EQ(row[0], QStringLiteral("L%1").arg(i + 1));
        EXPECT_EQ(row[2], "1") << cases[i].code;
        for (int col = 5; col < 11; ++col)
            EXPECT_EQ(row[col], cases[i].frequencyGroup && headers[col] == QLatin1String(cases[i].frequencyGroup) ? "1" : "0")
                << cases[i].code << " " << headers[col].toStdString();
        const bool woody = row[5] == "1" || row[6] == "1";
        EXPECT_EQ(row[3], woody ? "1" : "0") << cases[i].code;
    }
    // The cover list compares the codes exactly: the whole cover lies in its group.
    AnswerCover("L1:L8", true, false, false, QString(), false);
    ASSERT_TRUE(Run(33656));
    const std::vector<QStringList> cover = ShownRows();
    ASSERT_EQ(cover.size(), 10u);
    const char* groups[] = {"P", "C", "H", "G", "T", "other"};
    for (size_t i = 0; i < std::size(cases); ++i)
        for (int g = 0; g < 6; ++g)
            EXPECT_EQ(cover[i + 2][24 + g], QLatin1String(groups[g]) == QLatin1String(cases[i].coverGroup) ? "100.00" : "0.00")
                << cases[i].code << " group " << groups[g];
}

TEST(CoverPlotSizes, PiecesAreNumbersOrRefused)
{
    struct Case {
        bool hundred, thousand, other;
        const char* size;
        bool ok;
        QList<double> sizes;
    };
    const Case cases[] = {
        {true, true, true, "", true, {100, 1000}},   // the stored defaults
        {false, false, true, "", true, {}},          // every size
        {true, false, true, " 400 ", true, {100, 400}},
        {false, true, true, "250; 12.5", true, {1000, 250, 12.5}},
        {true, true, false, "abc", true, {100, 1000}},
        {true, false, true, "abc", false, {}},
        {false, false, true, "100;;200", false, {}},
        {false, false, true, "100;", false, {}},
        {false, false, true, "1,5", false, {}},
    };
    for (const Case& c : cases) {
        QList<double> sizes;
        QString error;
        EXPECT_EQ(observatory::lists::CoverPlotSizes(c.hundred, c.thousand, c.other, c.size, sizes, error), c.ok) << c.size;
        EXPECT_EQ(std::vector<double>(sizes.begin(), sizes.end()), std::vector<double>(c.sizes.begin(), c.sizes.end()))
            << c.size;
        EXPECT_EQ(error.isEmpty(), c.ok) << c.size;
    }
}

TEST_F(ListsTest, CoverOfLifeFormsMeansOverTheRelevesOfTheChosenSizes)
{
    AnswerCover("7;7", false, true, true, QString(), true);
    ASSERT_TRUE(Run(33656));
    EXPECT_EQ(Joined(ShownRows()).at(1),
              "ObsID|Name of observatory|#N|#Wo|#He|#P|#C|#H|#G|#T|#O|mP|mC|mH|mG|mT|mO|mTC|aP|aC|aH|aG|aT|aO|rP|rC|rH|rG|rT|rO");
    EXPECT_EQ(Joined(ShownRows()),
              (Rows{"Cover values of life forms per observatory" + QString(29, u'|'),
                    Joined(ShownRows()).at(1),
                    "7|Kleinfontein|6|2|4|2|0|2|0|2|0|1.00|0.00|1.00|0.00|1.25|0.00|44.50|16.25|0.00|20.00|0.00|8.25|0.00|"
                    "31.07|0.00|31.43|0.00|37.50|0.00"}));
    // "Keep temporary file" keeps the work database beside the database.
    const QString kept = File("CoverOfLifeForms962864.sqlite");
    ASSERT_TRUE(QFileInfo::exists(kept));
    dao::Database work;
    work.Open(kept, false, true);
    dao::Recordset rs(&work);
    rs.Open(dao::dbOpenSnapshot, "SELECT COUNT(*) FROM [Y_OPDSTLAR]", dao::dbReadOnly);
    EXPECT_EQ(rs.GetFieldValue(0).ToLong(), 4 * 6);
}

TEST_F(ListsTest, CoverOfLifeFormsCapsTheTotalOnlyAndShowsEmptyObservatoriesAsZeros)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('99')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('Z1','99',100)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z1','20240101','Poa annua',80)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z1','20240101','Tribulus terrestris',70)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z1','20240101','Acacia erioloba',10)");
    AnswerCover("99;100", true, false, false, QString(), false);
    ASSERT_TRUE(Run(33656));
    const std::vector<QStringList> rows = ShownRows();
    ASSERT_EQ(rows.size(), 4u);
    // Total 160 is taken as 100; the therophytes keep their 150, a share of 150 %.
    EXPECT_EQ(rows[2].mid(17).join('|'), "100.00|10.00|0.00|0.00|0.00|150.00|0.00|10.00|0.00|0.00|0.00|150.00|0.00");
    EXPECT_EQ(rows[3].join('|'), "100|Far away" + QString("|0").repeated(9) + QString("|0.00").repeated(19));
    EXPECT_FALSE(QFileInfo::exists(observatory::lists::WorkDatabase::PathOf("CoverOfLifeForms962864", false)));
}

TEST_F(ListsTest, CoverOfLifeFormsTakeRecordsWithoutDateAsOneReleveAndLeaveOutEmptyReleves)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('99')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('Z1','99',100)");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('Z2','99',100)");
    // Z1: a Null and an empty date, one relevé of 50; Z2: a relevé without cover.
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z1','','Poa annua',20)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z1',NULL,'Poa pratensis',30)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Z2','20240101','Acacia erioloba',0)");
    AnswerCover("99", true, false, false, QString(), false);
    ASSERT_TRUE(Run(33656));
    const std::vector<QStringList> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].mid(2).join('|'), "2|0|2|0|0|1|0|1|0|0.00|0.00|1.00|0.00|1.00|0.00|50.00|0.00|0.00|30.00|0.00|"
                                        "20.00|0.00|0.00|0.00|60.00|0.00|40.00|0.00");
}

TEST_F(ListsTest, CoverOfLifeFormsRefusesASizeThatIsNoNumberBeforeAnyWorkFile)
{
    AnswerCover("7", false, false, true, "10x10", true);
    host->ExpectDialogCancel("CDialogForLists");
    ASSERT_TRUE(Run(33656));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts().first().startsWith("The plot size '10x10' isn't a number.")) << host->Texts().first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(File("CoverOfLifeForms962864.sqlite")));
    EXPECT_TRUE(ShownRows().empty());
}

} // namespace
