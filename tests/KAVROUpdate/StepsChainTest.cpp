// The steps from the oldest layout to 20070809 run one after the other on the fixture.
#include "OldestLayout.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include <gtest/gtest.h>

TEST(StepsChain, RunsFromTheOldestLayoutTo20070809)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, "20070809");
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), "20070809");
}
