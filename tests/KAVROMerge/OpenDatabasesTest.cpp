// Choosing the two databases: only files of the current structure are taken by Browse and
// remembered; OK hands on whatever the fields hold.
#include "MergeFixture.h"

#include "app/DialogOpenTwoDatabases.h"
#include "platform/Profile.h"

namespace {

class OpenDatabasesTest : public mt::MergeTest {
protected:
    OpenDatabasesTest()
    {
        old = m_source.File("old.sqlite");
        QFile::copy(S, old);
        Exec(old, "UPDATE [Settings] SET [Content]='20190101' WHERE [Kind]='DBSTRUCTURE'");
    }
    QString old;
};

TEST_F(OpenDatabasesTest, BrowseTakesOnlyACurrentDatabase)
{
    m_host->QueueFile(old);
    m_host->QueueFile(T);
    m_host->ExpectDialog("CDialogOpenTwoDatabases", [](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOpenTwoDatabases&>(d);
        dlg.OnBrowseSource();
        EXPECT_TRUE(dlg.m_strDatabaseOne.isEmpty());
        dlg.OnBrowseTarget();
        return ui::Answer::Cancel;
    });
    CDialogOpenTwoDatabases dlg;
    dlg.DoModal();
    EXPECT_EQ(m_host->Messages().size(), 1u) << "the version check explains the older file";
    EXPECT_EQ(dlg.m_strDatabaseTwo, T);
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseOne", "none"), "none");
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseTwo", ""), T);
}

TEST_F(OpenDatabasesTest, OkHandsOnEveryPathButRemembersOnlyCurrentOnes)
{
    m_host->ExpectDialog("CDialogOpenTwoDatabases", [this](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOpenTwoDatabases&>(d);
        dlg.m_strDatabaseOne = old;
        dlg.m_strDatabaseTwo = T;
        return ui::Answer::Ok;
    });
    CDialogOpenTwoDatabases dlg;
    ASSERT_EQ(dlg.DoModal(), ui::Answer::Ok);
    EXPECT_EQ(dlg.m_strDatabaseOne, old);
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseOne", "none"), "none");
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseTwo", ""), T);
}

} // namespace
