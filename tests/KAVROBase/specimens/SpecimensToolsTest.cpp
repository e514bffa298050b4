// The record tools and the csv import, by their effects on [Specimens],
// [SpecimensLiterature] and [Species].
#include "SpecimensFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace specimenstest;

namespace {

ui::Answer Ok(ui::DialogBase&) { return ui::Answer::Ok; }

// An info dialog answered OK with its box unticked (no backup).
ui::Answer OkNoBackup(ui::DialogBase& d)
{
    static_cast<CDialogInfo&>(d).m_bPreview = 0;
    return ui::Answer::Ok;
}

} // namespace

TEST_F(SpecimensTest, TakingRecordsFromSpeciesAddsEachNumberOnceAsItIsStored)
{
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[FieldName],[CollectionNumber]) VALUES "
         "('P1','20240601','Stipa capensis','grass C','O''12')");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES "
         "('Stipa capensis','Stipa','capensis','Thunb.')");
    for (int run = 0; run < 2; ++run) {
        host->ExpectDialog("CDialogInfo", Ok);
        view->OnTakeRecordsFromSpecies();
        EXPECT_EQ(Count("Specimens", "[CollectionNumber]='O''12'"), 1) << run;
        EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1'"), 1) << run;
    }
    EXPECT_EQ(TextOf("SELECT [AuthorEpithet] || '|' || [Fieldname] || '|' || [ChangeDate] FROM [Specimens] "
                     "WHERE [CollectionNumber]='O''12'"),
              "Thunb.|grass C|20240601");
}

TEST_F(SpecimensTest, TransferredFieldNamesShowTheRecordThatLeftTheFilterWithoutIt)
{
    CSpecimensSet& set = *view->SpecimensSet();
    set.m_strFilter = QStringLiteral("[Fieldname]='' OR [Fieldname] IS NULL");
    set.Requery();
    GoTo("C1");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
    ASSERT_TRUE(main->SendCommand(32927));
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C1' AND [Fieldname]='grass A'"), 1);
    EXPECT_EQ(set.m_strFilter, "");
    EXPECT_EQ(Shown(1220), "C1");
    EXPECT_EQ(host->LastText(), "Done");
}

TEST_F(SpecimensTest, TrimmingCollectionNumbersKeepsWhatWouldChangeAndReKeysTheCitations)
{
    AddSpecimen("002345.10", "20240601");
    AddCitation("002345.10", "20240601", "L1", "5");
    AddSpecimen("A12", "20240601");
    AddSpecimen("1234567", "20240601");            // "%g" would give 1.23457e+06
    AddSpecimen("0007", "20240601");               // 7 of that date exists: a duplicate key
    AddSpecimen("7", "20240601");
    host->QueueAnswer(ui::Answer::Ok);
    view->OnTrimZeroCollectionNumber();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='2345.1'"), 1);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='2345.1' AND [Pages]='5'"), 1);
    for (const char* kept : {"A12", "1234567", "0007", "7"})
        EXPECT_EQ(Count("Specimens", "[CollectionNumber]=" + dao::QuoteText(QString::fromLatin1(kept))), 1) << kept;
}

TEST_F(SpecimensTest, BulkDeletionsTakeTheCitationsOfTheDeletedSpecimens)
{
    // Delete all shown: the filter holds C1 and C2.
    view->SpecimensSet()->m_strFilter = QStringLiteral("[CollectionNumber] IN ('C1','C2')");
    view->SpecimensSet()->Requery();
    AddCitation("C3", "20240601", "L1", "1");
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_strWord = QStringLiteral("Zapnik");
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    view->OnDeleteAllShown();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber] IN ('C1','C2')"), 0);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C1'"), 0);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C3'"), 1);
    EXPECT_TRUE(view->SpecimensSet()->m_strFilter.isEmpty());

    // Unlinked: C9 has no species record; C3 is linked by the second collection number.
    AddSpecimen("C9", "20240601");
    AddCitation("C9", "20240601", "L2", "2");
    host->ExpectDialog("CDialogInfo", OkNoBackup);
    view->OnDeleteUnlinked();
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C9'"), 0);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='C9'"), 0);
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='C3'"), 1);

    // Three identical records: one is left, with its citations.
    for (int i = 0; i < 3; ++i)
        AddSpecimen("D1", "20240601");
    AddCitation("D1", "20240601", "L1", "9");
    view->SpecimensSet()->m_strFilter.clear();
    view->SpecimensSet()->Requery();
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        static_cast<CDialogDeleteAll&>(d).m_strWord = QStringLiteral("wrong");
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_strWord = QStringLiteral("Zapnik");
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    view->OnDeleteDuplicates();
    EXPECT_TRUE(host->Texts().contains("The password is wrong, please try again."));
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='D1'"), 1);
    EXPECT_EQ(Count("SpecimensLiterature", "[CollectionNumber]='D1'"), 1);
}

TEST_F(SpecimensTest, DoubletsAndUnlinkedSpecimensBecomeTheFilter)
{
    AddSpecimen(" C1", "20240603");
    host->ExpectDialog("CDialogInfo", Ok);
    view->OnCheckDoublets();
    EXPECT_EQ(view->SpecimensSet()->GetRecordCount(), 2);
    EXPECT_EQ(Profile(CKAVROBaseApp::kProgramName).GetString("FilterCriterion", "FilterSpecimensKindOf", ""),
              "FilterStandardSpecimens");

    host->ExpectDialog("CDialogInfo", Ok);
    view->OnSelectUnlinked();
    // C2 and " C1" have no species record.
    EXPECT_EQ(view->SpecimensSet()->GetRecordCount(), 2);
    EXPECT_EQ(host->Texts().last(), "Done");
}

TEST_F(SpecimensTest, TheCsvImportInsertsUpdatesAndRefusesRowsWithoutCollectionNumber)
{
    const QString path = db.Folder() + "/specimens.txt";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Collection number;Date;Genus;Epithet;Species name;Family;Label locality;Number of living plants\r\n"
                "C1;20240601;Poa;annua;Poa annua;Poaceae;TRUE;3 plants\r\n"
                "\r\n"
                "N'1;20240701;Newgenus;novus;Newgenus novus;Newaceae;true;x\r\n"
                ";20240801;Lost;one;Lost one;;true;1\r\n"
                "C2;20240602;Acacia\r\n");
    }
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    view->ImportCsvFile();
    EXPECT_EQ(host->Texts().last(),
              "Done.\n\n2 records have been updated.\n1 new record has been inserted.\n3 records have been imported in "
              "total.\n1 row(s) without a collection number have not been imported.\n");
    EXPECT_EQ(TextOf("SELECT [EtikettLocality] || '|' || [NumberOfLivingPlants] FROM [Specimens] "
                     "WHERE [CollectionNumber]='C1'"),
              "0|3");
    EXPECT_EQ(TextOf("SELECT [EtikettLocality] || '|' || [NumberOfLivingPlants] || '|' || [SpeciesName] "
                     "FROM [Specimens] WHERE [CollectionNumber]='N''1'"),
              "-1|0|Newgenus novus");
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='unspecified' OR [Genus]='Lost'"), 0);
    EXPECT_EQ(TextOf("SELECT [Family] FROM [Genera] WHERE [Genus]='Newgenus'"), "Newaceae");
    EXPECT_EQ(Count("WorkNames", "[SpeciesName]='Newgenus novus'"), 1);
    // A short row keeps the columns it does not reach.
    EXPECT_EQ(TextOf("SELECT [Epithet] FROM [Specimens] WHERE [CollectionNumber]='C2'"), "erioloba");

    // A keyword in the wrong case stops the import before anything is written.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("collection number;Date\r\nZ1;20240601\r\n");
    }
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    view->ImportCsvFile();
    EXPECT_EQ(host->Texts().last(),
              "The keyword\ncollection number\ncan't be interpreted. Please, check your import file.\n");
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='Z1'"), 0);
}

// The csv import reads a file as the other text imports do: with the UTF-8 byte-order mark or
// as valid UTF-8 in UTF-8 (never its bytes as Windows-1252 characters), else in ANSI; a marked
// file whose bytes are not UTF-8 is refused whole.
TEST_F(SpecimensTest, TheCsvImportReadsUtf8FilesAsUtf8)
{
    const QString path = db.Folder() + "/specimens.txt";
    const auto run = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
            static_cast<CDialogSelectFile&>(d).m_strFileName = path;
            return ui::Answer::Ok;
        });
        view->ImportCsvFile();
    };
    const QByteArray keywords = "Collection number;Date;Genus;Epithet;Species name;Family;Location\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* number;
    } read[] = {
        {"marked", "\xEF\xBB\xBF" + keywords + "U1;20240601;Poa;annua;Poa annua;Poaceae;F\xC3\xB6hrenwald\r\n", "U1"},
        {"UTF-8", keywords + "U2;20240601;Poa;annua;Poa annua;Poaceae;F\xC3\xB6hrenwald\r\n", "U2"},
        {"ANSI", keywords + "U3;20240601;Poa;annua;Poa annua;Poaceae;F\xF6hrenwald\r\n", "U3"},
    };
    for (const auto& c : read) {
        run(c.bytes);
        EXPECT_TRUE(host->Texts().last().startsWith("Done.")) << c.what << ": " << host->Texts().last().toStdString();
        EXPECT_EQ(TextOf(QString("SELECT [Location] FROM [Specimens] WHERE [CollectionNumber]='%1'").arg(c.number)),
                  "F\u00f6hrenwald")
            << c.what;
    }
    run("\xEF\xBB\xBF" + keywords + "U4;20240601;Poa;annua;Poa annua;Poaceae;F\xF6hrenwald\r\n");
    EXPECT_EQ(host->Texts().last().toStdString(),
              ("Error 239390: The file " + QDir::toNativeSeparators(path)
               + " begins with the UTF-8 byte-order mark, but its line 2 holds bytes that are not UTF-8.\n"
                 "KAVROBase reads nothing of it: please save it again as UTF-8 or in ANSI-Format.")
                  .toStdString());
    EXPECT_EQ(Count("Specimens", "[CollectionNumber]='U4'"), 0);
}

TEST_F(SpecimensTest, AuthorsFromTaxaKeepAPseudoSpeciesEpithetAuthorAndTheViewStartsAtItsFirstRecord)
{
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[AuthorSsp],[AuthorVar]) VALUES "
         "('Poa annua','Poa','annua','Pseudo-Species','Ssp.','Var.'),"
         "('Stipa capensis','Stipa','capensis','Thunb.','','')");
    Exec("UPDATE [Specimens] SET [AuthorEpithet]='L.'");
    GoTo("C3");
    host->ExpectDialog("CDialogInfo", OkNoBackup);
    view->OnTakeInformationFromTaxa();
    EXPECT_EQ(TextOf("SELECT [AuthorEpithet] || '|' || [AuthorSsp] || '|' || [AuthorVar] FROM [Specimens] "
                     "WHERE [CollectionNumber]='C1'"),
              "L.|Ssp.|Var.");
    EXPECT_EQ(TextOf("SELECT [AuthorEpithet] FROM [Specimens] WHERE [CollectionNumber]='C3'"), "Thunb.");
    EXPECT_EQ(Shown(CSpecimensFormView::IDC_COLLECTION_NUMBER), "C1");
    EXPECT_EQ(host->Messages().back().caption, "Infos from [Taxa]");
}

TEST_F(SpecimensTest, SelectingUnlinkedSpecimensTakesAtMostAHundred)
{
    // C2 is unlinked; the rows add unlinked specimens up to the total.
    for (const auto& [total, told] : {std::pair{100, false}, std::pair{101, true}}) {
        Exec("DELETE FROM [Specimens] WHERE substr([CollectionNumber],1,1)='U'");
        for (int i = 1; i < total; ++i)
            AddSpecimen("U" + QString::number(i), "20240601");
        host->ClearMessages();
        host->ExpectDialog("CDialogInfo", Ok);
        view->OnSelectUnlinked();
        EXPECT_EQ(view->SpecimensSet()->GetRecordCount(), 100) << total;
        EXPECT_EQ(host->Texts().contains("There are more than 100 records without\na counterpart in [Species].\nYou will "
                                         "see the first 100 records."),
                  told)
            << total;
    }
}

TEST_F(SpecimensTest, TheCsvImportReadsTheLeadingNumberOfAValue)
{
    struct Row {
        const char* value;
        const char* order;      // [NumericOrder]
        const char* plants;     // [NumberOfLivingPlants]
    };
    const Row rows[] = {{"12.5.1", "12.5", "12"}, {"-3.25 m", "-3.25", "-3"}, {"7 plants", "7.0", "7"},
                        {"abc", "0.0", "0"}};
    QByteArray content = "Collection number;Date;Numerical order;Number of living plants\r\n";
    for (int i = 0; i < int(std::size(rows)); ++i)
        content += "N" + QByteArray::number(i) + ";20240601;" + rows[i].value + ";" + rows[i].value + "\r\n";
    const QString path = db.Folder() + "/numbers.txt";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    view->ImportCsvFile();
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_EQ(TextOf("SELECT [NumericOrder] || '|' || [NumberOfLivingPlants] FROM [Specimens] WHERE "
                         "[CollectionNumber]='N" + QString::number(i) + "'"),
                  QString::fromLatin1(rows[i].order) + "|" + rows[i].plants)
            << rows[i].value;
}
