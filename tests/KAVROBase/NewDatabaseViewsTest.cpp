// Every form and split view of the Views menu opens on a new database, relations included,
// without a message: the records the views make for their empty tables are ones the
// relations accept.
#include "ShellFixture.h"

#include "workspace/ViewCommands.h"
#include "testdb/TestDatabase.h"

using NewDatabaseViewsTest = shelltest::ShellTest;

TEST_F(NewDatabaseViewsTest, EveryViewOpensWithoutAMessage)
{
    for (const ViewCommand& command : kViewCommands) {
        // A list alone says that its table is empty and points to the form.
        if (command.mode == ViewCommand::SingleRecords)
            continue;
        SCOPED_TRACE(command.text);
        test::TestDatabase db;
        Start(false);
        host->ClearMessages();
        ASSERT_TRUE(main->SendCommand(command.id));
        shelltest::Flush();
        EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join(u'|').toStdString();
        EXPECT_NE(main->GetActiveView(), nullptr);
        Stop();
    }
}
