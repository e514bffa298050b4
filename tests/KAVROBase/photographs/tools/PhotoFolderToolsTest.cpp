// The folder import on a tree of real JPEG and PNG files with a link loop, and the upkeep
// of stored paths: made relative, a folder part replaced, missing files marked.
#include "PhotoToolsFixture.h"

#include "dialogs/DialogTwoEditFields.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>

using namespace phototest;

namespace {

// One text of 'name=path' pairs joined by '|', in the order of the species names, so one
// comparison also catches a record too many.
QString Photos()
{
    return PhotoToolsTest::Text("SELECT [SpeciesName] || '=' || [URL] FROM [Photographs] WHERE [ID]>0 ORDER BY [SpeciesName]");
}

} // namespace

TEST_F(PhotoToolsTest, FolderImportRegistersEveryJpgOfTheTreeOnceAndFollowsNoLink)
{
    const QString root = folder + "Pics";
    Picture(root + "/Aloe ferox.jpg");
    Picture(root + "/Quercus robur/q1.JPG");
    Picture(root + "/Quercus robur/deep/q2.jpg");
    Picture(root + "/O'Brien.jpg");
    Picture(root + "/side.png");
    Picture(root + "/other.jpeg");
    // A walk that followed this link would come back to the root and register the same files
    // again.
    ASSERT_TRUE(QFile::link(root, root + "/Quercus robur/loop"));    // a link back to the root
    // The exact counts below need a table that starts empty.
    Exec("DELETE FROM [Photographs]");

    // 1 names the photographs by their files, 'Aloe ferox.jpg' giving 'Aloe ferox'; the 0 further
    // down names them by the folder that holds the file.
    AnswerInfo(1);
    ui->QueueFolder(root);
    ui->QueueAnswers({ui::Answer::Yes, ui::Answer::Yes});     // the two files that are not jpg files
    photos::InsertPhotographs(tools);
    EXPECT_EQ(Photos().toStdString(), "Aloe ferox=Pics/Aloe ferox.jpg|O'Brien=Pics/O'Brien.jpg|q1=Pics/Quercus robur/q1.JPG|"
                        "q2=Pics/Quercus robur/deep/q2.jpg");
    QStringList skipped;
    // The second line of each such message is the path. A .jpeg file is skipped here although
    // IsPictureFile accepts that extension.
    for (const auto& m : ui->Messages())
        if (m.caption == "no jpg-file")
            skipped << m.text.section(u'\n', 1, 1);
    EXPECT_EQ(skipped, QStringList({root + "/other.jpeg", root + "/side.png"}));
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName] IN ('q1','q2','Aloe ferox','O''Brien')"), "4");
    // DISTINCT folds equal rows, so a single row proves that the records share both defaults.
    EXPECT_EQ(Text("SELECT DISTINCT [Photographer] || '/' || [PlotNumber] FROM [Photographs]"), "unspecified/unspecified");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].second, CH_COPY);
    Profile p("KAVROBase");
    EXPECT_EQ(p.GetInt("InsertPhotograph", "Kind", -1), 1);
    EXPECT_EQ(p.GetString("InsertPhotograph", "Folder"), root);

    // By folder names, with the messages silenced at the first; a second run inserts again.
    ui->ClearMessages();
    // q1.JPG lies directly in the chosen folder and becomes 'Quercus robur', while q2.jpg one
    // level below becomes 'deep'.
    AnswerInfo(0);
    ui->QueueFolder(root + "/Quercus robur");
    photos::InsertPhotographs(tools);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SpeciesName]='Quercus robur'"), "1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SpeciesName]='deep'"), "1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [WorkNames] WHERE [SpeciesName]='Quercus robur'"), "1");

    ui->ClearMessages();
    AnswerInfo(1);
    ui->QueueFolder(root);
    // No silences the remaining messages, so the two unsuitable files produce one text, and 'Done'
    // follows.
    ui->QueueAnswer(ui::Answer::No);
    photos::InsertPhotographs(tools);
    EXPECT_EQ(ui->Texts(), QStringList({ui->Messages()[0].text, "Done"}));
    // 4 records of the first run, 2 of the second and 4 of this one: files already registered are
    // inserted again.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs]"), "10");

    ui->ExpectDialogCancel("CDialogInfo");
    photos::InsertPhotographs(tools);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs]"), "10");
}

TEST_F(PhotoToolsTest, OnlyALeadingDatabaseFolderIsCutFromThePaths)
{
    const int32_t inside = AddPhoto(folder + "Photos/a.jpg");
    // Holds the database folder in its middle; cutting there would leave a path to another file.
    const int32_t deeper = AddPhoto("/archive" + folder + "b.jpg");
    // The comparison heeds case, so the folder in capitals is not taken for the database folder.
    const int32_t upper = AddPhoto(folder.toUpper() + "c.jpg");
    const int32_t relative = AddPhoto("Photos/d.jpg");
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Poa annua')");
    const int32_t filtered = AddPhoto(folder + "e.jpg", "Poa annua");
    Filter("[SpeciesName]<>'Poa annua'");
    // The current record is one the tool leaves alone, yet the single refresh has to carry its ID.
    set.FindFirst("[ID]=" + QString::number(deeper));
    AnswerInfo();
    photos::MakePathsRelative(tools);
    auto url = [](int32_t id) { return Text("SELECT [URL] FROM [Photographs] WHERE [ID]=" + QString::number(id)); };
    EXPECT_EQ(url(inside), "Photos/a.jpg");
    EXPECT_EQ(url(deeper), "/archive" + folder + "b.jpg");
    EXPECT_EQ(url(upper), folder.toUpper() + "c.jpg");
    EXPECT_EQ(url(relative), "Photos/d.jpg");
    EXPECT_EQ(url(filtered), folder + "e.jpg");
    EXPECT_EQ(refreshes, (std::vector<std::pair<int32_t, int>>{{deeper, CH_EDIT_ONE}}));
    EXPECT_TRUE(ui->Texts().isEmpty());
}

TEST_F(PhotoToolsTest, ReplacePathChangesExactlyTheFolderPartTyped)
{
    const int32_t a = AddPhoto("D:\\Old\\a.jpg");
    // The match is on the folder that holds the file, not on the beginning of the path: 'D:\Old'
    // does not reach into 'D:\Old\Sub'.
    const int32_t b = AddPhoto("D:\\Old\\Sub\\b.jpg");
    const int32_t c = AddPhoto("d:\\old\\c.jpg");
    const int32_t d = AddPhoto("/old/d.jpg");
    // Has to run before ReplacePath, which opens the dialog. The inner lambda runs later, so it
    // copies both texts instead of keeping references to them.
    auto answer = [this](const QString& from, const QString& to) {
        ui->ExpectDialog("CDialogTwoEditFields", [=](ui::DialogBase& dlg) {
            static_cast<CDialogTwoEditFields&>(dlg).m_strOne = from;
            static_cast<CDialogTwoEditFields&>(dlg).m_strTwo = to;
            return ui::Answer::Ok;
        });
    };
    auto url = [](int32_t id) { return Text("SELECT [URL] FROM [Photographs] WHERE [ID]=" + QString::number(id)); };
    // Typed without a separator at the end, the paths still turn 'D:\Old\a.jpg' into
    // 'E:\New\a.jpg'.
    answer("D:\\Old", "E:\\New");
    photos::ReplacePath(tools);
    EXPECT_EQ(url(a), "E:\\New\\a.jpg");
    EXPECT_EQ(url(b), "D:\\Old\\Sub\\b.jpg");
    EXPECT_EQ(url(c), "d:\\old\\c.jpg");
    EXPECT_EQ(ui->LastText(), "Done");

    // The typed paths are compared as typed: a blank at either end of the old path is part
    // of it, so nothing matches.
    for (const char* typed : {" E:\\New", "E:\\New ", "E:\\New\\ "}) {
        answer(typed, "F:\\Other");
        photos::ReplacePath(tools);
        EXPECT_EQ(url(a), "E:\\New\\a.jpg") << typed;
    }

    // A new folder below the database folder is stored relative to it; the record that
    // leaves the filter clears it.
    Filter("[URL] LIKE '/old/*'");
    set.FindFirst("[ID]=" + QString::number(d));
    answer("/old/", folder + "pics");
    photos::ReplacePath(tools);
    EXPECT_EQ(url(d), "pics/d.jpg");
    EXPECT_TRUE(set.m_strFilter.isEmpty());
    EXPECT_TRUE(ui->Texts().contains("Attention: The filter has been reset."));
    EXPECT_EQ(refreshes.back(), std::make_pair(d, int(CH_EDIT_MANY)));

    // An empty old path is the root folder, as any typed path gets its separator.
    const int32_t e = AddPhoto("/e.jpg");
    // Without a leading '/' this file does not lie in the root folder, so its path stays.
    const int32_t f = AddPhoto("f.jpg");
    Filter(QString());
    ui->ClearMessages();
    answer("", "/new");
    photos::ReplacePath(tools);
    EXPECT_EQ(url(e), "/new/e.jpg");
    EXPECT_EQ(url(f), "f.jpg");
    EXPECT_EQ(ui->Texts(), QStringList{"Done"});
}

TEST_F(PhotoToolsTest, MissingFilesAreMarkedAndShown)
{
    Picture(folder + "here.jpg");
    const int32_t here = AddPhoto("here.jpg");
    const int32_t gone = AddPhoto("gone.jpg");
    // A record without a path counts as missing.
    const int32_t empty = AddPhoto("");
    // Every record starts with the mark, so the one whose file exists has to lose it.
    Exec("UPDATE [Photographs] SET [SelectionTemp]=True");
    ui->QueueAnswer(ui::Answer::Yes);
    photos::CheckMissingFiles(tools);
    EXPECT_EQ(Text("SELECT [ID] FROM [Photographs] WHERE [SelectionTemp]<>0 ORDER BY [ID]"),
              QString::number(gone) + "|" + QString::number(empty));
    EXPECT_EQ(set.m_strFilter, "[SelectionTemp]=true");
    EXPECT_EQ(refreshes.back().second, CH_SORT);

    // A filter on the mark is offered to be reset first; with every file there nothing is shown.
    Filter("[ID]=" + QString::number(here) + " OR [SelectionTemp]=true");
    Filter("[ID]=" + QString::number(here) + " AND [SelectionTemp]=false");
    ui->ClearMessages();
    // The last answer, Cancel, declines the reset, and the filter therefore stays as it was.
    ui->QueueAnswers({ui::Answer::Yes, ui::Answer::Cancel});
    photos::CheckMissingFiles(tools);
    EXPECT_EQ(ui->Messages().back().caption, "Invalid filter expression");
    EXPECT_EQ(set.m_strFilter, "[ID]=" + QString::number(here) + " AND [SelectionTemp]=false");

    // The filter is narrowed to the file that exists: it stays in place, while the marks that the
    // first run left on the two other records are cleared too.
    Filter("[ID]=" + QString::number(here));
    ui->ClearMessages();
    ui->QueueAnswer(ui::Answer::Yes);
    photos::CheckMissingFiles(tools);
    EXPECT_EQ(ui->LastText(), "There are no relevant records!");
    EXPECT_EQ(set.m_strFilter, "[ID]=" + QString::number(here));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM [Photographs] WHERE [SelectionTemp]<>0"), "0");
}

TEST_F(PhotoToolsTest, TheImportDialogShowsItsLongBoxCaptionWhole)
{
    ui->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        // Widths are settled by the layout, which runs once the dialog is shown and its events are
        // processed.
        d.show();
        QApplication::processEvents();
        for (QCheckBox* box : d.findChildren<QCheckBox*>()) {
            // A hidden box gets no place in the layout, so its width says nothing.
            if (box->isVisible()) {
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            }
        }
        d.hide();
        // Cancel ends the import at this dialog, so no folder has to be queued.
        return ui::Answer::Cancel;
    });
    photos::InsertPhotographs(tools);
}
