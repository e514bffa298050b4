// How the species form follows the specimens, work-names and plots views of its document.
#include "SpeciesFixture.h"

using namespace speciestest;

namespace {
class CSpecimensFormView : public shelltest::StubView {
    Q_OBJECT
};
class CSpecimensListView : public shelltest::StubView {
    Q_OBJECT
};
class CWorkNamesFormView : public shelltest::StubView {
    Q_OBJECT
};
class CPlotsFormView : public shelltest::StubView {
    Q_OBJECT
};
} // namespace

TEST_F(SpeciesTest, SpecimensHintsFindEitherCollectionNumberAndAChangeKeepsTheRecordAndItsCount)
{
    CDocument* doc = view->GetDocument();
    CSpecimensFormView form;
    CSpecimensListView listView;
    doc->AddView(&form);
    doc->AddView(&listView);
    Exec("UPDATE [Species] SET [CollectionNumber]='C1' WHERE [SpeciesName]='Poa annua'");
    Exec("UPDATE [Species] SET [2ndCollNumber]='C2' WHERE [SpeciesName]='Poa pratensis'");
    view->SpeciesSet()->Requery();
    // What the form shows (the list, sharing the set, follows the same hints by its own rules).
    auto name = [&] { return Shown(CSpeciesFormView::IDC_SPECIES_NAME); };
    struct Row {
        CView* sender;
        int code;
        const char* number;
        const char* shown;
    };
    const Row rows[] = {
        {&form, CH_MOVE, "C2", "Poa pratensis"},    // the second collection number
        {&form, CH_MOVE, "", "Poa pratensis"},      // an empty number finds nothing
        {&listView, CH_FILTER, "C1", "Poa pratensis"}, // the list's filter is not followed
        {&listView, CH_MOVE, "C1", "Poa annua"},
        {&form, CH_SORT, "C9", "Poa annua"},        // not found: back to the record shown
    };
    for (const Row& r : rows) {
        CZelle hint;
        hint.m_strCollectionNumber = QString::fromLatin1(r.number);
        doc->UpdateAllViews(r.sender, r.code, &hint);
        EXPECT_EQ(name(), r.shown) << r.code << " " << r.number;
    }

    // A record added elsewhere: the form stays on its record and counts again.
    AddSpecies("P2", "20240601", "Poa annua");
    CZelle hint;
    doc->UpdateAllViews(&form, CH_KEY, &hint);
    EXPECT_EQ(name(), "Poa annua");
    EXPECT_EQ(view->RecordCount(), QString::number(Count("Species")));
    EXPECT_TRUE(host->Texts().isEmpty());
    Exec("DELETE FROM [Species] WHERE [ID]=" + QString::number(view->SpeciesSet()->m_ID));
    doc->UpdateAllViews(&form, CH_EDIT_MANY, &hint);
    EXPECT_EQ(host->Texts(), QStringList{"Error 751500: Impossible case"});
    doc->RemoveView(&form);
    doc->RemoveView(&listView);
}

TEST_F(SpeciesTest, WorkNamesAndPlotsHintsPositionOrRefillTheSpeciesTable)
{
    CDocument* doc = view->GetDocument();
    CWorkNamesFormView names;
    CPlotsFormView plots;
    doc->AddView(&names);
    doc->AddView(&plots);
    auto name = [&] { return view->SpeciesSet()->m_SpeciesName; };
    CZelle w;
    w.m_strSpeciesName = QStringLiteral("Stipa capensis");
    doc->UpdateAllViews(&names, CH_SORT, &w); // not a pair the form follows
    EXPECT_NE(name(), "Stipa capensis");
    doc->UpdateAllViews(&names, CH_MOVE, &w);
    EXPECT_EQ(name(), "Stipa capensis");
    // No such name: the last record before the first greater one in the form's order.
    w.m_strSpeciesName = QStringLiteral("Poa b");
    doc->UpdateAllViews(&names, CH_MOVE, &w);
    EXPECT_EQ(name(), "Poa annua");

    // The plots view deleted every species record: the form adds its default record.
    Exec("DELETE FROM [Species]");
    CZelle p;
    p.m_strPlotNumber = QStringLiteral("P1");
    p.m_strDate = QStringLiteral("20240601");
    doc->UpdateAllViews(&plots, CH_DEL, &p);
    EXPECT_EQ(Count("Species"), 1);
    EXPECT_FALSE(view->SpeciesSet()->IsEOF());
    doc->RemoveView(&names);
    doc->RemoveView(&plots);
}

#include "SpeciesHintsTest.moc"
