// The shared command set of the field-record views, run as one table of cases over every
// view: habitats, land uses and individuals.
#include "HabitatsFixture.h"

#include "views/FieldRecordCommands.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogFilterGeneral.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "platform/Profile.h"

#include <set>

using namespace habitatstest;

namespace {

struct ViewCase {
    const char* name;
    int command;            // the main frame's command that opens it
    fieldrec::ViewIndex index;
    const char* table;
};
const ViewCase kViews[] = {
    {"habitats", 32874, fieldrec::kHabitats, "Habitats"},
    {"land uses", 32878, fieldrec::kLandUses, "LandUses"},
    {"individuals", 33100, fieldrec::kIndividuals, "Individuals"},
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldRecordCommandsTest : public FieldViewTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override { Open(GetParam().command); }
    QString Table() const { return QString::fromLatin1(GetParam().table); }
    void SetFilter(const QString& filter)
    {
        view->KitSet()->m_strFilter = filter;
        view->KitSet()->Requery();
    }
    void Confirm(const char* word)
    {
        host->ExpectDialog("CDialogDeleteAll", [word](ui::DialogBase& d) {
            auto& t = static_cast<CDialogDeleteAll&>(d);
            t.m_strWord = QString::fromLatin1(word);
            t.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    }
};

TEST_P(FieldRecordCommandsTest, SelectAllDropsAFilterThatWouldLoseItsRecordsAfterTheCaution)
{
    SetFilter("[Selection]=FALSE");
    Run(32960);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("CAUTION!\nCurrent filter criterion requires 'not-selected' records"));
    EXPECT_TRUE(view->KitSet()->m_strFilter.isEmpty());
    EXPECT_EQ(Count(Table(), "[Selection]<>0"), Count(Table()));

    host->ClearMessages();
    SetFilter("[Selection]=TRUE");
    Run(32961);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().endsWith("Else no record could be found after deselection."));
    EXPECT_EQ(Count(Table(), "[Selection]<>0"), 0);

    // A filter that only mentions the selection gives no caution.
    host->ClearMessages();
    SetFilter("[Selection]=FALSE OR [ID]>0");
    Run(32960);
    for (const QString& t : host->Texts())
        EXPECT_FALSE(t.startsWith("CAUTION!")) << t.toStdString();
}

TEST_P(FieldRecordCommandsTest, NumericalArrangementCutsOffsetsAndSorts)
{
    const struct {
        int cut, offset;
        double expected;
    } cases[] = {{1, 1000, 13345.1}, {10, 1000, 13345.1}, {1, 0, 12345.1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(view->Commands().ArrangeWith(c.cut, c.offset));
        EXPECT_DOUBLE_EQ(TextOf("SELECT [NumericOrder] FROM [" + Table() + "] WHERE [PlotNumber]='A12345.1'").toDouble(),
                         c.expected)
            << c.cut << " " << c.offset;
    }
    EXPECT_EQ(view->KitSet()->m_strSort,
              GetParam().index == fieldrec::kIndividuals ? "[NumericOrder],[Date]" : "[NumericOrder]");
    const QString section = QString::fromLatin1(fieldrec::RowOf(GetParam().index).sortSection);
    Profile p(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(p.GetString(section, "EntryTable0", ""), "[" + Table() + "]");
    EXPECT_EQ(p.GetString(section, "EntryField0", ""), "Numerical order");
    EXPECT_EQ(p.GetInt(section, "FieldsCount", 0), 1);

    SetFilter("[PlotNumber]='none'");
    EXPECT_FALSE(view->Commands().ArrangeWith(0, 0));
    EXPECT_EQ(host->LastText(), QString::fromLatin1(fieldrec::RowOf(GetParam().index).noRecordError));
}

TEST_P(FieldRecordCommandsTest, DeleteAllShownNeedsAFilterAndLeavesOneNewRecord)
{
    Confirm("Zapnik");
    Run(33017);
    EXPECT_TRUE(host->LastText().startsWith("The filter criterion is empty."));
    EXPECT_EQ(Count(Table()), 2);

    SetFilter("[ID]>0");
    host->ClearMessages();
    Confirm("Zapnik");
    Run(33017);
    EXPECT_EQ(host->LastText(), "Done");
    ASSERT_EQ(Count(Table()), 1);
    // The new record takes the first plot in plot-number order and the defaults.
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [" + Table() + "]"), "A12345.1");
    EXPECT_EQ(TextOf("SELECT [Date] FROM [" + Table() + "]"), "");
    EXPECT_EQ(view->RecordCount(), "1");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "Filter" + Table() + "KindOf", ""),
              "FilterNo" + Table());
}

TEST_P(FieldRecordCommandsTest, ExtendedFilterClearsTheMarksOfTheTableBeforeItSetsThem)
{
    Exec("UPDATE [" + Table() + "] SET [SelectionTemp]=TRUE, [SelectionTemp_2]=TRUE");
    fieldrec::CFieldRecordCommands& c = view->Commands();
    // A condition that finds nothing leaves the marks (and so a filter on them) alone.
    EXPECT_EQ(c.BuildExtendedFilter("[Plots]", "[KavObs]='none'", "", "ErrorCaseError", "NO"), "ErrorCaseError");
    EXPECT_EQ(Count(Table(), "[SelectionTemp]<>0"), 2);

    const QString filter = c.BuildExtendedFilter("[Plots]", "[KavObs]='X'", "[Releves]", "[ReleveNumber]='R2'", "OR");
    EXPECT_EQ(Count(Table(), "[SelectionTemp]<>0"), 1);
    EXPECT_EQ(Count(Table(), "[SelectionTemp]<>0 AND [PlotNumber]='A12345.1'"), 1);
    EXPECT_EQ(Count(Table(), "[SelectionTemp_2]<>0"), 1);
    EXPECT_EQ(Count(Table(), "[SelectionTemp_2]<>0 AND [PlotNumber]='P2'"), 1);
    EXPECT_EQ(Count(Table(), filter), 2);

    host->ClearMessages();
    EXPECT_EQ(c.BuildExtendedFilter("[Specimens]", "[ID]>0", "", "ErrorCaseError", "NO"), "ErrorCaseError");
    EXPECT_TRUE(host->Texts().contains(QString::fromLatin1(fieldrec::RowOf(GetParam().index).kit.unknownTableError)))
        << host->Texts().join('|').toStdString();
}

TEST_P(FieldRecordCommandsTest, ModifiedFormEnablesOnlySaveUndoAndTheAlwaysCommands)
{
    EXPECT_FALSE(Enabled(32807));
    EXPECT_TRUE(Enabled(32960));
    const int edit[fieldrec::kViewCount] = {1042, 1335, 1820};
    Type(edit[GetParam().index], "7");
    for (const fieldrec::CommandRow& row : fieldrec::CommandTable()) {
        const kit::Rule rule = row.rules[GetParam().index];
        const bool on = rule == kit::Rule::B || rule == kit::Rule::Always;
        EXPECT_EQ(Enabled(row.id), on) << row.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, FieldRecordCommandsTest, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.table); });

TEST(FieldRecordCommandsTable, EveryViewRowIsComplete)
{
    for (int i = 0; i < fieldrec::kViewCount; ++i) {
        const fieldrec::ViewRow& row = fieldrec::RowOf(fieldrec::ViewIndex(i));
        EXPECT_EQ(row.index, i);
        EXPECT_TRUE(row.kit.table && row.kit.stem && row.sortSection && row.arrangeSection && row.noRecordError
                    && row.emptyTableError && row.kit.unknownTableError);
        EXPECT_FALSE(row.kit.links.empty());
    }
    // One row per command number.
    std::set<int> ids;
    for (const fieldrec::CommandRow& row : fieldrec::CommandTable())
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
}

} // namespace

namespace {

// The extended filter through its dialog: a condition on [Plots] marks the plots, the view
// carries the marks to its own records and filters by them.
TEST_P(FieldRecordCommandsTest, ExtendedFilterDialogFiltersTheRecordsOfTheChosenPlots)
{
    QString plotsTable;
    int kind = 0;
    ASSERT_TRUE(CDialogFilterGeneral::TableOfDisplayName("Plots", 0, plotsTable, kind));
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(plotsTable, catalog, kind);
    int field = -1;
    for (int row = 0, index = 0; row < rows && field < 0; ++row) {
        if (catalog.GetCellText(row, 1).isEmpty())
            continue;
        if (catalog.GetCellText(row, 1) == "[PlotNumber]")
            field = index;
        ++index;
    }
    ASSERT_GE(field, 0);
    host->ExpectDialog("CDialogFilterGeneral", [field](ui::DialogBase& d) {
        auto& f = static_cast<CDialogFilterGeneral&>(d);
        for (int i = 0; i < f.m_nTables; ++i)
            if (f.m_pTables->GetCellText(i, 0) == "Plots")
                f.m_nSetOne = i;
        f.m_nFieldOne = field;
        f.m_strFilterOne = "P2";
        f.m_nRadioNo = 0;
        return ui::Answer::Ok;
    });
    Run(32912);
    dao::Recordset& set = *view->KitSet();
    ASSERT_FALSE(set.IsBOF() && set.IsEOF());
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        EXPECT_EQ(navtest::PlotNumber(set), "P2");
    const QString stem = Table();
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "Filter" + stem + "KindOf", ""),
              "FilterExtended" + stem);
}

} // namespace
