// Both specimens views opened from the main frame's commands, rendered at their size:
// every control of the form inside the page and no caption cut; the list shows its rows
// and follows the form; the bulk commands' refresh of the form.
#include "SpecimensFixture.h"
#include "../FormCaptions.h"

#include "dialogs/DialogCalcFieldEntries.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogOneEditField.h"
#include "framework/UiTables.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

#include <functional>

using namespace specimenstest;

TEST_F(SpecimensTest, BothViewsOpenFromTheMainFrameAndEveryControlLiesInsideTheForm)
{
    main->resize(1600, 1000);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    if (const char* shot = std::getenv("KAVRO_SHOT_FORM"))
        main->grab().save(QString::fromLocal8Bit(shot));
    QWidget* page = view->Page();
    EXPECT_LE(page->width(), view->ScrollArea()->viewport()->width() + 1);
    for (const CtrlRow& row : view->Page()->Rows()) {
        if (row.id <= 0)
            continue;
        QWidget* w = view->GetDlgItem(row.id);
        ASSERT_NE(w, nullptr) << row.id;
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page->rect().contains(r)) << row.id;
        if (QLabel* label = view->Page()->LabelOf(row.id)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.id;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + (qobject_cast<QCheckBox*>(w) ? 20 : 8),
                      b->width())
                << row.id;
        }
    }
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->m_list.m_nRowsPerPage, 0);
    EXPECT_EQ(list->m_list.m_lRecordCount, 3);
    // A move of the form moves the list.
    view->MoveBy(1);
    EXPECT_EQ(list->m_list.m_pSet->GetFieldValue(QStringLiteral("[CollectionNumber]")).ToText(), "C2");
    // The list command of the main frame activates the list; Ctrl+Q the form again.
    ASSERT_TRUE(main->SendCommand(33022));
    shelltest::Flush();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_TRUE(ActiveView()->inherits("CSpecimensListView"));
    EXPECT_FALSE(Enabled(32810));
    EXPECT_FALSE(Enabled(32912));
    // Beside unsaved edits of the form search previous stays enabled in the list, sort not.
    view->SetModified(true, false, false);
    EXPECT_TRUE(Enabled(33509));
    EXPECT_FALSE(Enabled(32910));
    view->SetModified(false, false, false);
}

TEST_F(SpecimensTest, TheToolbarEndsWithTwoDeadButtonsAndThePrintCommandsStayOnWhileEditsAreUnsaved)
{
    CUiTables ui;
    CSpecimensFormView::FillUi(ui);
    std::vector<int> buttons;
    for (const CToolbarButton& b : ui.toolbar)
        if (b.command != 0)
            buttons.push_back(b.command);
    EXPECT_EQ(buttons, (std::vector<int>{59648, 59651, 59650, 59649, 32807, 32812, 32808, 32810, 33274, 32809, 32962,
                                         32910, 32885, 33238, 32912, 33463, 32970, 32971}));
    EXPECT_FALSE(Enabled(32970));
    EXPECT_FALSE(Enabled(32971));
    // "&Print labels" stands in Specials only; File adds the labels' preview.
    std::vector<QString> fileMenu;
    int printLabels = 0;
    for (const CMenuEntry& popup : ui.menu) {
        for (const CMenuEntry& e : popup.items) {
            printLabels += e.command == CSpecimensFormView::ID_PRINT_LABELS;
            if (popup.text == "&File" && !e.IsSeparator())
                fileMenu.push_back(e.text);
        }
    }
    EXPECT_EQ(fileMenu, (std::vector<QString>{"&New", "&Open", "Save as...", "Print pre&view", "&Close\tCtrl F4",
                                              "E&xit\tAlt F4"}));
    EXPECT_EQ(printLabels, 1);
    // Unsaved edits: the framework's print commands have no rule; the label command waits.
    Type(CSpecimensFormView::IDC_HERBARIUM, "edited");
    for (int command : {57607, 57608, 57609})
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(CSpecimensFormView::ID_PRINT_LABELS));
    ASSERT_TRUE(main->SendCommand(57607));
    EXPECT_EQ(host->PrintedFiles().size(), 1);
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_HERBARIUM), "edited");
}

TEST_F(SpecimensTest, EveryControlOfTheFormCarriesItsOwnCaption)
{
    // The text beside each control, or a check box's and button's own; "" for none.
    const std::vector<std::pair<int, QString>> captions = {
        {1220, "Collection number"}, {1224, "Date"},
        {1227, "External collection number"}, {1779, "Erroneous number"}, {1783, "Collector"},
        {1782, "Numerical order"}, {1261, "Selection"}, {1735, "Family"}, {1803, "Photographs"}, {1465, "cf"},
        {1471, "Genus"}, {1466, "cf"}, {1464, "Epithet"}, {1460, "Author (if known: name is the scientific name)"},
        {1467, "ssp."}, {1468, ""}, {1469, "var."}, {1470, ""}, {1507, "Scientific name"}, {1200, "Species name"},
        {1414, "Field name"}, {1230, "Determined by"}, {1232, "Date of first identification"},
        {1234, "Type of material code"}, {1239, "Number of herbarium specimens"}, {1241, "Herbarium"},
        {1780, "Herbarium ID"}, {1237, "Number of living plants (original)"}, {1257, "Location"},
        {1781, "(2nd+ generation)"}, {1244, "Fruits"}, {1248, "State of fruits"}, {1253, "State of processing"},
        {1855, "Literature"}, {1849, "Page"}, {1848, ""}, {1851, "Save"}, {1852, "Del"}, {1259, "Photograph"},
        {1867, "Notes"}};
    formtest::ExpectCaptions(view->Page(), captions);
    formtest::ExpectFilterAndSortCaptions(view);
}

// The list opened as the first specimens view.
class SpecimensListFirstTest : public SpecimensTest {
protected:
    void SetUp() override
    {
        StartProgram();
        ASSERT_TRUE(main->SendCommand(33022));
        shelltest::Flush();
        list = dynamic_cast<CSpecimensListView*>(ActiveView());
    }
};

TEST_F(SpecimensListFirstTest, TheFormOpenedAfterTheListMovedStartsAtTheFirstRecord)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->m_list.m_pSet->FindFirst(QStringLiteral("[CollectionNumber]='C3'")));
    ASSERT_TRUE(main->SendCommand(33023));
    shelltest::Flush();
    auto* form = dynamic_cast<CSpecimensFormView*>(ActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->GetDlgItem(1220))->text(), "C1");
    EXPECT_EQ(form->SpecimensSet()->m_CollectionNumber, "C1");
}

namespace {

// The fields of a hint that the bulk commands fill, as one line.
std::string HintFields(const CZelle& h)
{
    return QString("id=%1 number=%2 date=%3 species=%4 field=%5 filter=%6 sort=%7 bookmark=%8")
        .arg(h.m_nRecordID)
        .arg(h.m_strCollectionNumber, h.m_strDate, h.m_strSpeciesName, h.m_strFurtherText, h.m_strFilter, h.m_strSort)
        .arg(h.m_varBookmark.has_value())
        .toStdString();
}

} // namespace

TEST_F(SpecimensTest, EachBulkCommandShowsItsRecordAndTellsTheOtherViewsItsOwnFields)
{
    shelltest::HintCopies probe;
    view->GetDocument()->AddView(&probe);
    Exec("UPDATE [Specimens] SET [Fieldname]='fn' WHERE [CollectionNumber]='C2'");
    Exec("UPDATE [Specimens] SET [Fieldname]=' z' WHERE [CollectionNumber]='C3'");
    view->SpecimensSet()->m_strFilter = "[Genus]<>'Stipa' OR [Fieldname]=' z'";
    view->SpecimensSet()->Requery();
    GoTo("C2");
    const QString filter = view->SpecimensSet()->m_strFilter;
    const QString c2 = TextOf("SELECT [ID] FROM [Specimens] WHERE [CollectionNumber]='C2'");
    const QString c1 = TextOf("SELECT [ID] FROM [Specimens] WHERE [CollectionNumber]='C1'");
    struct Row {
        int command;
        std::function<void()> answer;
        int code;
        std::string fields;
        QStringList messages;
        const char* shown;
    };
    const std::vector<Row> rows = {
        {33165,
         [&] {
             host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
                 static_cast<CDialogOneEditField&>(d).m_strValue = "1";
                 return ui::Answer::Ok;
             });
         },
         CH_EDIT_MANY, "id=" + c2.toStdString() + " number=C2 date=20240602 species=Acacia erioloba field= filter= sort= bookmark=1",
         {"Done"}, "C2"},
        {33228, [&] { host->ExpectDialogCancel("CDialogCopyContent"); }, CH_EDIT_MANY,
         "id=" + c2.toStdString() + " number= date=20240602 species= field= filter= sort= bookmark=1", {}, "C2"},
        {32953, [&] { host->ExpectDialogCancel("CDialogSetFieldEntry"); }, CH_EDIT_ONE,
         "id=" + c2.toStdString() + " number= date=20240602 species=Acacia erioloba field=fn filter="
             + filter.toStdString() + " sort= bookmark=1",
         {}, "C2"},
        {33614,
         [&] {
             host->ExpectDialog("CDialogCalcFieldEntries", [](ui::DialogBase& d) {
                 auto& c = static_cast<CDialogCalcFieldEntries&>(d);
                 for (int r = 0; r < c.m_nItems; ++r)
                     if (c.m_pItems->GetCellText(r, 1) == "[NumericOrder]")
                         c.m_nFieldIndex = r;
                 c.m_nOperation = 0;
                 c.m_dValue = 5;
                 return ui::Answer::Ok;
             });
         },
         CH_EDIT_MANY,
         "id=" + c2.toStdString() + " number=C2 date=20240602 species=Acacia erioloba field= filter="
             + filter.toStdString() + " sort= bookmark=1",
         {"Done"}, "C2"},
        {33594, [&] { host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; }); },
         CH_EDIT_MANY, "id=" + c2.toStdString() + " number=C2 date=20240602 species=Acacia erioloba field= filter= sort= bookmark=1",
         {"Done"}, "C2"},
        // Trimming the field names takes C3 out of the filter: the form goes to the first record.
        {33089,
         [&] {
             GoTo("C3");
             host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& base) {
                 auto& d = static_cast<CDialogOneComboBox&>(base);
                 for (int r = 0; r < d.m_nItems; ++r)
                     if (d.m_pItems->GetCellText(r, 1) == "[Fieldname]")
                         d.m_nSelection = r;
                 return ui::Answer::Ok;
             });
         },
         CH_EDIT_MANY, "id=" + c1.toStdString() + " number=C1 date=20240601 species=Poa annua field= filter= sort= bookmark=1",
         {"Done,\n1 record has been changed."}, "C1"},
    };
    for (const Row& r : rows) {
        r.answer();
        host->ClearMessages();
        probe.codes.clear();
        probe.hints.clear();
        ASSERT_TRUE(main->SendCommand(r.command)) << r.command;
        EXPECT_EQ(Shown(CSpecimensFormView::IDC_COLLECTION_NUMBER), r.shown) << r.command;
        EXPECT_EQ(host->Texts(), r.messages) << r.command;
        if (!r.messages.isEmpty()) {
            EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information) << r.command;
        }
        ASSERT_EQ(probe.codes, std::vector<int>{r.code}) << r.command;
        EXPECT_EQ(HintFields(probe.hints[0]), r.fields) << r.command;
    }
    EXPECT_EQ(view->SpecimensSet()->GetRecordCount(), 2);
    view->GetDocument()->RemoveView(&probe);
}

TEST_F(SpecimensTest, AReplacementThatEmptiesTheFilterEndsWithoutFilterAndSaysWhenTheRecordIsGone)
{
    auto replace = [this](const QString& find, const QString& with) {
        host->ExpectDialog("CDialogOneComboBox", [=](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneComboBox&>(base);
            for (int r = 0; r < d.m_nItems; ++r)
                if (d.m_pItems->GetCellText(r, 1) == "[Fieldname]")
                    d.m_nSelection = r;
            d.m_strEditOne = find;
            d.m_strEditTwo = with;
            d.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(33501));
    };
    auto filterLine = [this] { return qobject_cast<QLabel*>(view->GetDlgItem(CSpecimensFormView::IDC_FILTER_INFO))->text(); };
    Exec("UPDATE [Specimens] SET [Fieldname]='x' WHERE [CollectionNumber] IN ('C1','C2')");
    Profile profile(CKAVROBaseApp::kProgramName);
    for (bool gone : {false, true}) {
        view->SpecimensSet()->m_strFilter = "[Fieldname]='x'";
        view->SpecimensSet()->Requery();
        GoTo("C2");
        profile.WriteString("FilterCriterion", "FilterSpecimensKindOf", "FilterStandardSpecimens");
        profile.WriteString("FilterCriterion", "FilterNoSpecimens", "old");
        if (gone)
            Exec("DELETE FROM [Specimens] WHERE [CollectionNumber]='C2'");
        replace("x", gone ? "v" : "w");
        QStringList expected{gone ? "Done,\n1 record has been changed." : "Done,\n2 records have been changed."};
        if (gone)
            expected << "Error 687348: Something wrong.";
        EXPECT_EQ(host->Texts(), expected) << gone;
        EXPECT_EQ(host->Messages().back().icon, gone ? ui::Icon::Error : ui::Icon::Information) << gone;
        EXPECT_EQ(view->SpecimensSet()->m_strFilter, "") << gone;
        EXPECT_EQ(filterLine(), "no filter") << gone;
        EXPECT_EQ(profile.GetString("FilterCriterion", "FilterSpecimensKindOf", "?"), "FilterNoSpecimens") << gone;
        EXPECT_EQ(profile.GetString("FilterCriterion", "FilterNoSpecimens", "?"), "") << gone;
        if (!gone) {
            EXPECT_EQ(Shown(CSpecimensFormView::IDC_COLLECTION_NUMBER), "C2");
        }
        Exec("UPDATE [Specimens] SET [Fieldname]='x' WHERE [CollectionNumber] IN ('C1','C2')");
    }
}
