// The commands of the plots form run through the main frame on the fixture database: the
// Google Earth files, shifting plot numbers, replacing dates and plot numbers, deleting all
// shown plots and creating an observatory.
#include "PlotsFormFixture.h"

#include "plots/DialogCreateObservatory.h"
#include "plots/PlotObservatory.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "support/TextFit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

using plotstest::PlotsFormTest;
using plotstest::TextOf;
using navtest::Count;
using navtest::Exec;

// The name and the point of every place mark, read back with an XML parser.
QStringList PlacemarksOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QXmlStreamReader xml(&file);
    QStringList marks;
    QString name;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            name = xml.readElementText();
        if (xml.isStartElement() && xml.name() == QLatin1String("coordinates"))
            marks << name + u' ' + xml.readElementText();
    }
    if (xml.hasError())
        marks << QStringLiteral("<error> ") + xml.errorString();
    return marks;
}

QString OgrInfo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), path});
    if (!p.waitForFinished(60000))
        return QStringLiteral("<ogrinfo did not run>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PlotsCommandsTest : public PlotsFormTest {
protected:
    void Run(int command)
    {
        ASSERT_TRUE(main->SendCommand(command)) << command;
        shelltest::Flush();
    }
    QString KmlFolder() const { return QFileInfo(db.Path()).absolutePath() + QStringLiteral("/kml"); }
    void Filter(const QString& filter)
    {
        ASSERT_TRUE(CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, view->PlotsSet(), view, nullptr,
                                                                 nullptr));
        view->ShowRecord(view->PlotsSet());
    }
};

TEST_F(PlotsCommandsTest, GoogleEarthWritesBothFilesOpensThemAndKeepsTheEarlierOne)
{
    Exec("UPDATE [Plots] SET [PlotNumber]='A&1', [Locality]='K\xC3\xB6ln' WHERE [PlotNumber]='P3'");
    view->PlotsSet()->Requery();
    GoTo("P1");
    Run(33635);
    const QString one = KmlFolder() + QStringLiteral("/P1.kml");
    ASSERT_TRUE(QFileInfo::exists(one));
    EXPECT_EQ(host->OpenedFiles(), QStringList{one});
    EXPECT_EQ(PlacemarksOf(one), QStringList{"P1 -0.500000,10.100000,0"});
    // The menu item asks first; a second file keeps the first under its backup name.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    Run(33634);
    EXPECT_TRUE(QFileInfo::exists(KmlFolder() + QStringLiteral("/P1Backup1.kml")));
    EXPECT_EQ(host->OpenedFiles().size(), 2);

    Run(33637);
    const QString all = KmlFolder() + u'/' + QFileInfo(db.Path()).completeBaseName() + QStringLiteral(".kml");
    const QStringList marks = PlacemarksOf(all);
    ASSERT_EQ(marks.size(), 5) << marks.join(u'|').toStdString();
    EXPECT_TRUE(marks.contains("P1 -0.500000,10.1000000"));
    EXPECT_TRUE(marks.contains("A&1 0.000000,0.0000000"));
    QFile bytes(all);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray text = bytes.readAll();
    EXPECT_TRUE(text.contains("<name>A&amp;1</name>"));
    EXPECT_TRUE(text.contains("K\xC3\xB6ln</description>\r\n"));

    // GDAL reads both forms: every place mark with its point.
    const QString ogrAll = OgrInfo(all);
    EXPECT_EQ(ogrAll.count(QRegularExpression(QStringLiteral("POINT[ Z]*\\("))), 5) << ogrAll.toStdString();
    EXPECT_TRUE(ogrAll.contains(QRegularExpression(QStringLiteral("POINT[ Z]*\\(-0.5 10.1"))));
    EXPECT_TRUE(ogrAll.contains(QStringLiteral("A&1")));
    const QString ogrOne = OgrInfo(one);
    EXPECT_TRUE(ogrOne.contains(QRegularExpression(QStringLiteral("POINT[ Z]*\\(-0.5 10.1"))))
        << ogrOne.toStdString();
}

TEST_F(PlotsCommandsTest, AKmlFileThatCannotBeWrittenIsReportedAndNotOpened)
{
    QDir().mkpath(KmlFolder());
    // The file's place is a link into a folder that does not exist.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent-kavro-folder/P2.kml"), KmlFolder() + "/P2.kml"));
    GoTo("P2");
    Run(33635);
    EXPECT_TRUE(host->OpenedFiles().isEmpty());
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->LastText().startsWith("Error 552713: The file\n")) << host->LastText().toStdString();
}

TEST_F(PlotsCommandsTest, ShiftingPlotNumbersIsAllOrNothing)
{
    navtest::AddPlots({"1", "2", "007"});
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('1', '20240601', 'R-1')");
    view->PlotsSet()->Requery();
    auto type = [this](const QString& value) {
        host->ExpectDialog("CDialogOneEditField", [value](ui::DialogBase& d) {
            static_cast<CDialogOneEditField&>(d).m_strValue = value;
            return ui::Answer::Ok;
        });
    };
    // A value that is no number is asked again; then "1" meets plot 2.
    type("abc");
    type("1");
    Run(33200);
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_EQ(host->Texts()[0], "The entry isn't a numeric value!\nPlease try again.");
    EXPECT_TRUE(host->Texts()[1].startsWith("Message 782398: Unable to replace plot number\n"
                                            "plot number (old): 1\nPlot number (new): 2\n"))
        << host->Texts()[1].toStdString();
    EXPECT_EQ(Count("Plots", "[PlotNumber] IN ('1','2','007')"), 3);
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Releves] WHERE [ReleveNumber]='R-1'"), "1");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("PlotsToDoShift", "Value", ""), "1");

    host->ClearMessages();
    type("10");
    Run(33200);
    EXPECT_EQ(Count("Plots", "[PlotNumber] IN ('11','12','017')"), 3);
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [Releves] WHERE [ReleveNumber]='R-1'"), "11");
    // The plots that are no numbers stay as they were and are counted.
    EXPECT_EQ(Count("Plots", "[PlotNumber] IN ('P1','P2','P3','P4','unspecified')"), 5);
    EXPECT_EQ(host->Texts(), QStringList{"5 plot number(s) are not numbers and were left as they were."});

    // The shift value is the leading number of the text: "2,5" shifts by 2.
    host->ClearMessages();
    type("2,5");
    Run(33200);
    EXPECT_EQ(Count("Plots", "[PlotNumber] IN ('13','14','019')"), 3);
}

TEST_F(PlotsCommandsTest, ReplacingADateChecksItAndChangesEveryTableOfThePair)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Poa')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber], [Date]) VALUES ('P1', '20240601')");
    Exec("INSERT INTO [Animals] ([PlotNumber], [Date]) VALUES ('P1', '20240601')");
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P1', '20250601')");
    GoTo("P1");
    auto type = [this](const QString& value) {
        host->ExpectDialog("CDialogOneEditField", [value](ui::DialogBase& d) {
            static_cast<CDialogOneEditField&>(d).m_strValue = value;
            return ui::Answer::Ok;
        });
    };
    type("2024-07-15");
    type(" 20240715");   // taken as typed: the blank is no date
    type("20240715");
    Run(32949);
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[0].startsWith("The date must have the form yyyymmdd"));
    EXPECT_TRUE(host->Texts()[1].startsWith("The date must have the form yyyymmdd"));
    EXPECT_EQ(TextOf("SELECT [Date] FROM [Plots] WHERE [PlotNumber]='P1'"), "20240715");
    for (const char* table : {"Releves", "Species", "LowerPlants", "Animals"})
        EXPECT_EQ(Count(table, "[PlotNumber]='P1' AND [Date]='20240715'"), 1) << table;
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1'"), 3);
    EXPECT_EQ(Count("Habitats", "[Date]='20250601'"), 1);

    // An empty old date matches Null and the empty text.
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P2', NULL)");
    Exec("INSERT INTO [LandUses] ([PlotNumber], [Date]) VALUES ('P2', '')");
    Exec("UPDATE [Plots] SET [Date]='' WHERE [PlotNumber]='P2'");
    view->PlotsSet()->Requery();
    GoTo("P2");
    host->ClearMessages();
    type("20200101");
    Run(32949);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'|').toStdString();
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='P2' AND [Date]='20200101'"), 1);
    EXPECT_EQ(Count("LandUses", "[PlotNumber]='P2' AND [Date]='20200101'"), 1);
}

TEST_F(PlotsCommandsTest, ReplacingAPlotNumberKeepsAPlotThatIsStillReferred)
{
    auto replace = [this](int from, int to) {
        host->ExpectDialog("CDialogTwoComboBoxes", [from, to](ui::DialogBase& d) {
            auto& t = static_cast<CDialogTwoComboBoxes&>(d);
            t.m_nSelectionOne = from;
            t.m_nSelectionTwo = to;
            t.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
            static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
            return ui::Answer::Ok;
        });
    };
    // P1 has additional points, which the replacement does not move: P1 stays.
    Exec("INSERT INTO [PlotAdditionalPoints] ([PlotNumber]) VALUES ('P1')");
    GoTo("P1");
    replace(0, 2);   // P1 -> P3 in the sorted list P1, P2, P3, P4, unspecified
    Run(33093);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P3'"), 3);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P1'"), 1);
    EXPECT_EQ(Count("PlotAdditionalPoints", "[PlotNumber]='P1'"), 1);
    // Nothing refers to P2 any more after its replacement: it goes.
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P2', '20240101')");
    GoTo("P2");
    replace(1, 3);
    Run(33093);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P2'"), 0);
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='P4'"), 1);
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P4");
}

TEST_F(PlotsCommandsTest, AReplacedPlotNumberThatTheFilterCannotFindAgainEndsWithoutDone)
{
    // P3 becomes P4, which the filter does not show, and no plot of the filter is at or after P3.
    Filter("[PlotNumber] IN ('P1','P3')");
    GoTo("P3");
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& t = static_cast<CDialogTwoComboBoxes&>(d);
        t.m_nSelectionOne = 2;
        t.m_nSelectionTwo = 3;
        t.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
        return ui::Answer::Ok;
    });
    Run(33093);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P3'"), 0);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_EQ(host->LastText(), "Error 997765: something wrong to find the plotnumber");
    EXPECT_FALSE(host->Texts().contains("Done"));
}

TEST_F(PlotsCommandsTest, ReplaceCharactersReportsARecordNotFoundEvenWithoutFilter)
{
    Exec("UPDATE [Plots] SET [Locality]='x' WHERE [PlotNumber] IN ('P2','P3')");
    Filter("[Locality]='x'");
    GoTo("P2");
    // The shown record goes behind the form's back; the replacement empties the filter.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P2'");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[Locality]")
                d.m_nSelection = r;
        d.m_strEditOne = "x";
        d.m_strEditTwo = "y";
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    Run(33501);
    EXPECT_EQ(Count("Plots", "[Locality]='y'"), 1);
    EXPECT_TRUE(host->Texts().contains("Error 687349: Something wrong.")) << host->Texts().join(u'|').toStdString();
    EXPECT_EQ(view->PlotsSet()->m_strFilter, "");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "FilterPlotsKindOf", "?"),
              "FilterNoPlots");
}

TEST_F(PlotsCommandsTest, TrimmingThatEmptiesTheFilterShowsTheRecordWithoutFilter)
{
    Exec("UPDATE [Plots] SET [Locality]=' x' WHERE [PlotNumber] IN ('P2','P3')");
    Filter("[Locality]=' x'");
    GoTo("P3");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[Locality]")
                d.m_nSelection = r;
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    Run(33089);
    EXPECT_EQ(Count("Plots", "[Locality]='x'"), 2);
    EXPECT_EQ(host->Texts(), QStringList{"Done,\n2 records have been changed."});
    EXPECT_EQ(view->PlotsSet()->m_strFilter, "");
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P3");
    EXPECT_EQ(view->HeaderBar().filterInfo->text(), "no filter");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "FilterPlotsKindOf", "?"),
              "FilterNoPlots");
}

TEST_F(PlotsCommandsTest, DeleteAllShownTakesEveryLinkedTableAndRefusesAnEmptyFilter)
{
    auto confirm = [this] {
        host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
            auto& t = static_cast<CDialogDeleteAll&>(d);
            EXPECT_EQ(t.m_strCaption, "Delete all records in the current filter");
            EXPECT_EQ(t.m_strInfo,
                      "The function deletes all records in the current filter and all records with the same plot "
                      "numbers in [Habitats],[Land uses],[Releves],[Species],[Individuals] and [Photographs].\n\n"
                      "If the backup check box is marked then a backup file will be created. You will find the "
                      "backup file as <name>Backup1.sqlite (or 2,3 and so on) in the same folder where your "
                      "original database <name>.sqlite is located.\n\nDo you really want this now? To ensure "
                      "your wish, you will get a password box. Use the password 'Zapnik'.");
            t.m_strWord = QStringLiteral("Zapnik");
            t.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    };
    confirm();
    Run(33017);
    EXPECT_TRUE(host->LastText().startsWith("The filter criterion is empty."));
    EXPECT_EQ(Count("Plots"), 5);

    for (const char* table : {"LowerPlants", "Animals", "Species", "Habitats"})
        Exec(QStringLiteral("INSERT INTO [%1] ([PlotNumber], [Date]) VALUES ('P1', '20240601')").arg(table));
    Exec("INSERT INTO [PlotAdditionalPoints] ([PlotNumber]) VALUES ('P1')");
    Exec("INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('P2', '20240601')");
    Filter("[PlotNumber] IN ('P1','unspecified')");
    host->ClearMessages();
    confirm();
    Run(33017);
    EXPECT_EQ(host->LastText(), "Done");
    for (const char* table : {"Releves", "LowerPlants", "Animals", "Species", "Habitats", "PlotAdditionalPoints"})
        EXPECT_EQ(Count(table, "[PlotNumber]='P1'"), 0) << table;
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='P2'"), 1);
    // The reserved plot is made again; the count is that of the remaining plots plus one.
    EXPECT_EQ(Count("Plots", "[PlotNumber]='unspecified'"), 1);
    EXPECT_EQ(Count("Plots"), 4);
    EXPECT_TRUE(view->PlotsSet()->m_strFilter.isEmpty());
}

TEST_F(PlotsCommandsTest, SelectionFilterAndArrangementCommands)
{
    // Select all marks the plots of the filter.
    Filter("[PlotNumber] IN ('P1','P2')");
    Run(32960);
    EXPECT_EQ(Count("Plots", "[Selection]<>0"), 2);
    EXPECT_EQ(view->PlotsSet()->GetRecordCount(), 2);
    // Selecting or deselecting through a filter on [Selection] goes on showing the same
    // plots through [SelectionTemp], and says so.
    for (const bool select : {true, false}) {
        Filter("[Selection]=TRUE");
        GoTo("P2");
        Run(select ? 32960 : 32961);
        EXPECT_EQ(Count("Plots", "[Selection]<>0"), select ? 2 : 0) << select;
        EXPECT_EQ(view->PlotsSet()->m_strFilter, "[SelectionTemp]=TRUE") << select;
        EXPECT_EQ(view->PlotsSet()->GetRecordCount(), 2) << select;
        EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P2") << select;
        EXPECT_EQ(Count("Plots", "[SelectionTemp]<>0"), 2) << select;
        EXPECT_EQ(view->HeaderBar().filterInfo->text(), "Standard: Plots.SelectionTemp=true") << select;
    }
    // No filter keeps the shown plots marked and says so on a yellow ground.
    Filter("[PlotNumber] IN ('P1','P2')");
    Exec("UPDATE [Plots] SET [SelectionTemp]=0, [SelectionTemp_2]=0");
    Run(32885);
    EXPECT_EQ(Count("Plots", "[SelectionTemp]<>0 AND [SelectionTemp_2]<>0"), 2);
    EXPECT_TRUE(view->PlotsSet()->m_strFilter.isEmpty());
    EXPECT_EQ(view->HeaderBar().filterInfo->text(), "no filter");
    EXPECT_EQ(view->HeaderBar().filterInfo->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(view->HeaderBar().sortInfo->palette().color(QPalette::Window), QColor(0, 0, 255));

    // F7 without a stored number cuts nothing; the plots are sorted by the result.
    Exec("UPDATE [Plots] SET [PlotNumber]='12A' WHERE [PlotNumber]='P3'");
    view->PlotsSet()->Requery();
    Run(33090);
    EXPECT_DOUBLE_EQ(plotstest::Real("SELECT [NumericOrder] FROM [Plots] WHERE [PlotNumber]='12A'"), 12.0);
    EXPECT_DOUBLE_EQ(plotstest::Real("SELECT [NumericOrder] FROM [Plots] WHERE [PlotNumber]='P4'"), 4.0);
    EXPECT_EQ(view->PlotsSet()->m_strSort, "[NumericOrder]");
    const Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("SortCPlotsSet", "EntryField0", ""), "Numerical order");
    EXPECT_EQ(profile.GetString("SortCPlotsSet", "Direction0", ""), "ascend");
}

// --- create observatory ---

// A generator of a fixed list of numbers.
plotgeo::Uniform Draws(std::vector<double> values)
{
    auto list = std::make_shared<std::vector<double>>(std::move(values));
    auto at = std::make_shared<std::size_t>(0);
    return [list, at] { return *at < list->size() ? (*list)[(*at)++] : 0.5; };
}

struct MadePlot {
    QString number;
    int hectare, rank;
    double size, length, cornerLat, cornerLon, centreLat, centreLon;
};

std::vector<MadePlot> PlotsOf(const QString& obs)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            "SELECT [PlotNumber], [KavHa], [KavRank], [PlotSize], [PlotLength], [LatiDecimalDegreeCornerPoint], "
            "[LongDecimalDegreeCornerPoint], [LatiDecimalDegreeCenterPoint], [LongDecimalDegreeCenterPoint] "
            "FROM [Plots] WHERE [KavObs]=" + dao::QuoteText(obs) + " ORDER BY [ID]");
    std::vector<MadePlot> plots;
    for (; !rs.IsEOF(); rs.MoveNext())
        plots.push_back({rs.GetFieldValue(0).ToText(), int(rs.GetFieldValue(1).ToLong()),
                         int(rs.GetFieldValue(2).ToLong()), rs.GetFieldValue(3).ToDouble(),
                         rs.GetFieldValue(4).ToDouble(), rs.GetFieldValue(5).ToDouble(), rs.GetFieldValue(6).ToDouble(),
                         rs.GetFieldValue(7).ToDouble(), rs.GetFieldValue(8).ToDouble()});
    rs.Close();
    return plots;
}

plotgeo::Point Moved(plotgeo::Point p, double south, double east)
{
    plotgeo::MoveByMetres(p.lat, p.lon, south, east);
    return p;
}

TEST_F(PlotsCommandsTest, AnObservatoryOfTwoLevelsOnAFixedDraw)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('T1')");
    plotobs::Design d;
    d.obsId = "T1";
    d.firstPlotNumber = "O1";
    d.nsLength = d.weLength = 1000.0;
    d.latitude = -20.0;
    d.longitude = 15.0;
    d.levels = {{100.0, 100.0, 3}, {10.0, 10.0, 2}};
    // Level 1 draws hectares 5, 0 and 99 (a discarded number before each), level 2 the
    // sub-units 49 and 0.
    const plotobs::Result r =
        plotobs::CreateObservatory(d, Draws({0.9, 0.055, 0.9, 0.0, 0.9, 0.999, 0.9, 0.5, 0.9, 0.0}));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.made, 10);
    const std::vector<MadePlot> p = PlotsOf("T1");
    ASSERT_EQ(p.size(), 10u);
    const struct {
        const char* number;
        int hectare, rank;
        double size, length;
    } expected[] = {
        {"O1", -1, 0, 1e6, 1000}, {"O2", 0, 2, 1e4, 100}, {"O3", 5, 1, 1e4, 100}, {"O4", 99, 3, 1e4, 100},
        // The parents in the order of their corners: the southern hectare 99 first.
        {"O5", 99, 3, 100, 10},   {"O6", 99, 3, 100, 10}, {"O7", 0, 2, 100, 10},  {"O8", 0, 2, 100, 10},
        {"O9", 5, 1, 100, 10},    {"O10", 5, 1, 100, 10},
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].number, expected[i].number) << i;
        EXPECT_EQ(p[i].hectare, expected[i].hectare) << i;
        EXPECT_EQ(p[i].rank, expected[i].rank) << i;
        EXPECT_DOUBLE_EQ(p[i].size, expected[i].size) << i;
        EXPECT_DOUBLE_EQ(p[i].length, expected[i].length) << i;
    }
    const plotgeo::Point anchor{-20.0, 15.0};
    EXPECT_EQ(p[0].cornerLat, -20.0);
    EXPECT_EQ(p[1].cornerLon, 15.0);
    // Hectare 5: five hectares east; hectare 99: nine rows south, then nine hectares east.
    EXPECT_NEAR(p[2].cornerLon, Moved(anchor, 0, 500).lon, 1e-9);
    const plotgeo::Point h99 = Moved(Moved(anchor, 900, 0), 0, 900);
    EXPECT_NEAR(p[3].cornerLat, h99.lat, 1e-9);
    EXPECT_NEAR(p[3].cornerLon, h99.lon, 1e-9);
    // Sub-unit 49 of hectare 99: four rows south, nine columns east; centres 5 m further.
    const plotgeo::Point s49 = Moved(Moved(h99, 40, 0), 0, 90);
    EXPECT_NEAR(p[5].cornerLat, s49.lat, 1e-9);
    EXPECT_NEAR(p[5].cornerLon, s49.lon, 1e-9);
    EXPECT_NEAR(p[5].centreLat, Moved(s49, 5, 5).lat, 1e-9);
    EXPECT_NEAR(p[5].centreLon, Moved(s49, 5, 5).lon, 1e-9);
    EXPECT_NEAR(p[0].centreLat, -20.0 - 500 * 360.0 / plotgeo::kEarthCircumference, 1e-12);
}

TEST_F(PlotsCommandsTest, ObservatoryDesignsThatCannotBeMadeLeaveNothing)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('T1')");
    plotobs::Design d;
    d.obsId = "T1";
    d.firstPlotNumber = "O1";
    d.nsLength = d.weLength = 1000.0;
    d.latitude = 10.0;
    d.levels = {{100.0, 100.0, 101}};
    int draws = 0;
    auto counted = [&draws] { return (++draws % 97) / 97.0; };
    plotobs::Result r = plotobs::CreateObservatory(d, counted);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.startsWith("Error 291895:")) << r.error.toStdString();
    d.levels = {{0.0, 100.0, 1}};
    EXPECT_TRUE(plotobs::CreateObservatory(d, counted).error.startsWith("Error 291893:"));
    d.levels = {{100.0, 100.0, 1}};
    d.latitude = 89.5;
    EXPECT_TRUE(plotobs::CreateObservatory(d, counted).error.startsWith("Error 291896:"));
    EXPECT_EQ(draws, 0);
    draws = 0;
    // The third plot number is longer than the field takes: the whole run is undone.
    d.latitude = 10.0;
    d.firstPlotNumber = "ABCDEFGHIJ98";
    d.levels = {{100.0, 100.0, 3}};
    r = plotobs::CreateObservatory(d, counted);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.startsWith("Error 329178:\n")) << r.error.toStdString();
    EXPECT_EQ(PlotsOf("T1").size(), 0u);
}

TEST_F(PlotsCommandsTest, CreateObservatoryThroughItsDialog)
{
    // "unknown" is refused and the dialog comes again; then a design of 1 + 4 plots.
    host->ExpectDialog("CDialogCreateObservatory", [](ui::DialogBase&) { return ui::Answer::Ok; });
    host->ExpectDialog("CDialogCreateObservatory", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateObservatory&>(base);
        d.SelectObservatory("S45");
        d.Edit(1012)->setText("1000");
        d.LeaveEdit(1012);
        d.Edit(1011)->setText("1000");
        d.LeaveEdit(1011);
        d.Edit(1013)->setText("-22.5");
        d.LeaveEdit(1013);
        d.Edit(1015)->setText("H1");
        d.m_FirstPlotNumber = "H1";
        d.AddRow();
        // Row 1 offers the 16 divisors of 1000, four characters wide; 100 x 100 gives 100 ranks.
        EXPECT_EQ(d.RowList(0, 0)->count(), 16);
        EXPECT_EQ(d.RowList(0, 0)->itemText(0), "   1");
        d.SelectRowNS(0, d.RowList(0, 0)->findText(" 100"));
        d.SelectRowWE(0, d.RowList(0, 1)->findText(" 100"));
        EXPECT_EQ(d.RowList(0, 2)->count(), 100);
        d.SelectRowRank(0, 3);
        // Shown, each caption and field holds its text, the anchor point's longest included.
        d.show();
        const QStringList cut = test::CutTexts(&d);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        return ui::Answer::Ok;
    });
    Run(33341);
    ASSERT_GE(host->Texts().size(), 3);
    EXPECT_TRUE(host->Texts()[0].startsWith("The ObsID must not be the default 'unknown'."));
    // S45 holds the plot P1: the question about adding plots is answered Yes.
    EXPECT_TRUE(host->Texts()[1].startsWith("The ObsID you typed in exists already in the database."));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("Plots", "[KavObs]='S45' AND [PlotLength]=100"), 4);
    EXPECT_EQ(Count("Plots", "[KavObs]='S45' AND [KavHa]=-1 AND [PlotSize]=1000000"), 1);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("CreateObs", "LengthNS01", ""), "10");
}

} // namespace
