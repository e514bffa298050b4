// The Office Open XML side of ExcelWorkbook: the package's relationships, the workbook's
// sheet list, shared strings, the number formats that mark dates, and the sheets' cells.
#pragma once

#include "ExcelReader.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <map>
#include <memory>
#include <vector>

class QuaZip;
class QXmlStreamReader;

namespace xlsx {

// The rows that hold a cell, by row number; a row holds cells up to its last one.
using Grid = std::map<int, std::vector<ExcelCell>>;

// Excel's limits of a sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// The largest unpacked part read. Real sheets stay far below it; a zip bomb (a sheet of a
// few megabytes that inflates to gigabytes) is refused at this size, not when memory ends.
constexpr qint64 kMaxPartSize = qint64(512) * 1024 * 1024;

class PartStream;

class Package {
public:
    Package();
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // Opens the zip and reads the workbook, its shared strings and its styles.
    bool Open(const QString& path, QString& error);

    QStringList SheetNames() const;

    // Reads the cells of the sheet at index; columns receives the keyword row's width.
    // Stops with an error when progress returns false.
    bool ReadSheet(int index, Grid& rows, int& columns, QString& error, const ExcelProgress& progress);

private:
    struct Sheet {
        QString name;
        QString part;
    };

    // Opens a part as a stream; false with the error when it is missing or too large.
    bool OpenPart(const QString& part, PartStream& stream, QString& error);
    // After parsing a part: the error of the stream or of the XML, if any.
    bool PartResult(const QString& part, PartStream& stream, const QXmlStreamReader& xml, QString& error);
    // Opens a part and hands each node of its XML to onNode; then the part's result.
    template <class OnNode>
    bool ReadPart(const QString& part, QString& error, OnNode onNode);
    QHash<QString, QString> Relationships(const QString& part, QString& error,
                                          QHash<QString, QString>* types = nullptr);
    bool ReadWorkbook(const QString& part, QString& error);
    bool ReadSharedStrings(const QString& part, QString& error);
    bool ReadStyles(const QString& part, QString& error);
    bool IsDateStyle(int style) const;

    std::unique_ptr<QuaZip> m_zip;
    QVector<Sheet> m_sheets;
    // Shared strings, one after another in one text: a table of many tiny strings costs
    // four bytes an item, not a string object each.
    QString m_stringText;
    std::vector<quint32> m_stringEnds;  // end of each item in m_stringText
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
