// Two databases brought from the oldest layout by the update chain exchange their carried
// rows: every merge key of them holds a value.
#include "MergeFixture.h"

#include "OldestLayout.h"

#include "merge/MergeJob.h"
#include "schema/StructureVersion.h"

#include <QFile>

namespace {

class UpdatedFilesMergeTest : public mt::MergeTest {};

TEST_F(UpdatedFilesMergeTest, CarriedReleveStructureAndSpecimensReachTheTarget)
{
    for (const QString& p : {S, T}) {
        ASSERT_TRUE(QFile::remove(p));
        test::CopyFixtureAt(QString::fromLatin1(schema::kCurrentStructure), p);
    }
    // The target lacks the source's carried structure rows and specimens.
    Exec(T, "DELETE FROM [ReleveStructure]");
    Exec(T, "DELETE FROM [SpecimensLiterature]");
    Exec(T, "DELETE FROM [Specimens]");
    const QString structure = "SELECT [ReleveNumber], [VegetationClass], [LayerCode], [Value] FROM [ReleveStructure] "
                              "ORDER BY [ReleveNumber], [VegetationClass]";
    const QString specimens = "SELECT [CollectionNumber], [ChangeDate], [SpeciesName] FROM [Specimens] "
                              "ORDER BY [CollectionNumber], [SpeciesName]";
    const QStringList sourceStructure = Rows(S, structure);
    const QStringList sourceSpecimens = Rows(S, specimens);
    ASSERT_FALSE(sourceStructure.isEmpty());
    ASSERT_FALSE(sourceSpecimens.isEmpty());

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_host->ClearMessages();
        merge::JobCounts counts;
        Confirm();
        ASSERT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr, &counts), merge::JobResult::Done);
        EXPECT_EQ(m_host->Texts().last(), "Done");
        // Only records the old file left without a date are told of: a species record and a
        // photograph.
        for (const QString& text : m_host->Texts())
            if (text.startsWith("Message 729712")) {
                EXPECT_FALSE(text.contains("[ReleveStructure]")) << text.toStdString();
                EXPECT_FALSE(text.contains("[Specimens]")) << text.toStdString();
            }
        int carried = 0;
        for (const auto& [table, c] : counts) {
            if (table == "ReleveStructure" || table == "Specimens") {
                ++carried;
                EXPECT_TRUE(c.nullKeys.isEmpty()) << table.toStdString();
            }
            if (run == 1) {
                EXPECT_EQ(c.appended, 0) << table.toStdString();
            }
        }
        EXPECT_EQ(carried, 2);
        EXPECT_EQ(Rows(T, structure), sourceStructure);
        EXPECT_EQ(Rows(T, specimens), sourceSpecimens);
    }
}

} // namespace
