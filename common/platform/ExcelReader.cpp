#include "ExcelReader.h"

#include "ReaderProcess.h"
#include "reader/XlsBook.h"
#include "XlsxReader.h"

#include <QFile>
#include <algorithm>
#include <exception>
#include <new>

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

// An .xls file is read by FreeXL in a reader process, started at the opening and again after
// a read that ended it.
struct ExcelWorkbook::Impl {
    Format format = Format::None;
    std::unique_ptr<xlsx::Package> package;
    QString path;
    std::unique_ptr<reader::Process> xls;
    QStringList xlsSheets;

    bool StartXls(QString& error);
    bool ReadXls(int index, xlsx::Grid& rows, int& columns, QString& error, const ExcelProgress& progress);
};

bool ExcelWorkbook::Impl::StartXls(QString& error)
{
    xls = std::make_unique<reader::Process>(QStringLiteral("xls"), path);
    QByteArray answer;
    if (!xls->Start(answer, error))
        return false;
    QDataStream in(answer);
    in.setVersion(reader::kStreamVersion);
    in >> xlsSheets;
    return true;
}

ExcelWorkbook::ExcelWorkbook() = default;
ExcelWorkbook::~ExcelWorkbook() = default;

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
        m_error = reader::XlsOutOfMemory();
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
    case Format::Xls:
        impl->path = path;
        if (!impl->StartXls(m_error))
            return false;
        break;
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
        m_error = reader::XlsOutOfMemory();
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
    const auto fail = [&](const QString& reason) {
        error = reason;
        rows.clear();
        columns = 0;
        return false;
    };
    if (!xls->IsRunning() && !StartXls(error))
        return fail(error);
    reader::Frame request(reader::Kind::ReadSheet);
    request.Stream() << qint32(index);
    if (!xls->Send(request, error))
        return fail(error);
    for (;;) {
        reader::Kind kind = reader::Kind::Failed;
        QByteArray fields;
        if (!xls->Receive(kind, fields, error))
            return fail(error);
        QDataStream in(fields);
        in.setVersion(reader::kStreamVersion);
        switch (kind) {
        case reader::Kind::Cells: {
            qint64 done = 0, total = 0;
            quint32 count = 0;
            in >> done >> total >> count;
            if (progress && total > 0 && !progress(done, total)) {
                // The reader is ended; the next read starts another.
                xls->Stop();
                return fail(QStringLiteral("The reading of the sheet was stopped."));
            }
            for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
                qint32 row = 0;
                quint16 column = 0;
                ExcelCell cell;
                in >> row >> column >> cell;
                auto& cells = rows[row];
                if (cells.size() <= column)
                    cells.resize(column + 1);
                cells[column] = std::move(cell);
                if (row == 0)
                    columns = std::max(columns, column + 1);
            }
            break;
        }
        case reader::Kind::Done:
            return true;
        case reader::Kind::Failed:
            return fail(reader::FailedReason(fields));
        default:
            xls->Stop();
            return fail(QStringLiteral("The file %1 cannot be read: the reader's answer is broken.").arg(path));
        }
    }
}
