// The collection copy with its cleaned and numbered names and its list, and the copy of
// a folder tree into a parallel folder, whose typed name may not leave the parent.
#include "PhotoToolsFixture.h"

#include "dialogs/DialogSelectFolder.h"
#include "platform/Profile.h"
#include "support/TempDir.h"

#include <functional>

using namespace phototest;

TEST_F(PhotoToolsTest, FileNamesAreCleanedAndNumberedByTheirLastDigits)
{
    const struct {
        const char* name;
        const char* cleaned;
    } names[] = {
        {"Aloe ferox.jpg", "Aloe_ferox.jpg"},
        {"Erica (1).JPG", "Erica__1_.JPG"},
        {"A  b.jpg", "A_b.jpg"},
        {"x_(y)_z.jpg", "x_y_z.jpg"},
        {"K\u00e4fer \u00d6l, \u00dcber Stra\u00dfe \u00e9t\u00e9.jpg", "Kaefer_OEl__UEber_Strasse_ete.jpg"},
    };
    for (const auto& n : names)
        EXPECT_EQ(photos::CleanFileName(QString::fromUtf8(n.name)).toStdString(), n.cleaned) << n.name;
    const struct {
        const char* from;
        const char* next;
    } numbers[] = {{"name_0", "name_1"}, {"name_8", "name_9"}, {"name_9", "name10"}, {"name10", "name11"},
                   {"name99", "nam100"}};
    for (const auto& n : numbers)
        EXPECT_EQ(photos::NextNumberedName(n.from).toStdString(), n.next) << n.from;
}

TEST_F(PhotoToolsTest, TheCollectionHoldsEachFileOnceUnderItsInitialAndListsIt)
{
    Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aloe ferox')");
    Exec("INSERT INTO [Plots] ([PlotNumber],[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint],[Altitude]) "
         "VALUES ('P1',-22.5,17.25,1200)");
    Exec("INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES ('Aloe ferox','Aloe','ferox','Mill.')");
    Picture(folder + "one/Aloe ferox.jpg");
    test::TempDir elsewhere;
    Picture(elsewhere.File("Aloe ferox.jpg"));
    const int32_t first = AddPhoto("one/Aloe ferox.jpg", "Aloe ferox", "P1");
    Exec("UPDATE [Photographs] SET [Sex]='male/female', [Age]='seedling', [CfSpecies]=True WHERE [ID]="
         + QString::number(first));
    const int32_t second = AddPhoto(elsewhere.File("Aloe ferox.jpg"), "Aloe ferox");
    for (int i = 0; i < 10; ++i)
        AddPhoto("one/Aloe ferox.jpg", "Aloe ferox");
    // A name whose extension is not three letters long: the numbered copy loses the
    // extension, not letters of the name.
    File(folder + "one/Aloe.jpeg");
    AddPhoto("one/Aloe.jpeg", "Aloe ferox");
    AddPhoto("one/Aloe.jpeg", "Aloe ferox");
    AddPhoto("missing/nothing.jpg", "Aloe ferox");
    AddPhoto("", "Aloe ferox");
    Filter("[SpeciesName]='Aloe ferox'");

    AnswerInfo(-1, 0);
    ui->QueueAnswers({ui::Answer::Ok, ui::Answer::Yes});   // the missing file's copy error: go on
    photos::CopyPhotographsCollection(tools);
    const QString collection = folder + "PhotographsCollection/";
    QStringList stored = QDir(collection + "A").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(stored.size(), 14);
    EXPECT_TRUE(stored.contains("Aloe.jpeg") && stored.contains("Aloe_1.jpg"));
    EXPECT_TRUE(stored.contains("Aloe_ferox.jpg") && stored.contains("Aloe_ferox_9.jpg") && stored.contains("Aloe_ferox10.jpg"));
    EXPECT_FALSE(stored.contains("Aloe_ferox_10.jpg"));
    EXPECT_TRUE(ui->Texts().contains("Do you want continue?"));
    EXPECT_EQ(ui->LastText(), "Done");

    const QStringList lines = QString::fromLatin1(test::TempDir::Read(collection + "PhotographsCollection_test.csv"))
                                  .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0].split(u';').size(), 25);
    EXPECT_TRUE(lines[0].startsWith("PhotoID;Species name;Scientific name;File name;"));
    const QStringList a = lines[1].split(u';');
    EXPECT_EQ(a[0].toInt(), first);
    EXPECT_EQ(a[2], "Aloe ferox Mill.");
    EXPECT_EQ(a[3], "Aloe_ferox.jpg");
    EXPECT_EQ(QStringList({a[10], a[11], a[12], a[13], a[14], a[21]}),
              QStringList({"-22.500000", "17.250000", "1200", "M,F", "S", "1"}));
    EXPECT_EQ(a[24], "one/Aloe ferox.jpg");
    const QStringList b = lines[2].split(u';');
    EXPECT_EQ(b[0].toInt(), second);
    EXPECT_EQ(b[3], "Aloe_ferox_1.jpg");
    // The plot "unspecified" with the catalog's defaults.
    EXPECT_EQ(QStringList({b[10], b[11], b[12]}).join(u' ').toStdString(), "0.000000 0.000000 -999");
    EXPECT_EQ(b[24], elsewhere.File("Aloe ferox.jpg"));

    // The list only: beside the database, no file copied.
    QDir(collection).removeRecursively();
    AnswerInfo(-1, 1);
    photos::CopyPhotographsCollection(tools);
    EXPECT_FALSE(QFileInfo::exists(collection));
    const QStringList only = QString::fromLatin1(test::TempDir::Read(folder + "test.csv")).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(only.size(), 16);
    EXPECT_EQ(Profile("KAVROBase").GetString("CPhotographsFormView", "CopyCollectionCSVOnly"), "true");
}

// A folder or a file of the tree that cannot be written is told, the other files are
// copied, and the run ends without "Done".
TEST_F(PhotoToolsTest, AFolderTreeCopyWithAFailedWriteEndsWithoutDone)
{
    const QString root = folder + "Tree";
    Picture(root + "/a.jpg");
    File(root + "/sub/b.txt");
    const struct {
        const char* name;
        std::function<void(const QString& target)> spoil;
    } cases[] = {
        {"a subfolder that cannot be made", [](const QString& target) { File(target + "/sub"); }},
        {"a file that cannot be copied",
         [&root](const QString&) { ASSERT_TRUE(QFile::link(root + "/gone.jpg", root + "/sub/dangling.jpg")); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Copy%1").arg(++n);
        c.spoil(folder + name);
        ui->ClearMessages();
        ui->ExpectDialog("CDialogSelectFolder", [&](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogSelectFolder&>(d);
            dlg.m_strFolder = root;
            dlg.m_strName = name;
            return ui::Answer::Ok;
        });
        photos::CopyFolderTree(tools);
        EXPECT_FALSE(ui->Texts().contains("Done")) << ui->Texts().join(" | ").toStdString();
        EXPECT_FALSE(ui->Texts().isEmpty());
        EXPECT_TRUE(QFileInfo(folder + name + "/a.jpg").isFile());
    }
}

TEST_F(PhotoToolsTest, AFolderTreeIsCopiedBesideItselfAndNeverIntoItsOwnTree)
{
    const QString root = folder + "Fotos";
    Picture(root + "/Erica (1).JPG");
    File(root + "/sub/Notes \u00e4.txt");
    ASSERT_TRUE(QFile::link(root, root + "/sub/loop"));
    ASSERT_TRUE(QFile::link(root + "/Erica (1).JPG", root + "/sub/alias (2).jpg"));   // a linked file is copied
    auto answer = [this](const QString& chosen, const QString& name) {
        ui->ExpectDialog("CDialogSelectFolder", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogSelectFolder&>(d);
            dlg.m_strFolder = chosen;
            dlg.m_strName = name;
            return ui::Answer::Ok;
        });
    };
    for (const QString bad : {"../up", "a/b", "..", "Fotos", ""}) {
        ui->ClearMessages();
        answer(root, bad);
        photos::CopyFolderTree(tools);
        EXPECT_EQ(ui->Messages().size(), 1u) << bad.toStdString();
        EXPECT_NE(ui->LastText(), "Done");
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Fotos"}));

    answer(root, "Fotos2");
    photos::CopyFolderTree(tools);
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_TRUE(QFileInfo(folder + "Fotos2/Erica__1_.JPG").isFile());
    EXPECT_TRUE(QFileInfo(folder + "Fotos2/sub/Notes_ae.txt").isFile());
    EXPECT_FALSE(QFileInfo::exists(folder + "Fotos2/sub/loop"));
    EXPECT_TRUE(QFileInfo(folder + "Fotos2/sub/alias__2_.jpg").isFile());
    EXPECT_FALSE(QFileInfo(folder + "Fotos2/sub/alias__2_.jpg").isSymLink());
    Profile p("KAVROBase");
    EXPECT_EQ(p.GetString("CopyFolderTree", "FolderOld"), root);
    EXPECT_EQ(p.GetString("CopyFolderTree", "FolderNew"), "Fotos2");

    // The name is used as typed, its blank included.
    answer(root, " Fotos3");
    photos::CopyFolderTree(tools);
    EXPECT_EQ(ui->LastText(), "Done");
    EXPECT_TRUE(QFileInfo(folder + " Fotos3/Erica__1_.JPG").isFile());
    EXPECT_FALSE(QFileInfo::exists(folder + "Fotos3"));
}
