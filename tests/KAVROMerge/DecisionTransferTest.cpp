// Carrying a decision about a question record into the target.
#include "MergeFixture.h"

#include "merge/DecisionTransfer.h"
#include "schema/PlotsSet.h"

namespace {

class DecisionTest : public mt::MergeTest {
protected:
    DecisionTest()
    {
        AddPlot(T, "P1", ", [Locality], [JokerA]", ", 'Valley', 'abcdefghij'");
        AddPlot(S, "P1", ", [Locality], [JokerA]", ", 'Ridge', 'klmnopqrstu'");
        m_goalDb.Open(T);
        m_questionDb.Open(S);   // stands in for the question database: same structure
        m_goal.Open();
        m_question.Open();
    }
    dao::Database m_goalDb, m_questionDb;
    CPlotsSet m_goal{&m_goalDb};
    CPlotsSet m_question{&m_questionDb};
};

TEST_F(DecisionTest, ChosenFieldsJoinTargetTextFirstAndTheQuestionGoes)
{
    const QString id = One(T, "SELECT [ID] FROM [Plots]");
    std::vector<int> choices(size_t(m_question.GetFieldCount() - 1), merge::kKeepTarget);
    for (int i = 1; i < m_question.GetFieldCount(); ++i)
        if (m_question.GetFieldInfo(i).name == "Locality" || m_question.GetFieldInfo(i).name == "JokerB")
            choices[size_t(i - 1)] = merge::kJoinTexts;   // [JokerB] is Null on both sides
    ASSERT_TRUE(merge::TakeChosenFields(m_question, m_goal, choices));
    EXPECT_EQ(One(T, "SELECT [ID], [Locality], [JokerA], [JokerB] FROM [Plots]"),
              id + "|Valley,Ridge|abcdefghij|,");
    EXPECT_EQ(One(S, "SELECT COUNT(*) FROM [Plots]"), "0");
}

TEST_F(DecisionTest, AJoinedTextTooLongForItsFieldIsRefusedWithNothingChanged)
{
    std::vector<int> choices(size_t(m_question.GetFieldCount() - 1), merge::kTakeSource);
    for (int i = 1; i < m_question.GetFieldCount(); ++i)
        if (m_question.GetFieldInfo(i).name == "JokerA")
            choices[size_t(i - 1)] = merge::kJoinTexts;   // 10 + 1 + 11 characters in a field of 25
    Exec(T, "UPDATE [Plots] SET [JokerA]='abcdefghijklmn'");
    m_goal.Requery();
    const QStringList before = Rows(T, "SELECT * FROM [Plots]");
    EXPECT_FALSE(merge::TakeChosenFields(m_question, m_goal, choices));
    EXPECT_TRUE(m_host->LastText().startsWith("Error 598126: The joined text is longer than the field allows.\n"
                                              "Table: [Plots]\nField: [JokerA] (25 characters)\nRecord: ID "))
        << m_host->LastText().toStdString();
    EXPECT_EQ(Rows(T, "SELECT * FROM [Plots]"), before);
    EXPECT_EQ(One(S, "SELECT COUNT(*) FROM [Plots]"), "1");
}

TEST_F(DecisionTest, TheWholeRecordKeepsTheTargetsId)
{
    const QString id = One(T, "SELECT [ID] FROM [Plots]");
    merge::TakeQuestionRecord(m_question, m_goal);
    EXPECT_EQ(One(T, "SELECT [ID], [Locality], [JokerA] FROM [Plots]"), id + "|Ridge|klmnopqrstu");
    EXPECT_EQ(One(S, "SELECT COUNT(*) FROM [Plots]"), "0");
}

} // namespace
