// The observatory grid and its option dialog on the fixture observatory.

#include "ObservatoryFixture.h"

#include "observatory/DialogObservatoryGrid.h"

#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using namespace observatorytest;
using Rows = std::vector<QStringList>;

// Hectare h stands at shown[2 + h / 10][1 + h % 10] of the returned rows, because index 0 is table
// row -1 and index 1 the heading with the units; hectare 12 is shown[3][3].
class ObservatoryGridTest : public ObservatoryTest {
protected:
    // Queues the dialog handler before sending the command, since the dialog opens while the
    // command runs. BackToPlots lets several calls follow one another in a test, as each result
    // activates the analysis view.
    Rows Grid(const QString& observatory, const QString& size, const QString& attribute)
    {
        host->ExpectDialog("CDialogObservatoryGrid", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogObservatoryGrid&>(d);
            // The user picks the observatory (its sizes follow), then the size and attribute.
            dlg.OnSelchangeObservatory(dlg.Combo(1769)->findText(observatory));
            // Set after the observatory change, which may replace m_PlotSize by a size of the
            // newly chosen observatory.
            dlg.m_PlotSize = size;
            dlg.m_Specify = attribute;
            return ui::Answer::Ok;
        });
        BackToPlots();
        EXPECT_TRUE(main->SendCommand(33352));
        shelltest::Flush();
        return ShownRows();
    }
};

// Rows 1 to 3 of the grid (tens 0 to 2), columns 0 to 4 (units 0 to 3).
Rows Corner(const Rows& shown)
{
    // Row -1 is left out. A table that is too short gives fewer rows, so the comparison fails
    // without reading past the end.
    Rows out;
    for (size_t r = 1; r <= 4 && r < shown.size(); ++r)
        out.push_back(shown[r].mid(0, 5));
    return out;
}

TEST_F(ObservatoryGridTest, CellsShowTheAttributeOfTheHectaresPlot)
{
    struct Case {
        const char* attribute;
        Rows corner;
    };
    // Expositions are padded to three characters (" 46", "  0"); ranks and counts are not.
    const Case cases[] = {
        {"Plot number",
         {{"--", "0", "1", "2", "3"},
          {"0", "A0", "A1", "A2", "."},
          {"1", "A10", "A11", "A12", "."},
          {"2", "A20", "A21", "A22", "."}}},
        {"Rank", {{"--", "0", "1", "2", "3"}, {"0", "1", "2", "3", "."}, {"1", "4", "5", "6", "."}, {"2", "7", "8", "9", "."}}},
        {"Exposition",
         {{"--", "0", "1", "2", "3"},
          {"0", " 46", " 90", "180", "."},
          {"1", "270", "  0", " 15", "."},
          {"2", " 30", " 60", "120", "."}}},
        // Distinct names over all relevés of the plot.
        {"Number of species",
         {{"--", "0", "1", "2", "3"}, {"0", "5", "3", "2", "."}, {"1", "2", "3", "2", "."}, {"2", "2", "2", "2", "."}}},
    };
    for (const Case& c : cases) {
        const Rows shown = Grid("7", "100", c.attribute);
        ASSERT_EQ(shown.size(), 12u) << c.attribute;   // row -1 and rows 0 to 10
        EXPECT_EQ(Corner(shown), c.corner) << c.attribute;
        // The rest of the square is empty.
        for (size_t r = 5; r < shown.size(); ++r)
            EXPECT_EQ(shown[r].mid(1), QStringList(10, ".")) << c.attribute << " row " << r;
    }
    // Four runs leave one analysis view, so a new result takes the place of the old one, and the
    // profile keeps the attribute of the last run.
    EXPECT_EQ(AnalyseViews(), 1);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("ObsGrid", "Specify"), "Number of species");

    // Table row 2, column 3 is hectare 12. Its text reads 2 while the number kept with the cell is
    // 1, so the two are different values. The rectangle fits a first column 20 wide, further ones
    // of 50 and rows of 16: left 20 + 2 * 50 = 120, top 2 * 16 = 32.
    const CTableau& t = *view->ResultTableau();
    EXPECT_EQ(t.GetCellColour(0, 3), 0xC0C0C0u);
    EXPECT_EQ(t.GetCellColour(2, 3), 0xFFFFFFu);
    EXPECT_EQ(t.GetCellLong(2, 3), 1);
    const CRectL r = t.GetCellRect(2, 3);
    EXPECT_EQ(std::tie(r.left, r.top, r.right, r.bottom), std::make_tuple(120, 32, 170, 48));
}

TEST_F(ObservatoryGridTest, TwoPlotsOfAHectareAndOddHectaresAndSizes)
{
    // A0b is the second plot of 100 m² on hectare 0, so that cell shows "*2" in place of a value,
    // for the altitude as for the plot number; hectare 1 keeps its value.
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('A0b', '7', 0, 100)");
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('A99', '7', 99, 100)");
    Exec("INSERT INTO [Plots] ([PlotNumber], [KavObs], [KavHa], [PlotSize]) VALUES ('A100', '7', 100, 100)");
    Rows shown = Grid("7", "100", "Altitude");
    EXPECT_EQ(shown[2][1], "*2");
    EXPECT_EQ(shown[2][2], "1210");
    shown = Grid("7", "100", "Plot number");
    EXPECT_EQ(shown[2][1], "*2");
    EXPECT_EQ(shown[11][10], "A99");   // hectare 99; hectare 100 lies outside the square
    // A size without plots leaves every cell empty; an unknown attribute shows "??".
    shown = Grid("7", "400", "Plot number");
    for (size_t r = 2; r < shown.size(); ++r)
        EXPECT_EQ(shown[r].mid(1), QStringList(10, "."));
    host->ClearMessages();
    shown = Grid("7", "1000", "Colour");
    EXPECT_EQ(shown[2].mid(1, 4), (QStringList{"??", "??", "??", "."}));
    EXPECT_EQ(host->Texts(), QStringList(3, "Error 439585: invalid specification"));
    // A typed size that is no number never reaches a statement.
    host->ClearMessages();
    Grid("7", "100 OR 1=1", "Plot number");
    EXPECT_EQ(host->Texts(), QStringList{"The plot size \"100 OR 1=1\" is not a number."});
}

TEST_F(ObservatoryGridTest, DialogOffersTheObservatoriesAndThePlotSizesOfTheChosenOne)
{
    // Opens the dialog without the menu command, its members preset, and cancels after the checks.
    // The captures by reference hold because DoModal returns before they go out of scope.
    auto open = [&](const QString& obs, const QString& size, auto check) {
        CDialogObservatoryGrid dlg;
        dlg.m_ObsID = obs;
        dlg.m_PlotSize = size;
        dlg.m_HelpState = 1;
        host->ExpectDialog("CDialogObservatoryGrid", [&](ui::DialogBase& d) {
            check(static_cast<CDialogObservatoryGrid&>(d));
            return ui::Answer::Cancel;
        });
        dlg.DoModal();
    };
    auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    open("7", "1000", [&](CDialogObservatoryGrid& d) {
        EXPECT_EQ(items(d.Combo(1707)), (QStringList{"1", "10", "100", "1000", "10000"}));
        EXPECT_EQ(d.Combo(1707)->currentText(), "1000");
        EXPECT_EQ(d.Combo(1769)->currentText(), "7");
        EXPECT_EQ(d.Combo(2247)->count(), 7);
        EXPECT_TRUE(d.HelpButton()->isEnabled());
        // Another observatory whose plots lack the size takes its first size.
        d.OnSelchangeObservatory(d.Combo(1769)->findText("12"));
        // Observatory 12 has 100 and 100.05 m² but not 1000, so the size falls to 100.
        EXPECT_EQ(d.m_PlotSize, "100");
    });
    open("nowhere", "", [&](CDialogObservatoryGrid& d) {
        // An unknown observatory falls back to "100", which as a text sorts before "12" and "7".
        EXPECT_EQ(d.Combo(1769)->currentText(), "100");
        EXPECT_EQ(items(d.Combo(1707)), QStringList{"1000"});
        EXPECT_EQ(d.Combo(2247)->currentText(), "Plot number");
    });
}

TEST_F(ObservatoryGridTest, WithoutPlotsTheObservatoryDialogsSaySoAndRunNothing)
{
    Exec("DELETE FROM [Plots]");
    for (const auto& [command, dialog] : {std::pair{33352, "CDialogObservatoryGrid"},
                                          std::pair{33364, "CDialogCTHecYearSpecies"}}) {
        host->ExpectDialogCancel(dialog);
        host->ClearMessages();
        BackToPlots();
        ASSERT_TRUE(main->SendCommand(command));
        EXPECT_EQ(host->Texts(), QStringList{"Error 239287: No observatory available"}) << command;
    }
    EXPECT_EQ(AnalyseViews(), 0);
}

} // namespace
