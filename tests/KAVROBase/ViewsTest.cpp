// Opening and activating views, hints through the document, child frames and their
// placements, the start panel, help and the about box.
#include "ShellFixture.h"

#include "frames/AboutDlg.h"
#include "dao/Database.h"
#include "frames/WindowPlacement.h"
#include "framework/DataExchange.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"
#include "startpanel/StartPanelFormView.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

using namespace shelltest;

namespace {

CStartPanelFormView* StartPanelOf(CMainFrame* main)
{
    return dynamic_cast<CStartPanelFormView*>(main->GetActiveView());
}

} // namespace

TEST_F(ShellTest, OpeningAViewClosesTheStartPanelAndTheSameViewTwiceIsActivated)
{
    test::TestDatabase db;
    Start();
    CView* a = main->OpenOrActivateView(*form);
    Flush();
    ASSERT_NE(dynamic_cast<FormStub*>(a), nullptr);
    EXPECT_FALSE(StartPanelIsOpen());
    ASSERT_EQ(Frames().size(), 1u);
    CView* b = main->OpenOrActivateView(*list);
    Flush();
    ASSERT_NE(dynamic_cast<ListStub*>(b), nullptr);
    EXPECT_EQ(a->GetDocument(), b->GetDocument());   // one document for all views
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(ActiveView(), b);

    EXPECT_EQ(main->OpenOrActivateView(*form), a);
    Flush();
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(ActiveView(), a);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(ShellTest, HintsReachEveryViewButTheSenderThroughTheDocument)
{
    test::TestDatabase db;
    Start();
    auto* a = dynamic_cast<StubView*>(main->OpenOrActivateView(*form));
    auto* b = dynamic_cast<StubView*>(main->OpenOrActivateView(*list));
    ASSERT_TRUE(a && b);
    a->updates.clear();
    b->updates.clear();
    CZelle hint;
    a->GetDocument()->UpdateAllViews(a, CH_MOVE, &hint);
    EXPECT_TRUE(a->updates.empty());
    ASSERT_EQ(b->updates.size(), 1u);
    EXPECT_EQ(b->updates[0].sender, a);
    EXPECT_EQ(b->updates[0].hint, CH_MOVE);
    EXPECT_EQ(b->updates[0].pHint, &hint);

    // The database commands' hints come from no sender and reach every view.
    main->SendHintToViews(CH__NEW_DB);
    EXPECT_EQ(a->updates.size(), 1u);
    EXPECT_EQ(b->updates.size(), 2u);
    EXPECT_EQ(a->updates.back().sender, nullptr);
}

TEST_F(ShellTest, ViewCommandsNeedADatabaseAndViewsNotWrittenYetAreDisabled)
{
    Start();
    // Without a database the command runs and says that there is none.
    for (int id : {32780, 33100}) {
        host->ClearMessages();
        EXPECT_TRUE(main->CommandState(id).m_bEnabled) << id;
        EXPECT_TRUE(main->SendCommand(id)) << id;
        EXPECT_EQ(host->Texts(), QStringList{"No database is open.\nPlease open a database with menu: File > Open."}) << id;
        EXPECT_TRUE(StartPanelIsOpen());
        EXPECT_EQ(Frames().size(), 1u);
    }
    // "Cut a subset" needs a database: disabled, never run.
    EXPECT_FALSE(main->CommandState(33492).m_bEnabled);
    EXPECT_FALSE(main->SendCommand(33492));
    // The start panel's keys of views that are not there do nothing either.
    EXPECT_TRUE(main->SendCommand(1183));
    EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(ShellTest, ViewCommandWithDatabaseOpensSplitFrameAndPlacementsAreStored)
{
    test::TestDatabase db;
    Start();
    ASSERT_TRUE(main->SendCommand(32780));   // Plots: split
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    CChildFrame* frame = Frames()[0];
    ASSERT_TRUE(frame->IsSplit());
    EXPECT_TRUE(app->SplitFlag(SplitTable::Plots));
    EXPECT_EQ(frame->Views().size(), 2u);
    EXPECT_EQ(frame->Splitter()->sizes().value(0) > 0, true);
    EXPECT_NE(dynamic_cast<FormStub*>(frame->GetActiveView()), nullptr);

    // The close box: the frame goes, its placements are stored and the start panel returns.
    frame->close();
    Flush();
    EXPECT_TRUE(StartPanelIsOpen());
    Profile settings(CKAVROBaseApp::kProgramName);
    const QString section = "shelltest::FormStub";
    EXPECT_EQ(settings.GetBinary(section, "PlacementSplittedFrame").size(), 44);
    EXPECT_EQ(settings.GetBinary(section, "PlacementSplittedView").size(), 44);
    EXPECT_TRUE(settings.Contains("Settings", "LastWindowState"));

    // The single form command opens the form alone.
    ASSERT_TRUE(main->SendCommand(32980));
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_FALSE(Frames()[0]->IsSplit());
    EXPECT_FALSE(app->SplitFlag(SplitTable::Plots));
}

TEST_F(ShellTest, AClosedSplitFrameStoresUnderItsActivePaneAndTheStartPanelStaysOnItsCloseBox)
{
    test::TestDatabase db;
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    main->resize(1600, 1000);
    main->show();
    Flush();
    ASSERT_TRUE(StartPanelIsOpen());
    Frames()[0]->close();
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(StartPanelIsOpen());

    // The form pane has the list pane after it: the split entries; the list pane has
    // none after it: the single entries of its own section.
    struct Case {
        int pane;
        bool maximised;
        const char* section;
        const char* frameEntry;
        const char* viewEntry;
    };
    const Case cases[] = {
        {0, true, "CPlotsFormView", "PlacementSplittedFrame", "PlacementSplittedView"},
        {1, false, "CPlotsListView", "PlacementSingleFrame", "PlacementSingleView"},
    };
    Profile settings(CKAVROBaseApp::kProgramName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_TRUE(main->SendCommand(32780));
        Flush();
        CChildFrame* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
        ASSERT_TRUE(frame && frame->IsSplit());
        if (c.maximised)
            frame->showMaximized();
        else
            frame->showNormal();
        Flush();
        auto* pane = qobject_cast<CView*>(frame->Splitter()->widget(c.pane));
        ASSERT_NE(pane, nullptr);
        main->activateWindow();
        pane->setFocus();
        Flush();
        ASSERT_EQ(frame->GetActiveView(), pane);
        frame->close();
        Flush();
        EXPECT_TRUE(StartPanelIsOpen());
        for (const char* entry : {"PlacementSplittedFrame", "PlacementSplittedView", "PlacementSingleFrame",
                                  "PlacementSingleView"}) {
            const bool written = QLatin1String(entry) == c.frameEntry || QLatin1String(entry) == c.viewEntry;
            EXPECT_EQ(settings.GetBinary(c.section, entry).size(), written ? 44 : 0) << entry;
        }
        EXPECT_EQ(settings.GetInt("Settings", "LastWindowState", 0), c.maximised ? 3 : 1);
    }
}

TEST_F(ShellTest, SplitPaneWidthsOpenAsStoredAndSurviveEveryCycle)
{
    test::TestDatabase db;
    Start();
    main->resize(1600, 1000);
    main->show();
    // The frame reads the width from its template's view class and the stand-in view
    // stores it under its own class: the test hands it on, as one class does.
    const QString section = "shelltest::FormStub";
    auto cycle = [&] {
        EXPECT_TRUE(main->SendCommand(32780));
        Flush();
        const int width = Frames().empty() || !Frames()[0]->IsSplit() ? -1 : Frames()[0]->Splitter()->sizes().value(0);
        if (!Frames().empty())
            Frames()[0]->close();
        Flush();
        auto stored = WindowPlacement::Read(section, "PlacementSplittedView");
        if (stored)
            stored->Write("CPlotsFormView", "PlacementSplittedView");
        return std::pair(width, stored ? stored->right - stored->left : -1);
    };
    // Nothing stored: the default width of the plots.
    EXPECT_EQ(cycle(), std::pair(760, 760));
    WindowPlacement pane;
    pane.SetNormal(QRect(0, 0, 600, 500));
    pane.Write("CPlotsFormView", "PlacementSplittedView");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cycle(), std::pair(600, 600)) << "cycle " << i;

    // A width stored on a wider screen: the list keeps its least width inside the frame.
    pane.SetNormal(QRect(0, 0, 1500, 500));
    pane.Write("CPlotsFormView", "PlacementSplittedView");
    main->resize(1024, 768);
    ASSERT_TRUE(main->SendCommand(32780));
    Flush();
    ASSERT_FALSE(Frames().empty());
    QSplitter* splitter = Frames()[0]->Splitter();
    ASSERT_NE(splitter, nullptr);
    const QList<int> sizes = splitter->sizes();
    EXPECT_GE(sizes.value(1), 120);
    EXPECT_LE(sizes.value(0) + splitter->handleWidth() + sizes.value(1), splitter->width());
}

TEST_F(ShellTest, ChildFramePlacementRestoreAndItsDefault)
{
    test::TestDatabase db;
    Start();
    main->resize(1000, 800);
    Profile(CKAVROBaseApp::kProgramName).WriteInt("Settings", "LastWindowState", 1);
    WindowPlacement stored;
    stored.SetNormal(QRect(20, 30, 400, 300));
    stored.Write("shelltest::FormStub", "PlacementSingleFrame");
    main->SetSplitMark(false);
    CView* a = main->OpenOrActivateView(*form);
    Flush();
    auto* frame = dynamic_cast<CChildFrame*>(a->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->NormalGeometry(), QRect(20, 30, 400, 300));

    // Too low in the MDI area: the default placement instead, reported when checking.
    WindowPlacement low;
    low.SetNormal(QRect(0, 5000, 400, 300));
    low.Write("shelltest::ListStub", "PlacementSingleFrame");
    app->SetInternalCheck(true);
    CView* b = main->OpenOrActivateView(*list);
    Flush();
    auto* second = dynamic_cast<CChildFrame*>(b->GetParentFrame());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(host->Texts(), QStringList{"Error 145881: Window placement is invalid."});
    // The default size, narrowed to the area of a main window narrower than it.
    const int areaWidth = main->MdiArea()->viewport()->width();
    ASSERT_LT(areaWidth, 1024);
    EXPECT_EQ(second->NormalGeometry(), QRect(0, 0, areaWidth, 600));
}

TEST_F(ShellTest, AStoredPlacementBelowTheAreaOpensTheRealViewsAtTheirDefault)
{
    test::TestDatabase db;
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    main->resize(1000, 800);
    main->show();
    Profile(CKAVROBaseApp::kProgramName).WriteInt("Settings", "LastWindowState", 1);
    auto* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    struct Case {
        int command;
        const char* viewClass;
        const char* entry;
        QRect expected;
    };
    const Case cases[] = {
        {32980, "CPlotsFormView", "PlacementSingleFrame", QRect(0, 0, 1024, 600)},
        {33157, "CRelevesFormView", "PlacementSingleFrame", QRect(0, 0, 1150, 600)},
        {32780, "CPlotsFormView", "PlacementSplittedFrame", QRect(0, 0, 1024, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The area's height while the view is open, its toolbar shown.
        ASSERT_TRUE(main->SendCommand(c.command));
        Flush();
        const int client = area->viewport()->height();
        main->MDIGetActive()->close();
        Flush();
        for (int top : {client - 110, client - 109}) {
            SCOPED_TRACE(top);
            WindowPlacement low;
            low.SetNormal(QRect(10, top, 500, 300));
            low.Write(c.viewClass, c.entry);
            ASSERT_TRUE(main->SendCommand(c.command));
            Flush();
            auto* frame = dynamic_cast<CChildFrame*>(main->MDIGetActive());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(area->viewport()->height(), client);
            EXPECT_FALSE(frame->isMaximized());
            // The default, narrowed to the area of this main window.
            const QRect fitted(c.expected.topLeft(), c.expected.size().boundedTo(area->viewport()->size()));
            EXPECT_EQ(frame->NormalGeometry(), top == client - 110 ? QRect(10, top, 500, 300) : fitted);
            frame->close();
            Flush();
        }
    }
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
}

TEST_F(ShellTest, ClosingWithPendingChangesAsksAndNoClearsEveryFlag)
{
    test::TestDatabase db;
    Start();
    CView* a = main->OpenOrActivateView(*form);
    Flush();
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(a->GetDocument());
    ASSERT_NE(doc, nullptr);
    doc->SetFlag(CKAVROBaseDoc::kTaxa, true);
    doc->SetFlag(CKAVROBaseDoc::kSpeciesFieldName, true);

    host->QueueAnswer(ui::Answer::Yes);
    a->GetParentFrame()->close();
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].caption, "unsaved records");
    EXPECT_EQ(host->Messages()[0].text,
              "Changes are not saved\n[Yes]:\tback to the form\n[No]: \tno storage\n");

    // The main window's close is refused as well, with both messages.
    host->ClearMessages();
    EXPECT_FALSE(main->close());
    EXPECT_EQ(host->Texts(), (QStringList{"Data changes of [Taxa] arn't saved or rejected!",
                                          "Changes are not saved.\nIf you click [OK], the action "
                                          "goes back to the form view."}));

    host->QueueAnswer(ui::Answer::No);
    a->GetParentFrame()->close();
    EXPECT_FALSE(doc->Flag(CKAVROBaseDoc::kTaxa));
    EXPECT_FALSE(doc->Flag(CKAVROBaseDoc::kSpeciesFieldName));
    Flush();
    EXPECT_TRUE(StartPanelIsOpen());
}

TEST_F(ShellTest, AListAloneOfAnEmptyTablePointsToItsFormAndOpenAllOpensEveryView)
{
    test::TestDatabase db;
    {
        dao::Database d;
        d.Open(db.Path());
        d.Execute("PRAGMA foreign_keys=OFF");
        for (const char* t : {"Plots", "Individuals", "Habitats", "LandUses", "LowerPlants", "Animals",
                              "Specimens", "Taxa", "Synonyms", "Photographs", "WorkNames"})
            d.Execute(QString("DELETE FROM [%1]").arg(t));
    }
    Start(false);
    const std::pair<int, const char*> lists[] = {
        {33225, "Individuals"}, {33191, "Habitats"}, {33196, "LandUses"}, {33693, "LowerPlants"},
        {33697, "Animals"}, {33022, "Specimens"}, {33025, "Taxa"}, {33303, "Synonyms"},
        {33195, "Photographs"}, {33300, "WorkNames"}};
    for (const auto& [command, table] : lists) {
        SCOPED_TRACE(command);
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(command));
        Flush();
        EXPECT_EQ(host->Texts(), QStringList{QString("There exists no record in [%1]\nPlease call first '%1 (form)'").arg(table)});
        EXPECT_TRUE(StartPanelIsOpen());
        EXPECT_EQ(Frames().size(), 1u);
    }
    // The plots list opens without that test.
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(32789));
    Flush();
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_TRUE(ActiveView()->inherits("CPlotsListView"));
    EXPECT_TRUE(host->Texts().isEmpty());
    ASSERT_TRUE(main->CloseAllAndShowStartPanel());
    Flush();

    // Open all form views: the thirteen form views, each alone, tiled.
    CStammDatenFunktionen::EnsureDefaultRecords();
    main->resize(1600, 1000);
    main->show();
    ASSERT_TRUE(main->SendCommand(CMainFrame::ID_OPEN_ALL_FORM_VIEWS));
    Flush();
    QStringList classes;
    for (CChildFrame* f : Frames()) {
        EXPECT_FALSE(f->IsSplit());
        EXPECT_FALSE(f->isMaximized());
        classes << f->GetActiveView()->metaObject()->className();
    }
    classes.sort();
    EXPECT_EQ(classes, (QStringList{"CAnimalsFormView", "CHabitatsFormView", "CIndividualsFormView",
                                    "CLandUsesFormView", "CLowerPlantsFormView", "CPhotographsFormView",
                                    "CPlotsFormView", "CRelevesFormView", "CSpeciesFormView",
                                    "CSpecimensFormView", "CSynonymsFormView", "CTaxaFormView",
                                    "CWorkNamesFormView"}));
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
}

TEST_F(ShellTest, CloseViewOfClassAndCloseAllBringBackTheStartPanel)
{
    test::TestDatabase db;
    Start();
    main->OpenOrActivateView(*form);
    main->OpenOrActivateView(*list);
    Flush();
    EXPECT_TRUE(main->CloseViewOfClass("shelltest::ListStub"));
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_NE(dynamic_cast<FormStub*>(Frames()[0]->GetActiveView()), nullptr);
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_CLOSE_ALL_WINDOWS));
    Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(StartPanelIsOpen());
}

TEST_F(ShellTest, WithoutFramesAFailedDatabaseTestOpensTheStartPanel)
{
    test::TestDatabase db(false);
    const QString path = db.File("Gone.sqlite");
    ASSERT_TRUE(QFile::copy(db.Path(), path));
    Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", path);
    Start();
    ASSERT_EQ(app->DatabasePath(), path);
    app->CloseAllDocuments();
    Flush();
    ASSERT_TRUE(Frames().empty());
    QFile::remove(path);
    EXPECT_EQ(main->OpenOrActivateView(*form)->metaObject()->className(),
              QString("CStartPanelFormView"));
    EXPECT_EQ(host->Texts(), QStringList{"Caution: invalid name of database\nPlease open a valid "
                                         "database with menu: file>open"});
    EXPECT_EQ(app->DatabasePath(), "no database");
}

TEST_F(ShellTest, StartPanelShowsWholeAtTheDefaultSizeAndScrollsWhenSmaller)
{
    Start(false);
    main->resize(1024, 800);   // the main window's default size
    main->showNormal();
    Flush();
    CStartPanelFormView* panel = StartPanelOf(main);
    ASSERT_NE(panel, nullptr);
    const QImage shot = main->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (!qEnvironmentVariableIsEmpty("KAVRO_SCREENSHOTS"))
        shot.save(qEnvironmentVariable("KAVRO_SCREENSHOTS") + "/startpanel.png");
    // The panel is white around its frames.
    EXPECT_EQ(shot.pixelColor(panel->mapTo(main, QPoint(3, 3))), QColor(Qt::white));
    EXPECT_EQ(QFontInfo(panel->Control(1678)->font()).family(), "Liberation Sans");

    auto inView = [panel](const QWidget* w) {
        return panel->rect().contains(QRect(w->mapTo(panel, QPoint(0, 0)), w->size()));
    };
    struct Ctrl {
        int id;
        const char* text;
    };
    const Ctrl texts[] = {{1678, "KAVROBase"},
                          {1689, "Software for monitoring of biodiversity and environmental data"},
                          {1682, "Choose database"},
                          {1690, "Current database: no database"},
                          {1680, "Choose view"}};
    std::vector<QRect> placed;
    for (const Ctrl& c : texts) {
        auto* label = qobject_cast<QLabel*>(panel->Control(c.id));
        ASSERT_NE(label, nullptr) << c.id;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->isVisible()) << c.id;
        EXPECT_TRUE(inView(label)) << c.id;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << c.id;   // nothing cut
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text().section(' ', 0, 0)));
        placed.push_back(label->geometry());
    }
    const Ctrl buttons[] = {{1623, "Open"}, {1624, "New"}, {1180, "Plots"},
                            {1181, "Releves"}, {1182, "Species"}, {1183, "Individuals"}};
    for (const Ctrl& c : buttons) {
        auto* b = qobject_cast<QPushButton*>(panel->Control(c.id));
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->text(), c.text);
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(inView(b)) << c.id;
        EXPECT_GE(b->width(), std::max(70, b->sizeHint().width())) << c.id;
        EXPECT_GE(b->height(), 24) << c.id;
        // Without a database the view buttons are disabled.
        EXPECT_EQ(b->isEnabled(), c.id == 1623 || c.id == 1624) << c.id;
        placed.push_back(b->geometry());
    }
    // Controls do not overlap; the text box holds them; the pictures lie outside it.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " " << j;
    const QRect box = panel->Control(1001)->geometry();
    EXPECT_EQ(box.width(), 550);
    EXPECT_EQ(panel->Control(1000)->width(), 900);
    EXPECT_EQ(box.topLeft() - panel->Control(1000)->pos(), QPoint(175, 125));
    EXPECT_TRUE(inView(panel->Control(1000)));
    for (const QRect& r : placed)
        EXPECT_TRUE(box.contains(r));
    // The two upper pictures stand 100 pixels above the text box, whatever their height.
    EXPECT_EQ(panel->PictureRect(0).topLeft(), box.topLeft() + QPoint(350, -100));
    EXPECT_EQ(panel->PictureRect(1).topLeft(), box.topLeft() + QPoint(0, -100));
    EXPECT_EQ(panel->PictureRect(1).size(), QSize(183, 90));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(panel->PictureRect(i).intersects(box)) << i;
        EXPECT_TRUE(panel->Control(1000)->geometry().contains(panel->PictureRect(i))) << i;
    }

    // A smaller window scrolls to the rest of the panel.
    auto* scroll = panel->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    main->resize(700, 500);
    Flush();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(panel->Surface()->height(), panel->Control(1000)->geometry().bottom());
}

TEST_F(ShellTest, StartPanelKeysOpenTheirViewsAndTheOthersWaitForADatabase)
{
    struct Key {
        QKeySequence key;
        int id;
        const char* viewClass;   // opened with a database; nullptr: a database command
        bool needsDatabase;
    };
    const Key keys[] = {
        {QKeySequence(Qt::Key_O), 1623, nullptr, false},
        {QKeySequence(Qt::Key_N), 1624, nullptr, false},
        {QKeySequence(Qt::Key_P), 1180, "CPlotsFormView", false},
        {QKeySequence(Qt::Key_R), 1181, "CRelevesFormView", false},
        {QKeySequence(Qt::Key_S), 1182, "CSpeciesFormView", false},
        {QKeySequence(Qt::Key_I), 1183, "CIndividualsFormView", false},
        {QKeySequence(Qt::Key_H), 1184, "CHabitatsFormView", true},
        {QKeySequence(Qt::Key_L), 1185, "CLandUsesFormView", true},
        {QKeySequence(Qt::Key_M), 1186, "CSpecimensFormView", true},
        {QKeySequence(Qt::Key_T), 1187, "CTaxaFormView", true},
        {QKeySequence(Qt::Key_Y), 2250, "CSynonymsFormView", true},
        {QKeySequence(Qt::Key_W), 2251, "CWorkNamesFormView", true},
        {QKeySequence(Qt::Key_G), 33604, "CPhotographsFormView", true},
        {QKeySequence(Qt::Key_A), 33665, "CAnalyseView", true},
        {QKeySequence(Qt::CTRL | Qt::Key_L), 33690, "CLowerPlantsFormView", true},
        {QKeySequence(Qt::CTRL | Qt::Key_A), 33694, "CAnimalsFormView", true},
    };
    // Without a database the keys of the other views do nothing at all.
    Start(false);
    for (const Key& k : keys) {
        SCOPED_TRACE(k.id);
        QAction* action = main->AcceleratorAction(k.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), k.key);
        if (!k.needsDatabase)
            continue;
        action->trigger();
        Flush();
        EXPECT_TRUE(StartPanelIsOpen());
        EXPECT_EQ(Frames().size(), 1u);
        EXPECT_TRUE(host->Texts().isEmpty());
    }
    Stop();

    test::TestDatabase db;
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    for (const Key& k : keys) {
        if (!k.viewClass)
            continue;
        SCOPED_TRACE(k.id);
        ASSERT_TRUE(main->CloseAllAndShowStartPanel());
        Flush();
        ASSERT_TRUE(StartPanelIsOpen());
        main->AcceleratorAction(k.id)->trigger();
        Flush();
        ASSERT_NE(ActiveView(), nullptr);
        EXPECT_TRUE(ActiveView()->inherits(k.viewClass)) << ActiveView()->metaObject()->className();
    }
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join('\n').toStdString();
}

TEST(StartPanelTest, DatabaseLineBreaksAfterEachSeparator)
{
    EXPECT_EQ(CStartPanelFormView::CurrentDatabaseLine("C:\\a\\b\\c.sqlite"),
              "Current database: C:\\ a\\ b\\ c.sqlite");
    EXPECT_EQ(CStartPanelFormView::CurrentDatabaseLine("/data/x.sqlite"),
              "Current database: / data/ x.sqlite");
}

TEST_F(ShellTest, HelpOpensThePageOfTheTopicWhenTheHelpFolderHoldsIt)
{
    Start(false);
    test::TempDir dir;
    app->SetProgramFolder(dir.Path() + "/");
    ASSERT_TRUE(QDir(dir.Path()).mkpath("help"));
    const QString page = dir.Write("help/TheStartPanel.htm", "<html></html>");

    StartPanelOf(main)->Control(1623)->setFocus();
    EXPECT_EQ(CMainFrame::HelpTopicFor(StartPanelOf(main)->Control(1623)), "TheStartPanel.htm");
    EXPECT_EQ(CMainFrame::HelpTopicFor(main), "introduction.htm");
    EXPECT_TRUE(app->ShowHelpTopic("TheStartPanel.htm"));
    EXPECT_EQ(host->OpenedFiles(), QStringList{QDir(dir.Path()).filePath("help/TheStartPanel.htm")});
    EXPECT_TRUE(host->Texts().isEmpty());

    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_SHORT_MANUAL));
    ASSERT_EQ(host->Texts().size(), 1u);
    EXPECT_TRUE(host->Texts()[0].startsWith("The help page \"Introduction.htm\" was not found."));
    EXPECT_EQ(host->OpenedFiles().size(), 1);
    (void)page;
}

TEST_F(ShellTest, AboutBoxShowsVersionsAndOpensTheWebPageAndMail)
{
    Start(false);
    host->ExpectDialog("CAboutDlg", [](ui::DialogBase& d) {
        auto& about = dynamic_cast<CAboutDlg&>(d);
        EXPECT_EQ(about.m_strProgramVersion, "KAVROBase Version: 27.03.2021 18:00");
        EXPECT_EQ(about.m_strDatabaseVersion, "Version of the database: 20200811");
        EXPECT_TRUE(about.m_strCitation.startsWith("Please cite as follows:\n"));
        EXPECT_TRUE(about.m_strCitation.endsWith("27.03.2021"));
        about.OnButton(CAboutDlg::IDC_WEB);
        about.OnButton(CAboutDlg::IDC_MAIL_SUPPORT);
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_APP_ABOUT));
    ASSERT_EQ(host->OpenedUrls().size(), 2);
    EXPECT_EQ(host->OpenedUrls()[0], CAboutDlg::kWebAddress);
    EXPECT_TRUE(host->OpenedUrls()[1].startsWith("mailto:support@"));
}

TEST_F(ShellTest, ToolbarAndStatusBarTogglesAndThePrintSetup)
{
    Start();
    main->show();
    QToolBar* bar = main->findChild<QToolBar*>("ownToolbar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(main->MenuAction(CMainFrame::ID_VIEW_TOOLBAR), nullptr);
    ASSERT_NE(main->MenuAction(CMainFrame::ID_VIEW_STATUS_BAR), nullptr);
    ASSERT_NE(main->MenuAction(CMainFrame::ID_FILE_PRINT_SETUP), nullptr);
    const struct {
        int command;
        QWidget* widget;
    } toggles[] = {{CMainFrame::ID_VIEW_TOOLBAR, bar}, {CMainFrame::ID_VIEW_STATUS_BAR, main->statusBar()}};
    for (const auto& t : toggles) {
        EXPECT_TRUE(t.widget->isVisible()) << t.command;
        EXPECT_EQ(main->CommandState(t.command).m_nCheck, 1) << t.command;
        EXPECT_TRUE(main->SendCommand(t.command));
        EXPECT_FALSE(t.widget->isVisible()) << t.command;
        EXPECT_EQ(main->CommandState(t.command).m_nCheck, 0) << t.command;
        EXPECT_TRUE(main->SendCommand(t.command));
        EXPECT_TRUE(t.widget->isVisible()) << t.command;
        EXPECT_EQ(main->CommandState(t.command).m_nCheck, 1) << t.command;
    }
    // A view's own toolbar keeps the choice.
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_VIEW_TOOLBAR));
    for (QToolBar* b : main->findChildren<QToolBar*>())
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();

    // The page setup's choice is the next print job's.
    QPageLayout landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20),
                          QPageLayout::Millimeter);
    host->QueuePageLayout(landscape);
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_FILE_PRINT_SETUP));
    EXPECT_EQ(host->PageSetupCount(), 1);
    QPrinter* printer = ui::host().ChoosePrinter("Test");
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A5);
}
