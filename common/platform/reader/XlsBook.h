// An .xls workbook read through FreeXL in this process: what the reader process runs (and the
// fuzz target calls). The programs read .xls files through ExcelWorkbook, which runs this in
// the reader process.
#pragma once

#include "platform/ExcelReader.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace reader {

class XlsBook {
public:
    XlsBook() = default;
    ~XlsBook();
    XlsBook(const XlsBook&) = delete;
    XlsBook& operator=(const XlsBook&) = delete;

    // Checks the file's structure, then opens it with FreeXL. False with the reason.
    bool Open(const QString& path, QString& error);
    const QStringList& SheetNames() const { return m_sheets; }

    // Each cell of the sheet that holds something, row by row, as ExcelWorkbook delivers it
    // (rows below the keyword row only up to its last column); progress every 1024 rows.
    using CellSink = std::function<void(int row, int column, ExcelCell&& cell)>;
    bool ReadSheet(int index, const CellSink& sink, const ExcelProgress& progress, QString& error);

private:
    bool OpenFile(const QString& path, QString& error);
    bool ReadCells(int index, const CellSink& sink, const ExcelProgress& progress, QString& error);

    const void* m_xls = nullptr;
    QStringList m_sheets;
};

// The text of a failure for lack of memory.
QString XlsOutOfMemory();

} // namespace reader
