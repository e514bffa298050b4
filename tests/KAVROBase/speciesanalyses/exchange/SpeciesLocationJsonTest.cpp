// "species_location.json": valid JSON in the layout of an item store, parsed by a strict
// parser (python3's json module), and its preview.
#include "ExchangeFixture.h"

#include "analyse/view/AnalyseView.h"
#include "app/KAVROBaseApp.h"
#include "dialogs/DialogInfo.h"
#include "platform/Profile.h"

#include <QProcess>

using namespace exchangetest32;
using namespace speciesanalyses;

namespace {

// The parser's view of the file: "ok" and one line per item, or its complaint.
QString ParseStrictly(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import json,sys\n"
                             "d=json.load(open(sys.argv[1],encoding='ascii'))\n"
                             "assert list(d)==['identifier','label','items'], list(d)\n"
                             "print('ok', d['identifier'], d['label'])\n"
                             "for i in d['items']:\n"
                             "  print('|'.join(str(i[k]) for k in ['id','name','genus','family','order','class',"
                             "'phylum','latitude','longitude','date','cover','lifeform']))\n",
                             path});
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
}

class SpeciesLocationJsonTest : public SpeciesExchangeTest {
protected:
    void SetUp() override
    {
        SpeciesExchangeTest::SetUp();
        Exec("INSERT INTO [Orders] ([Order],[Class]) VALUES ('Poales','Liliopsida')");
        Exec("INSERT INTO [Families] ([Family],[Order]) VALUES ('Poaceae','Poales')");
        Exec("INSERT INTO [Genera] ([Genus],[Family]) VALUES ('Poa','Poaceae')");
        Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[LifeForm]) VALUES ('Poa annua','Poa','T')");
        Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[LifeForm]) VALUES ('Acacia erioloba','Acacia','P\"nan')");
        Exec(QString::fromUtf8("UPDATE [Species] SET [Date]='20150321' WHERE [SpeciesName]='Acacia erioloba'"));
    }
    void Answer(bool preview)
    {
        host->ExpectDialog("CDialogInfo", [preview](ui::DialogBase& d) {
            static_cast<CDialogInfo&>(d).m_bPreview = preview ? 1 : 0;
            return ui::Answer::Ok;
        });
    }
};

} // namespace

TEST_F(SpeciesLocationJsonTest, AStrictParserReadsTheFile)
{
    Answer(false);
    const QString path = dir.File("species_location.json");
    host->QueueFile(path);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_JSON));
    EXPECT_EQ(host->LastText(), "Done");
    const QString parsed = ParseStrictly(path);
    const QStringList lines = parsed.split('\n');
    ASSERT_EQ(lines.size(), 4) << parsed.toStdString();
    EXPECT_EQ(lines[0], "ok id name");
    // Records of names that are no taxon take no number; the chain ends where a rank is missing.
    EXPECT_EQ(lines[1], "1|Poa annua|Poa|Poaceae|Poales|Liliopsida|" + lines[1].section('|', 6, 6)
                            + "|10.5|20.5|01/06/2024|10.0|T");
    EXPECT_EQ(lines[2], "2|Acacia erioloba|Acacia|unknown|unknown|unknown|unknown|10.5|20.5|21/03/2015|0.3|P\"nan");
    EXPECT_EQ(lines[3], "3|Poa annua|Poa|Poaceae|Poales|Liliopsida|" + lines[1].section('|', 6, 6)
                            + "|10.5|20.5|01/06/2025|99.9|T");
    // The layout of the item store, line by line.
    const QByteArray bytes = Bytes(path);
    EXPECT_TRUE(bytes.startsWith("{\r\n\t\"identifier\": \"id\",\r\n\t\"label\": \"name\",\r\n\t\"items\": [\r\n"
                                 "\t{\t\"id\": 1,\r\n\t\t\"name\": \"Poa annua\",\r\n"));
    EXPECT_TRUE(bytes.contains("\t\t\"latitude\": 10.500000,\r\n"));
    EXPECT_TRUE(bytes.contains("\t\t\"lifeform\": \"P\\\"nan\"\r\n\t},\r\n\t{\t\"id\": 3,"));
    EXPECT_TRUE(bytes.endsWith("\t}\r\n\t]\r\n}"));
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("ExportJSON_SP", "Preview"), "false");
}

TEST_F(SpeciesLocationJsonTest, AnEmptyFilterAndThePreview)
{
    EXPECT_EQ(exchange::SpeciesLocationPieces("[PlotNumber]='none'").join(""),
              "{\n\t\"identifier\": \"id\",\n\t\"label\": \"name\",\n\t\"items\": [\n\t]\n}");
    // A name beyond ASCII is an escape, so the 8-bit file is also UTF-8.
    Exec(QString::fromUtf8("UPDATE [Taxa] SET [LifeForm]='Ä' WHERE [SpeciesName]='Poa annua'"));
    EXPECT_TRUE(exchange::SpeciesLocationPieces(Filter()).join("").contains("\"lifeform\": \"\\u00c4\"\n"));
    Answer(true);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_JSON));
    shelltest::Flush();
    auto* analyse = dynamic_cast<CAnalyseView*>(ActiveView());
    ASSERT_NE(analyse, nullptr);
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 0), "{\n\t\"identifier\": \"id\",\n\t\"label\": \"name\",\n\t\"items\": [\n");
    EXPECT_EQ(t.GetCellText(1, 0), "\t{\t\"id\": 1,\n");
    EXPECT_EQ(t.GetCellRect(1, 0).top, 16);
    EXPECT_EQ(host->LastText(), "Done");
}
