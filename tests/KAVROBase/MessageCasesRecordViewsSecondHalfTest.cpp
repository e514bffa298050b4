// The numbered messages of the record views of habitats, individuals, specimens,
// photographs, lower plants and animals as the user meets them: the program started as
// main.cpp starts it on a database in the case's state, the view opened by its main-frame
// command and the command sent by its number, the scripted host answering its dialogs. Each
// case asserts that its message is shown; the scripted host checks the text against the
// message table.
#include "MessageCasesFixture.h"

#include "dialogs/DialogInfo.h"

#include <QDir>
#include <QFile>

namespace {

// The commands of the main frame that open the views.
constexpr int kPhotographs = 33101, kSpecimens = 32814;

enum class Answer { None, InfoOk, InfoOkAndPhotoFolder };

struct ViewCase {
    const char* number;
    const char* name;     // what the user does, in which state of the database
    int view;
    int command;          // 0: opening the view shows the message
    const char* setup;    // SQL run on the database before the start
    Answer answers;       // how the user answers the command's dialogs
};

const ViewCase kCases[] = {
    // Photographs: the data tool on a database without species records.
    {"749832", "PlotNumbersFromSpeciesWithoutSpecies", kPhotographs, 33612, "DELETE FROM [Species]", Answer::InfoOk},
    // Photographs of a folder: a file title longer than a species name may be.
    {"278460", "PhotographsOfAFolderWithAnOverlongFileName", kPhotographs, 33105, "", Answer::InfoOkAndPhotoFolder},
    // Specimens: a label whose species record has no relevé of its plot and date.
    {"459273", "LabelOfASpecimenWhoseReleveIsMissing", kSpecimens, 32958,
     "INSERT INTO [Specimens] ([CollectionNumber], [ChangeDate], [SpeciesName]) VALUES ('C1', '20240601', 'unspecified'); "
     "INSERT INTO [Species] ([PlotNumber], [Date], [SpeciesName], [CollectionNumber]) "
     "VALUES ('P1', '20230101', 'unspecified', 'C1')",
     Answer::None},
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.number << " " << c.name;
}

class MessageCasesRecordViews : public shelltest::MessageCasesFixture, public ::testing::WithParamInterface<ViewCase> {
protected:
    void Script(Answer answers)
    {
        if (answers == Answer::None)
            return;
        host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
            static_cast<CDialogInfo&>(d).m_bPreview = 0;   // no backup copy
            return ui::Answer::Ok;
        });
        if (answers == Answer::InfoOkAndPhotoFolder) {
            const QString folder = db.File("photos");
            QDir().mkpath(folder);
            QFile file(folder + "/" + QString(120, u'a') + ".jpg");
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            host->QueueFolder(folder);
        }
    }
};

} // namespace

TEST_P(MessageCasesRecordViews, TheCommandShowsTheMessage)
{
    const ViewCase c = GetParam();
    if (*c.setup)
        Exec(QString::fromLatin1(c.setup));
    Start(false);
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(c.view));
    shelltest::Flush();
    if (c.command) {
        Script(c.answers);
        main->SendCommand(c.command);
        shelltest::Flush();
    }
    EXPECT_TRUE(Shown(QString::fromLatin1(c.number))) << host->Texts().join("\n|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordViews, MessageCasesRecordViews, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             return std::string(info.param.name);
                         });
