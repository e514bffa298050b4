// Both photographs views opened from the main frame's command and rendered with a picture:
// every control of the form inside the page, no caption cut, the picture drawn under the
// path text; the list shows its rows and follows the form; stored paths of the three
// kinds find their files.
#include "PhotographsFixture.h"
#include "../FormCaptions.h"

#include "app/KAVROBaseApp.h"
#include "framework/UiTables.h"
#include "photographs/PhotoPaths.h"
#include "plots/PlotsFormView.h"
#include "platform/Profile.h"
#include "support/TempDir.h"

#include "dialogs/DialogOneEditField.h"
#include "tableau/Zelle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QScrollArea>

using namespace photostest;

TEST_F(PhotographsTest, BothViewsOpenFromTheMainFrameAndTheFormDrawsThePicture)
{
    main->resize(1600, 1000);
    main->show();
    shelltest::Flush();
    view->GetParentFrame()->showMaximized();
    shelltest::Flush();
    // The first record's relative path lies below the database folder.
    EXPECT_TRUE(view->HasPicture());
    EXPECT_EQ(view->PictureSize(), "320 x 240 px");
    EXPECT_EQ(view->FullPath(), QDir::cleanPath(db.Folder() + "/Photos/P1.jpg"));
    EXPECT_EQ(qobject_cast<QLabel*>(view->GetDlgItem(CPhotographsFormView::IDC_FULL_PATH))->text(), view->FullPath());
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_PHOTOGRAPHER)->currentText(), "Ann & Bob");
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_SEX)->currentText(), "male");
    EXPECT_EQ(Combo(CPhotographsFormView::IDC_LANGUAGE_1)->currentText(), "unknown");
    const QImage shot = main->grab().toImage();
    if (const char* file = std::getenv("KAVRO_SHOT_FORM"))
        shot.save(QString::fromLocal8Bit(file));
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
    // The picture is drawn under the path text, 400 wide and as high as its proportions.
    QWidget* path = view->GetDlgItem(CPhotographsFormView::IDC_FULL_PATH);
    QWidget* area = view->PictureWidget();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->mapTo(page, QPoint(0, 0)).y(), path->mapTo(page, QPoint(0, path->height())).y() - 1);
    EXPECT_TRUE(page->rect().contains(QRect(area->mapTo(page, QPoint(0, 0)), area->size())));
    EXPECT_EQ(area->height(), 2 + 300 + 2);
    const QImage drawn = area->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(5, 150), page->palette().window().color());   // left of x = 10
    const QColor top = drawn.pixelColor(200, 10);
    const QColor bottom = drawn.pixelColor(200, 290);
    EXPECT_GT(top.blue(), top.green() / 2);    // sky blue at the top
    EXPECT_GT(bottom.green(), bottom.blue());  // dark green at the bottom
    EXPECT_EQ(drawn.pixelColor(409, 150).rgb(), drawn.pixelColor(400, 150).rgb());

    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->m_list.m_nRowsPerPage, 0);
    EXPECT_EQ(list->m_list.m_lRecordCount, 4);
    view->MoveBy(1);
    EXPECT_EQ(list->m_list.m_pSet->GetFieldValue(QStringLiteral("[SpeciesName]")).ToText(), "Stipa capensis");
    // The absolute PNG path; the old path with a drive letter by its last components.
    EXPECT_EQ(view->PictureSize(), "200 x 300 px");
    view->MoveBy(1);
    EXPECT_EQ(view->FullPath(), QDir::cleanPath(db.Folder() + "/Photos/P3.jpg"));
    EXPECT_EQ(view->PictureSize(), "240 x 160 px");
    // A record without a path: no picture, no size, no path.
    view->MoveBy(1);
    EXPECT_FALSE(view->HasPicture());
    EXPECT_TRUE(view->PictureSize().isEmpty());
    EXPECT_TRUE(view->FullPath().isEmpty());

    // A copy of the fixture for looking at the program by hand.
    if (const char* keep = std::getenv("KAVRO_KEEP_FIXTURE")) {
        const QString to = QString::fromLocal8Bit(keep);
        QDir().mkpath(to + "/Photos");
        QDir().mkpath(to + "/abs");
        QFile::copy(db.Path(), to + "/photos.sqlite");
        for (const char* f : {"/Photos/P1.jpg", "/Photos/P3.jpg", "/abs/P2.png"})
            QFile::copy(db.Folder() + f, to + f);
    }
    ASSERT_TRUE(main->SendCommand(33195));
    shelltest::Flush();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_TRUE(ActiveView()->inherits("CPhotographsListView"));
    EXPECT_EQ(ActiveView()->GetParentFrame()->windowTitle(), "Photographs (List)");
    EXPECT_FALSE(Enabled(32810));
    EXPECT_FALSE(Enabled(32912));
}

TEST(PhotoPaths, StoredPathsOfTheThreeKindsResolveBelowTheDatabaseFolder)
{
    test::TempDir dir;
    const QString folder = QDir::cleanPath(dir.Path());
    const QString database = folder + "/Survey.sqlite";
    QDir().mkpath(folder + "/Photos");
    QFile(folder + "/Photos/P1.jpg").open(QIODevice::WriteOnly);
    const struct {
        const char* stored;
        QString expected;
    } cases[] = {
        {"Photos\\P1.jpg", folder + "/Photos/P1.jpg"},
        {"Photos/P1.jpg", folder + "/Photos/P1.jpg"},
        {"D:\\Data\\Photos\\P1.jpg", folder + "/Photos/P1.jpg"},   // the run that exists
        {"C:\\P1.jpg", folder + "/P1.jpg"},
        {"D:\\Elsewhere\\Missing.jpg", folder + "/Missing.jpg"},   // none exists: the file name
        {":P1.jpg", folder + "/:P1.jpg"},                          // only a leading colon: relative
        {"/srv/pictures/x.png", "/srv/pictures/x.png"},
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(photos::ResolveStoredPath(QString::fromLatin1(c.stored), database), c.expected) << c.stored;
}

namespace {

namespace {

// Records the hints the other views receive.
class RandomHintSpy : public shelltest::StubView {
    Q_OBJECT
public:
    void OnUpdate(CView*, int hint, CZelle*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

} // namespace

TEST_F(PhotographsTest, TheListsRandomSelectionAnnouncesOneRecord)
{
    ASSERT_NE(list, nullptr);
    auto* spy = new RandomHintSpy;
    spy->setParent(view->GetParentFrame());
    view->GetDocument()->AddView(spy);
    list->GetParentFrame()->SetActiveView(list, true);
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        static_cast<CDialogOneEditField&>(d).m_strValue = QStringLiteral("2");
        return ui::Answer::Ok;
    });
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(33165));
    ASSERT_FALSE(spy->hints.empty());
    EXPECT_EQ(spy->hints.front(), CH_EDIT_ONE);
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    view->GetDocument()->RemoveView(spy);
}

// The list opened as the first photographs view, from the plots form.
class PhotographsListFirstTest : public PhotographsTest {
protected:
    void SetUp() override
    {
        FillFixture(db.Folder());
        Start(false);
        ASSERT_TRUE(main->SendCommand(32980));
        shelltest::Flush();
        plots = dynamic_cast<CPlotsFormView*>(ActiveView());
        ASSERT_NE(plots, nullptr);
        ASSERT_TRUE(plots->PlotsSet()->FindFirst(QStringLiteral("[PlotNumber]='P1'")));
        plots->GoToBookmark(plots->PlotsSet()->GetBookmark());
        ASSERT_TRUE(main->SendCommand(33195));
        shelltest::Flush();
        FindViews();
        host->ClearMessages();
    }
    CPlotsFormView* plots = nullptr;
};

} // namespace

TEST_F(PhotographsListFirstTest, StartsOnThePlotOfTheOpenPlotsSetFollowsItsMovesAndTheFormStartsAtTheFirstRecord)
{
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(view, nullptr);
    dao::Recordset& set = *list->m_list.m_pSet;
    EXPECT_EQ(set.m_strSort, "[PlotNumber],[SpeciesName],[ID]");
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_EQ(set.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText(), "P1");
    EXPECT_EQ(set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText(), "Poa annua");
    EXPECT_EQ(list->m_list.m_lRecordCount, 4);
    // A move of the plots form takes the list to that plot's photographs.
    ASSERT_TRUE(plots->PlotsSet()->FindFirst(QStringLiteral("[PlotNumber]='O''P'")));
    CZelle hint;
    hint.m_strPlotNumber = QStringLiteral("O'P");
    list->OnUpdate(plots, CH_MOVE, &hint);
    EXPECT_EQ(set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText(), "O'Brien's grass");
    hint.m_strPlotNumber = QStringLiteral("P1");
    list->OnUpdate(plots, CH_MOVE, &hint);
    EXPECT_EQ(set.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText(), "Poa annua");
    // Double click opens the form, which starts on the first record of the set.
    ASSERT_TRUE(main->SendCommand(33194));
    shelltest::Flush();
    FindViews();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PhotographsSet()->m_SpeciesName, "O'Brien's grass");
    EXPECT_EQ(view->FilterText(), "");
}

#include "PhotographsViewsTest.moc"

// The view's Views menu is its own: lower plants and animals apart, three defined terms in
// the menu itself, then the other form and list views.
TEST_F(PhotographsTest, TheViewsMenuHoldsItsOwnListInItsOrder)
{
    const auto ui = CKAVROBaseApp::UiTables(199);
    ASSERT_TRUE(ui);
    const CMenuEntry* views = nullptr;
    for (const CMenuEntry& e : ui->menu)
        if (e.text == "&Views")
            views = &e;
    ASSERT_NE(views, nullptr);
    QStringList shown;
    for (const CMenuEntry& e : views->items) {
        if (e.IsSeparator()) {
            shown << "-";
            continue;
        }
        QStringList sub;
        for (const CMenuEntry& s : e.items)
            sub << s.text;
        shown << (sub.isEmpty() ? e.text : e.text + ": " + sub.join(", "));
    }
    EXPECT_EQ(shown, (QStringList{
                         "&Plots", "&Releves", "&Species", "&Individuals", "&Habitats", "&Land uses", "Speci&mens",
                         "&Taxa", "Syn&onyms", "Photo&graphs", "&Work names", "Anal&yses", "-", "Low&er plants",
                         "&Animals", "-", "Respo&nsible persons", "&Countries", "Administration &units", "-",
                         "Other form views: &Plots\t(form), &Releves\t(form), &Species\t(form), &Individuals\t(form), "
                         "&Habitats\t(form), &Land uses\t(form), L&ower plants\t(form), &Animals\t(form), "
                         "Speci&mens\t(form), &Taxa\t(form), S&ynonyms\t(form), Photo&graphs\t(form), "
                         "&Worknames\t(form)",
                         "Other list views: &Plots\t(list), &Releves\t(list), &Species\t(list), &Individuals\t(list), "
                         "&Habitats\t(list), &Land use\t(list), L&ower plants\t(list), &Animals\t(list), "
                         "Speci&mens\t(list), &Taxa\t(list), S&ynonyms\t(list), Photo&graphs\t(list), "
                         "&Worknames\t(list)"}));
}

// The other menus of the view, each entry's text as the menu shows it, in order.
TEST_F(PhotographsTest, TheOtherMenusHoldTheirEntriesInTheirOrder)
{
    const auto ui = CKAVROBaseApp::UiTables(199);
    ASSERT_TRUE(ui);
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&File", {"&New", "&Open", "Save as...", "-", "&Close\tCtrl F4", "E&xit\tAlt F4"}},
        {"&Browse", {"&Sort\tF11", "Numerical &arrangement\t(Shift)F7", "-", "&No filter \tShift F10",
                     "Standard &filter\tF10", "&Extended filter\tCtrl F10", "&Recover extended filter",
                     "&Create a file for filter", "-", "Searc&h\tCtrl F", "Search ne&xt\tF3", "Search pre&vious\tShift F3"}},
        {"&Record", {"&First record\tHome", "&Previous record\tArrow up", "&Next record\tArrow down",
                     "&Last record\tEnd", "-", "&Jumptrl J", "Repeat jump\tCtrl F3", "-", "Ne&w record\tCtrl N",
                     "&Copy record\tCtrl D", "-", "&Delete record\tCtrl Del", "Delete &all shown records\tCtrl Shift Del",
                     "Delete all shown photographs", "-", "&Save\tCtrl S", "&Undo\tCtrl U", "-",
                     "Select / unselect\tCtrl Space", "S&elect records\tF8", "Deselect &records\tF9",
                     "Random selection\tCtrl F8"}},
        {"&Edit", {"Set field &entries\tCtrl W", "&Copy contents",
                   "Calculate &field entries", "Set c&onsecutive numbers", "&Trim field entries", "Re&place characters",
                   "-", "&Make path relative", "&Replace path", "-", "Reset &unlinked species names",
                   "&Get plot numbers from [Species]", "Get species &name from [Specimens]"}},
        {"&Specials", {"&Print photographs collection", "Print &next n records of the photographs collection ", "-",
                       "In&sert plots information", "Check &duplicates", "Check records &without a photograph",
                       "&Remove unused files", "&Assign image files to plots", "-", "&Insert photographs",
                       "&Copy photographs collection", "Copy &folder tree"}},
        {"&Lists", {"List &selected fields\tCtrl L", "List &missing entries", "&List length of field values"}},
        {"&Cross tables", {"Create cross table"}},
        {"&Im-&&Export", {"Import csv file"}},
        {"&Window", {"&New window", "&Cascade", "Tile &horizontal", "Tile &vertical", "-", "Close &all windows", "-",
                     "&Toolbar", "&Status bar", "Refresh screen\tCtrl K"}},
        {"&Help", {"&Help \tF1", "&Context help \tShift F1", "&Short manual A", "-", "&About KAVROBase"}},
    };
    std::vector<std::pair<QString, QStringList>> shown;
    for (const CMenuEntry& popup : ui->menu) {
        if (popup.text == "&Views")
            continue;
        QStringList items;
        for (const CMenuEntry& e : popup.items)
            items << (e.IsSeparator() ? QStringLiteral("-") : e.text);
        shown.emplace_back(popup.text, items);
    }
    EXPECT_EQ(shown, expected);
}

namespace {

class PhotographsStartTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_F(PhotographsStartTest, AStoredFilterThatFindsNothingIsDroppedAndEveryRecordMarked)
{
    FillFixture(db.Folder());
    Profile profile(CKAVROBaseApp::kProgramName);
    profile.WriteString("FilterCriterion", "FilterPhotographsKindOf", "FilterStandardPhotographs");
    profile.WriteString("FilterCriterion", "FilterStandardPhotographs", "[ID]<0");
    profile.WriteString("SortCriterion", "SortCPhotographsSet", "[SpeciesName]");
    Start(false);
    ASSERT_TRUE(main->SendCommand(33194));
    shelltest::Flush();
    auto* form = dynamic_cast<CPhotographsFormView*>(ActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FilterText(), "");
    EXPECT_EQ(navtest::Count("Photographs", "[SelectionTemp]=True AND [SelectionTemp_2]=True"), 4);
    EXPECT_EQ(profile.GetString("FilterCriterion", "FilterPhotographsKindOf", ""), "FilterNoPhotographs");
    EXPECT_EQ(form->PhotographsSet()->m_SpeciesName, "O'Brien's grass");   // the first in the stored sort
}

TEST_F(PhotographsTest, EveryControlOfTheFormCarriesItsOwnCaption)
{
    // The text beside each control, or a check box's and button's own; "" for none.
    const std::vector<std::pair<int, QString>> captions = {
        {1000, "Plot number"}, {1002, "Date"}, {1004, "Species name"}, {1220, "Collection number"},
        {1800, "Photographer"}, {1801, "Source"}, {1264, "Country"}, {1009, "Region/Administration unit"},
        {1007, "Locality"}, {1762, "Determined by"}, {1763, "cf."}, {1830, "Sex"}, {1823, "Age"},
        {1221, "Foreign key"}, {1222, "Common name"}, {1824, "Language"}, {1223, "Common name"},
        {1825, "Language"}, {1086, "Notes"}, {1087, "File name"}, {1798, "Path of file"}, {1184, "..."},
        {1111, "Numerical order"}, {1797, "Selection"}, {1802, ""}, {1098, ""}, {1757, ""}};
    formtest::ExpectCaptions(view->Page(), captions);
    formtest::ExpectFilterAndSortCaptions(view);
}
