// The lists of the relevé form: their rows and header texts on the nested-plot fixture,
// the written files byte for byte (ANSI, CR LF), the work files, and the columns that
// must hold every value the lists write.
#include "ReportsFixture.h"

#include "analyse/view/AnalyseView.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"

#include "platform/Num.h"

#include <QDir>

using namespace reportstest;

namespace {

QString WorkFile(const char* stem)
{
    return QDir(QDir::tempPath()).filePath(QString::fromLatin1(stem) + ".sqlite");
}

} // namespace

TEST_F(ReportsTest, TheListOfLinksMarksTheTablesThatHoldTheRelevesPlotAndDate)
{
    Filter("[PlotNumber] IN ('A1','A2')");
    const QString out = dir.File("links.txt");
    AnswerInfo(false);
    host->ExpectDialog("CDialogSelectFile", [&](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = out;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33263));
    shelltest::Flush();
    const QList<QByteArray> lines = test::TempDir::Read(out).split('\n');
    ASSERT_EQ(lines.size(), 9);
    // The empty title row, the three lines of the heading, the columns, one line a relevé.
    EXPECT_EQ(lines[0], ";;;;;;;\r");
    EXPECT_EQ(lines[1], "Links between releves and other views;;;;;;;\r");
    EXPECT_TRUE(lines[3].startsWith("As at "));
    EXPECT_EQ(lines[4], "Releve number;Plot number;Date;Plots;Habit.;Land.;Spec.;Indi.\r");
    // A1's plot record is dated 20100601: the relevé of 2012 has no plot of its date.
    EXPECT_EQ(lines[5], "R1;A1;20100601;P;-;-;S;-\r");
    EXPECT_EQ(lines[6], "R4;A1;20120601;-;-;-;S;-\r");
    EXPECT_EQ(lines[7], "R2;A2;20100601;P;-;-;S;-\r");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(Profile("KAVROBase").GetString("Releves", "ListLinks"), out);
    EXPECT_EQ(Profile("KAVROBase").GetString("Releves", "Preview"), "false");

    // With preview: the rows are coloured, even rows yellow, and the view shows them.
    AnswerInfo(true);
    ASSERT_TRUE(main->SendCommand(33263));
    shelltest::Flush();
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellColour(3, 7), 0xC0C0C0u);
    EXPECT_EQ(t.GetCellColour(4, 0), 0xFFFFAEu);
    EXPECT_EQ(t.GetCellColour(5, 0), 0xFFFFFFu);
    EXPECT_EQ(t.GetCellRect(4, 1).left, 100);
    EXPECT_EQ(t.GetCellRect(4, 1).top, 64);
    auto* analyse = dynamic_cast<CAnalyseView*>(main->GetActiveView());
    ASSERT_NE(analyse, nullptr);
    EXPECT_EQ(analyse->m_nRows, 7);
    EXPECT_EQ(analyse->m_nColumns, 8);
    EXPECT_EQ(analyse->CurrentLayout(), 321);
}

TEST_F(ReportsTest, SpeciesCoverListsFileTheYearlyCoverOfTheNestedPlots)
{
    Filter(QString());
    EXPECT_EQ(RunToFile(33436),
              "Observatory ID;Observatory name;Hectare;Rank;Year;Cover_10x10;Cover_20x50\r\n"
              "S10;Ten;3;1;2010;70.00;71.00\r\n"
              "S10;Ten;3;1;2012;55.50;-1\r\n"
              "S9;Nine;10;2;2010;12.50;-1\r\n");
    EXPECT_EQ(RunToFile(33437),
              "Observatory ID;Observatory name;Hectare;Rank;Cover_10x10 (min);Cover_10x10 (mean);Cover_10x10 (max);"
              "Cover_20x50 (min);Cover_20x50 (mean);Cover_20x50 (max)\r\n"
              "S10;Ten;3;1;55.50;62.75;70.00;71.00;71.00;71.00\r\n"
              "S9;Nine;10;2;12.50;12.50;12.50;-1.00;-1.00;-1.00\r\n");
    EXPECT_EQ(Profile("KAVROBase").GetString("SpeciesCover", "Preview"), "false");
    EXPECT_FALSE(QFile::exists(WorkFile("TempList892797281")));

    // The species filter of the document counts too: only Poa records.
    auto& species = view->KitDocument()->m_SpeciesSet;
    species.m_strFilter = "[SpeciesName] Like 'Poa*'";
    const QList<QByteArray> lines = RunToFile(33436).split('\n');
    EXPECT_EQ(lines[1], "S10;Ten;3;1;2010;60.00;61.00\r");
    species.m_strFilter.clear();

    // Alignments and rectangles of the cells the analysis view draws.
    AnswerInfo(true);
    ASSERT_TRUE(main->SendCommand(33437));
    shelltest::Flush();
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellLong(0, 0), 1);
    EXPECT_EQ(t.GetCellLong(0, 1), 0);
    EXPECT_EQ(t.GetCellLong(0, 9), 2);
    EXPECT_EQ(t.GetCellRect(1, 4).left, 410);
    EXPECT_EQ(t.GetCellRect(1, 4).right, 490);
    EXPECT_EQ(t.GetCellRect(1, 4).top, 32);
    EXPECT_EQ(t.GetCellRect(-1, 4).right, 520);
}

TEST_F(ReportsTest, InventoryCoversShowTheBiomeAndHoldEveryLongitude)
{
    Filter("[PlotNumber] IN ('A1','A2')");
    // A longitude of 100 degrees west takes 13 characters, an observatory 20.
    Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('S1234567890123456789','Long')");
    Exec("UPDATE [Plots] SET [KavObs]='S1234567890123456789' WHERE [PlotNumber]='A2'");
    EXPECT_EQ(RunToFile(33641),
              "Releve number;Date;Latitude;Longitude;Altitude;ObservatoryID;Biom;Total cover;Cover sum\r\n"
              "R1;20100601;-22.50000000;-100.12345678;400;S10;Savanna;85.00;70.00\r\n"
              "R2;20100601;0.00000000;0.00000000;;S1234567890123456789;;;66.00\r\n"
              "R4;20120601;-22.50000000;-100.12345678;400;S10;Savanna;;55.50\r\n");
    EXPECT_EQ(host->Texts().size(), 1u) << host->Texts().join("\n").toStdString();
    const QList<QByteArray> layers = RunToFile(33641, 1).split('\n');
    EXPECT_EQ(layers[0].count(';'), 17);
    EXPECT_EQ(Profile("KAVROBase").GetString("CoverPerReleveInventoryValues", "LayerInfo"), "true");
}

TEST_F(ReportsTest, AnnualsAndPerennialsCountEachNamedSpeciesOnce)
{
    Filter("[PlotNumber] IN ('A1','A2')");
    EXPECT_EQ(RunToFile(33504),
              "Frequencies of annual and perennial species per relev\xe9;;;;;;;;;;;\r\n"
              "RNo;PNo;Date;ObsID;Name of observatory;Size;Latitude;Longitude;#species;#annual;#perennial;#unknown\r\n"
              "R1;A1;20100601;S10;Ten;100;-22.50000;-100.12346;3;1;1;1\r\n"
              "R2;A2;20100601;S10;Ten;1000;0.00000;0.00000;3;1;1;1\r\n"
              "R4;A1;20120601;S10;Ten;100;-22.50000;-100.12346;1;1;0;0\r\n");
}

TEST_F(ReportsTest, TotalCoverListsTheStructureWithLayersAndTerms)
{
    Filter("[PlotNumber] IN ('A1','A2')");
    Exec("UPDATE [Releves] SET [PlantCommunity]='unknown'");
    EXPECT_EQ(RunToFile(33586),
              "Releve number;Plot number;Date;Latitude;Longitude;Altitude;Total cover\r\n"
              "R1;A1;20100601;-22.50000000;-100.12345678;400;85.00\r\n"
              "R2;A2;20100601;0.00000000;0.00000000;-999;\r\n"
              "R4;A1;20120601;-22.50000000;-100.12345678;400;\r\n");
    const QList<QByteArray> all = RunToFile(33586, 1, 1).split('\n');
    EXPECT_EQ(all[0],
              "Releve number;Plot number;Date;Latitude;Longitude;Altitude;Total cover;Cover sum;0.0-0.5m;0.5-1m;1-2m;"
              "2-5m;5-10m;10-20m;>20m;Max Height;Main Height;Plant formation;Spec. vegetation pattern;Plant community\r");
    EXPECT_EQ(all[1], "R1;A1;20100601;-22.50000000;-100.12345678;400;85.00;30.00;10.00;;;20.00;;;;12.35;;;;unknown\r");
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellRect(0, 17).left, t.GetCellRect(0, 16).right + 5);
    EXPECT_EQ(t.GetCellRect(0, 17).right, t.GetCellRect(0, 16).right + 170);
}

TEST_F(ReportsTest, SpeciesRichnessCountsTheNestedPlotsAndTheirExponents)
{
    // z for given counts: the slope of log10 S between areas ten times apart.
    struct Case {
        double smaller, larger;
        const char* z;
    };
    for (const Case& c : {Case{10, 20, "0.3010"}, Case{4, 4, "0.0000"}, Case{20, 10, "-0.3010"}, Case{0, 5, "-1.0000"},
                          Case{5, -1, "-1.0000"}, Case{1, 10, "1.0000"}})
        EXPECT_EQ(num::Format("%0.4f", releve_reports::SpeciesAreaExponent(c.smaller, c.larger)), c.z)
            << c.smaller << " " << c.larger;

    Filter(QString());
    EXPECT_EQ(RunToFile(33434),
              "Observatory;Hectare;Rank;Year;S_10x10;S_20x50;S_100x100;S_1sqkm;Z_10^2 to 10^3;Z_10^3 to 10^4\r\n"
              "S10;3;1;2010;4;6;1;4;0.1761;-0.7782\r\n"
              "S10;3;1;2012;1;-1;-1;1;-1.0000;-1.0000\r\n"
              "S9;10;2;2010;1;-1;-1;1;-1.0000;-1.0000\r\n");
    EXPECT_FALSE(QFile::exists(WorkFile("TempList189279728")));
}

TEST_F(ReportsTest, AWorkFileInTheWayStopsTheRunWithItsMessage)
{
    Filter(QString());
    const QString path = WorkFile("TempList892797281");
    // A leftover file is replaced without a question.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    EXPECT_FALSE(RunToFile(33436).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // One that cannot be removed (a folder of that name) stops the run before any work.
    ASSERT_TRUE(QDir().mkpath(path + "/x"));
    AnswerInfo(false);
    host->QueueFile(dir.File("none.txt"));
    ASSERT_TRUE(main->SendCommand(33436));
    shelltest::Flush();
    EXPECT_TRUE(host->LastText().startsWith("Error 838799: A working file could not be removed.\n"));
    EXPECT_TRUE(host->LastText().endsWith(path + "\n\nIf such a file exits try to remove or rename it.The run will be stoped"));
    EXPECT_FALSE(QFile::exists(dir.File("none.txt")));
    QDir(path).removeRecursively();
}

TEST_F(ReportsTest, ReportCommandsWaitForUnsavedChanges)
{
    for (int command : {33263, 33443, 33436, 33437, 33251, 33641, 33504, 33586, 33434, 33687, 33724, 33725})
        EXPECT_TRUE(main->CommandState(command).m_bEnabled) << command;
    view->SetModifiedFlags(true, false, false, false);
    for (int command : {33263, 33443, 33434, 33687, 33724, 33725})
        EXPECT_FALSE(main->CommandState(command).m_bEnabled) << command;
    view->SetModifiedFlags(false, false, false, false);
    // Cancel in the opening dialog writes nothing.
    host->ExpectDialogCancel("CDialogInfo");
    ASSERT_TRUE(main->SendCommand(33586));
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(ReportsTest, NestedPlotListsOrderHectaresAndKeepEmptyOrUndatedReleves)
{
    // Hectares 9 and 10 of S10: text order in 33436, number order in 33437.
    Plot("D9", "S10", 9, 1, 100, 10);
    Plot("D10", "S10", 10, 1, 100, 10);
    Releve("D9", "20100601", "R20");
    Releve("D10", "20100601", "R21");
    Species("D9", "20100601", "Poa annua", 9);
    Species("D10", "20100601", "Poa annua", 10);
    Filter("[ReleveNumber] IN ('R20','R21')");
    auto previewShape = [&](int command) {
        AnswerInfo(true);
        EXPECT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        auto* analyse = dynamic_cast<CAnalyseView*>(main->GetActiveView());
        const int n = analyse ? analyse->m_nRows * 100 + analyse->m_nColumns : -1;
        view->GetParentFrame()->ActivateFrame();
        main->RecalcActiveView();
        return n;
    };
    EXPECT_EQ(RunToFile(33436), "Observatory ID;Observatory name;Hectare;Rank;Year;Cover_10x10;Cover_20x50\r\n"
                                "S10;Ten;10;1;2010;10.00;-1\r\nS10;Ten;9;1;2010;9.00;-1\r\n");
    const QList<QByteArray> st = RunToFile(33437).split('\n');
    EXPECT_TRUE(st[1].startsWith("S10;Ten;9;")) << st[1].toStdString();
    // No relevé: the header row only (rows * 100 + columns handed to the analysis view).
    Filter("[ReleveNumber]='none'");
    EXPECT_EQ(previewShape(33436), 7);
    EXPECT_EQ(previewShape(33437), 10);
    EXPECT_EQ(previewShape(33434), 10);
    EXPECT_EQ(previewShape(33641), 9);
    EXPECT_EQ(previewShape(33586), 7);
    EXPECT_EQ(previewShape(33504), 112);
    // Without preview the species cover lists write their header row all the same.
    EXPECT_EQ(RunToFile(33436), "Observatory ID;Observatory name;Hectare;Rank;Year;Cover_10x10;Cover_20x50\r\n");
    EXPECT_EQ(RunToFile(33437), "Observatory ID;Observatory name;Hectare;Rank;Cover_10x10 (min);Cover_10x10 (mean);"
                                "Cover_10x10 (max);Cover_20x50 (min);Cover_20x50 (mean);Cover_20x50 (max)\r\n");
    // No date: the year is empty.
    Releve("D9", "", "R22");
    Species("D9", "", "Carex nigra", 3);
    Filter("[ReleveNumber]='R22'");
    EXPECT_EQ(RunToFile(33436).split('\n')[1], "S10;Ten;9;1;;3.00;-1\r");
    EXPECT_EQ(RunToFile(33434).split('\n')[1], "S10;9;1;;1;-1;-1;2;-1.0000;-1.0000\r");
}

TEST_F(ReportsTest, InventoryCoversAndTotalCoverTakeTheirRelevesOwnValues)
{
    // Relevé numbers in text order; the altitude of ZZ is the default -999.
    Plot("ZZ", "S9", 2, 1, 50, 5);
    Releve("ZZ", "20100601", "9");
    Plot("E1", "S9", 1, 1, 50, 5, ",[Altitude]", ",0");
    Releve("E1", "20100601", "10");
    Species("E1", "20100601", "Poa annua", 10.5);
    Species("E1", "20100601", "Poa alpina", 20);
    Species("E1", "20100601", "Carex nigra", 0.25);
    Species("E1", "20100605", "Carex nigra", 5);   // another date of the year: not counted
    Filter("[ReleveNumber] IN ('9','10')");
    EXPECT_EQ(RunToFile(33641), "Releve number;Date;Latitude;Longitude;Altitude;ObservatoryID;Biom;Total cover;Cover sum\r\n"
                                "10;20100601;0.00000000;0.00000000;0;S9;;;30.75\r\n"
                                "9;20100601;0.00000000;0.00000000;;S9;;;\r\n");   // altitude -999: empty
    Exec("UPDATE [Releves] SET [PlantFormation]='unknown',[PlantCommunity]='unknown' WHERE [ReleveNumber]='10'");
    Filter("[ReleveNumber] IN ('9','10')");
    const QList<QByteArray> all = RunToFile(33586, 1, 1).split('\n');
    EXPECT_EQ(all[1], "10;E1;20100601;0.00000000;0.00000000;0;;;;;;;;;;;;;;unknown\r");
    EXPECT_EQ(all[2], "9;ZZ;20100601;0.00000000;0.00000000;-999;;;;;;;;;;;;;;\r");
    EXPECT_EQ(view->KitTableau().GetCellText(-1, 17), "Plant formation");
    EXPECT_EQ(RunToFile(33586, 1, 0).split('\n')[0].count(';'), 16);
    EXPECT_EQ(RunToFile(33586, 0, 1).split('\n')[0].count(';'), 9);
    // The life-cycle list writes a plot size with "%g".
    Exec("UPDATE [Plots] SET [PlotSize]=12.5 WHERE [PlotNumber]='E1'");
    Filter("[ReleveNumber] IN ('9','10')");
    const QList<QByteArray> lc = RunToFile(33504).split('\n');
    EXPECT_EQ(lc[3], "10;E1;20100601;S9;Nine;12.5;0.00000;0.00000;3;1;1;1\r");
    EXPECT_EQ(lc[2], "9;ZZ;20100601;S9;Nine;50;0.00000;0.00000;0;0;0;0\r");
}

TEST_F(ReportsTest, ADatabaseErrorEndsAReportWithTheEnginesMessageAlone)
{
    Filter(QString());
    // A layer column and a taxon table renamed behind the data layer's back: the inventory
    // cover list and the diversity report fail on what they read.
    {
        dao::Database raw;
        raw.Open(dao::CurrentDatabasePath());
        for (const char* sql : {"ALTER TABLE [Species] RENAME COLUMN [20009999] TO [Layer20]",
                                "ALTER TABLE [Orders] RENAME TO [OrdersAway]"})
            ASSERT_EQ(sqlite3_exec(raw.Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    struct Case {
        int command;
        const char* named;   // what the engine's text names
    };
    for (const Case c : {Case{33641, "20009999"}, Case{33443, "Orders"}}) {
        host->ClearMessages();
        const QString out = dir.File(QString::number(c.command) + "-failed.txt");
        if (c.command == 33641) {
            AnswerInfo(false, 1, 1);
            host->QueueFile(out);
        }
        ASSERT_TRUE(main->SendCommand(c.command));
        shelltest::Flush();
        // The framework's report: the engine's text alone, no report, no file.
        const QStringList texts = host->Texts();
        ASSERT_EQ(texts.size(), 1) << c.command << ": " << texts.join('|').toStdString();
        EXPECT_TRUE(texts[0].contains(c.named)) << c.command << ": " << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains("could not be compiled")) << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains("inventory values") || texts[0].contains("diversity")) << texts[0].toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.command;
    }
    EXPECT_FALSE(QFile::exists(WorkFile("TempList892797281")));
    EXPECT_FALSE(QFile::exists(WorkFile("TempList289879728")));
}
