// Putting filters and sorts into force: fall-backs, the stored sort, the hint to the other
// views and the unsaved-edits guard.
#include "ServicesFixture.h"

#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"

using SDF = CStammDatenFunktionen;

namespace {

// Runs filters and sorts against a Plots recordset holding P1 to P5 and checks what each call
// leaves behind: the return value, the count text, the current record, the messages and the hints
// the views receive. Two views share one document, so a test can tell the view that started a
// change from the one that must hear of it. A filter in force before a call is what that call
// falls back to, so many tests set one first. The stored criteria live in the profile, which the
// last tests fill before opening a recordset.
class ApplyTest : public svc::ServicesTest {
protected:
    ApplyTest()
    {
        // The rows go in before the recordset opens, so the tests start on the full set of five
        // plots.
        AddPlots(5);
        // m_doc is a member and not a heap object, so automatic deletion has to stay off while
        // views come and go.
        m_doc.m_bAutoDelete = false;
        m_doc.AddView(&m_sender);
        m_doc.AddView(&m_other);
        m_set.Open();
    }
    ~ApplyTest() override
    {
        m_doc.m_bAutoDelete = false;
        // Both views are declared after the document and are therefore destroyed before it;
        // detaching them here keeps the document from listing views that no longer exist.
        m_doc.RemoveView(&m_other);
        m_doc.RemoveView(&m_sender);
    }
    // A failed search ends only this helper: the fatal failure is recorded, but the calling test
    // runs on. The name is put between quotes as it is, so it must not contain an apostrophe.
    void GoTo(const QString& plot) { ASSERT_TRUE(m_set.FindFirst("[PlotNumber]='" + plot + "'")); }

    CDocument m_doc;
    svc::RecordingView m_sender, m_other;
    CPlotsSet m_set;
    // The count comes back as text, which is why the tests compare it with "4" and not with 4.
    QString m_count;
    dao::Bookmark m_mark = -1;
};

TEST_F(ApplyTest, OtherHintsAreRefusedWithNothingChanged)
{
    // Assigned without a Requery: the value only has to come through the refused calls unchanged.
    m_set.m_strFilter = "[PlotNumber]<>'P9'";
    for (int hint : {-1, -4}) {
        EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(hint, "[PlotNumber]='P1'", &m_set, &m_sender, &m_count, &m_mark));
        EXPECT_EQ(m_host->LastText(), "Error 385889: invalid call of CStammDatenFunktionen::BereiteDasErgebnisAuf");
    }
    EXPECT_EQ(m_set.m_strFilter, "[PlotNumber]<>'P9'");
    EXPECT_TRUE(m_other.received.empty());
}

TEST_F(ApplyTest, NewFilterKeepsThePreviousRecordAndTellsTheOtherViews)
{
    // P3 passes the filter [PlotNumber]>='P2', so it has to be current again afterwards, although
    // P2 is the first match. Four of the five plots remain.
    GoTo("P3");
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]>='P2'", &m_set, &m_sender, &m_count, &m_mark));
    EXPECT_EQ(m_count, "4");
    EXPECT_EQ(m_set.m_PlotNumber, "P3");
    EXPECT_EQ(m_mark, m_set.GetBookmark());
    ASSERT_EQ(m_other.received.size(), 1u);
    // The view passed as sender is left out, so one hint in all goes out.
    EXPECT_TRUE(m_sender.received.empty());
    // The cell describes the state after the call: record, filter, ID and bookmark all belong to
    // the filtered recordset. The reference points into the received list and holds only while
    // that list is unchanged.
    const CZelle& z = m_other.received[0].zelle;
    EXPECT_EQ(m_other.received[0].hint, CH_FILTER);
    EXPECT_EQ(z.m_strPlotNumber, "P3");
    EXPECT_EQ(z.m_strFilter, "[PlotNumber]>='P2'");
    EXPECT_EQ(z.m_nRecordID, m_set.m_ID);
    EXPECT_STREQ(z.m_pRecordsetClass, "CPlotsSet");
    EXPECT_EQ(z.m_varBookmark, m_mark);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ApplyTest, FilterWithoutTheCurrentRecordMovesToTheFirst)
{
    // P1 lies outside the new filter, so there is no record to return to and the first match, P4,
    // becomes current.
    GoTo("P1");
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]='P4' OR [PlotNumber]='P5'", &m_set, nullptr,
                                           &m_count, &m_mark));
    EXPECT_EQ(m_count, "2");
    EXPECT_EQ(m_set.m_PlotNumber, "P4");
    EXPECT_EQ(m_mark, m_set.GetBookmark());
    EXPECT_TRUE(m_other.received.empty());   // no sender, nobody told
}

TEST_F(ApplyTest, FilterFindingNothingGoesBackToThePreviousFilter)
{
    // Leaves P1 and P2 visible. The failed call below has to come back to this filter, to its
    // count and to the record chosen next.
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]<='P2'", &m_set, nullptr, &m_count, &m_mark));
    GoTo("P2");
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]='none'", &m_set, &m_sender, &m_count, &m_mark));
    EXPECT_EQ(m_host->LastText(), "No record found.\nfilter expression: \n[PlotNumber]='none'");
    EXPECT_EQ(m_set.m_strFilter, "[PlotNumber]<='P2'");
    EXPECT_EQ(m_set.m_PlotNumber, "P2");
    EXPECT_EQ(m_count, "2");
    // The accepted call had no sender, so this single hint comes from the failed one: the others
    // are told even when the old filter is restored.
    ASSERT_EQ(m_other.received.size(), 1u);
    EXPECT_EQ(m_other.received[0].hint, CH_FILTER);
}

TEST_F(ApplyTest, FilterFindingNothingAfterAnEmptyPreviousOneEndsWithoutFilter)
{
    m_set.m_strFilter = "[PlotNumber]='P1'";
    m_set.Requery();
    // The only record of the filter in force disappears through plain SQL, so falling back finds
    // nothing either. The last step is no filter at all, which shows the four plots left.
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P1'");
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]='none'", &m_set, nullptr, &m_count, &m_mark));
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_EQ(m_count, "4");
}

TEST_F(ApplyTest, ErrorCaseErrorShowsAllRecordsAndOneRecordCountsOne)
{
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]='P5'", &m_set, nullptr, &m_count, &m_mark));
    EXPECT_EQ(m_count, "1");
    // The marking functions return this word in place of a condition when they fail. Used as a
    // filter it counts as a request for no filter: the call succeeds and all five plots show.
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "ErrorCaseError", &m_set, nullptr, &m_count, &m_mark));
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_EQ(m_count, "5");
}

TEST_F(ApplyTest, RefusedFilterNamesTheEngineErrorAndKeepsThePreviousFilter)
{
    // Three ways to be refused: an unknown column, broken syntax and parentheses nested 201 deep.
    // Only the ends of each message are compared, as the middle is the engine's own text.
    const struct {
        QString filter;
        QString head, tail;   // the message begins and ends so
    } cases[] = {
        {"[NoSuchColumn]=1", "Error 124578:\n", "\nPerhaps the current field does not match with the filter expression."},
        {"[PlotNumber] = = 1", "Error 124579:\nSyntax error", "\n"},
        {QString(201, u'(') + "1" + QString(201, u')'), "Error 124580:\n",
         "The filter criterion is too complex. Please use the extended filter."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        // Messages, hints and starting filter are renewed for each case, so the counts below
        // belong to one call.
        m_host->ClearMessages();
        m_other.received.clear();
        m_set.m_strFilter = "[PlotNumber]<>'P1'";
        m_set.Requery();
        EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, c.filter, &m_set, &m_sender, &m_count, &m_mark));
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts()[0].startsWith(c.head)) << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].endsWith(c.tail)) << Texts()[0].toStdString();
        EXPECT_EQ(m_set.m_strFilter, "[PlotNumber]<>'P1'");
        EXPECT_TRUE(m_set.IsOpen());
        EXPECT_EQ(m_count, "4");
        ASSERT_EQ(m_other.received.size(), 1u);   // the others learn of the filter in force
        EXPECT_EQ(m_other.received[0].hint, CH_FILTER);
    }
    // The last case's message is still there after the loop. Nothing stands between its head and
    // tail, so it can be compared whole.
    EXPECT_EQ(Texts()[0], "Error 124580:\nThe filter criterion is too complex. Please use the extended filter.");
}

// After a refused filter the previous one is looked at like a filter that found nothing.
TEST_F(ApplyTest, RefusedFilterWhosePreviousFilterFindsNothingAnyMoreEndsWithoutFilter)
{
    m_set.m_strFilter = "[PlotNumber]='P1'";
    m_set.Requery();
    Exec("DELETE FROM [Plots] WHERE [PlotNumber]='P1'");
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[NoSuchColumn]=1", &m_set, &m_sender, &m_count, &m_mark));
    // First comes the refusal of the new filter, then the empty result of the old one. The second
    // message names the old filter, not the one passed in.
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts()[0].startsWith("Error 124578:\n"));
    EXPECT_EQ(Texts()[1], "No record found.\nfilter expression: \n[PlotNumber]='P1'");
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_EQ(m_count, "4");
    ASSERT_EQ(m_other.received.size(), 1u);
    EXPECT_EQ(m_other.received[0].hint, CH_FILTER);

    // A previous filter the database refuses too, on a table left without records.
    m_host->ClearMessages();
    // Not followed by a Requery, since the database would refuse this filter at once.
    m_set.m_strFilter = "[Gone]=1";
    Exec("DELETE FROM [Plots]");
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[AlsoGone]=2", &m_set, nullptr, &m_count, &m_mark));
    ASSERT_EQ(Texts().size(), 2);
    // The expression in the message is empty because the filter had already been dropped when the
    // table itself turned out to hold no records.
    EXPECT_EQ(Texts()[1], "No record found.\nfilter expression: \n");
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_TRUE(m_set.IsOpen());
    EXPECT_EQ(m_count, "0");
}

TEST_F(ApplyTest, StoredFilterThatIsRefusedTooIsClearedAndToldOnce)
{
    Profile().WriteString("FilterCriterion", "FilterPlotsKindOf", "FilterStandardPlots");
    m_set.m_strFilter = "[Gone]=1";   // a stored filter that the database no longer takes
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[AlsoGone]=2", &m_set, nullptr, &m_count, &m_mark));
    // Both filters are refused, yet one message is enough: the unfiltered table still has its five
    // records, so no report of an empty result follows.
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_TRUE(m_set.IsOpen());
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_EQ(m_count, "5");
    EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), "FilterNoPlots");
}

TEST_F(ApplyTest, SortIsStoredOnlyAfterTheDatabaseAcceptedIt)
{
    GoTo("P2");
    ASSERT_TRUE(SDF::BereiteDasErgebnisAuf(CH_SORT, "[PlotNumber] DESC", &m_set, &m_sender, &m_count, &m_mark));
    EXPECT_EQ(Profile().GetString("SortCriterion", "SortCPlotsSet"), "[PlotNumber] DESC");
    EXPECT_EQ(m_set.m_PlotNumber, "P2");
    // Sorting keeps P2 current although its position changes; only the move to the first record
    // reveals the new order.
    m_set.MoveFirst();
    EXPECT_EQ(m_set.m_PlotNumber, "P5");
    EXPECT_EQ(m_other.received.back().hint, CH_SORT);

    // A refused sort must alter neither m_strSort nor the profile. Stored too early, it would be
    // offered to the database again at the next open.
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_SORT, "[NoSuchColumn]", &m_set, &m_sender, &m_count, &m_mark));
    EXPECT_EQ(Texts(), QStringList{"Error 143102: Reason unknown"});
    EXPECT_EQ(m_set.m_strSort, "[PlotNumber] DESC");
    EXPECT_EQ(Profile().GetString("SortCriterion", "SortCPlotsSet"), "[PlotNumber] DESC");
}

TEST_F(ApplyTest, UnsavedEditsOfTheTableRefuseTheFilter)
{
    CTableGuard& guard = m_doc.AddTableGuard("Plots", "[Plots]", [](const CView*) { return false; }, &m_set);
    guard.SetModified(true);
    // With edits pending and a callback that answers false, the call has to stop before it touches
    // the filter or tells a view.
    EXPECT_FALSE(SDF::BereiteDasErgebnisAuf(CH_FILTER, "[PlotNumber]='P1'", &m_set, &m_sender, &m_count, &m_mark));
    EXPECT_EQ(m_host->LastText(), "Data changes of [Plots] arn't saved or rejected!");
    EXPECT_TRUE(m_set.m_strFilter.isEmpty());
    EXPECT_TRUE(m_other.received.empty());
    guard.SetModified(false);
}

// A view opens with what the profile stores; what the database refuses is dropped once.
TEST_F(ApplyTest, OpeningWithStoredCriteriaDropsWhatTheDatabaseRefuses)
{
    const auto store = [](const QString& filter, const QString& sort) {
        Profile p;
        p.WriteString("FilterCriterion", "FilterPlotsKindOf", "FilterStandardPlots");
        p.WriteString("FilterCriterion", "FilterStandardPlots", filter);
        p.WriteString("SortCriterion", "SortCPlotsSet", sort);
    };
    // Filter and sort are dropped independently: a bad filter leaves a good sort in force, and the
    // reverse. Two bad ones still give one message. The last row is valid but finds nothing, so
    // its filter goes without a message.
    const struct {
        QString filter, sort;
        QString openFilter, openSort;   // in force after the open
        int messages;
        QString storedKind;
        QString storedSort;
        int count;
    } cases[] = {
        {"[PlotNumber]<>'P1'", "[PlotNumber] DESC", "[PlotNumber]<>'P1'", "[PlotNumber] DESC", 0,
         "FilterStandardPlots", "[PlotNumber] DESC", 4},
        {"[Gone]=1", "[PlotNumber] DESC", "", "[PlotNumber] DESC", 1, "FilterNoPlots", "[PlotNumber] DESC", 5},
        {"[PlotNumber]<>'P1'", "[Gone]", "[PlotNumber]<>'P1'", "", 1, "FilterStandardPlots", "", 4},
        {"[Gone]=1", "[Gone]", "", "", 1, "FilterNoPlots", "", 5},
        {"[PlotNumber]='none'", "", "", "", 0, "FilterNoPlots", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.filter + " / " + c.sort).toStdString());
        m_host->ClearMessages();
        store(c.filter, c.sort);
        CPlotsSet set;
        ASSERT_TRUE(SDF::OpenWithStoredCriteria(&set));
        EXPECT_EQ(set.m_strFilter, c.openFilter);
        EXPECT_EQ(set.m_strSort, c.openSort);
        EXPECT_EQ(Texts().size(), c.messages);
        EXPECT_EQ(Profile().GetString("FilterCriterion", "FilterPlotsKindOf"), c.storedKind);
        EXPECT_EQ(Profile().GetString("SortCriterion", "SortCPlotsSet"), c.storedSort);
        // A DAO recordset counts only the records visited so far, so the count is complete only
        // after moving to the last one.
        set.MoveLast();
        EXPECT_EQ(set.GetRecordCount(), c.count);
    }
    // Nothing stored: the view's own default sort.
    Profile().DeleteKey("SortCriterion", "SortCPlotsSet");
    CPlotsSet set;
    // The last case left the kind at FilterNoPlots, so only the sort passed here takes effect.
    ASSERT_TRUE(SDF::OpenWithStoredCriteria(&set, "[PlotNumber] DESC"));
    EXPECT_EQ(set.m_strSort, "[PlotNumber] DESC");
}

TEST_F(ApplyTest, SearchFromAViewWaitsForUnsavedEdits)
{
    CTableGuard& guard = m_doc.AddTableGuard("Plots", "[Plots]", [](const CView*) { return false; }, &m_set);
    guard.SetModified(true);
    GoTo("P2");
    // A search would leave the current record, so it is refused as well and P2 stays current.
    EXPECT_FALSE(SDF::SearchRecord(1, &m_set, &m_mark, &m_sender));
    EXPECT_EQ(Texts(), QStringList{"Data changes of [Plots] arn't saved or rejected!"});
    EXPECT_EQ(m_set.m_PlotNumber, "P2");
    guard.SetModified(false);
}

} // namespace
