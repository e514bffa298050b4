// The species form's show, edit and save protocol: showing mends a record's co-ordinates,
// a stored term outside its list shows "unknown", the cover sum and colours, the key rules
// of save, placeholders of new records, a copy made whole or not at all, and the
// type-ahead over the work names.
#include "SpeciesFixture.h"

#include "views/LinkedRecords.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"

#include "framework/DataExchange.h"

#include <QApplication>
#include <QLabel>

using namespace speciestest;

TEST_F(SpeciesTest, ShowingARecordWritesNothingAndATermOutsideItsListIsShownAndSavedAsStored)
{
    const QString where = QStringLiteral(" FROM [Species] WHERE [SpeciesName]='Acacia erioloba'");
    // The first record: co-ordinates 1/2 beside its plot's 10.5/20.5.
    ASSERT_EQ(view->SpeciesSet()->m_SpeciesName, "Acacia erioloba");
    EXPECT_EQ(TextOf("SELECT [Latitude]" + where), "1");

    // Shown again, as after a move: nothing is written; a stored term outside its list gets
    // the tip and is shown as it is stored.
    Exec("UPDATE [Species] SET [LifeForm]=' oddterm ' WHERE [SpeciesName]='Acacia erioloba'");
    view->SpeciesSet()->Move(0);
    QStringList tips;
    host->ExpectDialog("CDialogInfo", [&tips](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        tips << info.m_strCaption + u'|' + info.m_strInfo;
        return ui::Answer::Ok;
    });
    view->ShowRecord();
    EXPECT_EQ(tips, QStringList{"Tip for data cleaning B|Invalid entry in database [field]\nLife form:\noddterm\n"
                                "Please clean your data"});
    EXPECT_EQ(TextOf("SELECT [Latitude]" + where), "1");
    EXPECT_EQ(TextOf("SELECT [Longitude]" + where), "2");
    EXPECT_EQ(Shown(1398), "oddterm");
    EXPECT_EQ(TextOf("SELECT [LifeForm]" + where), " oddterm ");
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'|').toStdString();

    // A save of another field keeps the stored term (the record shown again gives the tip).
    Type(CSpeciesFormView::IDC_ABUNDANCE, "3");
    ASSERT_TRUE(view->IsFormModified());
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [LifeForm]" + where), "oddterm");
    EXPECT_EQ(TextOf("SELECT [Abundance]" + where), "3");
    // A save on the same plot keeps the record's own co-ordinates.
    EXPECT_EQ(TextOf("SELECT [Latitude]" + where), "1");
    EXPECT_EQ(TextOf("SELECT [Longitude]" + where), "2");
}

TEST_F(SpeciesTest, ARecordMovedToAnotherPlotTakesThatPlotsCentreOnSave)
{
    const QString where = QStringLiteral(" FROM [Species] WHERE [SpeciesName]='Acacia erioloba'");
    ASSERT_EQ(view->SpeciesSet()->m_SpeciesName, "Acacia erioloba");
    Exec("UPDATE [Plots] SET [LatiDecimalDegreeCenterPoint]=30.5, [LongDecimalDegreeCenterPoint]=40.5 "
         "WHERE [PlotNumber]='P2'");
    Type(CSpeciesFormView::IDC_PLOT_NUMBER, "P2");
    ASSERT_TRUE(view->OnSave());
    EXPECT_EQ(TextOf("SELECT [PlotNumber]" + where), "P2");
    EXPECT_EQ(TextOf("SELECT [Latitude]" + where), "30.5");
    EXPECT_EQ(TextOf("SELECT [Longitude]" + where), "40.5");
}

TEST_F(SpeciesTest, TheRootTypeBoxListsItsTermsAlphabetically)
{
    auto* roots = qobject_cast<QComboBox*>(view->GetDlgItem(1402));
    ASSERT_NE(roots, nullptr);
    QStringList terms;
    for (int i = 0; i < roots->count(); ++i)
        terms << roots->itemText(i);
    EXPECT_EQ(terms, (QStringList{"horizontal", "storeys", "superficial", "tap", "transverse", "unknown"}));
}

TEST_F(SpeciesTest, LeavingALayerCoverShowsTheSumAndTheKeyAndHeaderFieldsHaveTheirColours)
{
    GoTo("Poa annua");
    Type(1051, "2.5");
    Type(1064, "abc");
    Type(1053, "1");
    view->OnKillFocus(1053);
    EXPECT_EQ(Shown(CSpeciesFormView::IDC_COVER_SUM), "3.50");

    for (int id : {1000, 1002})
        EXPECT_EQ(view->GetDlgItem(id)->palette().color(QPalette::Base), QColor(240, 240, 255)) << id;
    for (int id : {1992, 1993, 1966})
        EXPECT_EQ(view->GetDlgItem(id)->palette().color(QPalette::Base), QColor(240, 255, 240)) << id;
    EXPECT_EQ(view->HeaderBar().sortInfo->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(view->HeaderBar().sortInfo->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(SpeciesTest, LeavingThePlotNumberAndTheNameTakesTheFieldsAsTyped)
{
    GoTo("Poa annua");
    QWidget* plot = view->GetDlgItem(CSpeciesFormView::IDC_PLOT_NUMBER);
    plot->setEnabled(true);
    Type(CSpeciesFormView::IDC_PLOT_NUMBER, " P2");
    host->ClearMessages();
    EXPECT_FALSE(view->OnKillFocus(CSpeciesFormView::IDC_PLOT_NUMBER));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("The input is not a valid plot number.\n"));
    EXPECT_TRUE(plot->isEnabled());
    Type(CSpeciesFormView::IDC_PLOT_NUMBER, "P2");
    EXPECT_TRUE(view->OnKillFocus(CSpeciesFormView::IDC_PLOT_NUMBER));
    EXPECT_FALSE(plot->isEnabled());

    // Only an empty field name takes the species name; blanks are a field name.
    Type(CSpeciesFormView::IDC_FIELD_NAME, "   ");
    view->OnKillFocus(CSpeciesFormView::IDC_SPECIES_NAME);
    EXPECT_EQ(Shown(CSpeciesFormView::IDC_FIELD_NAME), "   ");
    Type(CSpeciesFormView::IDC_FIELD_NAME, "");
    view->OnKillFocus(CSpeciesFormView::IDC_SPECIES_NAME);
    EXPECT_EQ(Shown(CSpeciesFormView::IDC_FIELD_NAME), "Poa annua");
}

TEST_F(SpeciesTest, SaveRefusesAnEmptyNameAndABrokenKeyAndTakesTheWorkNamesSpelling)
{
    GoTo("Poa annua");
    struct Case {
        const char* typed;
        const char* message;   // empty: saved
        const char* stored;
    } cases[] = {
        {"", "The name must not be empty.\nPlease type or select a name\nand retry to save the record.", "Poa annua"},
        {"Stipa capensis",
         "The key constellation (Plot number,Date,Species name) must be unique!\nThis is not true in this special "
         "case.\nPlease, edit the record and try again.",
         "Poa annua"},
        {"poa BULBOSA",
         "Caution! The entered name and an already existing work name\ndiffer only in upper and lower letters. "
         "The existing name will be used.",
         "Poa bulbosa"},
    };
    for (const Case& c : cases) {
        host->ClearMessages();
        view->OnUndo();
        Type(CSpeciesFormView::IDC_SPECIES_NAME, QString::fromLatin1(c.typed));
        // The type-ahead completes; the user's text stands as typed.
        Edit(CSpeciesFormView::IDC_SPECIES_NAME)->setText(QString::fromLatin1(c.typed));
        view->OnSave();
        ASSERT_FALSE(host->Texts().isEmpty()) << c.typed;
        EXPECT_EQ(host->Texts().first(), QString::fromLatin1(c.message));
        EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, QString::fromLatin1(c.stored)) << c.typed;
    }
    EXPECT_EQ(Count("Species", "[SpeciesName]='Poa bulbosa' AND [PlotNumber]='P1'"), 1);
}

TEST_F(SpeciesTest, NewRecordsTakeTheFirstFreePlaceholderOfTheirReleve)
{
    const struct {
        QStringList present;
        const char* next;
    } cases[] = {
        {{}, "new"},
        {{"new"}, "new1"},
        {{"new", "new1"}, "new2"},
        // The shared counter keeps the letters in front: new9 is followed by new10.
        {{"new", "new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8", "new9"}, "new10"},
    };
    for (const auto& c : cases) {
        Exec("DELETE FROM [Species] WHERE [PlotNumber]='P2' AND [SpeciesName] LIKE 'ne*'");
        for (const QString& p : c.present)
            AddSpecies("P2", "20240601", p);
        EXPECT_EQ(CSpeciesFormView::FreePlaceholder("P2", "20240601"), QString::fromLatin1(c.next));
    }
    // A new record of the form would have no date and so no relevé: it is refused, and the
    // copy of the header adds the species to the relevé shown.
    GoTo("Poa bulbosa");
    const long before = Count("Species");
    host->ClearMessages();
    EXPECT_FALSE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(Count("Species"), before);
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_EQ(host->Texts().first(), QString::fromUtf8("A relevé needs a date.\nPlease use Copy record (header only) "
                                                       "(Ctrl B) on a species record of the relevé: the copy keeps "
                                                       "its plot number and date."));
    ASSERT_TRUE(view->RecordNewOrCopy(4, true));
    EXPECT_EQ(Count("Species"), before + 1);
    EXPECT_EQ(view->SpeciesSet()->m_PlotNumber, "P2");
    EXPECT_EQ(view->SpeciesSet()->m_Date, "20240601");
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "new10");   // new to new9 are the relevé's
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new' AND [PicklistSpecies]=True"), 1);
    // A record that has no date itself gives copies without one: refused as well, with the
    // way out for the record shown, which then copies.
    Exec("UPDATE [Species] SET [Date]='' WHERE [SpeciesName]='new'");
    view->SpeciesSet()->Requery();
    GoTo("new");
    for (int copy : {2, 4}) {
        host->ClearMessages();
        EXPECT_FALSE(view->RecordNewOrCopy(copy, true));
        EXPECT_EQ(Count("Species"), before + 1);
        EXPECT_EQ(host->Texts(), QStringList{QString::fromUtf8(
                                     "A relevé needs a date.\nThe record shown has no date. Please give it the date "
                                     "of its relevé first (double-click the field Date, type the date and save the "
                                     "record), then copy it.")});
    }
    // Where the relevé itself has no date (as a carried old file's may), a date typed into
    // the record would leave it outside every relevé: the message sends the user to the
    // relevé's own date.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '', 'P2.')");
    for (int copy : {2, 4}) {
        host->ClearMessages();
        EXPECT_FALSE(view->RecordNewOrCopy(copy, true));
        EXPECT_EQ(Count("Species"), before + 1);
        EXPECT_EQ(host->Texts(), QStringList{QString::fromUtf8(
                                     "A relevé needs a date.\nThe record shown has no date, and its relevé has none "
                                     "either. Please give the relevé its date first (in the relevé form: type the "
                                     "date into the field Date and save the relevé; its species records take the "
                                     "date), then copy the record.")});
    }
    Exec("DELETE FROM [Releves] WHERE [ReleveNumber]='P2.'");
    QWidget* date = view->GetDlgItem(CSpeciesFormView::IDC_DATE);
    ASSERT_FALSE(date->isEnabled());
    view->OnDoubleClick(date->mapTo(view->Page(), date->rect().center()));
    ASSERT_TRUE(date->isEnabled());
    Type(CSpeciesFormView::IDC_DATE, "20240601");
    host->ClearMessages();
    ASSERT_TRUE(view->OnSave()) << host->Texts().join(u'|').toStdString();
    ASSERT_TRUE(view->RecordNewOrCopy(2, true)) << host->Texts().join(u'|').toStdString();
    EXPECT_EQ(Count("Species"), before + 2);
    EXPECT_EQ(view->SpeciesSet()->m_Date, "20240601");
}

TEST_F(SpeciesTest, ANewRecordOfAReleveWithoutPlotMakesThePlotAsThePlotsFormDoes)
{
    // The link of another view in input mode makes the species record of plot P9, which
    // has no plot record yet; the plot comes first, with the plots form's defaults.
    ASSERT_EQ(Count("Plots", "[PlotNumber]='P9'"), 0);
    bool created = false;
    ASSERT_TRUE(MarkTargetRecordsForLink(*view->SpeciesSet(), linked::kSpecies,
                                         "[PlotNumber]='P9' AND [Date]='20240701'", true, "P9", "20240701",
                                         QString(), "FilterSpeciesKindOf", "FilterNoSpecies", created));
    EXPECT_TRUE(created);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P9'"), 1);
    EXPECT_EQ(TextOf("SELECT [Country] FROM [Plots] WHERE [PlotNumber]='P9'"), "unknown");
    EXPECT_EQ(TextOf("SELECT [Altitude] FROM [Plots] WHERE [PlotNumber]='P9'"), "-999");
    EXPECT_EQ(TextOf("SELECT [SpeciesName] FROM [Species] WHERE [PlotNumber]='P9' AND [Date]='20240701'"), "new");
    // A plot that exists is not made again.
    created = false;
    ASSERT_TRUE(MarkTargetRecordsForLink(*view->SpeciesSet(), linked::kSpecies,
                                         "[PlotNumber]='P2' AND [Date]='20240702'", true, "P2", "20240702",
                                         QString(), "FilterSpeciesKindOf", "FilterNoSpecies", created));
    EXPECT_TRUE(created);
    EXPECT_EQ(Count("Plots", "[PlotNumber]='P2'"), 1);
    // A relevé without a date has no records to link to: none is made.
    const long before = Count("Species");
    host->ClearMessages();
    EXPECT_FALSE(MarkTargetRecordsForLink(*view->SpeciesSet(), linked::kSpecies, "[PlotNumber]='P2' AND [Date]=''",
                                          true, "P2", "", QString(), "FilterSpeciesKindOf", "FilterNoSpecies",
                                          created));
    EXPECT_EQ(Count("Species"), before);
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts().first().startsWith(QString::fromUtf8("A relevé needs a date.\n")));
}

TEST_F(SpeciesTest, ACopyIsCompleteOrAbsent)
{
    GoTo("Poa annua");
    Exec("UPDATE [Species] SET [Abundance]='7', [2ndFieldName]='second' WHERE [SpeciesName]='Poa annua'");
    view->SpeciesSet()->Move(0);
    ASSERT_TRUE(view->RecordNewOrCopy(2, true));
    EXPECT_EQ(view->SpeciesSet()->m_SpeciesName, "new");
    EXPECT_EQ(view->SpeciesSet()->m_Date, "20240601");
    EXPECT_EQ(view->SpeciesSet()->m_Abundance, "7");
    EXPECT_EQ(view->SpeciesSet()->m_2ndFieldName, "second");
    EXPECT_EQ(view->SpeciesSet()->m_FieldName, "");

    // A store that the database refuses leaves no record behind, not even one with the
    // source's key.
    GoTo("Poa annua");
    const long before = Count("Species");
    Exec("CREATE TRIGGER [refuse] AFTER INSERT ON [Species] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    host->ClearMessages();
    EXPECT_FALSE(view->RecordNewOrCopy(2, true));
    EXPECT_EQ(Count("Species"), before);
    EXPECT_EQ(Count("Species", "[SpeciesName]='Poa annua'"), 1);
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().last().startsWith("Error 873987:\n"));
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new1'"), 0);
}

TEST_F(SpeciesTest, TypeAheadCompletesFromTenThousandWorkNamesWithQuotesDoubled)
{
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        for (int i = 0; i < 10000; ++i)
            db.Execute(QStringLiteral("INSERT INTO [WorkNames] ([SpeciesName],[PicklistSpecies]) VALUES ('Genus%1 x',True)")
                           .arg(i, 5, 10, QLatin1Char('0')));
        db.CommitTrans();
    }
    view->PickList()->Requery();
    GoTo("Poa annua");
    QLineEdit* name = Edit(CSpeciesFormView::IDC_SPECIES_NAME);
    struct Case {
        const char* typed;
        const char* shown;
        const char* proposalA;
        const char* proposalB;
    } cases[] = {
        {"genus0500", "Genus05000 x", "Genus04999 x", "Genus05001 x"},
        {"Poa b", "Poa bulbosa", "Poa annua", "Poa pratensis"},
        {"O'H", "O'Hara grass", "Genus09999 x", "Poa annua"},
        {"Zz", "Zz", "", ""},
    };
    for (const Case& c : cases) {
        view->OnUndo();
        Type(CSpeciesFormView::IDC_SPECIES_NAME, QString::fromLatin1(c.typed));
        EXPECT_EQ(name->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(view->Proposal(0), QString::fromLatin1(c.proposalA)) << c.typed;
        EXPECT_EQ(view->Proposal(1), QString::fromLatin1(c.proposalB)) << c.typed;
        EXPECT_TRUE(view->IsFormModified());
        if (QString::fromLatin1(c.shown) != QString::fromLatin1(c.typed)) {
            EXPECT_EQ(name->selectedText(), QString::fromLatin1(c.shown).mid(int(strlen(c.typed))));
        }
    }
    // Deleting the last character does not complete again.
    view->OnUndo();
    Type(CSpeciesFormView::IDC_SPECIES_NAME, "Poa b");
    Type(CSpeciesFormView::IDC_SPECIES_NAME, "Poa bulbos");
    EXPECT_EQ(name->text(), "Poa bulbos");
}

TEST_F(SpeciesTest, CtrlDownAndUpStepThroughThePickListAndThePlots)
{
    GoTo("Poa annua");
    QLineEdit* name = Edit(CSpeciesFormView::IDC_SPECIES_NAME);
    name->setFocus();
    QApplication::setActiveWindow(main);
    view->OnNextOrPreviousValue(true);
    if (view->focusWidget() != name)
        GTEST_SKIP() << "no focus in this platform";
    EXPECT_EQ(name->text(), "Poa bulbosa");
    EXPECT_EQ(view->Proposal(0), "Poa annua");
    view->OnNextOrPreviousValue(false);
    view->OnNextOrPreviousValue(false);
    EXPECT_EQ(name->text(), "O'Hara grass");
}

TEST_F(SpeciesTest, F7RepeatsTheNumericalArrangementWithTheStoredNumbersEvenWhileModified)
{
    Profile(CKAVROBaseApp::kProgramName).WriteInt("ArrangeNumOrderSpecies", "FieldOne", 1);
    Profile(CKAVROBaseApp::kProgramName).WriteInt("ArrangeNumOrderSpecies", "FieldTwo", 10);
    Type(CSpeciesFormView::IDC_ABUNDANCE, "x");
    ASSERT_TRUE(view->IsFormModified());
    EXPECT_FALSE(Enabled(33091));
    EXPECT_TRUE(Enabled(33090));
    view->OnUndo();
    ASSERT_TRUE(main->SendCommand(33090));
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa annua'"), "11");
    EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [Species] WHERE [SpeciesName]='Poa bulbosa'"), "12");
    EXPECT_EQ(view->SpeciesSet()->m_strSort, "[NumericOrder],[Date]");
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(SpeciesTest, TheTaxaAndSpecimensButtonsTellWhatIsMissing)
{
    GoTo("Poa annua");
    view->OnLinkButton(CSpeciesFormView::IDC_TAXA);
    EXPECT_EQ(host->LastText(), "There is no information about this species name.");

    view->OnLinkButton(CSpeciesFormView::IDC_SPECIMENS);
    EXPECT_TRUE(host->LastText().startsWith("The entry in dialog field named [Collection number] ist empty.\n"));
    Edit(CSpeciesFormView::IDC_COLLECTION_NUMBER)->setText("K'1");
    host->QueueAnswer(ui::Answer::Cancel);
    view->OnLinkButton(CSpeciesFormView::IDC_SPECIMENS);
    EXPECT_EQ(host->Messages().back().caption, "No record");
    EXPECT_EQ(host->LastText(), "For this collection number exists no detail.\n"
                                "Do want a new record in table [Specimens]?\n");
    EXPECT_EQ(host->Messages().back().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='K''1'"), 0);
    view->OnLinkButton(CSpeciesFormView::IDC_SPECIMENS);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='K''1' AND [SpeciesName]='Poa annua'"), 1);
}

// The first record of an empty table: its plot number and field name are "unspecified".
TEST_F(SpeciesTest, DeletingEveryShownRecordLeavesOneRecordOfTheUnspecifiedPlotAndFieldName)
{
    view->SpeciesSet()->m_strFilter = "[ID]>0";
    view->SpeciesSet()->Requery();
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Delete all records in the current filter");
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    main->SendCommand(CSpeciesFormView::ID_DELETE_ALL);
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_EQ(Count("Species", "[PlotNumber]='unspecified' AND [FieldName]='unspecified' AND [Date]=''"), 1);
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages().back().text, "Done");
    EXPECT_EQ(host->Messages().back().caption, "Delete all records");
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "FilterSpeciesKindOf"),
              "FilterNoSpecies");

    host->ClearMessages();
    main->SendCommand(CSpeciesFormView::ID_DELETE);
    EXPECT_EQ(host->Texts(), QStringList{"The only record cannot be deleted."});
    EXPECT_EQ(Count("Species"), 1);
}

class SpeciesEmptyTableTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

TEST_F(SpeciesEmptyTableTest, OpeningTheFormOnAnEmptyTableAddsTheFirstRecordWithItsDefaults)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    ASSERT_TRUE(main->SendCommand(32981));
    shelltest::Flush();
    EXPECT_EQ(TextOf("SELECT [PlotNumber] || '|' || [Date] || '|' || [SpeciesName] || '|' || [FieldName] || '|' || "
                     "[Abundance] || '|' || [CollectionNumber] || '|' || [LifeForm] || '|' || [Birdview] FROM [Species]"),
              "unspecified||unspecified|unspecified| | |unknown|0.0");
    EXPECT_EQ(Count("Species"), 1);
}

TEST_F(SpeciesTest, ShowingANegativeCoverALargeSizeAndAVeryLowOrderShowsZero)
{
    Exec("UPDATE [Species] SET [00000005]=-1,[Height]=32000,[Diameter]=31999,[NumericOrder]=-2000000 "
         "WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Species] SET [NumericOrder]=2.5 WHERE [SpeciesName]='Stipa capensis'");
    view->SpeciesSet()->Requery();
    GoTo("Poa annua");
    EXPECT_EQ(Shown(1051), "0.00");
    EXPECT_EQ(Shown(1073), "0");
    EXPECT_EQ(Shown(1075), "31999");
    EXPECT_EQ(view->HeaderBar().numericalOrder->text(), "0");
    GoTo("Stipa capensis");
    EXPECT_EQ(view->HeaderBar().numericalOrder->text(), "2.5");
}

TEST_F(SpeciesTest, ACopyUnderTheSelectionFilterWidensTheFilterOnlyForARecordItHides)
{
    Exec("UPDATE [Species] SET [Selection]=True WHERE [SpeciesName] IN ('Poa annua','Poa bulbosa')");
    view->SpeciesSet()->m_strFilter = "[Selection]=true";
    view->SpeciesSet()->Requery();
    GoTo("Poa annua");
    ASSERT_TRUE(view->RecordNewOrCopy(2, true));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "[Selection]=true");
    EXPECT_TRUE(view->SpeciesSet()->m_Selection);
    GoTo("Poa bulbosa");
    ASSERT_TRUE(view->RecordNewOrCopy(4, true));
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "([Selection]=true) OR [SelectionTemp]=true");
    EXPECT_EQ(Count("Species", "[SelectionTemp]=True"), 1);
    EXPECT_EQ(Count("Species", "[SelectionTemp]=True AND [PlotNumber]='P2' AND [SpeciesName]='new' AND [Selection]=False "
                               "AND [Birdview]=0 AND [LifeForm]='unknown'"),
              1);

    // A filter that holds the mark joined to another condition hides the new record too: it
    // is widened all the same.
    const QString marked = "[SelectionTemp]=true AND [SpeciesName]='Poa annua'";
    Exec("UPDATE [Species] SET [SelectionTemp]=([SpeciesName]='Poa annua')*-1");
    view->SpeciesSet()->m_strFilter = marked;
    view->SpeciesSet()->Requery();
    host->ClearMessages();
    ASSERT_TRUE(view->RecordNewOrCopy(4, true)) << host->Texts().join("|").toStdString();
    EXPECT_EQ(view->SpeciesSet()->m_strFilter, "(" + marked + ") OR [SelectionTemp]=true");
    EXPECT_TRUE(view->SpeciesSet()->m_SpeciesName.startsWith("new"));
}
