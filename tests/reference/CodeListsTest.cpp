#include "reference/CodeLists.h"
#include "services/StammDatenFunktionen.h"

#include <gtest/gtest.h>

#include <QComboBox>

using reference::CodeList;
using reference::CodeListTermList;
using reference::CodeListTerms;

TEST(CodeLists, SizesAndClosingTerms)
{
    struct Case { CodeList list; qsizetype size; const char* first; const char* last; };
    const Case cases[] = {
        {CodeList::MarkCode, 7, "magn", "unknown"},
        {CodeList::SlopeComplexity, 3, "simple", "unknown"},
        {CodeList::SlopePosition, 6, "summit", "unknown"},
        {CodeList::SlopeShape, 10, "concave concave", "unknown"},
        {CodeList::MicrostructureClass, 26, "RS", "--"},
        {CodeList::MicrostructureDevelopment, 6, "WE", "--"},
        {CodeList::TextureClass, 32, "Ss", "--"},
        {CodeList::Age, 5, "seedling", "unknown"},
        {CodeList::Sex, 4, "male", "unknown"},
        {CodeList::SizeRange, 4, "small", "unknown"},
        {CodeList::Vitality, 4, "vital", "unknown"},
        {CodeList::Language, 4, "English", "unknown"},
        {CodeList::LifeForm, 34, "G", "unknown"},
        {CodeList::Duration, 7, "annual", "unknown"},
        {CodeList::GrowthForm, 21, "climbing", "unknown"},
        {CodeList::ShootConsistency, 9, "woody", "unknown"},
        {CodeList::ShootType, 5, "caudex", "unknown"},
        {CodeList::StemColour, 12, "black", "unknown"},
        {CodeList::LeafForm, 10, "broad", "unknown"},
        {CodeList::LeafletForm, 10, "broad", "unknown"},
        {CodeList::LeafPersistenceType, 4, "evergreen", "unknown"},
        {CodeList::LeafConsistency, 9, "aphyll", "unknown"},
        {CodeList::FruitType, 16, "follicular fruit", "unknown"},
        {CodeList::DiasporeDispersalType, 9, "anemochor", "unknown"},
        {CodeList::DiasporeSize, 6, "dust <= 1mm", "unknown"},
        {CodeList::RootType, 6, "tap", "unknown"},
        {CodeList::SubStorageOrgans, 7, "none", "unknown"},
        {CodeList::FlowerColour, 18, "white", "unknown"},
        {CodeList::GenerativePhenology, 6, "bud", "unknown"},
        {CodeList::VegetativePhenology, 6, "shoot and leaf growth", "unknown"},
        {CodeList::FlowerType, 3, "single flower", "unknown"},
        {CodeList::FlowerSymmetry, 4, "Actinomorphic", "unknown"},
        {CodeList::SelfIncompatibility, 4, "autogamous", "unknown"},
        {CodeList::GrazingValue, 4, "low", "unknown"},
        {CodeList::GrazingStatus, 6, "decreaser", "unknown"},
        {CodeList::PlantSuccession, 4, "pioneer grass", "unknown"},
        {CodeList::Palatability, 5, "highly palatable", "unknown"},
        {CodeList::Metabolism, 4, "C3", "unknown"},
        {CodeList::Vulnerability, 17, "??", "unknown"},
        {CodeList::Cites, 5, "Appendix   I", "unknown"},
        {CodeList::Alien, 3, "yes", "unknown"},
        {CodeList::ProtectedSpecies, 3, "yes", "unknown"},
        {CodeList::PlantClass, 15, "Anthocerotopsida", "unknown"},
        {CodeList::LandscapeElementGroups, 7, "General geomorphical elements", "unknown"},
    };
    ASSERT_EQ(std::size(cases), std::size_t(reference::kCodeListCount));
    for (const Case& c : cases) {
        QStringList terms = CodeListTermList(c.list);
        EXPECT_EQ(terms.size(), c.size) << c.first;
        EXPECT_EQ(terms.front(), QString(c.first));
        EXPECT_EQ(terms.back(), QString(c.last)) << c.first;
        EXPECT_EQ(terms.removeDuplicates(), 0) << c.first;
    }
}

TEST(CodeLists, TermsByteExact)
{
    EXPECT_EQ(CodeListTermList(CodeList::MarkCode),
              QStringList({"magn", "stone", "pegs", "dropp", "other", "not", "unknown"}));
    EXPECT_EQ(CodeListTermList(CodeList::Cites),
              QStringList({"Appendix   I", "Appendix  II", "Appendix III", "not restricted",
                           "unknown"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CodeListTerms(CodeList::Cites)[std::size_t(i)].size(), 12);
    EXPECT_EQ(CodeListTermList(CodeList::Duration),
              QStringList({"annual", "biennial", "perennial", "ann. or per.", "ann. occ. per.",
                           "per. occ. ann.", "unknown"}));
    EXPECT_EQ(CodeListTermList(CodeList::LifeForm),
              QStringList({"G", "G/Hper", "H", "Hper", "Hper/G", "Hper/T", "T", "T/Cmes",
                           "T/Cmic", "T/Cnan", "T/H", "T/Hper", "Csub", "Cnan", "Cmic", "Cmes",
                           "Cmac", "Cmes/Hper", "Pnan", "Pnan/T", "Pmic", "Pmes", "Pmac", "Par",
                           "Semipar", "Epi", "L", "Lich", "Fungus", "Moss", "Bryo", "Myco",
                           "Hydr", "unknown"}));
    EXPECT_TRUE(CodeListTermList(CodeList::LeafConsistency).contains("sclerop.-needle"));
    EXPECT_TRUE(CodeListTermList(CodeList::ShootConsistency).contains("succ. + green cortex"));
    EXPECT_EQ(CodeListTerms(CodeList::DiasporeSize)[4], u"verylarge >= 21mm");
    EXPECT_EQ(CodeListTerms(CodeList::Vulnerability)[2], u"RR?");
    EXPECT_EQ(CodeListTerms(CodeList::PlantClass)[12], u"Psilopsida");
    EXPECT_EQ(CodeListTerms(CodeList::Palatability)[0].size(), 16);

    EXPECT_EQ(CodeListTermList(CodeList::LeafForm), CodeListTermList(CodeList::LeafletForm));
    EXPECT_EQ(CodeListTermList(CodeList::Alien), CodeListTermList(CodeList::ProtectedSpecies));
}

TEST(CodeLists, LandscapeElementGroupsWithAndWithoutAll)
{
    const QStringList groups = reference::LandscapeElementGroups(false);
    EXPECT_EQ(groups, QStringList({"General geomorphical elements",
                                   "Elements related to airborne sand", "River elements",
                                   "Still water elements and pans", "Marine and costal",
                                   "Antropogenic elements", "unknown"}));
    const QStringList withAll = reference::LandscapeElementGroups(true);
    ASSERT_EQ(withAll.size(), 8);
    EXPECT_EQ(withAll.front(), "All");
    EXPECT_EQ(withAll.mid(1), groups);
}

TEST(CodeLists, AFilledBoxHoldsExactlyItsListAndNoEntryIsSelected)
{
    using F = CStammDatenFunktionen;
    struct Case { const char* name; void (*fill)(QComboBox*); QStringList terms; };
    const Case cases[] = {
        {"mark code", F::FillComboMarkCode, CodeListTermList(CodeList::MarkCode)},
        {"slope complexity", F::FillComboSlopeComplexity, CodeListTermList(CodeList::SlopeComplexity)},
        {"slope position", F::FillComboSlopePosition, CodeListTermList(CodeList::SlopePosition)},
        {"slope shape", F::FillComboSlopeShape, CodeListTermList(CodeList::SlopeShape)},
        {"groups", [](QComboBox* c) { F::FillComboLandscapeElementGroups(c, false); },
         reference::LandscapeElementGroups(false)},
        {"groups with All", [](QComboBox* c) { F::FillComboLandscapeElementGroups(c, true); },
         reference::LandscapeElementGroups(true)},
    };
    for (const Case& c : cases) {
        for (bool editable : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (editable ? " editable" : ""));
            QComboBox box;
            box.setEditable(editable);
            c.fill(&box);   // an empty box
            EXPECT_EQ(box.count(), c.terms.size());
            EXPECT_EQ(box.currentIndex(), -1);
            box.setCurrentIndex(1);
            c.fill(&box);   // a second time: each term once
            QStringList shown;
            for (int i = 0; i < box.count(); ++i)
                shown << box.itemText(i);
            EXPECT_EQ(shown, c.terms);
            EXPECT_EQ(box.currentIndex(), -1);
            EXPECT_EQ(box.currentText(), QString());
        }
    }
}
