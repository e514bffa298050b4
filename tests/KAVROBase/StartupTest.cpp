// Start-up with and without a stored database, the main window's placement, the
// internal-check flag, and the document's unsaved-changes flags.
#include "ShellFixture.h"

#include "frames/WindowPlacement.h"
#include "platform/Profile.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QScreen>

using namespace shelltest;

namespace {

void SetStructureVersion(const QString& path, const QString& version)
{
    dao::Database db;
    db.Open(path);
    db.Execute("UPDATE Settings SET Content = '" + version + "' WHERE Kind = 'DBSTRUCTURE'");
    db.Close();
}

WindowPlacement Placement(int left, int top, int right, int bottom, int show = 1)
{
    WindowPlacement p;
    p.showCmd = show;
    p.left = left;
    p.top = top;
    p.right = right;
    p.bottom = bottom;
    return p;
}

} // namespace

TEST_F(ShellTest, StartWithoutStoredDatabaseShowsTheStartPanelAlone)
{
    Start(false);
    EXPECT_EQ(app->DatabasePath(), "no database");
    EXPECT_EQ(main->windowTitle(), "no data......KAVROBase, 2021");
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(StartPanelIsOpen());
    EXPECT_TRUE(Frames()[0]->isMaximized());
    EXPECT_EQ(app->Documents().size(), 1u);
    EXPECT_NE(dynamic_cast<CKAVROBaseDoc*>(app->Documents()[0]), nullptr);
    // The start panel's view and the plots views are part of the program.
    EXPECT_NE(app->Template(Tpl::StartPanel), nullptr);
    EXPECT_EQ(app->Template(Tpl::StartPanel)->GetResourceId(), 455);
    ASSERT_NE(app->Template(Tpl::PlotsForm), nullptr);
    EXPECT_EQ(app->Template(Tpl::PlotsForm)->GetResourceId(), 133);
    ASSERT_NE(app->Template(Tpl::PlotsList), nullptr);
    EXPECT_EQ(app->Template(Tpl::PlotsList)->GetResourceId(), 133);
    // The 31 templates, registered in this order.
    const char* const templates[] = {
        "455 CStartPanelFormView", "133 CPlotsFormView", "133 CPlotsListView", "312 CRelevesFormView",
        "312 CRelevesListView", "143 CSpeciesFormView", "143 CSpeciesListView", "196 CIndividualsFormView",
        "196 CIndividualsListView", "315 CHabitatsFormView", "315 CHabitatsListView", "316 CLandUsesFormView",
        "316 CLandUsesListView", "151 CSpecimensFormView", "151 CSpecimensListView", "147 CTaxaFormView",
        "147 CTaxaListView", "308 CSynonymsFormView", "308 CSynonymsListView", "199 CPhotographsFormView",
        "199 CPhotographsListView", "191 CAnalyseView", "161 CWorkNamesFormView", "161 CWorkNamesListView",
        "163 CLowerPlantsFormView", "163 CLowerPlantsListView", "148 CAnimalsFormView", "148 CAnimalsListView",
        "194 CDefTermsFormView", "194 CDefTermsExtFormView", "194 CDefTermsExtListView"};
    QStringList registered;
    for (const auto& t : app->Templates())
        registered << QString::number(t->GetResourceId()) + ' ' + t->ViewClassName();
    EXPECT_EQ(registered, QStringList(std::begin(templates), std::end(templates)));
    EXPECT_TRUE(app->HelpFilePath().endsWith("KAVROBase.chm"));
    EXPECT_TRUE(app->ShortManualPath().endsWith("KAVROBaseShortManualA.chm"));
    // The fonts' heights are cell heights, internal leading included.
    const int heights[8] = {14, 14, 12, 14, 20, 20, 42, 42};
    for (int i = 0; i < 8; ++i) {
        const QFontMetricsF fm(app->Font(i + 1));
        EXPECT_NEAR(fm.ascent() + fm.descent(), heights[i], 1.0) << "font " << i + 1;
    }
    EXPECT_TRUE(app->Font(8).bold());
    EXPECT_TRUE(app->Font(4).italic());
    EXPECT_EQ(app->ThickPen().width(), 2);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(ShellTest, StartKeepsOnlyAStoredDatabaseOfTheCurrentStructure)
{
    struct Case {
        const char* name;
        bool exists;
        const char* version;   // null: as created
        bool kept;
    };
    const Case cases[] = {
        {"valid", true, nullptr, true},
        {"missing", false, nullptr, false},
        {"older structure", true, "20190101", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db(false, true, "Project.sqlite");
        if (c.version)
            SetStructureVersion(db.Path(), c.version);
        if (!c.exists)
            QFile::remove(db.Path());
        Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", db.Path());
        Start(false);
        EXPECT_EQ(app->DatabasePath(), c.kept ? db.Path() : QString("no database"));
        EXPECT_EQ(dao::CurrentDatabasePath(), app->DatabasePath());
        EXPECT_EQ(main->windowTitle(), c.kept ? QString("Project......KAVROBase, 2021")
                                              : QString("no data......KAVROBase, 2021"));
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
        Stop();
    }
}

TEST_F(ShellTest, InternalCheckIsSetOnlyByTheExactWordTrue)
{
    for (const auto& [stored, on] : {std::pair{"true", true}, {"TRUE", false}, {"false", false}}) {
        Profile(CKAVROBaseApp::kProgramName).WriteString("MainFrame", "MakeInternalCheck", stored);
        Start(false);
        EXPECT_EQ(app->InternalCheck(), on) << stored;
        Stop();
    }
}

TEST_F(ShellTest, InternalCheckToggledTwiceRestoresFlagMarkAndProfile)
{
    Start(false);
    EXPECT_EQ(main->CommandState(CMainFrame::ID_INTERNAL_CHECK).m_nCheck, 0);
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_INTERNAL_CHECK));
    EXPECT_TRUE(app->InternalCheck());
    EXPECT_EQ(main->CommandState(CMainFrame::ID_INTERNAL_CHECK).m_nCheck, 1);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("MainFrame", "MakeInternalCheck"), "true");
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_INTERNAL_CHECK));
    EXPECT_FALSE(app->InternalCheck());
    EXPECT_EQ(main->CommandState(CMainFrame::ID_INTERNAL_CHECK).m_nCheck, 0);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("MainFrame", "MakeInternalCheck"), "false");
}

TEST(WindowPlacementTest, RecordIsFortyFourLittleEndianBytes)
{
    WindowPlacement p = Placement(-5, 10, 1200, 900, 3);
    p.maxX = -4;
    p.maxY = -30;
    const QByteArray bytes = p.ToBytes();
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("2c000000"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("03000000"));
    EXPECT_EQ(bytes.mid(28, 4), QByteArray::fromHex("fbffffff"));
    const auto back = WindowPlacement::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToBytes(), bytes);
    EXPECT_FALSE(WindowPlacement::FromBytes(bytes.left(40)));
    EXPECT_FALSE(WindowPlacement::FromBytes(bytes + "x"));
}

TEST(WindowPlacementTest, MainWindowSizeCorrectionsAtStart)
{
    struct Case {
        const char* name;
        std::optional<WindowPlacement> stored;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, Placement(0, 0, 1024, 800, 3)},
        {"1200 x 400", Placement(100, 50, 1300, 450), Placement(100, 0, 1300, 800, 3)},
        {"400 x 700", Placement(100, 50, 500, 750), Placement(0, 50, 1024, 750, 3)},
        {"300 x 300", Placement(100, 50, 400, 350), Placement(0, 0, 1024, 800, 3)},
        {"exactly 500 wide", Placement(10, 10, 510, 700), Placement(0, 10, 1024, 700, 3)},
        {"501 x 501 as stored", Placement(10, 20, 511, 521, 1), Placement(10, 20, 511, 521, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlacement p = MainFramePlacementAtStart(c.stored);
        EXPECT_EQ(p.ToBytes(), c.expected.ToBytes());
    }
}

namespace {

// A stored rectangle as the main window takes it: unchanged on a screen that holds it, else
// inside the screen's free area.
void ExpectFitted(const QWidget& window, const QRect& stored)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect applied = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    if (area.marginsRemoved(QMargins(4, 30, 4, 4)).contains(stored))
        EXPECT_EQ(applied, stored);
    else
        EXPECT_TRUE(area.contains(applied)) << applied.x() << ',' << applied.y() << ' ' << applied.width() << 'x'
                                            << applied.height();
}

} // namespace

TEST_F(ShellTest, MainWindowPlacementRoundTripWithCorrection)
{
    // 1200 wide, 400 high: the height is corrected, the horizontal position kept.
    Placement(50, 30, 1250, 430).Write("MainFrame", "FramePlacement");
    Start(false);
    const WindowPlacement applied = GetWindowPlacement(*main);
    EXPECT_EQ(applied.showCmd, WindowPlacement::kMaximized);
    ExpectFitted(*main, QRect(50, 0, 1200, 800));
    Stop();
    const auto written = WindowPlacement::Read("MainFrame", "FramePlacement");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->showCmd, WindowPlacement::kMaximized);
    EXPECT_EQ(written->Normal(), applied.Normal());

    // Written again as it was read: the next start applies it unchanged where it fits.
    Placement(40, 20, 940, 720, 1).Write("MainFrame", "FramePlacement");
    Start(false);
    EXPECT_EQ(GetWindowPlacement(*main).showCmd, WindowPlacement::kNormal);
    ExpectFitted(*main, QRect(40, 20, 900, 700));
    const QRect second = GetWindowPlacement(*main).Normal();
    Stop();
    EXPECT_EQ(WindowPlacement::Read("MainFrame", "FramePlacement")->Normal(), second);

    // A placement stored on a far larger screen comes back inside this one.
    Placement(2500, 1500, 6500, 4500, 1).Write("MainFrame", "FramePlacement");
    Start(false);
    ExpectFitted(*main, QRect(2500, 1500, 4000, 3000));
}

TEST_F(ShellTest, StoredPlacementOfAnotherLengthGivesTheDefault)
{
    Profile(CKAVROBaseApp::kProgramName).WriteBinary("MainFrame", "FramePlacement", QByteArray(40, '\x01'));
    Start(false);
    EXPECT_EQ(GetWindowPlacement(*main).showCmd, WindowPlacement::kMaximized);
    ExpectFitted(*main, QRect(0, 0, 1024, 800));
}

TEST(KAVROBaseDocTest, UnsavedChangesFlagsAndMessages)
{
    struct Case {
        const char* name;
        std::vector<int> flags;
        bool result;
        const char* text;   // not silent; null: no message
    };
    const Case cases[] = {
        {"none", {}, false, nullptr},
        {"only the field-name flag", {CKAVROBaseDoc::kSpeciesFieldName}, false, nullptr},
        {"plots first", {CKAVROBaseDoc::kPlots, CKAVROBaseDoc::kSpecies, CKAVROBaseDoc::kSpeciesFieldName},
         true, "Data changes of [Plots] arn't saved or rejected!"},
        {"species with field name", {CKAVROBaseDoc::kSpecies, CKAVROBaseDoc::kSpeciesFieldName}, true,
         "The content of the field 'Field name' in the form [Species] has been changed.\n"
         "KAVROBase takes the 'Species name' as 'Field name' automatically\n"
         "if the field is empty for the matter of data consistency.\n"
         "Please, execute the menue item <To Do><Fill all empty field names>\n"
         "to avoid this message furthermore."},
        {"genera", {CKAVROBaseDoc::kGenera}, true, "Data changes of [Genera and families] arn't saved or rejected!"},
        {"land uses", {CKAVROBaseDoc::kLandUses}, true, "Data changes of [Land uses] arn't saved or rejected!"},
        {"colours", {CKAVROBaseDoc::kColours}, true, "Data changes of [Colours] arn't saved or rejected!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedScriptedHost host;
        CKAVROBaseDoc doc;
        for (int k : c.flags)
            doc.SetFlag(k, true);
        EXPECT_EQ(doc.HasUnsavedChanges(true), c.result);
        EXPECT_TRUE(host->Texts().isEmpty());
        EXPECT_EQ(doc.HasUnsavedChanges(false), c.result);
        EXPECT_EQ(host->Texts(), c.text ? QStringList{c.text} : QStringList{});
        doc.ClearUnsavedChanges();
        for (int k = 0; k < CKAVROBaseDoc::kFlagCount; ++k)
            EXPECT_FALSE(doc.Flag(k));
    }
}

TEST(KAVROBaseDocTest, FlagsAreTheDocumentsTableGuards)
{
    CKAVROBaseDoc doc;
    ASSERT_EQ(doc.Guards().size(), 34u);
    EXPECT_EQ(doc.Guards()[0]->Table(), "Plots");
    EXPECT_EQ(doc.Guards()[33]->Caption(), "[Colours]");
    // A form view's edit marks its table's guard, which is the document's flag.
    EXPECT_EQ(doc.CDocument::Guard(&doc.m_TaxaSet), &doc.Guard(CKAVROBaseDoc::kTaxa));
    doc.Guard(CKAVROBaseDoc::kTaxa).SetModified(true);
    EXPECT_TRUE(doc.Flag(CKAVROBaseDoc::kTaxa));
    EXPECT_FALSE(doc.Guard(CKAVROBaseDoc::kTaxa).Allow(true));
    EXPECT_EQ(doc.Recordsets().size(), 35u);
}
