// Computed relevé fields and the index-group test on a small database.
#include "analyse/listtools/FieldValues.h"
#include "analyse/listtools/ReleveCounts.h"

#include "dao/Database.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "testdb/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Fills a small database with four relevés whose numbers can be worked out by hand; the tests
// below read their expected values from these rows. The database object is declared after the file
// object, so it is destroyed first and the file outlives the connection.
class FieldValuesTest : public ::testing::Test {
protected:
    FieldValuesTest()
    {
        m_db.Open(m_file.Path());
        // R1: two species, covers 50 and 50, abundances 2 and 2.
        AddReleve("R1", "P1", "20200501");
        // Equal covers and equal abundances give each species a share of one half, which makes the
        // indices easy to check.
        AddSpecies("P1", "20200501", "Alpha a", "2", "50");
        AddSpecies("P1", "20200501", "Beta b", "2", "50");
        // R2: abundances 3, r, +; "Gamma c" has no taxon.
        AddReleve("R2", "P2", "20210601");
        AddSpecies("P2", "20210601", "Gamma c", "3", "10");
        AddSpecies("P2", "20210601", "Alpha a", "r", "0");
        AddSpecies("P2", "20210601", "Beta b", "+", "0");
        // R'3: one species, apostrophes in relevé and plot number.
        AddReleve("R'3", "P'3", "2022");
        AddSpecies("P'3", "2022", "Alpha a", "1", "30");
        // R4: no species records.
        AddReleve("R4", "P4", "2023");
        // A species record of the same plot but another date belongs to no relevé above.
        AddSpecies("P1", "1999", "Gamma c", "5", "70");

        AddTaxon("Alpha a", "Ga", "L.", "T/H", "annual");
        AddTaxon("Beta b", "Gb", "Pseudo-Species", "Cmes/Hper", "perennial");
        // "Delta d" and "Zeta o'z" occur in no species record. They serve the group test alone and
        // do not affect the counts per relevé.
        AddTaxon("Delta d", "Gb", "", "T", "annual");
        AddTaxon("Zeta o'z", "Gb", "Mill.", "Hper/T", "perennial");
        Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[LifeForm]) VALUES ('Eps e','Gb','G')");
        // Sets a real Null, to be told apart from the empty author of "Delta d"; both have to
        // count as not identified.
        Exec("UPDATE [Taxa] SET [AuthorEpithet]=NULL WHERE [SpeciesName]='Eps e'");
        // Both genera share one family, so a relevé with both has two genera but one family.
        Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Ga','Fa')");
        Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Gb','Fa')");
    }

    void Exec(const QString& sql) { m_db.Execute(sql); }
    // The values are quoted through the database helper, because a plain apostrophe in "R'3" or
    // "P'3" would end the SQL text early. Relevé and species records are linked by plot number and
    // date together.
    void AddReleve(const char* number, const char* plot, const char* date)
    {
        Exec(QStringLiteral("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES (%1,%2,%3)")
                 .arg(dao::QuoteText(number), dao::QuoteText(plot), dao::QuoteText(date)));
    }
    // The cover is put in as a bare number in the [Birdview] column, while the abundance is quoted
    // text because it can be "r" or "+".
    void AddSpecies(const char* plot, const char* date, const char* name, const char* abundance,
                    const char* cover)
    {
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Abundance],[Birdview]) "
                            "VALUES (%1,%2,%3,%4,%5)")
                 .arg(dao::QuoteText(plot), dao::QuoteText(date), dao::QuoteText(name),
                      dao::QuoteText(abundance), QString::fromLatin1(cover)));
    }
    void AddTaxon(const char* name, const char* genus, const char* author, const char* lifeForm,
                  const char* duration)
    {
        Exec(QStringLiteral("INSERT INTO [Taxa] ([SpeciesName],[Genus],[AuthorEpithet],[LifeForm],[Duration]) "
                            "VALUES (%1,%2,%3,%4,%5)")
                 .arg(dao::QuoteText(name), dao::QuoteText(genus), dao::QuoteText(author),
                      dao::QuoteText(lifeForm), dao::QuoteText(duration)));
    }

    test::TestDatabase m_file{true, false};
    test::ScopedScriptedHost m_host;
    test::ScopedTestProfile m_profile;
    dao::Database m_db;
};

TEST_F(FieldValuesTest, DiversityIndicesByCoverAndAbundance)
{
    struct Case {
        const char* releve;
        const char* group;
        QString (*helper)(const QString&, const QString&);
        const char* expected;
    };
    // R1 has shares 0.5 and 0.5. Shannon is -2 * 0.5 * ln 0.5 = 0.693147, Simpson is 1 - (0.25 +
    // 0.25) = 0.5, and evenness is Shannon divided by ln 2, which is 1. With a single species the
    // divisor would be ln 1 = 0, so evenness gives "-". An unknown relevé gives an empty text
    // instead.
    const Case cases[] = {
        {"R1", "all", ShannonByCoverOfReleve, "0.693147"},
        {"R1", "all", SimpsonByCoverOfReleve, "0.500000"},
        {"R1", "all", EvennessByCoverOfReleve, "1.000000"},
        {"R1", "all", ShannonByAbundanceOfReleve, "0.693147"},
        {"R1", "all", SimpsonByAbundanceOfReleve, "0.500000"},
        {"R1", "all", EvennessByAbundanceOfReleve, "1.000000"},
        // Abundances 3, r, +: values 3, 0, 0; one value above 0.
        {"R2", "all", EvennessByAbundanceOfReleve, "-"},
        {"R2", "all", ShannonByAbundanceOfReleve, "0.000000"},
        // One species record.
        {"R'3", "all", EvennessByCoverOfReleve, "-"},
        {"R'3", "all", ShannonByCoverOfReleve, "0.000000"},
        {"R'3", "all", SimpsonByCoverOfReleve, "0.000000"},
        // No species records.
        {"R4", "all", ShannonByCoverOfReleve, "-"},
        {"R4", "all", SimpsonByCoverOfReleve, "0.000000"},
        {"R4", "all", EvennessByAbundanceOfReleve, "-"},
        // The group keeps only "Alpha a" (T/H) of R1.
        {"R1", "Life form: Herb", ShannonByCoverOfReleve, "0.000000"},
        {"R1", "Life form: Herb", EvennessByCoverOfReleve, "-"},
        // Unknown relevé number.
        {"R9", "all", ShannonByCoverOfReleve, ""},
        {"R9", "all", SimpsonByAbundanceOfReleve, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.helper(QString::fromUtf8(c.releve), QString::fromUtf8(c.group)), QString::fromUtf8(c.expected))
            << c.releve << " " << c.group << " " << c.expected;
    EXPECT_TRUE(m_host->Messages().empty());
}

TEST_F(FieldValuesTest, RichnessCounts)
{
    EXPECT_EQ(TotalRichnessOfReleve("R1", "all"), "2");
    EXPECT_EQ(TotalRichnessOfReleve("R2", "all"), "3");      // a name without taxon counts
    EXPECT_EQ(IdentifiedRichnessOfReleve("R2", "all"), "1"); // ... but not as identified
    EXPECT_EQ(IdentifiedRichnessOfReleve("R1", "all"), "1"); // "Beta b" is a pseudo-species
    // "Beta b" with Cmes/Hper is the one woody species of R1. It is also a pseudo-species, so the
    // identified count for the same group is 0.
    EXPECT_EQ(TotalRichnessOfReleve("R1", "Life form: Woody"), "1");
    EXPECT_EQ(TotalRichnessOfReleve("R1", "Duration: perennial"), "1");
    EXPECT_EQ(IdentifiedRichnessOfReleve("R1", "Life form: Woody"), "0");
    EXPECT_EQ(TotalRichnessOfReleve("R4", "all"), "0");
    // "-" stands for an unknown relevé and "0" for a known one without species, as with R4.
    // Callers can tell the two apart.
    EXPECT_EQ(TotalRichnessOfReleve("R9", "all"), "-");
    EXPECT_EQ(IdentifiedRichnessOfReleve("R9", "all"), "-");

    EXPECT_EQ(GeneraRichnessOfReleve("R1"), "2");
    EXPECT_EQ(FamiliesRichnessOfReleve("R1"), "1");
    EXPECT_EQ(GeneraRichnessOfReleve("R'3"), "1");
    EXPECT_EQ(GeneraRichnessOfReleve("R4"), "0");
    EXPECT_EQ(FamiliesRichnessOfReleve("R4"), "0");
    EXPECT_EQ(GeneraRichnessOfReleve("R9"), "-");
    EXPECT_EQ(FamiliesRichnessOfReleve("R9"), "-");
    EXPECT_TRUE(m_host->Messages().empty());
}

TEST_F(FieldValuesTest, ReleveCountsIgnoreOtherDatesAndGeneraWithoutRecord)
{
    // "Gc" has no [Genera] record: a genus, but no family.
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus]) VALUES ('Gamma c','Gc')");
    EXPECT_EQ(releve_counts::CountGeneraOfReleve("P2", "20210601"), "3");
    EXPECT_EQ(releve_counts::CountFamiliesOfReleve("P2", "20210601"), "1");
    // Plot P1 has records on two dates. The 1999 one holds "Gamma c" alone, and neither date may
    // add to the count of the other.
    EXPECT_EQ(releve_counts::CountGeneraOfReleve("P1", "1999"), "1");
    EXPECT_EQ(releve_counts::CountGeneraOfReleve("P1", "20200501"), "2");
}

TEST_F(FieldValuesTest, IndexGroupsOfTaxa)
{
    struct Case {
        const char* species;
        bool excludePseudo;
        const char* group;
        bool expected;
    };
    // A group matches the whole life form entry and not a part of it: T/H is a herb but not a
    // therophyte, while plain T is one. Mixed entries such as T/H and Cmes/Hper can still belong
    // to more than one group.
    const Case cases[] = {
        {"Alpha a", false, "Life form: Herb", true},           // T/H
        {"Alpha a", false, "Life form: Therophyte", false},
        {"Delta d", false, "Life form: Therophyte", true},     // T
        {"Alpha a", false, "Life form: Therophyte perennial", true},
        {"Beta b", false, "Life form: Woody", true},           // Cmes/Hper
        {"Beta b", false, "Life form: Chamaephyte", true},
        {"Beta b", false, "Life form: Herb", false},
        {"Alpha a", false, "Duration: annual", true},
        {"Alpha a", false, "Duration: perennial", false},
        {"Eps e", false, "Life form: Geophyte", true},
        {"Alpha a", true, "all", true},
        {"Beta b", true, "all", false},                        // "Pseudo-Species"
        {"Delta d", true, "all", false},                       // empty author
        {"Eps e", true, "all", false},                         // author Null
        {"Gamma c", false, "all", false},                      // no taxon
        {"Zeta o'z", true, "Life form: Hemicryptophyte", true}, // apostrophe in the name
        {"Alpha a", false, "life form: herb", false},          // groups compare with case
    };
    for (const Case& c : cases) {
        // Clearing before each case leaves just the messages of the last one for the check after
        // the loop. The unknown group therefore has to stay at the end of the table.
        m_host->ClearMessages();
        EXPECT_EQ(SpeciesBelongsToIndexGroup(c.species, c.excludePseudo, c.group), c.expected)
            << c.species << " " << c.group;
    }
    // The last case is an unknown group: the message, no taxon read.
    ASSERT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(m_host->Messages()[0].text, "Error 795364: Parameter not valid.");
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Warning);
}

TEST_F(FieldValuesTest, UnknownGroupCountsNothingWithOneMessagePerRecord)
{
    // "Woody" lacks the "Life form: " prefix and so is no known group. R1 has two species records,
    // and the test runs and reports once for each.
    EXPECT_EQ(TotalRichnessOfReleve("R1", "Woody"), "0");
    EXPECT_EQ(m_host->Texts(), QStringList({"Error 795364: Parameter not valid.",
                                            "Error 795364: Parameter not valid."}));
}

TEST_F(FieldValuesTest, CoverTotalAndSumOfCover)
{
    // A total cover for layer B1 alone is not enough: the result stays empty until the Birdview
    // record is added.
    Exec("INSERT INTO [ReleveStructure] ([ReleveNumber],[VegetationClass],[LayerCode],[Value]) "
         "VALUES ('R1','Total Cover','B1','40')");
    EXPECT_EQ(GetTotalCoverOfReleve("R1"), "");
    Exec("INSERT INTO [ReleveStructure] ([ReleveNumber],[VegetationClass],[LayerCode],[Value]) "
         "VALUES ('R1','Total Cover','Birdview','85')");
    EXPECT_EQ(GetTotalCoverOfReleve("R1"), "85");
    EXPECT_EQ(GetTotalCoverOfReleve("R2"), "");

    // 50 + 50 = 100. The 1999 record of the same plot with cover 70 must stay out, or the sum
    // would be 170.
    EXPECT_DOUBLE_EQ(SumSpeciesCoverOfReleve("P1", "20200501"), 100.0);
    EXPECT_DOUBLE_EQ(SumSpeciesCoverOfReleve("P'3", "2022"), 30.0);
    // A relevé without species records gives -1, not a sum of 0.
    EXPECT_DOUBLE_EQ(SumSpeciesCoverOfReleve("P4", "2023"), -1.0);
}

TEST_F(FieldValuesTest, CaptionSelectsTheHelper)
{
    Exec("INSERT INTO [ReleveStructure] ([ReleveNumber],[VegetationClass],[LayerCode],[Value]) "
         "VALUES ('R1','Total Cover','Birdview','85')");
    // A marker text, used again further down to show that an unknown caption leaves the output
    // argument untouched.
    QString text = "unchanged";
    EXPECT_TRUE(ComputedReleveFieldValue("Releves.Addition of cover", "R1", "P1", "20200501", "all", text));
    EXPECT_EQ(text, "100.00");
    // Plot and date may be empty here, since this value is found by relevé number. Adding up
    // covers, as above, needs both.
    EXPECT_TRUE(ComputedReleveFieldValue("Releves.Cover total (Relevé)", "R1", "", "", "all", text));
    EXPECT_EQ(text, "85");
    // Captions are accepted with or without the "Releves." prefix.
    EXPECT_TRUE(ComputedReleveFieldValue("Shannon index (cover)", "R1", "", "", "all", text));
    EXPECT_EQ(text, "0.693147");
    EXPECT_TRUE(ComputedReleveFieldValue("Species richness (total)", "R1", "", "", "Life form: Woody", text));
    EXPECT_EQ(text, "1");
    EXPECT_TRUE(ComputedReleveFieldValue("Families richness", "R1", "", "", "all", text));
    EXPECT_EQ(text, "1");
    text = "unchanged";
    EXPECT_FALSE(ComputedReleveFieldValue("Orders.Phylum", "R1", "", "", "all", text));
    // A false result is no failure: the caption names an ordinary column or another table's field,
    // and the caller has to read it elsewhere.
    EXPECT_FALSE(ComputedReleveFieldValue("Releves.Plot number", "R1", "", "", "all", text));
    EXPECT_EQ(text, "unchanged");

    ASSERT_EQ(ComputedReleveFieldCaptions().size(), 12);
    // Keeps the list of captions and the selection of the helper in step: a caption that is listed
    // but not handled fails here and is named in the output.
    for (const QString& caption : ComputedReleveFieldCaptions())
        EXPECT_TRUE(ComputedReleveFieldValue(caption, "R1", "P1", "20200501", "all", text)) << caption.toStdString();
    EXPECT_EQ(IndexGroupNames().size(), 12);
    EXPECT_EQ(IndexGroupNames().first(), "all");
    EXPECT_EQ(IndexGroupNames().last(), "Life form: diverse");
}

} // namespace
