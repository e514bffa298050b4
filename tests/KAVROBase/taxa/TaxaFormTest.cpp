// The taxa form view opened from the main frame's Taxa command: display, the trait texts
// and range groups, saving with the name carried to every record that cites it, new,
// copy, delete and the two sub-lists.
#include "TaxaFixture.h"

#include "taxa/TaxaFormView.h"
#include "taxa/TaxaTraits.h"
#include "taxa/TaxonomicListViews.h"

#include "dialogs/DialogOneComboBox.h"
#include "schema/TaxaSet.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

using namespace taxatest;

namespace {

class TaxaTest : public shelltest::ShellTest {
protected:
    explicit TaxaTest(bool relations = true) : db(true, relations) {}
    void SetUp() override
    {
        FillFixture();
        Start(false);
        view = OpenView<CTaxaFormView>(main, 33027);
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }
    void GoTo(const QString& name)
    {
        CTaxaSet& set = *view->TaxaSet();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    QString At(int id) const { return taxatest::Shown(view, id); }
    void Click(int id) { qobject_cast<QAbstractButton*>(view->GetDlgItem(id))->click(); }

    test::TestDatabase db;
    CTaxaFormView* view = nullptr;
};

// Without the relations' cascades the view carries a new name itself.
class TaxaWithoutRelationsTest : public TaxaTest {
protected:
    TaxaWithoutRelationsTest() : TaxaTest(false) {}
};

} // namespace

TEST(TaxaTraits, ExplanationTextsAndRangeRules)
{
    using namespace taxatraits;
    EXPECT_EQ(LifeFormText("Cmes"), "Meso-chamaephyte: medium 15-50 cm high");
    EXPECT_TRUE(LifeFormText("T").endsWith("the unfarouble season, only seed) and which complete their life cycles "
                                           "within 1 year."));
    EXPECT_EQ(LifeFormText("Cmes/Hper"), "-/-");
    EXPECT_EQ(LifeFormText("cmes"), "-/-");   // codes compare with case
    EXPECT_EQ(CitesText("Appendix  II").left(36), "The species is not necessarily threa");
    EXPECT_EQ(CitesText("Appendix II"), "-/-");
    EXPECT_EQ(CitesText("unknown"), "-/-");
    EXPECT_EQ(VulnerabilityText(" VU "), "Vulnerable");
    EXPECT_EQ(VulnerabilityText("unknown"), "");

    struct Case {
        const char *a, *b, *c, *d;
    };
    // From, To -> Mean, Span
    for (const Case& k : {Case{"10", "15", "12.5", "2.5"}, Case{"abc", "4", "2.0", "2.0"}, Case{"7x", "7", "7.0", "0.0"}}) {
        QString mean, span;
        MeanSpanOfRange(k.a, k.b, mean, span);
        EXPECT_EQ(mean, k.c) << k.a;
        EXPECT_EQ(span, k.d) << k.a;
    }
    // Mean, Span -> From, To, truncated toward zero
    for (const Case& k : {Case{"100", "30.7", "69", "130"}, Case{"0.5", "1.2", "0", "1"}}) {
        QString from, to;
        RangeOfMeanSpan(k.a, k.b, from, to);
        EXPECT_EQ(from, k.c) << k.a;
        EXPECT_EQ(to, k.d) << k.a;
    }
}

TEST_F(TaxaTest, OpensBesideItsListAndShowsTheStoredRecord)
{
    bool listOpen = false;
    for (CView* v : view->GetDocument()->GetViews())
        listOpen = listOpen || v->inherits("CTaxaListView");
    EXPECT_TRUE(listOpen);
    GoTo("Acacia erioloba");
    EXPECT_EQ(At(CTaxaFormView::IDC_POSITION), "2|1");
    EXPECT_EQ(At(CTaxaFormView::IDC_SPECIES_NAME), "Acacia erioloba");
    EXPECT_EQ(At(CTaxaFormView::IDC_FAMILY), "Fabaceae");
    EXPECT_EQ(At(1460), "E.Mey.");
    // Mean 10.5 and span 2.5 show as 8 to 13; stored marks of "no value" show 0 or -999.
    EXPECT_EQ(At(1819), "8");
    EXPECT_EQ(At(1820), "13");
    EXPECT_EQ(At(1817), "-999");
    EXPECT_EQ(At(1492), "0");
    EXPECT_EQ(At(CTaxaFormView::IDC_NUMERIC_ORDER), "0");
    EXPECT_EQ(At(CTaxaFormView::IDC_LIFE_FORM_TEXT), "Micro-phanerophyte: small 2-5 m high");
    EXPECT_EQ(At(CTaxaFormView::IDC_VULNERABILITY_TEXT), "Vulnerable");
    EXPECT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_SYNONYMS_BUTTON)->isEnabled());
    EXPECT_FALSE(view->GetDlgItem(CTaxaFormView::IDC_PHOTOGRAPHS_BUTTON)->isEnabled());
    // The first citation and distribution, with the next one's text.
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_CODE), "L1");
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_PAGES), "12");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area A");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_NEXT), "Area C");
    EXPECT_FALSE(view->AnyModified());
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(TaxaTest, AStoredTermOutsideItsListIsShownAndSavedUnchanged)
{
    GoTo("Acacia erioloba");
    // "Appendix I" with one blank is no entry of the CITES list.
    EXPECT_EQ(At(CTaxaFormView::IDC_CITES), "Appendix I");
    EXPECT_EQ(At(CTaxaFormView::IDC_CITES_TEXT), "-/-");
    Type(view, 1208, "A. erioloba");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [Cites] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "Appendix I");
    EXPECT_EQ(TextOf("SELECT [UsedFieldNames] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "A. erioloba");
}

TEST_F(TaxaTest, TheRootTypeBoxListsItsTermsAlphabetically)
{
    auto* roots = qobject_cast<QComboBox*>(view->GetDlgItem(1402));
    ASSERT_NE(roots, nullptr);
    QStringList terms;
    for (int i = 0; i < roots->count(); ++i)
        terms << roots->itemText(i);
    EXPECT_EQ(terms, (QStringList{"horizontal", "storeys", "superficial", "tap", "transverse", "unknown"}));
}

TEST_F(TaxaTest, ALifeFormChoiceReadsTheFormBackWithItsValidation)
{
    GoTo("Acacia erioloba");
    Type(view, 1490, "abc");
    Select(view, CTaxaFormView::IDC_LIFE_FORM, "T");
    EXPECT_EQ(host->Texts(), QStringList{"Please enter an integer."});
    EXPECT_TRUE(view->AnyModified());
}

TEST_F(TaxaTest, ANewEndemismTermRefillsItsListAndKeepsTheEdits)
{
    ASSERT_TRUE(main->SendCommand(33143));
    shelltest::Flush();
    CView* terms = nullptr;
    for (CView* v : view->GetDocument()->GetViews())
        if (v->inherits("CDefTermsFormView"))
            terms = v;
    ASSERT_NE(terms, nullptr);
    GoTo("Acacia erioloba");
    Type(view, 1208, "typed, not saved");
    Exec("INSERT INTO [Endemism] ([Endemism]) VALUES ('Namib endemic')");
    CZelle hint;
    hint.m_nSeventh = 25;
    view->OnUpdate(terms, CH_KEY, &hint);
    auto* endemism = qobject_cast<QComboBox*>(view->GetDlgItem(CTaxaFormView::IDC_ENDEMISM));
    ASSERT_NE(endemism, nullptr);
    EXPECT_GE(endemism->findText("Namib endemic"), 0);
    EXPECT_EQ(At(CTaxaFormView::IDC_ENDEMISM), "unknown");
    EXPECT_EQ(At(1208), "typed, not saved");
    EXPECT_TRUE(view->AnyModified());
}

TEST_F(TaxaTest, TheToolbarEndsWithHelpAndFiveButtonsThatStayDisabled)
{
    CUiTables ui;
    CTaxaFormView::FillUi(ui);
    EXPECT_EQ(ToolbarCommands(ui), kTaxonomicToolbar);
    GoTo("Acacia erioloba");
    EXPECT_TRUE(main->CommandState(57667).m_bEnabled);
    EXPECT_FALSE(main->CommandState(32995).m_bEnabled);
}

TEST_F(StartTest, AStoredFilterThatFindsNothingIsDroppedAndEveryTaxonMarked)
{
    FillFixture();
    Profile profile;   // the services' profile
    profile.WriteString("FilterCriterion", "FilterTaxaKindOf", "FilterStandardTaxa");
    profile.WriteString("FilterCriterion", "FilterStandardTaxa", "[ID]<0");
    Start(false);
    auto* view = OpenView<CTaxaFormView>(main, 33026);   // the form alone opens the set
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TaxaSet()->m_strFilter, "");
    EXPECT_EQ(Count("Taxa", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), Count("Taxa"));
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterTaxaKindOf"), "FilterNoTaxa");
}

TEST_F(TaxaTest, RangeEditsRecomputeTheirGroupOnlyWhenChanged)
{
    GoTo("Acacia erioloba");
    EXPECT_FALSE(view->ApplyRangeRule(1819));   // unchanged: nothing happens
    EXPECT_FALSE(view->AnyModified());
    Type(view, 1819, "10");
    Type(view, 1820, "15");
    view->SetModified(false, false, false);
    EXPECT_TRUE(view->ApplyRangeRule(1820));
    EXPECT_EQ(At(1813), "12.5");
    EXPECT_EQ(At(1814), "2.5");
    EXPECT_EQ(At(1825), "0");   // another group stays
    EXPECT_TRUE(view->AnyModified());
    Type(view, 1817, "100");
    Type(view, 1818, "30.7");
    EXPECT_TRUE(view->ApplyRangeRule(1818));
    EXPECT_EQ(At(2221), "69");
    EXPECT_EQ(At(2222), "130");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [PlantHeightMean] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "12.5");
    EXPECT_EQ(TextOf("SELECT [AltitudeSpan] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "30.7");
}

// Each range group is labelled at its From edit; the flower's sit in the flower group.
TEST_F(TaxaTest, RangeGroupsCarryTheirLabels)
{
    const std::pair<int, const char*> labels[] = {{1819, "Height [mm]"}, {1821, "Width [mm]"},
                                                  {1823, "Height [mm]"}, {1827, "Width [mm]"},
                                                  {1831, "Number of flowers"}, {2221, "Altitude [m]"}};
    for (const auto& [id, text] : labels) {
        QLabel* label = view->Page()->LabelOf(id);
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->text(), text) << id;
    }
}

// Leaving the genus derives the higher taxa from the genus as typed: a blank at an end is
// another genus.
TEST_F(TaxaTest, LeavingTheGenusLooksUpItsFamilyAsTyped)
{
    GoTo("Acacia erioloba");
    for (const auto& [typed, family] : {std::pair{"Acacia ", "unknown"}, std::pair{" Acacia", "unknown"},
                                        std::pair{"Acacia", "Fabaceae"}}) {
        QWidget* genus = view->GetDlgItem(CTaxaFormView::IDC_GENUS);
        ASSERT_NE(genus, nullptr);
        Type(view, CTaxaFormView::IDC_GENUS, typed);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(genus, &out);
        EXPECT_EQ(At(CTaxaFormView::IDC_FAMILY), family) << typed;
    }
}

TEST_F(TaxaTest, SaveRefusesAnEmptyOrATakenName)
{
    GoTo("Acacia erioloba");
    Type(view, CTaxaFormView::IDC_GENUS, "");
    Type(view, CTaxaFormView::IDC_EPITHET, "");
    EXPECT_FALSE(view->OnSave());
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_TRUE(host->LastText().startsWith("The fields [Genus] and [Epithet] must not be both empty.\n"));
    Type(view, CTaxaFormView::IDC_GENUS, "Poa");
    Type(view, CTaxaFormView::IDC_EPITHET, "annua");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->Messages().back().caption, "Name not unique");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Acacia erioloba'"), 1);
    // Its own unchanged name is accepted.
    Type(view, CTaxaFormView::IDC_GENUS, "Acacia");
    Type(view, CTaxaFormView::IDC_EPITHET, "erioloba");
    EXPECT_TRUE(view->OnSave());
    EXPECT_FALSE(view->AnyModified());
}

// A rename reaches the citations, the distributions and the synonyms; a citation added in
// the same edit goes with it; the new name joins the work names.
static void RenameAndCheck(CTaxaFormView* view)
{
    Select(view, CTaxaFormView::IDC_LIT_CODE, "L2");
    Type(view, CTaxaFormView::IDC_LIT_PAGES, "7");
    Type(view, CTaxaFormView::IDC_EPITHET, "haematoxylon");
    ASSERT_TRUE(view->OnSave());
    const QString newName = "[SpeciesName]='Acacia haematoxylon'";
    EXPECT_EQ(Count("Taxa", newName), 1);
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Acacia erioloba'"), 0);
    EXPECT_EQ(Count("TaxaLiterature", newName), 2);
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [TaxaLiterature] WHERE [LiteratureCode]='L2'"), "7");
    EXPECT_EQ(Count("TaxaDistributions", newName), 2);
    EXPECT_EQ(Count("TaxaLiterature", "[SpeciesName]='Acacia erioloba'") + Count("TaxaDistributions", "[SpeciesName]='Acacia erioloba'"), 0);
    EXPECT_EQ(TextOf("SELECT [SpeciesValidName] FROM [Synonyms]"), "Acacia haematoxylon");
    EXPECT_EQ(Count("WorkNames", newName), 1);
    EXPECT_EQ(taxatest::Shown(view, CTaxaFormView::IDC_SPECIES_NAME), "Acacia haematoxylon");
    EXPECT_FALSE(view->AnyModified());
}

TEST_F(TaxaTest, RenameCarriesTheNameToEveryRecordThatCitesIt)
{
    GoTo("Acacia erioloba");
    RenameAndCheck(view);
}

TEST_F(TaxaWithoutRelationsTest, RenameCarriesTheNameWithoutCascades)
{
    GoTo("Acacia erioloba");
    RenameAndCheck(view);
}

TEST_F(TaxaTest, AStoringErrorKeepsTheTypedEditsAndChangesNothing)
{
    GoTo("Acacia erioloba");
    Exec("CREATE TRIGGER [NoTaxaUpdate] BEFORE UPDATE ON [Taxa] BEGIN SELECT RAISE(ABORT, 'taxa are locked'); END");
    Type(view, CTaxaFormView::IDC_EPITHET, "haematoxylon");
    EXPECT_FALSE(view->OnSave());
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_TRUE(host->LastText().startsWith("The record could not be saved:\n")) << host->LastText().toStdString();
    EXPECT_TRUE(host->LastText().contains("taxa are locked"));
    EXPECT_EQ(At(CTaxaFormView::IDC_EPITHET), "haematoxylon");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_EQ(TextOf("SELECT [SpeciesValidName] FROM [Synonyms]"), "Acacia erioloba");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia haematoxylon'"), 0);
    Exec("DROP TRIGGER [NoTaxaUpdate]");
    EXPECT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [SpeciesValidName] FROM [Synonyms]"), "Acacia haematoxylon");
}

TEST_F(TaxaTest, NewAndCopyTakeTheNextFreeKeyAndACopyItsSubLists)
{
    GoTo("Acacia erioloba");
    view->TaxaSet()->m_strFilter = "[SpeciesName]='Acacia erioloba'";
    view->TaxaSet()->Requery();
    ASSERT_TRUE(view->RecordNewOrCopy(3)) << host->Messages().size() << (host->Messages().empty() ? std::string() : host->Messages().back().text.toStdString());
    EXPECT_EQ(At(CTaxaFormView::IDC_SPECIES_NAME), "new000");
    EXPECT_TRUE(view->TaxaSet()->m_strFilter.isEmpty());
    EXPECT_EQ(TextOf("SELECT [Vulnerability] FROM [Taxa] WHERE [SpeciesName]='new000'"), "unknown");
    EXPECT_EQ(TextOf("SELECT [AltitudeMean] FROM [Taxa] WHERE [SpeciesName]='new000'"), "-999");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new000'"), 1);
    GoTo("Acacia erioloba");
    Type(view, 1208, "typed, not saved");
    ASSERT_TRUE(view->RecordNewOrCopy(2));
    EXPECT_EQ(At(CTaxaFormView::IDC_SPECIES_NAME), "new001");
    EXPECT_EQ(TextOf("SELECT [UsedFieldNames] FROM [Taxa] WHERE [SpeciesName]='new001'"), "typed, not saved");
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [TaxaLiterature] WHERE [SpeciesName]='new001'"), "12");
    EXPECT_EQ(Count("TaxaDistributions", "[SpeciesName]='new001'"), 2);
    EXPECT_EQ(Count("TaxaLiterature", "[SpeciesName]='Acacia erioloba'"), 1);
}

TEST_F(TaxaTest, DeleteAsksAndRemovesTheRecord)
{
    GoTo("Poa annua");
    host->QueueAnswer(ui::Answer::Yes);
    view->OnDelete();
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Poa annua'"), 0);
    EXPECT_EQ(Count("Taxa"), 1);
    EXPECT_EQ(At(CTaxaFormView::IDC_SPECIES_NAME), "Acacia erioloba");
}

TEST_F(TaxaTest, DistributionSubListStepsAddsAndDeletes)
{
    GoTo("Poa annua");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_CODE), "unknown");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "unknown");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_NEXT), "");
    EXPECT_FALSE(view->GetDlgItem(CTaxaFormView::IDC_DIST_SAVE)->isEnabled());
    EXPECT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_DIST_DEL)->isEnabled());
    view->Distributions().Save();
    EXPECT_EQ(host->LastText(), "'unknown' cannot be added");

    GoTo("Acacia erioloba");
    Select(view, CTaxaFormView::IDC_DIST_CODE, "B");
    EXPECT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_DIST_SAVE)->isEnabled());
    EXPECT_TRUE(view->AnyModified());
    Click(CTaxaFormView::IDC_DIST_SPIN);
    EXPECT_EQ(host->LastText(), "The save button is enabled. In this case the citation may not be changed.");
    Click(CTaxaFormView::IDC_DIST_SAVE);
    EXPECT_FALSE(view->AnyModified());
    EXPECT_EQ(Count("TaxaDistributions", "[SpeciesName]='Acacia erioloba'"), 3);
    // A, B, C: stepping from A shows B between A and C; at C it stays.
    view->ShowRecord();
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_CODE), "A");
    Click(CTaxaFormView::IDC_DIST_SPIN);
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area B");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_PREV), "Area A");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_NEXT), "Area C");
    Click(CTaxaFormView::IDC_DIST_SPIN);
    Click(CTaxaFormView::IDC_DIST_SPIN);
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area C");
    // Saving a code the taxon has adds nothing; deleting removes every entry of the code.
    Select(view, CTaxaFormView::IDC_DIST_CODE, "A");
    EXPECT_FALSE(view->GetDlgItem(CTaxaFormView::IDC_DIST_SAVE)->isEnabled());
    EXPECT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_DIST_DEL)->isEnabled());
    Exec("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) VALUES ('Acacia erioloba','A')");
    host->QueueAnswer(ui::Answer::Ok);
    Click(CTaxaFormView::IDC_DIST_DEL);
    EXPECT_EQ(host->Messages().back().caption, "Delete taxa distribution record.");
    EXPECT_EQ(Count("TaxaDistributions", "[DistributionCode]='A'"), 0);
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_CODE), "B");
}

TEST_F(TaxaTest, LiteratureSubListWritesPagesAndKeepsQuotes)
{
    GoTo("Acacia erioloba");
    Type(view, CTaxaFormView::IDC_LIT_PAGES, "12-14");
    EXPECT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_LIT_SAVE)->isEnabled());
    Click(CTaxaFormView::IDC_LIT_SAVE);
    EXPECT_EQ(Count("TaxaLiterature"), 1);
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [TaxaLiterature]"), "12-14");
    Select(view, CTaxaFormView::IDC_LIT_CODE, "L3");
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_TEXT), "O'Brien checklist");
    Click(CTaxaFormView::IDC_LIT_SAVE);
    EXPECT_EQ(Count("TaxaLiterature", "[LiteratureCode]='L3'"), 1);
    host->QueueAnswer(ui::Answer::Cancel);
    Click(CTaxaFormView::IDC_LIT_DEL);
    EXPECT_EQ(Count("TaxaLiterature", "[LiteratureCode]='L3'"), 1);
    host->QueueAnswer(ui::Answer::Ok);
    Click(CTaxaFormView::IDC_LIT_DEL);
    EXPECT_EQ(Count("TaxaLiterature", "[LiteratureCode]='L3'"), 0);
}

TEST_F(TaxaTest, ACitationKeepsItsPagesAsTyped)
{
    GoTo("Acacia erioloba");
    Type(view, CTaxaFormView::IDC_LIT_PAGES, " 12 a ");
    Click(CTaxaFormView::IDC_LIT_SAVE);
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [TaxaLiterature] WHERE [LiteratureCode]='L1'"), " 12 a ");
    Select(view, CTaxaFormView::IDC_LIT_CODE, "L2");
    Type(view, CTaxaFormView::IDC_LIT_PAGES, "  3");
    Click(CTaxaFormView::IDC_LIT_SAVE);
    EXPECT_EQ(TextOf("SELECT [Pages] FROM [TaxaLiterature] WHERE [LiteratureCode]='L2'"), "  3");
}

// A step takes the main key from the species-name edit: a name it shows that is not the
// stored one lacks the shown code, and the step is refused.
TEST_F(TaxaTest, SteppingASubListReadsTheNameTheEditShows)
{
    Exec("INSERT INTO [TaxaDistributions] ([SpeciesName],[DistributionCode]) VALUES ('Poa annua','B')");
    GoTo("Acacia erioloba");
    ASSERT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area A");
    qobject_cast<QLineEdit*>(view->GetDlgItem(CTaxaFormView::IDC_SPECIES_NAME))->setText("Poa annua");
    Click(CTaxaFormView::IDC_DIST_SPIN);
    EXPECT_EQ(host->LastText(), "Error 345490: something wrong!");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area A");
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_NEXT), "Area C");
    // With the stored name shown again the step goes on to C.
    qobject_cast<QLineEdit*>(view->GetDlgItem(CTaxaFormView::IDC_SPECIES_NAME))->setText("Acacia erioloba");
    host->ClearMessages();
    Click(CTaxaFormView::IDC_DIST_SPIN);
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(At(CTaxaFormView::IDC_DIST_TEXT), "Area C");
}

TEST_F(TaxaTest, UndoShowsTheStoredRecordAgain)
{
    GoTo("Acacia erioloba");
    Type(view, 1208, "typed");
    Select(view, CTaxaFormView::IDC_DIST_CODE, "B");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_FALSE(main->CommandState(59650).m_bEnabled);   // moves wait for the edits
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_UNDO));
    EXPECT_FALSE(view->AnyModified());
    EXPECT_EQ(At(1208), "");
    EXPECT_EQ(Count("TaxaDistributions", "[DistributionCode]='B'"), 0);
    EXPECT_TRUE(main->CommandState(59650).m_bEnabled);
}

TEST_F(TaxaTest, RenderedAtItsDefaultSizeEveryControlFits)
{
    main->resize(1280, 900);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    if (const char* shot = std::getenv("KAVRO_SHOT"))
        view->grab().save(QString::fromLocal8Bit(shot));
    QWidget* page = view->Page();
    EXPECT_FALSE(view->ScrollArea()->horizontalScrollBar()->isVisible())
        << page->width() << " in " << view->ScrollArea()->viewport()->width();
    for (const CtrlRow& row : view->Page()->Rows()) {
        if (row.id <= 0)
            continue;
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        if (QLabel* label = view->Page()->LabelOf(row.id)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + (qobject_cast<QCheckBox*>(w) ? 20 : 8), b->width())
                << row.id;
        }
    }
}

TEST_F(TaxaTest, SetDistributionEntryGivesEveryTaxonOfTheFilterTheCodeOnce)
{
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Set entry for distribution");
        EXPECT_EQ(dlg.m_nItems, 4);   // A, B, C and "unknown", in code order
        dlg.m_nSelection = 2;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_SET_DISTRIBUTION));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("TaxaDistributions", "[DistributionCode]='C'"), 2);
    EXPECT_EQ(Count("TaxaDistributions", "[SpeciesName]='Poa annua'"), 1);

    Exec("DELETE FROM [TaxaDistributions]");
    Exec("DELETE FROM [Distributions]");
    view->OnSetDistributionEntry();
    EXPECT_EQ(host->LastText(), "There is no entry in the table [Distributions]\nbefore you can use this function.");
}

// A taxonomic list that opens the set itself: the list's order, no stored filter, and the
// start on the name that an open set of the sources shows.
class TaxonomicListsTest : public shelltest::ShellTest {
protected:
    TaxonomicListsTest() : db(true, true) {}
    void SetUp() override { FillFixture(); }
    test::TestDatabase db;
};

TEST_F(TaxonomicListsTest, AListThatOpensItsSetTakesItsOrderAndNoStoredFilter)
{
    Profile profile(QString::fromLatin1(CKAVROBaseApp::kProgramName));
    profile.WriteString("FilterCriterion", "FilterTaxaKindOf", "FilterStandardTaxa");
    profile.WriteString("FilterCriterion", "FilterStandardTaxa", "[SpeciesName]='Poa annua'");
    profile.WriteString("SortCriterion", "SortCTaxaSet", "[ID] DESC");
    Start(false);
    auto* list = OpenView<CTaxaListView>(main, 33025);
    ASSERT_NE(list, nullptr);
    const CTaxaSet& set = list->Doc()->m_TaxaSet;
    EXPECT_TRUE(set.m_strFilter.isEmpty()) << set.m_strFilter.toStdString();
    EXPECT_EQ(set.m_strSort, "[SpeciesName],[ID]");
    EXPECT_EQ(host->Texts(), QStringList());
}

// The pages edit takes at most 49 characters; deleting the only citation asks with its code
// and text and leaves "unknown".
TEST_F(TaxaTest, DeletingTheOnlyCitationAsksAndLeavesUnknown)
{
    GoTo("Acacia erioloba");
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->GetDlgItem(CTaxaFormView::IDC_LIT_PAGES))->maxLength(), 49);
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_CODE), "L1");
    host->QueueAnswer(ui::Answer::Ok);
    Click(CTaxaFormView::IDC_LIT_DEL);
    ASSERT_FALSE(host->Messages().empty());
    const auto& m = host->Messages().back();
    EXPECT_EQ(m.text, "Are you sure, you want to delete the record:\nL1\nFlora one");
    EXPECT_EQ(m.caption, "Delete taxa literature record.");
    EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(m.icon, ui::Icon::Warning);
    EXPECT_EQ(Count("TaxaLiterature", "[SpeciesName]='Acacia erioloba'"), 0);
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_CODE), "unknown");
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_TEXT), "unknown");
    EXPECT_EQ(At(CTaxaFormView::IDC_LIT_PAGES), "");
}
