// Fuzz target of the workbook reader: any bytes as a file (seeds: the .xlsx and .xls
// fixtures), opened and every sheet read. The reader must neither crash, read out of
// bounds nor throw; a sheet it delivers keeps to its own dimensions. An .xls file is read
// with the code that the reader process runs (its structure check and FreeXL), here in this
// process, so that what FreeXL does with it is seen.
#include "platform/ExcelReader.h"
#include "platform/reader/XlsBook.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.xlsx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (size >= 8 && std::memcmp(data, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0) {
        reader::XlsBook xls;
        QString error;
        if (!xls.Open(path, error))
            return 0;
        for (int i = 0; i < xls.SheetNames().size(); ++i) {
            xls.ReadSheet(
                i,
                [](int row, int column, ExcelCell&& cell) {
                    if (row < 0 || row >= 1048576 || column < 0 || column >= 16384
                        || cell.text.size() > ExcelWorkbook::kMaxCellLength)
                        std::abort();
                },
                {}, error);
        }
        return 0;
    }
    ExcelWorkbook book;
    if (!book.Open(path))
        return 0;
    const QStringList names = book.SheetNames();
    for (int i = 0; i < names.size(); ++i) {
        ExcelSheet sheet;
        if (!book.ReadSheet(i, sheet))
            continue;
        if (sheet.ColumnCount() < 0 || sheet.ColumnCount() > 16384 || sheet.RowCount() > 1048576)
            std::abort();
        for (int row = 0; row < sheet.RowCount(); row = sheet.NextFilledRow(row)) {
            for (int column = 0; column < sheet.ColumnCount(); ++column) {
                if (sheet.Cell(row, column).text.size() > ExcelWorkbook::kMaxCellLength)
                    std::abort();
            }
        }
    }
    return 0;
}
