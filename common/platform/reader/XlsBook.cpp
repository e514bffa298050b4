/*
 * Opens an .xls workbook with FreeXL and hands its cells to a callback as ExcelCell values. Open
 * must succeed before ReadSheet: it fills the FreeXL handle and the list of sheet names, and
 * ReadSheet checks its index against both. The two public calls are shells that turn exceptions
 * into an error text, while OpenFile and ReadCells do the work. The handle stays open between
 * sheets and is closed by the destructor.
 */
#include "XlsBook.h"

#include "platform/XlsStructure.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <algorithm>
#include <exception>
#include <freexl.h>
#include <new>

namespace reader {

namespace {

QString XlsProblem(int code)
{
    return QStringLiteral("The MS Excel 97-2003 file is damaged or cannot be read (FreeXL error %1).")
        .arg(code);
}

QString Unreadable(const std::exception& e)
{
    return QStringLiteral("The MS Excel file cannot be read: %1").arg(QString::fromLocal8Bit(e.what()));
}

} // namespace

QString XlsOutOfMemory()
{
    // The literal's data is built at compile time, so making this text needs no heap memory at the
    // moment when memory has run out.
    return QStringLiteral("There is not enough memory to read the MS Excel file.");
}

XlsBook::~XlsBook()
{
    // A handle can be set even though Open returned false, for example for a file protected by a
    // password, so it is released here and not on the failure paths.
    if (m_xls)
        freexl_close(m_xls);
}

bool XlsBook::Open(const QString& path, QString& error)
{
    // bad_alloc is caught first because it derives from std::exception and would otherwise end in
    // the general message.
    try {
        if (OpenFile(path, error))
            return true;
    } catch (const std::bad_alloc&) {
        error = XlsOutOfMemory();
    } catch (const std::exception& e) {
        error = Unreadable(e);
    }
    // OpenFile may fail after some names were appended. With the list emptied, ReadCells refuses
    // every index.
    m_sheets.clear();
    return false;
}

bool XlsBook::OpenFile(const QString& path, QString& error)
{
    // FreeXL trusts the file's structure: it is checked first.
    {
        // The inner block ends the mapping and closes this handle before FreeXL opens the file by
        // its path.
        QFile whole(path);
        if (!whole.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("The file %1 cannot be opened: %2").arg(path, whole.errorString());
            return false;
        }
        // An empty file is not mapped; it leaves bytes null and is refused below like a failed
        // mapping.
        const uchar* bytes = whole.size() > 0 ? whole.map(0, whole.size()) : nullptr;
        QString reason;
        if (!bytes || !xls::CheckStructure(QByteArrayView(bytes, whole.size()), reason)) {
            error = QStringLiteral("The MS Excel 97-2003 file is damaged or cannot be read: %1.")
                        .arg(bytes ? reason : whole.errorString());
            return false;
        }
    }
    const QByteArray local = QFile::encodeName(path);
    const int rc = freexl_open(local.constData(), &m_xls);
    if (rc != FREEXL_OK) {
        error = XlsProblem(rc);
        return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(m_xls, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        error = QStringLiteral("The MS Excel file %1 is protected by a password.").arg(path);
        return false;
    }
    unsigned int count = 0;
    const int rcCount = freexl_get_info(m_xls, FREEXL_BIFF_SHEET_COUNT, &count);
    if (rcCount != FREEXL_OK) {
        error = XlsProblem(rcCount);
        return false;
    }
    // FreeXL takes the sheet number as an unsigned short. The second limit ends the loop after
    // number 65535, before the cast could wrap round to 0.
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        const int rcName = freexl_get_worksheet_name(m_xls, static_cast<unsigned short>(i), &name);
        if (rcName != FREEXL_OK) {
            error = XlsProblem(rcName);
            return false;
        }
        // A sheet without a name still gets an entry, so that a position in m_sheets equals
        // FreeXL's sheet number.
        m_sheets.append(QString::fromUtf8(name ? name : ""));
    }
    return true;
}

bool XlsBook::ReadSheet(int index, const CellSink& sink, const ExcelProgress& progress, QString& error)
{
    try {
        return ReadCells(index, sink, progress, error);
    } catch (const std::bad_alloc&) {
        error = XlsOutOfMemory();
    } catch (const std::exception& e) {
        error = Unreadable(e);
    }
    return false;
}

bool XlsBook::ReadCells(int index, const CellSink& sink, const ExcelProgress& progress, QString& error)
{
    // Indexes count from 0, but the message counts from 1: index 3 is reported as sheet number 4.
    if (!m_xls || index < 0 || index >= m_sheets.size()) {
        error = QStringLiteral("The workbook has no sheet number %1.").arg(index + 1);
        return false;
    }
    // The dimensions and cell values below refer to the active worksheet, so the selection must
    // come first.
    int rc = freexl_select_active_worksheet(m_xls, static_cast<unsigned short>(index));
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(m_xls, &rowCount, &columnCount);
    if (rc != FREEXL_OK) {
        error = XlsProblem(rc);
        return false;
    }
    // Rows beyond kMaxRows are left out without an error, and progress receives the reduced total.
    rowCount = std::min<unsigned int>(rowCount, xlsx::kMaxRows);
    // The keyword row sets the width of the rows below it.
    unsigned int width = columnCount;
    // One past the last filled column of row 0; it grows only while that row is read.
    int columns = 0;
    for (unsigned int r = 0; r < rowCount; ++r) {
        // The first call comes at r = 1023, the next at 2047; a sheet of fewer than 1024 rows
        // makes none.
        if (progress && r % 1024 == 1023 && !progress(r, rowCount)) {
            error = QStringLiteral("The reading of the sheet was stopped.");
            return false;
        }
        // If row 0 has cells in columns 0, 1 and 4, columns is 5 and later rows are read from 0 to
        // 4. If row 0 is empty, the width becomes 0 and no later cell is delivered.
        if (r == 1)
            width = static_cast<unsigned int>(columns);
        for (unsigned short c = 0; c < width; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(m_xls, r, c, &value);
            if (rc != FREEXL_OK) {
                error = XlsProblem(rc);
                return false;
            }
            ExcelCell cell;
            switch (value.type) {
            case FREEXL_CELL_INT:
                cell.kind = ExcelCellKind::Number;
                cell.number = value.value.int_value;
                cell.text = ExcelWorkbook::NumberText(cell.number);
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = ExcelCellKind::Number;
                cell.number = value.value.double_value;
                cell.text = ExcelWorkbook::NumberText(cell.number);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                cell.kind = ExcelCellKind::Text;
                cell.text = ExcelWorkbook::LimitCellText(
                    QString::fromUtf8(value.value.text_value ? value.value.text_value : ""));
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell.kind = ExcelCellKind::Date;
                cell.text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
                xlsx::DateTextSerial(cell.text, cell.number);
                break;
            default:
                break;
            }
            // A cell still Empty here neither reaches the sink nor widens the keyword row.
            if (cell.kind == ExcelCellKind::Empty)
                continue;
            if (r == 0)
                columns = std::max(columns, c + 1);
            // Cells go out as they are read, so a later failure returns false after the sink has
            // already received the earlier ones.
            sink(static_cast<int>(r), c, std::move(cell));
        }
    }
    return true;
}

} // namespace reader
