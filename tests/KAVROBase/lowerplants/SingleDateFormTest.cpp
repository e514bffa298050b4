// The lower-plants and animals forms: opened from the main frame and rendered, the display
// of a record, the key and name rules of save, placeholders of new records, copies,
// deletion, and the records the linked views make through the records shell.
#include "SingleDateFixture.h"

#include "app/KAVROBaseApp.h"
#include "framework/DocTemplate.h"
#include "frames/MainFrame.h"
#include "views/LinkedRecords.h"

#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogSearch.h"
#include "tableau/Tableau.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

using namespace singledatetest;

TEST_F(SingleDateTest, BothViewsOpenFromTheMainFrameSideBySideWithTheirListsAndFitTheWindow)
{
    main->resize(1280, 900);
    main->show();
    for (int command : {33691, 33695}) {
        Open(command);
        ASSERT_NE(list, nullptr) << command;
        view->GetParentFrame()->showMaximized();
        shelltest::Flush();
        if (const char* shot = std::getenv("KAVRO_SHOT"))
            view->GetParentFrame()->grab().save(QString::fromLocal8Bit(shot) + QString::number(command) + ".png");
        EXPECT_EQ(view->RecordCount(), "3");
        EXPECT_EQ(list->m_list.m_lRecordCount, 3);
        EXPECT_GT(list->m_list.m_nRowsPerPage, 0);
        EXPECT_EQ(view->GetDlgItem(CSingleDateFormView::IDC_COVER) != nullptr, command == 33691);
        QWidget* page = view->Page();
        for (const CtrlRow& row : page == nullptr ? std::vector<CtrlRow>{} : view->Page()->Rows()) {
            QWidget* w = row.id > 0 ? view->GetDlgItem(row.id) : nullptr;
            if (!w || !w->isVisible())
                continue;
            EXPECT_TRUE(page->rect().contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size()))) << row.id;
            if (QLabel* label = view->Page()->LabelOf(row.id)) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
            }
        }
        for (QWidget* w : view->HeaderBar().species->parentWidget()->findChildren<QWidget*>())
            EXPECT_TRUE(view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size())));
        // The own link button is the bold one.
        EXPECT_TRUE((command == 33691 ? view->HeaderBar().lowerPlants : view->HeaderBar().animals)->font().bold());
    }
}

TEST_F(SingleDateTest, ARecordWithoutPlotNumberIsShownWhollyAndTheShortInfoNamesThePlot)
{
    Open(33691);
    GoTo("Bryum argenteum");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_RELEVE_NUMBER), "R1");
    EXPECT_TRUE(view->HeaderBar().shortInfo->text().endsWith("/loc Dune")) << view->HeaderBar().shortInfo->text().toStdString();
    EXPECT_TRUE(view->HeaderBar().shortInfo->text().startsWith("3|1: obs "));
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES (' ')");
    Exec("UPDATE [LowerPlants] SET [PlotNumber]=' ',[Abundance]='7',[Notes]='own' WHERE [SpeciesName]='Parmelia sulcata'");
    view->Set()->Requery();
    GoTo("Parmelia sulcata");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "Parmelia sulcata");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_ABUNDANCE), "7");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_RELEVE_NUMBER), "");
    // Saving it writes nothing of the record shown before.
    Type(CSingleDateFormView::IDC_FIELD_NAME, "mine");
    Type(CSingleDateFormView::IDC_PLOT_NUMBER, "P2");
    ASSERT_TRUE(view->OnSave()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [Notes] FROM [LowerPlants] WHERE [SpeciesName]='Parmelia sulcata'"), "own");
    EXPECT_EQ(TextOf("SELECT [PlotNumber] & '|' & [Date] & '|' & [Abundance] FROM [LowerPlants] WHERE "
                     "[SpeciesName]='Parmelia sulcata'"),
              "P2|20240601|7");
}

TEST_F(SingleDateTest, SaveRefusesAnEmptyNameAndABrokenKeyAndTakesTheWorkNamesSpelling)
{
    Open(33691);
    GoTo("Cladonia arbuscula");
    const struct {
        const char* typed;
        const char* message;
        const char* stored;
    } cases[] = {
        {"  ", "The name must not be empty.\nPlease type or select a species name\nand retry to save the record.",
         "Cladonia arbuscula"},
        {"Bryum argenteum",
         "The key constellation (Plot number,Date,Species name) must be unique!\nThis is not true in this special "
         "case.\nPlease, edit the record and try again.",
         "Cladonia arbuscula"},
        {"bryum CAPILLARE",
         "Caution! The entered name and an already existing work name\ndiffer only in upper and lower letters. "
         "The existing name will be used.",
         "Bryum capillare"},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        view->OnUndo();
        Type(CSingleDateFormView::IDC_SPECIES_NAME, QString::fromLatin1(c.typed));
        view->OnSave();
        ASSERT_FALSE(host->Texts().isEmpty()) << c.typed;
        EXPECT_EQ(host->Texts().first(), QString::fromLatin1(c.message));
        EXPECT_EQ(view->Set()->GetFieldValue("[SpeciesName]").ToText(), QString::fromLatin1(c.stored)) << c.typed;
    }
    // A plot number that [Plots] lacks keeps the record and the focus on the field.
    view->OnUndo();
    Type(CSingleDateFormView::IDC_PLOT_NUMBER, "P9");
    EXPECT_FALSE(view->OnSave());
    EXPECT_EQ(Count("LowerPlants", "[PlotNumber]='P9'"), 0);
}

TEST_F(SingleDateTest, SaveStoresTheTypedNumericOrderCoverAndANewNameWithItsPickListFlag)
{
    for (int command : {33691, 33695}) {
        Open(command);
        GoTo("Cladonia arbuscula");
        Type(CSingleDateFormView::IDC_SPECIES_NAME, "Lecanora muralis");
        Type(CSingleDateFormView::IDC_FIELD_NAME, "");
        if (command == 33691)
            Type(CSingleDateFormView::IDC_COVER, "12.5");
        view->HeaderBar().numericalOrder->setText("42.5");
        emit view->HeaderBar().numericalOrder->textEdited("42.5");
        ASSERT_TRUE(view->IsFormModified());
        ASSERT_TRUE(view->OnSave()) << host->Texts().join("|").toStdString();
        const QString t = Table();
        EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [" + t + "] WHERE [SpeciesName]='Lecanora muralis'"), "42.5");
        // An empty field name takes the species name.
        EXPECT_EQ(TextOf("SELECT [FieldName] FROM [" + t + "] WHERE [SpeciesName]='Lecanora muralis'"),
                  "Lecanora muralis");
        if (command == 33691) {
            EXPECT_EQ(TextOf("SELECT [CoverTotal] FROM [LowerPlants] WHERE [SpeciesName]='Lecanora muralis'"), "12.5");
        }
        EXPECT_FALSE(view->IsFormModified());
    }
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Lecanora muralis' AND [PicklistLowerPlants]=True AND "
                                 "[PicklistAnimals]=True AND [PicklistSpecies]=False AND [Part_1]='Lecanora' AND "
                                 "[Part_2]='muralis' AND [Part_3]='a' AND [Part_4]='a'"),
              1);
}

TEST_F(SingleDateTest, ThePlotNumberIsCheckedAndTheCollectionNumberSavedAsTyped)
{
    Open(33691);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    GoTo("Cladonia arbuscula");
    QWidget* plot = view->GetDlgItem(CSingleDateFormView::IDC_PLOT_NUMBER);
    QWidget* notes = view->GetDlgItem(CSingleDateFormView::IDC_NOTES);
    auto leave = [&](const QString& typed) {
        plot->setEnabled(true);
        plot->setFocus(Qt::MouseFocusReason);
        Type(CSingleDateFormView::IDC_PLOT_NUMBER, typed);
        notes->setFocus(Qt::TabFocusReason);
    };
    host->ClearMessages();
    leave(" P2");
    ASSERT_FALSE(host->Texts().isEmpty());
    EXPECT_TRUE(host->Texts().first().startsWith("The input is not a valid plot number.\n"));
    EXPECT_TRUE(plot->isEnabled());
    EXPECT_FALSE(view->OnSave());

    leave("P2");
    EXPECT_FALSE(plot->isEnabled());
    Type(CSingleDateFormView::IDC_COLLECTION_NUMBER, " 12 ");
    ASSERT_TRUE(view->OnSave()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(TextOf("SELECT [CollectionNumber] FROM [LowerPlants] WHERE [SpeciesName]='Cladonia arbuscula'"), " 12 ");
    EXPECT_EQ(TextOf("SELECT [PlotNumber] FROM [LowerPlants] WHERE [SpeciesName]='Cladonia arbuscula'"), "P2");
}

TEST_F(SingleDateTest, NewRecordsTakeAPlaceholderFreeAmongTheTablesRecordsOfTheReleve)
{
    Open(33691);
    GoTo("Bryum argenteum");
    // A species record "new" of the relevé does not count; the table's own records do.
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('new')");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName]) VALUES ('P1',Null,'new')");
    ASSERT_TRUE(view->RecordNewOrCopy(3, true)) << host->Texts().join("|").toStdString();
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "new");
    ASSERT_TRUE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "new1");
    EXPECT_EQ(Count("LowerPlants", "[PlotNumber]='P1' AND [Date]='' AND [SpeciesName] LIKE 'new*'"), 2);
    EXPECT_EQ(view->RecordCount(), "5");
    // The placeholder is a work name of the lower-plants pick list.
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='new' AND [PicklistLowerPlants]=True"), 1);
}

TEST_F(SingleDateTest, ANewRecordOutsideTheFilterWidensItAndLeavesTheOtherMarksAlone)
{
    Open(33695);
    Exec("UPDATE [Animals] SET [SelectionTemp]=True WHERE [SpeciesName]='Parmelia sulcata'");
    view->Set()->m_strFilter = "[SpeciesName]='Bryum argenteum'";
    view->Set()->Requery();
    view->ShowRecord();
    ASSERT_TRUE(view->RecordNewOrCopy(3, true));
    EXPECT_EQ(view->Set()->m_strFilter, "([SpeciesName]='Bryum argenteum') OR [SelectionTemp]=true");
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "new");
    EXPECT_EQ(Count("Animals", "[SpeciesName]='Parmelia sulcata' AND [SelectionTemp]=True"), 1);

    // The mark joined to another condition: the filter is widened all the same.
    const QString marked = "[SelectionTemp]=true AND [SpeciesName]='Parmelia sulcata'";
    view->Set()->m_strFilter = marked;
    view->Set()->Requery();
    view->ShowRecord();
    host->ClearMessages();
    ASSERT_TRUE(view->RecordNewOrCopy(3, true)) << host->Texts().join("|").toStdString();
    EXPECT_EQ(view->Set()->m_strFilter, "(" + marked + ") OR [SelectionTemp]=true");
    EXPECT_TRUE(Shown(CSingleDateFormView::IDC_SPECIES_NAME).startsWith("new"));
}

TEST_F(SingleDateTest, CopiesKeepTheirFieldsByModeAndTheAnimalsHaveNoCover)
{
    Exec("UPDATE [LowerPlants] SET [CoverTotal]=12.5,[Abundance]='3',[Notes]='n',[Selection]=True,"
         "[NumericOrder]=4,[CollectionNumber]='C1' WHERE [SpeciesName]='Bryum argenteum'");
    Exec("UPDATE [Animals] SET [Abundance]='3',[Notes]='n',[Selection]=True,[NumericOrder]=4,"
         "[CollectionNumber]='C1' WHERE [SpeciesName]='Bryum argenteum'");
    const struct {
        int command;
        int mode;
        const char* expected;   // cover|abundance|notes|selection|order|collection number|field name|date
    } cases[] = {
        {33691, 2, "12.5|3|n|-1|4.0|||20240601"},
        {33691, 4, "0.0| ||0|0.0|||20240601"},
        {33695, 2, "-|3|n|-1|4.0|||20240601"},
    };
    for (const auto& c : cases) {
        Open(c.command);
        view->Set()->Requery();
        GoTo("Bryum argenteum");
        ASSERT_TRUE(view->RecordNewOrCopy(c.mode, true));
        const QString t = Table();
        const QString id = QString::number(view->Set()->GetFieldValue("[ID]").ToLong());
        const QString cover = c.command == 33691 ? "[CoverTotal]" : "'-'";
        EXPECT_EQ(TextOf("SELECT " + cover + " & '|' & [Abundance] & '|' & [Notes] & '|' & [Selection] & '|' & "
                         "[NumericOrder] & '|' & [CollectionNumber] & '|' & [FieldName] & '|' & [Date] FROM [" + t
                         + "] WHERE [ID]=" + id),
                  QString::fromLatin1(c.expected))
            << c.command << " " << c.mode;
        Exec("DELETE FROM [" + t + "] WHERE [ID]=" + id);
    }
}

TEST_F(SingleDateTest, DeleteRemovesTheRecordAfterTheQuestionAndTheListFollows)
{
    Open(33695);
    GoTo("Cladonia arbuscula");
    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(CSingleDateFormView::ID_DELETE));
    EXPECT_EQ(Count("Animals", "[SpeciesName]='Cladonia arbuscula'"), 0);
    EXPECT_EQ(view->RecordCount(), "2");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list.m_lRecordCount, 2);
    EXPECT_EQ(Count("LowerPlants", "[SpeciesName]='Cladonia arbuscula'"), 1);
}

TEST_F(SingleDateTest, MovingAndSavingStateFollowTheUnsavedChanges)
{
    Open(33691);
    EXPECT_FALSE(Enabled(59651));
    EXPECT_TRUE(Enabled(59650));
    EXPECT_FALSE(Enabled(CSingleDateFormView::ID_SAVE));
    ASSERT_TRUE(main->SendCommand(32826));   // PageDown stops on the last record
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "Parmelia sulcata");
    Type(CSingleDateFormView::IDC_ABUNDANCE, "9");
    EXPECT_TRUE(Enabled(CSingleDateFormView::ID_SAVE));
    EXPECT_FALSE(Enabled(59648));
    EXPECT_FALSE(Enabled(CSingleDateFormView::ID_NEW));
    // Close stays offered and is refused with the edits kept.
    EXPECT_TRUE(Enabled(33308));
    ASSERT_TRUE(main->SendCommand(33308));
    shelltest::Flush();
    EXPECT_EQ(ActiveView(), view);
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_ABUNDANCE), "9");
    ASSERT_TRUE(main->SendCommand(CSingleDateFormView::ID_UNDO));
    EXPECT_EQ(Shown(CSingleDateFormView::IDC_ABUNDANCE), "");
    EXPECT_TRUE(Enabled(59648));
}

TEST_F(SingleDateTest, TheRelevesLinkInInputModeMakesTheMissingRecordThroughTheRecordsShell)
{
    CKAVROBaseApp* app = CKAVROBaseApp::Get();
    ASSERT_TRUE(main->SendCommand(33157));   // the relevé form
    shelltest::Flush();
    CView* releves = ActiveView();
    ASSERT_NE(releves, nullptr);
    ASSERT_TRUE(releves->inherits("CRelevesFormView"));
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(releves->GetDocument());
    ASSERT_NE(doc, nullptr);
    const struct {
        Tpl slot;
        dao::Recordset* set;
        const char* viewClass;
        const char* table;
    } links[] = {
        {Tpl::LowerPlantsForm, &doc->m_LowerPlantsSet, "CLowerPlantsFormView", "LowerPlants"},
        {Tpl::AnimalsForm, &doc->m_AnimalsSet, "CAnimalsFormView", "Animals"},
    };
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('P2','20240702','R3')");
    for (const auto& l : links) {
        host->ClearMessages();
        OpenLinkedRecordsView(releves, "P2", "20240702", QString(), *l.set, false, *app->Template(l.slot),
                              QString::fromLatin1(l.viewClass), true);
        shelltest::Flush();
        const QString t = QString::fromLatin1(l.table);
        EXPECT_EQ(Count(t, "[PlotNumber]='P2' AND [Date]='20240702' AND [SpeciesName]='new' AND [Abundance]=' '"), 1)
            << l.table << " " << host->Texts().join("|").toStdString();
        CView* target = ActiveView();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->inherits(l.viewClass)) << target->metaObject()->className();
        if (auto* f = dynamic_cast<CSingleDateFormView*>(target)) {
            EXPECT_EQ(f->Set()->GetFieldValue("[Date]").ToText(), "20240702");
        }
    }
}

// A deletion or key change in a view of plot and date (species, land uses, ...) moves the
// lower-plants form to the hint's plot and date; the animals form stays where it is.
TEST_F(SingleDateTest, DeletionsInPlotAndDateViewsMoveOnlyTheLowerPlantsForm)
{
    ASSERT_TRUE(main->SendCommand(32878));   // land uses: a real sender of that group
    shelltest::Flush();
    CView* sender = ActiveView();
    ASSERT_TRUE(sender->inherits("CLandUsesFormView") || sender->inherits("CLandUsesListView"));
    for (const auto& [command, moves] : {std::pair{33691, true}, std::pair{33695, false}}) {
        Open(command);
        for (int code : {CH_DEL, CH_KEY}) {
            GoTo("Bryum argenteum");
            CZelle hint;
            hint.m_strPlotNumber = "P2";
            hint.m_strDate = "20240601";
            view->OnUpdate(sender, code, &hint);
            EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME),
                      QString::fromLatin1(moves ? "Parmelia sulcata" : "Bryum argenteum"))
                << command << ' ' << code;
        }
    }
}

// The quick entry searches the pick list level by level in the lower-plants form and with one
// search of all typed parts in the animals form; Ctrl+Down/Up step through the pick list from
// the species name and stay on its first and last names.
TEST_F(SingleDateTest, QuickEntryAndCtrlArrowsFindNamesInThePickList)
{
    struct Case {
        const char* typed;
        const char* lowerPlants;
        const char* animals;
    };
    const Case cases[] = {
        {"Bryum c", "Bryum capillare", "Bryum capillare"},
        {"Bryum z", "Bryum argenteum", ""},   // no second part at or after "z"
        {"Cl", "Cladonia arbuscula", "Cladonia arbuscula"},
        {"Zz", "", ""},
    };
    for (const int command : {33691, 33695}) {
        Open(command);
        // Typing the name only moves the pick list; the suggestions stay empty.
        Type(CSingleDateFormView::IDC_SPECIES_NAME, QStringLiteral("Bry"));
        EXPECT_EQ(view->Suggestion(0), "") << command;
        for (const Case& c : cases) {
            Type(CSingleDateFormView::IDC_QUICK_ENTRY, QString::fromLatin1(c.typed));
            EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME),
                      QString::fromLatin1(command == 33691 ? c.lowerPlants : c.animals))
                << command << ' ' << c.typed;
        }
        QLineEdit* name = Edit(CSingleDateFormView::IDC_SPECIES_NAME);
        ASSERT_NE(name, nullptr);
        name->setFocus();
        const std::tuple<const char*, int, const char*> steps[] = {
            {"Bryum argenteum", 32816, "Bryum capillare"},
            {"Bryum argenteum", 32823, "Bryum argenteum"},
            {"Parmelia sulcata", 32816, "unspecified"},   // the default work name ends the list
            {"unspecified", 32816, "unspecified"},
            {"Cladonia arbuscula", 32823, "Bryum capillare"},
        };
        for (const auto& [from, key, to] : steps) {
            Type(CSingleDateFormView::IDC_SPECIES_NAME, QString::fromLatin1(from));
            ASSERT_TRUE(view->RunCommand(key));
            EXPECT_EQ(name->text(), QString::fromLatin1(to)) << command << ' ' << from << ' ' << key;
        }
    }
}

TEST_F(SingleDateTest, TheFrameTitleNamesTheRecordShownWhenTheViewWasActivated)
{
    Open(33691);
    const QString title = "Lower plants (single date species records of lower plants) P1 20240601";
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), title);
    ASSERT_TRUE(main->SendCommand(32826));   // to the last record, in plot P2
    ASSERT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "Parmelia sulcata");
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), title);
    ASSERT_NE(list, nullptr);
    view->GetParentFrame()->SetActiveView(list, true);
    view->GetParentFrame()->SetActiveView(view, true);
    EXPECT_EQ(view->GetParentFrame()->windowTitle(),
              "Lower plants (single date species records of lower plants) P2 20240601");
}

TEST_F(SingleDateTest, CtrlF4ClosesEitherFormAndTheAnimalsViewsMenuHasItsOwnTexts)
{
    main->show();
    for (int command : {33691, 33695}) {
        Open(command);
        QPointer<CSingleDateFormView> form = view;
        QTest::keyClick(Edit(CSingleDateFormView::IDC_SPECIES_NAME), Qt::Key_F4, Qt::ControlModifier);
        shelltest::Flush();
        EXPECT_TRUE(form.isNull()) << command;
    }
    // The Views menu of the animals differs from the lower plants' in two texts and one order.
    auto views = [](int resource) {
        std::vector<std::pair<int, QString>> items;
        for (const CMenuEntry& popup : CKAVROBaseApp::UiTables(resource)->menu)
            if (popup.text == "&Views")
                for (const CMenuEntry& e : popup.items) {
                    items.emplace_back(e.command, e.text);
                    for (const CMenuEntry& sub : e.items)
                        items.emplace_back(sub.command, sub.text);
                }
        return items;
    };
    auto at = [](const std::vector<std::pair<int, QString>>& items, int command) {
        return std::find_if(items.begin(), items.end(), [command](const auto& i) { return i.first == command; });
    };
    const auto lower = views(163);
    const auto animals = views(148);
    EXPECT_EQ(at(lower, 33141)->second, "Syn&onyms");
    EXPECT_EQ(at(animals, 33141)->second, "Sy&nonyms");
    EXPECT_EQ(at(lower, 33356)->second, "G&enera");
    EXPECT_EQ(at(animals, 33356)->second, "Genera");
    EXPECT_LT(at(lower, 33693), at(lower, 33022));
    EXPECT_LT(at(animals, 33022), at(animals, 33693));
    EXPECT_EQ(at(animals, 33022) + 1, at(animals, 33693));
}

TEST_F(SingleDateTest, ASavedFilterThatFindsNothingIsDroppedAtTheStartAndEveryRecordIsMarked)
{
    Profile profile(CKAVROBaseApp::kProgramName);
    profile.WriteString("FilterCriterion", "FilterLowerPlantsKindOf", "FilterStandardLowerPlants");
    profile.WriteString("FilterCriterion", "FilterStandardLowerPlants", "[SpeciesName]='nothing'");
    Exec("UPDATE [LowerPlants] SET [SelectionTemp]=False,[SelectionTemp_2]=False");
    Open(33691);
    EXPECT_EQ(view->Set()->m_strFilter, "");
    EXPECT_EQ(view->RecordCount(), "3");
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterLowerPlantsKindOf"), "FilterNoLowerPlants");
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterNoLowerPlants", "x"), "");
    EXPECT_EQ(Count("LowerPlants", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), 3);
    EXPECT_EQ(view->HeaderBar().filterInfo->text(), "no filter");
}

TEST_F(SingleDateTest, NumericalArrangementNumbersThePlotsOfTheFilterAndSortsByTheNumbers)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('A12345.1')");
    for (const char* table : {"LowerPlants", "Animals"})
        Exec("UPDATE [" + QString::fromLatin1(table) + "] SET [PlotNumber]='A12345.1' WHERE [SpeciesName]='Parmelia sulcata'");
    for (int command : {33691, 33695}) {
        Open(command);
        const QString t = Table();
        view->Set()->Requery();
        host->ExpectDialog("CDialogOneSpinField", [t](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneSpinField&>(d);
            EXPECT_EQ(dlg.m_strCaption, "Arrange plots in numerical order");
            EXPECT_EQ(dlg.m_strSection, "ArrangeNumOrder" + t);
            dlg.m_nFieldOne = 1;   // characters cut
            dlg.m_nFieldTwo = 5;   // offset
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(CSingleDateFormView::ID_ARRANGE));
        EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [" + t + "] WHERE [PlotNumber]='A12345.1'"), "12350.1") << command;
        EXPECT_EQ(TextOf("SELECT [NumericOrder] FROM [" + t + "] WHERE [SpeciesName]='Bryum argenteum'"), "6") << command;
        EXPECT_EQ(view->Set()->m_strSort, "[NumericOrder]");
        Profile profile(CKAVROBaseApp::kProgramName);
        const QString section = "SortC" + t + "Set";
        EXPECT_EQ(profile.GetString(section, "EntryTable0"), "[" + t + "]");
        EXPECT_EQ(profile.GetString(section, "EntryField0"), "Numerical order");
        EXPECT_EQ(profile.GetInt(section, "FieldsCount", 0), 1);
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text, "Done");
        EXPECT_EQ(host->Messages()[0].caption, "Numerical order");
        // A filter without records numbers nothing.
        view->Set()->m_strFilter = "[ID]<0";
        host->ExpectDialog("CDialogOneSpinField", [](ui::DialogBase&) { return ui::Answer::Ok; });
        host->ClearMessages();
        view->ArrangeNumerically();
        EXPECT_EQ(host->Texts(), QStringList{"Error 477113: No record"});
        view->Set()->m_strFilter.clear();
    }
}

namespace {
// Keeps a copy of each move hint with its sender.
class MoveHints : public CView {
public:
    std::vector<std::pair<CView*, CZelle>> got;
    void OnUpdate(CView* sender, int code, CZelle* hint) override
    {
        if (hint && code == CH_MOVE)
            got.emplace_back(sender, *hint);
    }
};
} // namespace

// The lower-plants search tells the distance it moved; the animals search only the record found.
TEST_F(SingleDateTest, SearchAnnouncesTheFoundRecordAndOnlyTheLowerPlantsTheDistance)
{
    for (const auto& [command, code, count] : {std::tuple{33691, 298198, 2}, std::tuple{33695, -1, -1}}) {
        Open(command);
        GoTo("Bryum argenteum");
        MoveHints probe;
        view->GetDocument()->AddView(&probe);
        host->ExpectDialog("CDialogSearch", [](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogSearch&>(d);
            for (int i = 0; i < dlg.m_nChoices; ++i)
                if (dlg.m_pChoices->GetCellText(i, 1) == "[SpeciesName]")
                    dlg.m_nChoice = i;
            dlg.m_strValue = "Parmelia*";
            return ui::Answer::Ok;
        });
        ASSERT_TRUE(main->SendCommand(32962));
        view->GetDocument()->RemoveView(&probe);
        const auto own = std::find_if(probe.got.begin(), probe.got.end(), [this](const auto& h) { return h.first == view; });
        ASSERT_NE(own, probe.got.end()) << command;
        EXPECT_EQ(own->second.m_strSpeciesName, "Parmelia sulcata");
        EXPECT_EQ(own->second.m_nCode, code) << command;
        EXPECT_EQ(own->second.m_nCount, count) << command;
        EXPECT_EQ(Shown(CSingleDateFormView::IDC_SPECIES_NAME), "Parmelia sulcata");
    }
}

TEST_F(SingleDateTest, ContextHelpNamesTheTopicOfTheFocusedFieldInEitherView)
{
    main->show();
    const struct {
        int id;   // 0: the numeric order, -1: the selection box of the header
        const char* lowerPlants;
        const char* animals;
    } topics[] = {
        {1000, "PlotNumberLowerPlants.htm", "PlotNumberAnimals.htm"},
        {1002, "DateLowerPlants.htm", "DateAnimals.htm"},
        {1992, "RelevesLowerPlants.htm", "RelevesAnimals.htm"},
        {1001, "ResponsiblePersonLowerPlants.htm", "ResponsiblePersonAnimals.htm"},
        {1043, "FieldBookLowerPlants.htm", "FieldBookAnimals.htm"},
        {1202, "QuickEntryLowerPlants.htm", "QuickEntryAnimals.htm"},
        {1200, "SpeciesNamesLowerPlants.htm", "SpeciesNameAnimals.htm"},
        {1481, "CoverLowerPlants.htm", nullptr},
        {1088, "AbundanceLowerPlants.htm", "AbundanceAnimals.htm"},
        {1414, "FieldNameLowerPlants.htm", "FieldNameAnimals.htm"},
        {1220, "CollectionNumberLowerPlants.htm", "CollectionNumberAnimals.htm"},
        {1086, "NotesLowerPlants.htm", "NotesAnimals.htm"},
        {0, "NumericOrderLowerPlants.htm", "NumericOrderAnimals.htm"},
        {-1, "SelectionLowerPlants.htm", "SelectionAnimals.htm"},
    };
    // The help pages are not installed for the tests: the refusal names the topic asked for.
    auto topicShown = [this](int command) {
        host->ClearMessages();
        main->SendCommand(command);
        return host->Texts().isEmpty() ? QString() : host->Texts().first().section(u'"', 1, 1);
    };
    for (int command : {33691, 33695}) {
        Open(command);
        const bool lower = command == 33691;
        for (const auto& t : topics) {
            const char* expected = lower ? t.lowerPlants : t.animals;
            if (!expected)
                continue;
            QWidget* w = t.id == 0    ? static_cast<QWidget*>(view->HeaderBar().numericalOrder)
                         : t.id == -1 ? static_cast<QWidget*>(view->HeaderBar().selection)
                                      : view->GetDlgItem(t.id);
            ASSERT_NE(w, nullptr) << t.id;
            w->setEnabled(true);
            w->setFocus();
            EXPECT_EQ(topicShown(CSingleDateFormView::ID_CONTEXT_HELP), expected) << command << ' ' << t.id;
        }
        const QString own = lower ? "LowerPlantsFormView.htm" : "AnimalsFormView.htm";
        view->HeaderBar().plots->setFocus();
        EXPECT_EQ(topicShown(CSingleDateFormView::ID_CONTEXT_HELP), own);
        EXPECT_EQ(topicShown(CSingleDateFormView::ID_HELP), own);
        EXPECT_EQ(topicShown(CSingleDateFormView::ID_HELP_MENU), own);
    }
}

TEST_F(SingleDateTest, TheFilterLineIsYellowWhileAFilterHoldsAndTheSortLineWhiteOnBlue)
{
    for (int command : {33691, 33695}) {
        Open(command);
        QLabel* filter = view->HeaderBar().filterInfo;
        QLabel* sort = view->HeaderBar().sortInfo;
        const QColor face = view->palette().color(QPalette::Button);
        EXPECT_EQ(filter->text(), "no filter");
        EXPECT_TRUE(filter->autoFillBackground());
        EXPECT_EQ(filter->palette().color(QPalette::Window), face) << command;
        EXPECT_TRUE(sort->autoFillBackground());
        EXPECT_EQ(sort->palette().color(QPalette::Window), QColor(0, 0, 255)) << command;
        EXPECT_EQ(sort->palette().color(QPalette::WindowText), QColor(Qt::white)) << command;
        view->KitSetFilterLine("Standard: [PlotNumber]='P1'");
        EXPECT_EQ(filter->palette().color(QPalette::Window), QColor(255, 255, 0)) << command;
        view->KitSetFilterLine("no filter");
        EXPECT_EQ(filter->palette().color(QPalette::Window), face) << command;
        // The plot and date fields on light blue, the relevé's fields on light green.
        for (const auto& [id, colour] : {std::pair{1000, QColor(240, 240, 255)}, std::pair{1002, QColor(240, 240, 255)},
                                         std::pair{1992, QColor(240, 255, 240)}, std::pair{1001, QColor(240, 255, 240)},
                                         std::pair{1043, QColor(240, 255, 240)}}) {
            QWidget* w = view->GetDlgItem(id);
            ASSERT_NE(w, nullptr);
            w->ensurePolished();
            EXPECT_EQ(w->palette().color(QPalette::Base), colour) << command << ' ' << id;
        }
    }
}
