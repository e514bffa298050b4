// The plots form's analysis output: the cell map into the result table, the hand-over to
// the analysis view, and the analysis commands of its menus.

#include "ObservatoryFixture.h"
#include "KAVROBase/MenuPrompts.h"

#include "analyse/view/AnalyseView.h"
#include "analyse/statistics/CellMap.h"

#include "dialogs/DialogSelectFile.h"
#include "framework/UiTables.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QFile>

namespace {

using namespace observatorytest;

struct MapCase {
    const char* name;
    std::vector<std::tuple<int, int, const char*>> cells;
    bool titleFirst;
    int rows;
    int columns;
};

TEST(FillTableauFromCellMap, SizeOfTheTableFollowsTheLargestDataRowAndColumn)
{
    const MapCase cases[] = {
        {"empty map: empty table", {}, false, 0, 0},
        {"title cells only: no data row", {{-1, 0, "T"}, {-1, 2, "U"}}, false, 0, 3},
        {"any order", {{9, 0, "a"}, {0, 2, "b"}, {-1, 0, "T"}, {4, 1, "c"}}, false, 10, 3},
        {"title first: map row 5 is data row 4", {{0, 0, "T"}, {5, 1, "x"}}, true, 5, 2},
    };
    for (const MapCase& c : cases) {
        CellMap map;
        for (const auto& [r, col, text] : c.cells)
            map.Add(r, col, QString::fromLatin1(text));
        CTableau table;
        table.SetCellText(3, 3, "left over");
        CZelle hint;
        EXPECT_TRUE(CPlotsFormView::FillTableauFromCellMap(table, hint, map, 321, {100, 200, 300}, c.titleFirst));
        EXPECT_EQ(hint.m_nRows, c.rows) << c.name;
        EXPECT_EQ(hint.m_nColumns, c.columns) << c.name;
        EXPECT_EQ(hint.m_pTableau, &table) << c.name;
        EXPECT_EQ(hint.m_nCode, 321) << c.name;
        EXPECT_EQ(table.GetCellText(3, 3), "") << c.name;
    }
}

TEST(FillTableauFromCellMap, CellsGetTheirRectangleAlignmentAndColour)
{
    CellMap map;
    map.Add(0, 2, "title");   // becomes the title row
    map.Add(1, 0, "first");
    map.Add(1, 1, "second");
    map.Add(3, 2, "third");
    CTableau table;
    CZelle hint;
    CPlotsFormView::FillTableauFromCellMap(table, hint, map, 321, {100, 200, 300}, true);
    struct Expected {
        int row, column;
        CRectL rect;
        int align;
        const char* text;
    };
    const Expected expected[] = {
        {-1, 2, {0, 0, 1500, 16}, 0, "title"},
        {0, 0, {0, 16, 100, 32}, 0, "first"},
        {0, 1, {100, 16, 200, 32}, 2, "second"},
        {2, 2, {200, 48, 300, 64}, 2, "third"},
    };
    for (const Expected& e : expected) {
        const CRectL r = table.GetCellRect(e.row, e.column);
        EXPECT_EQ(std::tie(r.left, r.top, r.right, r.bottom),
                  std::tie(e.rect.left, e.rect.top, e.rect.right, e.rect.bottom))
            << e.row << "," << e.column;
        EXPECT_EQ(table.GetCellLong(e.row, e.column), e.align) << e.row << "," << e.column;
        EXPECT_EQ(table.GetCellText(e.row, e.column), e.text);
        EXPECT_EQ(table.GetCellColour(e.row, e.column), 0xFFFFFFu);
    }
    EXPECT_EQ(hint.m_nRows, 3);
    EXPECT_EQ(hint.m_nColumns, 3);
    // Without a scatter layout the captions stay as constructed.
    EXPECT_EQ(hint.m_strResultTitle, "");
    EXPECT_EQ(hint.m_nLayoutOne, -1);
}

TEST(FillTableauFromCellMap, ScatterLayoutTakesItsAxisCaptionsFromTheTitleRow)
{
    CellMap map;
    map.Add(-1, 0, "Altitude");
    map.Add(-1, 1, "Inclination");
    map.Add(0, 0, "1200");
    map.Add(0, 1, "5");
    CTableau table;
    CZelle hint;
    CPlotsFormView::FillTableauFromCellMap(table, hint, map, 124, {80, 160}, false);
    EXPECT_EQ(hint.m_nCode, 124);
    EXPECT_EQ(hint.m_strResultTitle, "Plots");
    EXPECT_EQ(hint.m_strXCaption, "Altitude");
    EXPECT_EQ(hint.m_strYCaption, "Inclination");
    EXPECT_EQ(hint.m_nLayoutOne, 0);
    EXPECT_EQ(hint.m_nLayoutTwo, 0);
}

class AnalysisOutputTest : public ObservatoryTest {};

TEST_F(AnalysisOutputTest, ASecondResultReusesTheOpenAnalysisView)
{
    CTableau& table = *view->ResultTableau();
    for (const char* text : {"first", "second"}) {
        CellMap map;
        map.Add(-1, 0, "Title");
        map.Add(0, 0, QString::fromLatin1(text));
        CZelle hint;
        CPlotsFormView::FillTableauFromCellMap(table, hint, map, 321, {100}, false);
        CPlotsFormView::ShowInAnalysesView(hint, view, view->GetDocument());
        shelltest::Flush();
        EXPECT_EQ(AnalyseViews(), 1);
        EXPECT_NE(dynamic_cast<CAnalyseView*>(ActiveView()), nullptr);
        const auto rows = ShownRows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], QStringList{"Title"});
        EXPECT_EQ(rows[1], QStringList{QString::fromLatin1(text)});
    }
}

// The batches of the plots form write one file per request: a file that cannot be written
// gets the writer's numbered message, the other requests still run, and there is no "Done".
TEST_F(AnalysisOutputTest, ABatchWithAFileThatCannotBeWrittenEndsWithoutDone)
{
    test::TempDir dir;
    const QByteArray blocked = (dir.Write("blocker", "a file, not a folder") + "/out.txt").toUtf8();
    const struct {
        int command;
        QByteArray control;
        const char* written;   // the request after the blocked one
    } cases[] = {
        {33444,
         "ObsID;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName\n"
         "7;true;0;2021;100;\"Species (richness, total)\";" + blocked + "\n"
         "7;true;1;2021;100;\"Species (richness, total)\";after.txt\n",
         "after.txt"},
        {33491, "KindOfData;FileName;ObsIDs\nGenera (richness);" + blocked + ";7\nGenera (richness);items.txt;7\n",
         "items.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        host->ClearMessages();
        const QString control = dir.Write("control.txt", c.control);
        host->ExpectDialog("CDialogSelectFile", [control](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = control;
            return ui::Answer::Ok;
        });
        BackToPlots();
        ASSERT_TRUE(main->SendCommand(c.command));
        const QStringList texts = host->Texts();
        EXPECT_TRUE(texts.contains("Error 104995: The file cannot be written:\n" + QString::fromUtf8(blocked)
                                   + "\nNot a directory"))
            << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains("Done")) << texts.join(" | ").toStdString();
        EXPECT_TRUE(QFile::exists(db.File(c.written)));
    }
}

// The commands of the three analysis menus, in menu order (0: a separator).
const std::vector<std::pair<const char*, std::vector<int>>> kAnalysisMenus = {
    {"&Lists", {33040, 33119, 33465, 0, 33499, 33503, 33654, 33656}},
    {"&Cross tables", {33251, 32897, 33364, 33444, 33352, 33432}},
    {"&Analyses", {33450, 33451, 33490, 33491, 0, 32894, 32914, 32895, 32898, 33513, 33634, 33636, 0, 32917}},
};

TEST_F(AnalysisOutputTest, MenusHoldTheAnalysisCommandsInOrderAndGreyThemWhileTheRecordHasChanges)
{
    const auto ui = CKAVROBaseApp::UiTables(133);
    for (const auto& [menu, ids] : kAnalysisMenus) {
        std::vector<int> found;
        for (const CMenuEntry& e : ui->menu)
            if (e.text == QLatin1String(menu))
                for (const CMenuEntry& item : e.items)
                    found.push_back(item.command);
        EXPECT_EQ(found, ids) << menu;
    }
    const QString prompt = [&] {
        for (const CMenuEntry& e : ui->menu)
            for (const CMenuEntry& item : e.items)
                if (item.command == 33656)
                    return PromptOf(item);
        return QString();
    }();
    EXPECT_EQ(prompt, "List of life forms (means of a whole observatory) ");

    // Every analysis command of the three menus but 33432.
    const std::vector<int> built = {33499, 33503, 33654, 33656, 33251, 32897, 33364, 33444, 33352,
                                    33450, 33451, 33490, 33491, 32894, 32914, 32895, 32898, 32917};
    for (int id : built)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(33432));
    view->SetModified(true, false);
    for (int id : built)
        EXPECT_FALSE(Enabled(id)) << id;
    view->SetModified(false, false);
}

} // namespace
