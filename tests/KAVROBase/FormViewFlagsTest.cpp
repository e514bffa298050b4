// Each form view marks its own table's unsaved-changes flag of the document when the user
// types, and Undo or Save clears it; the species and habitats forms page by 20 records
// while no list view of their table is open.
#include "NavigationFixture.h"
#include "ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "framework/FormPage.h"
#include "framework/FormView.h"
#include "services/StammDatenFunktionen.h"
#include "species/SpeciesFormView.h"
#include "views/FieldFormView.h"

#include <QLineEdit>
#include <QSplitter>
#include <QTest>

namespace {

using navtest::Exec;

// These are command numbers handed to SendCommand, like the ones in the tables of both tests, so
// saving, undoing and paging go through the main window rather than through direct calls to a
// view.
constexpr int kSave = 32807;
constexpr int kUndo = 32812;
constexpr int kPageDown = 32826;

class FormViewFlagsTest : public shelltest::ShellTest {
protected:
    // Built before the test body runs, so the Exec calls there find the database in place ahead of
    // Start. gtest makes a new fixture object for each test, so each has a TestDatabase of its
    // own.
    test::TestDatabase db;
};

// A visible text field the user can type into: a memo when the form has one.
QWidget* TypableField(CFormView* form)
{
    // Holds the first usable line edit while the search goes on, because a memo further down the
    // table still wins. Stays null when nothing fits, which the caller asserts on.
    QWidget* edit = nullptr;
    for (const CtrlRow& row : form->Page()->Rows()) {
        // Any one of the three flags rules a row out. Requiring a QString member leaves out
        // controls bound to other types, so the letter typed later goes into a text value.
        if (row.id <= 0 || (row.flags & (kCtrlReadOnly | kCtrlDisabled | kCtrlHidden))
            || !std::holds_alternative<QString*>(row.member))
            continue;
        QWidget* w = form->GetDlgItem(row.id);
        // The row's flags come from the form's table, while this asks the live widget. isVisible()
        // is true only when its parents are shown too, so the main window has to be shown before
        // this search.
        if (!w || !w->isVisible() || !w->isEnabled())
            continue;
        if (row.kind == CtrlKind::Memo)
            return w;
        auto* line = qobject_cast<QLineEdit*>(w);
        // The !edit test keeps the first match instead of the last. The cast gives null for a
        // widget that isn't a QLineEdit, so line is tested before isReadOnly() is called.
        if (row.kind == CtrlKind::Edit && !edit && line && !line->isReadOnly())
            edit = w;
    }
    return edit;
}

} // namespace

// Opens each table's split frame in turn, types a letter into its form and compares the whole set
// of flags, first before Undo and then before Save.
TEST_F(FormViewFlagsTest, TypingSetsOnlyTheFlagOfTheFormsTableAndUndoOrSaveClearsIt)
{
    // None of the inserts below fills a table of defined terms, so the records those forms show
    // come from this call.
    CStammDatenFunktionen::EnsureDefaultRecords();
    for (const char* sql : {
             "INSERT INTO [Plots] ([PlotNumber], [Date]) VALUES ('KV001', '20240315')",
             "INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('KV001', '20240315', 'KV001.20240315')",
             "INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')",
             "INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('KV001', '20240315', 'Poa annua')",
             "INSERT INTO [Individuals] ([PlotNumber], [Date], [SpeciesName]) VALUES ('KV001', '20240315', 'Poa annua')",
             "INSERT INTO [Habitats] ([PlotNumber], [Date]) VALUES ('KV001', '20240315')",
             "INSERT INTO [LandUses] ([PlotNumber], [Date]) VALUES ('KV001', '20240315')",
             "INSERT INTO [LowerPlants] ([PlotNumber], [Date], [SpeciesName]) VALUES ('KV001', '20240315', 'Poa annua')",
             "INSERT INTO [Animals] ([PlotNumber], [Date], [SpeciesName]) VALUES ('KV001', '20240315', 'Poa annua')",
             "INSERT INTO [Specimens] ([CollectionNumber]) VALUES ('C1')",
             "INSERT INTO [Taxa] ([SpeciesName], [Genus], [Epithet]) VALUES ('Poa annua', 'Poa', 'annua')",
             "INSERT INTO [Synonyms] ([SpeciesSynonym], [SpeciesValidName]) VALUES ('Poa x', 'Poa annua')",
             "INSERT INTO [Photographs] ([PlotNumber], [SpeciesName]) VALUES ('KV001', 'Poa annua')",
         })
        Exec(QString::fromLatin1(sql));
    Start(false);
    main->resize(1600, 1000);
    main->show();
    // The split command of each table, the flag of its table, the classes of both panes,
    // and whether a save of the shown record goes through (the default records of the
    // defined terms and a synonym without its name are refused: Undo clears then).
    struct Case { int command; int flag; const char* form; const char* list; bool saves; };
    // One class, CDefTermsFormView, serves many rows with different flags, so the class name alone
    // can't tell which flag is right. The command decides it: 33078 must set flag 13 and 33080
    // flag 14, both through the same form class.
    const Case cases[] = {
        {32780, 0, "CPlotsFormView", "CPlotsListView", true},
        {33153, 1, "CRelevesFormView", "CRelevesListView", true},
        {32790, 2, "CSpeciesFormView", "CSpeciesListView", true},
        {33100, 3, "CIndividualsFormView", "CIndividualsListView", true},
        {32874, 4, "CHabitatsFormView", "CHabitatsListView", true},
        {32878, 5, "CLandUsesFormView", "CLandUsesListView", true},
        {32814, 6, "CSpecimensFormView", "CSpecimensListView", true},
        {33027, 7, "CTaxaFormView", "CTaxaListView", true},
        {33141, 8, "CSynonymsFormView", "CSynonymsListView", false},
        {33101, 9, "CPhotographsFormView", "CPhotographsListView", true},
        {34000, 10, "CWorkNamesFormView", "CWorkNamesListView", true},
        {33691, 11, "CLowerPlantsFormView", "CLowerPlantsListView", true},
        {33695, 12, "CAnimalsFormView", "CAnimalsListView", true},
        {33078, 13, "CDefTermsFormView", "CDefTermsListView", false},
        {33080, 14, "CDefTermsFormView", "CDefTermsListView", false},
        {33104, 15, "CDefTermsFormView", "CDefTermsListView", false},
        {33079, 16, "CDefTermsFormView", "CDefTermsListView", false},
        {33081, 17, "CDefTermsFormView", "CDefTermsListView", false},
        {33082, 18, "CDefTermsFormView", "CDefTermsListView", true},
        {33254, 19, "CDefTermsExtFormView", "CDefTermsExtListView", true},
        {33256, 20, "CDefTermsExtFormView", "CDefTermsExtListView", true},
        {33258, 21, "CDefTermsExtFormView", "CDefTermsExtListView", true},
        {33085, 22, "CDefTermsFormView", "CDefTermsListView", true},
        {33356, 23, "CDefTermsFormView", "CDefTermsListView", true},
        {33086, 24, "CDefTermsFormView", "CDefTermsListView", false},
        {33143, 25, "CDefTermsFormView", "CDefTermsListView", false},
        {33144, 26, "CDefTermsFormView", "CDefTermsListView", false},
        {33168, 27, "CDefTermsFormView", "CDefTermsListView", true},
        {33330, 28, "CDefTermsFormView", "CDefTermsListView", false},
        {33331, 29, "CDefTermsFormView", "CDefTermsListView", false},
        {33435, 30, "CDefTermsFormView", "CDefTermsListView", false},
        {33462, 31, "CDefTermsFormView", "CDefTermsListView", true},
        {33483, 32, "CDefTermsFormView", "CDefTermsListView", false},
        {33657, 33, "CDefTermsFormView", "CDefTermsListView", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        ASSERT_TRUE(main->SendCommand(c.command));
        shelltest::Flush();
        auto* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->IsSplit());
        auto* form = qobject_cast<CFormView*>(frame->Splitter()->widget(0));
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->metaObject()->className(), c.form);
        EXPECT_STREQ(frame->Splitter()->widget(1)->metaObject()->className(), c.list);
        auto* doc = dynamic_cast<CKAVROBaseDoc*>(form->GetDocument());
        ASSERT_NE(doc, nullptr);
        // Looked up once and used in both passes, so the form must keep this widget alive through
        // the Undo of the first pass.
        QWidget* field = TypableField(form);
        ASSERT_NE(field, nullptr);
        // Undo goes first, so its clearing is checked for each table, even one whose save is
        // refused. The Save pass then starts with the flag cleared and has to set it again by
        // typing.
        for (int command : {kUndo, kSave}) {
            field->setFocus();
            QTest::keyClicks(field, "Q");
            shelltest::Flush();
            // Checks the flags that must stay clear as well as the one that must be set. For the
            // species row, flag 2 has to be true and every other index up to kFlagCount - 1 false.
            for (int k = 0; k < CKAVROBaseDoc::kFlagCount; ++k)
                EXPECT_EQ(doc->Flag(k), k == c.flag) << "flag " << k << " before " << command;
            // Emptied just before the command, so that a text found after a refused save was
            // raised by that command and not by the typing.
            host->ClearMessages();
            main->SendCommand(command);
            shelltest::Flush();
            // A refused save must leave the flag set and show a message, since the edit is still
            // pending. The Undo sent here then clears it, so the check after this block holds on
            // both paths.
            if (command == kSave && !c.saves) {
                EXPECT_TRUE(doc->Flag(c.flag));
                EXPECT_FALSE(host->Texts().isEmpty());
                host->ClearMessages();
                main->SendCommand(kUndo);
                shelltest::Flush();
            }
            EXPECT_FALSE(doc->Flag(c.flag)) << "after " << command;
            host->ClearMessages();
        }
        // Closed before the next command, so that MDIGetActive() in the next round can't return
        // this frame.
        frame->close();
        shelltest::Flush();
    }
}

// Opens each form alone, puts its record set on the first record, sends one page-down command and
// reads the new position from the same set.
TEST_F(FormViewFlagsTest, SpeciesAndHabitatsFormsPageByTwentyWithoutTheirList)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P2')");
    // Thirty records are more than one page, so a step of 20 ends inside the set and not at its
    // last position, 29. The offsets keep the values distinct and equally long: i = 7 gives
    // 20261007 and Sp107, so text order matches insertion order.
    for (int i = 0; i < 30; ++i) {
        Exec(QStringLiteral("INSERT INTO [Habitats] ([PlotNumber],[Date]) VALUES ('P2','2026%1')").arg(1000 + i));
        Exec(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Sp%1')").arg(100 + i));
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2','20261000','Sp%1')")
                 .arg(100 + i));
    }
    Start(false);
    main->resize(1600, 1000);
    main->show();
    for (int command : {32981, 33193}) {   // the forms alone
        SCOPED_TRACE(testing::Message() << "command " << command);
        ASSERT_TRUE(main->SendCommand(command));
        shelltest::Flush();
        CView* v = main->MDIGetActive()->GetActiveView();
        dao::Recordset* set = nullptr;
        // The two views are reached through different classes, and the set is taken from whichever
        // cast succeeds. If neither does, set stays null and the assertion below stops the test
        // before it is used.
        if (auto* species = dynamic_cast<CSpeciesFormView*>(v))
            set = species->KitSet();
        else if (auto* habitats = dynamic_cast<CFieldFormView*>(v))
            set = habitats->KitSet();
        ASSERT_NE(set, nullptr);
        // Fixes the starting point, so the result doesn't depend on which record the form opened
        // at.
        set->MoveFirst();
        ASSERT_TRUE(main->SendCommand(kPageDown));
        shelltest::Flush();
        // Positions count from zero: from 0, a page of 20 leads to 20, which is the twenty-first
        // record. A step of a single record would give 1.
        EXPECT_EQ(set->GetAbsolutePosition(), 20);
        main->MDIGetActive()->close();
        shelltest::Flush();
    }
}
