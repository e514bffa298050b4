// The Office Open XML side of ExcelWorkbook: the package's relationships, the workbook's
// sheet list, shared strings, the number formats that mark dates, and the sheets' cells.
#pragma once

#include "ExcelReader.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

class QuaZip;

namespace xlsx {

using Grid = std::vector<std::vector<ExcelCell>>;

// Excel's limits of a sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

class Package {
public:
    Package();
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // Opens the zip and reads the workbook, its shared strings and its styles.
    bool Open(const QString& path, QString& error);

    QStringList SheetNames() const;

    // Reads the cells of the sheet at index; columns receives the sheet's column count.
    bool ReadSheet(int index, Grid& rows, int& columns, QString& error);

private:
    struct Sheet {
        QString name;
        QString part;
    };

    bool ReadPart(const QString& part, QByteArray& data, QString& error);
    QHash<QString, QString> Relationships(const QString& part, QString& error,
                                          QHash<QString, QString>* types = nullptr);
    bool ReadWorkbook(const QString& part, QString& error);
    bool ReadSharedStrings(const QString& part, QString& error);
    bool ReadStyles(const QString& part, QString& error);
    bool IsDateStyle(int style) const;

    std::unique_ptr<QuaZip> m_zip;
    QVector<Sheet> m_sheets;
    QStringList m_strings;          // shared strings
    QVector<bool> m_dateStyles;     // per cell style: its number format shows a date or time
    bool m_date1904 = false;
};

// Parses a cell reference ("B3") into a 0-based row and column; false when it is none or
// lies beyond Excel's limits.
bool ParseCellReference(const QString& reference, int& row, int& column);

// True when a number format code shows a date or a time.
bool IsDateFormatCode(const QString& code);

// The text of a date serial: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or "HH:mm:ss".
QString DateSerialText(double serial, bool date1904 = false);
// The serial of a date text of that form; false when the text is none.
bool DateTextSerial(const QString& text, double& serial);

} // namespace xlsx
