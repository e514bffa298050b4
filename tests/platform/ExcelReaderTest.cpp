// The Excel reader on workbooks that LibreOffice made from tests/data/excel/Workbook.fods
// (see make-fixtures.sh there), and on small packages built here for the forms of cells
// and the damages that LibreOffice does not write.
#include "platform/ExcelReader.h"

#include "platform/XlsStructure.h"
#include "support/TestData.h"
#include "support/Workbooks.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <tuple>

static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Kind = ExcelCellKind;

QString Fixture(const char* name)
{
    return test::DataPath(QStringLiteral("excel/")) + QLatin1String(name);
}

const QString kLong = QStringLiteral("0123456789").repeated(30);   // 300 characters

const QByteArray& kNs = test::kSheetNs;

std::map<QString, QByteArray> Package(const QByteArray& sheetData, const QByteArray& sharedStrings = QByteArray(),
                                      const QByteArray& styles = QByteArray())
{
    return test::OneSheetPackage(sheetData, sharedStrings, styles);
}

class ExcelReaderTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const std::map<QString, QByteArray>& parts)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::WriteZip(path, parts));
        return path;
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Reads the only or first sheet of a workbook, failing the test when it cannot.
    ExcelSheet ReadFirst(const QString& path)
    {
        ExcelWorkbook book;
        EXPECT_TRUE(book.Open(path)) << book.ErrorText().toStdString();
        ExcelSheet sheet;
        EXPECT_TRUE(book.ReadSheet(0, sheet)) << book.ErrorText().toStdString();
        return sheet;
    }

    QTemporaryDir dir;
};

class FixtureTest : public ExcelReaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureTest, ListsTheSheetsInWorkbookOrder)
{
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Fixture(GetParam()))) << book.ErrorText().toStdString();
    EXPECT_EQ(book.SheetNames(), QStringList({"Plots", "Arten é"}));
}

TEST_P(FixtureTest, ReadsTheKeywordRowAndTheCellsWithTheirKinds)
{
    const ExcelSheet sheet = ReadFirst(Fixture(GetParam()));
    EXPECT_EQ(sheet.Name(), "Plots");
    EXPECT_EQ(sheet.RowCount(), 7);
    EXPECT_EQ(sheet.ColumnCount(), 7);
    EXPECT_EQ(sheet.RowTexts(0),
              QStringList({"Plot number", "Altitude", "Locality", "Selection", "Notes", "Date", "Check"}));

    struct Expected { int row, column; Kind kind; QString text; };
    const Expected cells[] = {
        {1, 0, Kind::Text, "P001"},
        {1, 1, Kind::Number, "1250"},
        {1, 2, Kind::Text, "Über dem Bach, près de l'église"},
        {1, 3, Kind::Number, "1"},                      // LibreOffice writes booleans as 1 and 0
        {1, 4, Kind::Text, kLong.left(254)},
        {1, 5, Kind::Date, "2023-05-17"},
        {2, 0, Kind::Text, "007"},                      // a text that looks like a number stays one
        {2, 1, Kind::Number, "12.5"},
        {2, 2, Kind::Empty, ""},
        {2, 3, Kind::Number, "0"},
        {3, 2, Kind::Text, "Côte"},
        {3, 3, Kind::Empty, ""},
        {3, 1, Kind::Number, "-3"},
        {4, 1, Kind::Number, "0.1"},
        {6, 1, Kind::Number, "1E+20"},
        {6, 6, Kind::Empty, ""},
        {9, 9, Kind::Empty, ""},                        // outside the sheet
    };
    for (const Expected& e : cells) {
        const ExcelCell& cell = sheet.Cell(e.row, e.column);
        EXPECT_EQ(cell.kind, e.kind) << "row " << e.row << " column " << e.column;
        EXPECT_EQ(cell.text, e.text) << "row " << e.row << " column " << e.column;
    }
    EXPECT_DOUBLE_EQ(sheet.Cell(2, 1).number, 12.5);
    EXPECT_DOUBLE_EQ(sheet.Cell(1, 5).number, 45063.0);
    EXPECT_EQ(sheet.RowTexts(4), QStringList({"P004", "0.1", "", "", "", "", ""}));
}

TEST_P(FixtureTest, TypesAColumnByItsFirstFilledCellBelowTheKeywords)
{
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Fixture(GetParam())));
    ExcelSheet plots;
    ASSERT_TRUE(book.ReadSheet("Plots", plots)) << book.ErrorText().toStdString();
    const bool plotsText[] = {true, false, true, false, true, false, std::string(GetParam()) == "Workbook.xls"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(plots.IsTextColumn(column), plotsText[column]) << "column " << column;

    // Column B has no keyword and no value; column C starts with the text "3", then a number.
    ExcelSheet species;
    ASSERT_TRUE(book.ReadSheet("Arten é", species)) << book.ErrorText().toStdString();
    EXPECT_EQ(species.RowCount(), 4);
    EXPECT_EQ(species.ColumnCount(), 3);
    EXPECT_EQ(species.RowTexts(0), QStringList({"Species name", "", "Cover"}));
    EXPECT_TRUE(species.IsTextColumn(0));
    EXPECT_TRUE(species.IsTextColumn(1));
    EXPECT_TRUE(species.IsTextColumn(2));
    EXPECT_TRUE(species.IsEmptyRow(2));
    EXPECT_FALSE(species.IsEmptyRow(3));
    EXPECT_EQ(species.Cell(3, 2).kind, Kind::Number);
    EXPECT_EQ(species.Cell(3, 2).text, "2");
}

INSTANTIATE_TEST_SUITE_P(Formats, FixtureTest, ::testing::Values("Workbook.xlsx", "Workbook.xls"));

TEST_F(ExcelReaderTest, XlsHoldsTheSameCellsAsXlsxButNoFormulaResults)
{
    ExcelWorkbook xlsx, xls;
    ASSERT_TRUE(xlsx.Open(Fixture("Workbook.xlsx")));
    ASSERT_TRUE(xls.Open(Fixture("Workbook.xls"))) << xls.ErrorText().toStdString();
    for (int index = 0; index < 2; ++index) {
        ExcelSheet a, b;
        ASSERT_TRUE(xlsx.ReadSheet(index, a));
        ASSERT_TRUE(xls.ReadSheet(index, b));
        ASSERT_EQ(a.RowCount(), b.RowCount());
        ASSERT_EQ(a.ColumnCount(), b.ColumnCount());
        for (int row = 0; row < a.RowCount(); ++row) {
            for (int column = 0; column < a.ColumnCount(); ++column) {
                const bool formula = index == 0 && ((row == 1 && column == 6) || (row == 5 && column == 1));
                const ExcelCell& x = a.Cell(row, column);
                const ExcelCell& y = b.Cell(row, column);
                if (formula) {
                    EXPECT_NE(x.kind, Kind::Empty);
                    EXPECT_EQ(y.kind, Kind::Empty);
                    continue;
                }
                EXPECT_EQ(x.kind, y.kind) << "sheet " << index << " row " << row << " column " << column;
                EXPECT_EQ(x.text, y.text) << "sheet " << index << " row " << row << " column " << column;
                EXPECT_DOUBLE_EQ(x.number, y.number) << "sheet " << index << " row " << row << " column " << column;
            }
        }
    }
    // The formula results that only .xlsx delivers.
    ExcelSheet plots = ReadFirst(Fixture("Workbook.xlsx"));
    EXPECT_EQ(plots.Cell(1, 6).kind, Kind::Error);
    EXPECT_EQ(plots.Cell(1, 6).text, "#DIV/0!");
    EXPECT_EQ(plots.Cell(5, 1).text, "0.333333333333333");
}

TEST(ExcelNumberText, IsLocaleFreeWithFifteenDigits)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {1250.0, "1250"}, {-3.0, "-3"}, {12.5, "12.5"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
        {1e20, "1E+20"}, {1.5e-7, "1.5E-07"}, {47.123456, "47.123456"},
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ExcelWorkbook::NumberText(value), QString::fromLatin1(text)) << value;
    QLocale::setDefault(saved);
}

TEST(ExcelCellText, IsCutAt254UnitsButNeverInsideASurrogatePair)
{
    EXPECT_EQ(ExcelWorkbook::LimitCellText(kLong), kLong.left(254));
    EXPECT_EQ(ExcelWorkbook::LimitCellText(kLong.left(254)), kLong.left(254));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");   // two UTF-16 units
    const QString text = QString(253, QLatin1Char('a')) + smiley + QStringLiteral("tail");
    EXPECT_EQ(ExcelWorkbook::LimitCellText(text), QString(253, QLatin1Char('a')));
    const QString fits = QString(252, QLatin1Char('a')) + smiley + QStringLiteral("tail");
    EXPECT_EQ(ExcelWorkbook::LimitCellText(fits), QString(252, QLatin1Char('a')) + smiley);
}

TEST_F(ExcelReaderTest, ReadsTheCellFormsThatExcelWrites)
{
    // Shared strings with rich runs and a phonetic run, inline strings, booleans, formula
    // strings, errors, a custom date format and a built-in time format, cells without
    // references, a row without a number, a gap of rows and columns, a styled empty cell.
    const QByteArray shared = "<sst" + kNs + "><si><t>Plain</t></si>"
                              "<si><r><t>Ri</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">ch </t></r>"
                              "<rPh><t>xx</t></rPh></si></sst>";
    const QByteArray styles = "<styleSheet" + kNs + "><numFmts><numFmt numFmtId=\"170\" formatCode=\"dd/mm/yyyy\"/>"
                              "<numFmt numFmtId=\"171\" formatCode=\"0.00&quot; m&quot;\"/></numFmts>"
                              "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/>"
                              "<xf numFmtId=\"21\"/></cellXfs></styleSheet>";
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>Inline é</t></is></c><c r=\"D1\" s=\"2\"/>"
        "<c r=\"F1\" t=\"s\"><v>0</v></c></row>"
        "<row r=\"3\"><c t=\"b\"><v>1</v></c><c t=\"b\"><v>0</v></c><c t=\"str\"><f>A1&amp;\"x\"</f><v>Plainx</v></c>"
        "<c t=\"e\"><v>#N/A</v></c></row>"
        "<row><c r=\"A4\" s=\"1\"><v>45063</v></c><c r=\"B4\" s=\"2\"><v>2.5</v></c><c r=\"C4\" s=\"3\"><v>0.75</v></c>"
        "<c r=\"F4\" s=\"1\"><v>45063.5</v></c></row>";
    const ExcelSheet sheet = ReadFirst(Write("forms.xlsx", Package(rows, shared, styles)));

    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.ColumnCount(), 6);   // the keyword row's width
    struct Expected { int row, column; Kind kind; QString text; };
    const Expected cells[] = {
        {0, 0, Kind::Text, "Plain"},       {0, 1, Kind::Text, "Rich "},
        {0, 2, Kind::Text, "Inline é"},    {0, 3, Kind::Empty, ""},
        {1, 0, Kind::Empty, ""},
        {2, 0, Kind::Boolean, "TRUE"},     {2, 1, Kind::Boolean, "FALSE"},
        {2, 2, Kind::Text, "Plainx"},      {2, 3, Kind::Error, "#N/A"},
        {3, 0, Kind::Date, "2023-05-17"},  {3, 1, Kind::Number, "2.5"},
        {3, 2, Kind::Date, "18:00:00"},    {3, 5, Kind::Date, "2023-05-17 12:00:00"},
    };
    for (const Expected& e : cells) {
        const ExcelCell& cell = sheet.Cell(e.row, e.column);
        EXPECT_EQ(cell.kind, e.kind) << "row " << e.row << " column " << e.column;
        EXPECT_EQ(cell.text, e.text) << "row " << e.row << " column " << e.column;
    }
    EXPECT_TRUE(sheet.IsEmptyRow(1));
    EXPECT_FALSE(sheet.IsTextColumn(0));   // first value below the keywords is a boolean
}

TEST_F(ExcelReaderTest, LeavesChartSheetsOutAndFindsSheetsByName)
{
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Write("chart.xlsx", Package("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"))));
    EXPECT_EQ(book.SheetNames(), QStringList({"Data"}));
    ExcelSheet sheet;
    EXPECT_FALSE(book.ReadSheet("Chart", sheet));
    EXPECT_EQ(book.ErrorText(), "The workbook has no sheet Chart.");
    EXPECT_FALSE(book.ReadSheet(1, sheet));
    EXPECT_TRUE(book.ReadSheet("Data", sheet));
    EXPECT_EQ(sheet.Cell(0, 0).text, "1");
}

TEST_F(ExcelReaderTest, TakesTheFormatFromTheContentNotTheExtension)
{
    QFile::copy(Fixture("Workbook.xlsx"), dir.filePath("macro.xlsm"));
    QFile::copy(Fixture("Workbook.xls"), dir.filePath("old.XLSX"));
    for (const char* name : {"macro.xlsm", "old.XLSX"}) {
        ExcelWorkbook book;
        EXPECT_TRUE(book.Open(dir.filePath(name))) << name << ": " << book.ErrorText().toStdString();
        EXPECT_EQ(book.SheetNames().size(), 2) << name;
    }
}

TEST_F(ExcelReaderTest, RefusesMissingAndForeignAndDamagedFilesAtOpen)
{
    auto withPart = [](std::map<QString, QByteArray> parts, const QString& name, const QByteArray& content) {
        parts[name] = content;
        return parts;
    };
    QByteArray xls;
    {
        QFile file(Fixture("Workbook.xls"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        xls = file.readAll().left(1600);
    }
    const QString rows = QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    auto withoutWorkbook = Package(rows.toUtf8());
    withoutWorkbook.erase("xl/workbook.xml");

    const std::pair<QString, QString> cases[] = {
        {dir.filePath("missing.xlsx"), "cannot be opened"},
        {WriteBytes("text.xlsx", "Plot number;Altitude\nP001;1250\n"), "is not a MS Excel workbook"},
        {WriteBytes("empty.xlsx", ""), "is not a MS Excel workbook"},
        {Fixture("Damaged.xlsx"), "not a readable zip archive"},
        {Write("nobook.xlsx", withoutWorkbook), "holds no workbook"},
        {Write("badbook.xlsx", withPart(Package(rows.toUtf8()), "xl/workbook.xml", "<workbook><sheets><sheet")),
         "xl/workbook.xml"},
        {Write("badrels.xlsx", withPart(Package(rows.toUtf8()), "_rels/.rels", "<Relationships><")), "_rels/.rels"},
        {Write("badstrings.xlsx", withPart(Package(rows.toUtf8()), "xl/sharedStrings.xml", "<sst><si><t>a</si>")),
         "xl/sharedStrings.xml"},
        {WriteBytes("cut.xls", xls), "The MS Excel 97-2003 file is damaged or cannot be read: "},
    };
    for (const auto& [path, reason] : cases) {
        ExcelWorkbook book;
        EXPECT_FALSE(book.Open(path)) << path.toStdString();
        EXPECT_FALSE(book.IsOpen());
        EXPECT_TRUE(book.ErrorText().contains(reason)) << path.toStdString() << ": " << book.ErrorText().toStdString();
        EXPECT_TRUE(book.SheetNames().isEmpty());
    }
}

TEST_F(ExcelReaderTest, RefusesADamagedSheetWithItsReason)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<row r=\"1\"><c r=\"A1\"><v>1</v></row>", "xl/worksheets/sheet1.xml, line"},
        {"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>", "the cell A1 of the sheet Data names no shared string"},
        {"<row r=\"1\"><c r=\"A1\"><v>twelve</v></c></row>", "the cell A1 of the sheet Data holds no number"},
        {"<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", "the cell XFE1 of the sheet Data has no valid reference"},
        {"<row r=\"1048577\"><c><v>1</v></c></row>", "the sheet Data has a row numbered 1048577"},
        {"<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>", "the cell A0 of the sheet Data has no valid reference"},
    };
    int n = 0;
    for (const auto& [rows, reason] : cases) {
        ExcelWorkbook book;
        ASSERT_TRUE(book.Open(Write(QStringLiteral("sheet%1.xlsx").arg(++n), Package(rows))));
        ExcelSheet sheet;
        EXPECT_FALSE(book.ReadSheet(0, sheet)) << rows.constData();
        EXPECT_TRUE(book.ErrorText().startsWith("The MS Excel file is damaged:")) << book.ErrorText().toStdString();
        EXPECT_TRUE(book.ErrorText().contains(reason)) << book.ErrorText().toStdString();
        EXPECT_EQ(sheet.RowCount(), 0);
    }
    // The last cell Excel allows is read; the rows between cost nothing.
    const ExcelSheet far = ReadFirst(Write("far.xlsx", Package("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>"
                                                               "<row r=\"1048576\"><c r=\"XFD1048576\"><v>5</v></c></row>")));
    EXPECT_EQ(far.RowCount(), 1048576);
    EXPECT_EQ(far.ColumnCount(), 16384);
    EXPECT_EQ(far.Cell(1048575, 16383).text, "5");
    EXPECT_TRUE(far.IsEmptyRow(1));
    EXPECT_EQ(far.NextFilledRow(0), 1048575);
    EXPECT_EQ(far.NextFilledRow(1048575), 1048576);
}

TEST_F(ExcelReaderTest, KeepsOnlyTheColumnsOfTheKeywordRow)
{
    // Every row has a stray cell in column XFD: it is ignored, not widened to.
    QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Plot number</t></is></c>"
                      "<c r=\"B1\" t=\"inlineStr\"><is><t>Cover</t></is></c></row>";
    for (int r = 2; r <= 300; ++r)
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>P%1</t></is></c>"
                               "<c r=\"XFD%1\"><v>7</v></c></row>").arg(r).toUtf8();
    const ExcelSheet sheet = ReadFirst(Write("sparse.xlsx", Package(rows)));
    EXPECT_EQ(sheet.ColumnCount(), 2);
    EXPECT_EQ(sheet.RowCount(), 300);
    EXPECT_EQ(sheet.Cell(299, 0).text, "P300");
    EXPECT_EQ(sheet.Cell(299, 16383).kind, Kind::Empty);
    EXPECT_EQ(sheet.RowTexts(299), QStringList({"P300", ""}));
    EXPECT_TRUE(sheet.IsTextColumn(0));
    EXPECT_TRUE(sheet.IsTextColumn(1));   // nothing below the keyword in it
}

TEST_F(ExcelReaderTest, RefusesBombsAndRowsPastTheLimit)
{
    // A part that claims to unpack to 600 MB is refused before any byte is unpacked.
    const QString bomb = Write("bomb.xlsx", Package("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    {
        QFile file(bomb);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray zip = file.readAll();
        const QByteArray name = "xl/worksheets/sheet1.xml";
        const quint32 size = 600u * 1024 * 1024;
        const char little[4] = {char(size & 0xFF), char((size >> 8) & 0xFF), char((size >> 16) & 0xFF),
                                char(size >> 24)};
        int patched = 0;
        // The local header (size at 22, name at 30) and the central directory (24, 46).
        for (const auto& [mark, sizeAt, nameAt] :
             {std::tuple<QByteArray, int, int>{QByteArray("PK\x03\x04"), 22, 30},
              std::tuple<QByteArray, int, int>{QByteArray("PK\x01\x02"), 24, 46}}) {
            for (qsizetype at = zip.indexOf(mark); at >= 0; at = zip.indexOf(mark, at + 4)) {
                if (zip.mid(at + nameAt, name.size()) == name) {
                    zip.replace(at + sizeAt, 4, QByteArray(little, 4));
                    ++patched;
                }
            }
        }
        ASSERT_EQ(patched, 2);
        file.seek(0);
        file.write(zip);
    }
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(bomb)) << book.ErrorText().toStdString();
    ExcelSheet sheet;
    EXPECT_FALSE(book.ReadSheet(0, sheet));
    EXPECT_EQ(book.ErrorText(), "The MS Excel file is damaged: the part xl/worksheets/sheet1.xml unpacks to more "
                                "than 512 MB.");

    // An entity used many times: no part may declare a document type, so nothing expands.
    const QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>";
    QByteArray uses = "<sst" + kNs + "><si><t>";
    for (int i = 0; i < 1000; ++i)
        uses += "&a;";
    uses += "</t></si></sst>";
    ExcelWorkbook entities;
    EXPECT_FALSE(entities.Open(Write("entities.xlsx", Package("", dtd + uses))));
    EXPECT_TRUE(entities.ErrorText().contains("xl/sharedStrings.xml")) << entities.ErrorText().toStdString();
    EXPECT_TRUE(entities.ErrorText().contains("a document type declaration is not allowed"))
        << entities.ErrorText().toStdString();

    // Rows without numbers are counted against the limit.
    ExcelWorkbook rows;
    ASSERT_TRUE(rows.Open(Write("rows.xlsx", Package("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"))));
    EXPECT_FALSE(rows.ReadSheet(0, sheet));
    EXPECT_EQ(rows.ErrorText(), "The MS Excel file is damaged: the sheet Data has more than 1048576 rows.");
}

TEST_F(ExcelReaderTest, ReportsProgressAndStopsWhenAsked)
{
    QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Plot number</t></is></c></row>";
    for (int r = 2; r <= 40000; ++r)
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>P%1</t></is></c></row>").arg(r).toUtf8();
    ExcelWorkbook book;
    ASSERT_TRUE(book.Open(Write("long.xlsx", Package(rows))));
    ExcelSheet sheet;
    std::vector<std::pair<qint64, qint64>> calls;
    EXPECT_TRUE(book.ReadSheet(0, sheet, [&calls](qint64 done, qint64 total) {
        calls.emplace_back(done, total);
        return true;
    }));
    EXPECT_EQ(sheet.RowCount(), 40000);
    ASSERT_FALSE(calls.empty());
    EXPECT_GT(calls.front().second, calls.front().first);
    EXPECT_FALSE(book.ReadSheet(0, sheet, [](qint64, qint64) { return false; }));
    EXPECT_EQ(book.ErrorText(), "The reading of the sheet Data was stopped.");
    EXPECT_EQ(sheet.RowCount(), 0);
}

TEST_F(ExcelReaderTest, RefusesXlsFilesWhoseStructureDoesNotAddUp)
{
    // Damaged copies of Workbook.xls that FreeXL opens without a complaint (make-fixtures.sh).
    const std::pair<const char*, const char*> fixtures[] = {
        {"Truncated.xls", "a sector chain leaves the file"},
        {"BadSectorChain.xls", "a sector chain leaves the file"},
        {"BadRecordLength.xls", "a record runs past the end of the workbook stream"},
    };
    for (const auto& [name, reason] : fixtures) {
        ExcelWorkbook book;
        EXPECT_FALSE(book.Open(Fixture(name))) << name;
        EXPECT_EQ(book.ErrorText(), QStringLiteral("The MS Excel 97-2003 file is damaged or cannot be read: %1.")
                                        .arg(QLatin1String(reason)))
            << name;
    }

    QFile file(Fixture("Workbook.xls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    QString reason;
    EXPECT_TRUE(xls::CheckStructure(sound, reason)) << reason.toStdString();
    const auto with = [&sound](qsizetype at, quint32 value) {
        QByteArray bytes = sound;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // The fixture: 512-byte sectors, its directory in sectors 11 and 12, the workbook
    // stream (3376 bytes) in the mini stream.
    const std::pair<QByteArray, const char*> cases[] = {
        {sound.left(100), "the file is shorter than its header"},
        {with(512 + 4 * 12, 11), "a sector chain runs in a loop"},
        {with(0x2C, 0xFFFF), "the allocation table is larger than the file"},
        {with(0x30, 5000), "a sector chain leaves the file"},
        {with(12 * 512 + 128 + 0x78, 3968), "a stream is longer than its sectors"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_FALSE(xls::CheckStructure(bytes, reason)) << expected;
        EXPECT_EQ(reason, QLatin1String(expected));
    }
}

} // namespace
