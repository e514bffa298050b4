// The taxa form's tools run from its menus: the plausibility test as a table of names,
// building and splitting names, marking implausible names, taxa taken over from other
// tables, the pick list, life forms, the replacement of a name, the linked synonyms and
// photographs, the web look-ups and the cross table's state.
#include "TaxaFixture.h"

#include "taxa/SynonymsFormView.h"
#include "taxa/TaxaFormView.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "tableau/Tableau.h"

#include <QAbstractButton>

using namespace taxatest;

namespace {

class TaxaToolsTest : public shelltest::ShellTest {
protected:
    TaxaToolsTest() : db(true, true) {}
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
        set.Requery();
        ASSERT_TRUE(set.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) << name.toStdString();
        view->GoToBookmark(set.GetBookmark());
    }
    QString At(int id) const { return taxatest::Shown(view, id); }
    void Click(int id) { qobject_cast<QAbstractButton*>(view->GetDlgItem(id))->click(); }
    void Confirm() { host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; }); }

    test::TestDatabase db;
    CTaxaFormView* view = nullptr;
};

int IndexOf(const CTableau* items, int count, const QString& name)
{
    for (int i = 0; i < count; ++i)
        if (items->GetCellText(i, 0) == name)
            return i;
    return -1;
}

bool Plausible(const QString& name)
{
    QString family, genus, epithet, ssp, var;
    int cfGenus = 0, cfEpithet = 0;
    bool show = false, stop = false;
    if (!CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet, ssp, var, show, stop))
        return false;
    return CTaxaFormView::IsPlausibleSpeciesName(name, cfGenus != 0, genus, cfEpithet != 0, epithet, ssp, var);
}

} // namespace

TEST_F(TaxaToolsTest, PlausibilityOfNamesByTheWordListsAndTheTables)
{
    const struct {
        const char* name;
        bool plausible;
    } cases[] = {
        {"Acacia mellifera", true},
        {"Acacia mellifera ssp. detinens", true},
        {"Acacia mellifera var. alba", true},
        {"Acacia mellifera ssp. detinens var. alba", true},
        {"Acacia sp.", false},                      // an epithet word
        {"Acacia unknown", false},
        {"Acacia Mellifera", false},                // a capital epithet
        {"Acacia mellifera subsp. detinens", false},   // the epithet holds a '.'
        {"Acacia  mellifera", false},               // two blanks
        {"Grass tall", false},                      // a genus word
        {"plant tall", false},
        {"Bromus japonicus", false},                // a refused whole name
        {"Poa annua2", false},
        {"Poa non-annua", false},
        {"Poa annua-like", false},
        {"Poa (annua)", false},
        {"Poa ännua", false},
        {"Poa \"annua\"", false},
        {"cf. Poa annua", false},
        {"Poa cf. annua", false},
        {"Fabaceae nigra", false},                  // the genus is a family of [Families]
        {"Acacia giraffae", false},                 // a synonym of [Synonyms]
        {"Acacia mellifera var. alba ssp. detinens", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plausible(QString::fromUtf8(c.name)), c.plausible) << c.name;
}

TEST_F(TaxaToolsTest, ConstructAndSplitChangeOnlyTheFormAndAnImpossibleNameKeepsItsParts)
{
    GoTo("Poa annua");
    Type(view, CTaxaFormView::IDC_GENUS, "Festuca");
    Type(view, 1467, "alba");
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_SAVE));   // taken over; the name follows the parts
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Taxa] WHERE [Genus]='Festuca'"), "Festuca annua ssp. alba");
    Type(view, CTaxaFormView::IDC_EPITHET, "rubra");
    view->OnConstructSpeciesName();
    EXPECT_EQ(At(CTaxaFormView::IDC_SPECIES_NAME), "Festuca rubra ssp. alba");
    EXPECT_TRUE(view->AnyModified());
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Festuca rubra ssp. alba'"), 0);
    view->OnUndo();

    Exec("UPDATE [Taxa] SET [Genus]=NULL,[Epithet]=NULL WHERE [SpeciesName]='Acacia erioloba'");
    GoTo("Acacia erioloba");
    view->OnSplitSpeciesName();
    EXPECT_EQ(At(CTaxaFormView::IDC_GENUS), "Acacia");
    EXPECT_EQ(At(CTaxaFormView::IDC_EPITHET), "erioloba");
    EXPECT_EQ(At(CTaxaFormView::IDC_FAMILY), "Fabaceae");
    EXPECT_EQ(At(CTaxaFormView::IDC_ORDER), "Fabales");
    EXPECT_TRUE(view->AnyModified());
    view->OnUndo();

    // All records, after the question; Cancel changes nothing.
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Zygophyllum','Old','kept')");
    host->QueueAnswer(ui::Answer::Cancel);
    view->OnSplitAllSpeciesNames();
    EXPECT_EQ(TextOf("SELECT Count(*) FROM [Taxa] WHERE [Genus] IS NULL"), "1");
    host->QueueAnswers({ui::Answer::Ok, ui::Answer::Yes});   // the question, then the impossible name's box
    view->OnSplitAllSpeciesNames();
    EXPECT_EQ(TextOf("SELECT [Epithet] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "erioloba");
    EXPECT_EQ(TextOf("SELECT [Genus] || '/' || [Epithet] FROM [Taxa] WHERE [SpeciesName]='Zygophyllum'"), "Old/kept");
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(TaxaToolsTest, FindInvalidNamesTicksThemAndClearsTheOtherTicksOfTheFilterOnly)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Acacia sp.','Acacia','sp.')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[Selection]) VALUES ('Acacia mellifera','Acacia','mellifera',True)");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[Selection]) VALUES ('Stipa capensis','Stipa','capensis',True)");
    // A filter on one genus: the ticks outside it stay.
    view->TaxaSet()->m_strFilter = QStringLiteral("[Genus]='Acacia'");
    view->TaxaSet()->Requery();
    Confirm();
    view->OnFindInvalidSpeciesNames();
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("Taxa", "[Selection]=True AND [Genus]='Acacia'"), 1);
    EXPECT_EQ(Count("Taxa", "[Selection]=True AND [SpeciesName]='Acacia sp.'"), 1);
    EXPECT_EQ(Count("Taxa", "[Selection]=True AND [SpeciesName]='Stipa capensis'"), 1);

    view->TaxaSet()->m_strFilter = QStringLiteral("[Selection]=True");
    view->TaxaSet()->Requery();
    Confirm();
    view->OnFindInvalidSpeciesNames();
    EXPECT_EQ(host->LastText(), "The current filter expression uses the field >Selection<.\n"
                                "Please, reset the filter or use another filter expression.");
}

TEST_F(TaxaToolsTest, MissingTaxaComeFromTheFilterOfAnotherTableWithTheirColumns)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa bulbosa')");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Grass tall')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[LifeForm]) VALUES ('P1','20240601','Poa bulbosa','H')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Grass tall')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','POA ANNUA')");
    auto choose = [this](const char* table, bool validate) {
        host->ExpectDialog("CDialogOneComboBox", [table, validate](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneComboBox&>(d);
            EXPECT_EQ(dlg.m_strCaption, "Insert records from other views");
            dlg.m_nSelection = IndexOf(dlg.m_pItems, dlg.m_nItems, QString::fromLatin1(table));
            dlg.m_bCheckOne = validate;
            return ui::Answer::Ok;
        });
        ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_INSERT_FROM_OTHER));
    };
    choose("Species", true);
    EXPECT_EQ(host->LastText(), "1 record has been inserted.");
    EXPECT_EQ(TextOf("SELECT [LifeForm] || '/' || [Genus] || '/' || [Epithet] FROM [Taxa] WHERE [SpeciesName]='Poa bulbosa'"),
              "H/Poa/bulbosa");
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Grass tall'"), 0);
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='POA ANNUA'"), 1);   // the case-only variant counts as present

    // Synonyms with validation: every synonym fails; without it the synonym itself is added.
    choose("Synonyms", true);
    EXPECT_EQ(host->LastText(), "No record has been inserted.");
    choose("Synonyms", false);
    EXPECT_EQ(host->LastText(), "1 record has been inserted.");
    EXPECT_EQ(TextOf("SELECT [Genus] FROM [Taxa] WHERE [SpeciesName]='Acacia giraffae'"), "Acacia");
}

TEST_F(TaxaToolsTest, PickListAndLifeFormsFollowTheFilter)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Stipa fictiva','Stipa','fictiva')");
    view->TaxaSet()->m_strFilter = QStringLiteral("[Genus]<>'Poa'");
    view->TaxaSet()->Requery();
    host->QueueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_COMPILE_PICK_LIST));
    EXPECT_EQ(TextOf("SELECT Count(*) FROM [WorkNames] WHERE [PicklistSpecies]=True"), "1");
    EXPECT_EQ(Count("WorkNames", "[PicklistSpecies]=True AND [SpeciesName]='Acacia erioloba'"), 1);
    const QStringList texts = host->Texts();
    EXPECT_EQ(texts.count("Error 392809: Please, ask the software designer!"), 1);   // Stipa has no work name
    EXPECT_EQ(texts.last(), "Done");

    // The built-in list knows Acacia erioloba; a name it lacks gets "unknown".
    Confirm();
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_SET_LIFE_FORM));
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "Pmes");
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Taxa] WHERE [SpeciesName]='Stipa fictiva'"), "unknown");
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Taxa] WHERE [SpeciesName]='Poa annua'"), "T");   // outside the filter
}

TEST_F(TaxaToolsTest, ReplacingANameGivesTheNewTaxonTheOldCitationsAndRemovesTheOldTaxon)
{
    host->ExpectDialog("CDialogTwoComboBoxes", [](ui::DialogBase& d) {
        auto& pick = static_cast<CDialogTwoComboBoxes&>(d);
        EXPECT_EQ(pick.m_strCaption, "Replace species name");
        pick.m_nSelectionOne = IndexOf(pick.m_pItemsOne, pick.m_nItemsOne, "Acacia tortilis");
        pick.m_nSelectionTwo = IndexOf(pick.m_pItemsTwo, pick.m_nItemsTwo, "Acacia erioloba");
        pick.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
        static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
        return ui::Answer::Ok;
    });
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Acacia tortilis')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Acacia tortilis')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[LifeForm]) VALUES ('Acacia tortilis','Acacia','tortilis','Pmic')");
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode]) VALUES ('Acacia tortilis','L2')");
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode]) VALUES ('Acacia tortilis','L1')");
    GoTo("Acacia tortilis");
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_REPLACE_NAME));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Acacia tortilis'"), 0);
    EXPECT_EQ(Count("TaxaLiterature", "[SpeciesName]='Acacia tortilis'"), 0);
    // L2 moved over; L1, which the new name cites already, is not doubled.
    EXPECT_EQ(Count("TaxaLiterature", "[SpeciesName]='Acacia erioloba'"), 2);
    EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'"), "Pmic");
    EXPECT_EQ(Count("Species", "[SpeciesName]='Acacia erioloba'"), 2);
}

TEST_F(TaxaToolsTest, SynonymsButtonFiltersTheSynonymsAndRecordsTheStandardFilter)
{
    GoTo("Poa annua");
    Click(CTaxaFormView::IDC_SYNONYMS_BUTTON);   // disabled: no synonym
    EXPECT_TRUE(host->Messages().empty());
    view->OnShowSynonyms();
    EXPECT_EQ(host->LastText(), "For this species exists no synonym in the database.\n");
    EXPECT_EQ(host->Messages().back().caption, "No record");

    Exec("INSERT INTO [Synonyms] ([SpeciesSynonym],[Genus],[Epithet],[SpeciesValidName]) VALUES "
         "('Acacia O''Brien','Acacia','obrien','Poa annua')");
    GoTo("Acacia erioloba");
    ASSERT_TRUE(view->GetDlgItem(CTaxaFormView::IDC_SYNONYMS_BUTTON)->isEnabled());
    Click(CTaxaFormView::IDC_SYNONYMS_BUTTON);
    shelltest::Flush();
    CSynonymsFormView* synonyms = nullptr;
    for (CView* v : view->GetDocument()->GetViews())
        if (auto* s = dynamic_cast<CSynonymsFormView*>(v))
            synonyms = s;
    ASSERT_NE(synonyms, nullptr);
    EXPECT_EQ(synonyms->SynonymsSet()->m_strFilter, "[SpeciesValidName]='Acacia erioloba'");
    EXPECT_EQ(synonyms->SynonymsSet()->GetRecordCount(), 1);
    const auto state = CCommonFunctions::LoadExtendedFilterSettings(QStringLiteral("FilterStandardSynonyms"));
    EXPECT_EQ(state.editFilterOne, "Acacia erioloba");
    EXPECT_EQ(state.radioNo, 0);
    EXPECT_EQ(state.radioAnd, -1);
    CTableau catalog;
    CDBStructureFunctions::FieldCatalogSynonyms(catalog, 1);
    EXPECT_EQ(catalog.GetCellText(state.comboBoxFieldOne, 1).remove(u'[').remove(u']'), "SpeciesValidName");
    // The filter line describes the standard filter, not the stored kind.
    EXPECT_EQ(taxatest::Shown(synonyms, CSynonymsFormView::IDC_FILTER),
              CStammDatenFunktionen::FilterDescription(synonyms->SynonymsSet(), 2));
    EXPECT_TRUE(taxatest::Shown(synonyms, CSynonymsFormView::IDC_FILTER).contains("Acacia erioloba"))
        << taxatest::Shown(synonyms, CSynonymsFormView::IDC_FILTER).toStdString();

    // The second press on another taxon reuses the open view.
    view->GetParentFrame()->SetActiveView(view, true);
    GoTo("Poa annua");
    Click(CTaxaFormView::IDC_SYNONYMS_BUTTON);
    EXPECT_EQ(synonyms->SynonymsSet()->m_strFilter, "[SpeciesValidName]='Poa annua'");
    EXPECT_EQ(synonyms->SynonymsSet()->m_SpeciesSynonym, "Acacia O'Brien");
}

TEST_F(TaxaToolsTest, PhotographsButtonSaysWhenThereIsNone)
{
    GoTo("Acacia erioloba");
    view->OnShowPhotographs();
    EXPECT_EQ(host->LastText(), "For this species exists no photograph.\n");
    EXPECT_EQ(host->Messages().back().caption, "No record");
    Type(view, CTaxaFormView::IDC_SPECIES_NAME, QString());
    view->OnShowPhotographs();
    EXPECT_EQ(host->LastText(), "Message 393929: The entry in field named 'Species name' is empty.\n");
    view->OnShowSynonyms();
    EXPECT_EQ(host->LastText(), "Message 392929: The entry in field named 'Species name' is empty.\n");
}

TEST_F(TaxaToolsTest, LookUpsOpenTheServiceAddressWithTheTakenOverName)
{
    Profile().WriteString("OnlineInformation", "HostNameIndex", "names.test");
    Profile().WriteString("OnlineInformation", "HostPhotoGuideA", "guide.test");
    Profile().WriteString("OnlineInformation", "HostSpeciesSearch", "species.test");
    Exec("UPDATE [Taxa] SET [Genus]='Acacia',[Epithet]='karroo' WHERE [SpeciesName]='Poa annua'");
    GoTo("Poa annua");
    Click(CTaxaFormView::IDC_LOOKUP_INDEX);
    Click(CTaxaFormView::IDC_LOOKUP_GUIDE_A);
    Click(CTaxaFormView::IDC_LOOKUP_SPECIES);
    // A typed epithet that the form has not taken over is not used.
    Type(view, CTaxaFormView::IDC_EPITHET, "nilotica");
    Click(CTaxaFormView::IDC_LOOKUP_INDEX);
    ASSERT_EQ(host->OpenedUrls().size(), 4);
    EXPECT_EQ(host->OpenedUrls()[0], "http://names.test/ipni/simplePlantNameSearch.do?find_wholeName=Acacia+karroo");
    EXPECT_EQ(host->OpenedUrls()[1], "http://guide.test/plantdata_extern.php?para=Acacia.karroo");
    EXPECT_EQ(host->OpenedUrls()[2], "http://species.test/species/search?q=Acacia+karroo");
    EXPECT_EQ(host->OpenedUrls()[3], host->OpenedUrls()[0]);
    // The name is percent-encoded; "sp." leaves the species search with the genus alone.
    EXPECT_EQ(CTaxaFormView::LookUpAddress(CTaxaFormView::IDC_LOOKUP_SPECIES, "Acacia", "sp."),
              "http://species.test/species/search?q=Acacia");
    EXPECT_EQ(CTaxaFormView::LookUpAddress(CTaxaFormView::IDC_LOOKUP_GUIDE_A, "Acacia", "sp."),
              "http://guide.test/plantdata_extern.php?para=Acacia.sp.");
    EXPECT_EQ(CTaxaFormView::LookUpAddress(CTaxaFormView::IDC_LOOKUP_INDEX, "A&b c", "x+y#"),
              "http://names.test/ipni/simplePlantNameSearch.do?find_wholeName=A%26b%20c+x%2By%23");
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(TaxaToolsTest, ToolsWaitForUnsavedEditsAndTheCrossTableHasItsCommand)
{
    for (int id : {int(CTaxaFormView::ID_CROSS_TABLE), int(CTaxaFormView::ID_PHYLOTREE), int(CTaxaFormView::ID_IMPORT_CSV),
                   int(CTaxaFormView::ID_REPLACE_NAME), int(CTaxaFormView::ID_INSERT_FROM_OTHER)})
        EXPECT_TRUE(main->CommandState(id).m_bEnabled) << id;
    EXPECT_FALSE(main->CommandState(CTaxaFormView::ID_ANALYSES).m_bEnabled);   // in the menu, never handled
    Type(view, 1208, "typed");
    for (int id : {int(CTaxaFormView::ID_CROSS_TABLE), int(CTaxaFormView::ID_PHYLOTREE), int(CTaxaFormView::ID_CORE_FIELDS)})
        EXPECT_FALSE(main->CommandState(id).m_bEnabled) << id;
    view->OnUndo();
    host->SetFailureHandler([](const QString&) {});
    host.SkipVerify();
    EXPECT_TRUE(main->SendCommand(CTaxaFormView::ID_CROSS_TABLE));   // its dialog cancelled
}

// The questions of the name tools, to the letter; Cancel ends each of them.
TEST_F(TaxaToolsTest, TheToolsAskTheirQuestions)
{
    auto info = [this](const char* caption, const char* text) {
        host->ExpectDialog("CDialogInfo", [caption, text](ui::DialogBase& d) {
            auto& i = static_cast<CDialogInfo&>(d);
            EXPECT_EQ(i.m_strCaption, caption);
            EXPECT_EQ(i.m_strInfo, text);
            return ui::Answer::Cancel;
        });
    };
    info("Find invalid species names",
         "The function looks in [Taxa] for each record whether the species name is valid. "
         "If a species name is invalid then the record will be marked with a selection tick. "
         "Then you may control and delete each record.\nA filter will be considered.\n"
         "The process can take a little moment.\n\nDo you really want this now?");
    view->OnFindInvalidSpeciesNames();
    info("Set lifeform",
         "The function sets the value of the field \"lifeform\" if known. "
         "This will be done for all records in the current filter. "
         "The assignment of species name and lifeform is part of the compiled software. "
         "The function considers species names used by KAVRO Velmora. "
         "If there is no assignment \"species name -> lifeform\" in the background list "
         "then the default value is \"unknown\".\n\nDo you want this now?\n");
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_SET_LIFE_FORM));
    host->QueueAnswer(ui::Answer::Cancel);
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_COMPILE_PICK_LIST));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].caption, "Compile pick list");
    EXPECT_EQ(host->Messages()[0].text, "The function compiles the pick list for the species names\n"
                                        "so that only the species names that occur in the current filter\n"
                                        "will be visible in the pick list.");
    EXPECT_EQ(host->Messages()[0].buttons, ui::Buttons::OkCancel);
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Insert records from other views");
        EXPECT_EQ(dlg.m_strInfo,
                  "The function looks in views [Species], [Individuals], [Specimens], [Photographs], [Synonyms] or "
                  "[Work names] for each record in the current filter whether there is a corresponding record in "
                  "[Taxa]. If no such record can be found, a record will be added. The process can take a little "
                  "moment.\n\nDo you really want this now?");
        EXPECT_EQ(dlg.m_strSortLabel, "View");
        EXPECT_EQ(dlg.m_strComboNote, "Please, choose a view.");
        EXPECT_EQ(dlg.m_strCheckOne, "Validation check");
        EXPECT_EQ(dlg.m_strSection, "InsertFromOtherViews");
        QStringList items;
        for (int i = 0; i < dlg.m_nItems; ++i)
            items << dlg.m_pItems->GetCellText(i, 0);
        EXPECT_EQ(items, (QStringList{"Species", "Individuals", "Specimens", "Photographs", "Synonyms", "Work names"}));
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_INSERT_FROM_OTHER));
    EXPECT_EQ(host->Messages().size(), 1u);
}
