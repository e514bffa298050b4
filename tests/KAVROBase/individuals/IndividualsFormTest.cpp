// The individuals form and list: show, edit, save with its key rule, new, copy, header
// copy, delete, the cell rule, the type-ahead, the commands of the form (menu and keys,
// name replacement, extended filter, arrangement), the text import, and both views opened
// from the main frame and rendered.
#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "individuals/IndividualsFormView.h"
#include "individuals/IndividualsListView.h"
#include "plots/PlotsFormView.h"
#include "doc/KAVROBaseDoc.h"
#include "views/FieldRecordCommands.h"

#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "dialogs/DialogSelectFile.h"
#include "framework/CmdTarget.h"
#include "framework/MDIChildWnd.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <map>
#include <sqlite3.h>

namespace {

using navtest::Count;
using navtest::Exec;

QString TextOf(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    return rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue(0).ToText();
}

// Plots of several lengths and resolutions, one relevé, work names, four individuals (one
// whose plot is missing, one with values beyond what the form shows).
void FillFixture()
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('X')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[GridResolution],[KavObs]) VALUES ('P1',5,2,'X')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[GridResolution]) VALUES ('P2',2.7,2)");
    Exec("INSERT INTO [Plots] ([PlotNumber],[PlotLength],[GridResolution]) VALUES ('O''Brien',10,1)");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber],[ResponsiblePerson],[Fieldbook]) VALUES "
         "('P1','20240601','R1','Ann','FB1')");
    for (const char* n : {"Abies alba", "Abies cephalonica", "Acer campestre", "Betula pendula"})
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES ('%1',True)").arg(n));
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber],"
         "[CellNumber],[Vitality],[Notes]) VALUES ('P1','20240601','Abies alba',1,1,1,1,'vital','first')");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber],"
         "[CellNumber],[FlowerCount],[Length],[Vitality]) VALUES ('P1','20240601','Abies alba',1,1,2,1,32001,-1,'rotten')");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber],"
         "[CellNumber]) VALUES ('P2',NULL,'Acer campestre',2,2,1,77)");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber],"
         "[CellNumber],[Notes],[Sex]) VALUES ('gone','20240601','Betula pendula',4,4,1,44,'no plot','male')");
}

class IndividualsTest : public shelltest::ShellTest {
protected:
    // Without relations, so that records whose plot is missing can be stored.
    IndividualsTest() : db(true, false) {}
    void Open(int command = 33100, bool fill = true)
    {
        if (fill)
            FillFixture();
        Profile(CKAVROBaseApp::kProgramName).WriteString("SortCriterion", "SortCIndividualsSet", "[ID]");
        Start(false);
        ASSERT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        for (CView* v : ActiveView()->GetDocument()->GetViews()) {
            if (auto* f = dynamic_cast<CIndividualsFormView*>(v))
                view = f;
            if (auto* l = dynamic_cast<CIndividualsListView*>(v))
                list = l;
        }
        ASSERT_NE(view, nullptr);
        view->GetParentFrame()->SetActiveView(view, true);
        host->ClearMessages();
    }
    void SetUp() override {}
    QString Shown(int id) const
    {
        QWidget* w = view->GetDlgItem(id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->toPlainText();
        return QStringLiteral("<no control>");
    }
    void Type(int id, const QString& text)
    {
        if (auto* m = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(id))) {
            m->setPlainText(text);
            return;
        }
        auto* e = qobject_cast<QLineEdit*>(view->GetDlgItem(id));
        ASSERT_NE(e, nullptr) << id;
        e->setEnabled(true);
        e->setText(text);
        emit e->textEdited(text);
    }
    void GoToId(int id)
    {
        dao::Recordset& set = *view->KitSet();
        ASSERT_TRUE(set.FindFirst("[ID]=" + QString::number(id))) << id;
        view->GoToBookmark(set.GetBookmark());
    }
    int IdOf(const QString& where) { return TextOf("SELECT [ID] FROM [Individuals] WHERE " + where).toInt(); }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }
    void Run(int command) { ASSERT_TRUE(main->SendCommand(command)) << command; }

    test::TestDatabase db;
    CIndividualsFormView* view = nullptr;
    CIndividualsListView* list = nullptr;
};

TEST(IndividualsCellRule, CellsPerRowAreTheWholePartOfLengthTimesResolution)
{
    struct Case {
        double length, resolution;
        int cells;
    };
    const Case cases[] = {{5, 2, 10}, {2.7, 2, 5}, {10, 1, 10}, {2.7, 1, 2}, {0, 2, 0}, {0.4, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CIndividualsFormView::CellsPerRow(c.length, c.resolution), c.cells) << c.length << " x " << c.resolution;
    EXPECT_EQ(CIndividualsFormView::ComputeCellNumber(3, 2, 10), 13);
    EXPECT_EQ(CIndividualsFormView::ComputeCellNumber(3, 2, 5), 8);
    EXPECT_EQ(CIndividualsFormView::ComputeCellNumber(1, 1, 5), 1);
}

TEST_F(IndividualsTest, ShowsARecordWithItsReleveAndTheCellOfItsOwnPlot)
{
    // The form takes the plot's own grid resolution, as "Write cell numbers" does: 5 x 1.
    FillFixture();
    Exec("UPDATE [Plots] SET [GridResolution]=1 WHERE [PlotNumber]='P1'");
    Open(33100, false);
    GoToId(IdOf("[ConsecutiveNumber]=1 AND [PlotNumber]='P1'"));
    EXPECT_EQ(Shown(1004), "Abies alba");
    EXPECT_EQ(Shown(1992), "R1");
    EXPECT_EQ(Shown(1993), "Ann");
    EXPECT_EQ(Shown(1822), "vital");
    EXPECT_EQ(view->CellsPerRowNow(), 5);
    EXPECT_EQ(view->HeaderBar().shortInfo->text(), "4| 1: obs X/ ha -1/size 0/reg unknown/loc ");
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), "Individuals P1");
    Type(1820, "3");
    Type(1821, "2");
    EXPECT_EQ(Shown(2122), "8");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [CellNumber] FROM [Individuals] WHERE [Abscissa]=3"), "8");

    // Another plot's grid: 2.7 x 2 gives five cells a row.
    GoToId(IdOf("[PlotNumber]='P2'"));
    EXPECT_EQ(view->CellsPerRowNow(), 5);
    Type(1820, "3");
    EXPECT_EQ(Shown(2122), "8");
    view->OnUndo();
    EXPECT_EQ(Shown(2122), "77");

    // A record whose plot is missing is shown whole; its stored cell stays, no other
    // record's grid is used.
    GoToId(IdOf("[PlotNumber]='gone'"));
    EXPECT_EQ(Shown(1004), "Betula pendula");
    EXPECT_EQ(Shown(1086), "no plot");
    EXPECT_EQ(Shown(1830), "male");
    EXPECT_EQ(Shown(1992), "");
    EXPECT_EQ(view->CellsPerRowNow(), 0);
    Type(1820, "9");
    EXPECT_EQ(Shown(2122), "44");
}

TEST_F(IndividualsTest, ValuesBeyondTheFormShowAsZeroAndUnknownAndAreSavedAsShown)
{
    Open();
    GoToId(IdOf("[ConsecutiveNumber]=2"));
    EXPECT_EQ(Shown(1828), "0");
    EXPECT_EQ(Shown(1824), "0");
    EXPECT_EQ(Shown(1822), "unknown");
    EXPECT_TRUE(host->Texts().join("|").contains("Vitality")) << host->Texts().join("|").toStdString();
    Type(1086, "edited");
    ASSERT_TRUE(view->OnSave());
    const QString where = " FROM [Individuals] WHERE [ConsecutiveNumber]=2";
    EXPECT_EQ(TextOf("SELECT [FlowerCount]" + where), "0");
    EXPECT_EQ(TextOf("SELECT [Length]" + where).toDouble(), 0.0);
    EXPECT_EQ(TextOf("SELECT [Vitality]" + where), "unknown");
    EXPECT_EQ(TextOf("SELECT [Notes]" + where), "edited");
}

TEST_F(IndividualsTest, SaveChecksThePlotNumberAsTyped)
{
    Open();
    GoToId(IdOf("[ConsecutiveNumber]=2 AND [PlotNumber]='P1'"));
    Type(CIndividualsFormView::IDC_PLOT_NUMBER, " P2");
    host->ClearMessages();
    EXPECT_FALSE(view->OnSave());
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("The input is not a valid plot number.\n"));
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='P2'"), 1);
}

TEST_F(IndividualsTest, SaveKeepsTheSixFieldKeyUnique)
{
    Open();
    const QString refused = QStringLiteral("The key constellation (Plot number,Date,Name,Abscissa,Ordinate,Consecutive "
                                           "number) must be unique!\nThis is not true in this case.\nPlease, edit the "
                                           "record and try again.");
    // A second record of P2 with an empty text date: the Null date of the first is the same key.
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P2','','Acer campestre',2,2,5)");
    view->KitSet()->Requery();
    struct Case {
        const char* where;   // the record edited
        int field;
        const char* typed;
        bool saved;
    };
    const Case cases[] = {
        {"[ConsecutiveNumber]=2 AND [PlotNumber]='P1'", 1819, "1", false},    // the first record's key
        {"[ConsecutiveNumber]=2 AND [PlotNumber]='P1'", 1819, "2", true},     // its own key
        {"[ConsecutiveNumber]=2 AND [PlotNumber]='P1'", 1819, "3", true},     // a free key
        {"[ConsecutiveNumber]=5", 1819, "1", false},                          // '' meets Null
        {"[ConsecutiveNumber]=5", 1820, "3", true},                           // another place
    };
    for (const Case& c : cases) {
        GoToId(IdOf(c.where));
        host->ClearMessages();
        Type(c.field, c.typed);
        EXPECT_EQ(view->OnSave(), c.saved) << c.where << " " << c.typed;
        EXPECT_EQ(host->Texts().contains(refused), !c.saved) << c.where << " " << c.typed;
        view->OnUndo();
    }
    // The name must not be empty, and a name that differs only in case takes the work name.
    GoToId(IdOf("[PlotNumber]='P2' AND [ConsecutiveNumber]=1"));
    Type(1004, "");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "The name must not be empty.\nPlease type or select a name\nand retry to save the record.");
    Type(1004, "betula pendula");
    {
        // As typed, without the completion.
        auto* e = qobject_cast<QLineEdit*>(view->GetDlgItem(1004));
        const QSignalBlocker block(e);
        e->setText("betula pendula");
    }
    ASSERT_TRUE(view->OnSave());
    EXPECT_TRUE(host->LastText().startsWith("Caution! The entered name and an already existing work name"));
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Individuals] WHERE [PlotNumber]='P2' AND [ConsecutiveNumber]=1"),
              "Betula pendula");
    // A new name becomes a work name on the pick list; quotes reach SQL doubled.
    Type(1004, "Quercus o'malleyi");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Quercus o''malleyi' AND [PicklistSpecies]=True"), 1);
}

TEST_F(IndividualsTest, NewCopyAndHeaderCopy)
{
    Open();
    GoToId(IdOf("[ConsecutiveNumber]=1 AND [PlotNumber]='P1'"));
    // Copy: the next free number of the place (1 and 2 exist).
    Run(32808);
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='P1' AND [ConsecutiveNumber]=3 AND [Notes]='first'"), 1);
    EXPECT_EQ(Shown(1819), "3");
    // Header only: key parts kept, the rest reset.
    Run(34001);
    const QString four = " FROM [Individuals] WHERE [PlotNumber]='P1' AND [ConsecutiveNumber]=4";
    EXPECT_EQ(TextOf("SELECT [SpeciesName]" + four), "Abies alba");
    EXPECT_EQ(TextOf("SELECT [Date]" + four), "20240601");
    EXPECT_EQ(TextOf("SELECT [CellNumber]" + four), "0");
    EXPECT_EQ(TextOf("SELECT [Vitality]" + four), "unknown");
    EXPECT_EQ(TextOf("SELECT [Notes]" + four), "");
    // New: "new" on an empty place, the focus in the species name with it selected.
    Run(32810);
    const QString fresh = "[SpeciesName]='new' AND [PlotNumber]='P1' AND [Abscissa]=0 AND [ConsecutiveNumber]=1";
    EXPECT_EQ(Count("Individuals", fresh + " AND ([Date] IS NULL OR [Date]='')"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new' AND [PicklistSpecies]=True"), 1);
    auto* name = qobject_cast<QLineEdit*>(view->GetDlgItem(1004));
    EXPECT_EQ(name->selectedText(), "new");
    // Delete.
    const long before = Count("Individuals");
    host->QueueAnswer(ui::Answer::Yes);
    Run(32809);
    EXPECT_EQ(Count("Individuals"), before - 1);
}

TEST_F(IndividualsTest, TypeAheadCompletesFromThePickListAndStepsWithCtrlArrows)
{
    Open();
    GoToId(IdOf("[PlotNumber]='P2'"));
    auto* edit = qobject_cast<QLineEdit*>(view->GetDlgItem(1004));
    Type(1004, "abi");
    EXPECT_EQ(edit->text(), "Abies alba");
    EXPECT_EQ(edit->selectedText(), "es alba");
    EXPECT_EQ(view->Suggestion(1305), "");
    EXPECT_EQ(view->Suggestion(1308), "Abies cephalonica");
    EXPECT_EQ(view->Suggestion(1309), "Acer campestre");
    // Deleting the last typed character does not complete again.
    Type(1004, "ab");
    EXPECT_EQ(edit->text(), "ab");
    view->OnUndo();
    // With "Case sensitive" the small letters do not complete.
    qobject_cast<QCheckBox*>(view->GetDlgItem(1798))->setChecked(true);
    Type(1004, "abi");
    EXPECT_EQ(edit->text(), "abi");
    qobject_cast<QCheckBox*>(view->GetDlgItem(1798))->setChecked(false);
    view->OnUndo();
    // Ctrl+Down in the species name steps through the pick list; the quote is doubled.
    edit->setFocus();
    Type(1004, "Acer campestre");
    view->StepSpeciesOrPlot(true);
    EXPECT_EQ(edit->text(), "Betula pendula");
    view->StepSpeciesOrPlot(true);
    EXPECT_EQ(edit->text(), "unspecified");
    view->StepSpeciesOrPlot(true);   // the last name stays
    EXPECT_EQ(edit->text(), "unspecified");
    Type(1004, "O'x");   // the name before the first one at or after it
    view->StepSpeciesOrPlot(false);
    EXPECT_EQ(edit->text(), "Betula pendula");
}

TEST_F(IndividualsTest, ReplacingASpeciesNameChangesEveryMatchingRecordEvenWhereKeysMeet)
{
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P1','20240601','Abies cephalonica',1,1,1)");
    Open();
    GoToId(IdOf("[SpeciesName]='Abies alba'"));
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
        dlg.m_nSelectionOne = dlg.m_pItemsOne->FindRowWithText(QStringLiteral("Abies alba"), 0, dlg.m_nItemsOne - 1);
        dlg.m_nSelectionTwo =
            dlg.m_pItemsTwo->FindRowWithText(QStringLiteral("Abies cephalonica"), 0, dlg.m_nItemsTwo - 1);
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
        return ui::Answer::Ok;
    });
    Run(32925);
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Count("Individuals", "[SpeciesName]='Abies alba'"), 0);
    EXPECT_EQ(Count("Individuals", "[SpeciesName]='Abies cephalonica'"), 3);
    // The form shows its record as it is now stored.
    EXPECT_EQ(Shown(1004), "Abies cephalonica");
}

TEST_F(IndividualsTest, NewWithNoPlotAtAllMakesNoCopy)
{
    Exec("INSERT INTO [Individuals] ([PlotNumber],[SpeciesName]) VALUES ('gone','Abies alba')");
    Open(33100, false);
    Exec("DELETE FROM [Plots]");
    const long before = Count("Individuals");
    view->RecordNewOrCopy(3, true);
    EXPECT_EQ(host->LastText(), "There is no valid plotnumber.\nEdit first [Plot data]");
    EXPECT_EQ(Count("Individuals"), before);
}

TEST_F(IndividualsTest, TheNumericalArrangementSortsByNumberAndDate)
{
    for (const char* plot : {"A12", "B7", "C3.5"}) {
        Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber]) VALUES ('%1')").arg(plot));
        Exec(QStringLiteral("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],"
                            "[ConsecutiveNumber]) VALUES ('%1','20240601','Abies alba',1,1,1)")
                 .arg(plot));
    }
    Open();
    QString info, help;
    host->ExpectDialog("CDialogOneSpinField", [&](ui::DialogBase& d) {
        auto& dialog = static_cast<CDialogOneSpinField&>(d);
        info = dialog.m_strInfo;
        help = dialog.m_strHelpStem;
        dialog.m_nFieldOne = 1;
        dialog.m_nFieldTwo = 0;
        return ui::Answer::Ok;
    });
    // The arrangement has no update rule; the page keys follow the ends of the set.
    Type(1820, "3");
    ASSERT_FALSE(Enabled(33148));   // the form holds an edit
    EXPECT_TRUE(Enabled(33091));
    EXPECT_TRUE(Enabled(33090));
    view->OnUndo();
    Run(32829);   // the last record, as 59649
    EXPECT_FALSE(Enabled(32826));
    EXPECT_FALSE(Enabled(32829));
    EXPECT_TRUE(Enabled(32827));
    EXPECT_TRUE(Enabled(32828));
    Run(32828);   // the first record, as 59648
    EXPECT_TRUE(Enabled(32826));
    EXPECT_FALSE(Enabled(32827));
    EXPECT_FALSE(Enabled(32828));
    Run(33091);
    EXPECT_TRUE(info.startsWith("The function will interpret the plot number in the following way\n"));
    EXPECT_TRUE(info.contains("For example: A12345.1 -> 12345.1\n"));
    EXPECT_EQ(help, "ArrangeNumOrderPlotNumber");
    EXPECT_EQ(view->KitSet()->m_strSort, "[NumericOrder],[Date]");
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages().back().text, "Done");
    EXPECT_EQ(host->Messages().back().caption, "Arrange numerical order");

    // F7 takes the numbers the dialog stored (1 and 0), without asking.
    Exec("UPDATE [Individuals] SET [NumericOrder]=0");
    view->KitSet()->m_strFilter = "[PlotNumber] IN ('A12','B7','C3.5')";
    view->KitSet()->Requery();
    host->ClearMessages();
    Run(33090);
    EXPECT_EQ(host->Texts(), QStringList{});
    QStringList order;
    dao::Recordset& set = *view->KitSet();
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        order << set.GetFieldValue("[PlotNumber]").ToText() + " " + set.GetFieldValue("[NumericOrder]").ToText();
    EXPECT_EQ(order, (QStringList{"C3.5 3.5", "B7 7", "A12 12"}));
}

// A new record that the filter hides: the set's filter is cleared, the profile keeps it.
TEST_F(IndividualsTest, ANewRecordHiddenByTheFilterClearsIt)
{
    Open();
    dao::Recordset& set = *view->KitSet();
    set.m_strFilter = "[SpeciesName]<>'new'";
    set.Requery();
    host->ClearMessages();
    ASSERT_TRUE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(set.m_strFilter, "");
    EXPECT_EQ(Shown(1004), "new");
    EXPECT_EQ(host->Texts(), QStringList{});
}

TEST_F(IndividualsTest, TheListFollowsTheFormAndKeepsNewAndCopyDisabled)
{
    Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list.m_pSet, view->KitSet());
    Run(59649);
    EXPECT_EQ(list->m_list.m_pSet->GetFieldValue("[Notes]").ToText(), "no plot");
    list->GetParentFrame()->SetActiveView(list, true);
    for (int id : {32808, 32810, 32912})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(32809));
    EXPECT_EQ(list->GetParentFrame()->windowTitle(), "Individuals (List)");
}

class IndividualsImportTest : public IndividualsTest {
protected:
    void Import(const QByteArray& content)
    {
        const QString path = db.File("individuals.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        Run(CIndividualsFormView::ID_IMPORT);
    }
};

TEST_F(IndividualsImportTest, RowsInsertOrChangeAndAPartialReimportKeepsWhatTheFileLacks)
{
    Open();
    host->QueueAnswer(ui::Answer::Yes);   // the first duplicate: change it and ask again
    Import("Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number;Notes;Selection;Flower count;Vitality\r\n"
           "P1;20240601;Abies alba;1;1;1;changed;;7;dead\r\n"
           "N9;20240701;Pinus*mugo;3;4;1;new one;t;2;\r\n"
           "O'Brien;20240801;;0;0;1;quoted;true;0;\r\n");
    EXPECT_EQ(host->LastText(), "Done.\n3 records have been imported.\n2 records have been inserted.\n"
                                "1 time a record has been changed.\n(Maybe one of the previously inserted records.)");
    const QString first = " FROM [Individuals] WHERE [PlotNumber]='P1' AND [ConsecutiveNumber]=1";
    EXPECT_EQ(TextOf("SELECT [Notes]" + first), "changed");
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='P1' AND [ConsecutiveNumber]=1 AND [Selection]=False"), 1);   // an empty field is no "true"
    EXPECT_EQ(TextOf("SELECT [CellNumber]" + first), "1");  // not in the file: kept
    EXPECT_EQ(Count("Individuals", "[SpeciesName]='Pinus_mugo' AND [Selection]=True AND [Vitality]='unknown'"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Pinus_mugo'"), 1);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='N9'"), 1);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='N9' AND [ReleveNumber]='N9.20240701' AND [ResponsiblePerson]='unknown'"), 1);
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='O''Brien' AND [SpeciesName]='unspecified' AND [Selection]=True"), 1);

    // A partial re-import: only the columns of the file change; the duplicate question is
    // answered No once, so the next duplicate is changed without asking.
    host->QueueAnswer(ui::Answer::No);
    Import("Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number;Leaf count\r\n"
           "P1;20240601;Abies alba;1;1;1;5\r\n"
           "N9;20240701;Pinus_mugo;3;4;1;6\r\n");
    EXPECT_EQ(TextOf("SELECT [Notes]" + first), "changed");
    EXPECT_EQ(TextOf("SELECT [FlowerCount]" + first), "7");
    EXPECT_EQ(TextOf("SELECT [LeafCount]" + first), "5");
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='N9' AND [LeafCount]=6 AND [Notes]='new one'"), 1);
    EXPECT_TRUE(host->LastText().startsWith("Done.\n2 records have been imported.\nNo record has been inserted.\n2 times"));
}

TEST_F(IndividualsImportTest, ABadValueOrAMissingKeyWritesNothing)
{
    Open();
    const long before = Count("Individuals");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"Plot number;Date;Species name;Abscissa;Ordinate\r\nP1;1;a;1;1\r\n",
         "Message 349735: The keyword Consecutive number can't be found.\nPlease, check your import file."},
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number;leaf counts\r\n",
         "The field name\nleaf counts\ncan't be interpreted. Please, check your import file.\nTry it with: Leaf count"},
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number;Vitalty\r\n",
         "The keyword\nVitalty\ncan't be interpreted. Please, check your import file.\nValid keywords are listed in the help."},
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\n"
         "Q1;20240601;Abies alba;1;1;9\r\nP1;202406011;Abies alba;1;1;9\r\n",
         "Done.\nNo record has been imported.\n"},
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\nP1;20240601;Abies alba;40000;1;9\r\n",
         "Done.\nNo record has been imported.\n"},
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\nP1;20240601;Abies alba;;1;9\r\n",
         "Done.\nNo record has been imported.\n"},
        // A plot number longer than its column is refused, not cut.
        {"Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\nP123456789012;20240601;Abies alba;1;1;9\r\n",
         "Done.\nNo record has been imported.\n"},
    };
    for (const Case& c : cases) {
        Import(c.file);
        EXPECT_EQ(host->LastText(), c.message) << c.file;
        EXPECT_EQ(Count("Individuals"), before) << c.file;
    }
    EXPECT_EQ(Count("Plots", "[PlotNumber]='Q1'"), 0);   // the stopped run made nothing
    EXPECT_EQ(Count("Plots", "[PlotNumber] LIKE 'P12345678901*'"), 0);
    // A row without a date would make a relevé without one.
    Import("Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\n"
           "Q1;20240601;Abies alba;1;1;9\r\nQ1;;Abies alba;1;1;9\r\n");
    EXPECT_TRUE(host->Texts().contains(QString::fromUtf8("In row 2 there is an empty date. A relev\u00e9 needs a date. Please, check the import file.")));
    EXPECT_EQ(host->LastText(), "Done.\nNo record has been imported.\n");
    EXPECT_EQ(Count("Individuals"), before);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='Q1'"), 0);
    Import("Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\nP1;20240601;Abies alba;40000;1;9\r\n");
    EXPECT_TRUE(host->Texts().join("|").contains("lies outside -32768 to 32767"));
    EXPECT_TRUE(host->Texts().contains("Error 986124: There are invalid values in the import file"));

    // A failure of the database names the import; the rows before it are undone too.
    {
        dao::Database raw;
        raw.Open(dao::CurrentDatabasePath());
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(raw.Handle(),
                               "CREATE TRIGGER refuse BEFORE INSERT ON Individuals WHEN NEW.ConsecutiveNumber = 8 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, &error),
                  SQLITE_OK);
    }
    Import("Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\n"
           "P1;20240601;Abies alba;1;1;7\r\nP1;20240601;Abies alba;1;1;8\r\n");
    ASSERT_GE(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 838367: Update failed in Import Individuals.\n")) << host->Texts()[0].toStdString();
    EXPECT_EQ(host->LastText(), "Done.\nNo record has been imported.\n");
    EXPECT_EQ(Count("Individuals"), before);

    // The missing file is named.
    const QString path = db.File("absent.txt");
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        auto& dialog = static_cast<CDialogSelectFile&>(d);
        dialog.m_strFileName = path;
        dialog.m_bMustExist = false;
        return ui::Answer::Ok;
    });
    Run(CIndividualsFormView::ID_IMPORT);
    EXPECT_EQ(host->LastText(), "Error 549378: " + path + "-File does not exist!");
}

// A new database, relations included: the record made for the empty table is one that
// the relations accept, when the views open and when a plots hint finds the table empty.
class IndividualsNewDatabaseTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

TEST_F(IndividualsNewDatabaseTest, TheViewsOpenOnTheirNewRecordAndMakeItAgainAfterAPlotSave)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    Start(false);
    ASSERT_TRUE(main->SendCommand(33100));
    shelltest::Flush();
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
    auto* form = dynamic_cast<CIndividualsFormView*>(main->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SpeciesName(), "new");
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='P1' AND [SpeciesName]='new'"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new' AND [PicklistSpecies]=True"), 1);

    // The table and the work name gone meanwhile; a plot saved with a new number.
    Exec("DELETE FROM [Individuals]");
    Exec("DELETE FROM [WorkNames] WHERE [SpeciesName]='new'");
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    auto* plots = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(plots, nullptr);
    ASSERT_TRUE(plots->PlotsSet()->FindFirst("[PlotNumber]='P1'"));
    plots->ShowRecord(plots->PlotsSet());
    auto* number = qobject_cast<QLineEdit*>(plots->GetDlgItem(CPlotsFormView::IDC_PLOT_NUMBER));
    ASSERT_NE(number, nullptr);
    number->setText("P2");
    emit number->textEdited("P2");
    host->ClearMessages();
    ASSERT_TRUE(plots->OnSaveRecord());
    shelltest::Flush();
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='P2' AND [SpeciesName]='new'"), 1);
}

// The plots form's Individuals button opens the view on the plot's individuals.
TEST_F(IndividualsTest, ThePlotsFormsIndividualsButtonOpensTheView)
{
    FillFixture();
    Start(false);
    ASSERT_TRUE(main->SendCommand(32980));
    shelltest::Flush();
    auto* plots = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(plots, nullptr);
    const QString plot = plots->PlotsSet()->m_PlotNumber;
    Exec("INSERT INTO [Individuals] ([PlotNumber],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) VALUES ("
         + dao::QuoteText(plot) + ",'Abies alba',7,7,1)");
    ASSERT_TRUE(plots->HeaderBar().individuals->isEnabled());
    plots->HeaderBar().individuals->click();
    shelltest::Flush();
    auto* opened = dynamic_cast<CIndividualsFormView*>(main->GetActiveView());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->KitSet()->GetFieldValue("[PlotNumber]").ToText(), plot);
}

// Opened from the main frame, as the relevé and plots forms' Individuals buttons open it.
TEST_F(IndividualsTest, OpensFromTheMainFrameWithEveryControlInside)
{
    Open(33226);
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    CFormPage* page = view->Page();
    for (const CtrlRow& r : page->Rows()) {
        QWidget* c = r.id > 0 ? view->GetDlgItem(r.id) : nullptr;
        if (!c || !c->isVisible())
            continue;
        const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
        EXPECT_TRUE(page->rect().contains(inPage)) << r.id;
        if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty() && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << r.id;
        }
    }
    EXPECT_TRUE(app->Template(Tpl::IndividualsForm));
    EXPECT_TRUE(main->MenuAction(34001));
    EXPECT_TRUE(main->MenuAction(33135));
}

void CollectMenu(const std::vector<CMenuEntry>& menu, std::map<int, QString>& texts)
{
    for (const CMenuEntry& e : menu) {
        if (e.IsPopup())
            CollectMenu(e.items, texts);
        else if (e.command)
            texts[e.command] = e.text.section(u'\t', 0, 0).remove(u'&').trimmed();
    }
}

TEST(IndividualsUi, MenuTextsAndKeysOfTheForm)
{
    CUiTables ui;
    CIndividualsFormView::FillUi(ui);
    std::map<int, QString> menu;
    CollectMenu(ui.menu, menu);
    const std::pair<int, const char*> texts[] = {
        {59648, "First record"}, {59649, "Last record"}, {59650, "Next record"}, {59651, "Previous record"},
        {33038, "Jump"}, {33039, "Repeat last jump"}, {32810, "New record"}, {32808, "Copy record"},
        {34001, "Copy record (header only)"}, {32809, "Delete record"}, {33017, "Delete all shown records"},
        {32807, "Save"}, {32812, "Undo"}, {33148, "Select / unselect"}, {32960, "Select records"},
        {32961, "Deselect records"}, {33165, "Random selection"}, {32910, "Sort"}, {33091, "Numerical arrangement"},
        {32885, "No filter"}, {33238, "Set a standard filter"}, {32912, "Set an extended filter"},
        {33230, "Recover last extended filter"}, {32913, "Create a file for filter"}, {32962, "Search"},
        {32963, "Search next"}, {33509, "Search previous"}, {32953, "Set field entries"}, {33228, "Copy contents"},
        {33614, "Calculate field entries"}, {33594, "Set consecutive numbers"}, {33089, "Trim field entries"},
        {33501, "Replace characters"}, {32925, "Replace species name"}, {33040, "List selected fields"},
        {33119, "List missing entries"}, {33465, "List length of field values"}, {33135, "Import csv file"},
        {33430, "List species-area relationship"}, {33497, "List species richness per grid cell"},
        {33496, "List species abundances per grid cell"}, {33251, "Create cross table"},
        {33363, "Cross table: frequencies of individuals in grid"}, {33138, "Presence of species in grid"},
        {33139, "Count species in grid"}, {33233, "Write cell numbers"}, {33353, "Export species counts for the web"},
        {33355, "Export species list for the web"}, {33308, "Close"}, {33463, "Help"}, {33661, "Context help"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(menu[id], QString::fromLatin1(text)) << id;
    using Q = QKeySequence;
    const std::pair<Q, int> keys[] = {
        {Q(Qt::Key_Home), 59648}, {Q(Qt::Key_End), 59649}, {Q(Qt::Key_Down), 32824}, {Q(Qt::Key_Up), 32825},
        {Q(Qt::Key_PageDown), 32826}, {Q(Qt::Key_PageUp), 32827}, {Q(Qt::CTRL | Qt::Key_Down), 32816},
        {Q(Qt::CTRL | Qt::Key_Up), 32823}, {Q(Qt::CTRL | Qt::Key_J), 33038}, {Q(Qt::CTRL | Qt::Key_F3), 33039},
        {Q(Qt::CTRL | Qt::Key_N), 32810}, {Q(Qt::CTRL | Qt::Key_D), 32808}, {Q(Qt::CTRL | Qt::Key_B), 34001},
        {Q(Qt::CTRL | Qt::Key_Delete), 32809}, {Q(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {Q(Qt::CTRL | Qt::Key_S), 32807}, {Q(Qt::CTRL | Qt::Key_U), 32812}, {Q(Qt::CTRL | Qt::Key_Space), 33148},
        {Q(Qt::Key_F8), 32960}, {Q(Qt::Key_F9), 32961}, {Q(Qt::CTRL | Qt::Key_F8), 33165}, {Q(Qt::Key_F11), 32910},
        {Q(Qt::SHIFT | Qt::Key_F7), 33091}, {Q(Qt::Key_F7), 33090}, {Q(Qt::SHIFT | Qt::Key_F10), 32885},
        {Q(Qt::Key_F10), 33238}, {Q(Qt::CTRL | Qt::Key_F10), 32912}, {Q(Qt::CTRL | Qt::Key_F), 32962},
        {Q(Qt::Key_F3), 32963}, {Q(Qt::SHIFT | Qt::Key_F3), 33509}, {Q(Qt::CTRL | Qt::Key_W), 32953},
        {Q(Qt::CTRL | Qt::Key_R), 32925}, {Q(Qt::CTRL | Qt::Key_L), 33040}, {Q(Qt::CTRL | Qt::Key_F4), 33308},
        {Q(Qt::Key_F1), 33463}, {Q(Qt::SHIFT | Qt::Key_F1), 33661}, {Q(Qt::CTRL | Qt::Key_Q), 33051},
        {Q(Qt::Key_F6), 57680}, {Q(Qt::SHIFT | Qt::Key_F6), 57681},
    };
    for (const auto& [key, id] : keys) {
        std::vector<int> commands;
        for (const CAccelerator& a : ui.accelerators)
            if (a.key == key)
                commands.push_back(a.command);
        EXPECT_EQ(commands, std::vector<int>{id}) << key.toString().toStdString();
    }
}

void PickNames(ui::ScriptedHost& host, const QString& from, const QString& to, QStringList* texts = nullptr)
{
    host.ExpectDialog("CDialogTwoComboBoxes", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
        if (texts)
            *texts = {dlg.m_strCaption, dlg.m_strInfo, dlg.m_strLabelOne, dlg.m_strLabelTwo, dlg.m_strHelpTopic,
                      dlg.m_strPreview, QString::number(dlg.m_bShowPreview), QString::number(dlg.m_bPreview)};
        dlg.m_nSelectionOne = dlg.m_pItemsOne->FindRowWithText(from, 0, dlg.m_nItemsOne - 1);
        dlg.m_nSelectionTwo = dlg.m_pItemsTwo->FindRowWithText(to, 0, dlg.m_nItemsTwo - 1);
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
}

void TypeWord(ui::ScriptedHost& host, const QString& word, QStringList* texts = nullptr)
{
    host.ExpectDialog("CDialogOnePassWord", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOnePassWord&>(d);
        if (texts)
            *texts = {dlg.m_strCaption, dlg.m_strHeading, dlg.m_strInfo};
        dlg.m_strWord = word;
        return ui::Answer::Ok;
    });
}

// The dialogs of the replacement, the word asked again, and the question before more
// than 100 changes.
TEST_F(IndividualsTest, ReplacingASpeciesNameAsksTheWordAgainAndAsksBeforeMoreThan100Records)
{
    for (int i = 0; i < 98; ++i)
        Exec(QStringLiteral("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],"
                            "[ConsecutiveNumber]) VALUES ('P1','20240601','Abies alba',2,2,%1)")
                 .arg(i + 1));
    Open();   // 100 records of Abies alba
    QStringList pick, word;
    PickNames(*host, "Abies alba", "Abies alba", &pick);
    PickNames(*host, "Abies alba", "Betula pendula");
    host->ExpectDialogCancel("CDialogOnePassWord");   // back to the names
    PickNames(*host, "Abies alba", "Betula pendula");
    TypeWord(*host, "swivorn", &word);
    TypeWord(*host, "");
    TypeWord(*host, "Swivorn");
    Run(32925);
    const QString wrong = "The password is wrong. Please try again. Type in 'Swivorn'.";
    EXPECT_EQ(host->Texts(), (QStringList{"There is nothing to do!\nThe terms must be different.", wrong, wrong, "Done"}));
    ASSERT_EQ(pick.size(), 8);
    // The backup's name as the box shows it: a long path is cut to its last 52 characters.
    const QString backup = CCommonFunctions::MakeNumberedBackupName(dao::CurrentDatabasePath());
    EXPECT_EQ(pick[1], "In all records of the current filter the first species name will be replaced by the second "
                       "species name. If the backup check box is marked then a backup file will be created. You find "
                       "the backup file as\n"
                           + (backup.size() > 55 ? "..." + backup.right(52) : backup)
                           + "\nDo you really want this now? To ensure your wish, you will get a password box. Use the "
                             "password 'Swivorn'.");
    pick.removeAt(1);
    EXPECT_EQ(pick, (QStringList{"Replace species names", "Replace this species name", "by this species name",
                                 "ReplaceSpeciesNameViewIndividuals.htm", "Backup", "1", "1"}));
    EXPECT_EQ(word, (QStringList{"Replace the code", "Do you really want to replace the code?", "Your password, please."}));
    EXPECT_EQ(Count("Individuals", "[SpeciesName]='Betula pendula'"), 101);
    EXPECT_TRUE(host->Verify());

    // 101 records: the question first; No changes nothing.
    host->ClearMessages();
    PickNames(*host, "Betula pendula", "Acer campestre");
    TypeWord(*host, "Swivorn");
    host->QueueAnswer(ui::Answer::No);
    Run(32925);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "101 records will be changed?\nDo you really want to do this?");
    EXPECT_EQ(host->Messages()[0].caption, "???");
    EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(Count("Individuals", "[SpeciesName]='Betula pendula'"), 101);
}

// Conditions on [Plots] and [Species] joined by AND; a [Taxa] condition that finds nothing
// leaves the filter as it was.
TEST_F(IndividualsTest, TheExtendedFilterCarriesPlotsAndSpeciesRecordsToTheIndividuals)
{
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Abies alba')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2','20240601','Acer campestre')");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P1','20240601','Acer campestre',3,3,1)");
    Open();
    fieldrec::CFieldRecordCommands& c = view->Commands();
    const QString f = c.BuildExtendedFilter("[Plots]", "[PlotNumber]='P1'", "[Species]", "[ID]>0", "AND");
    EXPECT_EQ(f, "([SelectionTemp]=true) AND ([SelectionTemp_2]=true)");
    EXPECT_EQ(Count("Individuals", "[SelectionTemp]<>0"), 3);
    EXPECT_EQ(Count("Individuals", "[SelectionTemp_2]<>0"), 2);   // plot, date and name of a species record
    c.ApplyExtendedFilter(view->KitSet(), f);
    EXPECT_EQ(view->KitSet()->GetRecordCount(), 2);
    Profile profile(CKAVROBaseApp::kProgramName);
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterIndividualsKindOf", ""), "FilterExtendedIndividuals");
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterExtendedIndividuals", ""), f);

    EXPECT_EQ(c.BuildExtendedFilter("[Taxa]", "[SpeciesName]='none'", "", "ErrorCaseError", "NO"), "ErrorCaseError");
    EXPECT_EQ(view->KitSet()->m_strFilter, f);
    EXPECT_EQ(Count("Individuals", f), 2);
}

// A line that with its line end reaches 1,000 characters stops the run and writes
// nothing; a last line without a line end is measured by its own characters. A line of a
// UTF-16 file stops it too.
TEST_F(IndividualsImportTest, LongAndUnicodeLinesStopTheRunAndWriteNothing)
{
    Open();
    const QByteArray head = "Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number\r\n";
    QByteArray row = "L1;20240601;Abies alba;1;1;1;";   // the field beyond the header is ignored
    row += QByteArray(999 - row.size(), 'x');
    const QString tooLong = "Error 426398: The csv file contains lines with more than 1000 characters.\n"
                            "KAVROBase cannot interpret such long lines.";
    const QString unicode = "Error 198553: KAVROBase expects the csv file in ANSI-Format.\n"
                            "The current file probably contains UNICODE characters.\n"
                            "Please save your file in ANSI-Format.\n"
                            "For instance: The Microsoft Notepad-Editor will do this\n"
                            "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                            "the printer dialog.\n";
    struct Case {
        QByteArray file;
        QStringList texts;
        long written;
    };
    const Case cases[] = {
        {head + "L1;20240601;Abies alba;1;1;2\r\n" + row + "\n", {tooLong, "Canceled"}, 0},
        {head + "L1;20240601;Abies alba;1;1;2\r\n\xff" + "L1;20240601;Abies alba;1;1;3\r\n", {unicode, "Canceled"}, 0},
        {head + row.left(998) + "\n", {"Done.\n1 record has been imported.\n1 record has been inserted.\nNo record has been changed.\n"}, 1},
        {head + QByteArray(row).replace(";1;1;1;", ";1;1;9;"), {"Done.\n1 record has been imported.\n1 record has been inserted.\nNo record has been changed.\n"}, 2},
    };
    for (const Case& c : cases) {
        Import(c.file);
        EXPECT_EQ(host->Texts(), c.texts) << c.file.left(120).toStdString();
        EXPECT_EQ(Count("Individuals", "[PlotNumber]='L1'"), c.written) << c.file.left(120).toStdString();
    }
    Import(QByteArray(1000, 'x') + "\r\n");
    EXPECT_EQ(host->Texts(), QStringList{"Error 426388: The filter file contains lines with more than 1000 characters.\n"
                                         "KAVROBase cannot interpret such long lines."});
}

// Selection is true for a beginning of "true" only; of a name given twice the later column
// counts; fields beyond the header are ignored, missing ones take their defaults.
TEST_F(IndividualsImportTest, SelectionAndTheColumnsOfTheHeader)
{
    Open();
    Import("Notes;Plot number;Date;Species name;Abscissa;Ordinate;Consecutive number;Notes;Selection\r\n"
           "first;S1;20240601;Abies alba;1;1;1;second;tru;extra\r\n"
           ";S1;20240601;Abies alba;1;1;2;;tr\r\n"
           ";S1;20240601;Abies alba;1;1;3;;True\r\n"
           ";S1;20240601;Abies alba;1;1;4;;yes\r\n"
           ";S1;20240601;Abies alba;1;1;5;;1\r\n"
           "x;S1;20240601\r\n");
    EXPECT_EQ(host->LastText(), "Done.\n6 records have been imported.\n6 records have been inserted.\nNo record has been changed.\n");
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [Individuals] WHERE [PlotNumber]='S1' AND [ConsecutiveNumber]=1"), "second");
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='S1' AND [Selection]=True AND [ConsecutiveNumber] IN (1,2)"), 2);
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='S1' AND [Selection]=False AND [ConsecutiveNumber] IN (3,4,5)"), 3);
    EXPECT_EQ(Count("Individuals", "[PlotNumber]='S1' AND [ConsecutiveNumber]=0 AND [Abscissa]=0 AND "
                                   "[SpeciesName]='unknown' AND [Vitality]='unknown' AND [Sex]='unknown'"),
              1);
}


// The list opened as the first individuals view, while only the relevés view has opened its
// set: its order, its first record, the commands it offers and random selection.
TEST_F(IndividualsTest, TheListOpenedFirstStartsAtTheRelevesRecordAndOffersOnlyItsCommands)
{
    FillFixture();
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240601','R2')");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P2','20240601','Betula pendula',1,1,0)");
    Exec("INSERT INTO [Individuals] ([PlotNumber],[Date],[SpeciesName],[Abscissa],[Ordinate],[ConsecutiveNumber]) "
         "VALUES ('P1','20230601','Betula pendula',1,1,0)");
    Start(false);
    Run(33153);
    shelltest::Flush();
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(main->GetActiveView()->GetDocument());
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->m_PlotsSet.IsOpen() || doc->m_SpeciesSet.IsOpen() || doc->m_HabitatsSet.IsOpen());
    ASSERT_TRUE(doc->m_RelevesSet.FindFirst("[PlotNumber]='P2'"));
    Run(33225);
    shelltest::Flush();
    list = dynamic_cast<CIndividualsListView*>(main->GetActiveView());
    ASSERT_NE(list, nullptr);
    dao::Recordset& set = *list->m_list.m_pSet;
    EXPECT_EQ(set.GetFieldValue("[PlotNumber]").ToText() + " " + set.GetFieldValue("[SpeciesName]").ToText(),
              "P2 Betula pendula");
    QStringList order;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        order << set.GetFieldValue("[PlotNumber]").ToText() + " " + set.GetFieldValue("[Date]").ToText() + " "
                     + set.GetFieldValue("[SpeciesName]").ToText() + " " + set.GetFieldValue("[ConsecutiveNumber]").ToText();
    EXPECT_EQ(order, (QStringList{"gone 20240601 Betula pendula 1", "P1 20230601 Betula pendula 0",
                                  "P1 20240601 Abies alba 1", "P1 20240601 Abies alba 2",
                                  "P2  Acer campestre 1", "P2 20240601 Betula pendula 0"}));
    set.MoveFirst();

    // The form's own commands have no handler here; 32808, 32810 and 32912 stay disabled.
    for (int id : {32807, 32812, 33135, 33463, 33661, 32925, 33233, 34001, 33091, 32953, 32808, 32810, 32912})
        EXPECT_FALSE(Enabled(id)) << id;
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        static_cast<CDialogOneEditField&>(d).m_strValue = QStringLiteral("2");
        return ui::Answer::Ok;
    });
    Run(33165);
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(Count("Individuals", "[Selection]<>0"), 2);

    // With an edit in the form, the list keeps only its moves, jumps, toggle, list and Ctrl+Q.
    Run(33226);
    shelltest::Flush();
    view = dynamic_cast<CIndividualsFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    Type(1820, "9");
    list->GetParentFrame()->SetActiveView(list, true);
    list->GetParentFrame()->ActivateFrame();
    shelltest::Flush();
    ASSERT_EQ(main->GetActiveView(), list);
    for (int id : {57665, 33308, 33204, 33087, 33243, 33017, 32913, 32885, 33238, 33465, 33119, 33165, 32809, 32962,
                   32963, 33509, 32960, 32961, 32910})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {59648, 59649, 59650, 59651, 32824, 32825, 32826, 32827, 33038, 33039, 33148, 33040, 33051})
        EXPECT_TRUE(Enabled(id)) << id;
    view->OnUndo();
}

// The Photographs button: enabled with a photograph of the plot, it opens the photographs
// form; without one the command says so.
TEST_F(IndividualsTest, ThePhotographsButtonOpensThePhotographsOfThePlot)
{
    FillFixture();
    Exec("INSERT INTO [Photographs] ([PlotNumber],[SpeciesName],[FileName]) VALUES ('P1','Abies alba','a.jpg')");
    Open(33100, false);
    GoToId(IdOf("[PlotNumber]='P2'"));
    auto* button = qobject_cast<QPushButton*>(view->GetDlgItem(CIndividualsFormView::IDC_PHOTOGRAPHS));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    view->OnPhotographs();
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "For this species exists no photograph.\n");
    EXPECT_EQ(host->Messages()[0].caption, "No record");
    GoToId(IdOf("[PlotNumber]='P1' AND [ConsecutiveNumber]=1"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    shelltest::Flush();
    ASSERT_NE(main->GetActiveView(), nullptr);
    EXPECT_TRUE(main->GetActiveView()->inherits("CPhotographsFormView"));
}


} // namespace
namespace {

// The "Case sensitive" box is the integer entry "NameCaseSensitive" of section
// "Individuals"; the "Photographs" button is enabled only for a plot with a photograph.
TEST_F(IndividualsTest, TheCaseSensitiveBoxIsAnIntegerEntryAndPhotographsNeedAPhotograph)
{
    FillFixture();
    Exec("INSERT INTO [Photographs] ([PlotNumber]) VALUES ('P2')");
    Profile(CKAVROBaseApp::kProgramName).WriteInt("Individuals", "NameCaseSensitive", 1);
    Open(33100, false);
    auto* box = qobject_cast<QCheckBox*>(view->GetDlgItem(CIndividualsFormView::IDC_CASE_SENSITIVE));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Individuals", "NameCaseSensitive", ""), "0");
    box->click();
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("Individuals", "NameCaseSensitive", ""), "1");

    GoToId(IdOf("[PlotNumber]='P2'"));
    EXPECT_TRUE(view->GetDlgItem(CIndividualsFormView::IDC_PHOTOGRAPHS)->isEnabled());
    GoToId(IdOf("[ConsecutiveNumber]=1 AND [PlotNumber]='P1'"));
    EXPECT_FALSE(view->GetDlgItem(CIndividualsFormView::IDC_PHOTOGRAPHS)->isEnabled());
}

} // namespace
namespace {

// A double click on a suggestion line takes its name as the species name, as if typed; an
// empty line takes nothing.
TEST_F(IndividualsTest, ADoubleClickOnASuggestionTakesItsName)
{
    Open();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    GoToId(IdOf("[PlotNumber]='P2'"));
    auto click = [this](int id) {
        QWidget* line = view->GetDlgItem(id);
        ASSERT_NE(line, nullptr) << id;
        QTest::mouseDClick(view->Page(), Qt::LeftButton, {}, line->mapTo(view->Page(), line->rect().center()));
        shelltest::Flush();
    };
    Type(1004, "abi");
    ASSERT_EQ(view->Suggestion(1308), "Abies cephalonica");
    ASSERT_EQ(view->Suggestion(1305), "");
    click(1305);
    EXPECT_EQ(Shown(1004), "Abies alba");
    click(1308);
    EXPECT_EQ(Shown(1004), "Abies cephalonica");
    EXPECT_TRUE(view->IsFormModified());
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Individuals] WHERE [PlotNumber]='P2'"), "Abies cephalonica");
}

} // namespace
