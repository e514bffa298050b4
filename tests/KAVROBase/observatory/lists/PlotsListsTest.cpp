// The analyses over the plots of the plots form's filter: the check of cover entries,
// species and plots against two fields, species records per plot and per name, species
// over plots; and the species-area options dialog.

#include "ListsFixture.h"

#include "analyse/view/AnalyseView.h"
#include "doc/KAVROBaseDoc.h"
#include "individuals/DialogSpeciesAreal.h"

#include "dialogs/CrossQueryDialog.h"
#include "dialogs/DialogSelect.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using namespace liststest;
using Rows = std::vector<QString>;

class PlotsListsTest : public ListsTest {
protected:
    CAnalyseView* Analyse() const
    {
        for (CView* v : view->GetDocument()->GetViews())
            if (auto* a = dynamic_cast<CAnalyseView*>(v))
                return a;
        return nullptr;
    }
    // The position of a field in the [Plots] catalog of a kind.
    static int FieldPosition(int kind, const char* field)
    {
        CTableau catalog;
        const int last = CDBStructureFunctions::FieldCatalogPlots(catalog, kind);
        for (int r = 0; r <= last; ++r)
            if (catalog.GetCellText(r, 1) == QLatin1String(field))
                return r;
        return -1;
    }
    static QString Caption(int kind, const char* field)
    {
        CTableau catalog;
        CDBStructureFunctions::FieldCatalogPlots(catalog, kind);
        return catalog.GetCellText(FieldPosition(kind, field), 0);
    }
    // The two-list dialog shows the catalog in its order.
    static void UnsortedFieldLists()
    {
        Profile profile(CKAVROBaseApp::kProgramName);
        profile.WriteString("PlotVersusTwoFields", "SortDirectionOne", "false");
        profile.WriteString("PlotVersusTwoFields", "SortDirectionTwo", "false");
    }
    void AnswerCrossQuery(const char* species, const char* x, const char* y, const QString& file = QString())
    {
        const int sx = FieldPosition(1, x), sy = FieldPosition(1, y);
        const QString name = QString::fromLatin1(species);
        host->ExpectDialog("CCrossQueryDialog", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CCrossQueryDialog&>(d);
            for (int r = 0; r < dlg.m_nSpecies; ++r)
                if (dlg.m_pSpecies->GetCellText(r, 0) == name)
                    dlg.m_nSpeciesIndex = r;
            dlg.m_nAbscissa = sx;
            dlg.m_nOrdinate = sy;
            dlg.m_bInputFromFile = !file.isEmpty();
            dlg.m_strFileName = file;
            return ui::Answer::Ok;
        });
    }
    void AnswerSelect(const QString& species, const QString& file, bool plotInColumn, bool cover, int width = 20)
    {
        host->ExpectDialog("CDialogSelect", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogSelect&>(d);
            dlg.m_strSpeciesName = species;
            dlg.m_bInputFromFile = !file.isEmpty();
            dlg.m_strFileName = file;
            dlg.m_bPlotNumberInColumn = plotInColumn;
            dlg.m_bShowCover = cover;
            dlg.m_nColumnWidth = width;
            return ui::Answer::Ok;
        });
    }
};

TEST_F(PlotsListsTest, CoverEntriesShowTheShareOfRecordsWithCover)
{
    Exec("UPDATE [Plots] SET [PlotLength]=10 WHERE [PlotNumber]='R2'");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('R2','20230601','Poa annua',0)");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize],[PlotLength]) VALUES ('Q''1','12',7,1000,20)");
    // Exact sizes and lengths only: 100 m² of length 20 and 1000 m² of length 50 show the size.
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize],[PlotLength]) VALUES ('Q2','12',8,100,20)");
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize],[PlotLength]) VALUES ('Q3','12',9,1000,50)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('Q2','20230601','Poa annua',0)");
    Filter("[KavObs]='12'");
    ASSERT_TRUE(Run(32917));
    Rows rows = Joined(ShownRows());
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[1], "Degree of Cover: state of input||||");
    EXPECT_EQ(rows[2], "PlotNr|Obs.|Hec.|Size|%Entries");
    // The database's order of the plots, not the form's sort.
    std::sort(rows.begin() + 3, rows.end());
    EXPECT_EQ(rows[3], "Q'1|12|7|20x50|-1,00");
    EXPECT_EQ(rows[4], "Q2|12|8|100.00|0,00");
    EXPECT_EQ(rows[5], "Q3|12|9|1000.00|-1,00");
    EXPECT_EQ(rows[6], "R1|12|5|100.05|100,00");
    EXPECT_EQ(rows[7], "R2|12|6|10x10|50,00");
}

TEST_F(PlotsListsTest, PlotsVersusTwoFieldsHandTheScatterDataToTheAnalysisView)
{
    Filter("[KavObs]='12'");
    const QString x = Caption(4, "[Altitude]"), y = Caption(4, "[Inclination]");
    UnsortedFieldLists();
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Plots versus two fields");
        EXPECT_EQ(dlg.m_strInfo, "The function shows a diagram with a field of view [Plots] as abscissa and another "
                                 "field of view [Plots] as ordinate. A filter criterion will be considered.");
        EXPECT_EQ(dlg.m_strLabelOne, "Choose the field for the abscissa (x-axis)");
        EXPECT_EQ(dlg.m_strLabelTwo, "Choose the field for the ordinate (y-axis)");
        EXPECT_EQ(dlg.m_strHelpTopic, "PlotsVersusTwoFields.htm");
        dlg.m_nSelectionOne = FieldPosition(4, "[Altitude]");
        dlg.m_nSelectionTwo = FieldPosition(4, "[Inclination]");
        dlg.m_bSortOne = dlg.m_bSortTwo = 0;
        dlg.m_bPreview = 1;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(Run(32898));
    Rows rows = Joined(ShownRows());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], x + "|" + y + "|PlotNumber");
    std::sort(rows.begin() + 1, rows.end());
    EXPECT_EQ(rows[1], "50|0.0000000|R1");
    EXPECT_EQ(rows[2], "55|0.0000000|R2");
    CAnalyseView* a = Analyse();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentLayout(), CAnalyseView::kScatterPlot);
    EXPECT_EQ(a->m_strTitle, "Plots");
    EXPECT_EQ(a->m_strTitleX, x);
    EXPECT_EQ(a->m_strTitleY, y);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("PlotVersusTwoFields", "SortDirectionOne"), "false");
}

TEST_F(PlotsListsTest, PlotsVersusTwoFieldsWithoutPreviewWriteCaptionsAndPlots)
{
    Filter("[PlotNumber]='X1'");
    const QString out = File("two.txt");
    UnsortedFieldLists();
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
        dlg.m_nSelectionOne = dlg.m_nSelectionTwo = FieldPosition(4, "[PlotSize]");
        dlg.m_bSortOne = dlg.m_bSortTwo = 0;
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host->QueueFile(out);
    ASSERT_TRUE(Run(32898));
    const std::vector<QStringList> lines = FileRows(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at(2), "PlotNumber");
    EXPECT_EQ(lines[1].join('|'), "1000.0000000|1000.0000000|X1");
    // The file chooser comes before any plot is read; cancelled, it shows nothing and the
    // choices stay stored.
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
        dlg.m_nSelectionOne = dlg.m_nSelectionTwo = FieldPosition(4, "[Altitude]");
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host->QueueFile(QString());
    host->ClearMessages();
    ASSERT_TRUE(Run(32898));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(Analyse(), nullptr);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("PlotVersusTwoFields", "FieldOne", -1), FieldPosition(4, "[Altitude]"));
}

TEST_F(PlotsListsTest, SpeciesNameVersusTwoFieldsCodeTextsInTheOrderTheyAppear)
{
    AnswerCrossQuery("Poa annua", "[Altitude]", "[KavObs]");
    ASSERT_TRUE(Run(32895));
    CAnalyseView* a = Analyse();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentLayout(), CAnalyseView::kScatterPlot);
    EXPECT_EQ(a->m_strTitle, "Poa annua");
    EXPECT_EQ(a->m_strTitleY, Caption(1, "[KavObs]"));
    EXPECT_EQ(a->m_nLegendOne, 0);
    EXPECT_EQ(a->m_nLegendTwo, 3);
    const Rows rows = Joined(ShownRows());
    // The species records in the database's order: A0 three times, A2, B0 twice, B2, C0,
    // D0, E11, R1, X1.
    EXPECT_EQ(rows, (Rows{Caption(1, "[Altitude]") + "|" + Caption(1, "[KavObs]") + "|Poa annua|",
                          "1200|0||7", "1200|0||12", "1200|0||100", "1220|0||", "1200|0||", "1200|0||", "1220|0||",
                          "1200|0||", "1200|0||", "1240|0||", "50|1||", "700|2||"}));
}

TEST_F(PlotsListsTest, SpeciesNameVersusTwoFieldsReadsNamesAndRangesFromTheFile)
{
    const QString list = File("names.txt");
    WriteFile(list, "Aloe dichotoma;Tribulus terrestris\r\nPoa:Poz\r\n");
    AnswerCrossQuery("Poa annua", "[PlotNumber]", "[PlotSize]", list);
    ASSERT_TRUE(Run(32895));
    CAnalyseView* a = Analyse();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_strTitle, "Aloe dichotoma, Tribulus terrestris et al");
    // Aloe 4, Tribulus 7, the two Poa names 12 + 24 records.
    EXPECT_EQ(a->m_nRows, 47);
}

TEST_F(PlotsListsTest, AListFileLineThatIsTooLongIsReported)
{
    const QString list = File("long.txt");
    WriteFile(list, "Poa annua\r\n" + QByteArray(120, 'x') + "\r\nAloe dichotoma\r\n");
    AnswerCrossQuery("Poa annua", "[Altitude]", "[KavObs]", list);
    ASSERT_TRUE(Run(32895));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("Line 2 of the file\n")) << host->LastText().toStdString();
    EXPECT_EQ(Analyse(), nullptr);

    AnswerSelect(QString(), list, true, false);
    ASSERT_TRUE(Run(32897));
    EXPECT_TRUE(host->LastText().contains("is longer than 109 characters")) << host->LastText().toStdString();
    EXPECT_EQ(Analyse(), nullptr);
}

TEST_F(PlotsListsTest, SpeciesNameVersusTwoFieldsMessages)
{
    AnswerCrossQuery("Poa annua", "[Altitude]", "[KavObs]", File("none.txt"));
    ASSERT_TRUE(Run(32895));
    EXPECT_EQ(host->LastText(), "Error: " + File("none.txt") + "-File do not exist!");
    const QString empty = File("empty.txt");
    WriteFile(empty, "");
    AnswerCrossQuery("Poa annua", "[Altitude]", "[KavObs]", empty);
    ASSERT_TRUE(Run(32895));
    EXPECT_EQ(host->LastText(), "No record in [Species] found!");
    // A field that is neither text, double nor 16-bit integer, as abscissa and as ordinate.
    AnswerCrossQuery("Poa annua", "[Selection]", "[KavObs]");
    ASSERT_TRUE(Run(32895));
    EXPECT_EQ(host->LastText(), "Error 3218: Type unknown");
    AnswerCrossQuery("Poa annua", "[KavObs]", "[Selection]");
    ASSERT_TRUE(Run(32895));
    EXPECT_EQ(host->LastText(), "Error 6214: Type unknown");
    EXPECT_EQ(Analyse(), nullptr);
    // Without work names the dialog does not open, here nor in species over plots.
    Exec("DELETE FROM [WorkNames]");
    host->ClearMessages();
    ASSERT_TRUE(Run(32895));
    ASSERT_TRUE(Run(32897));
    EXPECT_EQ(host->Texts(), (QStringList{"There are no species names!", "There are no species names!"}));
}

TEST_F(PlotsListsTest, SpeciesNameVersusTwoFieldsCodesNoNullAndNoEmptyText)
{
    // A Null text is the word "empty", an empty text stays empty without a code; a double
    // by "%g"; the plot outside the filter (A0 and the others of observatory 7) gives no row.
    Exec("UPDATE [Plots] SET [Locality]=NULL, [Exposition]=12.5 WHERE [PlotNumber]='R1'");
    Exec("UPDATE [Plots] SET [Locality]='' WHERE [PlotNumber]='R2'");
    Exec("UPDATE [Plots] SET [Locality]='Here' WHERE [PlotNumber]='X1'");
    Filter("[KavObs]='12' OR [KavObs]='100'");
    AnswerCrossQuery("Poa annua", "[Locality]", "[Exposition]");
    ASSERT_TRUE(Run(32895));
    CAnalyseView* a = Analyse();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nLegendOne, 1);
    EXPECT_EQ(a->m_nLegendTwo, 0);
    EXPECT_EQ(Joined(ShownRows()),
              (Rows{Caption(1, "[Locality]") + "|" + Caption(1, "[Exposition]") + "|Poa annua|", "empty|12.5|Here|", "0|0||"}));
}

TEST_F(PlotsListsTest, SpeciesRecordsPerPlotFollowTheSpeciesFilter)
{
    Filter("[KavObs]='7' AND [KavHa]=0");
    AnswerInfo(true);
    ASSERT_TRUE(Run(32894));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"Number of species per plot|", "Plot number|Number of species", "A0|8", "B0|8",
                                         "C0|1", "D0|1", "Sum|18", "Mean|4.50", "Minimum|1", "Maximum|8"}));
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    doc->m_SpeciesSet.m_strFilter = "[Date] Like '2021*'";
    AnswerInfo(true);
    ASSERT_TRUE(Run(32894));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"Number of species per plot|", "Plot number|Number of species", "A0|3", "B0|5",
                                         "C0|1", "D0|1", "Sum|10", "Mean|2.50", "Minimum|1", "Maximum|5"}));
    // A filter the engine refuses ends the command with the engine's message.
    doc->m_SpeciesSet.m_strFilter = "[NoSuchField]=1";
    host->ClearMessages();
    ASSERT_TRUE(Run(32894));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Warning);
    doc->m_SpeciesSet.m_strFilter.clear();
}

TEST_F(PlotsListsTest, SpeciesRecordsAskWithTheirCountsAndStopWithoutRecords)
{
    Filter("[KavObs]='12'");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Records per plot in [Species]");
        EXPECT_EQ(dlg.m_strInfo, "\nThe function counts for each plot the records in [Species].\nThere are\n"
                                 "\t2\tplots in [Plots] (seen with the current filter in [Plots])\n"
                                 "\t77\trecords in [Species] (seen with the current filter in [Species]).\n\n"
                                 "The process can take a little moment.\nDo you really want this now?");
        EXPECT_EQ(dlg.m_bPreview, 1);
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(Run(32894));
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Records in [Species] per species name");
        EXPECT_EQ(dlg.m_strInfo, QStringLiteral("\nThe function counts for each species the records in [Species].\n"
                                                "There are\n\t%1\tspecies in table [Work names]\n"
                                                "\t77\trecords in [Species] seen with the current filter).\n\n"
                                                "The process can take a little moment.\nDo you really want this now?")
                                     .arg(Count("WorkNames")));
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(Run(32914));
    // Cancel stores nothing.
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("SpeciesRecordsPerPlot", "Preview", "none"), "none");

    auto* doc = dynamic_cast<CKAVROBaseDoc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    doc->m_SpeciesSet.m_strFilter = "[SpeciesName]='none'";
    ASSERT_TRUE(Run(32894));
    doc->m_SpeciesSet.m_strFilter.clear();
    doc->m_WorkNamesSet.m_strFilter = "[SpeciesName]='none'";
    ASSERT_TRUE(Run(32914));
    doc->m_WorkNamesSet.m_strFilter.clear();
    EXPECT_EQ(host->Texts(), (QStringList{"There are no records in the database table [Species].\nThe process will be stopped.",
                                          "There are no records in the database table [Worknames].\nThe process will be stopped."}));
}

TEST_F(PlotsListsTest, SpeciesRecordsPerNameCountAnEmptyNameAsNullOrEmpty)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('R1','20220601','')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date]) VALUES ('R2','20230601')");
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    doc->m_WorkNamesSet.m_strFilter = "[SpeciesName]='' OR [SpeciesName] Like 'Poa*'";
    doc->m_WorkNamesSet.m_strSort = "[SpeciesName]";
    const QString out = File("names.txt");
    AnswerInfo(false);
    host->QueueFile(out);
    ASSERT_TRUE(Run(32914));
    EXPECT_EQ(host->LastText(), "Done");
    std::vector<QString> lines;
    for (const QStringList& l : FileRows(out))
        lines.push_back(l.join('|'));
    EXPECT_EQ(lines, (Rows{"Number of releves with species presence|", "Species name|Number of releves", "|2",
                           "Poa annua|12", "Poa pratensis|24", "Sum|38", "Mean|12.67", "Minimum|2", "Maximum|24"}));
}

TEST_F(PlotsListsTest, SpeciesOverPlotsWithPlotsInColumnsReadTheFileAndItsRanges)
{
    Filter("[KavObs]='12'");
    const QString list = File("species.txt");
    WriteFile(list, "Tribulus terrestris\r\n\r\nPoa:Poz;Aloe dichotoma\r\n");
    AnswerSelect(QString(), list, true, false, 30);
    ASSERT_TRUE(Run(32897));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"||", "Species|PlotNo|R1|R2", "Tribulus terrestris|0|1", "Poa annua|1|0",
                                         "Poa pratensis|0|0", "Aloe dichotoma|0|0"}));
    // Edges 200, 230, 260 (and one more) for the plots.
    const CTableau& t = *view->ResultTableau();
    EXPECT_EQ(t.GetCellRect(0, 2).left, 230);
    EXPECT_EQ(t.GetCellRect(0, 2).right, 260);
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("Select", "CheckInputFromFile"), "true");
    EXPECT_EQ(profile.GetString("Select", "FileOne"), list);
}

TEST_F(PlotsListsTest, SpeciesOverPlotsWithPlotsInRowsShowTheCover)
{
    Filter("[KavObs]='12'");
    AnswerSelect("Poa annua;Tribulus terrestris", QString(), false, true);
    ASSERT_TRUE(Run(32897));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"|", "PlotNo|Species|Poa annua", "R1|10.00", "R2|0"}));
    const CTableau& t = *view->ResultTableau();
    EXPECT_EQ(t.GetCellRect(1, 1).left, 80);
    EXPECT_EQ(t.GetCellRect(1, 1).right, 120);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("Select", "Width", 0), 20);

    AnswerSelect(QString(), QString(), false, false);
    ASSERT_TRUE(Run(32897));
    EXPECT_EQ(host->LastText(), "No entry!");
}

TEST_F(PlotsListsTest, SpeciesOverPlotsOnFirstUseAsksForTheFileAndNamesAMissingOne)
{
    Filter("[KavObs]='12'");
    host->ExpectDialog("CDialogSelect", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSelect&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Cross table");
        EXPECT_EQ(dlg.m_nHelpContext, -1);
        EXPECT_EQ(dlg.m_bInputFromFile, 1);
        EXPECT_EQ(dlg.m_strFileName, "SpeciesNames.txt");
        EXPECT_EQ(dlg.m_nColumnWidth, 20);
        EXPECT_EQ(dlg.m_bPlotNumberInColumn, 1);
        dlg.m_strFileName = "/nonexistent/names.txt";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(Run(32897));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages().back().text, "Error: /nonexistent/names.txt-file is missing!");
    EXPECT_EQ(host->Messages().back().caption, "Input error");
    EXPECT_EQ(Analyse(), nullptr);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Select", "FileOne"), "/nonexistent/names.txt");
    // An empty file gives the heads of the plots only.
    const QString empty = File("empty.txt");
    WriteFile(empty, "");
    AnswerSelect(QString(), empty, true, false);
    ASSERT_TRUE(Run(32897));
    EXPECT_EQ(Joined(ShownRows()), (Rows{"||", "Species|PlotNo|R1|R2"}));
}

TEST(DialogSpeciesAreal, ShowsTheBoxesItIsToldAndKeepsHiddenStates)
{
    CDialogSpeciesAreal dlg;
    dlg.m_strCaption = "Species-area relationship";
    dlg.m_bShowPreview = true;
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = "Diagram (else table)";
    dlg.m_bCheckThree = 1;
    dlg.RunInit();
    int visible = 0;
    for (QCheckBox* box : dlg.findChildren<QCheckBox*>()) {
        visible += !box->isHidden();
        if (box->text() == "Diagram (else table)") {
            EXPECT_FALSE(box->isHidden());
        }
    }
    EXPECT_EQ(visible, 2);
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Help") {
            EXPECT_TRUE(b->isHidden());
        }
    EXPECT_EQ(dlg.windowTitle(), "Species-area relationship");
}

TEST_F(PlotsListsTest, SpeciesAreaOptionsAreAskedAndStored)
{
    host->ExpectDialog("CDialogSpeciesAreal", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogSpeciesAreal&>(d);
        EXPECT_TRUE(dlg.m_bShowCheckTwo);
        EXPECT_FALSE(dlg.m_bShowCheckThree);
        EXPECT_EQ(dlg.m_nHelpId, -1);
        EXPECT_EQ(dlg.m_bCheckOne, 1);
        dlg.m_bCheckOne = 0;
        return ui::Answer::Ok;
    });
    bool preview = false, diagram = true, squares = false;
    ASSERT_TRUE(AskSpeciesAreaOptions(preview, diagram, squares));
    EXPECT_TRUE(preview);
    EXPECT_FALSE(diagram);
    EXPECT_TRUE(squares);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("CIndividualsSpeciesAreaRelationship", "Diagram"), "false");
    host->ExpectDialogCancel("CDialogSpeciesAreal");
    EXPECT_FALSE(AskSpeciesAreaOptions(preview, diagram, squares));
}

} // namespace
