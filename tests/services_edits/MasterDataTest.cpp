// Pick lists of defined terms, single-value look-ups, plot sizes, fields by caption,
// parallel sets and the stepping through sub-records.
#include "EditsFixture.h"

#include "schema/ColoursSet.h"
#include "schema/FieldbooksSet.h"
#include "schema/LandscapesSet.h"
#include "schema/LiteratureSet.h"
#include "schema/LndscpElementsSet.h"
#include "schema/ObservatoriesSet.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaLiteratureSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>

namespace {

using SDF = CStammDatenFunktionen;

// Returns the entries in list order, so one comparison covers content, order, duplicates and
// leftovers from an earlier filling.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The functions tested here signal a miss in two ways: by a quiet fallback value or by a message.
// The tests therefore check either LastText or that Texts is still empty.
class MasterData : public edits::EditsTest {};

TEST_F(MasterData, PickListOfLandscapeElementsFollowsTheTopic)
{
    // Emptying the table first makes the expected lists depend on the four rows below alone.
    Exec("DELETE FROM [LndscpElements]");
    Exec("INSERT INTO [LndscpElements] ([EnglishTerm],[Topic]) VALUES ('valley','relief'),('dune','Sand'),"
         "('bank','sand'),('ridge','relief')");
    CLndscpElementsSet set;
    // This filter would leave just "dune". The full list further down shows that the call replaces
    // the filter of the set it is given.
    set.m_strFilter = "[EnglishTerm]='dune'";
    set.Open();
    QComboBox combo;
    combo.addItem("old entry");
    // "All" and an empty topic both mean no restriction. "unknown" is appended after the sorted
    // terms: sorted in with them, it would stand before "valley".
    for (const char* topic : {"All", ""}) {
        SDF::FillComboWithTerms(&combo, &set, topic);
        EXPECT_EQ(Items(combo), QStringList({"bank", "dune", "ridge", "valley", "unknown"})) << topic;
        EXPECT_EQ(set.m_strFilter, "");
        EXPECT_EQ(set.m_strSort, "[EnglishTerm]");
    }
    // Another topic compares by the engine, without regard to case; a quote is data.
    SDF::FillComboWithTerms(&combo, &set, "relief");
    EXPECT_EQ(Items(combo), QStringList({"ridge", "valley", "unknown"}));
    SDF::FillComboWithTerms(&combo, &set, "o'clock");
    // A topic without any term still offers "unknown", and no message appears.
    EXPECT_EQ(Items(combo), QStringList({"unknown"}));
    set.Close();
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MasterData, PickListAddsUnknownOnlyWhereNoEntryStartsWithIt)
{
    Exec("DELETE FROM [Observatories]");
    Exec("DELETE FROM [Landscapes]");
    Exec("DELETE FROM [Fieldbooks]");
    QComboBox combo;
    {
        CLandscapesSet set;
        set.Open();
        SDF::FillComboWithTerms(&combo, &set);
        // An empty table of landscapes still yields the entry "unknown"; the set of fieldbooks
        // below yields an empty list under the same condition.
        EXPECT_EQ(Items(combo), QStringList({"unknown"}));
    }
    {
        CFieldbooksSet set;
        set.Open();
        SDF::FillComboWithTerms(&combo, &set);
        EXPECT_TRUE(Items(combo).isEmpty());
    }
    Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('S1','a'),('Unknown site','b')");
    {
        CObservatoriesSet set;
        set.Open();
        SDF::FillComboWithTerms(&combo, &set);
        // The list shows the IDs, not the names. "Unknown site" begins with the word in another
        // case, and that is enough to keep a further "unknown" out.
        EXPECT_EQ(Items(combo), QStringList({"S1", "Unknown site"}));
    }
    {
        // A class without a pick list: emptied, filter cleared, nothing listed.
        dao::Recordset plain(&m_db);
        // The set is never opened, so the text need not be a valid condition; it is there to show
        // that the filter gets cleared.
        plain.m_strFilter = "x";
        combo.addItem("left");
        SDF::FillComboWithTerms(&combo, &plain);
        EXPECT_EQ(combo.count(), 0);
        EXPECT_EQ(plain.m_strFilter, "");
        EXPECT_EQ(LastText(), "Error 377821: something to do");
    }
}

TEST_F(MasterData, SingleValueLookUps)
{
    // Each row refers to the one before it, so the look-ups climb one level at a time: Poa to
    // Poaceae, Poaceae to Poales, Poales to Liliopsida.
    Exec("INSERT INTO [Orders] ([Order],[Class]) VALUES ('Poales','Liliopsida')");
    Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Poaceae','Poales')");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae'),('O''Neill','Poaceae')");
    Exec("INSERT INTO [Observatories] ([ObservatoryID],[ObservatoryName]) VALUES ('S1','Site one')");
    EXPECT_EQ(SDF::ClassOfOrder("Poales"), "Liliopsida");
    EXPECT_EQ(SDF::OrderOfFamily("Poaceae"), "Poales");
    EXPECT_EQ(SDF::FamilyOfGenus("Poa"), "Poaceae");
    // The caller passes the plain name; the quote must be escaped inside the look-up, or it would
    // end the SQL text early.
    EXPECT_EQ(SDF::FamilyOfGenus("O'Neill"), "Poaceae");
    EXPECT_EQ(SDF::FamilyOfGenus("Carex"), "unknown");
    EXPECT_EQ(SDF::FamilyOfGenus(""), "unknown");
    EXPECT_EQ(SDF::ClassOfOrder(""), "unknown");
    EXPECT_EQ(SDF::ObservatoryName("S1"), "Site one");
    // The same missing ID gives "-" here and "ErrorCaseError" from ObservatoryNameOrError, so a
    // caller of the second can tell a miss from a name.
    EXPECT_EQ(SDF::ObservatoryName("S9"), "-");
    EXPECT_EQ(SDF::ObservatoryNameOrError("S9"), "ErrorCaseError");
    EXPECT_EQ(SDF::ObservatoryNameOrError("S1"), "Site one");
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MasterData, PlotSizesOfAnObservatoryAreDistinctAndAscending)
{
    Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('S1'),('S2')");
    // P2 and P4 share the size 1, P1 and P5 share 100.5, so the five plots of S1 make three
    // entries. The 1000 of S2 must not appear.
    Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[PlotSize]) VALUES ('P1','S1',100.5),('P2','S1',1),"
         "('P3','S1',10),('P4','S1',1),('P5','S1',100.5),('P6','S2',1000)");
    QComboBox combo;
    combo.addItem("old");
    EXPECT_TRUE(SDF::ListPlotSizesOfObservatory("S1", &combo));
    EXPECT_EQ(Items(combo), QStringList({"1", "10", "100.5"}));
    // Without any plot the call returns false, but it has emptied the list all the same, so no
    // sizes of the observatory before remain.
    EXPECT_FALSE(SDF::ListPlotSizesOfObservatory("S3", &combo));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(LastText(), "There isn't any plot with the specific observatory ID >S3< in view [Plots].");
}

TEST_F(MasterData, FieldByCaption)
{
    // The starting values differ from the expected results, so the checks show whether the output
    // arguments were written.
    QString field = "unchanged";
    int typeClass = -7;
    // The table name may come with or without brackets; both give the same index.
    EXPECT_EQ(SDF::FindFieldInCatalog("[Plots]", "Plot size", field, typeClass),
              SDF::FindFieldInCatalog("Plots", "Plot size", field, typeClass));
    EXPECT_GE(SDF::FindFieldInCatalog("[Plots]", "Plot size", field, typeClass), 0);
    EXPECT_EQ(field, "[PlotSize]");
    EXPECT_EQ(typeClass, 4);
    field = "unchanged";
    // An unknown caption gives -1 without a message and leaves the field name alone. An unknown
    // table also gives -1, but with a message, and "plots" counts as unknown because the case of
    // the name matters.
    EXPECT_EQ(SDF::FindFieldInCatalog("Plots", "No such caption", field, typeClass), -1);
    EXPECT_EQ(field, "unchanged");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(SDF::FindFieldInCatalog("plots", "Plot size", field, typeClass), -1);
    EXPECT_EQ(LastText(), "Error 439278: something to do!");
}

TEST_F(MasterData, ParallelSetsOfTheSameClass)
{
    CPlotsSet plots;
    // The caller owns the new set and receives it closed, so it has to open it before use. For a
    // class that is not supported the pointer is null, which must be tested first.
    std::unique_ptr<dao::Recordset> parallel = SDF::CreateParallelRecordset(plots);
    ASSERT_TRUE(parallel);
    EXPECT_STREQ(parallel->ClassName(), "CPlotsSet");
    EXPECT_FALSE(parallel->IsOpen());
    CColoursSet colours;
    EXPECT_EQ(SDF::CreateParallelRecordset(colours), nullptr);
    EXPECT_EQ(LastText(), "Error 647310: For this set a parallel set couldn't be created.");
}

// Fixture for moving through the references of a taxon. Poa annua has A, B and C with the pages 1
// to 3; Poa alpina has none, for the cases without sub-records.
class SubRecords : public edits::EditsTest {
protected:
    SubRecords()
    {
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua'),('Poa alpina')");
        Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Poa annua','Poa'),('Poa alpina','Poa')");
        Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES "
             "('A','Flora A'),('B','Flora B'),('C','Flora C')");
        Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES "
             "('Poa annua','A','1'),('Poa annua','B','2'),('Poa annua','C','3')");
    }
    // Holds what ShowSubRecord reads and writes. The code is the current position, so the same
    // object has to be passed on from one step to the next.
    struct Texts3 {
        QString code, text, previous, next, pages;
    };
    // Step 0 shows the record of the current code, 1 moves to the next and -1 to the previous one.
    // The sets are new for every call, so nothing but t carries the position.
    bool Step(int step, Texts3& t, QComboBox* combo = nullptr, const QString& key = "Poa annua")
    {
        CTaxaLiteratureSet sub;
        CLiteratureSet terms;
        const bool result = SDF::ShowSubRecord(step, key, QString(), t.code, t.text, t.previous, t.next,
                                               &t.pages, combo, sub, terms);
        // ShowSubRecord opens the sets itself and must have closed them on return, also when it
        // gives false.
        EXPECT_FALSE(sub.IsOpen());
        EXPECT_FALSE(terms.IsOpen());
        return result;
    }
};

TEST_F(SubRecords, StepsThroughTheLiteratureOfATaxon)
{
    Texts3 t{"A", "", "", "", ""};
    QComboBox combo;
    combo.addItems({"unknown", "A", "B", "C"});
    ASSERT_TRUE(Step(0, t, &combo));
    EXPECT_EQ(t.text, "Flora A");
    EXPECT_EQ(t.previous, "");
    EXPECT_EQ(t.next, "Flora B");
    EXPECT_EQ(t.pages, "1");
    EXPECT_EQ(combo.currentText(), "A");

    ASSERT_TRUE(Step(1, t, &combo));
    EXPECT_EQ(t.code, "B");
    EXPECT_EQ(t.previous, "Flora A");
    EXPECT_EQ(t.text, "Flora B");
    EXPECT_EQ(t.next, "Flora C");
    EXPECT_EQ(t.pages, "2");
    // The combo box is optional: without one the step works in the same way.
    ASSERT_TRUE(Step(1, t));
    EXPECT_EQ(t.code, "C");
    EXPECT_EQ(t.next, "");

    // Past the last and before the first: false, nothing changes.
    const Texts3 before = t;
    EXPECT_FALSE(Step(1, t));
    EXPECT_EQ(t.code, before.code);
    EXPECT_EQ(t.text, before.text);
    EXPECT_EQ(t.previous, before.previous);
    // The failed step left the code at C, so two steps back reach A.
    ASSERT_TRUE(Step(-1, t));
    ASSERT_TRUE(Step(-1, t));
    EXPECT_EQ(t.code, "A");
    EXPECT_EQ(t.previous, "");
    EXPECT_EQ(t.next, "Flora B");
    EXPECT_FALSE(Step(-1, t));
    EXPECT_EQ(t.code, "A");
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(SubRecords, UnknownCodeOfATaxonWithoutLiteratureAndFailures)
{
    // The neighbours start filled to show that they are cleared. The text must survive, since the
    // code "unknown" leads to no look-up here.
    Texts3 t{"unknown", "kept", "p", "n", ""};
    QComboBox combo;
    combo.addItems({"X", "unknown"});
    ASSERT_TRUE(Step(0, t, &combo, "Poa alpina"));
    EXPECT_EQ(t.text, "kept");
    EXPECT_EQ(t.previous, "");
    EXPECT_EQ(t.next, "");
    EXPECT_EQ(combo.currentText(), "unknown");
    EXPECT_TRUE(Texts().isEmpty());

    // Three ways to fail: an empty code at step 0, a step from a code that is not among the
    // records of the taxon, and a code other than "unknown" for a taxon without records.
    t.code = "";
    EXPECT_FALSE(Step(0, t));
    EXPECT_EQ(LastText(), "Error 345489: something wrong!");
    t.code = "Z";
    EXPECT_FALSE(Step(1, t));
    EXPECT_EQ(LastText(), "Error 345490: something wrong!");
    EXPECT_FALSE(Step(0, t, nullptr, "Poa alpina"));
    EXPECT_EQ(LastText(), "Error 492537: Invalid code: \nZ");

    // A code the term set lacks: the step has already taken the code and its pages.
    Exec("INSERT INTO [Literature] ([LiteratureCode],[LiteratureText]) VALUES ('D','Flora D')");
    Exec("INSERT INTO [TaxaLiterature] ([SpeciesName],[LiteratureCode],[Pages]) VALUES ('Poa annua','D','4')");
    {
        t = {"C", "Flora C", "Flora B", "", ""};
        CTaxaLiteratureSet sub;
        CLiteratureSet lacking;
        // The filter hides D from the terms while [TaxaLiterature] has it, so moving to the record
        // succeeds and the look-up of its text fails.
        lacking.m_strFilter = "[LiteratureCode]<>'D'";
        EXPECT_FALSE(SDF::ShowSubRecord(1, "Poa annua", QString(), t.code, t.text, t.previous, t.next, &t.pages,
                                        nullptr, sub, lacking));
        EXPECT_EQ(LastText(), "Error 491737: Invalid code: \nD");
        EXPECT_EQ(t.code, "D");
        EXPECT_EQ(t.pages, "4");
        // The old text has already moved to the previous field when the look-up fails, so "Flora
        // C" stands in both. Unlike a step past the end, this false leaves changed values behind.
        EXPECT_EQ(t.previous, "Flora C");
        EXPECT_EQ(t.text, "Flora C");
    }

    // A set of plots has no sub-records of this kind; the call must refuse it by its class. Pages
    // and combo box are null here.
    CPlotsSet wrong;
    CLiteratureSet terms;
    EXPECT_FALSE(SDF::ShowSubRecord(0, "x", "", t.code, t.text, t.previous, t.next, nullptr, nullptr, wrong, terms));
    EXPECT_EQ(LastText(), "Error 203390: something to do!");
}

} // namespace
