// Relevé data sheets: one A4 page per relevé with its header, its plot's site data, its
// species counts, indices and covers, and its species list in two columns of 50.
// Compiling reads the database into the report table (row r = the r-th relevé) while the
// progress dialog runs; drawing reads nothing but that table, so the preview can be paged
// and printed without the database. Drawing units are 0.01 mm from a sheet's top left
// corner, y downwards.
#pragma once

#include <QString>
#include <array>

class CRelevesFormView;
class CTableau;
class QPainter;
class QPrinter;

namespace releve_reports {

// The report-table columns of the 40 sheet texts, in the order DrawDataSheet takes them.
extern const int kSheetColumns[40];
using SheetTexts = std::array<QString, 40>;

// Commands 33724 (with the confirmation dialog) and 33725 (without it).
void PrintDataSheetsReleves(CRelevesFormView& view, bool showDialog);

enum class CompileResult { Completed, Stopped, NoRecord };
// Fills the report table with the current relevé or every relevé of the view's filter;
// long value of cell (0, 0) is the number of sheets compiled.
CompileResult CompileDataSheets(CRelevesFormView& view, bool onlyCurrent, CTableau& report);

// The 40 texts of row r of the report table.
SheetTexts SheetTextsOfRow(const CTableau& report, int row);
// Draws one sheet at (x, y); the layout table holds the species count in the long value
// of (0, 0), the names in column 6 and the covers in column 53.
void DrawDataSheet(QPainter& painter, double x, double y, const SheetTexts& texts, const CTableau& layout);
// Draws sheet `sheet` (from 0) of the report table at the painter's origin.
void PaintDataSheet(QPainter& painter, int sheet, const CTableau& report);
// One page per compiled sheet.
void PrintDataSheets(QPrinter& printer, const CTableau& report);

} // namespace releve_reports
