// The numbered messages of the imports of plots, taxa and work names, each reached as the
// user reaches it: the program started, the view opened by its Views command, the import
// command sent, the file chosen in the file dialog. The scripted host checks each shown
// text against the message table; a case asserts that its number is shown and that the
// refused file changed nothing.
#include "taxa/TaxaFixture.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "support/MessageTable.h"
#include "support/TestData.h"

#include <QFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

struct ImportCase {
    const char* number;
    const char* does;      // what the user does
    int viewCommand;       // the Views command that opens the view
    int importCommand;
    const char* table;     // the table the import writes
    QByteArray file;       // the chosen file's bytes
    const char* chosen;    // a file of the test data instead
    void (*write)(const QString& path) = nullptr;   // or a workbook the case writes
};

// A workbook whose only sheet is a chart sheet: no sheet of rows to import.
void WriteChartOnlyWorkbook(const QString& path)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    const std::pair<const char*, const char*> parts[] = {
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Chart1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>"},
    };
    for (const auto& [name, text] : parts) {
        QuaZipFile part(&zip);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly, QuaZipNewInfo(QLatin1String(name))));
        part.write(text);
        part.close();
    }
    zip.close();
}

const QByteArray kLong(1200, 'x');

// The taxa form, the work names form, the plots form.
constexpr int kTaxa = 33026, kWorkNames = 33299, kPlots = 32980;
constexpr int kImportCsv = 33135, kImportExcel = 33630;

const ImportCase kCases[] = {
    {"239280", "taxa: a file whose first byte is 0xFF", kTaxa, kImportCsv, "Taxa",
     "\xFF\xFESpecies name\r\nStipa nova\r\n", nullptr},
    {"239281", "taxa: a first line of 1000 characters or more", kTaxa, kImportCsv, "Taxa",
     "Species name;" + kLong + "\nStipa nova\n", nullptr},
    {"239282", "work names: no column 'Species name'", kWorkNames, kImportCsv, "WorkNames",
     "Selection;Picklist(Species)\ntrue;true\n", nullptr},
    {"613579", "plots: a damaged workbook", kPlots, kImportExcel, "Plots", {}, "excel/Damaged.xlsx"},
    {"613580", "plots: a workbook of a chart sheet only", kPlots, kImportExcel, "Plots", {}, nullptr,
     WriteChartOnlyWorkbook},
};

void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.number << ": " << c.does;
}

class MessageCasesImportsTest : public shelltest::ShellTest, public ::testing::WithParamInterface<ImportCase> {
protected:
    test::TestDatabase db{true, true};
};

bool ShowsNumber(const QStringList& texts, const QString& number)
{
    for (const QString& t : texts)
        if (test::MessageNumber(t) == number)
            return true;
    return false;
}

} // namespace

TEST_P(MessageCasesImportsTest, TheImportShowsTheMessageOfItsNumberAndChangesNothing)
{
    const ImportCase& c = GetParam();
    taxatest::FillFixture();
    Start(false);
    ASSERT_TRUE(main->SendCommand(c.viewCommand));
    shelltest::Flush();
    host->ClearMessages();
    const long records = navtest::Count(QLatin1String(c.table));

    QString path;
    if (c.chosen) {
        path = test::DataPath(QString::fromLatin1(c.chosen));
    } else if (c.write) {
        path = db.File(QStringLiteral("import.xlsx"));
        c.write(path);
    } else {
        path = db.File(QStringLiteral("import.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
    }
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    // A workbook that cannot be opened is told in an information dialog.
    QStringList shown;
    if (c.chosen && c.importCommand == kImportExcel)
        host->ExpectDialog("CDialogInfo", [&shown](ui::DialogBase& d) {
            shown << static_cast<CDialogInfo&>(d).m_strInfo;
            return ui::Answer::Ok;
        });
    ASSERT_TRUE(main->SendCommand(c.importCommand));
    shelltest::Flush();

    for (const QString& t : shown)
        EXPECT_EQ(test::CheckMessageText(t), "");
    shown << host->Texts();
    EXPECT_TRUE(ShowsNumber(shown, QLatin1String(c.number))) << c.does << "\n  shown: "
                                                              << shown.join(" | ").toStdString();
    EXPECT_EQ(navtest::Count(QLatin1String(c.table)), records) << c.does;
}

INSTANTIATE_TEST_SUITE_P(Imports, MessageCasesImportsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ImportCase>& info) {
                             return std::string(info.param.number) + "_" + std::to_string(info.index);
                         });
