// The specimens form: what it shows of a specimen's origin, saving with its key rules
// (names composed, work names added, citations and species records re-keyed, free
// dates), new and copied records, deletion, and moves refused while edits are unsaved.
#include "SpecimensFixture.h"

#include "species/SpeciesFormView.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QPushButton>

using namespace specimenstest;

namespace {

// Records the hints the other views receive.
class HintSpy : public shelltest::StubView {
    Q_OBJECT
public:
    void OnUpdate(CView*, int hint, CZelle*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

} // namespace

TEST_F(SpecimensTest, ShowingASpecimenLooksUpItsSpeciesRecordPlotReleveAndHabitat)
{
    GoTo("C1");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_COLLECTOR), "Ann & Bob");
    EXPECT_EQ(view->ValueShown(1007), "Brandberg");
    EXPECT_EQ(view->ValueShown(1009), "mountains");
    EXPECT_EQ(view->ValueShown(1000), "P1");
    EXPECT_EQ(view->ValueShown(1035), "1200");
    EXPECT_EQ(view->ValueShown(1283), "rocky slope");
    EXPECT_EQ(view->ValueShown(1124), "20");
    EXPECT_EQ(view->ValueShown(1125), "granite");
    EXPECT_EQ(view->ValueShown(1094), "");   // "unknown" is shown empty
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_TEXT), "Flora one");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_PAGES), "12");

    // Only the second collection number of a species record: still found.
    GoTo("C3");
    EXPECT_EQ(view->ValueShown(1000), "P1");
    // No species record: empty values, the collector "unknown", no citation.
    GoTo("C2");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_COLLECTOR), "unknown");
    EXPECT_EQ(view->ValueShown(1007), "");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_TEXT), "unknown");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_PAGES), "");
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

// The family shown is that of the genus as typed: a blank at an end is another genus.
TEST_F(SpecimensTest, LeavingTheGenusLooksUpItsFamilyAsTyped)
{
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Fabales')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Fabaceae','Fabales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Acacia','Fabaceae')");
    GoTo("C2");
    for (const auto& [typed, family] : {std::pair{"Acacia ", "unknown"}, std::pair{" Acacia", "unknown"},
                                        std::pair{"Acacia", "Fabaceae"}}) {
        Type(CSpecimensFormView::IDC_GENUS, typed);
        view->OnGenusKillFocus();
        EXPECT_EQ(Shown(CSpecimensFormView::IDC_FAMILY), family) << typed;
    }
}

TEST_F(SpecimensTest, SavingComposesTheNameAndAddsTheWorkNameOnce)
{
    GoTo("C2");
    Type(CSpecimensFormView::IDC_GENUS, "");
    Type(CSpecimensFormView::IDC_EPITHET, "");
    Type(CSpecimensFormView::IDC_FIELD_NAME, "tree 1");
    ASSERT_TRUE(view->IsFormModified());
    ASSERT_TRUE(view->OnSave());
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_EQ(TextOf("SELECT [Genus] || '|' || [Epithet] || '|' || [SpeciesName] || '|' || [Fieldname] || '|' || "
                     "[NumberOfLivingPlants] FROM [Specimens] WHERE [CollectionNumber]='C2'"),
              "plant|sp.|plant sp.|tree 1|0");
    view->OnUndo();
    Type(CSpecimensFormView::IDC_HERBARIUM, "WIND");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='plant sp.'"), 1);
}

TEST_F(SpecimensTest, ANewCollectionNumberReKeysOnlyThisSpecimensSpeciesRecordsAndCitations)
{
    // A species record of the same number on another date belongs to another specimen.
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[CollectionNumber]) VALUES "
         "('P1','20230101','Poa annua','C1')");
    GoTo("C1");
    auto* spy = new HintSpy;
    spy->setParent(view->GetParentFrame());
    view->GetDocument()->AddView(spy);
    Type(CSpecimensFormView::IDC_COLLECTION_NUMBER, "C9");
    ASSERT_TRUE(view->KeyChanged());
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C9' AND [ChangeDate]='20240601'"), 2);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C1'"), 0);
    EXPECT_EQ(Count("Species", "[CollectionNumber]='C9' AND [Date]='20240601'"), 1);
    EXPECT_EQ(Count("Species", "[CollectionNumber]='C1' AND [Date]='20230101'"), 1);
    ASSERT_FALSE(spy->hints.empty());
    EXPECT_EQ(spy->hints.back(), CH_KEY);

    // A new date alone moves the citations and is told as one edit.
    Type(CSpecimensFormView::IDC_DATE, "20240605");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C9' AND [ChangeDate]='20240605'"), 2);
    EXPECT_EQ(spy->hints.back(), CH_EDIT_ONE);
    view->GetDocument()->RemoveView(spy);
}

TEST_F(SpecimensTest, ATakenKeyPairGetsTheFirstFreeValidDate)
{
    // Today and tomorrow are taken for C2: the saved record gets the day after.
    const QDate today = QDate::currentDate();
    AddSpecimen("C2", today.toString("yyyyMMdd"));
    AddSpecimen("C2", today.addDays(1).toString("yyyyMMdd"));
    GoTo("C1");
    Type(CSpecimensFormView::IDC_COLLECTION_NUMBER, "C2");
    Type(CSpecimensFormView::IDC_DATE, "20240602");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C2' AND [ChangeDate]="
                                     + dao::QuoteText(today.addDays(2).toString("yyyyMMdd"))),
              1);
    // Copies of one number on one day: today's date, then the next free one, with citations.
    GoTo("C3");
    AddCitation("C3", "20240601", "L2", "7");
    view->OnUndo();
    ASSERT_TRUE(view->NewOrCopyRecord(2, true));
    GoTo("C3");
    ASSERT_TRUE(view->NewOrCopyRecord(2, true));
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C3' AND [ChangeDate]=" + dao::QuoteText(Today())), 1);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C3' AND [ChangeDate]="
                                     + dao::QuoteText(today.addDays(1).toString("yyyyMMdd"))),
              1);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C3' AND [Pages]='7'"), 3);
    EXPECT_EQ(Count("Specimens", "[ChangeDate] LIKE '*32'"), 0);
}

TEST_F(SpecimensTest, NewRecordsCountTheSeedUpAndDeletionTakesTheCitations)
{
    ASSERT_TRUE(view->NewOrCopyRecord(3, true));
    EXPECT_EQ(view->SpecimensSet()->m_CollectionNumber, "new000");
    EXPECT_EQ(view->SpecimensSet()->m_ChangeDate, Today());
    EXPECT_TRUE(view->SpecimensSet()->m_EtikettLithology);
    ASSERT_TRUE(view->NewOrCopyRecord(3, true));
    EXPECT_EQ(view->SpecimensSet()->m_CollectionNumber, "new001");

    GoTo("C1");
    host->QueueAnswer(ui::Answer::No);
    view->OnDeleteRecord();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1'"), 1);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C1'"), 2);
    host->QueueAnswer(ui::Answer::Yes);
    view->OnDeleteRecord();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1'"), 0);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C1'"), 0);
    EXPECT_EQ(Count("Species", "[CollectionNumber]='C1'"), 1);
}

TEST_F(SpecimensTest, UnsavedEditsRefuseMovesWithoutShowingOrTellingAnything)
{
    Exec("UPDATE [Specimens] SET [AuthorEpithet]=NULL WHERE [CollectionNumber]='C1'");
    GoTo("C1");
    auto* spy = new HintSpy;
    spy->setParent(view->GetParentFrame());
    view->GetDocument()->AddView(spy);
    Type(CSpecimensFormView::IDC_HERBARIUM, "edited");
    for (int command : {59650, 59649, 33274})
        EXPECT_FALSE(Enabled(command)) << command;
    // The page keys have no rule (the move refuses); recovering the filter waits for species only.
    for (int command : {32826, 32827, 33230, int(CSpecimensFormView::ID_SAVE)})
        EXPECT_TRUE(Enabled(command)) << command;
    host->ClearMessages();
    view->MoveBy(1);
    view->MoveBy(20);
    for (int command : {32885, 33038, 32962, 59648})
        main->SendCommand(command);
    EXPECT_EQ(view->SpecimensSet()->m_CollectionNumber, "C1");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_HERBARIUM), "edited");
    EXPECT_TRUE(spy->hints.empty());
    EXPECT_FALSE(host->Texts().isEmpty());
    view->OnUndo();
    EXPECT_FALSE(Enabled(33274));   // no author of the epithet
    Exec("UPDATE [Specimens] SET [AuthorEpithet]='L.' WHERE [CollectionNumber]='C2'");
    view->MoveBy(1);
    EXPECT_EQ(view->SpecimensSet()->m_CollectionNumber, "C2");
    EXPECT_TRUE(Enabled(33274));
    ASSERT_EQ(spy->hints.size(), 1u);
    EXPECT_EQ(spy->hints[0], CH_MOVE);
    view->GetDocument()->RemoveView(spy);
}

TEST_F(SpecimensTest, SaveAndDeleteActOnTheShownSpecimenWhenTheListMovedTheSharedSet)
{
    // The species form asks for C1, which has two dates: the form shows the latest, the
    // list then moves the shared set to the first C1 of its order.
    AddSpecimen("C1", "20250101");
    Exec("UPDATE [Specimens] SET [Herbarium]='old' WHERE [CollectionNumber]='C1'");
    view->SpecimensSet()->Requery();
    CSpeciesFormView species;
    CZelle hint;
    hint.m_strCollectionNumber = "C1";
    view->GetDocument()->UpdateAllViews(&species, CH_CALL_SM, &hint);
    ASSERT_EQ(Shown(CSpecimensFormView::IDC_DATE), "20250101");
    Type(CSpecimensFormView::IDC_HERBARIUM, "edited");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT group_concat([ChangeDate] || '=' || [Herbarium], ',') FROM (SELECT * FROM [Specimens] "
                     "WHERE [CollectionNumber]='C1' ORDER BY [ChangeDate])"),
              "20240601=old,20250101=edited");
    view->GetDocument()->UpdateAllViews(&species, CH_CALL_SM, &hint);
    host->QueueAnswer(ui::Answer::Yes);
    view->OnDeleteRecord();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1' AND [ChangeDate]='20240601'"), 1);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1' AND [ChangeDate]='20250101'"), 0);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C1'"), 2);
}

TEST_F(SpecimensTest, TheCitationStripShowsSavesChangesAndRemovesCitations)
{
    GoTo("C2");
    QComboBox* codes = view->LiteratureCodes();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->currentText(), "unknown");
    // A code the specimen does not cite: pending until saved.
    codes->setCurrentIndex(codes->findText("L2"));
    view->OnLiteratureCodeChange();
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_TRUE(view->GetDlgItem(CSpecimensFormView::IDC_LIT_SAVE)->isEnabled());
    view->OnLiteratureSpin(1);
    EXPECT_EQ(host->Texts().last(), "The save button is enabled. In this case the citation may not be changed.");
    Type(CSpecimensFormView::IDC_LIT_PAGES, "88");
    view->OnLiteratureSave();
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [SpecimensLiterature] WHERE [CollectionNumber]='C2'"), "88");
    // Editing the pages of a shown citation changes only its pages.
    Type(CSpecimensFormView::IDC_LIT_PAGES, "89");
    view->OnLiteratureSave();
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C2'"), 1);
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [SpecimensLiterature] WHERE [CollectionNumber]='C2'"), "89");
    // Removing the only citation leaves the strip at "unknown".
    view->OnLiteratureDel();
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C2'"), 0);
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_TEXT), "unknown");
    // Stepping through the citations of C1, past the last changes nothing.
    GoTo("C1");
    view->OnLiteratureSpin(1);
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_TEXT), "Flora two");
    view->OnLiteratureSpin(1);
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_LIT_TEXT), "Flora two");
}

TEST_F(SpecimensTest, BothHelpCommandsOfTheFormOpenItsPage)
{
    // The menu's and the toolbar's "Help F1" and the F1 command of the form.
    for (int command : {33463, 33660}) {
        host->ClearMessages();
        EXPECT_TRUE(Enabled(command)) << command;
        EXPECT_TRUE(main->SendCommand(command)) << command;
        ASSERT_EQ(host->Texts().size(), 1) << command;
        EXPECT_TRUE(host->Texts()[0].startsWith("The help page \"SpecimensFormView.htm\" was not found."))
            << host->Texts()[0].toStdString();
    }
}

#include "SpecimensFormTest.moc"
