// What the taxa form reads and writes: the text import (short and long rows, a
// re-import, a refused row that changes nothing), the phylogenetic tree byte for byte and
// parsed by a strict JSON parser (Python's json), and the core-fields list.
#include "TaxaFixture.h"

#include "taxa/TaxaFormView.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "platform/Profile.h"
#include "schema/TaxaSet.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"

#include <QFile>
#include <QProcess>

using namespace taxatest;

namespace {

class TaxaExchangeTest : public shelltest::ShellTest {
protected:
    TaxaExchangeTest() : db(true, true) {}
    void SetUp() override
    {
        FillFixture();
        Start(false);
        view = OpenView<CTaxaFormView>(main, 33027);
        ASSERT_NE(view, nullptr);
        host->ClearMessages();
    }
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.Path() + QStringLiteral("/") + QLatin1String(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    void Import(const QString& path)
    {
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_IMPORT_CSV));
    }
    void Export(bool variantOne, bool preview, const QString& path)
    {
        host->ExpectDialog("CDialogInfo", [variantOne, preview](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogInfo&>(d);
            dlg.m_bCheckOne = variantOne;
            dlg.m_bPreview = preview;
            return ui::Answer::Ok;
        });
        host->QueueFile(path);
        ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_PHYLOTREE));
    }
    void Filter(const QString& filter)
    {
        view->TaxaSet()->m_strFilter = filter;
        view->TaxaSet()->Requery();
    }
    // A strict parse: Python's json module refuses single quotes, bare keys, bad escapes
    // and trailing commas; the file must be plain ASCII as well.
    static int StrictJson(const QString& path)
    {
        return QProcess::execute(QStringLiteral("python3"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("import json,sys; json.load(open(sys.argv[1], encoding='ascii'))"), path});
    }

    test::TestDatabase db;
    test::TempDir dir;
    CTaxaFormView* view = nullptr;
};

} // namespace

// --- import ---

TEST_F(TaxaExchangeTest, ImportWritesOnlyTheColumnsARowReachesAndRefusesRowsWithoutAName)
{
    Exec("UPDATE [Taxa] SET [Notes]='kept note',[Selection]=True WHERE [SpeciesName]='Poa annua'");
    const QString path = Write("taxa.txt", "Life form;Species name;Notes;Selection;Fertilisation;\r\n"
                                           "Pmic;Poa annua\r\n"              // short: notes and tick stay
                                           "\r\n"
                                           "T;Festuca rubra;\"new; note\";true;anything\r\n"
                                           "T\r\n"                          // no species name: refused
                                           "  Pmic ; Festuca rubra ; ; True\r\n");   // edited; True is no tick
    Import(path);
    EXPECT_EQ(host->LastText(), "Done.\n1 new records have been inserted\n2 records have been edited.\n"
                                "1 rows without a species name have been refused.");
    EXPECT_EQ(TextOf("SELECT [LifeForm] || '/' || [Notes] || '/' || [Selection] FROM [Taxa] WHERE [SpeciesName]='Poa annua'"),
              "Pmic/kept note/-1");
    EXPECT_EQ(TextOf("SELECT [LifeForm] || '/' || Coalesce([Notes],'null') || '/' || [Selection] || '/' || "
                     "[SelfIncompatibility] FROM [Taxa] WHERE [SpeciesName]='Festuca rubra'"),
              "Pmic/null/0/anything");
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='unknown'"), 0);
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Festuca rubra'"), 1);

    // The same file again: every named row edits, nothing new.
    host->ClearMessages();
    Import(path);
    EXPECT_EQ(host->LastText(), "Done.\n0 new records have been inserted\n3 records have been edited.\n"
                                "1 rows without a species name have been refused.");
    EXPECT_EQ(Count("Taxa", QString()), 3);
}

TEST_F(TaxaExchangeTest, ARejectedRowOrAWrongHeaderChangesNothing)
{
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"Species name;Life form\nPoa annua;Pmic\nAcacia erioloba;Xyz\nStipa nova;T\n",
         "Message 239087: The value of 'Life form': 'Xyz' is invalid.\nPress OK to abort action."},
        {"Species name;Life form\nPoa annua;Pmic\nStipa nova;T;extra\n", "Error 392831: No correct offset found!"},
        {"species name;Life form\nPoa annua;Pmic\n",
         "The keyword\nspecies name\ncan't be interpreted. Please, check your import file.\n"},
        {"Flower height (mean);Life form\nPoa annua;Pmic\n",
         "The keyword\nFlower height (mean)\ncan't be interpreted. Please, check your import file.\n"},
        {"Genus;Life form\nPoa;Pmic\n",
         "Message 239282: The keyword 'Species name' can't be found.\nPlease, check your import file."},
    };
    for (const auto& c : cases) {
        host->ClearMessages();
        Import(Write("bad.txt", c.file));
        EXPECT_TRUE(host->Texts().contains(QString::fromUtf8(c.message))) << c.file << "\n"
                                                                           << host->Texts().join("|").replace("\n", "\\n").toStdString();
        EXPECT_EQ(TextOf("SELECT [LifeForm] FROM [Taxa] WHERE [SpeciesName]='Poa annua'"), "T") << c.file;
        EXPECT_EQ(Count("Taxa", "[SpeciesName]='Stipa nova'"), 0) << c.file;
        EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Stipa nova'"), 0) << c.file;
    }
    // A header alone ends with both counters 0.
    host->ClearMessages();
    Import(Write("header.txt", "Species name\n"));
    EXPECT_EQ(host->LastText(), "Done.\n0 new records have been inserted\n0 records have been edited.");
}

// --- phylogenetic tree ---

TEST_F(TaxaExchangeTest, TheAbcTreeIsWrittenByteForByteAsStrictJson)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Poa pratensis','Poa','pratensis')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Carex nigra','Carex','nigra')");
    Filter(QStringLiteral("[Genus]<>'Acacia'"));
    const QString path = dir.Path() + QStringLiteral("/Phylotree.json");
    Export(false, false, path);
    EXPECT_EQ(host->LastText(), "Done");
    const QByteArray expected =
        "{\n\t\"identifier\": \"id\",\n\t\"label\": \"name\",\n\t\"items\": ["
        "\n\n\t\t{ \"id\": \"C\", \"name\":\"C\", \"type\":\"initial_letter\", \n\t\t  \"children\":["
        "\n\t\t\t\t{\"_reference\":\"Carex\" }\n\t\t\t]\n\t\t},"
        "\n\n\t\t{ \"id\": \"P\", \"name\":\"P\", \"type\":\"initial_letter\", \n\t\t  \"children\":["
        "\n\t\t\t\t{\"_reference\":\"Poa\" }\n\t\t\t]\n\t\t},"
        "\n\n\t\t{ \"id\": \"Carex\", \"name\":\"Carex\", \"type\":\"genus\", \n\t\t  \"children\":["
        "\n\t\t\t\t{\"_reference\":\"Carex nigra\" }\n\t\t\t]\n\t\t},"
        "\n\n\t\t{ \"id\": \"Poa\", \"name\":\"Poa\", \"type\":\"genus\", \n\t\t  \"children\":["
        "\n\t\t\t\t{\"_reference\":\"Poa annua\" },\n\t\t\t\t{\"_reference\":\"Poa pratensis\" }\n\t\t\t]\n\t\t},"
        "\n\n\t\t{ \"id\": \"Carex nigra\", \"name\":\"Carex nigra\", \"type\":\"species\"\n\t\t},"
        "\n\n\t\t{ \"id\": \"Poa annua\", \"name\":\"Poa annua\", \"type\":\"species\"\n\t\t},"
        "\n\n\t\t{ \"id\": \"Poa pratensis\", \"name\":\"Poa pratensis\", \"type\":\"species\"\n\t\t}"
        "\n\t]\n}";
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(StrictJson(path), 0);
}

TEST_F(TaxaExchangeTest, TheHierarchicalTreeEscapesNamesAndReportsTaxaItCannotPlace)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet]) VALUES ('Poa o''neill \"x\" \\ \xC3\xA9',"
         "'Poa','o''neill')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Epithet]) VALUES ('nameless','nameless')");   // no genus
    Exec("UPDATE [Orders] SET [Class]='Magnoliopsida' WHERE [Order]='Fabales'");
    const QString path = dir.Path() + QStringLiteral("/tree.json");
    Export(true, false, path);
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Error 127538: Cannot write a value into the table field:\nField: '[Genus]'\nValue: ''"));
    EXPECT_EQ(texts[1], "Done");
    const QByteArray tree = Read(path);
    EXPECT_EQ(StrictJson(path), 0) << tree.toStdString();
    EXPECT_TRUE(tree.contains("{\"_reference\":\"Poa o'neill \\\"x\\\" \\\\ \\u00e9\" }")) << tree.toStdString();
    EXPECT_TRUE(tree.contains("{ \"id\": \"unknownPhylum\", \"name\":\"unknownPhylum\", \"type\":\"phylum\", "));
    EXPECT_TRUE(tree.contains("{ \"id\": \"Fabaceae\", \"name\":\"Fabaceae\", \"type\":\"family\", "));
    EXPECT_FALSE(tree.contains("nameless"));
    // The preview shows the file, a line a row, tabs as four blanks.
    host->ClearMessages();
    Export(true, true, path);
    EXPECT_EQ(view->KitTableau().GetCellText(1, 0), "    \"identifier\": \"id\",");
}

TEST_F(TaxaExchangeTest, AnExportThatCannotBeWrittenSaysSoAndNeverDone)
{
    Filter(QStringLiteral("[Genus]='none'"));
    Export(false, false, dir.Path() + QStringLiteral("/empty.json"));
    EXPECT_EQ(host->Texts(), QStringList({"Error 202810: Something is wrong. No record in the current filter. "
                                          "The process will be terminated.",
                                          "Error 172851: The procedure is not completed!"}));
    EXPECT_FALSE(QFile::exists(dir.Path() + QStringLiteral("/empty.json")));

    Filter(QString());
    host->ClearMessages();
    Export(true, false, dir.Path() + QStringLiteral("/no/such/folder/tree.json"));
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("The file\n")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "Error 172850: The procedure is not completed!");
    EXPECT_FALSE(texts.contains("Done"));
}

TEST_F(TaxaExchangeTest, ThePhylotreeDialogAndItsStoredChoices)
{
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(dlg.m_strCaption, "Export of a phylotree in json-format");
        EXPECT_EQ(dlg.m_strInfo,
                  "The function creates an export-file in json-format of a 'phylotree': For all records in the "
                  "current filter the chains of\n\tVariant 1: phylum > class > order > family > genus > species "
                  "name\n\tVariant 2: initial letter > genus > species name\nwill be constructed and transformed "
                  "to the json-format.\nThe information will be taken from the views: [Taxa](species name > "
                  "genus), [Genera] (genus > family), [Families] (family > order), [Orders] (order > class). The "
                  "phylum will be taken as predefined.");
        EXPECT_EQ(dlg.m_strCheckOne, "checked: variant 1 hierarchical / not checked: variant 2 ABC-tree");
        EXPECT_TRUE(dlg.m_bPreview);      // both ticked by default
        EXPECT_TRUE(dlg.m_bCheckOne);
        dlg.m_bPreview = 0;
        dlg.m_bCheckOne = 0;
        return ui::Answer::Ok;
    });
    host->QueueFile(QString());   // cancelled
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_PHYLOTREE));
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(Profile().GetString("ExportPhylotree", "Preview"), "false");
    EXPECT_EQ(Profile().GetString("ExportPhylotree", "CheckBoxOne"), "false");
}

// --- core fields ---

TEST_F(TaxaExchangeTest, CoreFieldsListInTheViewsOrderByteForByte)
{
    Exec("UPDATE [Taxa] SET [Notes]='dry; sandy' || char(13) || char(10) || 'slopes',[PlantHeightMean]=12.9 "
         "WHERE [SpeciesName]='Poa annua'");
    view->TaxaSet()->m_strSort = QStringLiteral("[SpeciesName] DESC");
    view->TaxaSet()->Requery();
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(dlg.m_strCaption, "List core fields");
        EXPECT_EQ(dlg.m_strInfo, "The function lists some fields: family, genus, epithet, ssp., var., author(s), "
                                 "species name, scientific name, life form, plant height, duration, notes.\n\n");
        EXPECT_TRUE(dlg.m_bPreview);   // on by default
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    const QString path = dir.Path() + QStringLiteral("/CoreFields.txt");
    host->QueueFile(path);
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_CORE_FIELDS));
    EXPECT_EQ(host->LastText(), "Done");
    const QString acacia = TextOf("SELECT [ID] FROM [Taxa] WHERE [SpeciesName]='Acacia erioloba'");
    const QString poa = TextOf("SELECT [ID] FROM [Taxa] WHERE [SpeciesName]='Poa annua'");
    const QByteArray expected =
        "Content of the data selection core fields of taxa;;;;;;;;;;;;;;\r\n"
        "TaxaID;Family;Genus;Epithet;Author(epithet);Subspecies;Author(subspecies);Variety;Author(variety);"
        "Species name;Scientific name;Life form;Duration;Plant height;\r\n"
        + poa.toLatin1() + ";unknown;Poa;annua;;;;;;Poa annua;Poa annua;T;unknown;12;dry, sandy<br />slopes\r\n"
        + acacia.toLatin1() + ";Fabaceae;Acacia;erioloba;E.Mey.;;;;;Acacia erioloba;Acacia erioloba E.Mey.;Pmic;unknown;10;\r\n";
    EXPECT_EQ(Read(path), expected);

    // The preview hands the table of the header and two taxa to the analysis view.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        static_cast<CDialogInfo&>(d).m_bPreview = 1;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_CORE_FIELDS));
    shelltest::Flush();
    bool analysis = false;
    for (CView* v : view->GetDocument()->GetViews())
        analysis = analysis || v->inherits("CAnalyseView");
    EXPECT_TRUE(analysis);
    const CTableau& t = view->KitTableau();
    EXPECT_EQ(t.GetCellText(0, 14), "");
    EXPECT_EQ(t.GetCellRect(2, 3).top, 30 + 16 * 2);
    EXPECT_EQ(t.GetCellRect(2, 3).left, 280);
}

// The file choice's texts; a Unicode data row cancels the run; an endemism term the table
// lacks is added, a short row keeps the defaults of the columns it does not reach.
TEST_F(TaxaExchangeTest, ImportTextsAUnicodeRowAndTheDefaultsOfAShortRow)
{
    host->ExpectDialog("CDialogSelectFile", [](ui::DialogBase& d) {
        auto& f = static_cast<CDialogSelectFile&>(d);
        EXPECT_EQ(f.m_strCaption, "Import data from csv-file to view [Taxa]");
        EXPECT_EQ(f.m_strInfo, "With this function you can import records which are stored in a csv-file.\n"
                               "The separator is the semicolon ';'.\n\n"
                               "The first row must contain one or more field names of the view [Taxa]. "
                               "Valid field names are listed in the help.\n\n"
                               "The order of field names may be arbitrary.");
        EXPECT_EQ(f.m_strHelpStem, "CSV_ImportTaxa");
        EXPECT_TRUE(f.m_strFileName.endsWith("Import.txt"));
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_IMPORT_CSV));
    EXPECT_TRUE(host->Messages().empty());

    Import(Write("ff.txt", QByteArray("Species name\r\nStipa x\r\n\xff\xfe\r\n")));
    ASSERT_GE(host->Texts().size(), 2);
    EXPECT_TRUE(host->Texts()[0].startsWith("Error 239283: KAVROBase expects the filter file in ANSI-Format.\n"));
    EXPECT_EQ(host->Texts()[1], "Canceled");
    EXPECT_EQ(Count("Taxa", "[SpeciesName]='Stipa x'"), 0);

    host->ClearMessages();
    Import(Write("short.txt", "Species name;Endemism;Altitude (mean);Life form\r\nStipa x;endemic here\r\n"));
    EXPECT_EQ(host->LastText(), "Done.\n1 new records have been inserted\n0 records have been edited.");
    EXPECT_EQ(TextOf("SELECT [Endemism] || '/' || [AltitudeMean] || '/' || [LifeForm] FROM [Taxa] "
                     "WHERE [SpeciesName]='Stipa x'"),
              "endemic here/-999.0/unknown");
    EXPECT_EQ(Count("Endemism", "[Endemism]='endemic here'"), 1);
    EXPECT_EQ(TextOf("SELECT [PicklistSpecies] FROM [WorkNames] WHERE [SpeciesName]='Stipa x'"), "True");
}
