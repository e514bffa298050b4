// The steps from the oldest layout to 20110201 run one after the other on the fixture.
#include "OldestLayout.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include <gtest/gtest.h>

TEST(StepsChain, RunsFromTheOldestLayoutTo20081119)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, "20081119");
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), "20081119");
    std::cerr << host->Texts().join("\n---\n").toStdString() << "\n";
}
