// The habitats form: show, edit, save, new, copy and delete on the fixture, the topsoil
// terms and sums, the soil sample and the text import.
#include "HabitatsFixture.h"

#include "habitats/HabitatsTerms.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"

#include <QLabel>
#include <QFile>
#include <QTest>

using namespace habitatstest;

namespace {

class HabitatsFormTest : public FieldViewTest {
protected:
    void SetUp() override { Open(32874); }
    CHabitatsFormView* Habitats() const { return static_cast<CHabitatsFormView*>(view); }
    QString Stored(const char* column, const char* plot = "A12345.1")
    {
        return TextOf(QStringLiteral("SELECT %1 FROM [Habitats] WHERE [PlotNumber]='%2'").arg(column, plot));
    }
};

TEST_F(HabitatsFormTest, ShowsRoundedValuesAndTermsButSavesTheStoredOnes)
{
    GoTo("A12345.1");
    EXPECT_EQ(Shown(2136), "12.35");          // FineClayHoriba, rounded for display
    EXPECT_EQ(Shown(2100), "1.23");           // Chloride
    EXPECT_EQ(Shown(1113), "150");            // Gravel beyond the form's 0-100
    EXPECT_EQ(view->HeaderBar().numericalOrder->text(), "0");
    EXPECT_EQ(Shown(1437), "unknown");
    EXPECT_EQ(Shown(1992), "R1");
    EXPECT_EQ(Habitats()->Explanation(CHabitatsFormView::IDC_HORIBA_TEXT), "sandy clay loam: 25-45/15-30/25-60");
    EXPECT_EQ(Habitats()->Explanation(CHabitatsFormView::IDC_MINERAL_SUM), "150");

    Type(1042, "  flat  ");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[MicroTopography]"), "flat");
    EXPECT_EQ(Stored("[FineClayHoriba]").toDouble(), 12.3456);
    EXPECT_EQ(Stored("[Chloride]").toDouble(), 1.23456);
    EXPECT_EQ(Stored("[Gravel]").toDouble(), 150.0);
    EXPECT_EQ(Stored("[NumericOrder]").toDouble(), 0.0);
    EXPECT_EQ(Stored("[WindErosion]"), "unknown");

    // An edited number is checked against the form's range.
    Type(1113, "101");
    host->ClearMessages();
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "Please enter a number between 0 and 100.");
    EXPECT_EQ(Stored("[Gravel]").toDouble(), 150.0);
    Type(1113, "55.5");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[Gravel]").toDouble(), 55.5);
    Type(1113, "100.5");
    EXPECT_FALSE(view->OnSave());
    // The mammal activity's range is tested on the whole-number part.
    Type(1113, "55.5");
    Type(1338, "100.5");
    host->ClearMessages();
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[MammalActivity]").toDouble(), 100.5);
    Type(1338, "101");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "Please enter a number between 0 and 100.");
    EXPECT_EQ(Stored("[MammalActivity]").toDouble(), 100.5);
}

TEST_F(HabitatsFormTest, SaveRefusesAPlotNumberThatPlotsLacksAndKeepsTheTypedValues)
{
    GoTo("A12345.1");
    Type(1000, "NOPLOT");
    Type(1042, "kept");
    host->ClearMessages();
    EXPECT_FALSE(view->OnSave());
    EXPECT_TRUE(host->Texts().contains("There is no valid plotnumber.\nEdit first [Plots]"));
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='NOPLOT' OR [MicroTopography]='kept'"), 0);
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(Shown(1042), "kept");
}

TEST_F(HabitatsFormTest, TheDepositoryIsSavedAsTypedAndAPlotNumberWithABlankIsRefused)
{
    GoTo("A12345.1");
    Type(1627, "  ab  ");
    Type(1042, " flat ");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[SampleDepository]"), "  ab  ");
    EXPECT_EQ(Stored("[MicroTopography]"), "flat");

    Type(CFieldFormView::IDC_PLOT_NUMBER, " P2");
    host->ClearMessages();
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "There is no valid plotnumber.\nEdit first [Plots]");
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='A12345.1'"), 1);
    EXPECT_TRUE(view->IsFormModified());
}

TEST_F(HabitatsFormTest, LeavingThePlotNumberChecksItAsTyped)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    GoTo("A12345.1");
    auto* plot = qobject_cast<QLineEdit*>(view->GetDlgItem(CFieldFormView::IDC_PLOT_NUMBER));
    ASSERT_NE(plot, nullptr);
    plot->setEnabled(true);
    plot->setFocus(Qt::MouseFocusReason);
    Type(CFieldFormView::IDC_PLOT_NUMBER, " P2");
    host->ClearMessages();
    view->GetDlgItem(1042)->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("The input is not a valid plot number.\n"));
    EXPECT_TRUE(plot->isEnabled());
}

TEST_F(HabitatsFormTest, TypingInTheKeyEditsModifiesTheFormAndUndoHandsTheFocusToTheNumericalOrder)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    GoTo("A12345.1");
    auto* plot = qobject_cast<QLineEdit*>(view->GetDlgItem(CFieldFormView::IDC_PLOT_NUMBER));
    ASSERT_NE(plot, nullptr);
    plot->setEnabled(true);
    plot->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(plot->hasFocus());
    Type(CFieldFormView::IDC_PLOT_NUMBER, "P2");
    EXPECT_TRUE(plot->hasFocus());
    EXPECT_TRUE(view->IsFormModified());
    view->OnUndo();
    EXPECT_TRUE(view->HeaderBar().numericalOrder->hasFocus());
    EXPECT_FALSE(plot->isEnabled());
    EXPECT_EQ(Shown(CFieldFormView::IDC_PLOT_NUMBER), "A12345.1");

    // The relevé number may be typed too: the form is modified, nothing of it is stored.
    Type(CFieldFormView::IDC_RELEVE_NUMBER, "typed");
    EXPECT_TRUE(view->IsFormModified());
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("Releves", "[ReleveNumber]='typed'"), 0);
    EXPECT_EQ(Shown(CFieldFormView::IDC_RELEVE_NUMBER), "R1");
}

TEST_F(HabitatsFormTest, AClassNotInItsListIsReportedShownAndSavedAsTheEmptyMark)
{
    GoTo("P2");
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().join('|').contains("Texture class Horiba")) << host->Texts().join('|').toStdString();
    EXPECT_TRUE(host->Texts().join('|').contains("Xx"));
    EXPECT_EQ(Shown(2056), "--");
    EXPECT_EQ(Habitats()->Explanation(CHabitatsFormView::IDC_HORIBA_TEXT), "---");
    Type(1042, "x");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Stored("[TextureClassByHoriba]", "P2"), "--");
}

TEST_F(HabitatsFormTest, NewAndCopyRecords)
{
    GoTo("A12345.1");
    Type(1042, "changed");
    ASSERT_TRUE(view->NewOrCopyRecord(2, true));
    EXPECT_EQ(Count("Habitats", "[MicroTopography]='changed'"), 1);
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='A12345.1' AND [MicroTopography] IS NULL"), 1);
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='A12345.1' AND [FineClayHoriba]=12.3456"), 2);

    ASSERT_TRUE(view->NewOrCopyRecord(3, true));
    const QString where = "[PlotNumber]='A12345.1' AND [Date]=''";
    ASSERT_EQ(Count("Habitats", where), 1);
    EXPECT_EQ(TextOf("SELECT [WindErosion] FROM [Habitats] WHERE " + where), "unknown");
    EXPECT_EQ(TextOf("SELECT [TextureClassBySediment] FROM [Habitats] WHERE " + where), "--");
    EXPECT_EQ(TextOf("SELECT [FineSandFingerTest] FROM [Habitats] WHERE " + where).toDouble(), -1.0);
    EXPECT_EQ(TextOf("SELECT [Calcium] FROM [Habitats] WHERE " + where).toDouble(), 0.0);
    EXPECT_EQ(Count("Habitats", where + " AND [SoilAnalyzed]=0"), 1);
    EXPECT_EQ(Shown(1000), "A12345.1");

    const long before = Count("Habitats");
    view->OnDelete();
    EXPECT_EQ(Count("Habitats"), before - 1);
}

TEST_F(HabitatsFormTest, SoilAnalysisFollowsTheTopsoilAndMarksTheSampleCollected)
{
    ASSERT_TRUE(view->NewOrCopyRecord(3, false));
    EXPECT_FALSE(Habitats()->IsSoilAnalysisAvailable());
    Type(2074, "10YR");
    EXPECT_TRUE(Habitats()->IsSoilAnalysisAvailable());
    host->ClearMessages();
    ASSERT_TRUE(view->OnSave()) << host->Texts().join('|').toStdString();
    const QString where = "[ColorMunsellDryHue]='10YR'";
    EXPECT_EQ(Count("Habitats", where + " AND [SoilAnalyzed]<>0 AND [SampleCollected]<>0"), 1);
    EXPECT_EQ(Habitats()->AnalysisCaption(), "Soil sample analysis available");

    Exec("UPDATE [Habitats] SET [SoilAnalyzed]=TRUE, [SampleCollected]=FALSE WHERE [PlotNumber]='P2'");
    view->KitSet()->Requery();
    host->ClearMessages();
    GoTo("P2");
    EXPECT_TRUE(host->Texts().contains("Message 392279: Fuzzy situation!\n"
                                       "There exists an analysis of a soil sample but no soil sample.\n"
                                       "Please, check your data."));
    Type(1042, "y");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='P2' AND [SampleCollected]<>0"), 1);
}

TEST_F(HabitatsFormTest, AnAnalysisIsAnyTopsoilTextOtherThanItsEmptyMark)
{
    ASSERT_TRUE(view->NewOrCopyRecord(3, false));
    ASSERT_FALSE(Habitats()->IsSoilAnalysisAvailable());
    // The texts are compared, not the numbers: "-1.0" and "0.0" count as values.
    const struct {
        int id;
        const char* text;
    } rows[] = {{2136, "-1.0"}, {2139, "3"}, {2142, "5"}, {2096, "0.0"}, {2074, "Unknown"}, {2077, "1"},
                {2081, "7"},    {2084, "0"}, {2090, "0"}, {2076, "x"}};
    for (const auto& r : rows) {
        const QString mark = Shown(r.id);
        Type(r.id, r.text);
        EXPECT_TRUE(Habitats()->IsSoilAnalysisAvailable()) << r.id;
        Type(r.id, mark);
        EXPECT_FALSE(Habitats()->IsSoilAnalysisAvailable()) << r.id << " " << mark.toStdString();
    }
}

TEST(HabitatsTerms, ExplanationsAreExact)
{
    EXPECT_EQ(habitats::TextureClassText("Lts"), "sandy clay loam: 25-45/15-30/25-60");
    EXPECT_EQ(habitats::TextureClassText("lts"), "---");
    EXPECT_EQ(habitats::MicrostructureText("SB", "MO"), "Subangular blocky / moderate");
    EXPECT_EQ(habitats::MicrostructureText("", "WE"), "--- / weak");
}

TEST(HabitatsTerms, EveryCodeOfTheListsHasItsExplanation)
{
    const std::pair<const char*, const char*> texture[] = {
        {"Ss", "pure sand: 0-5/0-10/85-100"}, {"Su2", "poor silty sand: 0-5/10-25/70-90"},
        {"Sl2", "poor loamy sand: 5-8/10-25/67-85"}, {"Sl3", "medium loamy sand: 8-12/10-40/48-82"},
        {"St2", "poor clay sand: 5-17/0-10/73-95"}, {"Su3", "medium silty sand: 0-8/25-40/52-75"},
        {"Su4", "high silty sand: 0-8/40-50/42-60"}, {"Slu", "silty-loamy sand: 0-17/40-50/33-52"},
        {"Sl4", "high loamy sand: 12-17/10-40/43-78"}, {"St3", "medium clay sand: 17-25/0-15/60-83"},
        {"Ls2", "poor sandy loam: 17-25/40-50/25-43"}, {"Ls3", "medium sandy loam: 17-25/30-40/35-53"},
        {"Ls4", "high sandy loam: 17-25/15-30/45-68"}, {"Lt2", "poor clay loam: 25-35/30-50/15-45"},
        {"Lts", "sandy clay loam: 25-45/15-30/25-60"}, {"Ts4", "high sandy clay: 25-35/0-15/50-75"},
        {"Ts3", "medium sandy clay: 35-45/0-15/40-65"}, {"Uu", "pure silt: 0-8/80-100/0-20"},
        {"Us", "sandy silt: 0-8/50-80/12-50"}, {"Ut2", "poor clay silt: 8-12/65-92/0-27"},
        {"Ut3", "medium clay silt: 12-17/65-88/0-23"}, {"Uls", "sandy loamy silt: 8-17/50-65/18-42"},
        {"Ut4", "high clay silt: 17-25/65-83/0-18"}, {"Lu", "silty loam: 17-30/50-65/5-33"},
        {"Lt3", "medium clay loam: 35-45/30-50/5-35"}, {"Tu3", "medium silty clay: 30-45/50-65/0-20"},
        {"Tu4", "high silty clay: 25-35/65-75/0-10"}, {"Ts2", "poor sandy clay: 45-65/0-15/20-55"},
        {"Tl", "loamy clay: 45-65/15-30/5-40"}, {"Tu2", "poor silty clay: 45-65/30-55/0-25"},
        {"Tt", "pure clay: 65-100/0-35/0-35"},
    };
    const std::pair<const char*, const char*> microstructure[] = {
        {"RS", "Rock structure (undifferntiated)"}, {"SS", "Rock structure stratified"}, {"SG", "Single grain"},
        {"MA", "Massive (coherent)"}, {"PM", "Porous (coherent)"}, {"LM", "Layered (coherent)"},
        {"BL", "Blocky (undiffentiated)"}, {"AB", "Angular blocky"}, {"AP", "Angular blocky parallelepiped"},
        {"AS", "Angular and subangular blocky"}, {"AW", "Angular blocky wedge shaped"},
        {"SA", "Subangular and angular blocky"}, {"SB", "Subangular blocky"}, {"SN", "Nutty subangular blocky"},
        {"PR", "Prismatic (undifferntiated)"}, {"PS", "Subangular prismatic"}, {"WE", "Wedge-shaped"},
        {"CO", "Columnar"}, {"GR", "Granular"}, {"WC", "Worm casts"}, {"PL", "Platty"}, {"CL", "Cloddy"},
        {"CR", "Crumbly"}, {"LU", "Lumpy"}, {"CE", "Cemented"},
    };
    const std::pair<const char*, const char*> development[] = {
        {"WE", "weak"}, {"WM", "weak to moderate"}, {"MO", "moderate"}, {"MS", "moderate to strong"}, {"ST", "strong"},
    };
    for (const auto& [code, text] : texture)
        EXPECT_EQ(habitats::TextureClassText(code), text) << code;
    for (const auto& [code, text] : microstructure)
        EXPECT_EQ(habitats::MicrostructureClassText(code), text) << code;
    for (const auto& [code, text] : development)
        EXPECT_EQ(habitats::DevelopmentText(code), text) << code;
    for (const char* other : {"--", "", "we", "sb"}) {
        EXPECT_EQ(habitats::TextureClassText(other), "---") << other;
        EXPECT_EQ(habitats::MicrostructureClassText(other), "---") << other;
        EXPECT_EQ(habitats::DevelopmentText(other), "---") << other;
    }
}

// The two sum commands give one value per case: the form's text and the filter's number.
struct SumCase {
    std::optional<double> fine, middle, coarse;
    const char* text;
    double stored;
};
const SumCase kSums[] = {
    {-1, -1, -1, "-1", -1},      {12.4, -1, 30.2, "42.60", 42.6}, {0, -1, -1, "0.00", 0},
    {{}, {}, {}, "-1", -1},      {10.004, 0.003, {}, "10.01", 10.01}, {-0.5, 2, -1, "2.00", 2},
};

TEST(HabitatsTerms, TextureTotalsAreOneRule)
{
    for (const SumCase& c : kSums) {
        const double total = habitats::TextureTotal({c.fine, c.middle, c.coarse});
        EXPECT_EQ(habitats::TextureTotalText(total), c.text);
        EXPECT_DOUBLE_EQ(habitats::TextureTotalText(total).toDouble(), c.stored);
    }
    // The form's texts: an empty one is unknown, as a Null is to the filter's sums.
    EXPECT_EQ(habitats::PartOfText("  "), std::nullopt);
    EXPECT_EQ(habitats::PartOfText("x"), 0.0);
    EXPECT_EQ(habitats::PartOfText("12.4"), 12.4);
}

TEST_F(HabitatsFormTest, BothSumCommandsStoreTheSameTotals)
{
    Exec("UPDATE [Habitats] SET [FineClayHoriba]=12.4, [MiddleClayHoriba]=-1, [CoarseClayHoriba]=30.2, "
         "[FineSandSediment]=-1, [MiddleSandSediment]=-1, [CoarseSandSediment]=-1");
    view->KitSet()->Requery();
    GoTo("A12345.1");
    Run(CHabitatsFormView::ID_SUM_RECORD);
    EXPECT_EQ(Shown(2139), "42.60");
    EXPECT_EQ(Shown(2086), "-1");
    ASSERT_TRUE(view->OnSave());
    EXPECT_DOUBLE_EQ(Stored("[TotalClayHoriba]").toDouble(), 42.6);

    // The filter's sums store the total with two decimals too (10.004 + 0.003 gives 10.01).
    Exec("UPDATE [Habitats] SET [FineSandSediment]=10.004, [MiddleSandSediment]=0.003, [CoarseSandSediment]=-1 "
         "WHERE [PlotNumber]='P2'");
    Habitats()->SumTextureOfFilter(false);
    EXPECT_DOUBLE_EQ(Stored("[TotalClayHoriba]", "P2").toDouble(), 42.6);
    EXPECT_DOUBLE_EQ(Stored("[TotalSandSediment]", "P2").toDouble(), 10.01);
    EXPECT_DOUBLE_EQ(Stored("[TotalSandSediment]").toDouble(), -1.0);
    EXPECT_DOUBLE_EQ(Stored("[TotalClayHoriba]").toDouble(), 42.6);
}

TEST_F(HabitatsFormTest, DateFromPlotsFillsOnlyEmptyDates)
{
    Exec("UPDATE [Habitats] SET [Date]='' WHERE [PlotNumber]='P2'");
    Exec("INSERT INTO [Habitats] ([PlotNumber],[Date]) VALUES ('O''Brien','')");
    view->KitSet()->Requery();
    Habitats()->DateFromPlots(false);
    EXPECT_EQ(Stored("[Date]", "P2"), "20240602");
    EXPECT_EQ(Stored("[Date]"), "20240601");
    EXPECT_EQ(Stored("[Date]", "O''Brien"), "");
}

// Ctrl+Down and Ctrl+Up step the plot number through [Plots] and change the form alone:
// Save and Undo wait, the moves and bulk commands stop, and the commands tied to the
// table's unsaved-changes flag stay available.
TEST_F(HabitatsFormTest, CtrlArrowsStepThePlotNumberAndChangeTheFormAlone)
{
    GoTo("A12345.1");
    QWidget* plot = FocusPlotNumber();
    ASSERT_EQ(plot->window()->focusWidget(), plot);
    Run(32816);
    EXPECT_EQ(Shown(CFieldFormView::IDC_PLOT_NUMBER), "O'Brien");
    for (int id : {32807, 32812, 33135, 33465, 33039, 33038, 33172})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {32960, 32810, 33751, 59650})
        EXPECT_FALSE(Enabled(id)) << id;
    Run(32823);
    EXPECT_EQ(Shown(CFieldFormView::IDC_PLOT_NUMBER), "A12345.1");

    // A typed change is a change of the table too.
    Type(1042, "x");
    for (int id : {33135, 33465, 33039, 33038})
        EXPECT_FALSE(Enabled(id)) << id;
}

class HabitatsImportTest : public HabitatsFormTest {
protected:
    void Import(const QByteArray& content)
    {
        const QString path = db.File("habitats.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        Run(CHabitatsFormView::ID_IMPORT);
    }
};

TEST_F(HabitatsImportTest, RowsUpdateOrAddWithTheirPlotAndReleveAndAReimportOnlyUpdates)
{
    const QByteArray file = "Plot number;Date;Soil type\r\n"
                            "A12345.1;20240601;Sand\r\n"
                            "ABCDEFGHIJKLMNOP;20240701;Clay\r\n"
                            "O'Brien;20240801;Loam\r\n"
                            "O'Brien;20240801;Silt\r\n";
    Import(file);
    EXPECT_EQ(host->LastText(), "Done\n2 new records have been inserted.\n2 records have been updated.");
    EXPECT_EQ(Stored("[SoilType]"), "Sand");
    EXPECT_EQ(Stored("[FineClayHoriba]").toDouble(), 12.3456);   // not in the file: kept
    // The plot number is cut to the field's 12 characters everywhere.
    EXPECT_EQ(Count("Plots", "[PlotNumber]='ABCDEFGHIJKL'"), 1);
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='ABCDEFGHIJKL' AND [SoilType]='Clay'"), 1);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='ABCDEFGHIJKL' AND [Date]='20240701' AND [ResponsiblePerson]='unknown'"),
              1);
    EXPECT_EQ(Count("Habitats", "[PlotNumber]='O''Brien' AND [SoilType]='Silt'"), 1);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='O''Brien'"), 1);

    Import(file);
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\n4 records have been updated.");
    EXPECT_EQ(Count("Habitats"), 4);
    EXPECT_EQ(Count("Plots", "[PlotNumber] LIKE 'ABCDEF*'"), 1);

    Import("Plot number;Soil type\r\nP2;Rock\r\n");
    EXPECT_TRUE(host->Texts().contains("Message 896454: The keyword 'Date' can't be found.\nPlease, check your import file."));
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\nNo record has been updated.");
    // A row without a date would make a relevé without one: the run stops and keeps nothing.
    Import("Plot number;Date;Soil type\r\nZ7;20240101;Rock\r\nZ7;;Rock\r\n");
    EXPECT_TRUE(host->Texts().contains(QString::fromUtf8("In row 2 there is an empty date. A relev\u00e9 needs a date. Please, check the import file.")));
    EXPECT_EQ(Count("Habitats"), 4);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='Z7'"), 0);
}

TEST_F(HabitatsImportTest, TwoRowsOfOneKeyInsertThenUpdateAndAnEmptyDateFindsTheUndatedReleve)
{
    Import("Date;Soil type\r\n20240101;Rock\r\n");
    EXPECT_EQ(host->Texts(), QStringList({"Message 896453: The keyword 'Plot number' can't be found.\nPlease, check your "
                                          "import file.",
                                          "Done\nNo record has been inserted.\nNo record has been updated."}));

    Import("Plot number;Date;Soil type\r\nNEWP;20240701;Rock\r\nNEWP;20240701;Sand\r\n");
    EXPECT_EQ(host->LastText(), "Done\n1 new record has been inserted.\n1 record has been updated.");
    EXPECT_EQ(TextOf("SELECT [ReleveNumber]||'/'||[ResponsiblePerson]||'/'||[Fieldbook] FROM [Releves] "
                     "WHERE [PlotNumber]='NEWP'"),
              "NEWP.20240701/unknown/unknown");
    EXPECT_EQ(Stored("[SoilType]", "NEWP"), "Sand");

    // A relevé stored without a date (Null) is the relevé of a row with an empty date.
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('ND')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('ND',NULL,'RND')");
    Import("Plot number;Date;Soil type\r\nND;;Rock\r\n");
    EXPECT_EQ(host->LastText(), "Done\n1 new record has been inserted.\nNo record has been updated.");
    EXPECT_EQ(Count("Releves", "[PlotNumber]='ND'"), 1);
    EXPECT_EQ(Stored("[SoilType]", "ND"), "Rock");
}

TEST_F(HabitatsImportTest, ARecordTheEngineRefusesEndsTheImportWithTheEnginesMessageAlone)
{
    const long before = Count("Habitats");
    Exec("CREATE TRIGGER [RefuseHabitat] BEFORE INSERT ON [Habitats] WHEN NEW.[SoilType]='Refused' "
         "BEGIN SELECT RAISE(ABORT, 'habitat refused here'); END");
    Import("Plot number;Date;Soil type\r\nNEWP;20240701;Rock\r\nNEWQ;20240701;Refused\r\n");
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].contains("habitat refused here")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Done")) << texts[0].toStdString();
    EXPECT_EQ(Count("Habitats"), before);
    EXPECT_EQ(Count("Plots", "[PlotNumber] IN ('NEWP','NEWQ')"), 0);
}

class HabitatsNoPlotsTest : public FieldViewTest {
protected:
    HabitatsNoPlotsTest() : FieldViewTest(false) {}
};

TEST_F(HabitatsNoPlotsTest, NewWithoutAnyPlotIsRefusedAndMakesNoCopy)
{
    Open(32874);
    Exec("DELETE FROM [Plots]");
    const long before = Count("Habitats");
    EXPECT_FALSE(view->NewOrCopyRecord(3, true));
    EXPECT_EQ(host->LastText(), "There is no valid plotnumber.\nEdit first [Plot general data]");
    EXPECT_EQ(Count("Habitats"), before);
}

// A habitat whose plot is not in [Plots] (a file without relations) names no plot in its
// short-info line instead of keeping the plot shown before it.
TEST_F(HabitatsNoPlotsTest, AHabitatOfAMissingPlotNamesNoPlotInItsShortInfo)
{
    Open(32874);
    GoTo("A12345.1");
    ASSERT_TRUE(view->HeaderBar().shortInfo->text().contains(u'/'));
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P2'");
    GoTo("P2");
    EXPECT_TRUE(host->Texts().contains("Error 528971: Plot record not found"));
    const QString line = view->HeaderBar().shortInfo->text();
    EXPECT_TRUE(line.endsWith(": ")) << line.toStdString();
    EXPECT_FALSE(line.contains(u'/')) << line.toStdString();
}

} // namespace
