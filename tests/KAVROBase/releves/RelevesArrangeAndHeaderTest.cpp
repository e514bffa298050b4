// The relevé form's numerical arrangement, the plot fields of its header, the emptying of
// the inventory and the structure, relevé numbers by year and the redisplay after a link
// in input mode.
#include "RelevesFormFixture.h"

#include "views/FormViewHeaderBar.h"

#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogRadioButtons.h"
#include "framework/UiTables.h"
#include "platform/Profile.h"

#include <QCheckBox>

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

// Drives the relevé form through its commands and compares what it shows with what reaches the
// tables. Numbers are prepared by SQL, a command or direct call changes them, and the result is
// read back as one text, from the database or from the form's set in its current sort order. The
// helper here walks that shared set itself and leaves it on the first record, so a caller loses
// its position. Edits in the grids and the header reach the database when the save command runs,
// which is why those tests check the cells first and the tables afterwards.
QString NumbersInViewOrder(CRelevesFormView* view)
{
    QStringList numbers;
    CRelevesSet* set = view->RelevesSet();
    for (set->MoveFirst(); !set->IsEOF(); set->MoveNext())
        numbers << set->m_ReleveNumber;
    set->MoveFirst();
    return numbers.join(u' ');
}

} // namespace

// The numerical order is the number in the relevé number after the cut, plus the added value. With
// one character cut and 10 added, A12 gives 22, A3 gives 13 and B7.5 gives 17.5, so the form then
// shows A3, B7.5, A12.
TEST_F(RelevesFormTest, NumericalArrangementWritesTheNumbersAndSortsByThem)
{
    Exec("UPDATE [Releves] SET [ReleveNumber]='A12' WHERE [PlotNumber]='P1' AND [Date]='20240601'");
    Exec("UPDATE [Releves] SET [ReleveNumber]='A3' WHERE [PlotNumber]='P1' AND [Date]='20250601'");
    Exec("UPDATE [Releves] SET [ReleveNumber]='B7.5' WHERE [PlotNumber]='P2'");
    host->ExpectDialog("CDialogOneSpinField", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneSpinField&>(d);
        dlg.m_nFieldOne = 1;    // characters cut
        dlg.m_nFieldTwo = 10;   // added
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(RV::ID_ARRANGE_NUMERICAL));
    EXPECT_EQ(TextOf("SELECT group_concat([NumericOrder], ' ') FROM (SELECT [NumericOrder] FROM [Releves] ORDER BY [ID])"),
              "22.0 13.0 17.5");
    EXPECT_EQ(NumbersInViewOrder(view), "A3 B7.5 A12");
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages().back().text, "Done");
    EXPECT_EQ(host->Messages().back().caption, "Arrange numerical order");
    Profile profile("KAVROBase");
    // The new sort is also stored in the profile, as a single sort field.
    EXPECT_EQ(profile.GetString("SortCRelevesSet", "EntryField0", "?"), "Numerical order");
    EXPECT_EQ(profile.GetInt("SortCRelevesSet", "FieldsCount", 0), 1);

    // F7: the stored numbers, no dialog and no message.
    host->ClearMessages();
    // The quick command reuses the cut of 1 and the 10 stored by the dialog: A1 becomes 11 and
    // moves before A3 with 13.
    Exec("UPDATE [Releves] SET [ReleveNumber]='A1' WHERE [PlotNumber]='P2'");
    ASSERT_TRUE(main->SendCommand(RV::ID_ARRANGE_NUMERICAL_QUICK));
    EXPECT_EQ(TextOf("SELECT group_concat([NumericOrder], ' ') FROM [Releves] WHERE [PlotNumber]='P2'"), "11.0");
    EXPECT_EQ(NumbersInViewOrder(view), "A1 A3 A12");
    EXPECT_TRUE(host->Messages().empty());
}

// The limit itself is still shown: -1000000 appears as "-1e+06", while -1000000.5 is already below
// it and appears as 0.
TEST_F(RelevesFormTest, TheNumericalOrderBelowMinusOneMillionShowsAsZero)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"-2000000", "0"}, {"-1000000.5", "0"}, {"-1000000", "-1e+06"}, {"2.5", "2.5"}};
    for (const auto& c : cases) {
        Exec(QStringLiteral("UPDATE [Releves] SET [NumericOrder]=%1 WHERE [PlotNumber]='P2'").arg(QLatin1String(c.stored)));
        // The set has to read the table again, since the value was changed behind it.
        view->RelevesSet()->Requery();
        GoTo("P2", "20240601");
        EXPECT_EQ(view->HeaderBar().numericalOrder->text(), QLatin1String(c.shown)) << c.stored;
    }
}

// A12345.1 has eight characters, so a cut of 10 leaves it whole, and the leading letter still does
// not disturb the number 12345.1. The text abc has no digits with or without the cut and gives 0.
TEST_F(RelevesFormTest, TheArrangementCutsOnlyAShorterTextAndReadsNoDigitsAsZero)
{
    Exec("UPDATE [Releves] SET [ReleveNumber]='A12345.1' WHERE [PlotNumber]='P1' AND [Date]='20240601'");
    Exec("UPDATE [Releves] SET [ReleveNumber]='A12' WHERE [PlotNumber]='P1' AND [Date]='20250601'");
    Exec("UPDATE [Releves] SET [ReleveNumber]='abc' WHERE [PlotNumber]='P2'");
    const struct {
        int cut;
        const char* orders;   // in the order of [ID]
    } cases[] = {{1, "12345.1 12.0 0.0"}, {10, "12345.1 12.0 0.0"}};
    Profile profile("KAVROBase");
    for (const auto& c : cases) {
        // The quick command takes the cut and the added value from these two profile entries, so
        // no dialog has to be answered.
        profile.WriteInt("ArrangeNumOrderReleves", "FieldOne", c.cut);
        profile.WriteInt("ArrangeNumOrderReleves", "FieldTwo", 0);
        ASSERT_TRUE(main->SendCommand(RV::ID_ARRANGE_NUMERICAL_QUICK));
        EXPECT_EQ(TextOf("SELECT group_concat([NumericOrder], ' ') FROM (SELECT [NumericOrder] FROM [Releves] ORDER BY [ID])"),
                  c.orders)
            << c.cut;
    }
    // A filter without relevés: the message, nothing written.
    Exec("UPDATE [Releves] SET [NumericOrder]=7");
    view->RelevesSet()->m_strFilter = "[PlotNumber]='none'";
    host->ClearMessages();
    // The 7 written to all three relevés serves as a marker: it would be gone from any row the
    // arrangement had touched.
    view->ArrangeNumericalOrder(0);
    view->RelevesSet()->m_strFilter.clear();
    EXPECT_EQ(host->Texts(), QStringList{"Error 477117: No record"});
    EXPECT_EQ(Count("Releves", "[NumericOrder]=7"), 3);
}

TEST_F(RelevesFormTest, ATypedNumericalOrderIsTakenOnlyWhenItIsAValidNumber)
{
    QLineEdit* order = view->HeaderBar().numericalOrder;
    // Setting the text from code does not emit textEdited, so the signal is sent by hand to reach
    // the form's check as typing would.
    auto type = [order](const QString& text) {
        order->setText(text);
        emit order->textEdited(text);
    };
    type("12.5");
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'|').toStdString();
    EXPECT_TRUE(view->IsHeaderModified());
    for (const char* refused : {"-3", "abc"}) {
        host->ClearMessages();
        type(QString::fromLatin1(refused));
        EXPECT_FALSE(host->Texts().isEmpty()) << refused;
    }
    ASSERT_TRUE(main->SendCommand(RV::ID_SAVE_RECORD));
    // The two refused inputs came after 12.5, yet the save writes 12.5: a refused text does not
    // replace the last accepted value.
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Releves] WHERE [PlotNumber]='P1' AND [Date]='20240601'"), "12.5");
}

// Sizes are grouped in threes by blanks, and trailing zeros are dropped. The percentage is 100
// times the tangent of the angle: 45 degrees give 100, 30 degrees give 57.7.
TEST_F(RelevesFormTest, ThePlotFieldsOfTheHeaderGroupTheSizeAndTrimTheNumbers)
{
    Exec("UPDATE [Plots] SET [PlotSize]=12345.5, [Inclination]=45, [Exposition]=202.5 WHERE [PlotNumber]='P1'");
    GoTo("P1", "20240601");
    EXPECT_EQ(Edit(RV::IDC_PLOT_SIZE)->text(), "12 345.5");
    EXPECT_EQ(Edit(RV::IDC_ALTITUDE)->text(), "400");
    EXPECT_EQ(Edit(RV::IDC_EXPOSITION)->text(), "202.5");
    EXPECT_EQ(Edit(RV::IDC_INCLINATION_DEGREE)->text(), "45");
    EXPECT_EQ(Edit(RV::IDC_INCLINATION_PERCENT)->text(), "100");
    Exec("UPDATE [Plots] SET [PlotSize]=1000000, [Inclination]=30 WHERE [PlotNumber]='P1'");
    // The plot was changed by SQL, so going to the relevé again is what refreshes its header
    // fields.
    GoTo("P1", "20240601");
    EXPECT_EQ(Edit(RV::IDC_PLOT_SIZE)->text(), "1 000 000");
    EXPECT_EQ(Edit(RV::IDC_INCLINATION_PERCENT)->text(), "57.7");
}

TEST_F(RelevesFormTest, EmptyingTheInventoryWritesBlanksAndMarksOnlyTheChangedRows)
{
    Exec("DELETE FROM [Species] WHERE [FieldName]='grass 2'");   // one record per species name
    GoTo("P1", "20240601");
    // The row is looked up before the covers are emptied. Row 0 is the heading, so a found species
    // has a row above 0.
    const int carex = SpeciesRow("Carex d'Urville");
    ASSERT_GT(carex, 0);
    CTableau& grid = view->SpeciesGrid();
    // A row that is blank already stays unmarked.
    for (int c = 1; c < view->SpeciesColumns(); ++c)
        grid.SetCellText(carex, c, " ");
    ASSERT_TRUE(main->SendCommand(RV::ID_EMPTY_INVENTORY_COVERS));
    for (int r = 1; r < view->SpeciesRows(); ++r) {
        for (int c = 1; c < view->SpeciesColumns(); ++c)
            EXPECT_EQ(grid.GetCellText(r, c), " ") << r << "," << c;
        // The flag of column 0 marks a row for saving. It is expected on each row except the one
        // that was blank beforehand.
        EXPECT_EQ(grid.GetCellFlag(r, 0), r != carex) << r;
    }
    EXPECT_EQ(view->SpeciesNameOfRow(carex), "Carex d'Urville");
    EXPECT_TRUE(view->IsInventoryModified());
    ASSERT_TRUE(main->SendCommand(RV::ID_SAVE_RECORD));
    // The blanks of the marked rows are stored as covers that add up to 0.
    EXPECT_EQ(TextOf("SELECT SUM([Birdview]) FROM [Species] WHERE [PlotNumber]='P1' AND [Date]='20240601'"), "0");
    // The unmarked row is not written: its empty abundance stays empty.
    EXPECT_EQ(TextOf("SELECT COUNT(*) FROM [Species] WHERE [SpeciesName]='Carex d''Urville' AND [Abundance]=''"), "1");
}

// Value cells start at row 3 and column 1; the rows above hold headings and column 0 the captions.
// Unlike the inventory, cells that are already blank are marked again, which the second pass
// proves after the flags have been cleared.
TEST_F(RelevesFormTest, EmptyingTheStructureBlanksAndMarksEveryValueCellEachTime)
{
    GoTo("P1", "20240601");
    CTableau& grid = view->StructureGrid();
    // One caption and one heading are kept to show at the end that the emptying stayed inside the
    // value cells.
    const QString caption = grid.GetCellText(3, 0), heading = grid.GetCellText(2, 3);
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 3; r < view->StructureRows(); ++r)
            for (int c = 1; c < 12; ++c)
                grid.SetCellFlag(r, c, false);
        // The second time the command waits for the save: the emptying runs itself.
        if (pass == 0)
            ASSERT_TRUE(main->SendCommand(RV::ID_EMPTY_STRUCTURE_COVERS));
        else
            view->EmptyStructureCovers();
        // Offending cells are collected with row, column and content, so one failure names them
        // all.
        QStringList notBlankOrUnmarked;
        for (int r = 3; r < view->StructureRows(); ++r)
            for (int c = 1; c < 12; ++c)
                if (grid.GetCellText(r, c) != " " || !grid.GetCellFlag(r, c))
                    notBlankOrUnmarked << QStringLiteral("%1,%2:'%3'").arg(r).arg(c).arg(grid.GetCellText(r, c));
        EXPECT_EQ(notBlankOrUnmarked.join(u' '), "") << "pass " << pass;
    }
    EXPECT_EQ(grid.GetCellText(3, 0), caption);
    EXPECT_EQ(grid.GetCellText(2, 3), heading);
    EXPECT_TRUE(view->IsStructureModified());
    ASSERT_TRUE(main->SendCommand(RV::ID_SAVE_RECORD));
    EXPECT_EQ(TextOf("SELECT group_concat([VegetationClass]) FROM [ReleveStructure] WHERE [ReleveNumber]='P1.20240601'"),
              "Mosses");
}

// The visits are taken by date: the first of 2024 gets P1.2024 without a letter, the second
// P1.2024a and the third P1.2024b.
TEST_F(RelevesFormTest, RelevéNumbersByYearTakeLettersForVisitsOfOneYear)
{
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20240701', 'x1')");
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20240801', 'x2')");
    // Without this the form's set would not contain the two visits just inserted.
    view->RelevesSet()->Requery();
    host->ExpectDialog("CDialogRadioButtons", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRadioButtons&>(d);
        dlg.m_bRadio11 = 1;   // year part
        dlg.m_bRadio21 = 1;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(RV::ID_CONSTRUCT_RELEVE_NUMBERS));
    EXPECT_EQ(TextOf("SELECT group_concat([ReleveNumber], ' ') FROM (SELECT [ReleveNumber] FROM [Releves] "
                     "WHERE [PlotNumber]='P1' AND [Date] LIKE '2024*' ORDER BY [Date])"),
              "P1.2024 P1.2024a P1.2024b");
}

TEST_F(RelevesFormTest, ALinkInInputModeShowsTheRecordItMade)
{
    GoTo("P2", "20240601");
    ASSERT_EQ(view->SpeciesRows(), 2);   // the heading and the sums
    view->HeaderBar().inputMode->click();
    ASSERT_TRUE(view->HeaderBar().inputMode->isChecked());
    view->OnLink(FormViewHeaderBar::IDC_LINK_SPECIES);
    shelltest::Flush();
    EXPECT_EQ(Count("Species", "[PlotNumber]='P2' AND [Date]='20240601'"), 1);
    // The record made by the link adds one species row to the two that were there, without the
    // test going to the relevé again.
    EXPECT_EQ(view->SpeciesRows(), 3);
}

// The tables are filled without opening a view. Entries with command 0 are left out, so the
// comparison covers the order of the buttons and not their grouping.
TEST_F(RelevesFormTest, TheToolbarEndsWithHelpAndThreeButtonsThatStayDisabled)
{
    CUiTables ui;
    RV::FillUi(ui);
    std::vector<int> commands;
    for (const CToolbarButton& b : ui.toolbar)
        if (b.command)
            commands.push_back(b.command);
    EXPECT_EQ(commands, (std::vector<int>{59648, 59651, 59650, 59649, 32807, 32812, 32810, 33169, 32808, 32809,
                                          32962, 32910, 32885, 33238, 32912, 32953, 33463, 32997, 32998, 32999}));
    EXPECT_FALSE(main->CommandState(32997).m_bEnabled);
    EXPECT_FALSE(main->CommandState(32999).m_bEnabled);
}
