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
#include "testdb/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// A field catalog of a few plot fields: caption, column, type, default in column 6.
int FillCatalog(CTableau& t)
{
    struct Row {
        const char* caption;
        const char* column;
        int type;
        const char* def;
    };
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
        t.SetCellLong(r, 2, row.type);
        t.SetCellText(r, 6, row.def);
        ++r;
    }
    return r - 1;
}

void ExpectFile(ui::ScriptedHost& host, const QString& path)
{
    host.ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
}

// The caller's loop of an import: opens, matches the keywords, adds one plot per row.
int RunImport(int kind, CF::ImportSource& source, const QString& table = "Plots")
{
    int columns = 0;
    if (!CF::ImportCsvOrExcel(table, kind, columns, source))
        return -1;
    CTableau catalog;
    const int last = FillCatalog(catalog);
    CF::ImportState st;
    CF::ResetImportRowState(last, columns, st);
    CPlotsSet set;
    set.Open();
    int added = 0;
    while (CF::ReadNextImportRow(kind, columns, st, source) && st.rowRead && st.ok) {
        if (st.rowIndex == 0) {
            for (int c = 0; c < columns && st.ok; ++c)
                CF::MatchImportKeyword(c, last, st, catalog, "ImportPlots.htm");
        } else if (!st.emptyRow) {
            set.AddNew();
            if (!CF::StoreImportValue(st, columns, set) || !st.ok) {
                set.CancelUpdate();
                break;
            }
            set.Update();
            ++added;
        }
        ++st.rowIndex;
    }
    set.Close();
    return added;
}

QString Fixture(const char* name)
{
    return QString(KAVRO_TEST_DATA) + "/excel/" + name;
}
} // namespace

TEST(CommonImport, TextFileRowsDefaultsAndTypes)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    const QString file = dir.Write("in.txt", Ansi::Encode(QString::fromUtf8(
        "Plot number;Altitude;Locality;Selection;Plot size\r\n"
        "P1;12;\"Bach; oben\";true;2.5\r\n"
        "\r\n"
        "P3;x;Côte;yes\n"
        "P2;7;;TRUE;abc\n")));
    ExpectFile(*host, file);
    CF::ImportSource source;
    EXPECT_EQ(RunImport(CF::kImportText, source), 2);
    EXPECT_EQ(Profile().GetString("Plots", "ImportCSV"), file);
    EXPECT_TRUE(host->Texts().contains("The value 'abc' cannot be inserted in the database field [PlotSize]!\n"
                                       "The import process will be stopped."));
    CPlotsSet s;
    s.m_strSort = "[PlotNumber]";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 2);
    EXPECT_EQ(s.m_PlotNumber, "P1");
    EXPECT_EQ(s.m_Altitude, 12);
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
    ExpectFile(*host, dir.Write("cut.txt", "Plot number;Locality\nP123456789012;Bach\n"));
    CF::ImportSource source;
    EXPECT_EQ(RunImport(CF::kImportText, source), 1);
    CPlotsSet s;
    s.m_strFilter = "[Locality]='Bach'";
    s.Open();
    ASSERT_EQ(s.GetRecordCount(), 1);
    EXPECT_EQ(s.m_PlotNumber, "P12345678901");
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST(CommonImport, TextFileRefusals)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    test::TempDir dir;
    CF::ImportSource source;

    ExpectFile(*host, dir.Write("u.txt", QByteArray("\xff\xfeP\0", 4)));
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 239381: KAVROBase expects the filter file in ANSI-Format.\n"));

    ExpectFile(*host, dir.Write("long.txt", QByteArray(999, 'a') + "\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 239382:"));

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
    ExpectFile(*host, dir.Write("kw.txt", "Plotnumber\nP1\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 0);

    // ID is a Long field: not importable.
    ExpectFile(*host, dir.Write("id.txt", "ID;Plot number\n5;P9\n"));
    EXPECT_EQ(RunImport(CF::kImportText, source), 0);
    EXPECT_EQ(host->LastText(), "Error 987561: Data type 4 not available.");

    host->ExpectDialogCancel("CDialogSelectFile");
    EXPECT_EQ(RunImport(CF::kImportText, source), -1);

    int columns = 0;
    ExpectFile(*host, dir.Write("count.txt", "Plot number;Date;;Species name;\n"));
    ASSERT_TRUE(CF::ImportCsvOrExcel("Plots", CF::kImportText, columns, source));
    EXPECT_EQ(columns, 4);
}

TEST(CommonImport, ExcelSheetsTextColumnsAndRefusals)
{
    test::TestDatabase db;
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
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
            for (int r = 0; r < dlg.m_nItems; ++r)
                offered << dlg.m_pItems->GetCellText(r, 0);
            dlg.m_nSelection = 0;
            return ui::Answer::Ok;
        });
        // Altitude is a numeric column: it reads as empty, its keyword included, so the
        // import stops at the keyword row.
        host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
            EXPECT_TRUE(static_cast<CDialogInfo&>(d).m_strInfo.startsWith("The keyword\n\ncan't be interpreted."));
            return ui::Answer::Ok;
        });
        EXPECT_EQ(RunImport(CF::kImportExcel, source), 0) << name;
        EXPECT_EQ(offered, QStringList({"Plots", "Arten é"})) << name;
        // The numeric columns are announced once each.
        const QString notice = "KAVROBase cannot read the MS-Excel sheet Plots\n"
                               "Please change the fields to 'Text'-format and try again.";
        EXPECT_GE(host->Texts().count(notice), 3) << name;
        EXPECT_EQ(source.sheet.RowCount(), 7);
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
    QStringList values(columns);
    source.nextRow = 1;
    CF::CopyExcelRowValues(values, columns, source);
    EXPECT_EQ(values[0], "P001");
    EXPECT_EQ(values[1], "");
    EXPECT_EQ(values[4].size(), 254);

    host->ClearMessages();
    ExpectFile(*host, Fixture("Damaged.xlsx"));
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& info = static_cast<CDialogInfo&>(d);
        EXPECT_EQ(info.m_strCaption, "Cannot open MS Excel file");
        EXPECT_TRUE(info.m_strInfo.startsWith("Error 613579\nCannot open file:\n"));
        return ui::Answer::Ok;
    });
    CF::ImportSource damaged;
    EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);

    test::TempDir dir;
    ExpectFile(*host, dir.Write("plain.txt", "Plot number\n"));
    EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);
    EXPECT_TRUE(host->LastText().startsWith("Error 615878: File "));
    const QString upper = dir.File("COPY.XLSX");
    ASSERT_TRUE(QFile::copy(Fixture("Workbook.xlsx"), upper));
    ExpectFile(*host, upper);
    host->ClearMessages();
    host->ExpectDialogCancel("CDialogOneComboBox");
    EXPECT_EQ(RunImport(CF::kImportExcel, damaged), -1);   // accepted, then the sheet question cancelled
    EXPECT_FALSE(host->Texts().join("").contains("Error 615878"));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(host->WaitCursorDepth(), 0);

    // The sheet chosen in the sorted list is the one read, and the choice is kept.
    ExpectFile(*host, upper);
    host->ExpectDialog("CDialogOneComboBox", [](ui::DialogBase& d) {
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
    ASSERT_TRUE(CF::OpenImportSheet(book, "Plots", columns, source));
    CTableau catalog;
    const int last = FillCatalog(catalog);
    CF::ImportState st;
    CF::ResetImportRowState(last, columns, st);
    ASSERT_TRUE(CF::ReadNextImportRow(CF::kImportExcel, columns, st, source));
    // Only the columns that the catalog knows.
    CF::MatchImportKeyword(0, last, st, catalog, "");
    CF::MatchImportKeyword(2, last, st, catalog, "");
    EXPECT_TRUE(st.ok);
    EXPECT_EQ(st.catalogMap[1], 0);
    EXPECT_EQ(st.catalogMap[3], 2);
    st.rowIndex = 1;
    ASSERT_TRUE(CF::ReadNextImportRow(CF::kImportExcel, columns, st, source));
    EXPECT_EQ(st.values[0], "P001");
    EXPECT_EQ(st.values[2], QString::fromUtf8("Über dem Bach, près de l'église"));
    EXPECT_EQ(st.values[1], "");
}
