// Save, undo, new, copy, delete and replace in a plain kind (countries, used by plots)
// and an extended kind (slope elements, used by plots); the default records protected.
#include "DefTermsFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QFileInfo>

using namespace deftermstest;

namespace {

// Acts on a form view as a user would, then looks in up to three places: the text of the control,
// the messages and dialogs that reached the scripted host, and the table read back by SQL. Dialog
// answers are registered before the call that raises them, since the result is checked as soon as
// that call returns. CountriesTest gives the plain kind a shared start of four countries, the
// default record included, with Namibia in use by a plot. The tests on DefTermsTest insert their
// own rows before they open a view. A refused save leaves the edit pending in the form.
class CountriesTest : public DefTermsTest {
protected:
    // The rows go in before the view opens, so its record set already holds them. The messages are
    // cleared last, which leaves a test with just the texts its own steps cause.
    void SetUp() override
    {
        DefTermsTest::SetUp();
        Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
        Exec("INSERT INTO [Countries] ([Country]) VALUES ('Zambia')");
        Exec("INSERT INTO [Countries] ([Country]) VALUES ('Malawi')");
        Exec("INSERT INTO [Plots] ([PlotNumber], [Country]) VALUES ('P1', 'Namibia')");
        view = Open(33104);
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }
    // Null until SetUp has opened the view. A failed assertion in SetUp keeps googletest from
    // running the test body, so the tests use the pointer without a check.
    CDefTermsFormBase* view = nullptr;
};

// The replacement dialog choosing the old and the new term, then the password.
void ExpectReplace(ui::ScriptedHost& host, const QString& oldTerm, const QString& newTerm)
{
    // The terms are captured by value because the handler runs after this function has returned.
    // The callers pass string literals, so the references are bound to temporaries that are gone
    // by then.
    host.ExpectDialog("CDialogTwoComboBoxes", [=](ui::DialogBase& base) {
        // The cast is unchecked: the class name in the string above it and the type given here
        // must name the same dialog.
        auto& d = static_cast<CDialogTwoComboBoxes&>(base);
        // One row index serves both lists, bounded by the count of the first. A term that is not
        // found leaves the dialog's own selection as it was.
        for (int r = 0; r < d.m_nItemsOne; ++r) {
            if (d.m_pItemsOne->GetCellText(r, 0) == oldTerm)
                d.m_nSelectionOne = r;
            if (d.m_pItemsTwo->GetCellText(r, 0) == newTerm)
                d.m_nSelectionTwo = r;
        }
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host.ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& base) {
        static_cast<CDialogOnePassWord&>(base).m_strWord = "Swivorn";
        return ui::Answer::Ok;
    });
}

} // namespace

TEST_F(CountriesTest, SaveRenamesAndRefusesDuplicatesOfTheTrimmedKeyAndTheDefaultCode)
{
    GoTo(view, "Malawi");
    // Type sends textEdited by hand, since QLineEdit::setText does not emit it. Without that
    // signal the form would not learn of the edit and IsDirty would stay false.
    Type(view, CDefTermsFormBase::IDC_KEY, "Malawi Republic");
    EXPECT_TRUE(view->IsDirty());
    EXPECT_TRUE(Enabled(CDefTermsFormBase::ID_SAVE));
    EXPECT_FALSE(Enabled(CDefTermsFormBase::ID_NEW));
    EXPECT_TRUE(view->OnSave());
    EXPECT_EQ(Count("Countries", "[Country]='Malawi Republic'"), 1);
    EXPECT_FALSE(view->IsDirty());

    // " Zambia " is Zambia once trimmed: refused in the dialog with the kind's noun.
    QString shown;
    // The handler writes to a local of the test, so the dialog has to come up while the test body
    // is still running, as it does inside OnSave below.
    host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogInfo&>(base);
        // Caption, text and help topic are joined by bars so that one comparison covers all three.
        shown = d.m_strCaption + "|" + d.m_strInfo + "|" + d.m_strHelpTopic;
        return ui::Answer::Ok;
    });
    Type(view, CDefTermsFormBase::IDC_KEY, " Zambia ");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(shown, "Save record|The changes you requested would create duplicate values of a country.\n"
                     "Change the data in the field and try again.|SaveRecordCountries.htm");
    EXPECT_TRUE(view->IsDirty());
    EXPECT_EQ(Count("Countries", "[Country]='Malawi Republic'"), 1);
    // Undo goes back to the last saved key. The first save already stored "Malawi Republic", so
    // that name returns and not "Malawi".
    view->OnUndo();
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "Malawi Republic");

    // The default record keeps its key, typed exactly: a blank at an end is another key.
    GoTo(view, "unknown");
    // Unlike the duplicate check, this one compares without trimming: " unknown" would be
    // "unknown" once trimmed, yet it is refused as a change. There is no undo between the rounds;
    // the next text simply overwrites the refused one.
    for (const char* typed : {"nowhere", " unknown", "unknown "}) {
        Type(view, CDefTermsFormBase::IDC_KEY, typed);
        host->ClearMessages();
        EXPECT_FALSE(view->OnSave()) << typed;
        // value(0) yields an empty string when no message came, so a missing refusal fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(host->Texts().value(0), "The default code must not be changed.") << typed;
    }
    EXPECT_EQ(Count("Countries", "[Country]='unknown'"), 1);
    EXPECT_EQ(Count("Countries", "[Country]='nowhere'"), 0);
}

TEST_F(CountriesTest, NewAndCopyMakeFreeKeysAndTellTheList)
{
    // The first argument selects the mode: 3 makes a new record, 2 copies the one shown. A new key
    // is "new" with a two-digit number, and as new00 is taken by the first call, the second gets
    // new01.
    ASSERT_TRUE(view->InitDefTermsRecord(3, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "new00");
    ASSERT_TRUE(view->InitDefTermsRecord(3, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "new01");
    GoTo(view, "unknown");
    ASSERT_TRUE(view->InitDefTermsRecord(2, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "unknown00");
    // Three countries from SetUp, the default record, two new records and one copy make 7.
    EXPECT_EQ(Count("Countries"), 7);
    // The list beside the form follows to the new record.
    CRecordListView* list = ListOf(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list.m_lRecordCount, 7);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(CountriesTest, DeleteKeepsTheDefaultAndTermsInUse)
{
    GoTo(view, "unknown");
    view->OnDelete();
    EXPECT_EQ(host->Texts().last(), "The default record must not be deleted!");
    EXPECT_EQ(Count("Countries", "[Country]='unknown'"), 1);

    GoTo(view, "Namibia");
    // Namibia is held by plot P1, so the dialog reports the use and Ok changes nothing. For Malawi
    // below, the same dialog class with the same answer confirms the deletion; the plot makes the
    // difference.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    view->OnDelete();
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 1);

    // An unused term goes after the question (with the kind's help page).
    GoTo(view, "Malawi");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    view->OnDelete();
    EXPECT_EQ(Count("Countries", "[Country]='Malawi'"), 0);

    // The list's delete keeps the default record too.
    GoTo(view, "unknown");
    CRecordListView* list = ListOf(view);
    ASSERT_NE(list, nullptr);
    // The list deletes the row whose bookmark it holds as selected, so the bookmark of the default
    // record is put there directly before the command runs.
    list->m_list.varSelectedRow = view->Set()->GetBookmark();
    list->RunCommand(listcmd::ID_DELETE_RECORD);
    EXPECT_EQ(host->Texts().last(), "The default record must not be deleted!");
    EXPECT_EQ(Count("Countries", "[Country]='unknown'"), 1);
}

TEST_F(CountriesTest, ReplaceTermAsksBeforeDeletingAndRunsInOneTransaction)
{
    GoTo(view, "Namibia");
    ExpectReplace(*host, "Namibia", "Zambia");
    // Queued before the call, because the question comes up inside OnReplaceTerm.
    host->QueueAnswer(ui::Answer::No);   // the deletion of the old record declined
    view->OnReplaceTerm();
    // Both halves are checked after the No: the plot still refers to Namibia and Namibia still
    // exists. A plot left on Zambia would mean that the replacement was kept although the deletion
    // was declined.
    EXPECT_EQ(TextOf("SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P1'"), "Namibia");
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 1);

    // The dialogs are scripted anew for the second run. This time no answer is queued for the
    // question, and the deletion goes ahead.
    ExpectReplace(*host, "Namibia", "Zambia");
    view->OnReplaceTerm();
    EXPECT_EQ(TextOf("SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P1'"), "Zambia");
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 0);
    // The record shown before is gone, so the form has to move to the term that took its place.
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "Zambia");
    EXPECT_EQ(host->Texts().last(), "Done");

    // The default term is never replaced.
    GoTo(view, "unknown");
    view->OnReplaceTerm();
    EXPECT_EQ(host->Texts().last(), "The default code must not be changed.");
}

TEST_F(CountriesTest, ReplaceCharactersThatTakeTheRecordOutOfTheFilterDropTheFilter)
{
    // A changed filter takes effect with Requery, and ShowRecord then brings the controls in line
    // with the set. Malawi is now the one record in it, so renaming it would leave the filtered
    // set empty.
    view->Set()->m_strFilter = "[Country]='Malawi'";
    view->Set()->Requery();
    view->ShowRecord();
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogOneComboBox&>(base);
        // The row is found by the bracketed field name in column 1, so the test does not depend on
        // the order in which the dialog lists the fields.
        for (int r = 0; r < d.m_nItems; ++r)
            if (d.m_pItems->GetCellText(r, 1) == "[Country]")
                d.m_nSelection = r;
        d.m_strEditOne = "Malawi";
        d.m_strEditTwo = "Nyasaland";
        d.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_REPLACE_CHARS));
    EXPECT_EQ(view->Set()->m_strFilter, QString());
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "Nyasaland");
    // The profile must record the change as well, because a view reads its stored filter when it
    // opens and would otherwise come up with the dropped one.
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterCountriesKindOf", ""), "FilterNoCountries");
    EXPECT_EQ(host->Texts().filter("Error 687359: Something wrong.").size(), 0);
}

TEST_F(DefTermsTest, ExtendedFormNewCopySaveTrimmedAndDeleteOfATermInUse)
{
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm], [GermanTerm]) VALUES ('Ridge', 'Grat')");
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Gully')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [SlopeEl_ETerm]) VALUES ('P1', 'Ridge')");
    // All rows are marked before the view opens, so the record shown carries the mark whichever
    // one comes first, and the new record has something to take over.
    Exec("UPDATE [SlopeElements] SET [SelectionTemp]=True");
    CDefTermsFormBase* v = Open(33258);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Kind(), 22);
    host->ClearMessages();

    // A new record takes the temporary marks of the record shown.
    ASSERT_TRUE(v->InitDefTermsRecord(3, true));
    // The extended form builds its keys differently from the plain one: new_00 instead of new00,
    // and for a copy Ridge1 where the plain form made unknown00.
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "new_00");
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='new_00' AND [SelectionTemp]=True"), 1);
    GoTo(v, "Ridge");
    ASSERT_TRUE(v->InitDefTermsRecord(2, true));
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "Ridge1");
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_GERMAN), "Grat");

    // A term that differs from another only in blanks is a duplicate.
    GoTo(v, "Gully");
    for (const char* typed : {"Ridge", "  Ridge "}) {
        Type(v, CDefTermsFormBase::IDC_KEY, typed);
        EXPECT_FALSE(v->OnSave()) << typed;
        // Here the refusal arrives as a plain message, so no CDialogInfo is scripted as it was for
        // the countries.
        EXPECT_EQ(host->Texts().last(), "The changes you requested would\ncreate duplicate values of a slope elements\n"
                                        "Change the data in the field and try again.")
            << typed;
    }
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Gully'"), 1);
    Type(v, CDefTermsFormBase::IDC_KEY, " Ravine ");
    EXPECT_TRUE(v->OnSave());
    // The exact match shows that the blanks typed around the term were removed before it was
    // stored.
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Ravine'"), 1);

    // The term a plot uses stays; so does the default record.
    GoTo(v, "Ridge");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    v->OnDelete();
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Ridge'"), 1);
    GoTo(v, "unknown");
    v->OnDelete();
    EXPECT_EQ(host->Texts().last(), "The default record must not be deleted!");
    GoTo(v, "unknown");
    Type(v, CDefTermsFormBase::IDC_KEY, "none");
    EXPECT_FALSE(v->OnSave());
    EXPECT_EQ(host->Texts().last(), "The default code must not be changed.");
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='unknown'"), 1);
    // The refused save left "none" in the key edit. It is dropped here so that the steps below
    // start from a form without a pending edit.
    v->OnUndo();

    // Replace term asks before it deletes the old record; No leaves every table as it was.
    Exec("UPDATE [Plots] SET [SlopeEl_ETerm]='Ravine' WHERE [PlotNumber]='P1'");
    GoTo(v, "Ravine");
    ExpectReplace(*host, "Ravine", "Ridge");
    host->QueueAnswer(ui::Answer::No);
    v->OnReplaceTerm();
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Ravine'"), 1);
    EXPECT_EQ(TextOf("SELECT [SlopeEl_ETerm] FROM [Plots] WHERE [PlotNumber]='P1'"), "Ravine");
    ExpectReplace(*host, "Ravine", "Ridge");
    v->OnReplaceTerm();
    EXPECT_EQ(Count("SlopeElements", "[EnglishTerm]='Ravine'"), 0);
    EXPECT_EQ(TextOf("SELECT [SlopeEl_ETerm] FROM [Plots] WHERE [PlotNumber]='P1'"), "Ridge");
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "Ridge");
}

TEST_F(DefTermsTest, ObservatoriesProtectTheirDefaultRecordsAndTheKeyMinusOne)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('-1')");
    CDefTermsFormBase* v = Open(33462);
    ASSERT_NE(v, nullptr);
    // The test inserted only "-1", so "--" has to come from the program itself. The loops below
    // need it to exist.
    ASSERT_EQ(Count("Observatories", "[ObservatoryID]='--'"), 1);

    // No rename of "-1" or of the default records "--" and "unknown".
    for (const char* key : {"-1", "--", "unknown"}) {
        host->ClearMessages();
        GoTo(v, key);
        // S1 is not in use, so a refusal cannot come from the duplicate check.
        Type(v, CDefTermsFormBase::IDC_KEY, "S1");
        EXPECT_FALSE(v->OnSave()) << key;
        EXPECT_EQ(host->Texts().value(0), "The default code must not be changed.") << key;
        EXPECT_EQ(Count("Observatories", QStringLiteral("[ObservatoryID]='%1'").arg(key)), 1) << key;
        v->OnUndo();
    }
    // No deletion or replacement of a default record, in the form or in the list.
    for (const char* key : {"--", "unknown"}) {
        GoTo(v, key);
        host->ClearMessages();
        v->OnDelete();
        EXPECT_EQ(host->Texts().value(0), "The default record must not be deleted!") << key;
        host->ClearMessages();
        v->OnReplaceTerm();
        EXPECT_EQ(host->Texts().value(0), "The default code must not be changed.") << key;
        // Positions the set on the key once more, so that the bookmark handed to the list belongs
        // to the record under test.
        GoTo(v, key);
        host->ClearMessages();
        CRecordListView* list = ListOf(v);
        ASSERT_NE(list, nullptr);
        list->m_list.varSelectedRow = v->Set()->GetBookmark();
        list->RunCommand(listcmd::ID_DELETE_RECORD);
        EXPECT_EQ(host->Texts().value(0), "The default record must not be deleted!") << key;
        EXPECT_EQ(Count("Observatories", QStringLiteral("[ObservatoryID]='%1'").arg(key)), 1) << key;
    }
}

TEST_F(DefTermsTest, LandscapeElementsTopicOrderAndTheCommandsOfAnEditedRecord)
{
    Exec("INSERT INTO [LndscpElements] ([EnglishTerm], [Topic], [Geomorphology], [NumericOrder]) "
         "VALUES ('Dune', 'River elements', 'old dune', -2000000)");
    CDefTermsFormBase* v = Open(33254);
    ASSERT_NE(v, nullptr);
    GoTo(v, "Dune");
    // The stored -2000000 appears as 0, and the save at the end of the test writes that 0 back to
    // the table.
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_NUMERIC_ORDER), "0");
    EXPECT_EQ(Shown(v, CDefTermsExtFormView::IDC_GEOMORPHOLOGY), "old dune");
    auto* topic = qobject_cast<QComboBox*>(v->GetDlgItem(CDefTermsExtFormView::IDC_TOPIC));
    ASSERT_NE(topic, nullptr);
    // A QComboBox has a line edit only when it is editable, so this also checks that free text can
    // be typed.
    ASSERT_NE(topic->lineEdit(), nullptr);
    EXPECT_EQ(topic->currentText(), "River elements");
    // Typed text is taken, but only a choice from the list marks the record as changed.
    topic->lineEdit()->setText("Dunes");
    emit topic->lineEdit()->textEdited("Dunes");
    EXPECT_FALSE(v->IsDirty());
    // A key edit marks the key as changed; the next edit of another control clears that.
    Type(v, CDefTermsFormBase::IDC_KEY, "Dunes");
    EXPECT_TRUE(v->KeyChanged());
    topic->setCurrentIndex(topic->findText("Marine and costal"));
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand.
    emit topic->activated(topic->currentIndex());
    EXPECT_TRUE(v->IsDirty());
    EXPECT_FALSE(v->KeyChanged());
    // While edited, the filters and the sort stay on, the search and the help are off.
    for (int id : {32885, 32910, 32912, 32913, 32951, 33238})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {32962, 33660, 33463, 33324, 33570, 33704, 33230})
        EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_TRUE(v->OnSave());
    // Dunes comes from the key edit and the topic from the list choice, so one save has stored
    // both. The order reads 0.0 because the column holds a floating-point number.
    EXPECT_EQ(TextOf("SELECT [Topic] || '|' || [NumericOrder] FROM [LndscpElements] WHERE [EnglishTerm]='Dunes'"),
              "Marine and costal|0.0");
}

TEST_F(DefTermsTest, NoFilterInTheExtendedFormGoesOnAtTheFirstRecordAndTheListFollows)
{
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Ridge'), ('Gully'), ('Saddle')");
    CDefTermsFormBase* v = Open(33258);
    ASSERT_NE(v, nullptr);
    v->Set()->m_strFilter = "[EnglishTerm]<>'unknown'";
    v->Set()->Requery();
    GoTo(v, "Gully");
    ASSERT_TRUE(main->SendCommand(CDefTermsFormBase::ID_NO_FILTER));
    EXPECT_EQ(v->Set()->m_strFilter, QString());
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "unknown");
    // Record count, then position: three inserted terms and the default record make 4, and the
    // form stands on the first. It does not stay on Gully, which was shown before the command.
    EXPECT_EQ(v->ShortInfo(), "4|1");
    CRecordListView* list = ListOf(v);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list.varSelectedRow, v->Set()->GetBookmark());
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterSlopeElementsKindOf", ""), "FilterNoSlopeElements");
}
