// Species names cut into genus, epithet, subspecies and variety, and into word parts.
#include "services/ServicesFixture.h"

#include "services/StammDatenFunktionen.h"

using SDF = CStammDatenFunktionen;

namespace {

// The tests compare the whole message text, so the tabs and the final line break have to match
// exactly.
const QString kButtons = "Press [Yes] \tif you want to go on and to see further messages.\n"
                         "Press [No] \tif you want to go on and not to see further messages.\n"
                         "Press [Cancel] \tif you want to stop the splitting procedure.\n";

// The counters start at -1, a value none of the cases expects, so a counter that was not written
// shows up. The flags show and stop go in and come back through the same fields.
struct Parts {
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = -1, cfEpithet = -1;
    bool show = true, stop = false, result = false;
};

Parts Split(const QString& name, bool show = true)
{
    Parts p;
    // Every text starts as "old" to prove that parts missing from the name are emptied: for "Abies
    // alba" the subspecies and variety must come back blank instead of keeping what the caller
    // had.
    p.family = p.genus = p.epithet = p.subspecies = p.variety = "old";
    p.show = show;
    p.result = SDF::SplitSpeciesName(name, p.family, p.cfGenus, p.genus, p.cfEpithet, p.epithet, p.subspecies,
                                     p.variety, p.show, p.stop);
    return p;
}

// Abies is the one genus with a stored family. Other genera, such as Picea, let the tests see what
// happens when the lookup finds nothing.
class SpeciesNamesTest : public svc::ServicesTest {
protected:
    SpeciesNamesTest()
    {
        Exec("INSERT INTO [Families] ([Family]) VALUES ('Pinaceae')");
        Exec("INSERT INTO [Genera] ([Genus], [Family]) VALUES ('Abies', 'Pinaceae')");
    }
};

TEST_F(SpeciesNamesTest, NamesAreCutIntoTheirParts)
{
    struct Case {
        const char* name;
        const char* genus;
        const char* epithet;
        const char* subspecies;
        const char* variety;
        int cfGenus, cfEpithet;
    };
    // A cf before the genus sets the first counter, one before the epithet the second. The three
    // parts treat trailing words differently: the epithet keeps an author ("alba Mill."), the
    // variety keeps further words ("acutifolia minor"), but the subspecies is cut to its first
    // word, so "nebrodensis Mattei Bot." gives "nebrodensis".
    const Case cases[] = {
        {"Abies alba", "Abies", "alba", "", "", 0, 0},
        {"  Abies   alba  ", "Abies", "alba", "", "", 0, 0},
        {"cf. Abies alba", "Abies", "alba", "", "", 1, 0},
        {"C.F. Abies alba", "Abies", "alba", "", "", 1, 0},
        {"Abies cf alba", "Abies", "alba", "", "", 0, 1},
        {"Abies alba ssp. nebrodensis", "Abies", "alba", "nebrodensis", "", 0, 0},
        {"Abies alba s. nebrodensis", "Abies", "alba", "nebrodensis", "", 0, 0},
        {"Abies alba var. acutifolia", "Abies", "alba", "", "acutifolia", 0, 0},
        {"Abies alba v. acutifolia minor", "Abies", "alba", "", "acutifolia minor", 0, 0},
        {"Abies alba ssp. nebrodensis var. acutifolia", "Abies", "alba", "nebrodensis", "acutifolia", 0, 0},
        {"Abies alba ssp. nebrodensis Mattei", "Abies", "alba", "nebrodensis", "", 0, 0},
        {"Abies alba ssp. nebrodensis Mattei Bot.", "Abies", "alba", "nebrodensis", "", 0, 0},
        {"Abies alba Mill.", "Abies", "alba Mill.", "", "", 0, 0},
        // Author abbreviations end in a marker's letters but are no markers.
        {"Abies alba Pers.", "Abies", "alba Pers.", "", "", 0, 0},
        {"Abies alba Desv. var. acutifolia", "Abies", "alba Desv.", "", "acutifolia", 0, 0},
        {"Abies alba Pers. ssp. nebrodensis", "Abies", "alba Pers.", "nebrodensis", "", 0, 0},
        {"Abies alba subsp. nebrodensis var. minor", "Abies", "alba", "nebrodensis", "minor", 0, 0},
        {"Picea abies", "Picea", "abies", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parts p = Split(c.name);
        EXPECT_TRUE(p.result);
        EXPECT_EQ(p.genus, c.genus);
        // A genus without a row in Genera yields the text "unknown" and the split still succeeds.
        EXPECT_EQ(p.family, QString(c.genus) == "Abies" ? "Pinaceae" : "unknown");
        EXPECT_EQ(p.epithet, c.epithet);
        EXPECT_EQ(p.subspecies, c.subspecies);
        EXPECT_EQ(p.variety, c.variety);
        EXPECT_EQ(p.cfGenus, c.cfGenus);
        EXPECT_EQ(p.cfEpithet, c.cfEpithet);
    }
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(SpeciesNamesTest, ImpossibleNamesAreComplainedAbout)
{
    struct Case {
        const char* name;
        const char* genus;
        const char* epithet;
    };
    // A name fails when it has no epithet or when a rank marker has nothing after it. The parts
    // found up to that point are still filled in, and so is the family.
    const Case cases[] = {
        {"Abies", "Abies", ""},
        {"cf. Abies", "Abies", ""},
        {"Abies alba ssp.", "Abies", "alba"},
        {"Abies alba ssp. ", "Abies", "alba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host collects messages, so they are cleared per case; the check below expects
        // exactly one.
        m_host->ClearMessages();
        const Parts p = Split(c.name);
        EXPECT_FALSE(p.result);
        EXPECT_EQ(p.genus, c.genus);
        EXPECT_EQ(p.family, "Pinaceae");
        EXPECT_EQ(p.epithet, c.epithet);
        // The name is echoed as it was given, including the blank at the end of the last case.
        EXPECT_EQ(Texts(), QStringList{"This isn't a possible name for a species:\n" + QString(c.name) + "\n" + kButtons});
        EXPECT_EQ(m_host->Messages()[0].buttons, ui::Buttons::YesNoCancel);
        // No answer was queued, and the flags stay as they were: further messages are shown and
        // the run goes on.
        EXPECT_TRUE(p.show);
        EXPECT_FALSE(p.stop);
    }

    // Silenced: the same parts without a box.
    m_host->ClearMessages();
    const Parts quiet = Split("Abies", false);
    EXPECT_FALSE(quiet.result);
    EXPECT_EQ(quiet.genus, "Abies");
    EXPECT_EQ(quiet.family, "Pinaceae");
    EXPECT_TRUE(Texts().isEmpty());
}

// The flags show and stop are declared once and passed to all calls, since they carry the user's
// answer from one name to the next.
TEST_F(SpeciesNamesTest, NoSilencesTheRunAndCancelStopsIt)
{
    bool show = true, stop = false;
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    // One answer is enough for three names. "Abies" asks and No turns show off, "Picea" is just as
    // impossible but stays silent, and "Larix alba" is split normally, which proves that the run
    // went on.
    m_host->QueueAnswer(ui::Answer::No);
    for (const char* name : {"Abies", "Picea", "Larix alba"})
        SDF::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet, subspecies, variety, show, stop);
    EXPECT_FALSE(show);
    EXPECT_FALSE(stop);
    EXPECT_EQ(m_host->Messages().size(), 1u);
    EXPECT_EQ(genus, "Larix");

    show = true;
    m_host->QueueAnswer(ui::Answer::Cancel);
    // Cancel differs from the other answers in what it leaves behind. After the default answer or
    // a silenced message the genus "Abies" is still filled in; here genus and family come back
    // empty. The seed text makes sure the genus was really cleared.
    genus = "kept";
    EXPECT_FALSE(SDF::SplitSpeciesName("Abies", family, cfGenus, genus, cfEpithet, epithet, subspecies, variety,
                                       show, stop));
    EXPECT_TRUE(stop);
    EXPECT_TRUE(show);
    EXPECT_TRUE(genus.isEmpty());
    EXPECT_TRUE(family.isEmpty());
}

// No fixture is needed, because this split works on the text alone and looks up no family.
TEST(SplitNameIntoWordParts, DropsCfFormsAndRankMarkersAsWholeWords)
{
    struct Case {
        const char* name;
        QStringList parts;
    };
    // The first three parts take one word each and the fourth takes the rest, as in "minor Mill.".
    // The rank is not kept: in "Abies alba v. acutifolia" the variety lands in the third place,
    // where a subspecies would stand too. An author such as "Pers." counts as an ordinary word.
    const Case cases[] = {
        {"Abies alba ssp. nebrodensis var. acutifolia", {"Abies", "alba", "nebrodensis", "acutifolia"}},
        {"cf. Abies alba", {"Abies", "alba", "", ""}},
        {"Abies cf. alba", {"Abies", "alba", "", ""}},
        {"Abies cf alba", {"Abies", "alba", "", ""}},
        {"Abies alba cf", {"Abies", "alba", "", ""}},
        {"Abies", {"Abies", "", "", ""}},
        {"Abies alba subsp. nebrodensis", {"Abies", "alba", "nebrodensis", ""}},
        {"Abies alba v. acutifolia minor Mill.", {"Abies", "alba", "acutifolia", "minor Mill."}},
        // "cf" inside a word stays.
        {"Abies cfalba", {"Abies", "cfalba", "", ""}},
        {"Abies alba Pers.", {"Abies", "alba", "Pers.", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The seeds prove that all four outputs are written, even for the empty name, which also
        // returns true.
        QString p1 = "x", p2 = "x", p3 = "x", p4 = "x";
        EXPECT_TRUE(SDF::SplitNameIntoWordParts(c.name, p1, p2, p3, p4));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((QStringList{p1, p2, p3, p4}), c.parts);
    }
}

} // namespace
