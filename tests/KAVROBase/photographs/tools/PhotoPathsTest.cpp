// Paths stored relative only below the database folder; links that leave a folder.
#include "PhotoToolsFixture.h"

using namespace phototest;

TEST_F(PhotoToolsTest, PathsAreStoredRelativeOnlyBelowTheDatabaseFolder)
{
    EXPECT_EQ(photos::StoredPath(folder + "Photos/P1.jpg"), "Photos/P1.jpg");
    // The path is cleaned before the comparison: 'Photos/../Photos/P1.jpg' comes down to
    // 'Photos/P1.jpg'.
    EXPECT_EQ(photos::StoredPath(folder + "Photos/../Photos/P1.jpg"), "Photos/P1.jpg");
    EXPECT_EQ(photos::StoredPath("/srv" + folder + "P1.jpg"), "/srv" + folder + "P1.jpg");
    // Without its final '/' the folder would be a prefix of this path.
    const QString sibling = folder.chopped(1) + "x/P1.jpg";          // a folder whose name only begins alike
    EXPECT_EQ(photos::StoredPath(sibling), sibling);
}

TEST_F(PhotoToolsTest, ALinkOutOfTheFolderIsNotInsideItWhenLinksAreResolved)
{
    QTemporaryDir outside;
    File(outside.path() + "/o.jpg");
    ASSERT_TRUE(QFile::link(outside.path(), folder + "away"));
    // By its text alone the path lies in the folder; with the third argument true the link is
    // followed to the other directory.
    EXPECT_TRUE(photos::IsInside(folder + "away/o.jpg", folder));
    EXPECT_FALSE(photos::IsInside(folder + "away/o.jpg", folder, true));
    // A folder does not count as inside itself.
    EXPECT_FALSE(photos::IsInside(folder, folder));
    EXPECT_TRUE(photos::IsPictureFile("a.JPEG"));
    EXPECT_FALSE(photos::IsPictureFile("test.sqlite"));
}
