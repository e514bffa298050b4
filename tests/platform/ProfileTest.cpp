// The profile: values, defaults, deletion, listing, and names holding '/' and '\'.
#include "platform/Profile.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Profile, LivesInTheTestFolderUnderTheMakerAndTheProgram)
{
    test::ScopedTestProfile scoped;
    const QString file = QDir(scoped.Folder()).filePath("Zelmarin/KAVROBase.ini");
    {
        Profile profile;
        EXPECT_EQ(profile.Program(), "KAVROBase");
        EXPECT_EQ(QFileInfo(profile.FileName()).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
        ASSERT_TRUE(profile.WriteString("Database", "DBFilename", "/data/a.sqlite"));
    }
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("[Database]")) << text.toStdString();
    EXPECT_TRUE(text.contains("DBFilename=/data/a.sqlite")) << text.toStdString();
}

TEST(Profile, ValuesRoundTripWithDefaults)
{
    test::ScopedTestProfile scoped;
    Profile profile;
    EXPECT_EQ(profile.GetString("Database", "DBFilename", "no database"), "no database");
    EXPECT_EQ(profile.GetInt("GridCalculation", "CentrePoint", 1), 1);
    EXPECT_TRUE(profile.GetBinary("MainFrame", "FramePlacement").isEmpty());

    const QString odd = "C:\\data\\a;b,c \"q\" = [x]\nline two äöü €";
    ASSERT_TRUE(profile.WriteString("Database", "DBFilename", odd));
    ASSERT_TRUE(profile.WriteString("FilterCriterion", "FilterNoPlots", ""));
    ASSERT_TRUE(profile.WriteString("General", "x", "list, of, words"));
    ASSERT_TRUE(profile.WriteInt("CPlotsSet", "Jump", -17));
    const QByteArray placement("\x2c\x00\x00\x00\xff\x01", 6);
    ASSERT_TRUE(profile.WriteBinary("MainFrame", "FramePlacement", placement));

    Profile again;      // a new object reads what the file holds
    EXPECT_EQ(again.GetString("Database", "DBFilename", "no database"), odd);
    EXPECT_EQ(again.GetString("FilterCriterion", "FilterNoPlots", "default"), "");
    EXPECT_EQ(again.GetString("General", "x"), "list, of, words");
    EXPECT_EQ(again.GetInt("CPlotsSet", "Jump", 0), -17);
    EXPECT_EQ(again.GetString("CPlotsSet", "Jump"), "-17");
    EXPECT_EQ(again.GetInt("Database", "DBFilename", 9), 9);   // no integer: the default
    EXPECT_EQ(again.GetBinary("MainFrame", "FramePlacement"), placement);
}

TEST(Profile, NamesWithSlashesAndBackslashesSurvive)
{
    test::ScopedTestProfile scoped;
    Profile profile;
    const QStringList keys{"a/b", "c\\d", "100%", "%2F", "plain"};
    for (const QString& key : keys)
        ASSERT_TRUE(profile.WriteString("Import/Export\\x", key, "v" + key));
    ASSERT_TRUE(profile.WriteString("Other", "k", "v"));

    Profile again;
    for (const QString& key : keys)
        EXPECT_EQ(again.GetString("Import/Export\\x", key), "v" + key) << key.toStdString();
    QStringList listed = again.Keys("Import/Export\\x");
    listed.sort();
    QStringList expected = keys;
    expected.sort();
    EXPECT_EQ(listed, expected);
    QStringList sections = again.Sections();
    sections.sort();
    EXPECT_EQ(sections, (QStringList{"Import/Export\\x", "Other"}));
    // No nested group appeared for the slash.
    EXPECT_TRUE(again.Keys("Import").isEmpty());
    EXPECT_EQ(again.GetString("a", "b", "none"), "none");
}

TEST(Profile, DeletesKeysSectionsAndTheWholeProgram)
{
    test::ScopedTestProfile scoped;
    Profile profile;
    profile.WriteString("SortCriterion", "SortCPlotsSet", "[PlotNumber]");
    profile.WriteString("SortCriterion", "SortCTaxaSet", "[Genus]");
    profile.WriteString("SortCPlotsSet", "x", "1");
    profile.WriteString("Database", "DBFilename", "/a.sqlite");

    EXPECT_TRUE(profile.DeleteKey("SortCriterion", "SortCTaxaSet"));
    EXPECT_TRUE(profile.DeleteKey("SortCriterion", "Missing"));
    EXPECT_EQ(Profile().Keys("SortCriterion"), QStringList{"SortCPlotsSet"});

    EXPECT_TRUE(profile.DeleteSection("SortCriterion"));
    EXPECT_TRUE(profile.DeleteSection("NeverThere"));
    EXPECT_FALSE(Profile().Contains("SortCriterion", "SortCPlotsSet"));
    EXPECT_TRUE(Profile().Contains("SortCPlotsSet", "x"));

    // Another program's settings (the tests here run as KAVROBase), as the update tool
    // reaches the main program's.
    Profile other("KAVROUpdate");
    other.WriteString("Database", "DBFilename", "/b.sqlite");
    ASSERT_TRUE(other.DeleteAll());
    EXPECT_FALSE(QFileInfo::exists(other.FileName()));
    EXPECT_EQ(Profile("KAVROUpdate").GetString("Database", "DBFilename", "no database"), "no database");
    EXPECT_EQ(Profile().GetString("Database", "DBFilename"), "/a.sqlite");   // own key untouched
    EXPECT_TRUE(Profile("KAVROUpdate").DeleteAll());                          // missing: fine

    // Written again after a reset, the key comes back.
    EXPECT_TRUE(Profile("KAVROUpdate").WriteInt("Settings", "LastWindowState", 3));
    EXPECT_EQ(Profile("KAVROUpdate").GetInt("Settings", "LastWindowState", 0), 3);
}

namespace {

// The file's inode: a rewrite of the file (a new file renamed over it) changes it.
ino_t InodeOf(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

TEST(Profile, AWriteOfTheHeldValueLeavesTheFileAsItIs)
{
    test::ScopedTestProfile scoped;
    const QByteArray placement("\x2c\x00\xff", 3);
    {
        Profile profile;
        profile.WriteString("SortCriterion", "SortCSpeciesSet", "[SpeciesName] DESC");
        profile.WriteString("FilterCriterion", "FilterNoSpecies", "");
        profile.WriteInt("CPlotsSet", "Jump", 3);
        profile.WriteBinary("MainFrame", "FramePlacement", placement);
    }
    const QString file = Profile().FileName();
    struct Case {
        const char* what;
        std::function<void(Profile&)> write;
        bool rewrites;
    };
    const Case cases[] = {
        {"same text", [](Profile& p) { p.WriteString("SortCriterion", "SortCSpeciesSet", "[SpeciesName] DESC"); }, false},
        {"same empty text", [](Profile& p) { p.WriteString("FilterCriterion", "FilterNoSpecies", ""); }, false},
        {"same integer", [](Profile& p) { p.WriteInt("CPlotsSet", "Jump", 3); }, false},
        {"the integer as text", [](Profile& p) { p.WriteString("CPlotsSet", "Jump", "3"); }, false},
        {"same bytes", [&](Profile& p) { p.WriteBinary("MainFrame", "FramePlacement", placement); }, false},
        {"other text", [](Profile& p) { p.WriteString("SortCriterion", "SortCSpeciesSet", "[SpeciesName]"); }, true},
        {"text of other case", [](Profile& p) { p.WriteString("SortCriterion", "SortCSpeciesSet", "[speciesname]"); }, true},
        {"empty text for a missing key", [](Profile& p) { p.WriteString("FilterCriterion", "FilterNoPlots", ""); }, true},
        {"other integer", [](Profile& p) { p.WriteInt("CPlotsSet", "Jump", 4); }, true},
        {"the bytes as text", [&](Profile& p) { p.WriteString("MainFrame", "FramePlacement", QString::fromLatin1(placement)); }, true},
    };
    for (const Case& c : cases) {
        const ino_t before = InodeOf(file);
        ASSERT_NE(before, ino_t(0));
        {
            Profile profile;
            c.write(profile);
        }
        EXPECT_EQ(InodeOf(file) != before, c.rewrites) << c.what;
    }
    EXPECT_EQ(Profile().GetString("SortCriterion", "SortCSpeciesSet"), "[speciesname]");
    EXPECT_TRUE(Profile().Contains("FilterCriterion", "FilterNoPlots"));
    EXPECT_EQ(Profile().GetInt("CPlotsSet", "Jump", 0), 4);
    EXPECT_EQ(Profile().GetString("MainFrame", "FramePlacement"), QString::fromLatin1(placement));

    // Another process changed the file: the value this one wrote before is written again.
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[SortCriterion]\nSortCSpeciesSet=[Date]\n");
    }
    Profile().WriteString("SortCriterion", "SortCSpeciesSet", "[speciesname]");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("SortCSpeciesSet=[speciesname]"));
}
