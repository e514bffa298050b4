// Photograph sheets: one A4 page per selected photograph, with the species name and its
// family as heading, the picture 14 cm wide, and below it the photographer, the source,
// the full taxon name, the plot's place and the taxon's traits. Gathering and drawing are
// apart, so a test can check the texts and the pages.
#pragma once

#include <QString>
#include <array>
#include <vector>

class QPainter;
class QPrinter;

namespace photos {

// The texts of one sheet by the print table's column (4 date, 6 species name, 8 country,
// 9 administration unit, 11 locality, 12 collection number, 13 image file, 14 family,
// 15 photographer, 16 source, 17 full taxon name, 18-23 altitude, plant height and plant
// width (mean, span), 24-26 grazing value, grazing status, succession, 27 life form,
// 28 duration).
using SheetTexts = std::array<QString, 29>;

// One sheet per record of [Photographs] whose [Selection] is true, in the order of sort;
// empty after "No record selected." when none is selected.
std::vector<SheetTexts> GatherSheets(const QString& sort);

// Draws one sheet on a painter whose units are 0.01 mm from the page's top left corner,
// y growing downwards, with its top at y0.
void DrawPhotographSheet(QPainter& painter, const SheetTexts& sheet, double y0);
// Draws the sheets on the printer's pages, one a page.
void PrintSheets(QPrinter& printer, const std::vector<SheetTexts>& sheets);

} // namespace photos
