// The clean-up of unregistered picture files into a fresh Temp folder, the deletion of
// the filter's photograph files and its refusals, and the deletion of the filter's
// records.
#include "PhotoToolsFixture.h"

#include "dialogs/DialogDeleteAll.h"
#include "platform/Profile.h"
#include "support/TempDir.h"
#include "tableau/Zelle.h"

using namespace phototest;

TEST_F(PhotoToolsTest, UnregisteredPicturesMoveIntoAFreshTempFolderAndEmptyFoldersGo)
{
    const QString root = folder + "Pics";
    Picture(root + "/relative.jpg");
    Picture(root + "/absolute.png");
    Picture(root + "/Case.JPG");
    Picture(root + "/old.jpg");
    Picture(root + "/sub/unused.jpg");
    File(root + "/sub/notes.txt");
    File(root + "/readme.txt");
    File(root + "/copy/test.sqlite");                                 // a copy of the database
    File(root + "/copy/test.sqlite-journal");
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
    // Only pictures go; a linked picture goes as the link.
    EXPECT_TRUE(QFileInfo(folder + "Temp2/Pics/alias.jpg").isSymLink());
    for (const char* stays : {"relative.jpg", "absolute.png", "Case.JPG", "old.jpg", "sub/notes.txt", "readme.txt",
                              "copy/test.sqlite", "copy/test.sqlite-journal"})
        EXPECT_TRUE(QFileInfo(root + '/' + stays).isFile()) << stays;
    EXPECT_FALSE(QFileInfo::exists(root + "/sub/unused.jpg"));
    EXPECT_FALSE(QFileInfo::exists(root + "/empty"));
    EXPECT_FALSE(QFileInfo::exists(root + "/gone"));
    EXPECT_TRUE(QFileInfo(db.Path()).isFile());
    EXPECT_EQ(Profile("KAVROBase").GetString("Photographs", "RemoveFiles"), root);

    // The database folder itself, all its pictures registered: the database, its journal
    // and backups and other files are no pictures and stay, and no temp folder is made
    // beside it.
    QDir(folder + "Temp2").removeRecursively();
    File(folder + "testBackup1.sqlite");
    File(folder + "testBackup1.sqlite-journal");
    File(folder + "readme.txt");
    const QString above = QFileInfo(folder.chopped(1)).absolutePath();
    const QStringList before = QDir(above).entryList({"Temp*"}, QDir::AllEntries);
    AnswerInfo();
    ui->QueueFolder(folder);
    photos::RemoveUnusedFiles(tools);
    EXPECT_EQ(QDir(above).entryList({"Temp*"}, QDir::AllEntries), before);
    EXPECT_TRUE(QFileInfo(db.Path()).isFile());
    for (const char* stays : {"testBackup1.sqlite", "testBackup1.sqlite-journal", "readme.txt", "Pics/relative.jpg"})
        EXPECT_TRUE(QFileInfo(folder + stays).isFile()) << stays;
}

// A picture whose place in the temp folder is too long a path for the system cannot be
// moved: it is told, the other pictures move, and the run ends without "Done".
TEST_F(PhotoToolsTest, APictureThatCannotBeMovedIsToldAndTheCleanUpIsNotDone)
{
    const QString root = folder + "Long";
    Picture(root + "/short.jpg");
    // The deepest picture's path fits the system's limit; "Temp/" in front of it does not.
    QString deep = root;
    const QString part(200, u'd');
    while (deep.size() + part.size() + 1 < 4050)
        deep += u'/' + part;
    const QString tail = "/" + QString(4093 - deep.size() - 5, u'p') + ".jpg";
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString picture = File(deep + tail);
    ASSERT_EQ(picture.toLocal8Bit().size(), 4093);
    ASSERT_TRUE(QFileInfo(picture).isFile());

    AnswerInfo();
    ui->QueueFolder(root);
    photos::RemoveUnusedFiles(tools);
    EXPECT_TRUE(QFileInfo(folder + "Temp/Long/short.jpg").isFile());
    EXPECT_TRUE(QFileInfo(picture).isFile());
    EXPECT_FALSE(ui->Texts().isEmpty());
    EXPECT_TRUE(ui->LastText().endsWith(picture)) << ui->LastText().left(80).toStdString();
    EXPECT_FALSE(ui->Texts().contains("Done"));
}

TEST_F(PhotoToolsTest, DeletingTheShownPhotographsRefusesAnEmptyFilterAndDeletesOnlyTheirOwnFiles)
{
    test::TempDir outside;
    const QString away = Picture(outside.File("away.jpg"));
    QFile::link(outside.Path(), folder + "link");
    // Beside the database folder: one file above it, and one in a folder whose name
    // begins with the database folder's name.
    const QString above = QFileInfo(folder.chopped(1)).absolutePath() + u'/';
    const QString near = folder.chopped(1) + "near/";
    struct Cleanup {
        QString file, dir;
        ~Cleanup()
        {
            QFile::remove(file);
            QDir(dir).removeRecursively();
        }
    } cleanup{Picture(above + "away.jpg"), near};
    Picture(near + "near.jpg");
    Picture(folder + "p/one.jpg");
    Picture(folder + "p/two.jpg");
    Picture(folder + "p/shared.jpg");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Del'), ('Keep')");
    AddPhoto("p/one.jpg", "Del");
    AddPhoto(folder + "p/two.jpg", "Del");
    AddPhoto("p/one.jpg", "Del");                 // one file of two records goes once
    AddPhoto("p/shared.jpg", "Del");
    AddPhoto("P/Shared.JPG", "Keep");             // named outside the filter, in other letters
    AddPhoto(away, "Del");                        // outside the database folder
    AddPhoto("../away.jpg", "Del");               // above it
    AddPhoto(near + "near.jpg", "Del");           // in a folder that only begins like it
    AddPhoto("link/away.jpg", "Del");             // through a link out of the folder
    AddPhoto("p/missing.jpg", "Del");
    AddPhoto("test.sqlite", "Del");               // the database itself

    photos::DeleteAllPhotographFiles(tools);      // no filter: refused before any question
    EXPECT_EQ(ui->LastText(), "The filter criterion is empty.\nThis must be a mistake.\nYou don't want to delete all "
                              "photographs!\nPlease, set a filter and try again.");
    EXPECT_TRUE(ui->Dialogs().empty());
    EXPECT_TRUE(QFileInfo(folder + "p/one.jpg").isFile());

    Filter("[SpeciesName]='Del'");
    AnswerInfo();
    AnswerWord("zapnik");
    AnswerWord("Zapnik");
    ui->QueueAnswers({ui::Answer::Ok, ui::Answer::Yes});
    photos::DeleteAllPhotographFiles(tools);
    EXPECT_FALSE(QFileInfo::exists(folder + "p/one.jpg"));
    EXPECT_FALSE(QFileInfo::exists(folder + "p/two.jpg"));
    for (const QString& stays : {folder + "p/shared.jpg", away, above + "away.jpg", near + "near.jpg", db.Path()})
        EXPECT_TRUE(QFileInfo(stays).isFile()) << stays.toStdString();
    QStringList texts = ui->Texts();
    EXPECT_TRUE(texts.contains("Error: The password is wrong."));
    EXPECT_TRUE(texts.contains("The file could not be located:\n" + folder + "p/missing.jpg"));
    EXPECT_EQ(ui->LastText(), "Done\n\n2 files have been deleted.\n6 file(s) have been kept: they lie outside the "
                              "database folder or records outside the filter name them.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SpeciesName]='Del'"), "10");
    EXPECT_EQ(refreshes.back().second, CH_DEL);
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
