// The species view's lists and counts on one fixture of five plots (observatories 10, 22,
// 2 and 100), five taxa, a doublet, a relevé with a Null and an empty date, a species
// without taxon: each command sent through the main frame as the user chooses it, the
// rows read from the view's result table or from the file written.

#include "../../species/SpeciesFixture.h"

#include "speciesanalyses/SpeciesAnalyses.h"

#include "analyse/view/AnalyseView.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogSelectFile.h"
#include "speciesanalyses/exchange/DialogDynamicColumnDef.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QFile>

namespace {

using namespace speciesanalyses;
using speciestest::Exec;

using Rows = std::vector<QStringList>;

class SpeciesListsTest : public speciestest::SpeciesTest {
protected:
    void SetUp() override
    {
        speciestest::SpeciesTest::SetUp();
        Exec("DELETE FROM [Species]");
        Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('10','North'),('22','South')");
        Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('2'),('100')");
        Exec("INSERT INTO [AdministrationUnits] ([AdministrationUnit]) VALUES ('Unit')");
        // A1 lies within the tolerance of a 10 m x 10 m plot, not exactly on it.
        Plot("A1", "10", 1, 1, 100.005, 10.05, 1.5, 2.5, 120, 90, 5, "Unit", "Dune");
        Plot("A2", "10", 2, 2, 100, 10, 0, 0, -999, -1, 0, "Unit", "");
        Plot("B1", "22", 1, 1, 1000, 20, 0, 0, -998, 0, 0, "", "");
        Plot("C1", "2", 3, 0, 10000.5, 100, 0, 0, 0, 0, 0, "", "");
        Plot("D1", "100", 1, 1, 1, 1, 0, 0, 0, 0, 0, "", "");
        Exec("INSERT INTO [Families] ([Family]) VALUES ('Poaceae'),('Fabaceae'),('Asteraceae')");
        Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae'),('Acacia','Fabaceae')");
        Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson]) VALUES "
             "('A1','20050601','A1-05','Ann'),('A2','','A2-x','Ann')");
        Record("A1", "'20050601'", "Poa annua", 10, "T");
        Record("A1", "'20050601'", "Poa pratensis", 30, "H");
        Record("A1", "'20050601'", "Poa pratensis", 5, "H");   // a doublet
        Record("A1", "'20050601'", "Acacia erioloba", 20, "Pnan");
        Record("A1", "'20060601'", "Poa annua", 20, " T ");
        Record("A1", "'20060601'", "Acacia erioloba", -1, "Pnan");
        Record("A2", "'20050601'", "Poa annua", 4, "G");
        Record("A2", "'20050601'", "Gräser sp.", 3, "");
        Record("A2", "NULL", "Aloe dubia", 2, "");   // one relevé with the next
        Record("A2", "''", "Lecanora sp.", 1, "");
        Record("B1", "'20100601'", "Acacia erioloba", 50, "Pnan");
        Record("B1", "'20100601'", "Poa annua", 5, "T");
        Record("C1", "'19990601'", "Poa annua", 1, "T");
        Taxon("Poa annua", "Poa", "annua", "L.", "annual", "T", "", "");
        Taxon("Poa pratensis", "Poa", "pratensis", "L.", "perennial", "Hper", "", "");
        Taxon("Acacia erioloba", "Acacia", "erioloba", "E.Mey.", "perennial", "Pnan", "succulent", "succulent lign",
              ",[PlantHeightMean],[GrowthForm],[FlowerColour1]", ",250.7,'tree  ','unknown'");
        Taxon("Aloe dubia", "Aloe", "dubia", "Pseudo-Species", "perennial", "Cmes", "subsucculent", "");
        Taxon("Lecanora sp.", "Lecanora", "sp.", "?", "unknown", "Lich", "", "");
        view->Kit().NoFilter();
        host->ClearMessages();
    }

    // A text literal; the empty text as Null, for the columns that refuse it.
    static QString Lit(const char* text) { return *text ? dao::QuoteText(QString::fromUtf8(text)) : QStringLiteral("NULL"); }
    // A defined term; the empty one as "unknown", as the form stores it.
    static QString Term(const char* text) { return *text ? Lit(text) : QStringLiteral("'unknown'"); }
    static void Plot(const char* plot, const char* obs, int hectare, int rank, double size, double length, double lat,
                     double lon, int altitude, double exposition, double inclination, const char* unit,
                     const char* locality)
    {
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[KavRank],[PlotSize],[PlotLength],"
                            "[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint],[Altitude],[Exposition],"
                            "[Inclination],[AdministrationUnit],[Locality]) VALUES ('%1','%2',%3,%4,%5,%6,%7,%8,%9,%10,"
                            "%11,%12,%13)")
                 .arg(plot, obs)
                 .arg(hectare)
                 .arg(rank)
                 .arg(size, 0, 'g', 10)
                 .arg(length)
                 .arg(lat)
                 .arg(lon)
                 .arg(altitude)
                 .arg(exposition)
                 .arg(inclination)
                 .arg(Term(unit), Lit(locality)));
    }
    static void Taxon(const char* name, const char* genus, const char* epithet, const char* author,
                      const char* duration, const char* lifeForm, const char* leaf, const char* shoot,
                      const char* moreFields = "", const char* moreValues = "")
    {
        Exec(QStringLiteral("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[Duration],[LifeForm],"
                            "[LeafConsistency],[ShootConsistency]%9) VALUES ('%1','%2','%3','%4','%5','%6',%7,%8%10)")
                 .arg(name, genus, epithet, author, duration, lifeForm, Term(leaf), Term(shoot), moreFields)
                 .arg(moreValues));
    }
    static void Record(const char* plot, const char* dateLiteral, const char* name, double cover, const char* lifeForm)
    {
        speciestest::AddSpecies(plot, QString(), QString::fromUtf8(name), ",[Birdview],[LifeForm]",
                                QStringLiteral(",%1,%2").arg(cover).arg(Term(lifeForm)));
        // AddSpecies writes the date as text; the fixture's dates are literals (NULL too).
        Exec(QStringLiteral("UPDATE [Species] SET [Date]=%1 WHERE [ID]=(SELECT MAX([ID]) FROM [Species])").arg(dateLiteral));
    }

    // Rows 0 .. rows-1 of the view's result table, the given columns.
    Rows Table(int rows, int columns) const
    {
        Rows out;
        const CTableau& t = view->KitTableau();
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << t.GetCellText(r, c);
            out.push_back(row);
        }
        return out;
    }
    void AnswerFile(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
    }
    void Confirm(bool preview)
    {
        host->ExpectDialog("CDialogInfo", [preview](ui::DialogBase& d) {
            static_cast<CDialogInfo&>(d).m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    void Entry(const QString& text, bool preview = false)
    {
        host->ExpectDialog("CDialogOneEditField", [text, preview](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            dlg.m_strValue = text;
            dlg.m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    // Back to the species form after a list has activated the analysis view.
    void BackToForm()
    {
        shelltest::Flush();
        view->GetParentFrame()->ActivateFrame();
        view->GetParentFrame()->SetActiveView(view, true);
    }
    void SetFilter(const QString& filter) { view->SpeciesSet()->m_strFilter = filter; }
    bool AnalyseViewShown() { return dynamic_cast<CAnalyseView*>(ActiveView()) != nullptr; }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }

    // The column dialog left with these (table, field caption) rows; "irrelevant" as table
    // leaves the row's table unchosen.
    void Columns(const std::vector<std::pair<QString, QString>>& rows, bool preview, const QString& header = "Series")
    {
        host->ExpectDialog("CDialogDynamicColumnDef", [rows, preview, header](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogDynamicColumnDef&>(d);
            for (int r = 1; r <= int(rows.size()); ++r) {
                if (r > dlg.m_nRows)
                    dlg.OnAddField();
                const auto& [table, caption] = rows[size_t(r - 1)];
                dlg.ChooseTable(r, dlg.TableList(r)->findText(table));
                if (table != "irrelevant")
                    dlg.ChooseField(r, dlg.FieldList(r)->findText(caption));
            }
            dlg.TypeHeader(header);
            dlg.m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    // A plot with dates 1999 < 2000 < 2001: Poa annua at the first and last, Acacia at the middle one.
    static void TimeSeriesPlot()
    {
        Record("C1", "'20000601'", "Acacia erioloba", 7, "Pnan");
        Record("C1", "'20010601'", "Poa annua", 3, "T");
        Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('C1','20000601','C1-00')");
        Exec("INSERT INTO [Orders] ([Order]) VALUES ('Poales')");
        Exec("UPDATE [Families] SET [Order]='Poales' WHERE [Family]='Poaceae'");
        Exec("UPDATE [Species] SET [CollectionNumber]='K-1' WHERE [PlotNumber]='C1' AND [Date]='19990601'");
        Exec("INSERT INTO [Specimens] ([CollectionNumber],[External_FNR]) VALUES ('K-1','EXT-9')");
    }

    test::TempDir dir;
};

TEST_F(SpeciesListsTest, EveryListIsOnTheMenusAndEnabled)
{
    for (int id : {ID_LIST_RELEVE_RICHNESS_COVER, ID_LIST_COVER_PER_PLOT, ID_LIST_LIFEFORM, ID_LIST_SUCCULENCE,
                   ID_LIST_NAMES_BY_PLOTS, ID_LIST_INCONSISTENT_LIFEFORMS, ID_LIST_SCIENTIFIC_NAMES,
                   ID_LIST_SCIENTIFIC_NAMES_AUTHORS, ID_LIST_COUNTS_BY_OBSERVATORY, ID_LIST_COUNTS_RANKED_20X50,
                   ID_LIST_COUNTS_RANKED_10X10, ID_LIST_INCREASE_20X50, ID_LIST_INCREASE_10X10, ID_LIST_SPLOT,
                   ID_LIST_DOUBLETS, ID_LIST_TIME_SERIES, ID_COUNT_NAMES_OF_FAMILY, ID_COUNT_NAMES_PER_FAMILY})
        EXPECT_TRUE(Enabled(id)) << id;
}

// The relevé list byte for byte: a Null and an empty date are one relevé, the doublet's
// second record adds to the perennial cover, A1 is "10x10" by the tolerance windows.
TEST_F(SpeciesListsTest, RelevesRichnessAndCoverToAnAnsiFile)
{
    const QString out = dir.File("releves.txt");
    host->QueueAnswer(ui::Answer::No);
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_LIST_RELEVE_RICHNESS_COVER));
    EXPECT_EQ(host->Messages().front().caption, "Preview or export");
    const QByteArray expected =
        ";;;;;;;;;;;;;;\r\n"
        "PlotNo.;Obs.;Hec.;Size;Year;Date;Latitude;Longitude;Altitude;#Species (all);#Species (accepted);"
        "#Species (draft);%Cover (all);%Cover (annual);%Cover (perennial)\r\n"
        "A1;10;1;10x10;2005;20050601;1.500000;2.500000;120;3;3;0;65.00;10.00;55.00\r\n"
        "A1;10;1;10x10;2006;20060601;1.500000;2.500000;120;2;2;0;20.00;20.00;0.00\r\n"
        "A2;10;2;10x10;;;0.000000;0.000000;-999;2;0;2;3.00;0.00;2.00\r\n"
        "A2;10;2;10x10;2005;20050601;0.000000;0.000000;-999;2;1;1;7.00;4.00;0.00\r\n"
        "B1;22;1;20x50;2010;20100601;0.000000;0.000000;-998;2;2;0;55.00;5.00;50.00\r\n"
        "C1;2;3;10000.50;1999;19990601;0.000000;0.000000;0;1;1;0;1.00;1.00;0.00\r\n";
    EXPECT_EQ(Bytes(out), expected);
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Analyse", "ExportFileName"), out);
}

TEST_F(SpeciesListsTest, AFileThatCannotBeWrittenSaysSoAndNeverDone)
{
    host->QueueAnswer(ui::Answer::No);
    AnswerFile(dir.File("no-such-folder/releves.txt"));
    ASSERT_TRUE(main->SendCommand(ID_LIST_RELEVE_RICHNESS_COVER));
    EXPECT_TRUE(host->LastText().startsWith("Error 104995: The file cannot be written:")) << host->LastText().toStdString();
    EXPECT_FALSE(host->Texts().contains("Done"));
}

TEST_F(SpeciesListsTest, CancelInThePreviewQuestionOrTheFileDialogComputesNothing)
{
    view->KitTableau().SetCellText(0, 0, "before");
    host->QueueAnswer(ui::Answer::Cancel);
    ASSERT_TRUE(main->SendCommand(ID_LIST_RELEVE_RICHNESS_COVER));
    host->QueueAnswer(ui::Answer::No);
    host->ExpectDialogCancel("CDialogSelectFile");
    ASSERT_TRUE(main->SendCommand(ID_LIST_COVER_PER_PLOT));
    EXPECT_EQ(view->KitTableau().GetCellText(0, 0), "before");
    EXPECT_FALSE(AnalyseViewShown());
}

TEST_F(SpeciesListsTest, ViewFilterLimitsTheRelevesAndTheirSpecies)
{
    SetFilter("[SpeciesName]='Poa annua'");
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(ID_LIST_RELEVE_RICHNESS_COVER));
    shelltest::Flush();
    EXPECT_TRUE(AnalyseViewShown());
    const Rows rows = Table(6, 15);
    EXPECT_EQ(rows[1].mid(9), (QStringList{"1", "1", "0", "10.00", "10.00", "0.00"}));
    EXPECT_EQ(rows[3][0], "A2");
    EXPECT_EQ(rows[3][5], "20050601");
    EXPECT_EQ(rows[5][0], "C1");
}

TEST_F(SpeciesListsTest, LifeFormSpectrumPerPlot)
{
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(ID_LIST_LIFEFORM));
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 5), "#T");
    EXPECT_EQ(t.GetCellText(0, 18), "#?");
    EXPECT_EQ(t.GetCellText(0, 39), "d.");
    EXPECT_EQ(t.GetCellText(0, 73), "drPM");
    EXPECT_EQ(t.GetCellRect(2, 73).left, 60 * 73);
    // Columns: plot, size (exact rule), #Species, #T, #H, #Cmes, #Pnan, #?, #P., %T, d., daT, daH, da?, drT, drPnan.
    const int cols[] = {0, 3, 4, 5, 8, 12, 13, 18, 20, 22, 39, 40, 43, 53, 57, 65};
    const Rows expected = {
        {"A1", "100.00", "3", "1", "1", "0", "1", "0", "1", "33.33", "42.50", "15.00", "0.00", "0.00", "35.29", "23.53"},
        {"A2", "10x10", "4", "1", "0", "1", "0", "1", "0", "25.00", "7.00", "4.00", "0.00", "3.00", "57.14", "0.00"},
        {"B1", "20x50", "2", "1", "0", "0", "1", "0", "1", "50.00", "55.00", "5.00", "0.00", "0.00", "9.09", "90.91"},
        {"C1", "10000.50", "1", "1", "0", "0", "0", "0", "0", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (int r = 0; r < 4; ++r) {
        QStringList row;
        for (int c : cols)
            row << t.GetCellText(r + 1, c);
        EXPECT_EQ(row, expected[size_t(r)]) << r;
    }
}

TEST_F(SpeciesListsTest, SucculenceOfEveryReleveCountsTheWholeReleve)
{
    SetFilter("[SpeciesName]='Acacia erioloba'");
    Confirm(true);
    ASSERT_TRUE(main->SendCommand(ID_LIST_SUCCULENCE));
    const Rows rows = Table(4, 21);
    EXPECT_EQ(rows[0][20], "drsucc.");
    EXPECT_EQ(rows[1], (QStringList{"A1", "10", "1", "1", "100.00", "20050601", "2005", "4", "1", "1", "2", "25.00",
                                    "25.00", "50.00", "65.00", "20.00", "20.00", "40.00", "30.77", "30.77", "61.54"}));
    // A1 2006: Acacia is leaf and stem succulent, its cover -1 counts as 0.
    EXPECT_EQ(rows[2].mid(7), (QStringList{"2", "1", "1", "2", "50.00", "50.00", "100.00", "20.00", "0.00", "0.00",
                                           "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[3][0], "B1");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("ListSucculence", "Preview", -1), 1);
}

TEST_F(SpeciesListsTest, DoubletsOverTheWholeTableAndLifeFormConflictsOfTheFilter)
{
    SetFilter("[PlotNumber]='B1'");
    ASSERT_TRUE(main->SendCommand(ID_LIST_DOUBLETS));
    EXPECT_EQ(Table(4, 3), (Rows{{"Following constellations (plotnumber,date,name) are doublets.", "", ""},
                                 {"PlotNr", "Date", "Species name"},
                                 {"A1", "20050601", "Poa pratensis"},
                                 {"There is 1 doublet", "", ""}}));
    EXPECT_EQ(view->KitTableau().GetCellRect(3, 0).top, 62);

    SetFilter("");
    BackToForm();
    Confirm(false);
    ASSERT_TRUE(main->SendCommand(ID_LIST_INCONSISTENT_LIFEFORMS));
    shelltest::Flush();
    EXPECT_TRUE(AnalyseViewShown());
    // " T " and "T" are one life form; G between them makes two conflicts, three rows.
    EXPECT_EQ(Table(6, 2), (Rows{{"Names with inconsistent life forms", ""},
                                 {"Species name", "Life form"},
                                 {"Poa annua", "T"},
                                 {"Poa annua", "G"},
                                 {"Poa annua", "T"},
                                 {"There are 3 cases to mention.", ""}}));
}

TEST_F(SpeciesListsTest, CoverOfSpeciesPerPlotOverAllItsRecords)
{
    SetFilter("[Date]='20050601' OR [PlotNumber]<>'A1'");
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(ID_LIST_COVER_PER_PLOT));
    const Rows rows = Table(11, 23);
    EXPECT_EQ(rows[0][19], "Height mean [mm]");
    EXPECT_EQ(rows[1], (QStringList{"A1", "10", "1", "10x10", "2.500000", "1.500000", "Acacia erioloba", "-1.00", "9.50",
                                    "20.00", "Pnan", "perennial", "tree", "succulent lign", "", "", "", "", "", "250", "",
                                    "", ""}));
    EXPECT_EQ(rows[2].mid(6, 4), (QStringList{"Poa annua", "10.00", "15.00", "20.00"}));
    EXPECT_EQ(rows[5].mid(6, 5), (QStringList{"Gräser sp.", "3.00", "3.00", "3.00", ""}));
    EXPECT_EQ(rows[10].mid(0, 7), (QStringList{"C1", "2", "3", "10000.50", "0.000000", "0.000000", "Poa annua"}));
}

// The names list byte for byte: ANSI (ä as 0xE4), CR LF, an empty line for the empty title row.
TEST_F(SpeciesListsTest, SpeciesNamesPerPlotToAnAnsiFile)
{
    const QString out = dir.File("names.txt");
    Confirm(false);
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_LIST_NAMES_BY_PLOTS));
    const QByteArray expected = "\r\n"
                                "Species names per plot\r\n"
                                "Plotnumber: A1 observatory 10 hectare 1 size 100\r\n"
                                "Acacia erioloba\r\nPoa annua\r\nPoa pratensis\r\n\r\n"
                                "plotnumber: A2 observatory 10 hectare 2 size 100\r\n"
                                "Aloe dubia\r\nGr\xE4ser sp.\r\nLecanora sp.\r\nPoa annua\r\n\r\n"
                                "plotnumber: B1 observatory 22 hectare 1 size 1000\r\n"
                                "Acacia erioloba\r\nPoa annua\r\n\r\n"
                                "plotnumber: C1 observatory 2 hectare 3 size 10000\r\n"
                                "Poa annua\r\n";
    EXPECT_EQ(Bytes(out), expected);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Analyse", "Preview"), "false");
}

TEST_F(SpeciesListsTest, ScientificNamesWithTheirNumbersOfRecords)
{
    Confirm(true);
    ASSERT_TRUE(main->SendCommand(ID_LIST_SCIENTIFIC_NAMES));
    // Gräser sp. has no taxon: no row, and the count before it stays.
    EXPECT_EQ(Table(6, 2), (Rows{{"Species", ""},
                                 {"Acacia erioloba", "3"},
                                 {"Aloe dubia", "1"},
                                 {"Lecanora sp.", "1"},
                                 {"Poa annua", "5"},
                                 {"Poa pratensis", "2"}}));
    BackToForm();
    Confirm(true);
    ASSERT_TRUE(main->SendCommand(ID_LIST_SCIENTIFIC_NAMES_AUTHORS));
    EXPECT_EQ(view->KitTableau().GetCellText(1, 0),
              CCommonFunctions::ComposeFullTaxonName(true, "", "Acacia", "erioloba", "E.Mey.", "", "", "", ""));
    EXPECT_EQ(view->KitTableau().GetCellText(1, 1), "3");

    Exec("DELETE FROM [Taxa]");
    BackToForm();
    Confirm(true);
    ASSERT_TRUE(main->SendCommand(ID_LIST_SCIENTIFIC_NAMES));
    EXPECT_EQ(host->LastText(), "There is no record in the table [Taxa]\nYou will get no output in this case.\n");
}

TEST_F(SpeciesListsTest, SPlotRowsCarryTheirReleveAndPlot)
{
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(ID_LIST_SPLOT));
    const Rows rows = Table(14, 11);
    EXPECT_EQ(rows[1], (QStringList{"A1-05", "Ann", "100", "120", "90.0", "5.0", "Unit: Dune", "Unit", "Dune",
                                    "Acacia erioloba", "20.00"}));
    EXPECT_EQ(rows[5].mid(0, 2), (QStringList{"", ""}));   // A1 2006 has no relevé
    // The relevé of the empty date serves the record with a Null date too.
    EXPECT_EQ(rows[7], (QStringList{"A2-x", "Ann", "100", "", "", "0.0", "Unit", "Unit", "", "Aloe dubia", "2.00"}));
    EXPECT_EQ(rows[8][0], "A2-x");
    EXPECT_EQ(rows[11].mid(2, 2), (QStringList{"1000", "-998"}));
    EXPECT_EQ(rows[13][9], "Poa annua");
}

// The counts are the statistics' own; the entry's range takes the observatories whose
// numbers lie within it (10 and 22, not 100 or 2, which fall between them as texts).
TEST_F(SpeciesListsTest, SpeciesCountsByObservatoryAgreeWithPlainSql)
{
    Entry("  10:22 ");
    ASSERT_TRUE(main->SendCommand(ID_LIST_COUNTS_BY_OBSERVATORY));
    shelltest::Flush();
    EXPECT_TRUE(AnalyseViewShown());
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("SpeciesCountObs", "Entry"), "  10:22 ");
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 2), "10 North");
    EXPECT_EQ(t.GetCellText(0, 3), "22 South");
    EXPECT_EQ(t.GetCellText(0, 4), "");
    EXPECT_EQ(t.GetCellRect(0, 3).right, 550);
    auto plain = [](const QString& obs, const QString& condition) {
        return speciestest::TextOf(
            "SELECT COUNT(DISTINCT s.[SpeciesName]) FROM [Species] s JOIN [Plots] p ON p.[PlotNumber]=s.[PlotNumber] "
            "JOIN [Taxa] t ON t.[SpeciesName]=s.[SpeciesName] WHERE p.[KavObs]='" + obs + "' AND " + condition);
    };
    const QString accepted = "trim(t.[AuthorEpithet])<>'' AND t.[AuthorEpithet]<>'Pseudo-Species'";
    for (const auto& [column, obs] : {std::pair{2, QString("10")}, std::pair{3, QString("22")}}) {
        EXPECT_EQ(t.GetCellText(1, column), plain(obs, accepted)) << obs.toStdString();
        EXPECT_EQ(t.GetCellText(4, column), plain(obs, "t.[LifeForm] IN ('Pnan','Pmic','Pmes','Pmac')"));
        EXPECT_EQ(t.GetCellText(6, column), plain(obs, "t.[LifeForm]='H'"));
        EXPECT_EQ(t.GetCellText(8, column), plain(obs, "t.[LifeForm]='T'"));
        EXPECT_EQ(t.GetCellText(9, column), plain(obs, "t.[LeafConsistency] IN ('succulent','subsucculent')"));
    }
    EXPECT_EQ(t.GetCellText(1, 2), "4");   // Lecanora's "?" author counts here, not in the relevé list

    host->ClearMessages();
    BackToForm();
    Entry("   ");
    host->ExpectDialogCancel("CDialogOneEditField");
    ASSERT_TRUE(main->SendCommand(ID_LIST_COUNTS_RANKED_10X10));
    EXPECT_EQ(host->Texts(), QStringList{"Nothing is not a valid entry!"});
}

TEST_F(SpeciesListsTest, RankedCountsAndIncreasesNameEveryObservatoryOfTheEntry)
{
    Entry("22;10");
    ASSERT_TRUE(main->SendCommand(ID_LIST_COUNTS_RANKED_10X10));
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 2), "22 South");
    EXPECT_EQ(t.GetCellText(24, 2), "10 North");
    EXPECT_EQ(t.GetCellText(25, 2), "1");   // rank 1 in column 2
    EXPECT_EQ(t.GetCellRect(1, 21).right, 4150);

    const QString out = dir.File("inc.txt");
    BackToForm();
    Entry("10;10", false);
    host->QueueFile(out);
    ASSERT_TRUE(main->SendCommand(ID_LIST_INCREASE_10X10));
    const QByteArray file = Bytes(out);
    EXPECT_TRUE(file.startsWith("Increases of species on plots of size 10m x 10m;")) << file.left(80).toStdString();
    EXPECT_EQ(file.count("Observatory: 10 North"), 2);
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("SpeciesIncreases10x10", "Observatories"), "10;10");
    EXPECT_EQ(profile.GetString("SpeciesIncreases10x10", "Preview"), "false");
    EXPECT_EQ(profile.GetString("SpeciesIncreases20x50", "Preview", "unset"), "unset");
}

TEST_F(SpeciesListsTest, FamilyCountsPerReleveAndPerFamily)
{
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        dlg.m_nSelection = 2;   // Asteraceae, Fabaceae, Poaceae
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_OF_FAMILY));
    EXPECT_EQ(Table(8, 4), (Rows{{"Species of family Poaceae in (plot,date)-constellations", "", "", ""},
                                 {"Plot number", "Date", "number of species per family", "number of species all"},
                                 {"A1", "20050601", "3", "4"},
                                 {"A1", "20060601", "1", "2"},
                                 {"A2", "", "0", "2"},
                                 {"A2", "20050601", "1", "2"},
                                 {"B1", "20100601", "1", "2"},
                                 {"C1", "19990601", "1", "1"}}));

    const QString out = dir.File("families.txt");
    BackToForm();
    Confirm(false);
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_PER_FAMILY));
    // The working list stays in the view's table: every name once, with its family.
    EXPECT_EQ(Table(7, 2), (Rows{{"Species", "Family"},
                                 {"Acacia erioloba", "Fabaceae"},
                                 {"Aloe dubia", "unknown"},
                                 {"Gr\u00e4ser sp.", "unknown"},
                                 {"Lecanora sp.", "unknown"},
                                 {"Poa annua", "Poaceae"},
                                 {"Poa pratensis", "Poaceae"}}));
    // Families in the order first met, each once; the title row is empty.
    EXPECT_EQ(Bytes(out), QByteArray(";\r\nFabaceae;1\r\nunknown;3\r\nPoaceae;2\r\n"));
}

// Every species of the plot against every date of the plot, whatever the filter; the gap
// row keeps the plot, relevé and family columns, its species and specimen columns stay
// empty. The family is found through the taxon and its genus; an "irrelevant" row gives
// no column.
TEST_F(SpeciesListsTest, TimeSeriesListsGapsInPresenceToAFile)
{
    TimeSeriesPlot();
    SetFilter("[PlotNumber]='C1' AND [SpeciesName]='Acacia erioloba'");
    const QString out = dir.File("series.txt");
    Columns({{"Species", "Cover total"},
             {"Plots", "Observ.ID"},
             {"irrelevant", ""},
             {"Releves", "Releve number"},
             {"Families", "Order"},
             {"Specimens", "External collection number"}},
            false, "Time series");
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    EXPECT_EQ(Bytes(out), QByteArray("Time series;;;;;;;\r\n"
                                     "Plot number;Date;Species name;Cover total;Observ.ID;Releve number;Order;"
                                     "External collection number\r\n"
                                     "C1;19990601;Acacia erioloba;;2;;unknown;\r\n"
                                     "C1;20000601;Acacia erioloba;7;2;C1-00;unknown;\r\n"
                                     "C1;20010601;Acacia erioloba;;2;;unknown;\r\n"
                                     "C1;19990601;Poa annua;1;2;;Poales;EXT-9\r\n"
                                     "C1;20000601;Poa annua;;2;C1-00;Poales;\r\n"
                                     "C1;20010601;Poa annua;3;2;;Poales;\r\n"));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("DlgColConseSP", "FileName"), out);
}

// Only the fixed columns in the analysis view: a Null and an empty date are one date of
// the plot, each species of the plot gets a row for it.
TEST_F(SpeciesListsTest, TimeSeriesOfTheFixedColumnsInTheAnalysisView)
{
    SetFilter("[PlotNumber]='A2'");
    Columns({{"irrelevant", ""}}, true);
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    shelltest::Flush();
    EXPECT_TRUE(AnalyseViewShown());
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(-1, 0), "Series");
    EXPECT_EQ(t.GetCellText(0, 3), "");
    EXPECT_EQ(Table(10, 3), (Rows{{"Plot number", "Date", "Species name"},
                                  {"A2", "", "Aloe dubia"},
                                  {"A2", "20050601", "Aloe dubia"},
                                  {"A2", "", "Gr\u00e4ser sp."},
                                  {"A2", "20050601", "Gr\u00e4ser sp."},
                                  {"A2", "", "Lecanora sp."},
                                  {"A2", "20050601", "Lecanora sp."},
                                  {"A2", "", "Poa annua"},
                                  {"A2", "20050601", "Poa annua"},
                                  {"", "", ""}}));
    EXPECT_EQ(t.GetCellRect(2, 2), (CRectL{160, 54, 460, 70}));
}

TEST_F(SpeciesListsTest, TimeSeriesOfAnEmptyFilterHasTitleAndCaptionsOnly)
{
    SetFilter("[PlotNumber]='none'");
    const QString out = dir.File("empty.txt");
    Columns({{"Taxa", "Species name"}}, false);
    AnswerFile(out);
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    EXPECT_EQ(Bytes(out), QByteArray("Series;;;\r\nPlot number;Date;Species name;Species name\r\n"));
}

// Cancel in either dialog and an unknown column end the command without output.
TEST_F(SpeciesListsTest, TimeSeriesCancelAndUnknownColumnsGiveNoOutput)
{
    view->KitTableau().SetCellText(0, 0, "before");
    host->ExpectDialogCancel("CDialogDynamicColumnDef");
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    Columns({{"Plots", "Observ.ID"}}, false);
    host->ExpectDialogCancel("CDialogSelectFile");
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    host->ExpectDialog("CDialogDynamicColumnDef", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDynamicColumnDef&>(d);
        dlg.m_arrField[0] = "No such field";
        dlg.m_bPreview = 1;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_LIST_TIME_SERIES));
    EXPECT_EQ(host->LastText(), "Error 267382: Type of set unknown.");
    EXPECT_EQ(view->KitTableau().GetCellText(0, 0), "before");
    EXPECT_FALSE(AnalyseViewShown());
}


// The counts and increases mark the records of the plots they count in [SelectionTemp];
// no mark is left when they end. An identifier no plot carries still gets its column,
// and a rank without plots its -1 covers.
TEST_F(SpeciesListsTest, CountsAndIncreasesLeaveNoScratchMarks)
{
    const CTableau& t = view->KitTableau();
    const struct {
        int command;
        const char* entry;
    } runs[] = {{ID_LIST_COUNTS_BY_OBSERVATORY, "22;77;10"},
                {ID_LIST_COUNTS_RANKED_10X10, "10"},
                {ID_LIST_COUNTS_RANKED_20X50, "22"},
                {ID_LIST_INCREASE_10X10, "10;22"}};
    for (const auto& run : runs) {
        BackToForm();
        Entry(run.entry, true);
        ASSERT_TRUE(main->SendCommand(run.command));
        EXPECT_EQ(speciestest::TextOf("SELECT COUNT(*) FROM [Species] WHERE [SelectionTemp]=True"), "0")
            << run.command;
        if (run.command == ID_LIST_COUNTS_BY_OBSERVATORY) {
            EXPECT_EQ(t.GetCellText(0, 3), "77 -");
            EXPECT_EQ(t.GetCellText(1, 3), "0");
            EXPECT_EQ(t.GetCellText(0, 4), "10 North");
        } else if (run.command == ID_LIST_COUNTS_RANKED_10X10) {
            EXPECT_EQ(t.GetCellText(14, 3), "4.000000");   // rank 2: A2's therophyte cover
            EXPECT_EQ(t.GetCellText(14, 2), "-1.000000");  // rank 1 has no plot of 100 m²
        }
    }
}

// Cancel in the splitter's question for a name without a blank ends its questions for that
// name only: every name of the filter is counted and the table is shown.
TEST_F(SpeciesListsTest, CancelInTheNameQuestionStillCountsEveryName)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Grassy'),('Sedgy')");
    Exec("UPDATE [Species] SET [SpeciesName]='Grassy' WHERE [SpeciesName]='Aloe dubia'");
    Exec("UPDATE [Species] SET [SpeciesName]='Sedgy' WHERE [SpeciesName]='Lecanora sp.'");
    view->SpeciesSet()->Requery();
    Confirm(true);
    host->QueueAnswer(ui::Answer::Cancel);
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_PER_FAMILY));
    shelltest::Flush();
    EXPECT_EQ(host->Texts().filter("This isn't a possible name for a species").size(), 2);
    auto* shown = dynamic_cast<CAnalyseView*>(ActiveView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_nRows, 3);   // Fabaceae, unknown, Poaceae
    EXPECT_EQ(Table(7, 2), (Rows{{"Species", "Family"},
                                 {"Acacia erioloba", "Fabaceae"},
                                 {"Grassy", "unknown"},
                                 {"Gr\u00e4ser sp.", "unknown"},
                                 {"Poa annua", "Poaceae"},
                                 {"Poa pratensis", "Poaceae"},
                                 {"Sedgy", "unknown"}}));
}

// Both family counts on a filter without records, and the first without any family.
TEST_F(SpeciesListsTest, FamilyCountsWithoutRecordsOrFamilies)
{
    SetFilter("[PlotNumber]='none'");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        static_cast<CDialogOneComboBox&>(d).m_nSelection = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_OF_FAMILY));
    EXPECT_EQ(host->Texts(), QStringList{"Error 26771: No record"});
    host->ClearMessages();
    // The count per family gives an empty table of two columns, without a message.
    Confirm(true);
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_PER_FAMILY));
    shelltest::Flush();
    EXPECT_EQ(host->Texts(), QStringList{});
    auto* shown = dynamic_cast<CAnalyseView*>(ActiveView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_nRows, 0);
    EXPECT_EQ(shown->m_nColumns, 2);
    EXPECT_EQ(shown->CurrentLayout(), 321);
    BackToForm();
    Exec("DELETE FROM [Genera]");
    Exec("DELETE FROM [Families]");
    ASSERT_TRUE(main->SendCommand(ID_COUNT_NAMES_OF_FAMILY));
    EXPECT_EQ(host->Texts(), QStringList{"Error 33224: There isn't any family in the database"});
}

} // namespace
