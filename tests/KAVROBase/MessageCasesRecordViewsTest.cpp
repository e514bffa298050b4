// The numbered messages of the main frame and the plots, relevés, species, taxa and
// work-names views, each reached as the user reaches it: the program started on a fixture
// database, the view opened by its Views command, then what the user does there (a command,
// a typed value, a click, a dialog's answer). The scripted host checks each shown text
// against the message table; a case asserts that its number is shown.
#include "plots/PlotsFormFixture.h"
#include "releves/RelevesFormFixture.h"
#include "species/SpeciesFixture.h"
#include "taxa/TaxaFixture.h"

#include "frames/WindowPlacement.h"
#include "plots/DialogCreateObservatory.h"
#include "taxa/TaxaFormView.h"
#include "taxa/WorkNamesFormView.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogRelevesMerge.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "support/MessageTable.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using navtest::Exec;

// What a case may touch: the scripted host, the main frame and the view the command opened.
struct Session {
    ui::ScriptedHost& host;
    CMainFrame& main;
    CView* view;
};

struct ViewCase {
    const char* number;
    const char* does;      // what the user does
    void (*fill)();        // the database
    int viewCommand;       // the Views command that opens the view
    void (*act)(Session&);
};

constexpr int kPlotsForm = 32980, kRelevesForm = 33157, kSpeciesForm = 32981, kTaxaForm = 33026,
              kWorkNamesForm = 33299;
constexpr int kSave = 32807, kCopy = 32808;

// The observatory design with the typed sizes and one row of sub-units as the lists offer
// them; the dialog comes back after the refusal and is cancelled.
void DesignObservatory(Session& s, const char* ns, const char* we)
{
    s.host.ExpectDialog("CDialogCreateObservatory", [=](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateObservatory&>(base);
        d.SelectObservatory("S45");
        d.Edit(1012)->setText(QLatin1String(ns));
        d.LeaveEdit(1012);
        d.Edit(1011)->setText(QLatin1String(we));
        d.LeaveEdit(1011);
        d.Edit(1013)->setText("-22.5");
        d.LeaveEdit(1013);
        d.Edit(1015)->setText("H1");
        d.AddRow();
        return ui::Answer::Ok;
    });
    s.host.ExpectDialogCancel("CDialogCreateObservatory");
    ASSERT_TRUE(s.main.SendCommand(33341));
}

// Relevé P1.20250601 replaced by the chosen second one while the view's filter shows only the first.
void MergeOutsideFilter(Session& s, const char* survivor)
{
    auto* view = dynamic_cast<CRelevesFormView*>(s.view);
    ASSERT_NE(view, nullptr);
    view->RelevesSet()->m_strFilter = "[ReleveNumber]='P1.20250601'";
    view->RelevesSet()->Requery();
    view->RefreshView(0);
    s.host.ExpectDialog("CDialogRelevesMerge", [=](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogRelevesMerge&>(d);
        dlg.m_strReleveNumberTwo = "P1.20240601";
        dlg.m_strReleveNumberResult = QLatin1String(survivor);
        return ui::Answer::Ok;
    });
    s.host.ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(s.main.SendCommand(33205));
}

// A folder of the work file's name in the temporary folder, which the run cannot remove;
// the run's dialogs answered OK (without preview), a list file chosen where it asks one.
void WorkFileInTheWay(Session& s, const char* workFile, int command, bool asksFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QLatin1String(workFile)) + "/x"));
    s.host.ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        static_cast<CDialogInfo&>(d).m_bPreview = 0;
        return ui::Answer::Ok;
    });
    if (asksFile)
        s.host.QueueFile(temp.filePath("list.txt"));
    const bool sent = s.main.SendCommand(command);
    shelltest::Flush();
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(QFile::exists(temp.filePath("list.txt")));
}

// The view's filter keeps only the second name; the user replaces the first, a name outside
// it, by the second (the password given).
void ReplaceNameOutsideFilter(Session& s, dao::Recordset* set, int command, const char* first, const char* second)
{
    ASSERT_NE(set, nullptr);
    set->m_strFilter = "[SpeciesName]=" + dao::QuoteText(QLatin1String(second));
    set->Requery();
    s.host.ExpectDialog("CDialogTwoComboBoxes", [=](ui::DialogBase& d) {
        auto& pick = static_cast<CDialogTwoComboBoxes&>(d);
        auto index = [](const CTableau* items, int n, const char* name) {
            for (int i = 0; i < n; ++i)
                if (items->GetCellText(i, 0) == QLatin1String(name))
                    return i;
            return -1;
        };
        pick.m_nSelectionOne = index(pick.m_pItemsOne, pick.m_nItemsOne, first);
        pick.m_nSelectionTwo = index(pick.m_pItemsTwo, pick.m_nItemsTwo, second);
        pick.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    s.host.ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(s.main.SendCommand(command));
}

template <class Form>
Form* FormOf(Session& s)
{
    return dynamic_cast<Form*>(s.view);
}

// Species collection number 1234 (Acacia erioloba) with its specimen; the database refuses
// changes of the table named.
void FillRefusedNumber(const char* table)
{
    speciestest::FillFixture();
    Exec("UPDATE [Species] SET [CollectionNumber]='1234' WHERE [SpeciesName]='Acacia erioloba'");
    Exec("INSERT INTO [Specimens] ([CollectionNumber],[ChangeDate],[SpeciesName]) "
         "VALUES ('1234','20240601','Acacia erioloba')");
    relevestest::AddRefusingTrigger(QStringLiteral("CREATE TRIGGER [RefuseNumbers] BEFORE UPDATE OF [CollectionNumber] "
                                                   "ON [%1] BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                        .arg(QLatin1String(table)));
}

// Shift collection numbers by 100; nothing changes.
void ShiftNumbers(Session& s)
{
    s.host.ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneEditField&>(d);
        dlg.m_strValue = "100";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(s.main.SendCommand(CSpeciesFormView::ID_SHIFT_COLLECTION_NUMBERS));
    EXPECT_EQ(navtest::Count("Species", "[CollectionNumber]='1234'"), 1);
    EXPECT_EQ(navtest::Count("Specimens", "[CollectionNumber]='1234'"), 1);
}

// Copy record on the species form; no record is added.
void CopySpeciesRecord(Session& s)
{
    const long records = navtest::Count("Species");
    ASSERT_TRUE(s.main.SendCommand(kCopy));
    EXPECT_EQ(navtest::Count("Species"), records);
}

const ViewCase kCases[] = {
    // --- the main frame ---
    {"145879", "internal check on, then the relevés form whose stored placement has no width",
     [] {
         plotstest::FillFixture();
         WindowPlacement p;
         p.SetNormal(QRect(10, 10, 0, 300));
         p.showCmd = WindowPlacement::kShow;
         ASSERT_TRUE(p.Write("CRelevesFormView", "PlacementSingleFrame"));
     },
     kPlotsForm,
     [](Session& s) {
         ASSERT_TRUE(s.main.SendCommand(33323));
         ASSERT_TRUE(s.main.SendCommand(kRelevesForm));
     }},
    // --- taxa and work names ---
    {"955840", "taxa form: Replace species name of a name outside the filter", taxatest::FillFixture, kTaxaForm,
     [](Session& s) {
         auto* form = FormOf<CTaxaFormView>(s);
         ASSERT_NE(form, nullptr);
         ReplaceNameOutsideFilter(s, form->TaxaSet(), CTaxaFormView::ID_REPLACE_NAME, "Acacia erioloba", "Poa annua");
     }},
    {"422937", "taxa form: Delete of a distribution that the database refuses",
     [] {
         taxatest::FillFixture();
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseDelete] BEFORE DELETE ON [TaxaDistributions] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kTaxaForm,
     [](Session& s) {
         auto* form = FormOf<CTaxaFormView>(s);
         ASSERT_NE(form, nullptr);
         ASSERT_EQ(form->TaxaSet()->m_SpeciesName, "Acacia erioloba");
         auto* remove = qobject_cast<QAbstractButton*>(form->GetDlgItem(CTaxaFormView::IDC_DIST_DEL));
         ASSERT_NE(remove, nullptr);
         remove->click();
         EXPECT_EQ(navtest::Count("TaxaDistributions", "[SpeciesName]='Acacia erioloba'"), 2);
     }},
    {"202998", "taxa form: Insert records from other views, [Species], when the database refuses the new taxon",
     [] {
         taxatest::FillFixture();
         Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa bulbosa')");
         Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Poa bulbosa')");
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseTaxa] BEFORE INSERT ON [Taxa] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kTaxaForm,
     [](Session& s) {
         s.host.ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
             auto& dlg = static_cast<CDialogOneComboBox&>(d);
             dlg.m_nSelection = 0;   // Species
             dlg.m_bCheckOne = 0;
             return ui::Answer::Ok;
         });
         ASSERT_TRUE(s.main.SendCommand(CTaxaFormView::ID_INSERT_FROM_OTHER));
         EXPECT_EQ(s.host.LastText(), "No record has been inserted.");
     }},
    {"955838", "work names form: Replace species name of a name outside the filter",
     [] {
         taxatest::FillFixture();
         Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Stipa one'), ('Stipa two')");
     },
     kWorkNamesForm,
     [](Session& s) {
         auto* form = FormOf<CWorkNamesFormView>(s);
         ASSERT_NE(form, nullptr);
         ReplaceNameOutsideFilter(s, form->WorkNamesSet(), CWorkNamesFormView::ID_REPLACE_NAME, "Stipa one",
                                  "Stipa two");
     }},
    // --- species ---
    {"561234", "species form: Check doublets in collection number with its work file in the way",
     relevestest::FillFixture, kSpeciesForm,
     [](Session& s) { WorkFileInTheWay(s, "TempListTemp82028099.sqlite", 33021, false); }},
    {"789497", "species form: Copy record when the database refuses the work name 'new'",
     [] {
         speciestest::FillFixture();
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseNames] BEFORE INSERT ON [WorkNames] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kSpeciesForm, CopySpeciesRecord},
    {"789498", "species form: Copy record when the database refuses to put 'new' into the pick list",
     [] {
         speciestest::FillFixture();
         Exec("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES ('new',False)");
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseNames] BEFORE UPDATE ON [WorkNames] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kSpeciesForm, CopySpeciesRecord},
    {"386376", "species form: Shift collection numbers refused for the species record",
     [] { FillRefusedNumber("Species"); }, kSpeciesForm, ShiftNumbers},
    {"386388", "species form: Shift collection numbers refused for the specimen", [] { FillRefusedNumber("Specimens"); },
     kSpeciesForm, ShiftNumbers},
    // --- plots ---
    {"291893", "plots form: Create observatory of west-east length 0", plotstest::FillFixture, kPlotsForm,
     [](Session& s) { DesignObservatory(s, "1000", "0"); }},
    {"291894", "plots form: Create observatory of north-south length 0", plotstest::FillFixture, kPlotsForm,
     [](Session& s) { DesignObservatory(s, "0", "1000"); }},
    {"973987", "plots form: Copy record when the database refuses the copy's values", plotstest::FillFixture,
     kPlotsForm,
     [](Session& s) {
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseCopy] BEFORE UPDATE OF [SelectionTemp] ON [Plots] "
                                         "WHEN NEW.[SelectionTemp] BEGIN SELECT RAISE(ABORT, 'refused'); END");
         const long plots = navtest::Count("Plots");
         ASSERT_TRUE(s.main.SendCommand(kCopy));
         EXPECT_EQ(navtest::Count("Plots"), plots);
     }},
    // --- relevés ---
    {"378290", "relevés form: Replace releve number by one outside the filter, the first surviving",
     relevestest::FillFixture, kRelevesForm, [](Session& s) { MergeOutsideFilter(s, "P1.20250601"); }},
    {"378289", "relevés form: Replace releve number by one outside the filter, the second surviving",
     relevestest::FillFixture, kRelevesForm, [](Session& s) { MergeOutsideFilter(s, "P1.20240601"); }},
    {"634318", "relevés form: List cover per relevé (inventory values) with its work file in the way",
     relevestest::FillFixture, kRelevesForm,
     [](Session& s) { WorkFileInTheWay(s, "TempList892797281.sqlite", 33641, true); }},
    {"838900", "relevés form: List total cover with its work file in the way", relevestest::FillFixture, kRelevesForm,
     [](Session& s) { WorkFileInTheWay(s, "TempList892797281.sqlite", 33586, true); }},
    {"681255", "relevés form: Check and insert releves [Species] when the database refuses to clear the old marks",
     [] {
         relevestest::FillFixture();
         Exec("UPDATE [Releves] SET [JokerA]='NewFromSpecies' WHERE [ReleveNumber]='P2.20240601'");
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseMarks] BEFORE UPDATE OF [JokerA] ON [Releves] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kRelevesForm,
     [](Session& s) {
         s.host.ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
         ASSERT_TRUE(s.main.SendCommand(33221));
         EXPECT_EQ(navtest::Count("Releves", "[JokerA]='NewFromSpecies'"), 1);
     }},
    {"598731", "relevés form: Refresh species names from the substitutes when the database refuses the new name",
     [] {
         relevestest::FillFixture();
         Exec("INSERT INTO [Substitutes] ([Substitute], [Original]) VALUES ('Poa annua', 'Poa nova')");
         relevestest::AddRefusingTrigger("CREATE TRIGGER [RefuseNames] BEFORE UPDATE OF [SpeciesName] ON [Species] "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
     },
     kRelevesForm,
     [](Session& s) {
         ASSERT_TRUE(s.main.SendCommand(CRelevesFormView::ID_REFRESH_SUBSTITUTES_QUIET));
         EXPECT_EQ(navtest::Count("Species", "[SpeciesName]='Poa nova'"), 0);
     }},
    {"619501", "relevés form: a species record without a name in the grid, saved",
     [] {
         relevestest::FillFixture();
         Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('')");
         Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Birdview]) VALUES ('P1', '20240601', '', 3)");
     },
     kRelevesForm,
     [](Session& s) {
         auto* view = dynamic_cast<CRelevesFormView*>(s.view);
         ASSERT_NE(view, nullptr);
         int row = -1;
         for (int r = 1; r < view->SpeciesRows() - 1; ++r)
             if (view->SpeciesNameOfRow(r).isEmpty())
                 row = r;
         ASSERT_GE(row, 1);
         view->SpeciesGrid().SetCellText(row, 1, "5");
         view->SpeciesGrid().SetCellFlag(row, 0, true);
         view->SetModifiedFlags(view->IsHeaderModified(), view->IsStructureModified(), true, view->IsKeyModified());
         ASSERT_TRUE(s.main.SendCommand(kSave));
     }},
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.number << ": " << c.does;
}

class MessageCasesRecordViewsTest : public shelltest::ShellTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    test::TestDatabase db{true, true};
};

} // namespace

TEST_P(MessageCasesRecordViewsTest, WhatTheUserDoesShowsTheMessageOfItsNumber)
{
    const ViewCase& c = GetParam();
    c.fill();
    Start(false);
    ASSERT_TRUE(main->SendCommand(c.viewCommand));
    shelltest::Flush();
    host->ClearMessages();
    Session session{*host, *main, main->GetActiveView()};
    ASSERT_NE(session.view, nullptr);
    c.act(session);
    shelltest::Flush();
    bool shown = false;
    for (const QString& t : host->Texts())
        shown = shown || test::MessageNumber(t) == QLatin1String(c.number);
    EXPECT_TRUE(shown) << c.does << "\n  shown: " << host->Texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordViews, MessageCasesRecordViewsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             return std::string(info.param.number) + "_" + std::to_string(info.index);
                         });
