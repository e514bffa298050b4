// The cover of life forms when a leftover work file cannot be removed: before the run the
// system's message alone ends it, nothing is shown.

#include "ListsFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace liststest;

TEST_F(ListsTest, CoverOfLifeFormsEndsWithTheSystemsMessageWhenTheLeftoverCannotGo)
{
    // A folder of the work file's name beside the database (the kept file's place), with
    // something in it, is no file that can be removed.
    const QString leftover = File("CoverOfLifeForms962864.sqlite");
    ASSERT_TRUE(QDir().mkpath(leftover + "/inside"));
    AnswerCover("7", false, true, true, QString(), true);
    host->ClearMessages();
    ASSERT_TRUE(Run(33656));
    ASSERT_EQ(host->Texts().size(), 1) << host->Texts().join("\n---\n").toStdString();
    EXPECT_FALSE(host->Texts().first().startsWith("Error 395489")) << host->Texts().first().toStdString();
    EXPECT_FALSE(host->Texts().first().contains("The run will be stoped"));
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(QFileInfo(leftover).isDir());
}

} // namespace
