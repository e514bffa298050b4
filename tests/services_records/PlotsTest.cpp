// Plot stepping in a plot-number field, the plot-number check and the copy of the plots'
// centre co-ordinates into their species records.
#include "services/ServicesFixture.h"

#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"

#include <QLineEdit>
#include <QVBoxLayout>

using SDF = CStammDatenFunktionen;

namespace {

// A form with a plot-number field and another field.
struct Form {
    // The window is declared before the fields because members are built in this order and both
    // fields take it as their parent. As their parent it also deletes them.
    QWidget window;
    QLineEdit* plotField = new QLineEdit(&window);
    QLineEdit* otherField = new QLineEdit(&window);
    explicit Form(QWidget* parent = nullptr)
    {
        // The window is a member and not a heap object, so a parent must not be destroyed while
        // the window is still its child: Qt would delete it.
        if (parent)
            window.setParent(parent);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(plotField);
        layout->addWidget(otherField);
        // Showing comes last, since setParent hides a widget.
        window.show();
    }
    // The window remembers the child that was last given the focus, which is what focusWidget
    // returns in the checks below.
    void Focus(QLineEdit* field) { field->setFocus(); }
};

class PlotsTest : public svc::ServicesTest {
protected:
    // The tests rely on the numbers P1, P2 and P3.
    PlotsTest() { AddPlots(3); }
};

// The text in the field, not the record of the set, is the starting point of a step. The set
// stands on P2 in every case, yet "P1" down gives P2 and "P3" down stays at P3.
TEST_F(PlotsTest, SteppingMovesToTheNeighbourAndStopsAtBothEnds)
{
    struct Case {
        int step;
        const char* typed;
        const char* result;
    };
    // At either end the text stays the same. "p2" down gives P3, so the search ignores case.
    const Case cases[] = {
        {SDF::DOWN, "P1", "P2"}, {SDF::DOWN, "P3", "P3"}, {SDF::UP, "P3", "P2"},
        {SDF::UP, "P1", "P1"},   {SDF::DOWN, "p2", "P3"},
        {SDF::DOWN, "P9", "P1"},   // an unknown number steps to the first plot
        {SDF::UP, "P'9", "P1"},    // quotes cannot break the search
    };
    Form form;
    form.Focus(form.plotField);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.step == SDF::UP ? " up" : " down"));
        CPlotsSet plots;
        // This filter and the descending order would make the steps wrong: P3 could not be reached
        // from P2. The call must drop the filter and sort by plot number ascending.
        plots.m_strFilter = "[PlotNumber]='P2'";
        plots.m_strSort = "[PlotNumber] DESC";
        plots.Open();
        QString text = c.typed;
        // The text is passed in and changed in place; it holds the number reached after the call.
        SDF::PfeilCtrlDownUp(c.step, text, plots.m_PlotNumber, form.plotField, plots);
        EXPECT_EQ(text, c.result);
        EXPECT_TRUE(plots.m_strFilter.isEmpty());
        EXPECT_EQ(plots.m_strSort, "[PlotNumber]");
    }
    EXPECT_TRUE(Texts().isEmpty());
}

// Without the focus in the plot field there is no step: the text is replaced by the current plot
// number and the set does not move.
TEST_F(PlotsTest, SteppingOutsideTheFieldOnlyTakesTheCurrentPlotNumber)
{
    Form form;
    form.Focus(form.otherField);
    CPlotsSet plots;
    plots.Open();
    // The current plot is now P3. A step from the text "P1" would give P2, so the result P3 shows
    // that no step took place.
    plots.MoveLast();
    QString text = "P1";
    SDF::PfeilCtrlDownUp(SDF::DOWN, text, plots.m_PlotNumber, form.plotField, plots);
    EXPECT_EQ(text, "P3");
    // Positions count from 0, so 2 is the third and last record.
    EXPECT_EQ(plots.GetAbsolutePosition(), 2);

    // A closed set: the number the caller gave.
    CPlotsSet closed;
    text = "P1";
    // The closed set has no current record, so the number comes from the third argument. The call
    // must not open the set either.
    SDF::PfeilCtrlDownUp(SDF::UP, text, "P2", form.plotField, closed);
    EXPECT_EQ(text, "P2");
    EXPECT_FALSE(closed.IsOpen());
}

// Two special cases: a table without plots, where the text stays, and a step code that is neither
// UP nor DOWN, where a message appears.
TEST_F(PlotsTest, SteppingWithoutPlotsOrWithAWrongCodeKeepsTheText)
{
    Exec("DELETE FROM [Plots]");
    Form form;
    form.Focus(form.plotField);
    // The test leaves this set closed; the step itself opens it, as the check below shows.
    CPlotsSet plots;
    QString text = "P7";
    SDF::PfeilCtrlDownUp(SDF::DOWN, text, "P1", form.plotField, plots);   // a stale member
    EXPECT_EQ(text, "P7");
    EXPECT_TRUE(plots.IsOpen());

    AddPlots(2);
    // The set was opened on an empty table and must read the new plots first. It then stands on
    // P1.
    plots.Requery();
    text = "P2";
    // After the message the text still takes the current plot number, so "P2" becomes "P1".
    SDF::PfeilCtrlDownUp(5, text, plots.m_PlotNumber, form.plotField, plots);
    EXPECT_EQ(Texts(), QStringList{"Fehlerfall PfeilCtrlDownUp darf nur mit iCase==UP oder DOWN aufgerufen werden.."});
    EXPECT_EQ(text, "P1");
}

// Stepping would change the filter and sort of a set that the document guards. While edits are
// unsaved it must stop with a message and leave text and filter alone.
TEST_F(PlotsTest, SteppingTheSharedSetWaitsForUnsavedPlotEdits)
{
    CDocument doc;
    doc.m_bAutoDelete = false;
    svc::RecordingView view;
    doc.AddView(&view);
    CPlotsSet plots;
    plots.m_strFilter = "[PlotNumber]='P2'";
    plots.Open();
    CTableGuard& guard = doc.AddTableGuard("Plots", "[Plots]", [](const CView*) { return false; }, &plots);
    guard.SetModified(true);
    // The form is placed inside the view, so the plot field belongs to the view whose document
    // holds the guard.
    Form form(&view);
    view.show();
    form.Focus(form.plotField);
    QString text = "P2";
    SDF::PfeilCtrlDownUp(SDF::DOWN, text, plots.m_PlotNumber, form.plotField, plots);
    EXPECT_EQ(Texts(), QStringList{"Data changes of [Plots] arn't saved or rejected!"});
    EXPECT_EQ(text, "P2");
    EXPECT_EQ(plots.m_strFilter, "[PlotNumber]='P2'");
    guard.SetModified(false);
    // The window is taken out of the view before either of them is destroyed, as it is owned by
    // form.
    form.window.setParent(nullptr);
    doc.RemoveView(&view);
}

// The arguments are the stored number, the typed number, the field and whether a message may
// appear. An accepted number leaves the focus alone; a refused one moves it to the plot field.
TEST_F(PlotsTest, PlotNumberCheck)
{
    const QString message =
        "The input is not a valid plot number.\nPlease, insert a valid plot number.\n\n"
        "You get valid plot numbers if you press the key combination \n'Ctrl-Arrow-down' or 'Ctrl-Arrow-up'\n\n"
        "A plot number is valid if there is a record in view [Plots].";
    Form form;
    form.Focus(form.otherField);
    // The stored number needs no plot.
    EXPECT_TRUE(SDF::CheckPlotNumber("P9", "P9", form.plotField, true));
    // P2 exists, so it is accepted although it differs from the stored number.
    EXPECT_TRUE(SDF::CheckPlotNumber("P9", "P2", form.plotField, true));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(form.window.focusWidget(), form.otherField);

    // With the message switched off, the refusal shows only in the result and in the focus.
    EXPECT_FALSE(SDF::CheckPlotNumber("P1", "P9", form.plotField, false));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(form.window.focusWidget(), form.plotField);

    // The focus is put back on the other field, so that the last check proves the second refusal
    // moved it.
    form.Focus(form.otherField);
    EXPECT_FALSE(SDF::CheckPlotNumber("P1", "P'1", form.plotField, true));
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->Messages()[0].text, message);
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(form.window.focusWidget(), form.plotField);
}

class CoordinatesTest : public svc::ServicesTest {
protected:
    CoordinatesTest()
    {
        AddPlots(3);
        Exec("UPDATE [Plots] SET [LatiDecimalDegreeCenterPoint]=10, [LongDecimalDegreeCenterPoint]=20 WHERE [PlotNumber]='P1'");
        // P3 gets no co-ordinates on purpose; a later test expects 0 for its species.
        Exec("UPDATE [Plots] SET [LatiDecimalDegreeCenterPoint]=-5.5, [LongDecimalDegreeCenterPoint]=7.25 WHERE [PlotNumber]='P2'");
    }
    // The co-ordinates are passed as text and put unquoted into the SQL, so digits such as
    // 10.000000001 arrive exactly as written.
    void AddSpecies(const QString& plot, const QString& name, const QString& lat, const QString& lon)
    {
        Exec(QString("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('%1')").arg(name));
        Exec(QString("INSERT INTO [Species] ([PlotNumber], [SpeciesName], [Latitude], [Longitude]) VALUES ('%1', '%2', %3, %4)")
                 .arg(plot, name, lat, lon));
    }
    QStringList Coordinates()
    {
        dao::Recordset set(&m_db);
        // Sorting by [ID] lists the records in the order in which the test added them.
        set.Open(dao::dbOpenDynaset, "SELECT [SpeciesName], [Latitude], [Longitude] FROM [Species] ORDER BY [ID]");
        QStringList rows;
        // Twelve significant digits are enough to show a difference of 1e-9 at 10, which needs
        // eleven.
        for (; !set.IsEOF(); set.MoveNext())
            rows << set.GetFieldValue(0).ToText() + ' ' + QString::number(set.GetFieldValue(1).ToDouble(), 'g', 12)
                        + ' ' + QString::number(set.GetFieldValue(2).ToDouble(), 'g', 12);
        return rows;
    }
};

TEST_F(CoordinatesTest, WritesOnlyWhatDiffersBeyondTheTolerance)
{
    AddSpecies("P1", "near", "10.000000001", "20");        // 1e-9: left alone
    AddSpecies("P1", "far", "10.00000002", "20");          // 2e-8: rewritten
    AddSpecies("P2", "other", "0", "0");
    SDF::CopyPlotCoordinatesToSpecies("", false);
    EXPECT_EQ(Coordinates(), (QStringList{"near 10.000000001 20", "far 10 20", "other -5.5 7.25"}));
    EXPECT_EQ(Texts(), QStringList{"Done"});
    // The wait cursor is set once and not nested.
    EXPECT_EQ(m_host->MaxWaitCursorDepth(), 1);

    m_host->ClearMessages();
    // "near" still differs from its plot by 1e-9, but this counts as equal, so the second run
    // finds nothing to write.
    SDF::CopyPlotCoordinatesToSpecies("", false);
    EXPECT_EQ(Texts(), QStringList{"No co-ordinates changed."});
}

// The second argument suppresses the closing message. The species are added in the order P3, P2,
// P1, so each must find its plot by number and not by position.
TEST_F(CoordinatesTest, AFilterOnThePlotsIsSilent)
{
    AddSpecies("P3", "three", "5", "5");
    AddSpecies("P2", "two", "5", "5");
    AddSpecies("P1", "one", "5", "5");
    SDF::CopyPlotCoordinatesToSpecies("[PlotNumber]='P2'", true);
    EXPECT_EQ(Coordinates(), (QStringList{"three 5 5", "two -5.5 7.25", "one 5 5"}));
    EXPECT_TRUE(Texts().isEmpty());

    // P3 has no co-ordinates, and its species loses the old 5 and gets 0. "two" keeps its values
    // from the first run, as P2 is now filtered out.
    SDF::CopyPlotCoordinatesToSpecies("[PlotNumber]<>'P2'", true);
    EXPECT_EQ(Coordinates(), (QStringList{"three 0 0", "two -5.5 7.25", "one 10 20"}));
}

// The first call matches no plot; the second finds the plots but no species. Both are reported
// even though the second argument asks for silence, and the wait cursor must be released on these
// early exits too.
TEST_F(CoordinatesTest, EmptyTablesAreReported)
{
    SDF::CopyPlotCoordinatesToSpecies("[PlotNumber]='P9'", true);
    SDF::CopyPlotCoordinatesToSpecies("", true);
    EXPECT_EQ(Texts(), (QStringList{"[Plots] is empty!", "[Species] is empty!"}));
    EXPECT_EQ(m_host->WaitCursorDepth(), 0);
}

// "first" can be written before "blocked" fails, so finding it at 0 0 again shows that the changes
// are undone as a whole.
TEST_F(CoordinatesTest, AFailedRecordLeavesEverySpeciesRecordAsItWas)
{
    AddSpecies("P1", "first", "0", "0");
    AddSpecies("P2", "blocked", "0", "0");
    // The error text names the record, so its number is read from the table.
    const QString id = Value("SELECT [ID] FROM [Species] WHERE [SpeciesName]='blocked'");
    // The trigger makes the database refuse an update of this one record and supplies the text
    // that must appear in the error message.
    Exec("CREATE TRIGGER [NoWrite] BEFORE UPDATE ON [Species] WHEN OLD.[SpeciesName]='blocked' "
         "BEGIN SELECT RAISE(ABORT, 'locked record'); END");
    SDF::CopyPlotCoordinatesToSpecies("", false);
    EXPECT_EQ(Coordinates(), (QStringList{"first 0 0", "blocked 0 0"}));
    const QStringList texts = Texts();
    // ASSERT ends the test here if a message is missing, since the lines below read both entries
    // by index.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("Error 174850: Cannot write coordinates in [Species] (Record-ID = " + id
                                    + "\nError-message of the Database:\n"))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("locked record"));
    EXPECT_EQ(texts[1], "Sorry! Operation cannot be completed.");
    EXPECT_EQ(m_host->WaitCursorDepth(), 0);
}

} // namespace
