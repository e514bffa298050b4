// The link buttons: the target records of the current plot, date and species name in the
// other table's form view, created in input mode, added to a filter that hides them.
#include "LinkFixture.h"
#include "NavigationFixture.h"

#include "views/LinkedRecords.h"

#include "testdb/TestDatabase.h"

using namespace shelltest;
using namespace navtest;
using namespace linktest;

namespace {

class LinkTest : public ShellTest {
protected:
    void SetUp() override
    {
        Exec("DELETE FROM [Plots]");
        AddPlots({"P1", "P2", "P3", "P4"});
        Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P1', '20240601', 'R1')");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')");
        Start(false);
        auto reg = [&](Tpl slot, auto* tag, int res) {
            using V = std::remove_pointer_t<decltype(tag)>;
            return app->RegisterTemplate(slot, CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, V>(res, nullptr));
        };
        plotsT = reg(Tpl::PlotsForm, static_cast<CPlotsFormView*>(nullptr), 133);
        relevesT = reg(Tpl::RelevesForm, static_cast<CRelevesFormView*>(nullptr), 312);
        speciesT = reg(Tpl::SpeciesForm, static_cast<CSpeciesFormView*>(nullptr), 143);
        animalsT = reg(Tpl::AnimalsForm, static_cast<CAnimalsFormView*>(nullptr), 148);
        taxaT = reg(Tpl::TaxaForm, static_cast<CTaxaFormView*>(nullptr), 147);
        reg(Tpl::SpeciesList, static_cast<CSpeciesListStub*>(nullptr), 143);
        // The species records' own initialiser: a unique "new" registered in [WorkNames].
        linked::SetRecordInitializer(linked::kSpecies, [](dao::Recordset& set, const QString& plot,
                                                          const QString& date) {
            Exec("INSERT INTO [WorkNames] ([SpeciesName]) SELECT 'new' WHERE NOT EXISTS "
                 "(SELECT 1 FROM [WorkNames] WHERE [SpeciesName]='new')");
            set.SetFieldValue("[PlotNumber]", plot);
            set.SetFieldValue("[Date]", date);
            set.SetFieldValue("[SpeciesName]", "new");
        });
        releves = dynamic_cast<CRelevesFormView*>(main->OpenOrActivateView(*relevesT));
        ASSERT_NE(releves, nullptr);
        doc = dynamic_cast<CKAVROBaseDoc*>(releves->GetDocument());
        ASSERT_NE(doc, nullptr);
        Flush();
        host->ClearMessages();
    }
    void TearDown() override
    {
        linked::SetRecordInitializer(linked::kSpecies, nullptr);
        ShellTest::TearDown();
    }
    void LinkToSpecies(CView* from, bool inputMode, const QString& plot = "P1",
                       const QString& date = "20240601", const QString& species = QString())
    {
        app->SetSplitFlag(SplitTable::Species, true);
        OpenLinkedRecordsView(from, plot, date, species, doc->m_SpeciesSet, !species.isEmpty(),
                              *speciesT, speciesT->ViewClassName(), inputMode);
        Flush();
    }
    CSpeciesFormView* SpeciesView() const
    {
        for (CView* v : doc->GetViews())
            if (auto* s = dynamic_cast<CSpeciesFormView*>(v))
                return s;
        return nullptr;
    }
    QString Stored(const QString& key) const
    {
        return Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", key, "<none>");
    }

    test::TestDatabase db;
    CDocTemplate* plotsT = nullptr;
    CDocTemplate* relevesT = nullptr;
    CDocTemplate* speciesT = nullptr;
    CDocTemplate* animalsT = nullptr;
    CDocTemplate* taxaT = nullptr;
    CRelevesFormView* releves = nullptr;
    CKAVROBaseDoc* doc = nullptr;
};

} // namespace

TEST_F(LinkTest, InputModeCreatesTheMissingRecordAndOpensTheSplitTargetView)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20240601', 'Poa annua')");
    LinkToSpecies(releves, true);
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("|").toStdString();
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1' AND [Date]='20240601'"), 1);

    CSpeciesFormView* species = SpeciesView();
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(main->MDIGetActive(), species->GetParentFrame());
    auto* frame = dynamic_cast<CChildFrame*>(species->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsSplit());
    EXPECT_EQ(PlotNumber(doc->m_SpeciesSet), "P1");

    ASSERT_FALSE(species->updates.empty());
    const auto& last = species->updates.back();
    EXPECT_EQ(last.sender, releves);
    EXPECT_EQ(last.hint, CH_CALL);
    ASSERT_TRUE(last.zelle.has_value());
    EXPECT_TRUE(last.zelle->m_bSecondMark);
    EXPECT_EQ(last.zelle->m_strPlotNumber, "P1");
    EXPECT_EQ(last.zelle->m_strDate, "20240601");
    EXPECT_EQ(last.zelle->m_varBookmark, doc->m_SpeciesSet.GetBookmark());

    // A second link finds the record made by the first and activates the same view.
    LinkToSpecies(releves, true);
    EXPECT_EQ(Count("Species", "[PlotNumber]='P1'"), 1);
    EXPECT_EQ(SpeciesView(), species);
    EXPECT_FALSE(species->updates.back().zelle->m_bSecondMark);
}

TEST_F(LinkTest, WithoutInputModeTheTargetShowsItsFirstRecord)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P3', '20240601', 'Poa annua')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20240601', 'Poa annua')");
    LinkToSpecies(releves, false);
    EXPECT_EQ(Count("Species"), 2);
    ASSERT_NE(SpeciesView(), nullptr);
    EXPECT_EQ(PlotNumber(doc->m_SpeciesSet), "P3");   // sorted by [ID]
    EXPECT_FALSE(SpeciesView()->updates.back().zelle->m_bSecondMark);
}

TEST_F(LinkTest, AnEmptyTargetWithoutInputModeOpensNothingAndForgetsItsStoredFilter)
{
    Profile(CKAVROBaseApp::kProgramName).WriteString("FilterCriterion", "FilterSpeciesKindOf", "FilterStandardSpecies");
    Profile(CKAVROBaseApp::kProgramName).WriteString("FilterCriterion", "FilterStandardSpecies", "[PlotNumber]='P9'");
    LinkToSpecies(releves, false);
    EXPECT_EQ(host->LastText(), "The called view contains no record.\nIf you want to insert records\n"
                                "please activate the input mode and try it again.");
    EXPECT_EQ(SpeciesView(), nullptr);
    EXPECT_EQ(Stored("FilterSpeciesKindOf"), "FilterNoSpecies");
    EXPECT_EQ(Stored("FilterNoSpecies"), "");
    EXPECT_TRUE(doc->m_SpeciesSet.m_strFilter.isEmpty());
}

TEST_F(LinkTest, AHiddenRecordWidensTheFilterOnceAndLeavesOtherMarksAlone)
{
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P2', '20240601', 'Poa annua')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [SelectionTemp]) "
         "VALUES ('P3', '20240601', 'Poa annua', True)");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Poa annua')");
    doc->m_SpeciesSet.m_strFilter = "[PlotNumber]='P2'";
    doc->m_SpeciesSet.Open();

    LinkToSpecies(releves, true);
    EXPECT_EQ(doc->m_SpeciesSet.m_strFilter, "([PlotNumber]='P2') OR [SelectionTemp]=true");
    EXPECT_EQ(PlotNumber(doc->m_SpeciesSet), "P1");
    EXPECT_EQ(Count("Species", "[SelectionTemp]<>0"), 2);   // the user's mark on P3 stays
    EXPECT_EQ(Count("Species"), 3);

    // A second hidden record joins the marks; the filter is not widened again.
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P4', '20240701', 'R4')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P4', '20240701', 'Poa annua')");
    LinkToSpecies(releves, true, "P4", "20240701");
    EXPECT_EQ(doc->m_SpeciesSet.m_strFilter, "([PlotNumber]='P2') OR [SelectionTemp]=true");
    EXPECT_EQ(PlotNumber(doc->m_SpeciesSet), "P4");
    EXPECT_EQ(Count("Species", "[SelectionTemp]<>0"), 3);
    EXPECT_EQ(doc->m_SpeciesSet.GetRecordCount(), 4);

    // The mark written another way is recognised as well.
    doc->m_SpeciesSet.m_strFilter = "[PlotNumber]='P2' OR [selectiontemp] = TRUE";
    Exec("UPDATE [Species] SET [SelectionTemp]=False WHERE [PlotNumber]='P1'");
    LinkToSpecies(releves, true);
    EXPECT_EQ(doc->m_SpeciesSet.m_strFilter, "[PlotNumber]='P2' OR [selectiontemp] = TRUE");
    EXPECT_EQ(PlotNumber(doc->m_SpeciesSet), "P1");
}

TEST_F(LinkTest, FromAnimalsTheSpeciesNameGoesIntoTheCriterionAndTheHint)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Bufo bufo')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Poa annua')");
    Exec("INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName]) VALUES ('P1', '20240601', 'Bufo bufo')");
    auto* animals = dynamic_cast<CAnimalsFormView*>(main->OpenOrActivateView(*animalsT));
    ASSERT_NE(animals, nullptr);
    LinkToSpecies(animals, false, "P1", "20240601", "Bufo bufo");
    ASSERT_NE(SpeciesView(), nullptr);
    EXPECT_EQ(doc->m_SpeciesSet.GetFieldValue("[SpeciesName]").ToText(), "Bufo bufo");
    EXPECT_EQ(SpeciesView()->updates.back().zelle->m_strSpeciesName, "Bufo bufo");
}

TEST_F(LinkTest, FailuresEndWithTheirMessageAndLeaveEverythingAsItWas)
{
    // A target outside the eight.
    OpenLinkedRecordsView(releves, "P1", "20240601", "", doc->m_TaxaSet, false, *taxaT,
                          taxaT->ViewClassName(), false);
    EXPECT_EQ(host->LastText(), "Error 232789: Case not considered yet!");

    // A source outside the eight.
    auto* taxa = main->OpenOrActivateView(*taxaT);
    ASSERT_NE(taxa, nullptr);
    LinkToSpecies(taxa, true);
    EXPECT_EQ(host->LastText(), "Error 024789: A call from this view is not yet considered in the source!");

    // No plot number: no criterion.
    OpenLinkedRecordsView(releves, "", "20240601", "", doc->m_RelevesSet, false, *relevesT,
                          relevesT->ViewClassName(), false);
    EXPECT_EQ(host->LastText(), "Error 382770: The action failed to create a search criterion.");

    // A plot that does not exist cannot be made.
    OpenLinkedRecordsView(releves, "P'9", "", "", doc->m_PlotsSet, false, *plotsT,
                          plotsT->ViewClassName(), true);
    EXPECT_TRUE(host->LastText().startsWith("Error 273653: The target view must have at least one record"));
    EXPECT_EQ(Count("Plots"), 4);

    // Unsaved edits of the target table keep its set where it is.
    doc->m_SpeciesSet.m_strFilter = "[PlotNumber]='P2'";
    doc->Guard(CKAVROBaseDoc::kSpecies).SetModified(true);
    host->ClearMessages();
    LinkToSpecies(releves, true);
    EXPECT_EQ(host->LastText(), "Data changes of [Species] arn't saved or rejected!");
    EXPECT_EQ(Count("Species"), 0);
    EXPECT_EQ(doc->m_SpeciesSet.m_strFilter, "[PlotNumber]='P2'");
    doc->Guard(CKAVROBaseDoc::kSpecies).SetModified(false);
    EXPECT_EQ(SpeciesView(), nullptr);
}

TEST_F(LinkTest, ANewReleveGetsAUniqueNumberFromPlotAndDate)
{
    Exec("INSERT INTO [Releves] ([PlotNumber], [Date], [ReleveNumber]) VALUES ('P2', '20240601', 'P3.20240601')");
    app->SetSplitFlag(SplitTable::Releves, true);
    auto* species = main->OpenOrActivateView(*speciesT);
    ASSERT_NE(species, nullptr);
    OpenLinkedRecordsView(species, "P3", "20240601", "", doc->m_RelevesSet, false, *relevesT,
                          relevesT->ViewClassName(), true);
    EXPECT_EQ(Count("Releves", "[PlotNumber]='P3' AND [Date]='20240601' AND [ReleveNumber]='P3.20240602'"), 1);
    EXPECT_EQ(main->MDIGetActive(), releves->GetParentFrame());
}
