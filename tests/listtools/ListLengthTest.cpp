// The lengths of the entries of a text field.
#include "ListToolsFixture.h"
#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "tableau/Tableau.h"

namespace {

// These tests run ListLengthOfFieldEntries against scripted dialogs. Answers are queued on the
// host before the call, and the tool then meets the field choice first and the file choice second.
class ListLength : public listtest::ListToolsTest {
protected:
    // Chooses the field by its caption and writes the list to out.txt.
    void Expect(const QString& caption, QStringList* offered = nullptr)
    {
        // Both answers must be queued before the tool is called, because it opens its dialogs
        // during the call. The lambda captures the caption by value but the offered list by
        // pointer, so that list must outlive the call.
        host->ExpectDialog("CDialogOneComboBox", [caption, offered](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneComboBox&>(base);
            d.m_nSortByName = 0;
            // With the preview off the tool asks for an output file, which is why a file answer is
            // queued next. With it on, the list goes to a view and no file is asked for.
            d.m_bPreview = 0;
            // Starting from -1 makes a caption that is not offered visible: no row matches, and
            // the check after the loop fails instead of some preset field being used.
            d.m_nSelection = -1;
            for (int r = 0; r < d.m_nItems; ++r) {
                // The loop has no early exit, so the caller gets the captions of all rows,
                // including those after the match.
                if (offered)
                    *offered << d.m_pItems->GetCellText(r, 0);
                if (d.m_pItems->GetCellText(r, 0) == caption)
                    d.m_nSelection = r;
            }
            EXPECT_GE(d.m_nSelection, 0) << caption.toStdString();
            return ui::Answer::Ok;
        });
        host->ExpectDialog("CDialogSelectFile", [this](ui::DialogBase& base) {
            static_cast<CDialogSelectFile&>(base).m_strFileName = File("out.txt");
            return ui::Answer::Ok;
        });
    }
    // Cuts off the first line, which the tests leave unchecked. For "ab\r\ncd" the index is 2, so
    // the result starts at 4 with "cd". The text must contain a line break: without one the index
    // is -1 and just the first byte is lost.
    static QByteArray Tail(const QByteArray& file) { return file.mid(file.indexOf("\r\n") + 2); }
};

} // namespace

TEST_F(ListLength, DistinctEntriesWithTheirLengths)
{
    // P1 and P2 share an entry, which must be listed once, and the NULL of P4 must give no line.
    // The blanks around Hill belong to the entry: 1 + 4 + 1 gives the length 6, and the leading
    // blank sorts it before Bay.
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1',' Hill ')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P2',' Hill ')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P3','Bay')",
          "INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P4',NULL)"});
    CPlotsSet set;
    QStringList offered;
    Expect("Locality", &offered);
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(Tail(Read(File("out.txt"))), QByteArray("Locality;Length\r\n Hill ;6\r\nBay;3\r\n"));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_FALSE(offered.contains("Scientific name"));
    EXPECT_FALSE(offered.contains("Plot size"));        // text fields only

    // The filter of the set limits which entries are read. It leaves just P4, whose Locality is
    // NULL, so there is nothing to list and a message comes instead.
    set.m_strFilter = "[PlotNumber]='P4'";
    Expect("Locality");
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(host->LastText(), "There is no entry in the field.");
}

TEST_F(ListLength, ScientificNamesOfTheTaxa)
{
    // The scientific name is put together from the parts and includes the authors, which the
    // stored species name lacks. "Carex nigra All. ssp. x Y." has 26 characters, while its
    // SpeciesName has 18.
    Exec({"INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet]) VALUES ('Poa annua','Poa','annua','L.')",
          "INSERT INTO [Taxa] ([SpeciesName],[Genus],[Epithet],[AuthorEpithet],[SubSpecies],[AuthorSsp]) "
          "VALUES ('Carex nigra ssp. x','Carex','nigra','All.','x','Y.')"});
    CTaxaSet set;
    QStringList offered;
    Expect("Scientific name", &offered);
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    // The composed name must stand directly behind the species name. If both were missing, the
    // check would compare -1 with 0 and still fail.
    EXPECT_EQ(offered.indexOf("Scientific name"), offered.indexOf("Species name") + 1);
    EXPECT_EQ(Tail(Read(File("out.txt"))),
              QByteArray("Scientific name;Length\r\nCarex nigra All. ssp. x Y.;26\r\nPoa annua L.;12\r\n"));
}

// The texts of the field dialog and of the file choice; Cancel in the file choice leads back
// to the field dialog.
TEST_F(ListLength, TheDialogsTextsAndCancelOfTheFileChoice)
{
    Exec({"INSERT INTO [Plots] ([PlotNumber],[Locality]) VALUES ('P1','Bay')"});
    CPlotsSet set;
    int fieldDialogs = 0;
    // Builds one handler for each opening of the field dialog, so the same texts are checked on
    // the first showing and on the return. The counter is captured by reference and shows how
    // often the dialog really came.
    const auto field = [&fieldDialogs](bool cancel) {
        return [&fieldDialogs, cancel](ui::DialogBase& base) {
            auto& d = static_cast<CDialogOneComboBox&>(base);
            ++fieldDialogs;
            EXPECT_EQ(d.m_strCaption, "List length of field entries");
            EXPECT_EQ(d.m_strInfo, "The function determines the number of characters of each entry in a field of "
                                   "the current database table and generates a list with all items and its "
                                   "length. The current filter will be considered.");
            EXPECT_EQ(d.m_strSortLabel, "Field");
            EXPECT_EQ(d.m_strComboNote, "Choose a field");
            EXPECT_EQ(d.m_strHelpTopic, "ListLength.htm");
            EXPECT_EQ(d.m_strSection, "ListLengthOfFieldContentCPlotsSet");
            EXPECT_TRUE(d.m_bShowPreview);
            EXPECT_TRUE(d.m_bShowSort);
            if (cancel)
                return ui::Answer::Cancel;
            d.m_bPreview = 0;
            for (int r = 0; r < d.m_nItems; ++r)
                if (d.m_pItems->GetCellText(r, 0) == "Locality")
                    d.m_nSelection = r;
            return ui::Answer::Ok;
        };
    };
    // The queue follows one full round: field accepted, file choice cancelled, field dialog again
    // and cancelled there, which ends the tool. That makes two field dialogs and no message.
    host->ExpectDialog("CDialogOneComboBox", field(false));
    host->ExpectDialog("CDialogSelectFile", [this](ui::DialogBase& base) {
        auto& d = static_cast<CDialogSelectFile&>(base);
        EXPECT_EQ(d.m_strCaption, "Select or create a file for output");
        EXPECT_EQ(d.m_strInfo, "Please type in or select a file name into which the data can be stored. "
                               "If the file name doesn't exit then a new file will be created. "
                               "The output format is a csv file. The separator is the semicolon ';'");
        EXPECT_EQ(d.m_strBrowseName, "*.txt;*.csv");
        EXPECT_EQ(d.m_strBrowseFilter,
                  "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
        EXPECT_EQ(d.m_strFileName, File("Transfer.txt"));
        return ui::Answer::Cancel;
    });
    host->ExpectDialog("CDialogOneComboBox", field(true));
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(fieldDialogs, 2);
    EXPECT_TRUE(host->Messages().empty());

    // A file that cannot be created is told, and the file choice comes again.
    const QString bad = File("no such folder/out.txt");
    // The folder in the path does not exist, so the file cannot be created. After the message the
    // file choice returns; cancelling it leads to the field dialog, which needs one more Cancel to
    // end the run.
    host->ExpectDialog("CDialogOneComboBox", field(false));
    host->ExpectDialog("CDialogSelectFile", [bad](ui::DialogBase& base) {
        static_cast<CDialogSelectFile&>(base).m_strFileName = bad;
        return ui::Answer::Ok;
    });
    host->ExpectDialogCancel("CDialogSelectFile");
    host->ExpectDialog("CDialogOneComboBox", field(true));
    ListLengthOfFieldEntries(&set, nullptr, nullptr);
    EXPECT_EQ(host->Texts(), QStringList{"Caution: The file\n" + bad + "\ncouldn't be created.\n"
                                         "Please check the spelling, especially the path name.\n\n"
                                         "Press [Ok] to continue with another file name."});
}
