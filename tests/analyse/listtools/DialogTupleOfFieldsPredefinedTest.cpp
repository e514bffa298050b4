// Predefined field combinations of the field-choice dialog.
#include "analyse/listtools/DialogTupleOfFieldsFixture.h"

#include "schema/FamiliesSet.h"
#include "schema/GeneraSet.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"

namespace {

using tuple_test::TupleTest;

// Walks one open dialog through an eight-row combination, then two of one row, so replaced rows
// have to disappear as well as appear. Nothing may reach the profile until OK at the end.
TEST_F(TupleTest, GoReplacesTheRowsAndTheWindowFollows)
{
    CSpeciesSet set;
    Open(set);
    Combo(7003)->setCurrentIndex(Combo(7003)->findText("Obs|Hec|Rank|Size|PNo|Date|SpN|Cov"));
    m_dialog->OnApplyPredefinedCase();
    EXPECT_EQ(Rows(), QStringList({"[Plots]|Observ.ID|--|", "[Plots]|Hectare ID|--|", "[Plots]|Rank ID|--|",
                                   "[Plots]|Plot size|--|", "[Species]|Plot number|--|", "[Species]|Date|--|",
                                   "[Species]|Species name|--|", "[Species]|Cover total|--|"}));
    EXPECT_EQ(m_dialog->m_nFieldCount, 8);
    // Three rows fit the first height and each further one adds 25 pixels: eight rows give (8 - 3)
    // * 25 = 125, and the block top moves by the same amount, 167 + 125 = 292.
    EXPECT_EQ(m_dialog->height(), CDialogTupleOfFields::kBaseHeight + 125);
    EXPECT_EQ(m_dialog->BlockTop(), 292);
    // Row 5, counted from 0, is the Date row. Its output form box has to appear with the new rows,
    // with the text of the unchecked state.
    EXPECT_FALSE(OutputForm(5)->isHidden());
    EXPECT_EQ(OutputForm(5)->text(), "full date");
    // Go writes nothing to the profile; the list keeps its choice.
    EXPECT_EQ(Stored("FieldCount"), "<none>");
    EXPECT_EQ(Combo(7003)->currentText(), "Obs|Hec|Rank|Size|PNo|Date|SpN|Cov");

    // Five rows and a one-row combination: one row, the first height.
    Combo(7003)->setCurrentIndex(Combo(7003)->findText("Family"));
    m_dialog->OnApplyPredefinedCase();
    EXPECT_EQ(Rows(), QStringList({"[Genera]|Family|--|"}));
    EXPECT_EQ(m_dialog->height(), CDialogTupleOfFields::kBaseHeight);
    EXPECT_EQ(m_dialog->BlockTop(), 167);
    Combo(7003)->setCurrentIndex(Combo(7003)->findText("Genus"));
    m_dialog->OnApplyPredefinedCase();
    EXPECT_EQ(Rows(), QStringList({"[Taxa]|Genus|--|"}));
    // OK is the step that stores the name of the chosen combination. In the species view Genus
    // comes from [Taxa], while the genera view below takes the same caption from [Genera].
    Ok();
    EXPECT_EQ(Stored("SortPredefinedCases"), "Genus");
    EXPECT_EQ(m_result.GetCellText(0, 1), "[Genus]");
}

TEST_F(TupleTest, CombinationsOfTheViews)
{
    using R = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(CDialogTupleOfFields::RowsOfCase("CFamiliesSet", "Family"), R({{"[Families]", "Family"}}));
    EXPECT_EQ(CDialogTupleOfFields::RowsOfCase("CGeneraSet", "Genus"), R({{"[Genera]", "Genus"}}));
    EXPECT_EQ(CDialogTupleOfFields::RowsOfCase("CGeneraSet", "Genus | Family | Order | Class | Phylum"),
              R({{"[Genera]", "Genus"}, {"[Genera]", "Family"}, {"[Orders]", "Order"}, {"[Orders]", "Class"},
                 {"[Orders]", "Phylum"}}));
    EXPECT_EQ(CDialogTupleOfFields::RowsOfCase("CSpeciesSet", "PNo|Country|Date|RespP|Fam|SpN|Cov|Abund|Author|Duration")
                  .size(),
              10u);
    // A name the view does not have gives no rows, and a view without combinations gives an empty
    // list; neither is treated as an error.
    EXPECT_TRUE(CDialogTupleOfFields::RowsOfCase("CPlotsSet", "Family").empty());
    EXPECT_TRUE(CDialogTupleOfFields::PredefinedCases("CLandUsesSet").isEmpty());
    EXPECT_EQ(CDialogTupleOfFields::PredefinedCases("CSpeciesSet").size(), 12);
    EXPECT_EQ(CDialogTupleOfFields::PredefinedCases("COrdersSet"),
              QStringList({"Order", "Order | Class", "Order | Class | Phylum"}));
    EXPECT_EQ(CDialogTupleOfFields::TableCaptions("CPhotographsSet"), QStringList({"Photographs"}));
}

TEST_F(TupleTest, EveryCombinationShowsItsOwnTablesAndFields)
{
    for (const char* setClass : {"CPlotsSet", "CRelevesSet", "CSpeciesSet", "CIndividualsSet", "CHabitatsSet",
                                 "CSpecimensSet", "CTaxaSet", "CPhotographsSet", "CObservatoriesSet", "CLowerPlantsSet",
                                 "COrdersSet", "CFamiliesSet", "CGeneraSet"}) {
        const std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(setClass);
        // Has to stop the test here, because the next line dereferences the pointer.
        ASSERT_TRUE(set) << setClass;
        // A new dialog for each view. OK is not pressed in this test, so no view finds rows stored
        // by the one before it.
        Reopen(*set);
        const QStringList names = CDialogTupleOfFields::PredefinedCases(setClass);
        EXPECT_EQ(Combo(7003)->count(), names.size()) << setClass;
        for (const QString& name : names) {
            Combo(7003)->setCurrentIndex(Combo(7003)->findText(name));
            m_dialog->OnApplyPredefinedCase();
            // The pairs are collected in row order, so the comparison also fails on a swapped,
            // missing or surplus row, not just on a wrong name.
            std::vector<std::pair<QString, QString>> shown;
            for (const auto& row : m_dialog->m_aRows) {
                EXPECT_FALSE(row.sorted);
                EXPECT_FALSE(row.outputForm);
                shown.emplace_back(row.table, row.field);
            }
            EXPECT_EQ(shown, CDialogTupleOfFields::RowsOfCase(setClass, name))
                << setClass << " " << name.toStdString();
        }
    }
    // Checked once after the loops: the host collects messages over the 13 views, and a table or
    // field that a combination names wrongly could show up here.
    EXPECT_TRUE(m_host->Messages().empty()) << m_host->Texts().join('|').toStdString();
}

TEST_F(TupleTest, PhotographsAllGivesTwentyTwoRowsOfItsOwnTable)
{
    CPhotographsSet set;
    Open(set);
    Combo(7003)->setCurrentIndex(Combo(7003)->findText("all"));
    m_dialog->OnApplyPredefinedCase();
    EXPECT_EQ(m_dialog->m_nFieldCount, 22);
    // Row 21 is the last of the 22. Its table list has a single entry because this view offers no
    // table but its own.
    EXPECT_EQ(TableList(21)->count(), 1);
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(m_dialog->m_aRows[k].table, "[Photographs]");
    EXPECT_EQ(m_dialog->m_aRows[21].field, "Selection");
    // 22 rows are 19 more than the three that fit, so the window grows by 25 * 19 = 475 pixels.
    EXPECT_EQ(m_dialog->height(), CDialogTupleOfFields::kBaseHeight + 25 * 19);
}

TEST_F(TupleTest, FormatFieldOfACombinationShowsItsUncheckedText)
{
    CPlotsSet set;
    Open(set);
    Combo(7003)->setCurrentIndex(Combo(7003)->findText("Plot number | Latitude | Longitude"));
    m_dialog->OnApplyPredefinedCase();
    // Plot number has no second output form, so its box stays hidden. Latitude and Longitude each
    // get a box, which a combination leaves unchecked.
    EXPECT_TRUE(OutputForm(0)->isHidden());
    EXPECT_FALSE(OutputForm(1)->isHidden());
    EXPECT_FALSE(OutputForm(1)->isChecked());
    EXPECT_EQ(OutputForm(1)->text(), "decimal");
    EXPECT_EQ(OutputForm(2)->text(), "decimal");
}

} // namespace
