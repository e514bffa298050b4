// Stored photograph paths: relative, absolute and old paths resolved; paths stored
// relative only below the database folder; links that leave a folder.
#include "PhotoToolsFixture.h"

using namespace phototest;

TEST_F(PhotoToolsTest, StoredPathsResolveBelowTheDatabaseFolderOrAsTheyStand)
{
    File(folder + "Photos/P1.jpg");
    File(folder + "Data/Photos/P2.jpg");
    const struct {
        QString url, full;
    } cases[] = {
        {"", ""},
        {"Photos/P1.jpg", folder + "Photos/P1.jpg"},
        {"Photos\\P1.jpg", folder + "Photos/P1.jpg"},
        {"/srv/pics/a.jpg", "/srv/pics/a.jpg"},
        {":P1.jpg", folder + ":P1.jpg"},                             // a colon only first: relative
        {"D:\\Survey\\Photos\\P1.jpg", folder + "Photos/P1.jpg"},    // the longest tail that exists
        {"D:\\Data\\Photos\\P2.jpg", folder + "Data/Photos/P2.jpg"},
        {"C:\\gone\\P9.jpg", folder + "gone/P9.jpg"},               // nothing exists: all components
    };
    for (const auto& c : cases)
        EXPECT_EQ(photos::ResolvePath(c.url), c.full) << c.url.toStdString();

    EXPECT_EQ(photos::StoredPath(folder + "Photos/P1.jpg"), "Photos/P1.jpg");
    EXPECT_EQ(photos::StoredPath(folder + "Photos/../Photos/P1.jpg"), "Photos/P1.jpg");
    EXPECT_EQ(photos::StoredPath("/srv" + folder + "P1.jpg"), "/srv" + folder + "P1.jpg");
    const QString sibling = folder.chopped(1) + "x/P1.jpg";          // a folder whose name only begins alike
    EXPECT_EQ(photos::StoredPath(sibling), sibling);
}

TEST_F(PhotoToolsTest, ALinkOutOfTheFolderIsNotInsideItWhenLinksAreResolved)
{
    QTemporaryDir outside;
    File(outside.path() + "/o.jpg");
    ASSERT_TRUE(QFile::link(outside.path(), folder + "away"));
    EXPECT_TRUE(photos::IsInside(folder + "away/o.jpg", folder));
    EXPECT_FALSE(photos::IsInside(folder + "away/o.jpg", folder, true));
    EXPECT_FALSE(photos::IsInside(folder, folder));
    EXPECT_TRUE(photos::IsPictureFile("a.JPEG"));
    EXPECT_FALSE(photos::IsPictureFile("test.sqlite"));
}
