/*
 * Checks how species are counted by index group and by life form class, and how cover and
 * diversity are worked out from stored records. The tests write taxa and records into the
 * database, open a set over the records and pass it to the function, for most counts together with
 * an open taxa set. The order of the rows is part of the input: equal names are merged when they
 * are neighbours, and cover is added up date by date. Two tables test the rules for authors and
 * life forms without a database.
 */
#include "StatisticsFixture.h"

#include "analyse/statistics/Statistics.h"
#include "platform/Num.h"
#include "schema/TaxaSet.h"

namespace stats_test {
namespace {

class IndexGroupsTest : public StatisticsTest {
protected:
    // Counts over a names set of the given rows (in order, as the query returns them).
    int Count(bool accepted, const QString& group, int level, const QStringList& names)
    {
        // Only the records are replaced; the taxa stay, so one test can count several lists
        // against the same taxa.
        Exec("DELETE FROM [Species]");
        for (const QString& n : names)
            Record("P1", "2001", n);
        dao::Recordset set(&m_db);
        // Sorting by ID returns the names in the order of the list, which decides which equal
        // names are neighbours.
        set.Open(dao::dbOpenDynaset, "SELECT [SpeciesName] FROM [Species] ORDER BY [ID]");
        CTaxaSet taxa;
        taxa.Open();
        return CountSpeciesOfIndexGroup(accepted, group, level, set, taxa);
    }
};

TEST_F(IndexGroupsTest, LevelsAndAcceptedOnly)
{
    Taxon("Poa annua", "L.", "T");
    Taxon("Poa annua ssp. supina", "L.", "T");
    Taxon("Poa alpina", "Pseudo-Species", "H");
    Taxon("Festuca ovina", " ", "H");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae'),('Festuca','Poaceae')");
    // The list narrows from level to level. "Nemo nobody" has no taxon and counts among the work
    // names only. With accepted names only, the pseudo species and the blank author drop out too,
    // leaving 2. At species level "Poa annua ssp. supina" joins "Poa annua", which leaves 3; Poa
    // and Festuca make 2 genera, both in one family.
    const QStringList names{"Poa annua", "Poa annua ssp. supina", "Poa alpina", "Festuca ovina", "Nemo nobody"};
    EXPECT_EQ(Count(false, kTotalGroup, kLevelWorkNames, names), 5);     // names without taxon too
    EXPECT_EQ(Count(false, kTotalGroup, kLevelIntraspecific, names), 4);
    EXPECT_EQ(Count(true, kTotalGroup, kLevelWorkNames, names), 2);
    EXPECT_EQ(Count(false, kTotalGroup, kLevelSpecies, names), 3);       // subspecies with its species
    EXPECT_EQ(Count(false, kTotalGroup, kLevelGenera, names), 2);
    EXPECT_EQ(Count(false, kTotalGroup, kLevelFamilies, names), 1);
    EXPECT_EQ(Count(false, QString(), kLevelWorkNames, {}), 0);
}

TEST_F(IndexGroupsTest, GenusMissingFromGeneraCountsAsOneUnknownFamily)
{
    Taxon("Aaa bbb");
    Taxon("Ccc ddd");
    Taxon("Poa annua");
    Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae')");
    // "Aaa" and "Ccc" share a single unknown family, which together with Poaceae makes 2.
    EXPECT_EQ(Count(false, kTotalGroup, kLevelFamilies, {"Aaa bbb", "Ccc ddd", "Poa annua"}), 2);
}

TEST_F(IndexGroupsTest, GroupsAndAdjacency)
{
    Taxon("Aa t", "L.", "T");
    Taxon("Bb th", "L.", "T/H");
    Taxon("Cc g", "L.", "G/Hper");
    // The life form "T/H" is not counted here although it starts with T; of the three names just
    // "Aa t" belongs to the group.
    EXPECT_EQ(Count(false, "Life form: Therophyte", kLevelWorkNames, {"Aa t", "Bb th", "Cc g"}), 1);
    EXPECT_EQ(Count(false, "Life form: Therophyte perennial", kLevelWorkNames, {"Aa t", "Bb th"}), 1);
    EXPECT_EQ(Count(false, "Life form: Geophyte", kLevelWorkNames, {"Cc g"}), 1);
    // Adjacent equal names count once, separated ones twice.
    EXPECT_EQ(Count(false, "Life form: Therophyte", kLevelWorkNames, {"Aa t", "Aa t"}), 1);
    // "Bb th" is outside the group and adds nothing, yet it separates the two equal names. A name
    // is therefore compared with the one read before it, not with the one counted last.
    EXPECT_EQ(Count(false, "Life form: Therophyte", kLevelWorkNames, {"Aa t", "Bb th", "Aa t"}), 2);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(IndexGroupsTest, UnknownGroupCountsWithoutCriterionAndComplainsPerName)
{
    Taxon("Aa t", "L.", "T");
    Taxon("Bb th", "L.", "T/H");
    // The repeated "Aa t" is skipped before the group is looked at, so three rows give two counted
    // names and two messages.
    EXPECT_EQ(Count(false, "Life form: Herb", kLevelWorkNames, {"Aa t", "Aa t", "Bb th"}), 2);
    EXPECT_EQ(Texts(), QStringList(2, "Error 417896: Invalid species attribute."));
}

TEST_F(IndexGroupsTest, NameWithApostropheIsLookedUpQuoted)
{
    Taxon("O'Brien's weed", "L.", "T");
    // Asking for accepted names makes the result depend on the lookup: a name whose taxon is not
    // found would not be counted.
    EXPECT_EQ(Count(true, "Life form: Therophyte", kLevelWorkNames, {"O'Brien's weed"}), 1);
}

TEST(AcceptedAuthor, TableOfCases)
{
    // Blanks around the author are ignored, but the rest must match in full and in case to be
    // refused. An author that is empty or all blanks is refused as well.
    const std::pair<const char*, bool> cases[] = {
        {"L.", true},           {"Pseudo-Species", false}, {"  Pseudo-Species ", false},
        {"", false},            {"   ", false},            {"pseudo-species", true},
        {"Pseudo", true},
    };
    for (const auto& [author, accepted] : cases)
        EXPECT_EQ(IsAcceptedAuthor(QString::fromLatin1(author)), accepted) << author;
}

TEST(LifeFormClasses, TableOfCases)
{
    struct Case { int code; const char* lifeForm; const char* leaf; const char* shoot; bool in; };
    // The life form is compared as a whole: "Pnan" is in class 1 but "Pnan/T" is not, and "H" is
    // in class 3 but "Hper" is not. Classes 6 and 8 are reached here through the leaf and shoot
    // texts with no life form at all.
    const Case cases[] = {
        {1, "Pnan", "", "", true},      {1, "Pnan/T", "", "", false}, {1, "P", "", "", false},
        {1, "", "", "", false},         {2, "Csub", "", "", true},    {2, "Cmac", "", "", false},
        {3, "H", "", "", true},         {3, "Hper", "", "", false},   {5, "T/H", "", "", false},
        {6, "", "subsucculent", "", true}, {7, "", "", "succ. + green cortex", false},
        {8, "", "succulent", "succulent lign", true}, {9, "Cnan", "", "", true},
        {10, "G", "", "", true},        {10, "Pmac", "", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaxonInLifeFormClass(c.code, c.lifeForm, c.leaf, c.shoot), c.in)
            << c.code << " " << c.lifeForm << c.leaf << c.shoot;
}

TEST_F(IndexGroupsTest, LifeFormCountsKeyByGenusAndEpithet)
{
    Taxon("Aa bb", "L.", "Cnan");
    Taxon("Aa bb ssp. cc", "L.", "Cnan");
    Taxon("Dd", "L.", "Cnan");
    Taxon("Ee ff", "L.", "Pnan/T");
    for (const QString n : {"Aa bb", "Aa bb ssp. cc", "Dd", "Dd", "Ee ff"})
        Record("P1", "2001", n);
    dao::Recordset names(&m_db);
    names.Open(dao::dbOpenDynaset, "SELECT [SpeciesName] FROM [Species] ORDER BY [ID]");
    CTaxaSet taxa;
    taxa.Open();
    // "Aa bb" and its subspecies share one key, and "Dd", which has no epithet, makes the second.
    // "Cnan" thus counts in class 2, although the table above also has it in class 9.
    EXPECT_EQ(CountSpeciesOfLifeFormClass(names, taxa, 2), 2);
    // "Pnan/T" is a mixed form and does not count as "Pnan".
    EXPECT_EQ(CountSpeciesOfLifeFormClass(names, taxa, 1), 0);
}

TEST_F(IndexGroupsTest, MaxCoverOfOneDate)
{
    Taxon("Aa p", "L.", "Pmes");
    Taxon("Bb h", "L.", "H");
    CTaxaSet taxa;
    taxa.Open();
    auto maxCover = [&](double third) {
        Exec("DELETE FROM [Species]");
        Record("P1", "20010101", "Aa p", 10);
        Record("P2", "20010101", "Aa p", 20);
        Record("P1", "20010101", "Bb h", 99);
        Record("P1", "20020101", "Aa p", third);
        dao::Recordset records(&m_db);
        records.Open(dao::dbOpenDynaset,
                     "SELECT [SpeciesName],[Date],[Birdview] FROM [Species] ORDER BY [Date],[SpeciesName],[ID]");
        return MaxCoverOfLifeFormClass(records, taxa, 1);
    };
    // On the first date the two records of "Aa p" add up to 10 + 20 = 30 across both plots; "Bb h"
    // with 99 is not in the class. The second date has just the third value, so 25 loses against
    // 30 and 35 wins.
    EXPECT_EQ(maxCover(25), 30.0);
    EXPECT_EQ(maxCover(35), 35.0);
}

TEST_F(IndexGroupsTest, DiversityOfRecords)
{
    // Abundance is text: "5 plants" counts as 5 and "many" as 0. The third record has no cover
    // either, but it still counts in the list length, which gives ln 2 / ln 3 = 0.6309 for
    // evenness.
    Record("P1", "2001", "A", 10, "3");
    Record("P1", "2001", "B", 10, "5 plants");
    Record("P1", "2001", "C", 0, "many");
    dao::Recordset set(&m_db);
    set.Open(dao::dbOpenDynaset, "SELECT [Birdview],[Abundance] FROM [Species] ORDER BY [ID]");
    // The same set serves all calls, so the function has to go back to the first record by itself.
    auto f = [&](const char* name) { return num::Format("%0.4f", DiversityIndexOfRecords(name, set)); };
    EXPECT_EQ(f("Shannon index cover based"), "0.6931");
    EXPECT_EQ(f("Simpson index cover based"), "0.5000");
    EXPECT_EQ(f("Evenness index cover based"), "0.6309");
    // Abundances 3, 5 and 0: p = 3/8, 5/8.
    EXPECT_EQ(f("Simpson index abundance based"), "0.4688");
    EXPECT_EQ(f("Shannon index abundance based"), "0.6616");
    // The index name is compared with its case; an unknown name gives -1.
    EXPECT_EQ(f("shannon index cover based"), "-1.0000");
    EXPECT_TRUE(set.IsEOF());
}

} // namespace
} // namespace stats_test
