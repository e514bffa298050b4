// The import readers on text files and on workbooks that LibreOffice made.
#include "dao/Value.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "support/Workbooks.h"
#include "testdb/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// A field catalog of a few plot fields: caption, column, type, default in column 6.
int FillCatalog(CTableau& t)
{
    // Each Row fills catalog columns 0, 1, 2 and 6; columns 3 to 5 stay unset, so a test that
    // depends on them has to set them itself.
    struct Row {
        const char* caption;
        const char* column;
        int type;
        const char* def;
    };
    // The order counts, because catalogMap is indexed by catalog row: ExcelRowsIntoRecords expects
    // Plot number in row 1 and Locality in row 3. A new field therefore belongs at the end.
    const Row rows[] = {
        {"ID", "[ID]", dao::dbLong, ""},
        {"Plot number", "[PlotNumber]", dao::dbText, ""},
        {"Altitude", "[Altitude]", dao::dbInteger, "0"},
        {"Locality", "[Locality]", dao::dbText, ""},
        {"Selection", "[Selection]", dao::dbBoolean, "FALSE"},
        {"Plot size", "[PlotSize]", dao::dbDouble, "0.0"},
        {"Date", "[Date]", dao::dbText, ""},
    };
    int r = 0;
    for (const Row& row : rows) {
        t.SetCellText(r, 0, row.caption);
        t.SetCellText(r, 1, row.column);
        // The type goes in as a number, while the three other columns are text.
        t.SetCellLong(r, 2, row.type);
        t.SetCellText(r, 6, row.def);
        ++r;
    }
    // After the seven rows r is 7, so 6 is returned: the index of the last row, not the count.
    // ResetImportRowState and MatchImportKeyword are both given this value.
    return r - 1;
}

// Scripts the answer to the next file dialog, so it has to be called before the import that opens
// the dialog, and once for each import.
void ExpectFile(ui::ScriptedHost& host, const QString& path)
{
    // The path is captured by value, since the answer runs later, when the caller's string may be
    // gone. The cast below relies on the dialog name given here.
    host.ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
}

// The caller's loop of an import: opens, matches the keywords, adds one plot per row.
int RunImport(int kind, CF::ImportSource& source, const QString& table = "Plots")
{
    // The result tells two kinds of failure apart: -1 means that the source was not opened, while
    // 0 or more is the number of records stored before the loop ended, even if it ended with an
    // error.
    int columns = 0;
    if (!CF::ImportCsvOrExcel(table, kind, columns, source))
        return -1;
    CTableau catalog;
    const int last = FillCatalog(catalog);
    // The state is reset after the source is opened, because the reset needs the column count that
    // ImportCsvOrExcel found.
    CF::ImportState st;
    CF::ResetImportRowState(last, columns, st);
    CPlotsSet set;
    set.Open();
    int added = 0;
    // The loop ends when the reader fails, when no row is left (rowRead is false) or when ok has
    // been cleared, for instance by a refused keyword in the row before.
    while (CF::ReadNextImportRow(kind, columns, st, source) && st.rowRead && st.ok) {
        // Row 0 holds the keywords and stores nothing. Matching stops at the first refused
        // keyword, so one bad name gives one message.
        if (st.rowIndex == 0) {
            for (int c = 0; c < columns && st.ok; ++c)
                CF::MatchImportKeyword(c, last, st, catalog, "ImportPlots.htm");
        } else if (!st.emptyRow) {
            set.AddNew();
            // A refused value drops the record begun with AddNew and ends the import. Records
            // updated earlier stay: with good rows P1 and P3 and a bad P2 after them, 2 is
            // returned.
            if (!CF::StoreImportValue(st, columns, set) || !st.ok) {
                set.CancelUpdate();
                break;
            }
            set.Update();
            ++added;
        }
        // Counting the rows is the caller's task. Without this step each row would be taken for
        // the keyword row. Empty rows are counted too.
        ++st.rowIndex;
    }
    set.Close();
    return added;
}

// Gives the path of a workbook in the excel folder of the test data; the file is not checked here.
QString Fixture(const char* name)
{
    return test::DataPath(QStringLiteral("excel/")) + name;
}
} // namespace

TEST(CommonImport, TextFileRowsDefaultsAndTypes)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // The text is encoded as ANSI, so the ô of Côte is a single byte. The lines end partly in CR
    // LF and partly in LF, one is blank, and P3 has four values for five keywords.
    const QString file = dir.Write("in.txt", Ansi::Encode(QString::fromUtf8(
        "Plot number;Altitude;Locality;Selection;Plot size\r\n"
        "P1;12;\"Bach; oben\";true;2.5\r\n"
        "\r\n"
        "P3;x;Côte;yes\n"
        "P2;7;;TRUE;abc\n")));
    ExpectFile(*host, file);
    CF::ImportSource source;
    // P1 and P3 are stored and the blank line is skipped. P2 fails at 'abc' in its last column, so
    // its record is dropped although its other values were acceptable.
    EXPECT_EQ(RunImport(CF::kImportText, source), 2);
    // The chosen file is remembered under the name of the table.
    EXPECT_EQ(Profile().GetString("Plots", "ImportCSV"), file);
    EXPECT_TRUE(host->Texts().contains("The value 'abc' cannot be inserted in the database field [PlotSize]!\n"
                                       "The import process will be stopped."));
    CPlotsSet s;
    // The sort fixes the order of the checks below: P1 comes first, then P3.
    s.m_strSort = "[PlotNumber]";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 2);
    EXPECT_EQ(s.m_PlotNumber, "P1");
    EXPECT_EQ(s.m_Altitude, 12);
    // The quotes keep the semicolon inside the value and are themselves removed.
    EXPECT_EQ(s.m_Locality, "Bach; oben");
    EXPECT_TRUE(s.m_Selection);
    EXPECT_DOUBLE_EQ(s.m_PlotSize, 2.5);
    s.MoveNext();
    // A short line keeps the defaults; TRUE and yes are no "true"; x has no leading number.
    EXPECT_EQ(s.m_PlotNumber, "P3");
    EXPECT_EQ(s.m_Altitude, 0);
    EXPECT_FALSE(s.m_Selection);
    EXPECT_DOUBLE_EQ(s.m_PlotSize, 0.0);
    EXPECT_EQ(s.m_Locality, QString::fromUtf8("Côte"));
}

TEST(CommonImport, ATextLongerThanItsFieldIsCutToTheFieldSize)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // The number has 13 characters and the field keeps 12, so the final 2 is lost.
    ExpectFile(*host, dir.Write("cut.txt", "Plot number;Locality\nP123456789012;Bach\n"));
    CF::ImportSource source;
    EXPECT_EQ(RunImport(CF::kImportText, source), 1);
    CPlotsSet s;
    // The record is looked up by its locality, because the plot number is stored in its cut form.
    s.m_strFilter = "[Locality]='Bach'";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 1);
    EXPECT_EQ(s.m_PlotNumber, "P12345678901");
    // Cutting happens without a message, unlike a number that does not fit.
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST(CommonImport, TextFileRefusals)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // One source serves all the imports of this test, so each opening has to replace whatever the
    // one before left in it, failed openings included.
    CF::ImportSource source;

    // These bytes are the UTF-16 little-endian mark and the letter P. The length is given because
    // the last byte is NUL, which would otherwise end the string early.
    ExpectFile(*host, dir.Write("u.txt", QByteArray("\xff\xfeP\0", 4)));
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 239381: KAVROBase expects the filter file in ANSI-Format.\n"));

    // With its line feed this keyword line has 1000 bytes, one more than the longest line
    // accepted. As it is the first line, the opening itself fails.
    ExpectFile(*host, dir.Write("long.txt", QByteArray(999, 'a') + "\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 239382:"));

    // Here the overlong line is a data row. P1 has been stored by then and stays, and P3 is never
    // reached, hence 1 and a different error number.
    ExpectFile(*host, dir.Write("longrow.txt", "Plot number\nP1\n" + QByteArray(1200, 'b') + "\nP3\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 1);
    EXPECT_TRUE(host->LastText().startsWith("Error 689745:"));

    // An unknown keyword: the dialog, nothing imported.
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(info.m_strCaption, "Field name cannot be understood");
        EXPECT_EQ(info.m_strInfo, "The keyword\nPlotnumber\ncan't be interpreted. Please, check your import file.\n"
                                  "For valid keywords see Help, please\n");
        EXPECT_FALSE(info.m_bShowCancel);
        return ui::Answer::Ok;
    });
    // The keyword lacks the blank of the caption "Plot number", so it matches nothing in the
    // catalog.
    ExpectFile(*host, dir.Write("kw.txt", "Plotnumber\nP1\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 0);

    // ID is a Long field: not importable.
    ExpectFile(*host, dir.Write("id.txt", "ID;Plot number\n5;P9\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 0);
    // Type 4 is dbLong, the type that FillCatalog gives to ID.
    EXPECT_EQ(host->LastText(), "Error 987561: Data type 4 not available.");

    // Cancelling the file dialog counts as a source that was not opened.
    host->ExpectDialogCancel("CDialogSelectFile");
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);

    int columns = 0;
    // The empty name between two semicolons counts as a column, but the semicolon at the end adds
    // none: Plot number, Date, empty and Species name make 4. Names are not matched against a
    // catalog at this stage, so Species name does no harm.
    ExpectFile(*host, dir.Write("count.txt", "Plot number;Date;;Species name;\n"));
    ASSERT_TRUE(CF::ImportCsvOrExcel("Plots", CF::kImportText, columns, source));
    EXPECT_EQ(columns, 4);
}

TEST(CommonImport, IntegersOutsideTheFieldAreRefused)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // Both bounds of a 16-bit field pass.
    ExpectFile(*host, dir.Write("in.txt", "Plot number;Altitude\nP1;32767\nP2;-32768\n"));
    CF::ImportSource source;
    EXPECT_EQ(RunImport(CF::kImportText, source), 2);
    // The values step over the limits one by one: just above and just below 16 bits, 70000, which
    // would wrap to 4464 if it were merely truncated, then one too big for 32 bits and one too big
    // for 64.
    for (const char* value : {"32768", "70000", "-32769", "99999999999", "123456789012345678901234567890"}) {
        // Clearing first makes sure that the text checked below comes from this value and not from
        // the one before.
        host->ClearMessages();
        ExpectFile(*host, dir.Write("out.txt", QByteArray("Plot number;Altitude\nP9;") + value + "\n"));
        EXPECT_EQ(RunImport(CF::kImportText, source), 0) << value;
        EXPECT_EQ(host->LastText(), QString("The value '") + value
                                        + "' cannot be inserted in the database field [Altitude]!\n"
                                          "The import process will be stopped.");
    }
    // Still only P1 and P2: none of the refused P9 rows left a record behind.
    CPlotsSet s;
    s.m_strSort = "[PlotNumber]";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 2);
    EXPECT_EQ(s.m_Altitude, 32767);
    s.MoveNext();
    EXPECT_EQ(s.m_Altitude, -32768);
}

TEST(CommonImport, TextFileEncodingsLineEndsAndNulBytes)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    CF::ImportSource source;
    // UTF-8 with the mark (the first keyword is still found), UTF-8 without it, and
    // old Macintosh line ends.
    ExpectFile(*host, dir.Write("mark.txt", "\xef\xbb\xbf" "Plot number;Locality\nU1;K\xc3\xb6" "ln\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 1);
    // Without a mark the encoding has to be found from the bytes: ô takes two of them and the euro
    // sign three.
    ExpectFile(*host, dir.Write("utf8.txt", "Plot number;Locality\nU2;C\xc3\xb4" "te \xe2\x82\xac\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 1);
    // A lone CR ends each line, also the last one, and must not produce a further row.
    ExpectFile(*host, dir.Write("mac.txt", "Plot number;Locality\rM1;a\rM2;b\r"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 2);
    {
        // Four records are there, sorted M1, M2, U1, U2. The two steps after the first check pass
        // over M2 to reach U1.
        CPlotsSet s;
        s.m_strSort = "[PlotNumber]";
        s.Open();
        ASSERT_EQ(s.GetRecordCount(), 4);
        EXPECT_EQ(s.m_PlotNumber, "M1");
        EXPECT_EQ(s.m_Locality, "a");
        s.MoveNext();
        s.MoveNext();
        EXPECT_EQ(s.m_Locality, QString::fromUtf8("Köln"));
        s.MoveNext();
        EXPECT_EQ(s.m_Locality, QString::fromUtf8("Côte €"));
    }

    // A NUL byte inside a line, or a line of NULs: refused, nothing stored.
    for (const QByteArray& line : {QByteArray("N1;ab\0cd", 8), QByteArray("\0\0\0", 3)}) {
        host->ClearMessages();
        // The explicit lengths of 8 and 3 in the list above carry the NUL bytes into the file.
        ExpectFile(*host, dir.Write("nul.txt", "Plot number;Locality\n" + line + "\n"));
        // The keyword line is fine, so the file opens and only the data row is refused: 0, not -1.
        EXPECT_EQ(RunImport(CF::kImportText, source), 0);
        EXPECT_TRUE(host->LastText().startsWith("Error 656845: KAVROBase expects the filter file in ANSI-Format.\n"));
    }
    host->ClearMessages();
    // The same byte in the keyword line already stops the opening, with the error number of that
    // step.
    ExpectFile(*host, dir.Write("nulhead.txt", QByteArray("Plot\0number\nP1\n", 15)));
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 239381:"));
    CPlotsSet s;
    s.Open();
    EXPECT_EQ(s.GetRecordCount(), 4);
}

TEST(CommonImport, ExcelSheetsTextColumnsAndRefusals)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    // Both formats run through the same checks and differ only in how formula results are read.
    for (const char* name : {"Workbook.xlsx", "Workbook.xls"}) {
        host->ClearMessages();
        CF::ImportSource source;
        QStringList offered;
        ExpectFile(*host, Fixture(name));
        host->ExpectDialog("CDialogOneComboBox", [&offered](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneComboBox&>(d);
            EXPECT_EQ(dlg.m_strCaption, "Sheets within the MS Excel file");
            EXPECT_EQ(dlg.m_strInfo, "The combo box shows all available sheets of the file. Please select one of them.");
            EXPECT_EQ(dlg.m_strSortLabel, "Sheet");
            EXPECT_EQ(dlg.m_strComboNote, "Choose a sheet");
            EXPECT_EQ(dlg.m_bShowSort, 1);
            EXPECT_EQ(dlg.m_strSection, "ImportMSExcelPlots");
            // The names are collected while the dialog is being answered and compared after the
            // import.
            for (int r = 0; r < dlg.m_nItems; ++r)
                offered << dlg.m_pItems->GetCellText(r, 0);
            // Item 0 is Plots, the first sheet in the order offered.
            dlg.m_nSelection = 0;
            return ui::Answer::Ok;
        });
        // Altitude is a numeric column: it reads as empty, its keyword included, so the
        // import stops at the keyword row.
        host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
            // The two line breaks in a row show that the keyword was read as empty.
            EXPECT_TRUE(static_cast<CDialogInfo&>(d).m_strInfo.startsWith("The keyword\n\ncan't be interpreted."));
            return ui::Answer::Ok;
        });
        EXPECT_EQ(RunImport(CF::kImportExcel, source), 0) << name;
        EXPECT_EQ(offered, QStringList({"Plots", "Arten é"})) << name;
        // The numeric columns are announced in one notice.
        const QString notice = "KAVROBase cannot read the MS-Excel sheet Plots\n"
                               "Please change the fields to 'Text'-format and try again.\nColumns: ";
        // Only texts with this beginning are collected, and the whole list is compared, so a
        // second notice for the same sheet would fail the test.
        QStringList notices;
        for (const QString& text : host->Texts())
            if (text.startsWith(notice))
                notices << text.mid(notice.size());
        // Formula results are not read from .xls files: G holds none there.
        EXPECT_EQ(notices, QStringList({QString(name).endsWith(".xls") ? "B, D, F" : "B, D, F, G"})) << name;
        // The count includes the keyword row, which is row 0 of the sheet.
        EXPECT_EQ(source.sheet.RowCount(), 7);
        // textColumn counts from 0, so index 1 is column B, which the notice names, and index 0 is
        // column A, which it does not.
        EXPECT_FALSE(source.textColumn[1]);
        EXPECT_TRUE(source.textColumn[0]);
    }

    // Values of a text column, cut to 254 characters; numeric columns read as empty.
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Fixture("Workbook.xlsx")));
    CF::ImportSource source;
    int columns = 0;
    ASSERT_TRUE(CF::OpenImportSheet(book, "Plots", columns, source));
    EXPECT_EQ(columns, 7);
    // The list is given its full length before the call, one entry for each column.
    QStringList values(columns);
    // Row 0 holds the keywords, so reading starts at the first data row, whose plot number is
    // P001.
    source.nextRow = 1;
    CF::CopyExcelRowValues(values, columns, source);
    EXPECT_EQ(values[0], "P001");
    EXPECT_EQ(values[1], "");
    EXPECT_EQ(values[4].size(), 254);

    host->ClearMessages();
    // A damaged .xls file that makes FreeXL corrupt its heap ends only the reader process.
    CF::ImportSource damaged;
    for (const char* name : {"Damaged.xlsx", "SecondDimensions.xls"}) {
        // Names the workbook in any failure message of this turn.
        SCOPED_TRACE(name);
        ExpectFile(*host, Fixture(name));
        host->ExpectDialog("CDialogInfo", [name](ui::DialogBase& d) {
            auto& info = static_cast<CDialogInfo&>(d);
            EXPECT_EQ(info.m_strCaption, "Cannot open MS Excel file");
            EXPECT_EQ(info.m_strInfo, "Error 613579\nCannot open file:\n" + Fixture(name));
            return ui::Answer::Ok;
        });
        EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);
    }

    test::TempDir dir;
    // A text file is turned down for the Excel import before any sheet question is asked.
    ExpectFile(*host, dir.Write("plain.txt", "Plot number\n"));
    EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 615878: File "));
    // The capital letters in the extension show that its case does not matter.
    const QString upper = dir.File("COPY.XLSX");
    ASSERT_TRUE(QFile::copy(Fixture("Workbook.xlsx"), upper));
    ExpectFile(*host, upper);
    host->ClearMessages();
    host->ExpectDialogCancel("CDialogOneComboBox");
    EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);   // accepted, then the sheet question cancelled
    EXPECT_FALSE(host->Texts().join("").contains("Error 615878"));
    EXPECT_TRUE(host->Texts().isEmpty());
    // After successful, failed and cancelled imports alike, each wait cursor has been taken back.
    EXPECT_EQ(host->WaitCursorDepth(), 0);

    // The sheet chosen in the sorted list is the one read, and the choice is kept.
    ExpectFile(*host, upper);
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
        // The selection counts in the list as displayed: with sorting on, item 1 is Plots. Counted
        // in workbook order it would be Arten é.
        auto& dlg = static_cast<CDialogOneComboBox&>(d);
        dlg.m_nSortByName = 1;
        dlg.m_nSelection = 1;   // "Arten é", "Plots" when sorted
        return ui::Answer::Ok;
    });
    CF::ImportSource chosen;
    int chosenColumns = 0;
    ASSERT_TRUE(CF::ImportCsvOrExcel("Plots", CF::kImportExcel, chosenColumns, chosen));
    EXPECT_EQ(chosenColumns, 7);
    EXPECT_EQ(chosen.sheet.RowCount(), 7);
    // Position and sort flag are kept together, since the position alone does not say which sheet
    // was meant.
    EXPECT_EQ(Profile().GetInt("ImportMSExcelPlots", "Selection", -1), 1);
    EXPECT_EQ(Profile().GetInt("ImportMSExcelPlots", "FieldSort", -1), 1);
}

TEST(CommonImport, ExcelRowsIntoRecords)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Fixture("Workbook.xlsx")));
    CF::ImportSource source;
    int columns = 0;
    // Opening the sheet directly avoids the file and sheet dialogs, so none are scripted here.
    ASSERT_TRUE(CF::OpenImportSheet(book, "Plots", columns, source));
    CTableau catalog;
    const int last = FillCatalog(catalog);
    CF::ImportState st;
    CF::ResetImportRowState(last, columns, st);
    ASSERT_TRUE(CF::ReadNextImportRow(CF::kImportExcel, columns, st, source));
    // Only the columns that the catalog knows.
    CF::MatchImportKeyword(0, last, st, catalog, "");
    // Column 1 is left out on purpose: it is numeric and reads as empty, so matching it would
    // clear ok.
    CF::MatchImportKeyword(2, last, st, catalog, "");
    EXPECT_TRUE(st.ok);
    // catalogMap leads from the catalog row to the import column: Plot number, row 1, is found in
    // column 0, and Locality, row 3, in column 2.
    EXPECT_EQ(st.catalogMap[1], 0);
    EXPECT_EQ(st.catalogMap[3], 2);
    // This stands in for the step that RunImport makes at the end of each turn.
    st.rowIndex = 1;
    ASSERT_TRUE(CF::ReadNextImportRow(CF::kImportExcel, columns, st, source));
    EXPECT_EQ(st.values[0], "P001");
    EXPECT_EQ(st.values[2], QString::fromUtf8("Über dem Bach, près de l'église"));
    EXPECT_EQ(st.values[1], "");
}

TEST(CommonImport, ExcelSheetsWideSparseDamagedOrStopped)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // The text sits in the cell itself, so the package needs no table of shared strings. It is
    // inserted as it is, so it must not contain XML characters such as < or &.
    const auto inlineCell = [](const QString& ref, const QString& text) {
        return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text).toUtf8();
    };
    // The workbook lives only inside this lambda, while source is read after it returns. The rows
    // must therefore be held by source by then.
    const auto open = [&](const QByteArray& rows, CF::ImportSource& source, int& columns) {
        const QString path = dir.File(QStringLiteral("s%1.xlsx").arg(rows.size()));
        EXPECT_TRUE(test::WriteZip(path, test::OneSheetPackage(rows)));
        ExcelWorkbook book;
        EXPECT_TRUE(book.Open(path)) << book.ErrorText().toStdString();
        return CF::OpenImportSheet(book, "Data", columns, source);
    };

    // Forty number columns: one notice naming the first thirty.
    QByteArray keywords = "<row r=\"1\">";
    QByteArray numbers = "<row r=\"2\">";
    for (int c = 0; c < 40; ++c) {
        // Columns 0 to 25 become A to Z, then 26 becomes AA and 39 becomes AN. The formula holds
        // up to AZ, column 51.
        const QString letters = c < 26 ? QString(QChar(u'A' + c)) : QString("A") + QChar(u'A' + c - 26);
        keywords += inlineCell(letters + "1", QStringLiteral("K%1").arg(c));
        // A cell without a type attribute is a number, which makes its column numeric although the
        // keyword above it is text.
        numbers += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(letters + "2").arg(c).toUtf8();
    }
    CF::ImportSource wide;
    int columns = 0;
    // The sheet still opens: numeric columns lead to a notice, not to a failure.
    ASSERT_TRUE(open(keywords + "</row>" + numbers + "</row>", wide, columns));
    EXPECT_EQ(columns, 40);
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_EQ(host->LastText(), "KAVROBase cannot read the MS-Excel sheet Data\n"
                                "Please change the fields to 'Text'-format and try again.\n"
                                "Columns: A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, "
                                "Y, Z, AA, AB, AC, AD and 10 more");

    // The reader's reason follows the message.
    host->ClearMessages();
    CF::ImportSource damaged;
    // The cell has no type attribute, so its content should be a number, and "twelve" cannot be
    // read as one.
    EXPECT_FALSE(open("<row r=\"1\"><c r=\"A1\"><v>twelve</v></c></row>", damaged, columns));
    EXPECT_EQ(host->LastText(), "Couldn't open sheet Data\n"
                                "The MS Excel file is damaged: the cell A1 of the sheet Data holds no number.");

    // A long read can be stopped; nothing more is said.
    QByteArray rows = "<row r=\"1\">" + inlineCell("A1", "Plot number") + "</row>";
    for (int r = 2; r <= 40000; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\">" + inlineCell(QStringLiteral("A%1").arg(r), "P") + "</row>";
    host->ClearMessages();
    // Set after the messages are cleared and before the sheet is opened, so that it acts on this
    // read alone.
    host->CancelAfter(0);
    CF::ImportSource stopped;
    EXPECT_FALSE(open(rows, stopped, columns));
    // A stopped read returns false like a damaged sheet, but without the "Couldn't open sheet"
    // text.
    EXPECT_TRUE(host->Texts().isEmpty());

    // The last row of a sheet: the empty rows before it read as one.
    CF::ImportSource far;
    // 1048576 is the last row that an xlsx sheet can have, so more than a million empty rows lie
    // between the two cells.
    ASSERT_TRUE(open("<row r=\"1\">" + inlineCell("A1", "Plot number") + "</row><row r=\"1048576\">"
                         + inlineCell("A1048576", "P9") + "</row>",
                     far, columns));
    CTableau catalog;
    const int last = FillCatalog(catalog);
    CF::ImportState st;
    CF::ResetImportRowState(last, columns, st);
    QStringList read;
    int calls = 0;
    // The limit of calls ends the loop early if the empty rows ever came back one at a time; the
    // expected result needs only three turns.
    while (CF::ReadNextImportRow(CF::kImportExcel, columns, st, far) && st.rowRead && ++calls < 10) {
        read << (st.emptyRow ? QString("-") : st.values[0]);
        // The index counts the rows handed out, not those of the sheet: P9 is read at index 2.
        ++st.rowIndex;
    }
    EXPECT_EQ(read, QStringList({"Plot number", "-", "P9"}));
}

// The question's texts; a keyword given twice takes the later column; 998 characters and
// LF are the longest line; an empty value of a Double column is refused with both messages.
TEST(CommonImport, TextFileQuestionRepeatedKeywordLongestLineAndEmptyDouble)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    // P2 and 996 blanks make the 998 characters. That row has one value, so its other fields keep
    // their defaults, while in the P3 row the Plot size is present but empty, which is a refusal.
    const QString file = dir.Write("in.txt", "Plot number;Locality;Locality;Plot size\n"
                                             "P1;a;b;1.5\n"
                                             "P2" + QByteArray(996, ' ') + "\n"
                                             "P3;c;d;;\n");
    host->ExpectDialog("CDialogSelectFile", [file](ui::DialogBase& d) {
        auto& f = static_cast<CDialogSelectFile&>(d);
        EXPECT_EQ(f.m_strCaption, "Import data from csv-file to view [Plots]");
        EXPECT_EQ(f.m_strInfo, "With this function you can import records which are stored in a csv-file.\n"
                               "The separator is the semicolon ';'.\n\n"
                               "The first row must contain one or more field names of the view [Plots]. "
                               "Valid field names are listed in the help.\n\nThe order of field names may be arbitrary.");
        EXPECT_EQ(f.m_strBrowseName, "*.txt;*.csv");
        EXPECT_EQ(f.m_nInfoHeight, 145);
        EXPECT_EQ(f.m_strHelpStem, "ImportFilePlots");
        EXPECT_TRUE(f.m_strFileName.endsWith("/Import.txt")) << f.m_strFileName.toStdString();
        f.m_strFileName = file;
        return ui::Answer::Ok;
    });
    CF::ImportSource source;
    // P1 and P2 are stored; P3 is dropped at its empty Plot size.
    EXPECT_EQ(RunImport(CF::kImportText, source), 2);
    // The whole list is compared, so the order counts too: first the reason, then the field and
    // the end of the import.
    EXPECT_EQ(host->Texts(), (QStringList{"An empty string is not a valid double value.",
                                          "The value '' cannot be inserted in the database field [PlotSize]!\n"
                                          "The import process will be stopped."}));
    CPlotsSet s;
    // The question mark stands for exactly one character, so P1 and P2 match.
    s.m_strFilter = "[PlotNumber] LIKE 'P?'";
    s.m_strSort = "[PlotNumber]";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 2);
    // Columns 1 and 2 are both named Locality. The later match replaces the earlier one in the
    // catalog map, so b is stored and a is ignored.
    EXPECT_EQ(s.m_Locality, "b");
    s.MoveNext();
    // The long run of blanks after P2 does not reach the field.
    EXPECT_EQ(s.m_PlotNumber, "P2");
}
