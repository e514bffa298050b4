// Two databases brought from the oldest layout by the update chain exchange their carried
// rows: every merge key of them holds a value.
#include "MergeFixture.h"

#include "OldestLayout.h"

#include "UpdateChain.h"
#include "merge/MergeJob.h"
#include "schema/StructureVersion.h"

#include <QDate>
#include <QFile>
#include <cstdlib>
#include <ctime>

namespace {

class UpdatedFilesMergeTest : public mt::MergeTest {};

// The local time of a time zone while it lives: 14 hours ahead of UTC and 12 hours behind it
// are always two different days.
class TimeZone {
public:
    explicit TimeZone(const char* posix) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", posix);
        tzset();
    }
    ~TimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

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

// Two copies of one old file, updated on two different days, hold each specimen under one
// key: merging them adds no specimen and no citation, also the second time.
TEST_F(UpdatedFilesMergeTest, CopiesUpdatedOnTwoDaysMergeTheirSpecimensOnce)
{
    const QString old = m_source.File("old.sqlite");
    test::CopyFixtureAt(QStringLiteral("20060523"), old);
    const QString specimens = "SELECT [CollectionNumber], [ChangeDate] FROM [Specimens] ORDER BY [ID]";
    const QString citations = "SELECT [CollectionNumber], [ChangeDate], [LiteratureCode] FROM [SpecimensLiterature] "
                              "ORDER BY [ID]";
    QList<QDate> days;
    for (const auto& [path, zone] : {std::pair{S, "UTC-14"}, std::pair{T, "UTC+12"}}) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(old, path));
        const TimeZone tz(zone);
        days << QDate::currentDate();
        update::Progress progress;
        ASSERT_EQ(update::runUpdateChain(path, progress).outcome, update::ChainResult::Outcome::Done)
            << m_host->LastText().toStdString();
    }
    ASSERT_NE(days[0], days[1]);
    const QStringList targetSpecimens = Rows(T, specimens);
    const QStringList targetCitations = Rows(T, citations);
    ASSERT_FALSE(targetSpecimens.isEmpty());
    ASSERT_FALSE(targetCitations.isEmpty());
    EXPECT_EQ(Rows(S, specimens), targetSpecimens);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        merge::JobCounts counts;
        Confirm();
        ASSERT_EQ(merge::RunMergeJob(merge::MergeRunJob(), S, T, nullptr, &counts), merge::JobResult::Done);
        for (const auto& [table, c] : counts)
            if (table == "Specimens" || table == "SpecimensLiterature") {
                EXPECT_EQ(c.appended, 0) << table.toStdString();
            }
        EXPECT_EQ(Rows(T, specimens), targetSpecimens);
        EXPECT_EQ(Rows(T, citations), targetCitations);
    }
}

} // namespace
