// The set-based table merge against the record-by-record merge, its reference: on each case
// both merge the same pair of files, and the goal's rows, the questions, the counts and the
// failure text must agree to the last field.
#include "MergeFixture.h"

#include "merge/MergePlan.h"
#include "merge/MergeTables.h"
#include "merge/QuestionDatabase.h"
#include "merge/TableMerge.h"

#include <QFile>
#include <functional>
#include <optional>

namespace {

struct Outcome {
    QStringList goal;
    QStringList questions;
    QStringList counts;
    QString failure;
};

struct Case {
    const char* name;
    std::function<void(const QString& source, const QString& target)> fill;
};

class MergePlanTest : public mt::MergeTest {
protected:
    // Merges [Plots] and [Species] of the source into a copy of the target, set-based when
    // the source is attached.
    Outcome Merge(const QString& copyName, bool attach)
    {
        const QString goalPath = m_target.File(copyName);
        QFile::remove(goalPath);
        EXPECT_TRUE(QFile::copy(T, goalPath));
        QString questionPath;
        EXPECT_TRUE(merge::EnsureQuestionDatabase(goalPath, questionPath));
        Outcome out;
        {
            dao::Database source, goal, question;
            source.Open(S, false, true);
            goal.Open(goalPath);
            question.Open(questionPath);
            std::optional<merge::AttachedSource> attached;
            if (attach)
                attached.emplace(goal, S);
            for (const merge::TableDef* def : merge::TableDefs({"Plots", "Species"})) {
                merge::TableCounts c;
                QString failure;
                const bool ok = merge::MergeTable(*def, source, goal, question, nullptr, c, failure);
                out.counts << QString("%1: %2 %3 %4 %5 %6 %7 [%8]")
                                  .arg(def->Name())
                                  .arg(ok)
                                  .arg(c.appended)
                                  .arg(c.merged)
                                  .arg(c.unchanged)
                                  .arg(c.questions)
                                  .arg(c.ambiguous)
                                  .arg(c.nullKeys.join(','));
                out.failure += failure;
                if (!ok)
                    break;
            }
        }
        for (const char* table : {"Plots", "Species"}) {
            out.goal += Rows(goalPath, QString("SELECT * FROM [%1] ORDER BY [ID]").arg(table));
            out.questions += Rows(questionPath, QString("SELECT * FROM [%1] ORDER BY [ID]").arg(table));
        }
        return out;
    }
};

} // namespace

TEST_F(MergePlanTest, TheSetBasedMergeDoesWhatTheRecordMergeDoes)
{
    const std::vector<Case> cases = {
        {"the same records, and records the target lacks",
         [this](const QString& s, const QString& g) {
             for (const QString& p : {s, g}) {
                 AddPlot(p, "P1", ", [Locality], [Altitude]", ", 'Ridge', 450");
                 AddSpecies(p, "P1", "20200601", "unspecified", ", [Abundance]", ", '3'");
             }
             AddPlot(s, "P2", ", [Locality], [LatiDecimalDegreeCenterPoint]", ", NULL, -12.25");
             AddPlot(s, "P3");
             AddSpecies(s, "P2", "20200601", "unspecified");
             AddSpecies(s, "P3", "20200601", "unspecified", ", [Abundance], [Selection]", ", '+', True");
         }},
        {"differences: letter case, blanks, placeholders, numbers",
         [this](const QString& s, const QString& g) {
             AddPlot(s, "P1", ", [Locality]", ", 'Ridge'");
             AddPlot(g, "P1", ", [Locality]", ", 'ridge'");
             AddPlot(s, "P2", ", [Locality]", ", 'Valley'");
             AddPlot(g, "P2", ", [Locality]", ", ' Valley '");
             AddPlot(s, "P3", ", [Locality], [Altitude]", ", 'unknown', 200");
             AddPlot(g, "P3", ", [Locality], [Altitude]", ", 'Plain', -999");
             AddPlot(s, "p4", ", [Locality]", ", 'Hill'");
             AddPlot(g, "P4", ", [Locality]", ", 'Hill'");
             AddPlot(s, "P5", ", [Locality]", ", ' Hill'");
             AddPlot(g, "P5", ", [Locality]", ", ' Hill'");
             AddPlot(s, "P6", ", [Altitude]", ", 300");
             AddPlot(g, "P6", ", [Altitude]", ", 301");
         }},
        {"keys the source holds twice, Null keys and keys of several goal records",
         [this](const QString& s, const QString& g) {
             AddPlot(s, "P1", ", [Locality]", ", 'Ridge'");
             AddPlot(s, "P7");
             AddPlot(g, "P1");
             AddSpecies(s, "P1", "20200601", "unspecified", ", [Abundance]", ", '3'");
             AddSpecies(s, "P1", "20200601", "unspecified", ", [Abundance]", ", '4'");
             AddSpecies(s, "P1", "20200602", "unspecified");
             AddSpecies(s, "P1", "20200603", "unspecified", ", [Abundance]", ", '1'");
             AddSpecies(s, "P1", "20200603", "unspecified", ", [Abundance]", ", '1'");
             AddSpecies(g, "P1", "20200602", "unspecified");
             AddSpecies(g, "P1", "20200602", "unspecified", ", [Abundance]", ", '2'");
             AddSpecies(s, "P1", "20200604", QString());
         }},
        {"records the target lacks beside one the source holds twice",
         [this](const QString& s, const QString& g) {
             for (const QString& p : {s, g})
                 AddPlot(p, "P1");
             AddSpecies(s, "P1", "20200608", "unspecified", ", [Abundance]", ", 'A'");
             AddSpecies(s, "P1", "20200609", "unspecified", ", [Abundance]", ", 'B'");
             AddSpecies(s, "P1", "20200608", "unspecified", ", [Abundance]", ", 'C'");
             AddSpecies(s, "P1", "20200610", "unspecified");
         }},
        {"values alike but for their storage or the blanks around them",
         [this](const QString& s, const QString& g) {
             const auto both = [&](const QString& plot, const QString& fields, const QString& inSource,
                                   const QString& inGoal) {
                 AddPlot(s, plot, fields, inSource);
                 AddPlot(g, plot, fields, inGoal);
             };
             both("B1", ", [Locality]", QString::fromUtf8(", '\u00a0Ridge'"), QString::fromUtf8(", '\u00a0Ridge'"));
             both("B2", ", [Locality]", QString::fromUtf8(", 'Ridge\u3000'"), QString::fromUtf8(", 'Ridge\u3000'"));
             both("B3", ", [Locality]", ", 'Ridge' || char(9)", ", 'Ridge' || char(9)");
             both("B4", ", [Locality]", QString::fromUtf8(", 'Gr\u00fcn \u00e9t\u00e9'"),
                  QString::fromUtf8(", 'Gr\u00fcn \u00e9t\u00e9'"));
             both("B5", ", [Locality]", ", ''", ", ''");
             both("B6", ", [Locality]", ", ''", ", NULL");
             both("B7", ", [Locality]", ", X'526964676520'", ", X'526964676520'");
             both("B8", ", [Locality]", ", X'5269'", ", 'Ri'");
             both("B9", ", [Altitude]", ", 'high'", ", 'high'");
             both("B10", ", [Altitude]", ", 450", ", '450'");
             both("B11", ", [LatiDecimalDegreeCenterPoint]", ", 3", ", 3.0");
             both("B12", ", [LatiDecimalDegreeCenterPoint]", ", 0.0", ", -0.0");
             AddPlot(s, "B13", ", [Altitude]", ", 'high'");
         }},
        {"keys of several goal records alike but for letter case, beside goal records no source key finds",
         [this](const QString& s, const QString& g) {
             for (const QString& p : {s, g}) {
                 AddPlot(p, "P1");
                 AddWorkName(p, "abc");
             }
             AddPlot(g, "P2");
             AddSpecies(s, "P1", "20200601", "abc", ", [Abundance]", ", '3'");
             AddSpecies(g, "P1", "20200601", "Abc", ", [Abundance]", ", '3'");
             AddSpecies(g, "P1", "20200601", "ABC", ", [Abundance]", ", '3'");
             AddSpecies(s, "p1", "20200602", "abc");
             AddSpecies(g, "P1", "20200602", "ABC");
             AddSpecies(g, "P1", "20200603", "abc");
             AddSpecies(g, "P2", "20200601", "abc");
             AddPlot(s, "p2");
             AddSpecies(s, "p2", "20200601", "abc");
         }},
        {"a goal key stored as a blob, which no source key finds in SQL",
         [this](const QString& s, const QString& g) {
             AddPlot(s, "P1", ", [Locality]", ", 'Ridge'");
             AddPlot(s, "P2", ", [Locality]", ", 'Valley'");
             AddPlot(g, "P1", ", [Locality]", ", 'Ridge'");
             Exec(g, "INSERT INTO [Plots] ([PlotNumber], [Locality]) VALUES (X'5032', 'Hill')");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(S, "DELETE FROM [Species]");
        Exec(T, "DELETE FROM [Species]");
        Exec(S, "DELETE FROM [Plots]");
        Exec(T, "DELETE FROM [Plots]");
        c.fill(S, T);
        const QByteArray sourceBefore = Content(S);
        const Outcome reference = Merge("byrecord.sqlite", false);
        const Outcome planned = Merge("planned.sqlite", true);
        EXPECT_EQ(planned.counts, reference.counts);
        EXPECT_EQ(planned.goal, reference.goal);
        EXPECT_EQ(planned.questions, reference.questions);
        EXPECT_EQ(planned.failure, reference.failure);
        EXPECT_EQ(Content(S), sourceBefore) << "the source database changed";
    }
}

// The set-based way takes the records it can decide alone: the same ones and those the
// target lacks, in the source's order; the others are left to the record merge.
TEST_F(MergePlanTest, ThePlanDecidesTheSameRecordsAndTheAppendsAlone)
{
    Exec(S, "DELETE FROM [Species]");
    Exec(T, "DELETE FROM [Species]");
    for (const QString& p : {S, T}) {
        AddPlot(p, "P1");
        AddSpecies(p, "P1", "20200601", "unspecified", ", [Abundance]", ", '3'");
    }
    AddSpecies(T, "P1", "20200602", "unspecified", ", [Abundance]", ", '3'");
    AddSpecies(S, "P1", "20200602", "unspecified", ", [Abundance]", ", '4'");
    AddSpecies(S, "P1", "20200603", "unspecified");
    AddSpecies(S, "P1", "20200604", "unspecified", ", [Abundance]", ", '+'");
    const auto plan = [&] {
        dao::Database source, goal;
        source.Open(S, false, true);
        goal.Open(T);
        const merge::AttachedSource attached(goal, S);
        const merge::TableDef* def = merge::TableDefs({"Species"}).front();
        std::unique_ptr<dao::Recordset> set = merge::OpenTableSet(*def, source);
        return merge::PlanTable(goal, source, *set, merge::FieldRules(*set), def->Name(), def->Keys());
    };
    std::optional<merge::TablePlan> planned = plan();
    ASSERT_TRUE(planned);
    using merge::Planned;
    EXPECT_EQ(planned->kinds, (std::vector<Planned>{Planned::Same, Planned::ByRecord, Planned::Append, Planned::Append}));
    EXPECT_EQ(planned->appends, 2);
    // A key the source holds twice (letter case aside) leaves every record the target lacks
    // to the record merge.
    AddSpecies(S, "p1", "20200603", "Unspecified");
    planned = plan();
    ASSERT_TRUE(planned);
    EXPECT_EQ(planned->kinds, (std::vector<Planned>{Planned::Same, Planned::ByRecord, Planned::ByRecord,
                                                    Planned::ByRecord, Planned::ByRecord}));
    EXPECT_EQ(planned->appends, 0);
}
