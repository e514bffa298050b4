// Small .xlsx packages built by tests for the forms of cells and the damages that
// LibreOffice does not write.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace test {

// Writes a zip of the given parts (name -> content); false when it cannot.
bool WriteZip(const QString& path, const std::map<QString, QByteArray>& parts);

// The namespaces of a SpreadsheetML root element.
extern const QByteArray kSheetNs;

// The parts of a workbook with one sheet "Data" (and a chart sheet "Chart", left out by
// readers) whose sheet data is sheetData.
std::map<QString, QByteArray> OneSheetPackage(const QByteArray& sheetData,
                                              const QByteArray& sharedStrings = QByteArray(),
                                              const QByteArray& styles = QByteArray());

} // namespace test
