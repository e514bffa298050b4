// The numbered messages of the defined-terms forms that a user brings about, each reached
// as the user reaches it: the program started, the form opened by its Views command, the
// command sent by its number, the file dialog answered. The scripted host checks each text
// against the message table.
#include "DefTermsFixture.h"

#include "dialogs/DialogSelectFile.h"

#include <QFile>

using namespace deftermstest;

namespace {

constexpr int kImportCsvFile = 33135;

struct ImportCase {
    const char* number;   // the message the row must show
    int view;             // the Views command of the form
    const char* file;     // the file's name
    QByteArray bytes;     // what the file holds
};

} // namespace

TEST_F(DefTermsTest, ImportMessagesOfTheFormsCommand)
{
    const ImportCase cases[] = {
        // A first line of a UTF-16 file, one too long, an unknown column of the extended form.
        {"239266", 33104, "utf16.txt", QByteArray("\xFF\xFE" "C\0o\0u\0n\0t\0r\0y\0", 16)},
        {"239208", 33104, "long.txt", QByteArray(1200, 'C') + "\r\nNamibia\r\n"},
        {"117859", 33256, "colour.txt", "English term;Colour\r\nRock;grey\r\n"},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.number);
        CDefTermsFormBase* v = Open(c.view);
        ASSERT_NE(v, nullptr);
        const QString path = db.File(c.file);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        host->ExpectDialog("CDialogSelectFile", [=](ui::DialogBase& base) {
            static_cast<CDialogSelectFile&>(base).m_strFileName = path;
            return ui::Answer::Ok;
        });
        const long before = Count(v->KindRow()->table);
        EXPECT_TRUE(main->SendCommand(kImportCsvFile));
        shelltest::Flush();
        const QStringList texts = host->Texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Error %1:").arg(c.number)))
            << texts.join('|').toStdString();
        EXPECT_EQ(Count(v->KindRow()->table), before);
    }
}
