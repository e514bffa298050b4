// The filter file and the list of missing entries, which reads it.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogCreateFile.h"
#include "dialogs/DialogSelectFile.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns a bracketed column name into the row number that m_nSelection takes. An unknown column
// records a failure without ending the test, so the caller goes on with -1.
int ItemIndex(const CDialogCreateFile& d, const QString& column)
{
    for (int r = 0; r < d.m_nItems; ++r)
        if (d.m_pItems->GetCellText(r, 1) == column)
            return r;
    ADD_FAILURE() << "no field " << column.toStdString();
    return -1;
}

// Each test first queues the dialog answers, then calls CreateFileForFilter, and at the end reads
// the file and the messages the host collected.
class FilterFile : public listtest::ListToolsTest {
protected:
    // Queues the answer for one dialog and checks nothing itself, so it has to come before the
    // call that opens the dialog. Column and file are captured by value because the lambda runs
    // after this method has returned, when temporaries passed as arguments are gone.
    void Expect(const QString& column, const QString& file)
    {
        host->ExpectDialog("CDialogCreateFile", [column, file](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCreateFile&>(base);
            d.m_nSortByName = 0;
            d.m_nSelection = ItemIndex(d, column);
            d.m_strFileName = file;
            d.m_bPreview = 0;
            return ui::Answer::Ok;
        });
    }
    // Numbers the plots P1, P2 and so on in list order. A nullptr stores Null as the locality,
    // only P1 gets the long plot size, and odd numbers get True as Selection.
    void Plots(std::initializer_list<const char*> localities)
    {
        int n = 0;
        for (const char* l : localities) {
            ++n;
            // Each arg works on the result of the one before it, so a locality must not contain a
            // marker such as %3: the next value would be put there.
            Exec(QStringLiteral("INSERT INTO [Plots] ([PlotNumber],[Locality],[PlotSize],[Selection]) VALUES ('P%1',%2,%3,%4)")
                     .arg(n)
                     .arg(l ? dao::QuoteText(QString::fromUtf8(l)) : QStringLiteral("Null"))
                     .arg(n == 1 ? QStringLiteral("0.30000000000000004") : QStringLiteral("0.1"))
                     .arg(n % 2 ? QStringLiteral("True") : QStringLiteral("False")));
        }
    }
};

} // namespace

TEST_F(FilterFile, DistinctValuesOneLineEach)
{
    // Seven plots give six lines: the second "c" is a duplicate, "Abc" and "abc" both stay, and
    // the Null locality counts as a value of its own.
    Plots({"c", "a;b", "c", "Abc", "abc", "two\r\nlines", nullptr});
    CPlotsSet set;
    const QString file = File("filter.txt");
    Expect("[Locality]", file);
    CreateFileForFilter(nullptr, nullptr, &set);
    // Sorted by the field (letter case aside), first occurrences kept, case-sensitive.
    const QByteArray text = Read(file);
    // The Null locality becomes an empty entry and sorts before all texts, hence a lone semicolon
    // on the first line.
    EXPECT_TRUE(text.startsWith(";\r\n")) << text.constData();
    // A value that contains the separator is put in quotation marks, otherwise "a;b" would read as
    // two entries.
    EXPECT_TRUE(text.contains("\"a;b\";\r\n"));
    EXPECT_EQ(text.count("c;\r\n"), 3);      // "c", and the ends of "Abc" and "abc"
    EXPECT_TRUE(text.contains("Abc;\r\n"));
    EXPECT_TRUE(text.contains("abc;\r\n"));
    // The line break inside the value is written as one space, which keeps the entry on a single
    // line.
    EXPECT_TRUE(text.contains("two lines;\r\n"));
    EXPECT_EQ(text.count("\r\n"), 6);
    EXPECT_EQ(host->LastText(), "Done");
    // The chosen file name is kept in the profile, in a section whose name ends with the class
    // name of the recordset.
    EXPECT_EQ(Profile().GetString("CreateFileCPlotsSet", "EditFieldOne"), file);

    // Yes/no gives -1 and 0; a double keeps the digits that select it again.
    Expect("[Selection]", file);
    CreateFileForFilter(nullptr, nullptr, &set);
    // Four plots have True and three False, yet each value appears once, and -1 sorts before 0.
    EXPECT_EQ(Read(file), QByteArray("-1;\r\n0;\r\n"));
    Expect("[PlotSize]", file);
    host->QueueAnswer(ui::Answer::Ok);
    // The filter leaves P1, the one plot with the long size. Rounded to 15 digits its size would
    // be written as 0.3, which is a different double.
    set.m_strFilter = "[PlotNumber]='P1'";
    CreateFileForFilter(nullptr, nullptr, &set);
    EXPECT_EQ(Read(file), QByteArray("0.30000000000000004;\r\n"));
    // The text from the file, used in a condition, finds the same record again, which is what the
    // 17 digits are for.
    EXPECT_EQ(Column("SELECT [PlotNumber] FROM [Plots] WHERE [PlotSize]=0.30000000000000004"), QStringList({"P1"}));
}

TEST_F(FilterFile, ExistingFileNoRecordAndCancel)
{
    Plots({"a"});
    CPlotsSet set;
    // No plot has this locality, so a run that is carried through writes an empty file.
    set.m_strFilter = "[Locality]='none'";
    const QString file = File("filter.txt");
    Write(file, "old");
    // Cancel to the question shows the dialog again and leaves the file.
    Expect("[Locality]", file);
    // Three answers are used in turn: Ok in the dialog, Cancel to the question about the existing
    // file, and Cancel in the dialog that then opens again. The last one ends the call.
    host->QueueAnswer(ui::Answer::Cancel);
    host->ExpectDialogCancel("CDialogCreateFile");
    CreateFileForFilter(nullptr, nullptr, &set);
    EXPECT_EQ(Read(file), QByteArray("old"));

    Expect("[Locality]", file);
    host->QueueAnswer(ui::Answer::Ok);
    CreateFileForFilter(nullptr, nullptr, &set);
    EXPECT_EQ(Read(file), QByteArray());
    // After Ok the old content is found under the backup name, while the file itself is empty
    // because the filter selects nothing. That still counts as "Done".
    EXPECT_EQ(Read(File("filterBackup1.txt")), QByteArray("old"));
    EXPECT_EQ(host->LastText(), "Done");

    // A file that cannot be written is reported, never "Done"; a folder that does not exist too.
    set.m_strFilter.clear();
    // On Linux this device can be opened, but each write to it fails as on a full disk, so the
    // error shows up only after a successful open. Where the device does not exist, the check is
    // left out.
    if (QFileInfo("/dev/full").exists()) {
        Expect("[Locality]", "/dev/full");
        CreateFileForFilter(nullptr, nullptr, &set);
        EXPECT_EQ(host->LastText(), "Caution: The file\n/dev/full\ncouldn't be written.");
    }
    Expect("[Locality]", File("none/filter.txt"));
    CreateFileForFilter(nullptr, nullptr, &set);
    // Only the beginning is compared, since the reason that follows the line break is not fixed
    // here.
    EXPECT_TRUE(host->LastText().startsWith("File " + File("none/filter.txt") + " can not be opened. Reason:\n"));

    // The relevés' computed fields have no column and are not offered.
    host->ExpectDialog("CDialogCreateFile", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateFile&>(base);
        // Column 1 holds the column name that ItemIndex searches for; column 0 is printed to
        // identify the row when the name is empty.
        for (int r = 0; r < d.m_nItems; ++r)
            EXPECT_FALSE(d.m_pItems->GetCellText(r, 1).isEmpty()) << d.m_pItems->GetCellText(r, 0).toStdString();
        return ui::Answer::Cancel;
    });
    std::unique_ptr<dao::Recordset> releves = schema::CreateRecordset("CRelevesSet");
    // The unique_ptr keeps ownership; the function gets a plain pointer that is valid for the
    // length of the call.
    CreateFileForFilter(nullptr, nullptr, releves.get());
}

// The dialog's texts and defaults on the first run, and its Preview switch.
TEST_F(FilterFile, TheDialogOnTheFirstRun)
{
    Plots({"a"});
    CPlotsSet set;
    host->ExpectDialog("CDialogCreateFile", [this](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateFile&>(base);
        EXPECT_EQ(d.m_strCaption, "Create a file for filter");
        EXPECT_EQ(d.m_strInfo, "The function creates a semicolon separated file with all entries of the selected "
                               "field in the current filter of the view. The file can be called with an extended "
                               "filter.");
        EXPECT_EQ(d.m_strHelpTopic, "CreateFileForFilter.htm");
        EXPECT_EQ(d.m_strFileName, File("File.txt"));
        EXPECT_EQ(d.m_nSelection, 0);
        EXPECT_EQ(d.m_nSortByName, 0);
        EXPECT_EQ(d.m_bPreview, 0);
        EXPECT_TRUE(d.m_bShowPreview);
        EXPECT_TRUE(d.m_bShowSort);
        EXPECT_TRUE(d.m_bPreviewInsteadOfFile);
        return ui::Answer::Cancel;
    });
    CreateFileForFilter(nullptr, nullptr, &set);
    // Cancel in the dialog leaves no trace: no message and no file under the default name.
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_FALSE(QFile::exists(File("File.txt")));
}

namespace {

// SetUp stores two plots, and Run then takes ListMissingEntries through both dialogs with a given
// input file and hands back the list it wrote.
class MissingEntries : public listtest::ListToolsTest {
protected:
    // Field and input file in the first dialog; the output file in the second.
    void Expect(const QString& column, const QString& input, const QString& output)
    {
        // The two answers are queued in the order in which the function opens its dialogs.
        host->ExpectDialog("CDialogCreateFile", [column, input](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCreateFile&>(base);
            d.m_nSortByName = 0;
            d.m_nSelection = ItemIndex(d, column);
            d.m_strFileName = input;
            d.m_bPreview = 0;
            return ui::Answer::Ok;
        });
        // An empty output name stands for Cancel in the second dialog. The first dialog then opens
        // once more, so the caller must queue an answer for that one too.
        if (output.isEmpty()) {
            host->ExpectDialogCancel("CDialogSelectFile");
            return;
        }
        host->ExpectDialog("CDialogSelectFile", [output](ui::DialogBase& base) {
            static_cast<CDialogSelectFile&>(base).m_strFileName = output;
            return ui::Answer::Ok;
        });
    }
    void SetUp() override
    {
        // The doubled quote is SQL for O'Hara, a value that has to be found although it contains
        // the character that delimits texts.
        Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality],[KavHa]) VALUES ('P1','O''Hara',12)",
              "INSERT INTO [Plots] ([PlotNumber],[Locality],[KavHa]) VALUES ('P2','b',3)"});
    }
    // Returns the written list, or the marker "<false>" when the function refuses, so that a
    // refusal can't be mistaken for an empty file.
    QByteArray Run(const QString& column, const QByteArray& input, const QString& filter = QString())
    {
        Write(File("in.txt"), input);
        // Removes the list of an earlier Run, so that what is read afterwards comes from this one.
        QFile::remove(File("out.txt"));
        Expect(column, File("in.txt"), File("out.txt"));
        CPlotsSet set;
        set.m_strFilter = filter;
        return ListMissingEntries(nullptr, nullptr, &set) ? Read(File("out.txt")) : QByteArray("<false>");
    }
    // Cuts off the first line, whose text varies, together with its two line-end bytes. Without a
    // line end indexOf gives -1 and mid(1) drops one character, so "<false>" becomes "false>" and
    // still fails the comparison.
    static QByteArray Tail(const QByteArray& file) { return file.mid(file.indexOf("\r\n") + 2); }
};

} // namespace

TEST_F(MissingEntries, EntriesNotFoundInTheOrderOfTheFile)
{
    // O'Hara exists and is left out. The entry x is listed twice because duplicates are neither
    // merged nor sorted, which makes the count 3.
    EXPECT_EQ(Tail(Run("[Locality]", "x;O'Hara;\r\ny;x;\r\n")),
              QByteArray("Following entries are not found: \r\nx\r\ny\r\nx\r\nThere are 3 entries\r\n"));
    EXPECT_EQ(Tail(Run("[Locality]", "b;\r\n")), QByteArray("Following entries are not found: \r\nThere is no entry\r\n"));
    // The last entry needs no closing semicolon, and a bare line feed ends a line as well: q is
    // read as an entry.
    EXPECT_EQ(Tail(Run("[Locality]", "b;\r\nq\n")), QByteArray("Following entries are not found: \r\nq\r\nThere is 1 entry\r\n"));
    // The filter counts; numbers compare as numbers.
    EXPECT_EQ(Tail(Run("[Locality]", "b;\r\n", "[PlotNumber]='P1'")),
              QByteArray("Following entries are not found: \r\nb\r\nThere is 1 entry\r\n"));
    // 12.0 finds the stored 12 and 3 finds 3, so 4 alone remains; compared as text, 12.0 would be
    // listed too.
    EXPECT_EQ(Tail(Run("[KavHa]", "12.0;3;4;\r\n")), QByteArray("Following entries are not found: \r\n4\r\nThere is 1 entry\r\n"));
    // The empty file made for the output became the backup.
    EXPECT_TRUE(QFile::exists(File("outBackup1.txt")));
    const QByteArray first = Read(File("out.txt"));
    // This is the heading line that Tail removes in the comparisons above.
    EXPECT_TRUE(first.startsWith("test / ")) << first.constData();
    EXPECT_TRUE(first.contains(" / Filter: "));
}

TEST_F(MissingEntries, RefusedFilesAndEntries)
{
    // One entry with a colon refuses the whole file, and the message ends with that entry.
    EXPECT_EQ(Run("[Locality]", "a;b:c;\r\n"), QByteArray("<false>"));
    EXPECT_TRUE(host->LastText().endsWith("especially if there is an expression like:\nb:c"));
    EXPECT_EQ(host->Messages().back().icon, ui::Icon::Information);
    // Nothing was listed, although the entry a before the refused one is not in the database
    // either.
    EXPECT_EQ(Read(File("out.txt")), QByteArray());

    // FF FE is the byte order mark of UTF-16. The length 6 is given because the zero bytes would
    // otherwise end the text, and the literal is split so that the letter a is not read as part of
    // the hex escape.
    EXPECT_EQ(Run("[Locality]", QByteArray("\xFF\xFE" "a\0;\0", 6)), QByteArray("<false>"));
    EXPECT_TRUE(host->LastText().startsWith("Error 864435: KAVROBase expects the filter file in ANSI-Format.\n"));

    EXPECT_EQ(Run("[Locality]", QByteArray(999, 'a') + "\n"), QByteArray("<false>"));
    EXPECT_TRUE(host->LastText().startsWith("Error 405299:"));

    // A word for a number field is asked about; No stops.
    host->QueueAnswer(ui::Answer::No);
    EXPECT_EQ(Run("[KavHa]", "12;abc;4;\r\n"), QByteArray("<false>"));
    EXPECT_TRUE(host->LastText().startsWith("Message 286838\nThere is a syntax error.\nField:\t[KavHa]\nType:\tnumeric\nEntry:\tabc\n("));
    EXPECT_EQ(host->Messages().back().buttons, ui::Buttons::YesNo);
    // Empties the message list, so the second run starts without the question of the first.
    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Yes);
    // With Yes the word is passed over: it is neither listed nor counted as missing, and the run
    // goes on to 4.
    EXPECT_EQ(Tail(Run("[KavHa]", "12;abc;4;\r\n")), QByteArray("Following entries are not found: \r\n4\r\nThere is 1 entry\r\n"));

    // A filter without records is refused.
    EXPECT_EQ(Run("[Locality]", "b;\r\n", "[PlotNumber]='none'"), QByteArray("<false>"));
    EXPECT_EQ(host->LastText(), "There are no records in the current filter.");
}

TEST_F(MissingEntries, DialogsAgainAfterAMissingInputOrACancel)
{
    CPlotsSet set;
    // A missing input file: its message, then the first dialog again.
    host->ExpectDialog("CDialogCreateFile", [this](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateFile&>(base);
        d.m_nSelection = ItemIndex(d, "[Locality]");
        d.m_strFileName = File("none.txt");
        return ui::Answer::Ok;
    });
    // Cancel in the reopened dialog ends the call with false; another Ok with the same name would
    // meet the missing file again.
    host->ExpectDialogCancel("CDialogCreateFile");
    EXPECT_FALSE(ListMissingEntries(nullptr, nullptr, &set));
    EXPECT_EQ(host->Texts(), QStringList({"Attention:\n" + File("none.txt") + "-File does not exist!\nPlease change the file name."}));

    // Cancel in the output-file dialog shows the first dialog again.
    Write(File("in.txt"), "b;\r\n");
    Expect("[Locality]", File("in.txt"), QString());
    host->ExpectDialogCancel("CDialogCreateFile");
    EXPECT_FALSE(ListMissingEntries(nullptr, nullptr, &set));
    // The count covers both calls: two dialogs in the first, then input, output and input again in
    // the second.
    EXPECT_EQ(host->Dialogs().size(), 5u);
}

TEST_F(MissingEntries, TheDialogOnTheFirstRun)
{
    CPlotsSet set;
    host->ExpectDialog("CDialogCreateFile", [this](ui::DialogBase& base) {
        auto& d = static_cast<CDialogCreateFile&>(base);
        EXPECT_EQ(d.m_strCaption, "List missing entries");
        EXPECT_EQ(d.m_strInfo, "The function checks for each of the file entries whether there is such an entry in "
                               "the database. If this is not the case then this entry is missing and will be shown "
                               "in the compiled list.\nA filter will be considered.");
        EXPECT_EQ(d.m_strHelpTopic, "ListMissingItems.htm");
        EXPECT_EQ(d.m_strFileName, File("File.txt"));
        EXPECT_TRUE(d.m_bShowPreview);
        EXPECT_TRUE(d.m_bShowSort);
        // Here the dialog differs from the one of CreateFileForFilter, where this switch is on.
        EXPECT_FALSE(d.m_bPreviewInsteadOfFile);
        return ui::Answer::Cancel;
    });
    EXPECT_FALSE(ListMissingEntries(nullptr, nullptr, &set));
    EXPECT_TRUE(host->Messages().empty());
}
