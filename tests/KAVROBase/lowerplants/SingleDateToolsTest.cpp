// The record tools of the lower-plants and animals forms: the doublet checks, the merge of
// two doublets, and the collection-number shift and trim.
#include "SingleDateFixture.h"
#include "KAVROBase/MenuPrompts.h"

#include "lowerplants/SingleDateTools.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "frames/MainFrame.h"
#include "tableau/Tableau.h"

#include <QFile>

#include <algorithm>
#include <map>

using namespace singledatetest;

namespace {

ui::Answer Ok(ui::DialogBase&)
{
    return ui::Answer::Ok;
}

} // namespace

TEST_F(SingleDateTest, TheToolsStandInTheirMenusWithTheirStatusTexts)
{
    for (int resource : {163, 148}) {
        const auto ui = CKAVROBaseApp::UiTables(resource);
        ASSERT_TRUE(ui);
        std::map<QString, std::vector<int>> menus;
        std::map<int, QString> prompts;
        for (const CMenuEntry& menu : ui->menu)
            for (const CMenuEntry& item : menu.items) {
                menus[menu.text].push_back(item.command);
                prompts[item.command] = PromptOf(item);
            }
        EXPECT_EQ(menus["&Specials"], (std::vector<int>{32901, 32920, 33021}));
        EXPECT_EQ(menus["&Im-&&Export"], (std::vector<int>{33135}));
        const std::pair<int, const char*> texts[] = {
            {32901, "Check and show duplicates of records"},
            {32920, "List duplicates of records - same Plot number, Date, Species name\n"
                    "List duplicates (Plot number,Date,Species name)"},
            {33021, "Check whether there are more than one records with the same collection number\n"
                    "Check doublets (Collection number)"},
            {33062, "Merge two records while respecting important fields"},
            {32925, "Replace a species name by another species name in case of possible key violation\n"
                    "Replace species name"},
            {33606, "Shift the collection numbers of all records in the current filter with a constant value"},
            {33102, "Remove zeros at the begin and end of the content of field {Collection number}\n"
                    "Trim zero (Collection number) "},
            {33017, "Delete all shown records in the current filter after confirmation\nDelete all shown records"},
            {33135, "Insert data from a csv-file in a defined format\nImport csv file"},
            {32885, "Remove filter expression to see all records in the database"},
            {33238, "Set a filter criterion (standard version)"},
            {32912, "Set a filter criterion (extended version)"},
            {33230, "Set the filter expression of the previous extended filter"},
            {32913, "Create a file with the current filter expression"},
            {32960, "Set select flag for all records in the current filter"},
            {32961, "Remove select flag for all records in the current filter"},
        };
        for (const auto& [command, text] : texts)
            EXPECT_EQ(prompts[command], QString::fromLatin1(text)) << resource << ' ' << command;
        const auto edit = menus["&Edit"];
        EXPECT_NE(std::find(edit.begin(), edit.end(), 33062), edit.end());
        const auto record = menus["&Record "];
        EXPECT_NE(std::find(record.begin(), record.end(), 33017), record.end());
    }
}

TEST_F(SingleDateTest, TheDoubletCheckFiltersTheTriplesAndAnEmptyDateMatchesNullAndEmptyText)
{
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2',Null,'Bryum argenteum')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2','','Bryum argenteum')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','BRYUM ARGENTEUM')");
    Open(33691);
    view->Set()->Requery();
    host->ExpectDialog("CDialogInfo", Ok);
    ASSERT_TRUE(main->SendCommand(singledate::ID_CHECK_DOUBLETS));
    // Case counts: "BRYUM ARGENTEUM" is no doublet of "Bryum argenteum".
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("There are 1 doublets.")) << host->Texts().first().toStdString();
    // The records of a Null date and of an empty text are both shown.
    EXPECT_EQ(view->RecordCount(), "2");
    EXPECT_EQ(view->Set()->GetFieldValue("[PlotNumber]").ToText(), "P2");
}

TEST_F(SingleDateTest, TheCollectionNumberCheckFindsNumbersEqualWithoutTheirBlanks)
{
    Exec("UPDATE [Animals] SET [CollectionNumber]='A12' WHERE [SpeciesName]='Bryum argenteum'");
    Exec("UPDATE [Animals] SET [CollectionNumber]='A12 ' WHERE [SpeciesName]='Parmelia sulcata'");
    Exec("UPDATE [Animals] SET [CollectionNumber]='B1' WHERE [SpeciesName]='Cladonia arbuscula'");
    Open(33695);
    host->ExpectDialog("CDialogInfo", Ok);
    ASSERT_TRUE(main->SendCommand(singledate::ID_CHECK_NUMBERS));
    EXPECT_EQ(view->RecordCount(), "2");
    EXPECT_EQ(view->Set()->m_strFilter, "[CollectionNumber]='A12' OR [CollectionNumber]='A12 '");
}

TEST_F(SingleDateTest, MergingAddsCoverAndAbundanceNotesTheOriginalsAndDeletesTheDoublet)
{
    // Two doublets made by hand in another relevé: the current one and the chosen one.
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName],[CoverTotal],[Abundance],[FieldName],"
         "[CollectionNumber]) VALUES ('P2','20240601','Bryum argenteum',12.5,'3','f1','c1')");
    Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName],[CoverTotal],[Abundance],[FieldName],"
         "[CollectionNumber],[Notes]) VALUES ('P2','20240601','Bryum argenteum',7.5,'2','f2','c2','old')");
    Open(33691);
    view->Set()->Requery();
    ASSERT_TRUE(view->Set()->FindFirst("[FieldName]='f1'"));
    view->GoToBookmark(view->Set()->GetBookmark());
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        EXPECT_EQ(dlg.m_nItems, 1);
        EXPECT_EQ(dlg.m_nComboTop, 100);
        dlg.m_nSelection = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(singledate::ID_MERGE));
    EXPECT_EQ(host->Texts().last(), "Done");
    EXPECT_EQ(Count("LowerPlants", "[FieldName]='f2'"), 0);
    EXPECT_EQ(TextOf("SELECT [CoverTotal] & '|' & [Abundance] & '|' & [Notes] FROM [LowerPlants] WHERE [FieldName]='f1'"),
              "20.0|5|f1;c1;T:12.50;Abundance:3;old;f2;c2;T:7.50;Abundance:2");
    // Now alone with its triple; a key the table no longer holds.
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(singledate::ID_MERGE));
    Exec("UPDATE [LowerPlants] SET [SpeciesName]='Bryum capillare' WHERE [FieldName]='f1'");
    ASSERT_TRUE(main->SendCommand(singledate::ID_MERGE));
    ASSERT_EQ(host->Messages().size(), 2u);
    EXPECT_EQ(host->Messages()[0].text, "There are no doublets, sorry.");
    EXPECT_EQ(host->Messages()[1].text, "Erro 208530: No record!");
    EXPECT_EQ(host->Messages()[1].caption, "no record");
}

TEST_F(SingleDateTest, AMergeTheDatabaseRefusesKeepsBothRecordsAndPassesTheErrorOn)
{
    // The joined abundance is longer than its field.
    for (const char* a : {"abcdefghijklmno", "pqrstuvwxyzabcd"})
        Exec("INSERT INTO [Animals] ([PlotNumber],[Date],[SpeciesName],[Abundance],[FieldName]) VALUES "
             "('P2','20240601','Bryum argenteum','" + QString::fromLatin1(a) + "','" + QString::fromLatin1(a) + "')");
    Open(33695);
    ASSERT_TRUE(view->Set()->FindFirst("[FieldName]='abcdefghijklmno'"));
    view->GoToBookmark(view->Set()->GetBookmark());
    host->ExpectDialog("CDialogOneComboBox", Ok);
    ASSERT_TRUE(main->SendCommand(singledate::ID_MERGE));
    ASSERT_EQ(host->Messages().size(), 2) << host->Texts().join("|").toStdString();
    EXPECT_EQ(host->Messages()[0].caption, "Error 548964: Update impossible");
    EXPECT_EQ(host->Messages()[1].text, host->Messages()[0].text);
    EXPECT_EQ(Count("Animals", "[Abundance] IN ('abcdefghijklmno','pqrstuvwxyzabcd')"), 2);
}

TEST_F(SingleDateTest, ShiftingKeepsTheSuffixAndLeavesNonNumbersAlone)
{
    const struct {
        const char* name;
        const char* before;
        const char* after;
        const char* notes;
    } cases[] = {
        {"Bryum argenteum", "12abc", "112abc", "Erroneous collection number: 12abc"},
        {"Cladonia arbuscula", "abc", "abc", ""},
        {"Parmelia sulcata", "2345", "2445", "Erroneous collection number: 2345"},
    };
    for (const auto& c : cases)
        Exec("UPDATE [Animals] SET [CollectionNumber]=" + dao::QuoteText(QString::fromLatin1(c.before))
             + " WHERE [SpeciesName]=" + dao::QuoteText(QString::fromLatin1(c.name)));
    Open(33695);
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogOneEditField&>(d);
        dlg.m_strValue = QStringLiteral("100");
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(singledate::ID_SHIFT_NUMBERS));
    for (const auto& c : cases)
        EXPECT_EQ(TextOf("SELECT [CollectionNumber] & '|' & [Notes] FROM [Animals] WHERE [SpeciesName]="
                         + dao::QuoteText(QString::fromLatin1(c.name))),
                  QString::fromLatin1(c.after) + u'|' + QString::fromLatin1(c.notes))
            << c.before;
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("AnimalsShiftCollectionNumber", "Value", ""), "100");
}

TEST_F(SingleDateTest, AShiftedNumberTheFieldRefusesIsNamedAndOkGoesOnWhileCancelTakesAllBack)
{
    // 99999999999.5 is longer than the collection number's twelve characters.
    Exec("UPDATE [Animals] SET [CollectionNumber]='99999999999' WHERE [SpeciesName]='Bryum argenteum'");
    Exec("UPDATE [Animals] SET [CollectionNumber]='2345' WHERE [SpeciesName]<>'Bryum argenteum'");
    Open(33695);
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
        host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            dlg.m_strValue = QStringLiteral("0.5");
            dlg.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        host->QueueAnswer(answer);
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(singledate::ID_SHIFT_NUMBERS));
        ASSERT_FALSE(host->Messages().empty());
        const ui::MessageRecord& refused = host->Messages().front();
        EXPECT_TRUE(refused.text.startsWith("Message 586376: Unable to replace collection number in view [Lower "
                                            "plants]\nCollection number (old): 99999999999\nCollection number "
                                            "(new): 99999999999.5\n"))
            << refused.text.toStdString();
        EXPECT_EQ(refused.buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(Count("Animals", "[CollectionNumber]='99999999999' AND [Notes] IS NULL"), 1);
        EXPECT_EQ(Count("Animals", "[CollectionNumber]='2345.5'"), answer == ui::Answer::Ok ? 2 : 0);
        EXPECT_EQ(host->LastText() == "Done", answer == ui::Answer::Ok);
    }
}

TEST_F(SingleDateTest, TrimZeroRewritesPlainNumbersOnly)
{
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"Bryum argenteum", "002345.10", "2345.1"},
        {"Cladonia arbuscula", "00120", "120"},
        {"Parmelia sulcata", "A0012", "A0012"},
    };
    for (const auto& c : cases)
        Exec("UPDATE [LowerPlants] SET [CollectionNumber]=" + dao::QuoteText(QString::fromLatin1(c.before))
             + " WHERE [SpeciesName]=" + dao::QuoteText(QString::fromLatin1(c.name)));
    Open(33691);
    ASSERT_TRUE(main->SendCommand(singledate::ID_TRIM_ZERO));
    for (const auto& c : cases)
        EXPECT_EQ(TextOf("SELECT [CollectionNumber] FROM [LowerPlants] WHERE [SpeciesName]="
                         + dao::QuoteText(QString::fromLatin1(c.name))),
                  QString::fromLatin1(c.after));
}

TEST_F(SingleDateTest, ReplacingANameThatWouldMakeADoubletChangesNothingAndListsTheClashes)
{
    Open(33691);
    auto choose = [this](const char* from, const char* to) {
        host->ExpectDialog("CDialogTwoComboBoxes", [from, to](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTwoComboBoxes&>(d);
            dlg.m_nSelectionOne = dlg.m_pItemsOne->FindRowWithText(QString::fromLatin1(from), 0, dlg.m_nItemsOne - 1);
            dlg.m_nSelectionTwo = dlg.m_pItemsTwo->FindRowWithText(QString::fromLatin1(to), 0, dlg.m_nItemsTwo - 1);
            dlg.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& d) {
            static_cast<CDialogOnePassWord&>(d).m_strWord = QStringLiteral("Swivorn");
            return ui::Answer::Ok;
        });
    };
    // P1 holds both names: the replacement would make two records of one triple.
    choose("Bryum argenteum", "Cladonia arbuscula");
    ASSERT_TRUE(main->SendCommand(singledate::ID_REPLACE_NAME));
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().last().endsWith("\nP1 20240601")) << host->Texts().last().toStdString();
    EXPECT_EQ(Count("LowerPlants", "[SpeciesName]='Bryum argenteum'"), 1);
    host->ClearMessages();
    // The name of another plot makes no doublet; the form shows the new name.
    GoTo("Bryum argenteum");
    choose("Bryum argenteum", "Parmelia sulcata");
    ASSERT_TRUE(main->SendCommand(singledate::ID_REPLACE_NAME));
    EXPECT_EQ(host->Texts().last(), "Done");
    EXPECT_EQ(Count("LowerPlants", "[SpeciesName]='Parmelia sulcata'"), 2);
    EXPECT_EQ(Count("Animals", "[SpeciesName]='Parmelia sulcata'"), 1);
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "Parmelia sulcata");
}

TEST_F(SingleDateTest, ACollectionNumberRunOfThreeFiltersEveryStoredText)
{
    Exec("UPDATE [LowerPlants] SET [CollectionNumber]='A12' WHERE [SpeciesName]='Bryum argenteum'");
    Exec("UPDATE [LowerPlants] SET [CollectionNumber]='A12' WHERE [SpeciesName]='Cladonia arbuscula'");
    Exec("UPDATE [LowerPlants] SET [CollectionNumber]=' A12' WHERE [SpeciesName]='Parmelia sulcata'");
    Open(33691);
    host->ExpectDialog("CDialogInfo", Ok);
    ASSERT_TRUE(main->SendCommand(singledate::ID_CHECK_NUMBERS));
    EXPECT_EQ(view->RecordCount(), "3");
    EXPECT_TRUE(view->Set()->m_strFilter.contains("[CollectionNumber]=' A12'")) << view->Set()->m_strFilter.toStdString();
}

TEST_F(SingleDateTest, TheDoubletListIgnoresTheFilterAndCountsEveryPair)
{
    for (int i = 0; i < 2; ++i)
        Exec("INSERT INTO [Animals] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1','20240601','Bryum argenteum')");
    Open(33695);
    view->Set()->m_strFilter = QStringLiteral("[PlotNumber]='P2'");
    view->Set()->Requery();
    ASSERT_TRUE(main->SendCommand(singledate::ID_LIST_DOUBLETS));
    shelltest::Flush();
    bool analyse = false;
    for (CView* v : view->GetDocument()->GetViews())
        analyse = analyse || v->inherits("CAnalyseView");
    EXPECT_TRUE(analyse);
    const CTableau* shown = &view->KitTableau();
    EXPECT_EQ(shown->GetCellText(0, 0), "Following constellations (Plot number, Date, Species name) are doublets.");
    EXPECT_EQ(shown->GetCellText(2, 2), "Bryum argenteum");
    EXPECT_EQ(shown->GetCellText(3, 2), "Bryum argenteum");
    EXPECT_EQ(shown->GetCellText(4, 0), "There are 2 doublets");
}

class SingleDateImportTest : public SingleDateTest {
protected:
    void Import(const QByteArray& content)
    {
        const QString path = db.File("lower.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(singledate::ID_IMPORT));
    }
};

TEST_F(SingleDateImportTest, RowsInsertOrUpdateByTripleAndMakeTheirReleveOnce)
{
    Open(33691);
    Import("Plot number;Date;Species name;Cover total;Notes\r\n"
           "P1;20240601;Bryum argenteum;3.5;seen\r\n"
           "N7;20240701;Tortula o'ruralis;1;\r\n"
           "N7;20240701;Tortula o'ruralis;2;again\r\n");
    EXPECT_EQ(host->LastText(), "Done\n1 new record has been inserted.\n2 records have been updated.");
    EXPECT_EQ(Count("LowerPlants", "[SpeciesName]='Bryum argenteum' AND [CoverTotal]=3.5 AND [Notes]='seen'"), 1);
    // The apostrophe stays as typed, in the record, its key and the work name; no second spelling.
    EXPECT_EQ(Count("LowerPlants", "[SpeciesName]='Tortula o''ruralis' AND [CoverTotal]=2 "
                                   "AND [FieldName]='Tortula o''ruralis'"),
              1);
    EXPECT_EQ(Count("LowerPlants", QString::fromUtf8("[SpeciesName] LIKE '*\u00b4*'")), 0);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='N7' AND [Date]='20240701' AND [ReleveNumber]='N7.20240701' AND "
                               "[ResponsiblePerson]='unknown' AND [Fieldbook]='unknown'"),
              1);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Tortula o''ruralis'"), 1);
    EXPECT_EQ(Count("WorkNames", QString::fromUtf8("[SpeciesName] LIKE '*\u00b4*'")), 0);
    // A missing key column or an empty plot number writes nothing.
    const long before = Count("LowerPlants");
    Import("Plot number;Species name\r\nP1;Bryum capillare\r\n");
    EXPECT_TRUE(host->Texts().contains("Message 641684: The keyword Date can't be found.\nPlease, check your import file."));
    EXPECT_EQ(host->LastText(), "Done\nNo record has been inserted.\nNo record has been updated.");
    Import("Plot number;Date;Species name\r\nP1;20240602;Bryum capillare\r\n;20240602;Bryum capillare\r\n");
    EXPECT_TRUE(host->Texts().join("|").contains("In row 2 there is an empty plot number."));
    EXPECT_EQ(Count("LowerPlants"), before);
    Import("Plot number;Date;Species name\r\nP1;20240602;Bryum capillare\r\nP1;;Bryum capillare\r\n");
    EXPECT_TRUE(host->Texts().contains(QString::fromUtf8("In row 2 there is an empty date. A relev\u00e9 needs a date. Please, check the import file.")));
    EXPECT_EQ(Count("LowerPlants"), before);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P1' AND ([Date] IS NULL OR [Date]='')"), 0);
}

TEST_F(SingleDateImportTest, ARecordTheEngineRefusesEndsTheImportWithTheEnginesMessageAlone)
{
    Open(33691);
    const long before = Count("LowerPlants");
    Exec("CREATE TRIGGER [RefuseLowerPlant] BEFORE INSERT ON [LowerPlants] WHEN NEW.[SpeciesName]='Refused moss' "
         "BEGIN SELECT RAISE(ABORT, 'moss refused here'); END");
    Import("Plot number;Date;Species name\r\nP1;20240601;Bryum capillare\r\nP1;20240601;Refused moss\r\n");
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].contains("moss refused here")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Done")) << texts[0].toStdString();
    EXPECT_EQ(Count("LowerPlants"), before);
}

TEST_F(SingleDateTest, CtrlQHasNoCommandAndAnUnlinkableConditionTableIsRefusedInEitherView)
{
    for (int command : {33691, 33695}) {
        Open(command);
        EXPECT_FALSE(Enabled(33051)) << command;
        EXPECT_TRUE(Enabled(singledate::ID_LIST_DOUBLETS)) << command;
        EXPECT_NE(main->MenuAction(33715), nullptr) << command;   // "Short manual A"
        // A condition on a table the views cannot link.
        host->ClearMessages();
        EXPECT_EQ(view->Kit().MarkCondition("[Specimens]", "[ID]>0", "SelectionTemp"), "ErrorCaseError");
        EXPECT_EQ(host->Texts(), QStringList({"Error 173374: Case not mentioned so long"})) << command;
    }
}

TEST_F(SingleDateTest, MergedAbundancesAddOnlyWhenBothBeginWithADigit)
{
    const struct {
        const char* current;
        const char* other;
        const char* merged;
    } cases[] = {
        {"3", "4.5", "7"},     {"3", "few", "3+few"}, {"", "few", "few"},
        {" 3", "2", "3+2"},    {"3", " 2", "3+2"},    {"+3", "2", "+3+2"},
        {"0", "2", "0+2"},     {"12a", "3", "15"},
    };
    Open(33695);
    for (const auto& c : cases) {
        Exec("DELETE FROM [Animals] WHERE [SpeciesName]='Bryum capillare'");
        for (const auto& [abundance, field] : {std::pair{c.current, "f1"}, std::pair{c.other, "f2"}})
            Exec("INSERT INTO [Animals] ([PlotNumber],[Date],[SpeciesName],[Abundance],[FieldName]) VALUES "
                     "('P2','20240601','Bryum capillare','" + QString::fromLatin1(abundance) + "','"
                 + QString::fromLatin1(field) + "')");
        view->Set()->Requery();
        ASSERT_TRUE(view->Set()->FindFirst("[FieldName]='f1'"));
        view->GoToBookmark(view->Set()->GetBookmark());
        host->ExpectDialog("CDialogOneComboBox", Ok);
        ASSERT_TRUE(main->SendCommand(singledate::ID_MERGE));
        EXPECT_EQ(TextOf("SELECT [Abundance] FROM [Animals] WHERE [SpeciesName]='Bryum capillare'"), c.merged)
            << '"' << c.current << "\" \"" << c.other << '"';
        EXPECT_EQ(Count("Animals", "[SpeciesName]='Bryum capillare'"), 1);
    }
}

TEST_F(SingleDateTest, DeletingEveryRecordLeavesOneNewRecordWhosePlotTheNewRecordRulesChoose)
{
    Open(33691);
    // Without the plot "unspecified" the new record takes the first plot.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='unspecified'");
    view->Set()->m_strFilter = "[FieldName]='fn'";
    view->Set()->Requery();
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_bPreview = 0;
        dlg.m_strWord = "Zapnik";
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CSingleDateFormView::ID_DELETE_ALL));
    EXPECT_EQ(host->Texts().last(), "Done");
    EXPECT_EQ(Count("LowerPlants", "True"), 1);
    EXPECT_EQ(TextOf("SELECT [PlotNumber] & '|' & [FieldName] & '|' & [SpeciesName] FROM [LowerPlants]"),
              "P1|unspecified|unspecified");
    EXPECT_EQ(view->RecordCount(), "1");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_PLOT_NUMBER), "P1");
}

TEST_F(SingleDateTest, TheListsRandomSelectionMarksItsOwnTableAnnouncesManyAndSaysDone)
{
    for (int command : {33691, 33695}) {
        Open(command);
        ASSERT_NE(list, nullptr);
        Exec("UPDATE [LowerPlants] SET [Selection]=False");
        Exec("UPDATE [Animals] SET [Selection]=False");
        shelltest::HintCopies probe;
        view->GetDocument()->AddView(&probe);
        view->GetParentFrame()->SetActiveView(list, true);
        host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
            static_cast<CDialogOneEditField&>(d).m_strValue = QStringLiteral("2");
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(33165));
        view->GetDocument()->RemoveView(&probe);
        EXPECT_EQ(probe.codes, std::vector<int>{CH_EDIT_MANY}) << command;
        EXPECT_EQ(Count(Table(), "[Selection]=True"), 2) << command;
        EXPECT_EQ(Count(command == 33691 ? "Animals" : "LowerPlants", "[Selection]=True"), 0) << command;
        ASSERT_EQ(host->Messages().size(), 1u) << command;
        EXPECT_EQ(host->Messages()[0].text, "Done");
        EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    }
}

TEST_F(SingleDateTest, MoreThanFortyDoubletsPutTheFirstFortyIntoTheFilter)
{
    for (int i = 0; i < 45; ++i) {
        const QString name = QString::asprintf("D%02d", i);
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('" + name + "')");
        for (int k = 0; k < 2; ++k)
            Exec("INSERT INTO [LowerPlants] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P2','20240601','" + name + "')");
    }
    Open(33691);
    view->Set()->Requery();
    host->ExpectDialog("CDialogInfo", Ok);
    ASSERT_TRUE(main->SendCommand(singledate::ID_CHECK_DOUBLETS));
    EXPECT_EQ(host->Texts(),
              QStringList{"There are 45 doublets.\n\nThe first 40 records are put in the filter to look at differences "
                          "and to decide whether the record is to delete or to edit.\n\nYou get a complete list of all "
                          "doublets if you call the menu item [List doublets]"});
    EXPECT_EQ(view->RecordCount(), "80");
    EXPECT_TRUE(view->Set()->m_strFilter.contains("'D39'"));
    EXPECT_FALSE(view->Set()->m_strFilter.contains("'D40'"));
}

TEST_F(SingleDateTest, AShiftValueIsAskedAgainUntilItIsANumberAndShiftedNotesKeepTheirText)
{
    Exec("UPDATE [LowerPlants] SET [CollectionNumber]='10000',[Notes]='  seen  ' WHERE [SpeciesName]='Bryum argenteum'");
    Exec("UPDATE [LowerPlants] SET [CollectionNumber]='0' WHERE [SpeciesName]='Cladonia arbuscula'");
    Open(33691);
    for (const char* value : {"", "  ", "0.0005", "-7900"})
        host->ExpectDialog("CDialogOneEditField", [value](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            dlg.m_strValue = QString::fromLatin1(value);
            dlg.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    ASSERT_TRUE(main->SendCommand(singledate::ID_SHIFT_NUMBERS));
    EXPECT_EQ(host->Texts(), (QStringList{"An empty value is not a valid entry!\nPlease try again.",
                                          "The entry isn't a numeric value!\nPlease try again.",
                                          "The entry isn't a numeric value!\nPlease try again.", "Done"}));
    EXPECT_EQ(TextOf("SELECT [CollectionNumber] & '|' & [Notes] FROM [LowerPlants] WHERE [SpeciesName]='Bryum argenteum'"),
              "2100|seen; Erroneous collection number: 10000");
    // 0 is not shifted and keeps its empty notes.
    EXPECT_EQ(TextOf("SELECT [CollectionNumber] & '|' & [Notes] FROM [LowerPlants] WHERE [SpeciesName]='Cladonia arbuscula'"),
              "0|");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("LowerPlantsShiftCollectionNumber", "Value", ""), "-7900");
}
