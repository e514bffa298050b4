// Reading MS Excel workbooks for the record imports: .xlsx and .xlsm (Office Open XML,
// read with QuaZip and QXmlStreamReader) and .xls (BIFF, read with FreeXL). Read only.
//
// A workbook lists its worksheets in workbook order (chart sheets are left out). A sheet is
// read from cell A1 as rows of cells; row 0 is the sheet's first row, which the imports take
// as the keyword row, and a row holds only the columns of the keyword row (cells beyond its
// last cell are ignored, so a stray cell in column XFD costs nothing). Only rows that hold
// cells are stored: reading costs in proportion to the cells the file holds. Each cell
// carries its kind and a text:
//   Text     the text, cut to kMaxCellLength (254) UTF-16 units, never inside a surrogate
//            pair; nothing else is changed (no trimming)
//   Number   the value written locale-free with 15 significant digits ("1250", "12.5",
//            "0.1", "-3", "1E+20")
//   Boolean  "TRUE" or "FALSE" (only .xlsx cells of boolean type; .xls booleans and
//            LibreOffice's .xlsx booleans arrive as the numbers 1 and 0)
//   Date     a number in a date or time format: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or
//            "HH:mm:ss"
//   Error    the error's text, such as "#DIV/0!" (.xlsx only)
//   Empty    an empty text
// Formula cells of .xlsx deliver their stored result; FreeXL does not read formula results,
// so formula cells of an .xls file read as empty.
//
// Text columns: the old import read only columns that its provider typed as text. Here a
// column is a text column when its first non-empty cell below the keyword row is a Text
// cell; a column without any non-empty cell below the keyword row is a text column too.
//
// A file that is not a workbook, or is damaged (not a zip, no workbook part, bad XML, a
// document type declaration, a part that unpacks to more than 512 MB, a cell reference or
// a row beyond Excel's limits, an .xls file whose compound-document structure does not add
// up), fails with a readable reason in ErrorText(). No exception leaves the reader: running
// out of memory is reported as a failure too.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

enum class ExcelCellKind { Empty, Text, Number, Boolean, Date, Error };

// Called now and then while a sheet is read with the part done so far (done of total);
// returning false stops the read.
using ExcelProgress = std::function<bool(qint64 done, qint64 total)>;

struct ExcelCell {
    ExcelCellKind kind = ExcelCellKind::Empty;
    QString text;           // as described above
    double number = 0.0;    // Number: the value; Boolean: 1 or 0; Date: the date serial
};

// The cells of one sheet, rows 0..RowCount()-1 by columns 0..ColumnCount()-1.
class ExcelSheet {
public:
    QString Name() const { return m_name; }
    // Up to the last row that holds a cell; rows between are empty.
    int RowCount() const { return m_rows.empty() ? 0 : m_rows.rbegin()->first + 1; }
    // The columns of the keyword row: up to its last cell.
    int ColumnCount() const { return m_columns; }

    // The cell; an empty cell outside the sheet.
    const ExcelCell& Cell(int row, int column) const;
    // The texts of one row, ColumnCount() of them.
    QStringList RowTexts(int row) const;
    // True when no cell of the row holds anything.
    bool IsEmptyRow(int row) const;
    // The first row after row that is not empty; RowCount() when there is none.
    int NextFilledRow(int row) const;
    // True when the column is a text column (rule above).
    bool IsTextColumn(int column) const;

private:
    friend class ExcelWorkbook;
    QString m_name;
    std::map<int, std::vector<ExcelCell>> m_rows;   // rows that hold a cell
    std::vector<bool> m_textColumns;                // per column of the keyword row
    int m_columns = 0;
};

class ExcelWorkbook {
public:
    static constexpr int kMaxCellLength = 254;

    ExcelWorkbook();
    ~ExcelWorkbook();
    ExcelWorkbook(const ExcelWorkbook&) = delete;
    ExcelWorkbook& operator=(const ExcelWorkbook&) = delete;

    // Opens the workbook; the format is taken from the file's content, not its extension.
    // False with ErrorText() when the file cannot be read or is not a workbook.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const;

    // The worksheets' names in workbook order.
    QStringList SheetNames() const;

    // Reads a sheet by its index in SheetNames() or by its name (exact). False with
    // ErrorText() when there is no such sheet, the sheet is damaged or progress stopped it.
    bool ReadSheet(int index, ExcelSheet& sheet, const ExcelProgress& progress = {});
    bool ReadSheet(const QString& name, ExcelSheet& sheet, const ExcelProgress& progress = {});

    // Why the last call failed.
    QString ErrorText() const { return m_error; }

    // Cuts a text to kMaxCellLength, not inside a surrogate pair.
    static QString LimitCellText(const QString& text);
    // The locale-free text of a number cell.
    static QString NumberText(double value);

private:
    bool OpenFile(const QString& path);
    bool ReadSheetCells(int index, ExcelSheet& sheet, const ExcelProgress& progress);

    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_error;
};
