// Moving by records, the jump to a distant record and its repetition, the header bar of
// the form views and the text helpers of the record initialisers.
#include "NavigationFixture.h"
#include "ShellFixture.h"

#include "views/FormViewHeaderBar.h"
#include "dialogs/DialogOneEditField.h"
#include "views/RecordNavigation.h"
#include "functions/TextFunktionen.h"

#include "schema/DBStructureFunctions.h"
#include "testdb/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace shelltest;
using namespace navtest;

namespace {

// Twenty plots, P01 to P20, in a document that a form and a list have open. The form acts as the
// sender of a move, and the list is a stub that records the updates it gets. Tests move the plots
// set directly and look at the set, the bookmark and the list's record.
class NavigationTest : public ShellTest {
protected:
    void SetUp() override
    {
        // Clears the table first, so that P01 is the first record and P20 the last.
        Exec("DELETE FROM [Plots]");
        QStringList numbers;
        // The leading zero makes the order of the texts that of the numbers; without it P10 would
        // sort before P2.
        for (int i = 1; i <= 20; ++i)
            numbers << QString::asprintf("P%02d", i);
        AddPlots(numbers);
        Start();
        sender = main->OpenOrActivateView(*form);
        ASSERT_NE(sender, nullptr);
        receiver = dynamic_cast<StubView*>(main->OpenOrActivateView(*list));
        ASSERT_NE(receiver, nullptr);
        doc = dynamic_cast<CKAVROBaseDoc*>(sender->GetDocument());
        ASSERT_NE(doc, nullptr);
        // The order must be set before the set is opened, since it becomes part of the query.
        // Steps such as P05 to P08 rely on it.
        doc->m_PlotsSet.m_strSort = "[PlotNumber]";
        doc->m_PlotsSet.Open();
        // Drops the updates sent while the views were opened, so that the tests count from zero.
        receiver->updates.clear();
    }
    CPlotsSet& Set() { return doc->m_PlotsSet; }
    // Finds the plot in the set itself, past the move functions: no hint is sent and the bookmark
    // member keeps its old value.
    void GoTo(const char* plot) { ASSERT_TRUE(Set().FindFirst(QString("[PlotNumber]='") + plot + "'")); }

    test::TestDatabase db;
    CView* sender = nullptr;
    StubView* receiver = nullptr;
    CKAVROBaseDoc* doc = nullptr;
    // The move functions write the position they reach into this; -1 is just the value before the
    // first move.
    dao::Bookmark bookmark = -1;
};

} // namespace

TEST_F(NavigationTest, MovesStopAtTheEndsAndFarMovesGoToTheEnd)
{
    // The number counts records from the current one, and kFirst and kLast stand for the ends.
    // Steps of -4 and 15 from P05 land exactly on P01 and P20; steps of -1000 and 1000 are cut off
    // there.
    const struct {
        const char* from;
        int32_t n;
        const char* to;
    } cases[] = {
        {"P20", 1, "P20"},      {"P01", -1, "P01"},     {"P05", 1, "P06"},
        {"P05", -1, "P04"},     {"P05", nav::kFirst, "P01"}, {"P05", nav::kLast, "P20"},
        {"P05", 1000, "P20"},   {"P05", -1000, "P01"},  {"P05", 3, "P08"},
        {"P05", -4, "P01"},     {"P05", 15, "P20"},     {"P05", 0, "P05"},
    };
    for (const auto& c : cases) {
        GoTo(c.from);
        // The move counts as done even where the set can't go further: from P20 a step of 1 gives
        // true and stays at P20.
        ASSERT_TRUE(MoveRecordsetBy(c.n, *doc, Set(), bookmark)) << c.from << " " << c.n;
        EXPECT_EQ(PlotNumber(Set()), c.to) << c.from << " " << c.n;
        EXPECT_EQ(bookmark, Set().GetBookmark());
    }
}

TEST_F(NavigationTest, UnsavedChangesBlockTheMoveButTheJumpStillTellsTheOthers)
{
    GoTo("P05");
    // The change is marked for the releves while the plots are moved: unsaved changes of one table
    // hold the moves of another.
    doc->Guard(CKAVROBaseDoc::kReleves).SetModified(true);
    host->ClearMessages();
    EXPECT_FALSE(MoveRecordsetBy(1, *doc, Set(), bookmark));
    EXPECT_EQ(PlotNumber(Set()), "P05");
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_EQ(host->LastText(), "Data changes of [Releves] arn't saved or rejected!");

    // A distance of 7 would lead from P05 to P12, so a set still at P05 shows that the move inside
    // the jump was refused. The jump returns true all the same.
    Profile(CKAVROBaseApp::kProgramName).WriteInt("CPlotsSet", "Jump", 7);
    EXPECT_TRUE(JumpToDistantRecord(false, *doc, sender, Set(), bookmark));
    EXPECT_EQ(PlotNumber(Set()), "P05");
    ASSERT_EQ(receiver->updates.size(), 1u);
    // Takes the mark back, so that closing the document doesn't meet unsaved changes.
    doc->Guard(CKAVROBaseDoc::kReleves).SetModified(false);
}

TEST_F(NavigationTest, JumpAsksStoresAndRepeatsTheDistanceAndSendsTheMoveHint)
{
    GoTo("P05");
    // Never stored: the repeat moves by 0 and sends the record again.
    EXPECT_TRUE(JumpToDistantRecord(false, *doc, sender, Set(), bookmark));
    EXPECT_EQ(PlotNumber(Set()), "P05");
    ASSERT_EQ(receiver->updates.size(), 1u);

    QString preset, caption, help, info, note;
    // The handler runs while the jump waits for its dialog, so it must be registered before the
    // call. It copies the texts into the local strings because the dialog is out of reach once the
    // jump returns.
    host->ExpectDialog("CDialogOneEditField", [&](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOneEditField&>(d);
        preset = dlg.m_strValue;
        caption = dlg.m_strCaption;
        help = dlg.m_strHelpTopic;
        info = dlg.m_strInfo;
        note = dlg.m_strNote;
        dlg.m_strValue = "3";
        return ui::Answer::Ok;
    });
    receiver->updates.clear();
    EXPECT_TRUE(JumpToDistantRecord(true, *doc, sender, Set(), bookmark));
    ASSERT_EQ(receiver->updates.size(), 1u);
    // With nothing stored yet the dialog offers 0, the same distance the repeat above used.
    EXPECT_EQ(preset, "0");
    EXPECT_EQ(caption, "Jump to a distant record");
    EXPECT_EQ(help, "Jump.htm");
    EXPECT_TRUE(info.startsWith("\nSometimes you may want to go to a record which is quite distant"));
    EXPECT_TRUE(info.endsWith("You can repeat the jump by 'Ctrl F3'."));
    EXPECT_EQ(note, "Type in any positive number to get a record ahead, or a negative number to get "
                    "a record back, and click [OK]");
    EXPECT_EQ(PlotNumber(Set()), "P08");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("CPlotsSet", "Jump", 0), 3);

    // The repeat uses the stored distance; the hint goes to everyone but the sender.
    receiver->updates.clear();
    EXPECT_TRUE(JumpToDistantRecord(false, *doc, sender, Set(), bookmark));
    // The stored 3 is added to the place reached last: P08 becomes P11.
    EXPECT_EQ(PlotNumber(Set()), "P11");
    ASSERT_EQ(receiver->updates.size(), 1u);
    // The sender is named in the update and the list gets it just once.
    EXPECT_EQ(receiver->updates[0].sender, sender);
    EXPECT_EQ(receiver->updates[0].hint, CH_MOVE);

    // Cancel: no move, no hint; a text that is no number is a jump of 0.
    receiver->updates.clear();
    host->ExpectDialogCancel("CDialogOneEditField");
    EXPECT_FALSE(JumpToDistantRecord(true, *doc, sender, Set(), bookmark));
    EXPECT_TRUE(receiver->updates.empty());
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        dynamic_cast<CDialogOneEditField&>(d).m_strValue = "abc";
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(JumpToDistantRecord(true, *doc, sender, Set(), bookmark));
    EXPECT_EQ(PlotNumber(Set()), "P11");
    // The default of -1 tells a stored 0 from a missing entry: the text "abc" must have replaced
    // the 3.
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetInt("CPlotsSet", "Jump", -1), 0);
}

namespace {
// Catches the hint while the call lasts (the object lives on the sender's stack).
class HintCopy : public StubView {
public:
    CZelle copy;
    void OnUpdate(CView* s, int hint, CZelle* p) override
    {
        StubView::OnUpdate(s, hint, p);
        // An update without a hint object leaves the last copy as it is.
        if (p)
            copy = *p;
    }
};
} // namespace

TEST_F(NavigationTest, TheJumpHintCarriesTheKeysOfTheTable)
{
    HintCopy catcher;
    // The document holds a pointer to an object on this test's stack, so the catcher must be
    // removed again before the test returns.
    doc->AddView(&catcher);
    GoTo("P05");
    // No distance has been stored in this test, so the jump moves by 0 and the hint must describe
    // this same record.
    const int32_t id = Set().m_ID;
    EXPECT_TRUE(JumpToDistantRecord(false, *doc, sender, Set(), bookmark));
    EXPECT_EQ(catcher.copy.m_strPlotNumber, "P05");
    EXPECT_EQ(catcher.copy.m_nRecordID, id);
    EXPECT_EQ(catcher.copy.m_nCode, 298198);
    EXPECT_EQ(catcher.copy.m_nCount, 0);
    EXPECT_EQ(catcher.copy.m_nSeventh, CDBStructureFunctions::TableCodeOfTerm("CPlotsSet"));
    // Rules out that the comparison above holds merely because both sides are 0.
    EXPECT_GT(catcher.copy.m_nSeventh, 0);
    EXPECT_EQ(catcher.copy.m_varBookmark, Set().GetBookmark());

    // A species record: plot number, date, collection number, field name, species name.
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [CollectionNumber], [Fieldname]) "
         "VALUES ('P05', '20240601', 'Poa annua', 'C-17', 'Poa')");
    // Opened after the insert, so that the new record is in the set and is the current one.
    doc->m_SpeciesSet.Open();
    EXPECT_TRUE(JumpToDistantRecord(false, *doc, sender, doc->m_SpeciesSet, bookmark));
    EXPECT_EQ(catcher.copy.m_strPlotNumber, "P05");
    EXPECT_EQ(catcher.copy.m_strDate, "20240601");
    EXPECT_EQ(catcher.copy.m_strCollectionNumber, "C-17");
    EXPECT_EQ(catcher.copy.m_strFurtherText, "Poa");
    EXPECT_EQ(catcher.copy.m_strSpeciesName, "Poa annua");
    EXPECT_EQ(catcher.copy.m_nSeventh, CDBStructureFunctions::TableCodeOfTerm("CSpeciesSet"));
    doc->RemoveView(&catcher);
}

TEST(RecordNavigationText, IncrementTrailingNumber)
{
    // The width is the least length of the whole result, filled with zeros before the number:
    // "new" at width 6 leaves three places and gives "new001", at width 4 just one and gives
    // "new1". A number that needs more room grows past it, as "new9" does to "new10". Without a
    // number at the end the count starts at 1.
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"new", 4, "new1"},     {"new1", 4, "new2"},   {"0099", 4, "0100"},
        {"new9", 4, "new10"},   {"new99", 4, "new100"}, {"new123", 4, "new124"},
        {"ab12", 2, "ab13"},    {"x", 0, "x1"},        {"new", 6, "new001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncrementTrailingNumber(c.text, c.width), c.expected) << c.text << " " << c.width;
}

TEST(RecordNavigationText, RoundToIntegerWithWarning)
{
    test::ScopedScriptedHost host;
    // A deviation of 0.0005 is small enough to pass without a message.
    EXPECT_EQ(RoundToIntegerWithWarning(nullptr, 7.0005, "Cover"), 7);
    EXPECT_TRUE(host->Texts().isEmpty());
    // The fraction is cut off toward zero, so -7.6 gives -7 and not -8, and the deviation of 0.6
    // is reported with the name of the field.
    EXPECT_EQ(RoundToIntegerWithWarning(nullptr, -7.6, "Cover"), -7);
    EXPECT_EQ(host->LastText(), "Abweichung bei Feld Cover");
}

TEST_F(ShellTest, HeaderBarControlsTheirPlacesAndClicks)
{
    Start(false);
    QWidget parent;
    FormViewHeaderBar bar;
    std::vector<int> clicks;
    CreateFormViewHeaderBar(parent, bar, false, [&](int id) { clicks.push_back(id); });
    EXPECT_EQ(bar.googleEarth, nullptr);
    // The controls carry their command number as object name, so a search by "2252" shows that the
    // button wasn't made at all, beyond its pointer being null.
    EXPECT_EQ(parent.findChild<QPushButton*>("2252"), nullptr);
    auto* species = parent.findChild<QPushButton*>("1948");
    ASSERT_EQ(species, bar.species);
    EXPECT_EQ(species->text(), "Species");
    EXPECT_EQ(species->geometry(), QRect(150, 25, 70, 20));
    EXPECT_EQ(bar.selection->text(), "Selection");
    EXPECT_EQ(bar.selection->geometry(), QRect(680, 65, 70, 20));
    EXPECT_EQ(bar.numericalOrder->alignment() & Qt::AlignRight, Qt::AlignRight);
    // The application's font, in one size at which every caption of the bar fits.
    EXPECT_EQ(bar.shortInfo->font().family(), app->Font(1).family());
    // The bar may shrink the font to make its captions fit, but never enlarge it. The controls
    // share one size, so the longest caption decides for all.
    EXPECT_LE(bar.shortInfo->font().pixelSize(), app->Font(1).pixelSize());
    EXPECT_EQ(species->font().pixelSize(), bar.shortInfo->font().pixelSize());
    for (QPushButton* b : {bar.plots, bar.individuals, bar.lowerPlants})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
    EXPECT_LE(bar.inputMode->fontMetrics().horizontalAdvance(bar.inputMode->text()) + 20, bar.inputMode->width());
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    species->click();
    bar.inputMode->click();
    EXPECT_FALSE(bar.inputMode->isChecked());   // the owner decides
    // The callback gets the number of the clicked control, in the order of the clicks; the input
    // mode reports its click although its check mark doesn't change.
    EXPECT_EQ(clicks, (std::vector<int>{1948, 1644}));

    QWidget plots;
    FormViewHeaderBar full;
    CreateFormViewHeaderBar(plots, full, true, nullptr);
    ASSERT_NE(full.googleEarthAll, nullptr);
    EXPECT_EQ(full.googleEarthAll->text(), "All");
    // "All" ends at 638 + 38 = 676, which leaves 4 pixels before the Selection button at 680 in
    // the same row.
    EXPECT_EQ(full.googleEarthAll->geometry(), QRect(638, 65, 38, 20));
    EXPECT_EQ(full.googleEarth->text(), "Google Earth");
    full.plots->click();   // no callback: nothing happens
}
