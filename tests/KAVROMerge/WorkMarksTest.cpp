// The work marks a merge clears in both files before it begins.
#include "MergeFixture.h"

#include "dao/Database.h"
#include "merge/WorkMarks.h"

namespace {

class WorkMarksTest : public mt::MergeTest {};

const char* const kLabels[] = {"EtikettLocality",     "EtikettSlopePosition", "EtikettLandscape",
                               "EtikettHabitat",      "EtikettGeomorph",      "EtikettAltitude",
                               "EtikettFlowerColour", "EtikettGrowthForm",    "EtikettLatitude",
                               "EtikettLifeForm",     "EtikettLongitude",     "EtikettPlotnumber"};

TEST_F(WorkMarksTest, EverySpecimenLeavesWithItsLabelAndSelectionFlagsFalseAndOrderZero)
{
    AddWorkName(T, "Abies alba");
    Exec(T, "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C1', '2020')");
    Exec(T, "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate]) VALUES ('C2', '2020')");
    QString set;
    for (const char* f : kLabels)
        set += QStringLiteral("[%1]=TRUE,").arg(f);
    Exec(T, "UPDATE [Specimens] SET " + set
                + "[Selection]=TRUE,[SelectionTemp]=TRUE,[SelectionTemp_2]=TRUE,[NumericOrder]=7");
    for (const char* f : kLabels)
        ASSERT_EQ(One(T, QStringLiteral("SELECT COUNT(*) FROM [Specimens] WHERE [%1]=TRUE").arg(f)), "2") << f;
    {
        dao::Database db;
        db.Open(T);
        merge::ClearWorkMarks(db);
    }
    for (const char* f : kLabels)
        EXPECT_EQ(One(T, QStringLiteral("SELECT COUNT(*) FROM [Specimens] WHERE [%1]=FALSE").arg(f)), "2") << f;
    for (const char* f : {"Selection", "SelectionTemp", "SelectionTemp_2"})
        EXPECT_EQ(One(T, QStringLiteral("SELECT COUNT(*) FROM [Specimens] WHERE [%1]=FALSE").arg(f)), "2") << f;
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Specimens] WHERE [NumericOrder]=0"), "2");
    // A table without records is passed over without an error.
    EXPECT_EQ(One(T, "SELECT COUNT(*) FROM [Animals]"), "0");
}

} // namespace
