// The plots form: what a shown record looks like, the edit state, the hints of other
// views, the command states and the input mode.
#include "PlotsFormFixture.h"

#include "plots/PlotPictures.h"
#include "releves/RelevesFormView.h"
#include "analyse/view/AnalyseView.h"
#include "analyse/view/SendResult.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"
#include "species/SpeciesFormView.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"

#include "framework/MDIChildWnd.h"
#include "platform/Profile.h"
#include "platform/QtHost.h"
#include "views/RecordNavigation.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace plotstest;

TEST(PlotPictures, BandEdgesGiveTheirResourceNumbers)
{
    using namespace plotpictures;
    const std::pair<int, int> altitude[] = {{-999, 273}, {50, 273}, {51, 274}, {1150, 284}, {1151, 286},
                                            {1750, 291}, {1800, 285}, {1900, 272}, {1951, 293}, {2850, 301},
                                            {2851, 292}};
    for (auto [metres, id] : altitude)
        EXPECT_EQ(AltitudeIconId(metres), id) << metres;
    const std::pair<double, int> exposition[] = {{-1, 0}, {-0.5, 247}, {0, 247}, {7.5, 248}, {7.6, 249},
                                                 {22.5, 249}, {337.5, 270}, {337.6, 271}, {360, 271}};
    for (auto [degrees, id] : exposition)
        EXPECT_EQ(ExpositionIconId(degrees), id) << degrees;
    const std::pair<double, int> inclination[] = {{-1, 228}, {2.5, 228}, {2.6, 229}, {90, 246},
                                                  {92.5, 246}, {95, 318}, {97.6, 320}};
    for (auto [degrees, id] : inclination)
        EXPECT_EQ(InclinationIconId(degrees), id) << degrees;
    EXPECT_EQ(SlopeShapeIconId("concave concave"), 208);
    EXPECT_EQ(SlopePositionIconId("toeslope"), 227);
    EXPECT_EQ(SlopeComplexityIconId("complex"), 222);
    EXPECT_EQ(SlopeComplexityIconId("Complex"), 0);
    EXPECT_EQ(SlopeShapeIconId("unknown"), 0);
}

TEST(PlotPictures, EveryResourceHasAPictureOfItsOwn)
{
    std::vector<int> ids;
    for (int id = 200; id <= 208; ++id)
        ids.push_back(id);
    for (int id = 221; id <= 301; ++id)
        ids.push_back(id);
    ids.push_back(318);
    ids.push_back(320);
    QList<QImage> seen;
    for (int id : ids) {
        const QImage image = plotpictures::Picture(id).toImage();
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_EQ(image.size(), QSize(32, 32)) << id;
        EXPECT_FALSE(seen.contains(image)) << "picture " << id << " repeats another";
        seen.push_back(image);
    }
    EXPECT_TRUE(plotpictures::Picture(0).isNull());
}

TEST_F(PlotsFormTest, ShowRecordFillsTheFormFromThePlot)
{
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    // Record count | position, then one star per relevé of the plot.
    EXPECT_EQ(view->HeaderBar().shortInfo->text(), "5|1 ***");
    EXPECT_EQ(view->GetParentFrame()->windowTitle(), "Plots (permanent baseline data for observation sites) P1");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_RELEVE_NUMBER), "R20240601");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_RESPONSIBLE_PERSON), "Ann");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_FIELDBOOK), "FB1");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_COUNTRY), "Namibia");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_KAVOBS), "S45");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_OBSERVATORY_NAME), "Gobabeb");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_PLOT_WIDTH), "20");
    EXPECT_EQ(view->HeaderBar().numericalOrder->text(), "1234567");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_SOTER_UNIT), "0");
    // A term with a quote is found and described.
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LANDSCAPE), "Farmer's field");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LANDSCAPE_DESCRIPTION), "A field of a farm");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_LNDSCP_ELEMENT_DESCRIPTION), "A hill of sand");
    EXPECT_FALSE(Edit(CPlotsFormView::IDC_LNDSCP_HEIGHT)->isReadOnly());
    EXPECT_TRUE(Edit(CPlotsFormView::IDC_LNDSCP_DEPTH)->isReadOnly());
    // No SOTER database is linked.
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MAJOR_LANDFORM), "--");
    EXPECT_FALSE(view->GetDlgItem(CPlotsFormView::IDC_SOTER_DATA)->isEnabled());

    // Both forms of each co-ordinate; the split carries (10.1 is 10 6' 0" 000).
    struct Split {
        CPlotsFormView::Coordinate c;
        const char *decimal, *letter;
        int d, m, s;
        const char* th;
    };
    const Split splits[] = {{CPlotsFormView::kCentreLat, "10.1000000", "N", 10, 6, 0, "000"},
                            {CPlotsFormView::kCentreLon, "-0.5000000", "W", 0, 30, 0, "000"},
                            {CPlotsFormView::kCornerLat, "-23.1234568", "S", 23, 7, 24, "444"},
                            {CPlotsFormView::kCornerLon, "15.0000014", "E", 15, 0, 0, "005"}};
    for (const Split& x : splits) {
        const plotcoord::CoordGroup& g = view->CoordinateGroup(x.c);
        EXPECT_EQ(Shown(g.decimalId), x.decimal);
        EXPECT_EQ(Shown(g.letterId), x.letter);
        EXPECT_EQ(Shown(g.degreesId), QString::number(x.d));
        EXPECT_EQ(Shown(g.minutesId), QString::number(x.m));
        EXPECT_EQ(Shown(g.secondsId), QString::number(x.s));
        EXPECT_EQ(Shown(g.thousandthsId), x.th);
    }
    // The pictures of the bands and terms; "Summit" is listed, but only "summit" has a picture.
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_ALTITUDE), 285);
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_EXPOSITION), 270);
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_INCLINATION), 318);
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_SHAPE), 203);
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_POSITION), 0);
    EXPECT_FALSE(qobject_cast<QLabel*>(view->GetDlgItem(CPlotsFormView::IDC_PICTURE_ALTITUDE))->pixmap().isNull());
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();

    // A plot without relevés and with unknown angles; one with a mark that is not in the list.
    GoTo("P2");
    EXPECT_EQ(view->HeaderBar().shortInfo->text(), "5|2 ");
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_ALTITUDE), 273);
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_EXPOSITION), 0);
    EXPECT_TRUE(qobject_cast<QLabel*>(view->GetDlgItem(CPlotsFormView::IDC_PICTURE_EXPOSITION))->pixmap().isNull());
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_INCLINATION), 228);
    GoTo("P4");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_MARK_CODE), "unknown");
    EXPECT_EQ(host->Texts(), QStringList{"Message 239087: The value of 'Mark sign': 'rope' is invalid.\n"
                                         "Press OK to abort action."});
}

TEST_F(PlotsFormTest, TheFixedListsComeFromTheCodeLists)
{
    QStringList marks;
    for (int i = 0; i < view->Combo(CPlotsFormView::IDC_MARK_CODE)->count(); ++i)
        marks << view->Combo(CPlotsFormView::IDC_MARK_CODE)->itemText(i);
    EXPECT_EQ(marks, (QStringList{"magn", "stone", "pegs", "dropp", "other", "not", "unknown"}));
    EXPECT_EQ(view->Combo(CPlotsFormView::IDC_TOPIC)->itemText(0), "All");
    EXPECT_EQ(view->Combo(CPlotsFormView::IDC_SLOPE_SHAPE)->count(), 10);
}

TEST_F(PlotsFormTest, EditsMarkTheFormAndLockTheKeyFieldsAgain)
{
    EXPECT_FALSE(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->isEnabled());
    EXPECT_TRUE(Enabled(nav::ID_RECORD_NEXT));
    EXPECT_FALSE(Enabled(CPlotsFormView::ID_SAVE_RECORD));

    // The plot number: the form is changed and the additional points wait for the save.
    view->OnLButtonDblClk(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->mapTo(view->Page(), QPoint(3, 3)));
    EXPECT_TRUE(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->isEnabled());
    Type(CPlotsFormView::IDC_PLOT_NUMBER, "P9");
    EXPECT_TRUE(view->IsFormModified());
    EXPECT_TRUE(app->Documents()[0] && dynamic_cast<CKAVROBaseDoc*>(view->GetDocument())->Flag(CKAVROBaseDoc::kPlots));
    EXPECT_FALSE(view->GetDlgItem(CPlotsFormView::IDC_ADDITIONAL_POINTS)->isEnabled());
    EXPECT_FALSE(view->HeaderBar().releves->isEnabled());
    EXPECT_TRUE(view->HeaderBar().plots->isEnabled());
    for (int id : {int(CPlotsFormView::ID_SAVE_RECORD), int(CPlotsFormView::ID_UNDO_RECORD)})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {int(nav::ID_RECORD_NEXT), int(nav::ID_RECORD_LAST), int(CPlotsFormView::ID_CLOSE_VIEW),
                   int(CPlotsFormView::ID_NEW_RECORD), int(CPlotsFormView::ID_REMOVE_RECORD), 33087, int(nav::ID_JUMP)})
        EXPECT_FALSE(Enabled(id)) << id;

    // Another field changes the form too; the altitude shows its picture at once.
    Type(CPlotsFormView::IDC_ALTITUDE, "1900");
    EXPECT_EQ(view->PictureIdOf(CPlotsFormView::IDC_PICTURE_ALTITUDE), 272);
    EXPECT_TRUE(view->GetDlgItem(CPlotsFormView::IDC_ADDITIONAL_POINTS)->isEnabled());

    // Undo shows the stored record again and locks the key fields.
    view->OnUndoRecord();
    EXPECT_FALSE(view->IsFormModified());
    EXPECT_EQ(Shown(CPlotsFormView::IDC_PLOT_NUMBER), "P1");
    EXPECT_EQ(Shown(CPlotsFormView::IDC_ALTITUDE), "1800");
    EXPECT_FALSE(Edit(CPlotsFormView::IDC_PLOT_NUMBER)->isEnabled());
    EXPECT_TRUE(view->HeaderBar().releves->isEnabled());
    EXPECT_FALSE(Enabled(CPlotsFormView::ID_SAVE_RECORD));
    EXPECT_TRUE(Enabled(CPlotsFormView::ID_NEW_RECORD));
    EXPECT_FALSE(Enabled(CPlotsFormView::ID_CROSS_TABLE_OBSERVATORY_PLOTS));
}

TEST_F(PlotsFormTest, MoveCommandsFollowThePosition)
{
    // On the first record the backward moves are unavailable.
    EXPECT_FALSE(Enabled(nav::ID_RECORD_FIRST));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_PREV));
    EXPECT_TRUE(Enabled(CPlotsFormView::ID_LIST_NEXT));
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_LIST_NEXT));   // no open list: next record
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P2");
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_LAST));
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "unspecified");
    EXPECT_EQ(view->HeaderBar().shortInfo->text(), "5|5 ");
    EXPECT_FALSE(Enabled(nav::ID_RECORD_NEXT));
    EXPECT_FALSE(Enabled(nav::ID_RECORD_LAST));
    EXPECT_FALSE(Enabled(CPlotsFormView::ID_PAGE_DOWN));
    EXPECT_TRUE(Enabled(nav::ID_RECORD_PREV));
}

TEST_F(PlotsFormTest, HintsOfOtherViewsMoveTheFormAsTheirTableSays)
{
    struct Case {
        const char* sender;
        int hint;
        const char* plot;
        const char* expected;   // the plot shown afterwards
    };
    CView* species = new plotstest::CSpeciesFormView;
    CView* list = new plotstest::CPlotsListView;
    CView* taxa = new shelltest::StubView;
    const Case cases[] = {
        {"species", CH_EDIT_ONE, "P1", "P1"},   // a record of the shown plot: no move
        {"species", CH_EDIT_ONE, "P3", "P3"},
        {"species", CH_MOVE, "P2", "P2"},
        {"species", CH_COPY, "P1", "P2"},       // not followed
        {"other", CH_MOVE, "P1", "P2"},         // a view the form does not know
        {"list", CH_FILTER, "P3", "P3"},
    };
    for (const Case& c : cases) {
        CZelle hint;
        hint.m_strPlotNumber = c.plot;
        CView* sender = QLatin1String(c.sender) == "species" ? species : QLatin1String(c.sender) == "list" ? list : taxa;
        view->OnUpdate(sender, c.hint, &hint);
        EXPECT_EQ(view->PlotsSet()->m_PlotNumber, c.expected) << c.sender << " " << c.hint;
    }
    // A move of the plots list goes to its bookmark.
    view->PlotsSet()->MoveFirst();
    CZelle move;
    move.m_varBookmark = view->PlotsSet()->GetBookmark();
    view->PlotsSet()->MoveLast();
    view->OnUpdate(list, CH_MOVE, &move);
    EXPECT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    EXPECT_EQ(view->HeaderBar().shortInfo->text(), "5|1 ***");

    // The input mode of another view.
    CZelle mode;
    mode.m_bInputMode = true;
    view->OnUpdate(taxa, CH_INPUTMODE, &mode);
    EXPECT_TRUE(view->InputMode());
    EXPECT_TRUE(view->HeaderBar().inputMode->isChecked());
    delete species;
    delete list;
    delete taxa;
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
}

TEST_F(PlotsFormTest, InputModeIsStoredAndToldToTheOtherViews)
{
    CDocTemplate* listT = app->RegisterTemplate(
        Tpl::PlotsList, CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, plotstest::CPlotsListView>(133, nullptr));
    auto* other = dynamic_cast<plotstest::CPlotsListView*>(main->OpenOrActivateView(*listT));
    ASSERT_NE(other, nullptr);
    other->updates.clear();
    view->OnInputMode();
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("KAVROBaseInputMode", "InputMode", ""), "TRUE");
    ASSERT_EQ(other->updates.size(), 1u);
    EXPECT_EQ(other->updates[0].hint, CH_INPUTMODE);
    EXPECT_TRUE(other->inputMode);
    EXPECT_TRUE(view->HeaderBar().inputMode->isChecked());
    view->OnInputMode();
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("KAVROBaseInputMode", "InputMode", ""), "FALSE");
    EXPECT_FALSE(view->HeaderBar().inputMode->isChecked());
}

TEST_F(PlotsFormTest, TheViewsMenuReachesTheFormAndItsMenuItsCommands)
{
    // Plots (split) opens the form beside the plots list.
    view->GetParentFrame()->close();
    shelltest::Flush();
    ASSERT_TRUE(main->SendCommand(32780));
    shelltest::Flush();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(Frames()[0]->IsSplit());
    auto* form = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(form, nullptr);
    for (int id : {int(CPlotsFormView::ID_NEW_RECORD), int(CPlotsFormView::ID_COPY_RECORD),
                   int(CPlotsFormView::ID_SAVE_RECORD), int(CPlotsFormView::ID_UNDO_RECORD),
                   int(CPlotsFormView::ID_REMOVE_RECORD), int(CPlotsFormView::ID_CLOSE_VIEW), 32980, 32780})
        EXPECT_NE(main->MenuAction(id), nullptr) << id;
    ASSERT_TRUE(main->SendCommand(CPlotsFormView::ID_CLOSE_VIEW));
    shelltest::Flush();
    EXPECT_TRUE(StartPanelIsOpen());
}

TEST_F(PlotsFormTest, TheLinkButtonsOpenTheRelevésAndSpeciesOfThePlot)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Poa')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20240601', 'Poa')");
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P1");
    // Buttons of views the program does not have are disabled.
    EXPECT_TRUE(view->HeaderBar().releves->isEnabled());
    EXPECT_TRUE(view->HeaderBar().species->isEnabled());
    EXPECT_TRUE(view->HeaderBar().individuals->isEnabled());
    view->HeaderBar().releves->click();
    shelltest::Flush();
    auto* releves = dynamic_cast<::CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(releves, nullptr);
    EXPECT_EQ(releves->RelevesSet()->m_PlotNumber, "P1");

    releves->GetParentFrame()->close();
    shelltest::Flush();
    view = dynamic_cast<CPlotsFormView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->HeaderBar().species->click();
    shelltest::Flush();
    auto* species = dynamic_cast<::CSpeciesFormView*>(main->GetActiveView());
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(species->SpeciesSet()->m_PlotNumber, "P1");
}

TEST_F(PlotsFormTest, ViewsThatFollowTheFormLeaveItInFrontAndAnActivatedFrameServesItsForm)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Poa')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20240601', 'Poa')");
    main->resize(1600, 1000);
    main->show();
    QApplication::setActiveWindow(main);
    view->HeaderBar().releves->click();
    shelltest::Flush();
    auto* releves = dynamic_cast<::CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(releves, nullptr);
    if (!QApplication::focusWidget())
        GTEST_SKIP() << "no focus in this platform";
    // Back to the plots form by its frame: its form serves the menu at once.
    view->GetParentFrame()->ActivateFrame();
    shelltest::Flush();
    ASSERT_EQ(main->GetActiveView(), view);
    EXPECT_TRUE(Enabled(33251));   // Create cross table

    // The relevé form follows the next plot and keeps out of the way.
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_NEXT));
    shelltest::Flush();
    EXPECT_EQ(main->GetActiveView(), view);
    EXPECT_EQ(main->MdiArea()->currentSubWindow(), view->GetParentFrame());

    // The Species button brings the species form to the front, not the relevé form.
    view->HeaderBar().species->click();
    shelltest::Flush();
    EXPECT_NE(dynamic_cast<::CSpeciesFormView*>(main->GetActiveView()), nullptr);

    // Activated by the user, the relevé form has the focus it asked for.
    releves->GetParentFrame()->ActivateFrame();
    shelltest::Flush();
    EXPECT_EQ(main->GetActiveView(), releves);
    EXPECT_TRUE(releves->isAncestorOf(QApplication::focusWidget()));
}

// The display fields beside the terms and keys show the start of a text longer than they are.
TEST_F(PlotsFormTest, DisplayFieldsShowTheStartOfALongText)
{
    const QString name = QStringLiteral("Z\u00fcrichberg Observatorium");
    Exec("UPDATE [Observatories] SET [ObservatoryName]='" + name + "' WHERE [ObservatoryID]='S45'");
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_NEXT));
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_PREV));
    shelltest::Flush();
    const int shown[] = {CPlotsFormView::IDC_OBSERVATORY_NAME, CPlotsFormView::IDC_RELEVE_NUMBER,
                         CPlotsFormView::IDC_LOCALITY};
    for (int id : shown) {
        QLineEdit* e = Edit(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->cursorPosition(), 0) << id << ' ' << e->text().toStdString();
    }
    EXPECT_EQ(Shown(CPlotsFormView::IDC_OBSERVATORY_NAME), name);
}

// A result handed to the analysis view moves no other view and leaves the analysis view in
// front, with the plots form active and the relevé form open beside it.
TEST_F(PlotsFormTest, AResultComesToTheFrontInTheAnalysisViewAndMovesNoOtherView)
{
    main->resize(1600, 1000);
    main->show();
    QApplication::setActiveWindow(main);
    view->HeaderBar().releves->click();
    shelltest::Flush();
    auto* releves = dynamic_cast<::CRelevesFormView*>(main->GetActiveView());
    ASSERT_NE(releves, nullptr);
    view->GetParentFrame()->ActivateFrame();
    shelltest::Flush();
    ASSERT_EQ(main->GetActiveView(), view);
    ASSERT_TRUE(main->SendCommand(nav::ID_RECORD_NEXT));   // not the first plot
    shelltest::Flush();
    ASSERT_EQ(main->GetActiveView(), view);
    const QString plot = Shown(1000);
    const QString releve = releves->RelevesSet()->m_PlotNumber + "|" + releves->RelevesSet()->m_Date;

    CTableau table;
    table.SetCellText(0, 0, "Observatory");
    table.SetCellText(1, 0, "S45");
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = 2;
    hint.m_nColumns = 1;
    // Handed over by the species form (its stand-in), as its cross table does.
    plotstest::CSpeciesFormView species;
    SendResultToAnalyseView(&hint, view->GetDocument(), &species);
    shelltest::Flush();
    QTest::qWait(60);   // a view that took the front later would have done so by now
    shelltest::Flush();
    EXPECT_NE(dynamic_cast<CAnalyseView*>(main->GetActiveView()), nullptr);
    EXPECT_EQ(Shown(1000), plot);
    EXPECT_EQ(releves->RelevesSet()->m_PlotNumber + "|" + releves->RelevesSet()->m_Date, releve);
}

namespace {

// Answers the next message box that the program shows, as the user does: OK once it is
// shown; its text goes to *text.
void PressOkOnTheNextBox(QString* text)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace

// The refusal's box is shown by the program's own host: closing it hands the activation
// back after the check has ended, and the text is still selected then.
TEST_F(PlotsFormTest, ARefusedCoordinateKeepsTheFocusWithItsWholeTextSelected)
{
    main->show();
    QApplication::setActiveWindow(main);
    QLineEdit* latitude = Edit(1010);
    ASSERT_NE(latitude, nullptr);
    latitude->setFocus();
    if (!latitude->hasFocus())
        GTEST_SKIP() << "no focus in this platform";
    ui::QtHost boxes;
    ui::Host* scripted = ui::Install(&boxes);
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Inadmissible degree value: abc\nAdmissible range is [-90.0,90.0]"},
        {"91", "Input is not a valid value between -90.0 and 90.0.\n"},
    };
    for (auto [typed, message] : cases) {
        Type(1010, typed);
        QString shown;
        PressOkOnTheNextBox(&shown);
        QTest::keyClick(latitude, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::activeWindow(), main);
        shelltest::Flush();
        EXPECT_EQ(shown, message);
        EXPECT_TRUE(latitude->hasFocus()) << typed;
        EXPECT_EQ(latitude->selectedText(), latitude->text()) << typed;
        QTest::keyClicks(latitude, "47.1");
        EXPECT_EQ(latitude->text(), "47.1") << typed;
    }
    ui::Install(scripted);
}

// The header button Species on a plot without species records, outside input mode, opens
// the species form on the first record of its set, where the link put it.
TEST_F(PlotsFormTest, TheSpeciesButtonOnAPlotWithoutSpeciesRecordsShowsTheFirstRecord)
{
    // Every species record lies before P2: the nearest record would be the set's last.
    for (const char* abundance : {"1", "2", "3"})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [Abundance]) VALUES ('P1', "
                            "'20240601', 'Poa', '%1')").arg(QLatin1String(abundance)));
    GoTo("P2");
    ASSERT_EQ(view->PlotsSet()->m_PlotNumber, "P2");
    ASSERT_FALSE(view->HeaderBar().inputMode->isChecked());
    view->OnLink(FormViewHeaderBar::IDC_LINK_SPECIES);
    shelltest::Flush();
    auto* species = dynamic_cast<::CSpeciesFormView*>(main->GetActiveView());
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(Count("Species", "[PlotNumber]='P2'"), 0);
    EXPECT_EQ(species->SpeciesSet()->GetAbsolutePosition(), 0);
    EXPECT_EQ(species->SpeciesSet()->m_Abundance, "1");
}

// A form that was never sorted names the order it shows: the plots' plot number.
TEST_F(PlotsFormTest, TheSortLineOfANeverSortedFormNamesTheOrderItShows)
{
    EXPECT_EQ(view->HeaderBar().sortInfo->text(), "Standard: Plots.PlotNumber ascend");
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        shown << view->PlotsSet()->m_PlotNumber;
        main->SendCommand(nav::ID_RECORD_NEXT);
    }
    EXPECT_EQ(shown, (QStringList{"P1", "P2", "P3", "P4"}));
}
