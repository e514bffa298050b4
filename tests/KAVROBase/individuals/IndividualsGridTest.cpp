// The grid analyses and web exports of the individuals form, on one fixture: plot G1 of
// 3 x 3 cells (permanent) and plot G2 of 2 x 2 cells with individuals in known cells,
// the relevés of both, and the taxa of their names.
#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "analyse/view/AnalyseView.h"
#include "individuals/IndividualsFormView.h"
#include "individuals/IndividualsGridInt.h"
#include "individuals/DialogSpeciesAreal.h"

#include "dialogs/DialogCrossTableDef.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "framework/MDIChildWnd.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"

#include <QFile>
#include <QLineEdit>
#include <sqlite3.h>

namespace {

using navtest::Exec;

QString Value(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    return rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue(0).ToText();
}

// Statements the dialect layer would not take (triggers), straight to the engine.
void ExecRaw(const QString& sql)
{
    // A connection of its own through sqlite3_exec, so that trigger bodies with their inner
    // semicolons reach the engine unparsed.
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    char* error = nullptr;
    // A failed ASSERT leaves this helper but not the calling test, which runs on without the
    // statement's effect.
    ASSERT_EQ(sqlite3_exec(db.Handle(), sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
}

// Source of [ConsecutiveNumber] for AddIndividual. FillFixture sets it back to 0, so the fixture's
// twelve plants carry 1 to 12 in each test and plants added later go on at 13.
int g_consecutive = 0;

// Inserts one plant. A null date is stored as SQL NULL, and the cell number is stored as passed,
// not derived from x and y, so a caller has to keep the two in step where a test reads
// [CellNumber].
void AddIndividual(const char* plot, const char* date, const char* species, int x, int y, int cell,
                   const char* age = "adult", const char* vitality = "vital")
{
    // Each arg call fills the lowest placeholders still open, so the calls have to follow the
    // column order: three texts, four numbers, two texts.
    Exec(QStringLiteral("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],"
                        "[ConsecutiveNumber],[CellNumber],[Age],[Vitality]) VALUES (%1,%2,%3,%4,%5,%6,%7,%8,%9)")
             .arg(dao::QuoteText(plot), date ? dao::QuoteText(date) : QStringLiteral("NULL"), dao::QuoteText(species))
             .arg(x)
             .arg(y)
             .arg(++g_consecutive)
             .arg(cell)
             .arg(dao::QuoteText(age), dao::QuoteText(vitality)));
}

// Writes the plots, relevés, taxa and plants that the expected tables below are counted from. A
// plant belongs to a relevé by plot number and date, so a row changed here shifts counts in
// several tests.
void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    // Length 3 and size 9 at resolution 1 give 3 columns and 9 / 3 = 3 rows. The type 'PERM'
    // matters for the web counts, whose expected rows name G1 alone.
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[PlotSize],[GridResolution],[TypeOfPlot]) "
         "VALUES ('G1',3,9,1,'PERM')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[PlotSize],[GridResolution],[TypeOfPlot]) "
         "VALUES ('G2',2,4,1,'TEMP')");
    // R4 is the relevé without plants: its date, 20240715, is given to no individual. The relevé
    // choices leave it out, while the abundance list by relevé filter still has to show its empty
    // cells.
    const char* releves[][3] = {{"R1", "G1", "20240601"}, {"R2", "G1", "20250601"}, {"R3", "G2", "20240601"},
                                {"R4", "G1", "20240715"}, {"R5", "G1", "20250715"}};
    for (const auto& r : releves)
        Exec(QStringLiteral("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES ('%1','%2','%3')")
                 .arg(r[0], r[1], r[2]));
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Epithet],[AuthorEpithet],[LifeForm],[Duration]) "
         "VALUES ('Abies alba','alba','Mill.','Pmac','perennial')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Epithet],[AuthorEpithet],[LifeForm],[Duration]) "
         "VALUES ('Betula pendula','pendula','Roth','Pnan/T','perennial')");
    // Epithet, author and life form equal those of Abies alba. The web list nevertheless expects
    // this name as not identified, with no scientific name and zeros for the life forms.
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Epithet],[AuthorEpithet],[LifeForm],[Duration]) "
         "VALUES ('cf. Abies alba','alba','Mill.','Pmac','perennial')");
    // Tests of one process share the counter. Without this reset, a later test that marks
    // [ConsecutiveNumber]=1 would find no such plant.
    g_consecutive = 0;
    // G1, 20240601 (relevé R1): cells 1, 2, 5 and 9; one plant with only an ordinate.
    AddIndividual("G1", "20240601", "Abies alba", 1, 1, 1, "adult", "vital");
    // Second plant of the same species in cell 1: counts of individuals give 2 here, counts of
    // species still 1.
    AddIndividual("G1", "20240601", "Abies alba", 1, 1, 1, "seedling", "vital");
    // The capital in "Adult" is intended: the web list has to put this plant under unknown age.
    AddIndividual("G1", "20240601", "Abies alba", 2, 1, 2, "Adult", "dead");
    AddIndividual("G1", "20240601", "Abies alba", 3, 3, 9, "juvenile", "subvital");
    AddIndividual("G1", "20240601", "Betula pendula", 1, 1, 1, "adult", "vital");
    AddIndividual("G1", "20240601", "Betula pendula", 2, 2, 5, "adult", "unknown");
    // With abscissa 0 the plant lies in no column of the grid, yet it carries cell number 6.
    // Analyses by coordinates and analyses by [CellNumber] therefore treat it differently.
    AddIndividual("G1", "20240601", "Betula pendula", 0, 3, 6);
    // Two dates of 2025 in one cell, and a plant without a date.
    AddIndividual("G1", "20250601", "Abies alba", 1, 1, 1, "adult", "vital");
    // Same year and cell as the plant before but another date, so it belongs to R5 and not to R2.
    // Lists by year have to merge the two, lists by date keep them apart.
    AddIndividual("G1", "20250715", "Abies alba", 1, 1, 1, "juvenile", "vital");
    // A missing date matches no relevé, so this plant shows up in the tables by individuals and
    // not in those by relevé.
    AddIndividual("G1", nullptr, "Abies alba", 2, 2, 5);
    // G2 (not permanent), 20240601 (relevé R3).
    AddIndividual("G2", "20240601", "Betula pendula", 1, 2, 3);
    AddIndividual("G2", "20240601", "cf. Abies alba", 2, 2, 4);
}

// Reads an export back as lines. A file that cannot be opened gives the single line "<no file>",
// which then appears in the failure text of the comparison.
QStringList FileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    // Latin-1 maps each byte to one character, so the "é" of "relevé" in a title is read from a
    // single byte. The split expects CR LF line ends.
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The line end after the last row leaves an empty piece behind, which would make every line
    // count one too high.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Starts the shell on the filled database and opens the individuals form. The helpers queue dialog
// answers, which has to happen before the command that shows the dialogs, and read the result back
// from the analysis view.
class IndividualsGridTest : public shelltest::ShellTest {
protected:
    IndividualsGridTest() : db(true, false) {}
    void SetUp() override
    {
        // The rows have to be there before the form is opened, since it loads its records then.
        FillFixture();
        // Fixes the record order of the form to [ID], set before the form opens so that its first
        // query already uses it.
        Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", "SortCIndividualsSet", "[ID]");
        Start(false);
        ASSERT_TRUE(main->SendCommand(33226));
        shelltest::Flush();
        // The form is looked for among all views of the active document, as that document can also
        // hold an analysis view.
        for (CView* v : ActiveView()->GetDocument()->GetViews())
            if (auto* f = dynamic_cast<CIndividualsFormView*>(v))
                view = f;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use view
        // without checking it.
        ASSERT_NE(view, nullptr);
        // Drops messages from the start, so that LastText and Texts speak of the tested command.
        host->ClearMessages();
    }
    void Filter(const QString& filter)
    {
        // The filter is set directly on the form's record set and takes effect with the Requery.
        // Some commands print this text in their titles, so its exact spelling can matter to a
        // test.
        view->KitSet()->m_strFilter = filter;
        view->KitSet()->Requery();
    }
    // Searched anew at each call, because the view comes into being with the first analysis.
    // Before that the result is null.
    CAnalyseView* Analysis() const
    {
        for (CView* v : view->GetDocument()->GetViews())
            if (auto* a = dynamic_cast<CAnalyseView*>(v))
                return a;
        return nullptr;
    }
    // Rows first..last of the analysis view's table, columns joined by ';'.
    QStringList Shown(int first, int columns) const
    {
        QStringList rows;
        const CAnalyseView* a = Analysis();
        if (!a)
            return {QStringLiteral("<no analysis view>")};
        // Row -1 is a valid start: tables keep their title there and diagrams the extents of their
        // axes. In the tables row 0 is the heading, so data begin at 1; in diagrams they begin at
        // 0.
        for (int r = first; r < a->m_nRows; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << a->m_pTableau->GetCellText(r, c);
            rows << cells.join(u';');
        }
        return rows;
    }
    // The pick dialog's answer: the row chosen and the two boxes.
    void Pick(int row, int preview = 1, int checkOne = 0)
    {
        // Answers are used in the order they were queued, so two calls before one command serve
        // first the relevé and then the species. The values are captured by copy because the
        // handler runs after Pick has returned.
        host->ExpectDialog("CDialogOneComboBox", [=](ui::DialogBase& d) {
            auto& c = static_cast<CDialogOneComboBox&>(d);
            c.m_nSelection = row;
            c.m_bPreview = preview;
            c.m_bCheckOne = checkOne;
            return ui::Answer::Ok;
        });
    }
    // Answers the options dialog of the species-area command and checks its explanatory text on
    // the way. Both boxes left at 0 give the full list with rectangles; both ticked give squares
    // as a curve.
    void SpeciesAreaOptions(int preview, int one = 0, int two = 0)
    {
        host->ExpectDialog("CDialogSpeciesAreal", [=](ui::DialogBase& d) {
            auto& c = static_cast<CDialogSpeciesAreal&>(d);
            EXPECT_TRUE(c.m_strInfo.startsWith("The function calculates values for a species-area relationship. "));
            c.m_bPreview = preview;
            c.m_bCheckOne = one;
            c.m_bCheckTwo = two;
            return ui::Answer::Ok;
        });
    }
    // Answers the information dialog of the cross table and the web exports. With preview 0 the
    // result goes to a file, so the test also has to queue a file name.
    void Info(int preview, int one = 0, int two = 0)
    {
        host->ExpectDialog("CDialogInfo", [=](ui::DialogBase& d) {
            auto& c = static_cast<CDialogInfo&>(d);
            c.m_bPreview = preview;
            c.m_bCheckOne = one;
            c.m_bCheckTwo = two;
            return ui::Answer::Ok;
        });
    }

    test::TestDatabase db;
    // Found by SetUp and owned by the shell; the fixture does not delete it.
    CIndividualsFormView* view = nullptr;
};

} // namespace

TEST(IndividualsGrid, ExtentsOfAPlotsGrid)
{
    struct Case {
        double length, size, resolution;
        int x, y;
    };
    // Columns are length x resolution, rows are size / length x resolution: 10, 100, 2 gives 10 x
    // 2 = 20 and 100 / 10 x 2 = 20. A length of zero or less cannot be divided by and gives one
    // cell; resolution 0 gives no cells.
    const Case cases[] = {{10, 100, 1, 10, 10}, {10, 100, 2, 20, 20}, {0, 100, 1, 1, 1},
                          {-2, 100, 1, 1, 1},  {3, 9, 1, 3, 3},      {5, 9, 0, 0, 0}};
    for (const Case& c : cases) {
        // Starting at -1, a value no case expects, shows an output that was never written.
        int x = -1, y = -1;
        CIndividualsFormView::GridExtents(c.length, c.size, c.resolution, x, y);
        EXPECT_EQ(x, c.x) << c.length << " " << c.size << " " << c.resolution;
        EXPECT_EQ(y, c.y) << c.length << " " << c.size << " " << c.resolution;
    }
}

TEST(IndividualsGrid, OnlyAKeyFilterRestrictsTheReleveChoice)
{
    struct Case {
        const char* filter;
        const char* qualified;
    };
    // A single field outside the keys empties the whole result instead of dropping just its own
    // condition, as [Abscissa] does in the last case. Brackets inside a quoted value are data and
    // stay as they are.
    const Case cases[] = {
        {"[PlotNumber]='G2'", "[Individuals].[PlotNumber]='G2'"},
        {"[Selection]=True AND [Date]='x'", "[Individuals].[Selection]=True AND [Individuals].[Date]='x'"},
        {"[PlotNumber]='[Age]'", "[Individuals].[PlotNumber]='[Age]'"},
        {"[SpeciesName]='Abies alba'", ""},
        {"[PlotNumber]='G1' AND [Abscissa]=2", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(indgrid::QualifiedKeyFilter(c.filter), c.qualified) << c.filter;
    // QualifiedFilter makes no such choice: it also qualifies [SpeciesName], and leaves a field
    // alone that already names its table.
    EXPECT_EQ(indgrid::QualifiedFilter("[SpeciesName]='A' AND [Releves].[Date]=''"),
              "[Individuals].[SpeciesName]='A' AND [Releves].[Date]=''");
}

TEST_F(IndividualsGridTest, MenuCommandsRunWhileTheFormHoldsNoEdit)
{
    for (int id : {33138, 33139, 33363, 33430, 33233, 33496, 33497, 33353, 33355})
        EXPECT_TRUE(main->CommandState(id).m_bEnabled) << id;
    auto* edit = qobject_cast<QLineEdit*>(view->GetDlgItem(CIndividualsFormView::IDC_ABSCISSA));
    ASSERT_NE(edit, nullptr);
    edit->setText("3");
    // In Qt setText does not emit textEdited, so the signal is sent by hand to make the form take
    // the text for a user's edit.
    emit edit->textEdited("3");
    for (int id : {33138, 33363, 33430, 33233, 33497, 33355})
        EXPECT_FALSE(main->CommandState(id).m_bEnabled) << id;
    // Discards the pending edit. Without it the commands would stay disabled and the rest of the
    // test could not run.
    view->OnUndo();

    // The generic cross table is offered over [Individuals].
    host->ExpectDialog("CDialogCrossTableDef", [](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogCrossTableDef&>(d).m_nViewKind, 4);
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(33251));

    // From the menu: the count diagram of all species of R1 in the analysis view.
    Pick(0);
    // The second answer is for the species list, whose row 0 stands for all species.
    Pick(0);
    ASSERT_TRUE(main->SendCommand(33139));
    shelltest::Flush();
    ASSERT_NE(Analysis(), nullptr);
    EXPECT_EQ(main->GetActiveView(), Analysis());
    EXPECT_EQ(Analysis()->CurrentLayout(), CAnalyseView::kScatterPlot);
    // Cell 1;1 holds two Abies alba and one Betula pendula, hence 3. The plant without an abscissa
    // is drawn at 0;3.
    EXPECT_EQ(Shown(0, 3), QStringList({"0;3;1", "1;1;3", "2;1;1", "2;2;1", "3;3;1"}));
    EXPECT_EQ(Analysis()->m_strTitle, "all species");
}

TEST_F(IndividualsGridTest, GridDiagramShowsTheOccupiedCellsOverThePlotsGrid)
{
    // Relevés of the filter, in number order; R4 has no individuals.
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& c = static_cast<CDialogOneComboBox&>(d);
        // Five relevés less R4 leave four, so the last row, 3, is R5.
        EXPECT_EQ(c.m_nItems, 4);
        EXPECT_EQ(c.m_pItems->GetCellText(3, 0), "R5");
        EXPECT_EQ(c.m_strCaption, "Locations and frequencies of a species in the plot's grid");
        c.m_nSelection = 0;
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& c = static_cast<CDialogOneComboBox&>(d);
        // The entry for all species plus the two species found in R1; cf. Abies alba grows in G2
        // and is not offered.
        EXPECT_EQ(c.m_nItems, 3);
        EXPECT_EQ(c.m_pItems->GetCellText(0, 0), "all species");
        c.m_nSelection = 1;   // Abies alba
        return ui::Answer::Ok;
    });
    view->OnCountSpeciesInGrid();
    ASSERT_NE(Analysis(), nullptr);
    EXPECT_EQ(Shown(0, 3), QStringList({"1;1;2", "2;1;1", "3;3;1"}));
    // Row -1 carries the grid's extents, 3 by 3 from the plot, so empty cells at the margin belong
    // to the diagram too.
    EXPECT_EQ(Analysis()->m_pTableau->GetCellLong(-1, 0), 3);
    EXPECT_EQ(Analysis()->m_pTableau->GetCellLong(-1, 1), 3);
    EXPECT_EQ(Analysis()->m_strTitle, "Abies alba");
    EXPECT_EQ(Analysis()->m_strTitleX, "Abscissa");
    EXPECT_EQ(Analysis()->m_strTitleY, "Ordinate");

    // Presence leaves the counts out; a relevé is listed once per combination of marks.
    Exec("UPDATE [Individuals] SET [Selection]=True WHERE [ConsecutiveNumber]=1");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& c = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(c.m_nItems, 5);
        c.m_nSelection = 0;
        return ui::Answer::Ok;
    });
    Pick(1);
    view->OnPresenceOfSpeciesInGrid();
    EXPECT_EQ(Shown(0, 3), QStringList({"1;1;", "2;1;", "3;3;"}));

    // The view's filter restricts the relevés; a plot that is missing ends the command.
    Filter("[PlotNumber]='G2'");
    // The plants and the relevé of G2 remain, so both dialogs still come up and need answers; the
    // lack of the plot is reported after them.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='G2'");
    Pick(0);
    Pick(0);
    view->OnPresenceOfSpeciesInGrid();
    EXPECT_EQ(host->LastText(), "There is no plot!");
    // A filter without relevés ends before any dialog.
    Filter("[PlotNumber]='none'");
    // Cleared so that the comparison of all texts proves this to be the one message of the
    // command.
    host->ClearMessages();
    view->OnPresenceOfSpeciesInGrid();
    EXPECT_EQ(host->Texts(), QStringList{"There are no species names!"});
}

TEST_F(IndividualsGridTest, FrequencyCrossTableCountsEachCellAndSpecies)
{
    CTableau t;
    int rows = 0, columns = 0;
    ASSERT_TRUE(CIndividualsFormView::BuildFrequencyCrossTable(QString(), false, t, rows, columns));
    // A heading, ten combinations of plot, date and coordinates, and the sum row. The columns are
    // four keys, three species and the row sum.
    ASSERT_EQ(rows, 12);
    ASSERT_EQ(columns, 8);
    QStringList shown;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << t.GetCellText(r, c);
        shown << cells.join(u';');
    }
    // Rows are keyed by coordinates, not by [CellNumber], so the plant at 0;3 has its own row. The
    // missing date sorts first. The corner 12 equals both the row sums and 7 + 4 + 1, the number
    // of plants in the fixture.
    const QStringList expected = {
        "Plot number;Date;Abscissa;Ordinate;Abies alba;Betula pendula;cf. Abies alba;Sum",
        "G1;;2;2;1;;;1",
        "G1;20240601;0;3;;1;;1",
        "G1;20240601;1;1;2;1;;3",
        "G1;20240601;2;1;1;;;1",
        "G1;20240601;2;2;;1;;1",
        "G1;20240601;3;3;1;;;1",
        "G1;20250601;1;1;1;;;1",
        "G1;20250715;1;1;1;;;1",
        "G2;20240601;1;2;;1;;1",
        "G2;20240601;2;2;;;1;1",
        "Sum;;;;7;4;1;12",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(t.GetCellText(-1, 0), "Count of individuals in grids by filter expression no filter");
    EXPECT_EQ(t.GetCellColour(1, 0), indgrid::kGrey);
    EXPECT_EQ(t.GetCellRect(0, 7).right, 240 + 100 * 3 + 40);
    EXPECT_EQ(t.GetCellRect(11, 0).left, 200);

    // Sorted by cell, the dates of one cell follow each other; to a file, under a filter.
    Filter("[PlotNumber]='G1'");
    // Preview off sends the table to the queued file; the first box asks for the order by cell.
    Info(0, 1);
    const QString file = db.File("cross.txt");
    host->QueueFile(file);
    view->OnCrossTableFrequenciesInGrid();
    const QStringList lines = FileLines(file);
    // Title, heading, the eight cell rows of G1 and the sum row.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith("Count of individuals in grids by filter expression ")) << lines[0].toStdString();
    // The title line is padded to the seven columns of the table, which takes six separators.
    EXPECT_TRUE(lines[0].endsWith(";;;;;;")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "Plot number;Date;Abscissa;Ordinate;Abies alba;Betula pendula;Sum");
    EXPECT_EQ(lines.mid(2, 4), QStringList({"G1;20240601;0;3;;1;1", "G1;20240601;1;1;2;1;3", "G1;20250601;1;1;1;;1",
                                            "G1;20250715;1;1;1;;1"}));
    // The undated plant now stands with cell 2;2, behind the rows of 0;3, 1;1 and 2;1, where the
    // order by date had put it first.
    EXPECT_EQ(lines[7], "G1;;2;2;1;;1");
    EXPECT_EQ(lines[10], "Sum;;;;7;3;10");
    // The cleared preview box is kept in the profile.
    EXPECT_EQ(Profile().GetString("CIndividualsFormView", "CT_CountsInGridPreview"), "false");
}

TEST_F(IndividualsGridTest, AnIndividualWithoutSpeciesNameCountsOnlyInItsRowAndTheTotal)
{
    // Placed in G2 at 1;2, where a Betula pendula already stands, so no row is added and the table
    // keeps its 12 rows.
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('G2','20240601',NULL,1,2,99)");
    CTableau t;
    int rows = 0, columns = 0;
    ASSERT_TRUE(CIndividualsFormView::BuildFrequencyCrossTable(QString(), false, t, rows, columns));
    QStringList shown;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << t.GetCellText(r, c);
        shown << cells.join(u';');
    }
    ASSERT_EQ(shown.size(), 12);
    // The missing name gets a column with an empty heading, sorted before the named species.
    EXPECT_EQ(shown[0], "Plot number;Date;Abscissa;Ordinate;;Abies alba;Betula pendula;cf. Abies alba;Sum");
    EXPECT_EQ(shown[9], "G2;20240601;1;2;;;1;;2");
    // The total is 13 although the species columns add up to 7 + 4 + 1 = 12; the difference is the
    // unnamed plant.
    EXPECT_EQ(shown[11], "Sum;;;;;7;4;1;13");
}

TEST_F(IndividualsGridTest, SpeciesAreaListsEveryWindowOfEachShape)
{
    // R1: species per cell (1,1) {A,B}, (2,1) {A}, (2,2) {B}, (3,3) {A}; grid 3 x 3.
    CTableau list;
    // The last argument is the first row to fill, and the result is the next free row. This lets
    // the lists of several relevés follow each other in one table, with row 0 kept for the
    // heading.
    const int next = CIndividualsFormView::ListSubgridsOfReleve("G1", "20240601", QString(), 3, 3, 20, true, list, 1);
    ASSERT_EQ(next, 15);   // 9 + 4 + 1 windows
    QStringList species, sizes, counters;
    for (int r = 1; r < next; ++r) {
        sizes << list.GetCellText(r, 2);
        counters << list.GetCellText(r, 3);
        species << list.GetCellText(r, 4);
    }
    // Squares of side 1, 2 and 3 fit 9, 4 and 1 times into a 3 x 3 grid, and the counter restarts
    // with each size.
    EXPECT_EQ(sizes.join(','), "1,1,1,1,1,1,1,1,1,4,4,4,4,9");
    EXPECT_EQ(counters.join(','), "1,2,3,4,5,6,7,8,9,1,2,3,4,1");
    // Windows run along the abscissa first. The third 2 x 2 window covers 1..2 by 2..3 and holds
    // just the B of 2;2, hence 1. The plant at 0;3 lies outside the grid and enters no window.
    EXPECT_EQ(species.join(','), "2,1,0,0,1,0,0,0,1,2,2,1,2,2");
    EXPECT_EQ(list.GetCellText(0, 4), "s number of species");

    // Hand-computed means over the occupied windows only.
    CTableau diagram;
    ASSERT_EQ(CIndividualsFormView::SpeciesAreaMeans(list, next, diagram), 3);
    EXPECT_EQ(diagram.GetCellText(0, 1), "1.250000");   // (2+1+1+1) / 4
    EXPECT_EQ(diagram.GetCellText(1, 1), "1.750000");   // (2+2+1+2) / 4
    EXPECT_EQ(diagram.GetCellText(2, 0), "9");
    // Row -1 holds the ends of the two axes: the largest size, 9, and the largest mean, 2.
    EXPECT_EQ(diagram.GetCellLong(-1, 0), 9);
    EXPECT_EQ(diagram.GetCellLong(-1, 1), 2);

    // With the rectangles: 1x2 and 2x1 (n 2), 2x3 and 3x2 (n 6) fit the grid.
    CTableau all;
    const int rows = CIndividualsFormView::ListSubgridsOfReleve("G1", "20240601", QString(), 3, 3, 20, false, all, 1);
    // To the 14 squares come 6 + 6 windows of two cells and 2 + 2 of six cells: 30 rows behind the
    // heading.
    EXPECT_EQ(rows, 31);
    CTableau means;
    ASSERT_EQ(CIndividualsFormView::SpeciesAreaMeans(all, rows, means), 5);
    QStringList curve;
    for (int r = 0; r < 5; ++r)
        curve << means.GetCellText(r, 0) + '=' + means.GetCellText(r, 1);
    // For size 2, nine of the twelve windows are occupied and hold 12 species together, so the
    // mean is 12 / 9 = 1.333333. Counting the three empty ones would give 1.
    EXPECT_EQ(curve.join(' '), "1=1.250000 2=1.333333 4=1.750000 6=2.000000 9=2.000000");
}

TEST_F(IndividualsGridTest, SpeciesAreaCommandHandsOverTheListOrTheCurve)
{
    // A relevé whose plants all lie in abscissa 1: 1x1 twice and the one 1x2 window.
    Filter("[PlotNumber]='G2' AND [SpeciesName]='Betula pendula'");
    SpeciesAreaOptions(1, 0, 0);
    view->OnListSpeciesAreaRelationship();
    ASSERT_NE(Analysis(), nullptr);
    EXPECT_EQ(Analysis()->CurrentLayout(), CAnalyseView::kPlacedTable);
    EXPECT_EQ(Shown(-1, 1).first(), "Species-area relationship of [PlotNumber]='G2' AND [SpeciesName]='Betula pendula'");
    // The grid here spans the coordinates that occur, 1 by 2, and not the 2 x 2 cells of the plot.
    // The last three columns are size, counter and number of species.
    EXPECT_EQ(Shown(1, 5), QStringList({"G2;20240601;1;1;0", "G2;20240601;1;2;1", "G2;20240601;2;1;1"}));

    // Three relevés one after the other, squares only, as the curve of means: the two of
    // 2025 add one window of one species each to the size 1.
    Filter("[PlotNumber]='G1' AND [Date] IS NOT NULL");
    SpeciesAreaOptions(1, 1, 1);
    view->OnListSpeciesAreaRelationship();
    EXPECT_EQ(Analysis()->CurrentLayout(), CAnalyseView::kScatterPlot);
    // Size 1 has four occupied windows with 5 species from R1 and one with 1 from each relevé of
    // 2025: 7 / 6 = 1.166667. The larger sizes come from R1 alone and keep its means.
    EXPECT_EQ(Shown(0, 2), QStringList({"1;1.166667", "4;1.750000", "9;2.000000"}));
    EXPECT_EQ(Analysis()->m_strTitle, "Species-area relationship");
    EXPECT_EQ(Analysis()->m_strTitleX, "Size of subgrid");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("CIndividualsSpeciesAreaRelationship", "Squares"), "true");

    Filter("[PlotNumber]='none'");
    // The options are asked for before the records are looked at, so an answer is needed even when
    // the filter finds nothing.
    SpeciesAreaOptions(1);
    view->OnListSpeciesAreaRelationship();
    EXPECT_EQ(host->LastText(), "Error 520740: No valid records!");
}

TEST_F(IndividualsGridTest, WriteCellNumbersUsesEachRecordsOwnPlotInOneTransaction)
{
    // Resolution 0 yields no cells per row, the edge case of the cell number formula.
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[PlotSize],[GridResolution]) VALUES ('G3',5,25,0)");
    AddIndividual("G3", "20240601", "Abies alba", 4, 2, 0);
    // This plot number has no record in [Plots]. The 44 fits no calculation here, so any
    // overwriting would show.
    AddIndividual("gone", "20240601", "Abies alba", 4, 4, 44);
    // Clears the stored numbers so that each value found later must come from the command.
    Exec("UPDATE [Individuals] SET [CellNumber]=0 WHERE [PlotNumber]<>'gone'");
    auto cell = [](const char* where) { return Value(QStringLiteral("SELECT [CellNumber] FROM [Individuals] WHERE ") + where); };

    // A refused row leaves every record as it was.
    ExecRaw("CREATE TRIGGER refuse BEFORE UPDATE OF CellNumber ON Individuals WHEN NEW.CellNumber = 9 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(CIndividualsFormView::WriteCellNumbers());
    EXPECT_TRUE(host->LastText().startsWith("Error 386227:\n")) << host->LastText().toStdString();
    EXPECT_EQ(navtest::Count("Individuals", "[CellNumber]<>0 AND [PlotNumber]<>'gone'"), 0);
    // With the trigger still in place the second run would be refused as well.
    ExecRaw("DROP TRIGGER refuse");

    // The backup is offered first and made when its box stays ticked.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& c = static_cast<CDialogInfo&>(d);
        EXPECT_TRUE(c.m_strInfo.startsWith("The function takes the values of the abscissa and the ordinate"));
        EXPECT_TRUE(c.m_strPreview.startsWith("Backup in file: "));
        // The boxes are left as the dialog presents them, so the backup file found below also
        // shows that its box is ticked by default.
        return ui::Answer::Ok;
    });
    view->OnWriteCellNumbers();
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_TRUE(QFile::exists(db.File("testBackup1.sqlite")));
    struct Case {
        const char* where;
        const char* cell;
    };
    // The number is abscissa + columns x (ordinate - 1). Abscissa 0 is not treated specially: 0 +
    // 3 x 2 = 6.
    const Case cases[] = {
        {"[PlotNumber]='G1' AND [Abscissa]=3 AND [Ordinate]=3", "9"},   // 3 + 3 x 2
        {"[PlotNumber]='G1' AND [Abscissa]=0 AND [Ordinate]=3", "6"},
        {"[PlotNumber]='G2' AND [Abscissa]=1 AND [Ordinate]=2", "3"},   // 1 + 2 x 1
        {"[PlotNumber]='G3'", "4"},                                     // no cells per row: the abscissa
        {"[PlotNumber]='gone'", "44"},                                  // no plot: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.where), c.cell) << c.where;
}

TEST_F(IndividualsGridTest, AbundanceAndRichnessListEveryCellOfTheGrid)
{
    // One relevé chosen: every species in every cell, by [CellNumber].
    Pick(0);
    view->OnListSpeciesAbundances();
    ASSERT_NE(Analysis(), nullptr);
    EXPECT_EQ(Shown(-1, 1).first(), "Frequencies of species in relevé: R1");
    QStringList expected;
    // Expected counts for cells 1 to 9 of R1. The 1 of betula in cell 6 is the plant with abscissa
    // 0: this list goes by the stored number and shows it at 3;2.
    const int abies[] = {2, 1, 0, 0, 0, 0, 0, 0, 1}, betula[] = {1, 0, 0, 0, 1, 1, 0, 0, 0};
    for (int n = 1; n <= 9; ++n) {
        // Turns a cell number back into coordinates for three columns: n = 6 gives 5 % 3 + 1 = 3
        // and 5 / 3 + 1 = 2.
        const QString at = QStringLiteral("G1;20240601;%1;%2;%3;").arg((n - 1) % 3 + 1).arg((n - 1) / 3 + 1).arg(n);
        expected << at + "Abies alba;" + QString::number(abies[n - 1]) << at + "Betula pendula;" + QString::number(betula[n - 1]);
    }
    EXPECT_EQ(Shown(1, 7), expected);
    EXPECT_EQ(Shown(0, 7).first(), "Plot number;Date;Abscissa;Ordinate;CellNo;Species name;Abundance");

    // The relevés of the relevé view's filter: R4 has no individuals and lists its cells
    // without species; the list goes on with R5.
    Profile profile;
    // The first entry names the profile entry that holds the filter, the second is that filter.
    // Both have to be written before the command reads them.
    profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterSQLReleves");
    profile.WriteString("FilterCriterion", "FilterSQLReleves", "[PlotNumber]='G1'");
    Pick(0, 1, 1);
    view->OnListSpeciesAbundances();
    const QStringList rows = Shown(1, 7);
    // R1 has two species in 9 cells, which makes 18 rows; R2 and R5 have one species each, and R4
    // contributes its 9 cells without a name. The blocks thus begin at 0, 18, 27 and 36.
    ASSERT_EQ(rows.size(), 18 + 9 + 9 + 9);
    EXPECT_TRUE(Shown(-1, 1).first().startsWith("Species abundance in relevés like filter of view [Releves]: "));
    EXPECT_EQ(rows[18], "G1;20250601;1;1;1;Abies alba;1");
    EXPECT_EQ(rows[27], "G1;20240715;1;1;1;;0");
    EXPECT_EQ(rows[36], "G1;20250715;1;1;1;Abies alba;1");

    // Richness of R1 to a file: every cell, 0 for the empty ones.
    Pick(0, 0, 0);
    const QString file = db.File("richness.txt");
    host->QueueFile(file);
    view->OnListSpeciesRichness();
    const QStringList lines = FileLines(file);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Species richness in relevé: R1;;;;;");
    EXPECT_EQ(lines[1], "Plot number;Date;Abscissa;Ordinate;CellNo;Richness");
    QStringList richness;
    for (int i = 2; i < 11; ++i)
        richness << lines[i].section(';', 5);
    // Cell 1 holds three plants but two species, hence 2. Cell 6 counts by its stored number
    // again.
    EXPECT_EQ(richness.join(','), "2,1,0,0,1,1,0,0,1");

    // A view filter on the keys restricts the relevé choice; one on other fields does not.
    Filter("[PlotNumber]='G2'");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogOneComboBox&>(d).m_nItems, 1);
        return ui::Answer::Cancel;
    });
    view->OnListSpeciesRichness();
    // The species occurs in G2 alone, yet four relevés are offered: QualifiedKeyFilter returns an
    // empty text for this field, so the choice is not restricted.
    Filter("[SpeciesName]='cf. Abies alba'");
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogOneComboBox&>(d).m_nItems, 4);
        return ui::Answer::Cancel;
    });
    view->OnListSpeciesRichness();
}

TEST_F(IndividualsGridTest, WebSpeciesCountsCountEachYearAndCellOnce)
{
    Info(0);
    const QString file = db.File("counts.txt");
    host->QueueFile(file);
    view->OnExportSpeciesCountsForWeb();
    // Ordinate stands before abscissa. Rows with 0;0 cover the whole plot and rows with year 9999
    // all years; there 2;2 counts Betula pendula of 2024 and the undated Abies alba. Species are
    // counted, not plants, so the two dates of 2025 give 1. G2 is not permanent and is absent.
    const QStringList expected = {
        ";;;;;;;;;;;",
        "Plot Numb.;Year;Ordinate;Abscissa;Total;Identified;Phanerophyte;Chamaephyte;Hemicryptophyte;Therophyte;"
        "Annual;Perenial",
        // Without a date: only that plant, never the plants of every year.
        "G1;;2;2;1;1;1;0;0;0;0;1",
        "G1;;0;0;1;1;1;0;0;0;0;1",
        // 2024: the plant with only an ordinate has no row of its own.
        "G1;2024;1;1;2;2;2;0;0;0;0;2",
        "G1;2024;1;2;1;1;1;0;0;0;0;1",
        "G1;2024;2;2;1;1;1;0;0;0;0;1",
        "G1;2024;3;3;1;1;1;0;0;0;0;1",
        "G1;2024;0;0;2;2;2;0;0;0;0;2",
        "G1;2025;1;1;1;1;1;0;0;0;0;1",
        "G1;2025;0;0;1;1;1;0;0;0;0;1",
        "G1;9999;1;1;2;2;2;0;0;0;0;2",
        "G1;9999;1;2;1;1;1;0;0;0;0;1",
        "G1;9999;2;2;2;2;2;0;0;0;0;2",
        "G1;9999;3;3;1;1;1;0;0;0;0;1",
        "G1;9999;0;0;2;2;2;0;0;0;0;2",
    };
    EXPECT_EQ(FileLines(file), expected);
    // The chosen file name is kept in the profile.
    EXPECT_EQ(Profile().GetString("CIndividualsFormView", "SpecCountsExportFilename"), file);
}

TEST_F(IndividualsGridTest, WebSpeciesListHasOneRowPerSpeciesYearPlotAndCell)
{
    Info(0);
    const QString file = db.File("list.txt");
    host->QueueFile(file);
    view->OnExportSpeciesListForWeb();
    const QStringList lines = FileLines(file);
    // Stops the test before the first two lines are read by index, should the file be missing.
    ASSERT_GE(lines.size(), 2);
    // 22 columns need 21 separators in the empty first line.
    EXPECT_EQ(lines[0], QString(21, u';'));
    EXPECT_EQ(lines[1], "Plot number;Ordinate;Abscissa;Year;Species name;Scientific species name;Identified;"
                        "Phanerophyt;Chamaephyt;Geophyt;Hemicryptophyt;Therophyt;Annual;Perennial;Seedling;Juvenile;"
                        "Adult;Unknown age;Vital;Subvital;Dead;Unknown vitality");
    //                          identified, P C G H T, annual perennial | ages | vitalities
    const QString abies = ";Abies alba;Abies alba Mill.;1;1;0;0;0;0;0;1;";
    const QString betula = ";Betula pendula;Betula pendula Roth;1;1;0;0;0;0;0;1;";
    // Here plants are counted: 1;1 of 2024 has one seedling and one adult, so vital is 2. Unlike
    // the species counts, this list includes G2 and gives the plant without an abscissa a row of
    // its own, at ordinate 3 and abscissa 0.
    const QStringList expected = {
        "G1;2;2;" + abies + "0;0;1;0;1;0;0;0",
        "G1;1;1;2024" + abies + "1;0;1;0;2;0;0;0",
        "G1;1;2;2024" + abies + "0;0;0;1;0;0;1;0",   // "Adult" is no term of the list
        "G1;3;3;2024" + abies + "0;1;0;0;0;1;0;0",
        "G1;1;1;2025" + abies + "0;1;1;0;2;0;0;0",   // two dates of one year: one row
        "G1;1;1;2024" + betula + "0;0;1;0;1;0;0;0",  // "Pnan/T" is a phanerophyte of the code list
        "G1;2;2;2024" + betula + "0;0;1;0;0;0;0;1",
        "G1;3;0;2024" + betula + "0;0;1;0;1;0;0;0",
        "G2;2;1;2024" + betula + "0;0;1;0;1;0;0;0",
        "G2;2;2;2024;cf. Abies alba;;0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0",
    };
    EXPECT_EQ(lines.mid(2), expected);

    // The preview goes to the analysis view and says it is done.
    Info(1);
    view->OnExportSpeciesListForWeb();
    ASSERT_NE(Analysis(), nullptr);
    // Row 1 is the first data row, the undated plant, whose year stays empty in the preview as
    // well.
    EXPECT_EQ(Shown(1, 5).first(), "G1;2;2;;Abies alba");
    EXPECT_EQ(host->LastText(), "Done");
}
