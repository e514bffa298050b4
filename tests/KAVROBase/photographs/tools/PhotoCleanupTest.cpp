// The clean-up of unregistered files into a fresh Temp folder, the deletion of the
// filter's photograph files, and the deletion of the filter's records.
#include "PhotoToolsFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "platform/Profile.h"
#include "support/TempDir.h"
#include "tableau/Zelle.h"

using namespace phototest;

TEST_F(PhotoToolsTest, UnregisteredFilesMoveIntoAFreshTempFolderAndEmptyFoldersGo)
{
    const QString root = folder + "Pics";
    Picture(root + "/relative.jpg");
    Picture(root + "/absolute.png");
    Picture(root + "/Case.JPG");
    Picture(root + "/old.jpg");
    Picture(root + "/sub/unused.jpg");
    File(root + "/sub/notes.txt");
    File(root + "/empty/deeper/.keep-not");
    QFile::remove(root + "/empty/deeper/.keep-not");
    Picture(root + "/gone/only.jpg");
    ASSERT_TRUE(QFile::link(folder, root + "/up"));                  // a link to the database folder
    ASSERT_TRUE(QFile::link(root + "/relative.jpg", root + "/alias.jpg"));   // a linked file, unregistered
    QDir().mkpath(folder + "Temp");
    QDir().mkpath(folder + "Temp1");
    AddPhoto("Pics/relative.jpg");
    AddPhoto(root + "/absolute.png");
    AddPhoto("Pics/case.jpg");                    // the same letters in other case: kept
    AddPhoto("D:\\Survey\\Pics\\old.jpg");        // an old path

    AnswerInfo();
    ui->QueueFolder(root);
    photos::RemoveUnusedFiles(tools);
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_TRUE(QFileInfo(folder + "Temp2/Pics/sub/unused.jpg").isFile());
    EXPECT_TRUE(QFileInfo(folder + "Temp2/Pics/gone/only.jpg").isFile());
    // Every unregistered file goes, not only pictures; a linked file goes as the link.
    EXPECT_TRUE(QFileInfo(folder + "Temp2/Pics/sub/notes.txt").isFile());
    EXPECT_TRUE(QFileInfo(folder + "Temp2/Pics/alias.jpg").isSymLink());
    for (const char* stays : {"relative.jpg", "absolute.png", "Case.JPG", "old.jpg"})
        EXPECT_TRUE(QFileInfo(root + '/' + stays).isFile()) << stays;
    EXPECT_FALSE(QFileInfo::exists(root + "/sub"));
    EXPECT_FALSE(QFileInfo::exists(root + "/empty"));
    EXPECT_FALSE(QFileInfo::exists(root + "/gone"));
    EXPECT_TRUE(QFileInfo(db.Path()).isFile());
    EXPECT_EQ(Profile("KAVROBase").GetString("Photographs", "RemoveFiles"), root);

    // The database folder itself, all its other files registered: the database and its
    // backups stay, and no temp folder is made beside it.
    QDir(folder + "Temp2").removeRecursively();
    File(folder + "testBackup1.sqlite");
    const QString above = QFileInfo(folder.chopped(1)).absolutePath();
    const QStringList before = QDir(above).entryList({"Temp*"}, QDir::AllEntries);
    AnswerInfo();
    ui->QueueFolder(folder);
    photos::RemoveUnusedFiles(tools);
    EXPECT_EQ(QDir(above).entryList({"Temp*"}, QDir::AllEntries), before);
    EXPECT_TRUE(QFileInfo(db.Path()).isFile());
    EXPECT_TRUE(QFileInfo(folder + "testBackup1.sqlite").isFile());
    EXPECT_TRUE(QFileInfo(root + "/relative.jpg").isFile());
}

TEST_F(PhotoToolsTest, DeletingTheShownPhotographsDeletesTheFilesOfTheFilterWhereverTheyLie)
{
    test::TempDir outside;
    const QString away = Picture(outside.File("away.jpg"));
    Picture(folder + "p/one.jpg");
    Picture(folder + "p/two.jpg");
    Picture(folder + "p/shared.jpg");
    Picture(folder + "p/other.jpg");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Del'), ('Keep')");
    AddPhoto("p/one.jpg", "Del");
    AddPhoto(folder + "p/two.jpg", "Del");
    AddPhoto("p/shared.jpg", "Del");
    AddPhoto("p/shared.jpg", "Keep");             // named outside the filter too
    AddPhoto("p/other.jpg", "Keep");
    AddPhoto(away, "Del");                        // outside the database folder
    AddPhoto("p/missing.jpg", "Del");
    AddPhoto("test.sqlite", "Del");               // the database itself

    Filter("[SpeciesName]='Del'");
    AnswerInfo();
    AnswerWord("zapnik");
    AnswerWord("Zapnik");
    ui->QueueAnswers({ui::Answer::Ok, ui::Answer::Yes});
    photos::DeleteAllPhotographFiles(tools);
    for (const QString& gone : {folder + "p/one.jpg", folder + "p/two.jpg", folder + "p/shared.jpg", away})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "p/other.jpg").isFile());
    EXPECT_TRUE(QFileInfo(db.Path()).isFile());
    QStringList texts = ui->Texts();
    EXPECT_TRUE(texts.contains("Error: The password is wrong."));
    EXPECT_TRUE(texts.contains("The file could not be located:\n" + folder + "p/missing.jpg"));
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SpeciesName]='Del'"), "6");
    EXPECT_EQ(refreshes.back().second, CH_DEL);

    // No filter: the files of all records.
    Filter(QString());
    AnswerInfo();
    AnswerWord("Zapnik");
    ui->QueueAnswers({ui::Answer::No});
    photos::DeleteAllPhotographFiles(tools);
    EXPECT_FALSE(QFileInfo::exists(folder + "p/other.jpg"));
    EXPECT_EQ(ui->LastText(), "Done");
}

TEST_F(PhotoToolsTest, DeletingAllShownRecordsLeavesOneNewRecordWhenNoneRemain)
{
    AddPhoto("a.jpg");
    AddPhoto("b.jpg");
    Filter("[URL] LIKE '*.jpg'");
    ui->ExpectDialog("CDialogDeleteAll", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogDeleteAll&>(d);
        dlg.m_strWord = "Zapnik";
        dlg.m_bPreview = 0;
        return ui::Answer::Ok;
    });
    photos::DeleteAllShownRecords(tools);
    EXPECT_EQ(Text("SELECT [PlotNumber] || '/' || [SpeciesName] || '/' || [Country] FROM [Photographs]"),
              "unspecified/unspecified/unknown");
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_EQ(Profile("KAVROBase").GetString("FilterCriterion", "FilterPhotographsKindOf"), "FilterNoPhotographs");
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(refreshes.back().second, CH_DEL);
}
