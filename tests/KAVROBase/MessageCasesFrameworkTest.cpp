// The numbered messages of the shared framework (database, record sets, the catalog, the
// services every view calls) that a user can bring about, each reached as a user reaches
// it: the program started through its application object, a view opened by its command,
// the command sent by its number or the button pressed, the scripted host answering. A row
// asserts the number shown; the host's message table checks the text.
#include "ShellFixture.h"
#include "NavigationFixture.h"
#include "support/TestData.h"
#include "testdb/TestDatabase.h"


#include "services/StammDatenFunktionen.h"
#include "support/MessageTable.h"

#include <QFile>

#include <functional>

namespace {

using navtest::Exec;

class MessageCasesFrameworkTest;

struct MessageCase {
    const char* number;
    const char* situation;
    // Before the program starts, on the current database.
    std::function<void(MessageCasesFrameworkTest&)> prepare;
    // With the program running: what the user does.
    std::function<void(MessageCasesFrameworkTest&)> act;
};

class MessageCasesFrameworkTest : public shelltest::ShellTest, public ::testing::WithParamInterface<MessageCase> {
public:
    // Copies a committed fixture into the database's folder; the copy's path.
    QString Copy(const QString& fixture, const QString& as)
    {
        const QString target = db.File(as);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(test::DataPath(fixture), target)) << fixture.toStdString();
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    void Command(int id)
    {
        ASSERT_TRUE(main->SendCommand(id)) << id;
        shelltest::Flush();
    }

    test::TestDatabase db;
};

const MessageCase kCases[] = {
    {"585979", "the linked SOTER file was replaced by an Access file without [Terrain]",
     [](MessageCasesFrameworkTest& t) {
         CStammDatenFunktionen::EnsureDefaultRecords();
         Exec("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
         Exec("INSERT INTO [Plots] ([PlotNumber],[Country],[SOTERUnitID]) VALUES ('P1','Namibia',120)");
         t.Copy(QStringLiteral("exchange/collections.mdb"), QStringLiteral("soter.mdb"));
         Exec("INSERT INTO [Settings] ([Kind],[Content]) VALUES ('SOTER_DB_NAME','soter.mdb')");
     },
     [](MessageCasesFrameworkTest& t) { t.Command(32980); }},
};

TEST_P(MessageCasesFrameworkTest, ShowsItsNumberedMessage)
{
    const MessageCase& c = GetParam();
    c.prepare(*this);
    Start(false);
    host->ClearMessages();
    c.act(*this);
    QStringList numbers;
    for (const QString& text : host->Texts())
        numbers << test::MessageNumber(text);
    EXPECT_TRUE(numbers.contains(QString::fromLatin1(c.number)))
        << c.situation << "\nshown:\n" << host->Texts().join("\n---\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Framework, MessageCasesFrameworkTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) {
                             return std::string("Message") + info.param.number;
                         });

} // namespace
