// The synonyms and work-names form views opened from the main frame: display, saving with
// its checks, renames carried to the records that use a name, new records and deletion.
#include "TaxaFixture.h"

#include "app/KAVROBaseApp.h"
#include "dialogs/DialogDeleteAll.h"
#include "taxa/SynonymsFormView.h"
#include "taxa/TaxaFormView.h"
#include "taxa/TaxonomicListViews.h"
#include "taxa/WorkNamesFormView.h"

#include "platform/Profile.h"
#include "schema/SynonymsSet.h"
#include "schema/WorkNamesSet.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace taxatest;

namespace {

template <class Form>
class TaxonomicTest : public shelltest::ShellTest {
protected:
    explicit TaxonomicTest(int command, bool relations = true) : db(true, relations), m_command(command) {}
    void SetUp() override
    {
        FillFixture();
        Start(false);
        view = OpenView<Form>(main, m_command);
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }
    QString At(int id) const { return taxatest::Shown(view, id); }
    bool ListOpen(const char* cls) const
    {
        for (CView* v : view->GetDocument()->GetViews())
            if (v->inherits(cls))
                return true;
        return false;
    }
    void ExpectFits()
    {
        main->resize(1280, 900);
        main->show();
        shelltest::Flush();
        view->GetParentFrame()->showMaximized();
        shelltest::Flush();
        if (const char* shot = std::getenv("KAVRO_SHOT"))
            view->grab().save(QString::fromLocal8Bit(shot));
        QWidget* page = view->Page();
        EXPECT_FALSE(view->ScrollArea()->horizontalScrollBar()->isVisible());
        for (const CtrlRow& row : view->Page()->Rows()) {
            if (row.id <= 0)
                continue;
            QWidget* w = view->GetDlgItem(row.id);
            ASSERT_NE(w, nullptr) << row.id;
            EXPECT_TRUE(page->rect().contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size()))) << row.id;
            if (QLabel* label = view->Page()->LabelOf(row.id)) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << row.id;
            }
        }
    }

    test::TestDatabase db;
    Form* view = nullptr;
    int m_command;
};

class SynonymsTest : public TaxonomicTest<CSynonymsFormView> {
protected:
    SynonymsTest() : TaxonomicTest(33141) {}
};

class WorkNamesTest : public TaxonomicTest<CWorkNamesFormView> {
protected:
    explicit WorkNamesTest(bool relations = true) : TaxonomicTest(34000, relations) {}
    void GoTo(const QString& name)
    {
        CWorkNamesSet& set = *view->WorkNamesSet();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
};

class WorkNamesWithoutRelationsTest : public WorkNamesTest {
protected:
    WorkNamesWithoutRelationsTest() : WorkNamesTest(false) {}
};

} // namespace

// --- synonyms ---

TEST_F(SynonymsTest, OpensBesideItsListShowsTheSynonymAndFits)
{
    EXPECT_TRUE(ListOpen("CSynonymsListView"));
    EXPECT_EQ(At(CSynonymsFormView::IDC_POSITION), "1|1");
    EXPECT_EQ(At(CSynonymsFormView::IDC_SYNONYM), "Acacia giraffae");
    EXPECT_EQ(At(CSynonymsFormView::IDC_ACCEPTED), "Acacia erioloba");
    EXPECT_EQ(At(CSynonymsFormView::IDC_LIT_CODE), "unknown");
    ExpectFits();
}

TEST_F(SynonymsTest, CopyContentsAndSetFieldEntriesTellTheirOwnFields)
{
    auto* probe = new shelltest::HintCopies;
    view->GetDocument()->AddView(probe);
    view->SynonymsSet()->m_strFilter = QStringLiteral("[SpeciesSynonym] Like 'Acacia*'");
    view->SynonymsSet()->Requery();
    // Both dialogs cancelled: the hint goes out all the same.
    host->ExpectDialogCancel("CDialogCopyContent");
    ASSERT_TRUE(main->SendCommand(33228));
    host->ExpectDialogCancel("CDialogSetFieldEntry");
    ASSERT_TRUE(main->SendCommand(32953));
    ASSERT_EQ(probe->codes, (std::vector<int>{CH_EDIT_MANY, CH_EDIT_ONE}));
    EXPECT_EQ(probe->hints[0].m_strValidSpeciesName, "Acacia erioloba");
    EXPECT_EQ(probe->hints[0].m_strSpeciesName, "");
    EXPECT_EQ(probe->hints[1].m_strSpeciesName, "Acacia giraffae");
    EXPECT_EQ(probe->hints[1].m_strFilter, "[SpeciesSynonym] Like 'Acacia*'");
    view->GetDocument()->RemoveView(probe);
    delete probe;
}

TEST_F(SynonymsTest, TheMenuKeepsItsDisabledItemsAndTheToolbarEndsWithHelpAndFiveDeadButtons)
{
    CUiTables ui;
    CSynonymsFormView::FillUi(ui);
    QStringList bar;
    for (const CMenuEntry& e : ui.menu)
        bar << e.text;
    EXPECT_EQ(bar.mid(0, 8), (QStringList{"&File", "&Browse", "&Record", "&Edit", "&Specials", "&Lists",
                                          "&Cross tables", "&Im-&&Export"}));
    EXPECT_EQ(ToolbarCommands(ui), kTaxonomicToolbar);
    for (int id : {65535, 33251, 33582, 33135, 33149, 32995})
        EXPECT_FALSE(main->CommandState(id).m_bEnabled) << id;
    EXPECT_TRUE(main->CommandState(57667).m_bEnabled);
}

TEST_F(StartTest, AStoredFilterThatFindsNothingIsDroppedMarkedAndForgotten)
{
    FillFixture();
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Poa trivialis','Poa','trivialis','Poa annua')");
    Profile profile;   // the services' profile
    profile.WriteString("FilterCriterion", "FilterSynonymsKindOf", "FilterStandardSynonyms");
    profile.WriteString("FilterCriterion", "FilterStandardSynonyms", "[ID]<0");
    Start(false);
    auto* view = OpenView<CSynonymsFormView>(main, 33304);   // the form alone opens the set
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SynonymsSet()->m_strFilter, "");
    EXPECT_EQ(Count("Synonyms", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), 2);
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterSynonymsKindOf"), "FilterNoSynonyms");
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterNoSynonyms", "<none>"), "");
}

// A list that is open already opened the set without a filter; the form beside its list still
// applies the stored filter, and both lists show the same records.
TEST_F(StartTest, OnAnOpenSetTheFormBesideItsListAppliesTheStoredFilter)
{
    FillFixture();
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Poa trivialis','Poa','trivialis','Poa annua')");
    struct Case {
        QString stored;
        QString filter;
        int count;
        QString shown;
        int marked;
        QString kindAfter;
    };
    for (const Case& c : {Case{"[Genus]='Poa'", "[Genus]='Poa'", 1, "Poa trivialis", 0, "FilterStandardSynonyms"},
                          Case{"[ID]<0", "", 2, "Acacia giraffae", 2, "FilterNoSynonyms"}}) {
        SCOPED_TRACE(c.stored.toStdString());
        Profile profile;
        profile.WriteString("FilterCriterion", "FilterSynonymsKindOf", "FilterStandardSynonyms");
        profile.WriteString("FilterCriterion", "FilterStandardSynonyms", c.stored);
        Start(false);
        ASSERT_NE(OpenView<CSynonymsListView>(main, 33303), nullptr);
        ASSERT_TRUE(main->SendCommand(33141));
        shelltest::Flush();
        auto* view = dynamic_cast<CSynonymsFormView*>(main->GetActiveView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SynonymsSet()->m_strFilter, c.filter);
        EXPECT_EQ(view->SynonymsSet()->GetRecordCount(), c.count);
        EXPECT_EQ(Shown(view, CSynonymsFormView::IDC_SYNONYM), c.shown);
        int lists = 0;
        for (CView* v : view->GetDocument()->GetViews())
            if (auto* list = dynamic_cast<CSynonymsListView*>(v)) {
                ++lists;
                EXPECT_EQ(list->m_list.m_lRecordCount, c.count);
            }
        EXPECT_EQ(lists, 2);
        EXPECT_EQ(Count("Synonyms", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), c.marked);
        EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterSynonymsKindOf"), c.kindAfter);
        Stop();
    }
}

TEST_F(SynonymsTest, ShowingARecordKeepsTheProposalsAndAChangedTaxonLeavesTheViewOnItsRecord)
{
    CView* taxa = OpenView<CTaxaFormView>(main, 33027);
    ASSERT_NE(taxa, nullptr);
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Poa trivialis','Poa','trivialis','Poa annua')");
    view->SynonymsSet()->Requery();
    ASSERT_TRUE(view->SynonymsSet()->FindFirst("[SpeciesSynonym]='Poa trivialis'"));
    view->GoToBookmark(view->SynonymsSet()->GetBookmark());
    Type(view, CSynonymsFormView::IDC_ACCEPTED, "Acacia");
    ASSERT_EQ(At(CSynonymsFormView::IDC_TIP), "Acacia erioloba");
    view->OnUndo();
    EXPECT_EQ(At(CSynonymsFormView::IDC_TIP), "Acacia erioloba");
    EXPECT_EQ(At(CSynonymsFormView::IDC_PROPOSAL_A + 3), "Poa annua");

    // A taxon that no synonym names as accepted name: the set stays on the shown record.
    CZelle hint;
    hint.m_strSpeciesName = QStringLiteral("Zygophyllum simplex");
    view->OnUpdate(taxa, CH_EDIT_ONE, &hint);
    EXPECT_EQ(view->SynonymsSet()->m_SpeciesSynonym, "Poa trivialis");
    EXPECT_EQ(At(CSynonymsFormView::IDC_SYNONYM), "Poa trivialis");
}

TEST_F(SynonymsTest, TypingAnAcceptedNameProposesTheTaxaAroundIt)
{
    Type(view, CSynonymsFormView::IDC_ACCEPTED, "B");
    EXPECT_EQ(view->Tip(), "Poa annua");
    EXPECT_EQ(view->Proposal(2), "Acacia erioloba");   // C: the name before it
    EXPECT_EQ(view->Proposal(1), "");
    EXPECT_EQ(view->Proposal(3), "");                  // D: nothing after it
    EXPECT_EQ(At(CSynonymsFormView::IDC_ACCEPTED), "B");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_TRUE(view->TakeProposal(CSynonymsFormView::IDC_PROPOSAL_A + 2));
    EXPECT_EQ(At(CSynonymsFormView::IDC_ACCEPTED), "Acacia erioloba");
    EXPECT_FALSE(view->TakeProposal(CSynonymsFormView::IDC_PROPOSAL_A));   // an empty line
}

TEST_F(SynonymsTest, SaveChecksTheNameAndTheAcceptedName)
{
    Type(view, CSynonymsFormView::IDC_EPITHET, "horrida");
    Type(view, CSynonymsFormView::IDC_ACCEPTED, "Acacia erio");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "The entry >Acacia erio<\nin field [Accepted name] could not be found in\n"
                                "table [Taxa]. Maybe you have not finished you choice.");
    EXPECT_EQ(Count("Synonyms", "[SpeciesSynonym]='Acacia horrida'"), 0);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia horrida'"), 1);
    EXPECT_TRUE(view->AnyModified());
    // The accepted name is looked for as typed.
    Type(view, CSynonymsFormView::IDC_ACCEPTED, " Acacia erioloba");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->LastText(), "The entry > Acacia erioloba<\nin field [Accepted name] could not be found in\n"
                                "table [Taxa]. Maybe you have not finished you choice.");
    Type(view, CSynonymsFormView::IDC_GENUS, "");
    Type(view, CSynonymsFormView::IDC_EPITHET, "");
    EXPECT_FALSE(view->OnSave());
    EXPECT_TRUE(host->LastText().startsWith("The name must not be empty.\n"));
}

TEST_F(SynonymsTest, SteppingTheCitationsReadsTheSynonymTheEditShows)
{
    Exec("INSERT INTO [SynonymsLiterature] ([SpeciesSynonym],[LiteratureCode],[Pages]) VALUES ('Acacia giraffae','L1','3')");
    Exec("INSERT INTO [SynonymsLiterature] ([SpeciesSynonym],[LiteratureCode],[Pages]) VALUES ('Acacia giraffae','L2','4')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Acacia other','Acacia','other','Poa annua')");
    Exec("INSERT INTO [SynonymsLiterature] ([SpeciesSynonym],[LiteratureCode],[Pages]) VALUES ('Acacia other','L3','5')");
    view->ShowRecord();
    ASSERT_EQ(At(CSynonymsFormView::IDC_LIT_CODE), "L1");
    qobject_cast<QLineEdit*>(view->GetDlgItem(CSynonymsFormView::IDC_SYNONYM))->setText("Acacia other");
    qobject_cast<QAbstractButton*>(view->GetDlgItem(CSynonymsFormView::IDC_LIT_SPIN))->click();
    EXPECT_EQ(host->LastText(), "Error 345490: something wrong!");
    EXPECT_EQ(At(CSynonymsFormView::IDC_LIT_TEXT), "Flora one");
    EXPECT_EQ(At(CSynonymsFormView::IDC_LIT_PAGES), "3");
}

TEST_F(SynonymsTest, ARenamedSynonymTakesItsCitationsAlongAndATakenNameIsRefused)
{
    Exec("INSERT INTO [SynonymsLiterature] ([SpeciesSynonym],[LiteratureCode],[Pages]) VALUES ('Acacia giraffae','L1','3')");
    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Acacia taken','Acacia','taken','Poa annua')");
    view->ShowRecord();
    EXPECT_EQ(At(CSynonymsFormView::IDC_LIT_CODE), "L1");
    Type(view, CSynonymsFormView::IDC_EPITHET, "taken");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(host->Messages().back().caption, "Synonym not unique");
    Type(view, CSynonymsFormView::IDC_EPITHET, "horrida");
    ASSERT_TRUE(view->OnSave()) << host->LastText().toStdString();
    EXPECT_EQ(Count("Synonyms", "[SpeciesSynonym]='Acacia horrida'"), 1);
    EXPECT_EQ(Count("SynonymsLiterature", "[SpeciesSynonym]='Acacia horrida'"), 1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia horrida'"), 1);
    EXPECT_FALSE(view->AnyModified());
}

TEST_F(SynonymsTest, AStoringErrorKeepsTheTypedEdits)
{
    Exec("CREATE TRIGGER [NoSynonymUpdate] BEFORE UPDATE ON [Synonyms] BEGIN SELECT RAISE(ABORT, 'locked'); END");
    Type(view, CSynonymsFormView::IDC_EPITHET, "horrida");
    // Save: the view's numbered message, then the failed command's own report of the error.
    EXPECT_TRUE(main->SendCommand(32807));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Message 592857: ")) << texts[0].toStdString();
    EXPECT_EQ(texts[0], "Message 592857: " + texts[1]);
    EXPECT_TRUE(texts[1].contains("locked")) << texts[1].toStdString();
    EXPECT_EQ(At(CSynonymsFormView::IDC_EPITHET), "horrida");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_EQ(Count("Synonyms", "[SpeciesSynonym]='Acacia giraffae'"), 1);
}

TEST_F(SynonymsTest, ANewSynonymIsAPlaceholderUnderNew000)
{
    ASSERT_TRUE(view->RecordNewOrCopy(3)) << host->LastText().toStdString();
    EXPECT_EQ(At(CSynonymsFormView::IDC_SYNONYM), "new000");
    EXPECT_EQ(At(CSynonymsFormView::IDC_GENUS), "--");
    EXPECT_EQ(At(CSynonymsFormView::IDC_ACCEPTED), "");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new'"), 1);
    EXPECT_EQ(Count("Synonyms"), 2);
}

// Delete all shown names the backup file the program makes; a wrong word asks again; an
// emptied table gets one blank record.
TEST_F(SynonymsTest, DeleteAllShownAsksForTheWordAndLeavesOneBlankRecord)
{
    CSynonymsSet& set = *view->SynonymsSet();
    set.m_strFilter = "[ID]>0";
    set.Requery();
    QString info, caption;
    host->ExpectDialog("CDialogDeleteAll", [&](ui::DialogBase& d) {
        auto& t = static_cast<CDialogDeleteAll&>(d);
        info = t.m_strInfo;
        caption = t.m_strCaption;
        t.m_strWord = "zap";
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogDeleteAll", [&](ui::DialogBase& d) {
        auto& t = static_cast<CDialogDeleteAll&>(d);
        t.m_strWord = "Zapnik";
        t.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33017));
    EXPECT_EQ(caption, "Delete all records in the current filter");
    EXPECT_EQ(info, "The function deletes all records in the current filter.\n\n"
                    "If the backup check box is marked then a backup file will be created. You will find the backup "
                    "file as <name>Backup1.sqlite (or 2,3 and so on) in the same folder where your original database "
                    "<name>.sqlite is located.\n\nDo you really want this now? To ensure your wish, you will get a "
                    "password box. Use the password 'Zapnik'.");
    EXPECT_EQ(host->Texts(), (QStringList{"Error: The password is wrong, please try again.", "Done"}));
    EXPECT_EQ(Count("Synonyms"), 1);
    EXPECT_EQ(Count("Synonyms", "[SpeciesSynonym]='Acacia giraffae'"), 0);
}

// --- work names ---

TEST_F(WorkNamesTest, OpensBesideItsListAndFits)
{
    EXPECT_TRUE(ListOpen("CWorkNamesListView"));
    GoTo("Poa annua");
    EXPECT_EQ(At(CWorkNamesFormView::IDC_NAME), "Poa annua");
    ExpectFits();
}

// The frame's title names the work name after a move by records; other displays keep it.
TEST_F(WorkNamesTest, AMoveByRecordsTitlesTheFrameWithTheWorkName)
{
    CMDIChildWnd* frame = view->GetParentFrame();
    view->OnActivateView(true, view, nullptr);
    EXPECT_EQ(frame->windowTitle(), "Species work names ");
    GoTo("Poa annua");
    EXPECT_EQ(frame->windowTitle(), "Species work names ");
    ASSERT_TRUE(main->SendCommand(59648));
    EXPECT_EQ(frame->windowTitle(), "Species work names " + view->WorkNamesSet()->m_SpeciesName);
    ASSERT_TRUE(main->SendCommand(59649));
    EXPECT_EQ(frame->windowTitle(), "Species work names Poa annua");
}

static void RenameWorkName(CWorkNamesFormView* view)
{
    Type(view, CWorkNamesFormView::IDC_NAME, "  Acacia erioloba E.Mey. ");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia erioloba'"), 0);
    EXPECT_EQ(TextOf("SELECT [Part_3] FROM [WorkNames] WHERE [SpeciesName]='Acacia erioloba E.Mey.'"), "E.Mey.");
    for (const char* table : {"Species", "Individuals"})
        EXPECT_EQ(Count(table, "[SpeciesName]='Acacia erioloba E.Mey.'"), 1) << table;
    EXPECT_FALSE(view->IsFormModified());
}

TEST_F(WorkNamesTest, ARenameReachesEveryRecordThatUsesTheName)
{
    GoTo("Acacia erioloba");
    RenameWorkName(view);
}

TEST_F(WorkNamesWithoutRelationsTest, ARenameReachesEveryRecordThatUsesTheNameWithoutCascades)
{
    GoTo("Acacia erioloba");
    RenameWorkName(view);
}

TEST_F(WorkNamesTest, ANameOfAnotherRecordIsRefusedAndACaseOnlyClashSaysSo)
{
    GoTo("Poa annua");
    Type(view, CWorkNamesFormView::IDC_NAME, "Acacia erioloba");
    EXPECT_FALSE(view->OnSave());
    EXPECT_TRUE(host->LastText().startsWith("The changes you requested would create duplicate values\n"));
    Type(view, CWorkNamesFormView::IDC_NAME, "acacia ERIOLOBA");
    EXPECT_FALSE(view->OnSave());
    EXPECT_TRUE(host->LastText().contains("differs only in upper and lower case letters")) << host->LastText().toStdString();
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Poa annua'"), 1);
    // Its own name in other letters is a rename.
    Type(view, CWorkNamesFormView::IDC_NAME, "POA annua");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [WorkNames] WHERE [ID]=" + QString::number(view->WorkNamesSet()->m_ID)),
              "POA annua");
}

TEST_F(WorkNamesTest, AStoringErrorShowsTheEnginesTextAndKeepsTheTypedName)
{
    GoTo("Poa annua");
    Exec("CREATE TRIGGER [NoRename] BEFORE UPDATE ON [WorkNames] WHEN NEW.[SpeciesName]='Poa nova' "
         "BEGIN SELECT RAISE(ABORT, 'names are locked'); END");
    Type(view, CWorkNamesFormView::IDC_NAME, "Poa nova");
    host->ClearMessages();
    // The rename shows the engine's text and passes the error on to the command's report.
    EXPECT_TRUE(main->SendCommand(32807));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[0].contains("names are locked")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(At(CWorkNamesFormView::IDC_NAME), "Poa nova");
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Poa annua'"), 1);
}

TEST_F(WorkNamesTest, DeleteRefusesANameInUseAndNewCountsUp)
{
    GoTo("Acacia erioloba");
    view->OnDelete();
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Acacia erioloba'"), 1);
    ASSERT_TRUE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(At(CWorkNamesFormView::IDC_NAME), "new00");
    EXPECT_EQ(TextOf("SELECT [Part_2] FROM [WorkNames] WHERE [SpeciesName]='new00'"), "a");
    ASSERT_TRUE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(At(CWorkNamesFormView::IDC_NAME), "new01");
    host->QueueAnswer(ui::Answer::Yes);
    view->OnDelete();
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new01'"), 0);
}
