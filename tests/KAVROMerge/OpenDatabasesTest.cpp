// Choosing the two databases: only files of the current structure are taken by Browse and
// remembered; OK hands on whatever the fields hold.
#include "MergeFixture.h"

#include "app/DialogOpenTwoDatabases.h"
#include "app/MergePanelFormView.h"
#include "framework/DataExchange.h"
#include "platform/Profile.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds one more database to the S and T of the base class: a copy of S whose DBSTRUCTURE setting
// is put back to 20190101. Since nothing else in the copy is altered, a refusal of this file can
// come only from that value.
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
    // Queued files are handed out in order, so the source Browse gets the older file and the
    // target Browse gets T.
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
    // The fallback "none" comes back only if the entry was never written; an empty path stored
    // there would show as an empty string.
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseOne", "none"), "none");
    // The dialog ended with Cancel, so this path was stored by Browse itself and not by OK.
    EXPECT_EQ(Profile().GetString("Databases", "DatabaseTwo", ""), T);
}

TEST_F(OpenDatabasesTest, OkHandsOnEveryPathButRemembersOnlyCurrentOnes)
{
    m_host->ExpectDialog("CDialogOpenTwoDatabases", [this](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOpenTwoDatabases&>(d);
        // Setting the member directly goes round Browse and its version check, which leaves OK as
        // the only place that can tell the two files apart.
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

TEST_F(OpenDatabasesTest, ATakenBrowseRefillsBothFieldsAndOkTakesAnEmptiedOne)
{
    Profile().WriteString("Databases", "DatabaseTwo", T);
    m_host->QueueFile(S);
    QString typed;
    m_host->ExpectDialog("CDialogOpenTwoDatabases", [&](ui::DialogBase& d) {
        auto& dlg = dynamic_cast<CDialogOpenTwoDatabases&>(d);
        auto* target = qobject_cast<QLineEdit*>(FindControl(&d, CDialogOpenTwoDatabases::IDC_TARGET));
        // This text goes into the control only. The taken source file makes the dialog refill both
        // controls from its members, so "typed" gives way to T.
        target->setText("typed");
        dlg.OnBrowseSource();
        typed = qobject_cast<QLineEdit*>(FindControl(&d, CDialogOpenTwoDatabases::IDC_SOURCE))->text()
                + "|" + target->text();
        dlg.m_strDatabaseTwo.clear();
        return ui::Answer::Ok;
    });
    CMergePanelFormView panel;
    panel.OnOpenDatabases();
    EXPECT_EQ(typed, S + "|" + T);
    EXPECT_EQ(panel.m_strSourcePath, S);
    EXPECT_TRUE(panel.m_strTargetPath.isEmpty());
    // The button is enabled after OK even with an empty target, whereas the command of the same
    // merge goes by both paths and stays disabled.
    EXPECT_TRUE(panel.Button(CMergePanelFormView::IDC_MERGE_DATABASES)->isEnabled());
    CCmdUI ui(CMergePanelFormView::ID_MERGE_DATABASES);
    panel.RunUpdate(ui);
    EXPECT_FALSE(ui.m_bEnabled);
}

} // namespace
