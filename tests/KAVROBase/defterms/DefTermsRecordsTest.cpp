// Save, undo, new, copy, delete and replace in a plain kind (countries, used by plots)
// and an extended kind (slope elements, used by plots); the default records protected.
#include "DefTermsFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"

#include <QFileInfo>

using namespace deftermstest;

namespace {

class CountriesTest : public DefTermsTest {
protected:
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
    // The replacement dialog choosing old and new term by their rows (sorted by term).
    void ExpectReplace(int oldRow, int newRow)
    {
        host->ExpectDialog("CDialogTwoComboBoxes", [=](ui::DialogBase& base) {
            auto& d = static_cast<CDialogTwoComboBoxes&>(base);
            d.m_nSelectionOne = oldRow;
            d.m_nSelectionTwo = newRow;
            d.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& base) {
            static_cast<CDialogOnePassWord&>(base).m_strWord = "Swivorn";
            return ui::Answer::Ok;
        });
    }
    CDefTermsFormBase* view = nullptr;
};

} // namespace

TEST_F(CountriesTest, SaveRenamesAndRefusesDuplicatesOfTheTrimmedKeyAndTheDefaultCode)
{
    GoTo(view, "Malawi");
    Type(view, CDefTermsFormBase::IDC_KEY, "Malawi Republic");
    EXPECT_TRUE(view->IsDirty());
    EXPECT_TRUE(Enabled(CDefTermsFormBase::ID_SAVE));
    EXPECT_FALSE(Enabled(CDefTermsFormBase::ID_NEW));
    EXPECT_TRUE(view->OnSave());
    EXPECT_EQ(Count("Countries", "[Country]='Malawi Republic'"), 1);
    EXPECT_FALSE(view->IsDirty());

    // " Zambia " is Zambia once trimmed: refused in the dialog with the kind's noun.
    QString shown;
    host->ExpectDialog("CDialogInfo", [&](ui::DialogBase& base) {
        auto& d = static_cast<CDialogInfo&>(base);
        shown = d.m_strCaption + "|" + d.m_strInfo + "|" + d.m_strHelpTopic;
        return ui::Answer::Ok;
    });
    Type(view, CDefTermsFormBase::IDC_KEY, " Zambia ");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(shown, "Save record|The changes you requested would create duplicate values of a country.\n"
                     "Change the data in the field and try again.|SaveRecordCountries.htm");
    EXPECT_TRUE(view->IsDirty());
    EXPECT_EQ(Count("Countries", "[Country]='Malawi Republic'"), 1);
    view->OnUndo();
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "Malawi Republic");

    // The default record keeps its key.
    GoTo(view, "unknown");
    Type(view, CDefTermsFormBase::IDC_KEY, "nowhere");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->Texts().last(), "The default code must not be changed.");
    EXPECT_EQ(Count("Countries", "[Country]='unknown'"), 1);
    EXPECT_EQ(Count("Countries", "[Country]='nowhere'"), 0);
}

TEST_F(CountriesTest, NewAndCopyMakeFreeKeysAndTellTheList)
{
    ASSERT_TRUE(view->InitDefTermsRecord(3, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "new00");
    ASSERT_TRUE(view->InitDefTermsRecord(3, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "new01");
    GoTo(view, "unknown");
    ASSERT_TRUE(view->InitDefTermsRecord(2, true));
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "unknown00");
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
    list->m_list.varSelectedRow = view->Set()->GetBookmark();
    list->RunCommand(listcmd::ID_DELETE_RECORD);
    EXPECT_EQ(host->Texts().last(), "The default record must not be deleted!");
    EXPECT_EQ(Count("Countries", "[Country]='unknown'"), 1);
}

TEST_F(CountriesTest, ReplaceTermAsksBeforeDeletingAndRunsInOneTransaction)
{
    // Rows of the pick lists: Malawi 0, Namibia 1, unknown 2, Zambia 3.
    GoTo(view, "Namibia");
    ExpectReplace(1, 3);
    host->QueueAnswer(ui::Answer::No);   // the deletion of the old record declined
    view->OnReplaceTerm();
    EXPECT_EQ(TextOf("SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P1'"), "Namibia");
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 1);

    ExpectReplace(1, 3);
    view->OnReplaceTerm();
    EXPECT_EQ(TextOf("SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P1'"), "Zambia");
    EXPECT_EQ(Count("Countries", "[Country]='Namibia'"), 0);
    EXPECT_EQ(Shown(view, CDefTermsFormBase::IDC_KEY), "Zambia");
    EXPECT_EQ(host->Texts().last(), "Done");

    // The default term is never replaced.
    GoTo(view, "unknown");
    view->OnReplaceTerm();
    EXPECT_EQ(host->Texts().last(), "The default code must not be changed.");
}

TEST_F(DefTermsTest, TheObservatoriesKeepTheKeyMinusOneOnSaveAndOnlyUnknownOnDelete)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID], [ObservatoryName]) VALUES ('-1', 'none')");
    CDefTermsFormBase* obs = Open(33462);
    ASSERT_NE(obs, nullptr);
    // "--" is deleted like any term; "unknown" is not.
    GoTo(obs, "--");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    obs->OnDelete();
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='--'"), 0) << host->Texts().join("|").toStdString();
    GoTo(obs, "unknown");
    obs->OnDelete();
    EXPECT_EQ(host->Texts().last(), "The default record must not be deleted!");
    EXPECT_EQ(Count("Observatories", "[ObservatoryID]='unknown'"), 1);

    // Save keeps the key "-1" and renames "--".
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('--')");
    obs->Set()->Requery();
    const std::tuple<const char*, const char*, bool> saves[] = {{"-1", "x1", false}, {"--", "dd", true}};
    for (const auto& [stored, typed, renamed] : saves) {
        host->ClearMessages();
        GoTo(obs, QString::fromLatin1(stored));
        Type(obs, CDefTermsFormBase::IDC_KEY, QString::fromLatin1(typed));
        EXPECT_EQ(obs->OnSave(), renamed) << stored;
        EXPECT_EQ(Count("Observatories", "[ObservatoryID]=" + dao::QuoteText(QString::fromLatin1(typed))), renamed ? 1 : 0);
        EXPECT_EQ(host->Texts().contains("The default code must not be changed."), !renamed) << stored;
        obs->OnUndo();
    }
}

TEST_F(DefTermsTest, ExtendedFormNewCopySaveTrimmedAndDeleteOfATermInUse)
{
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm], [GermanTerm]) VALUES ('Ridge', 'Grat')");
    Exec("INSERT INTO [SlopeElements] ([EnglishTerm]) VALUES ('Gully')");
    Exec("INSERT INTO [Plots] ([PlotNumber], [SlopeEl_ETerm]) VALUES ('P1', 'Ridge')");
    CDefTermsFormBase* v = Open(33258);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Kind(), 22);
    host->ClearMessages();

    ASSERT_TRUE(v->InitDefTermsRecord(3, true));
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "new_00");
    GoTo(v, "Ridge");
    ASSERT_TRUE(v->InitDefTermsRecord(2, true));
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_KEY), "Ridge1");
    EXPECT_EQ(Shown(v, CDefTermsFormBase::IDC_GERMAN), "Grat");

    // A term that differs from another only in blanks is a duplicate.
    GoTo(v, "Gully");
    Type(v, CDefTermsFormBase::IDC_KEY, "  Ridge ");
    EXPECT_FALSE(v->OnSave());
    EXPECT_EQ(host->Texts().last(), "The changes you requested would\ncreate duplicate values of a slope elements\n"
                                    "Change the data in the field and try again.");
    Type(v, CDefTermsFormBase::IDC_KEY, " Ravine ");
    EXPECT_TRUE(v->OnSave());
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
}
