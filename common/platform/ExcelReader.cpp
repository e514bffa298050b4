#include "ExcelReader.h"

#include "XlsStructure.h"
#include "XlsxReader.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <freexl.h>

namespace {

const ExcelCell kEmptyCell;

enum class Format { None, Xlsx, Xls };

// The format by the file's first bytes: a zip archive or an OLE compound file.
Format SniffFormat(const QByteArray& head)
{
    if (head.startsWith(QByteArray("PK\x03\x04", 4)) || head.startsWith(QByteArray("PK\x05\x06", 4)))
        return Format::Xlsx;
    if (head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return Format::Xls;
    return Format::None;
}

const QString kOutOfMemory = QStringLiteral("There is not enough memory to read the MS Excel file.");

QString XlsProblem(int code)
{
    return QStringLiteral("The MS Excel 97-2003 file is damaged or cannot be read (FreeXL error %1).")
        .arg(code);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ExcelSheet

const ExcelCell& ExcelSheet::Cell(int row, int column) const
{
    const auto it = m_rows.find(row);
    if (it == m_rows.end() || column < 0 || column >= static_cast<int>(it->second.size()))
        return kEmptyCell;
    return it->second[column];
}

QStringList ExcelSheet::RowTexts(int row) const
{
    QStringList texts;
    texts.reserve(m_columns);
    for (int column = 0; column < m_columns; ++column)
        texts.append(Cell(row, column).text);
    return texts;
}

namespace {
bool HoldsText(const std::vector<ExcelCell>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const ExcelCell& c) { return !c.text.isEmpty(); });
}
} // namespace

bool ExcelSheet::IsEmptyRow(int row) const
{
    const auto it = m_rows.find(row);
    return it == m_rows.end() || !HoldsText(it->second);
}

int ExcelSheet::NextFilledRow(int row) const
{
    for (auto it = m_rows.upper_bound(row); it != m_rows.end(); ++it) {
        if (HoldsText(it->second))
            return it->first;
    }
    return RowCount();
}

bool ExcelSheet::IsTextColumn(int column) const
{
    return column < 0 || column >= static_cast<int>(m_textColumns.size()) || m_textColumns[column];
}

// ---------------------------------------------------------------------------------------------
// ExcelWorkbook

struct ExcelWorkbook::Impl {
    Format format = Format::None;
    std::unique_ptr<xlsx::Package> package;
    const void* xls = nullptr;
    QStringList xlsSheets;

    ~Impl()
    {
        if (xls)
            freexl_close(xls);
    }

    bool ReadXls(int index, xlsx::Grid& rows, int& columns, QString& error, const ExcelProgress& progress);
};

ExcelWorkbook::ExcelWorkbook() = default;
ExcelWorkbook::~ExcelWorkbook() = default;

QString ExcelWorkbook::LimitCellText(const QString& text)
{
    if (text.size() <= kMaxCellLength)
        return text;
    int length = kMaxCellLength;
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

QString ExcelWorkbook::NumberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15).toUpper();
}

bool ExcelWorkbook::IsOpen() const
{
    return d && d->format != Format::None;
}

void ExcelWorkbook::Close()
{
    d.reset();
}

bool ExcelWorkbook::Open(const QString& path)
{
    try {
        return OpenFile(path);
    } catch (const std::bad_alloc&) {
        m_error = kOutOfMemory;
    } catch (const std::exception& e) {
        m_error = QStringLiteral("The MS Excel file cannot be read: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    Close();
    return false;
}

bool ExcelWorkbook::OpenFile(const QString& path)
{
    Close();
    m_error.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The file %1 cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray head = file.read(8);
    file.close();

    auto impl = std::make_unique<Impl>();
    impl->format = SniffFormat(head);
    switch (impl->format) {
    case Format::None:
        m_error = QStringLiteral("The file %1 is not a MS Excel workbook.").arg(path);
        return false;
    case Format::Xlsx:
        impl->package = std::make_unique<xlsx::Package>();
        if (!impl->package->Open(path, m_error))
            return false;
        break;
    case Format::Xls: {
        // FreeXL trusts the file's structure: it is checked first.
        {
            QFile whole(path);
            if (!whole.open(QIODevice::ReadOnly)) {
                m_error = QStringLiteral("The file %1 cannot be opened: %2").arg(path, whole.errorString());
                return false;
            }
            const uchar* bytes = whole.size() > 0 ? whole.map(0, whole.size()) : nullptr;
            QString reason;
            if (!bytes || !xls::CheckStructure(QByteArrayView(bytes, whole.size()), reason)) {
                m_error = QStringLiteral("The MS Excel 97-2003 file is damaged or cannot be read: %1.")
                              .arg(bytes ? reason : whole.errorString());
                return false;
            }
        }
        const QByteArray local = QFile::encodeName(path);
        const int rc = freexl_open(local.constData(), &impl->xls);
        if (rc != FREEXL_OK) {
            m_error = XlsProblem(rc);
            return false;
        }
        unsigned int info = 0;
        if (freexl_get_info(impl->xls, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
            info == FREEXL_BIFF_OBFUSCATED) {
            m_error = QStringLiteral("The MS Excel file %1 is protected by a password.").arg(path);
            return false;
        }
        unsigned int count = 0;
        const int rcCount = freexl_get_info(impl->xls, FREEXL_BIFF_SHEET_COUNT, &count);
        if (rcCount != FREEXL_OK) {
            m_error = XlsProblem(rcCount);
            return false;
        }
        for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
            const char* name = nullptr;
            const int rcName = freexl_get_worksheet_name(impl->xls, static_cast<unsigned short>(i), &name);
            if (rcName != FREEXL_OK) {
                m_error = XlsProblem(rcName);
                return false;
            }
            impl->xlsSheets.append(QString::fromUtf8(name ? name : ""));
        }
        break;
    }
    }
    d = std::move(impl);
    return true;
}

QStringList ExcelWorkbook::SheetNames() const
{
    if (!IsOpen())
        return {};
    return d->format == Format::Xlsx ? d->package->SheetNames() : d->xlsSheets;
}

bool ExcelWorkbook::ReadSheet(const QString& name, ExcelSheet& sheet, const ExcelProgress& progress)
{
    const int index = SheetNames().indexOf(name);
    if (IsOpen() && index < 0) {
        m_error = QStringLiteral("The workbook has no sheet %1.").arg(name);
        return false;
    }
    return ReadSheet(index, sheet, progress);
}

bool ExcelWorkbook::ReadSheet(int index, ExcelSheet& sheet, const ExcelProgress& progress)
{
    try {
        return ReadSheetCells(index, sheet, progress);
    } catch (const std::bad_alloc&) {
        m_error = kOutOfMemory;
    } catch (const std::exception& e) {
        m_error = QStringLiteral("The MS Excel file cannot be read: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    sheet = ExcelSheet();
    return false;
}

bool ExcelWorkbook::ReadSheetCells(int index, ExcelSheet& sheet, const ExcelProgress& progress)
{
    m_error.clear();
    sheet = ExcelSheet();
    if (!IsOpen()) {
        m_error = QStringLiteral("No MS Excel file is open.");
        return false;
    }
    const QStringList names = SheetNames();
    if (index < 0 || index >= names.size()) {
        m_error = QStringLiteral("The workbook has no sheet number %1.").arg(index + 1);
        return false;
    }
    xlsx::Grid rows;
    int columns = 0;
    const bool ok = d->format == Format::Xlsx ? d->package->ReadSheet(index, rows, columns, m_error, progress)
                                              : d->ReadXls(index, rows, columns, m_error, progress);
    if (!ok)
        return false;
    sheet.m_name = names[index];
    sheet.m_rows = std::move(rows);
    sheet.m_columns = columns;
    // Text columns in one pass over the cells below the keyword row.
    sheet.m_textColumns.assign(columns, true);
    std::vector<bool> decided(columns, false);
    for (auto it = sheet.m_rows.upper_bound(0); it != sheet.m_rows.end(); ++it) {
        const auto& cells = it->second;
        for (int c = 0; c < static_cast<int>(cells.size()) && c < columns; ++c) {
            if (!decided[c] && cells[c].kind != ExcelCellKind::Empty && !cells[c].text.isEmpty()) {
                decided[c] = true;
                sheet.m_textColumns[c] = cells[c].kind == ExcelCellKind::Text;
            }
        }
    }
    return true;
}

bool ExcelWorkbook::Impl::ReadXls(int index, xlsx::Grid& rows, int& columns, QString& error,
                                  const ExcelProgress& progress)
{
    rows.clear();
    columns = 0;
    int rc = freexl_select_active_worksheet(xls, static_cast<unsigned short>(index));
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(xls, &rowCount, &columnCount);
    if (rc != FREEXL_OK) {
        error = XlsProblem(rc);
        return false;
    }
    rowCount = std::min<unsigned int>(rowCount, xlsx::kMaxRows);
    // The keyword row sets the width of the rows below it.
    unsigned int width = columnCount;
    for (unsigned int r = 0; r < rowCount; ++r) {
        if (progress && r % 1024 == 1023 && !progress(r, rowCount)) {
            error = QStringLiteral("The reading of the sheet was stopped.");
            rows.clear();
            columns = 0;
            return false;
        }
        if (r == 1)
            width = static_cast<unsigned int>(columns);
        for (unsigned short c = 0; c < width; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(xls, r, c, &value);
            if (rc != FREEXL_OK) {
                error = XlsProblem(rc);
                rows.clear();
                columns = 0;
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
            if (cell.kind == ExcelCellKind::Empty)
                continue;
            auto& cells = rows[static_cast<int>(r)];
            if (cells.size() <= c)
                cells.resize(c + 1);
            cells[c] = std::move(cell);
            if (r == 0)
                columns = qMax(columns, c + 1);
        }
    }
    return true;
}
