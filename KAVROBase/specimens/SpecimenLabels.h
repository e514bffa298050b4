// Herbarium labels: the texts of one label per specimen of a filter, gathered from the
// specimen, its species record, relevé, plot and habitat, and their drawing, six labels
// to an A4 page in 0.01 mm (two columns, three rows, with optional cutting marks).
// Gathering and drawing are apart, so a test can check the texts and the page geometry.
#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class CHabitatsSet;
class QPainter;
class QPrinter;

namespace specimens {

// The printing switches of the view.
struct LabelOptions {
    bool cuttingMarks = true;
    int leftBorder = 350;   // 0.01 mm
};

// The texts of one label, by the label table's column number (0 to 48).
using LabelTexts = std::array<QString, 49>;

// The default titles of the labels.
QString DefaultTitle(int index);

// The responsible person of the relevé the criterion names; none when there is none.
std::optional<QString> ReleveResponsiblePerson(const QString& criterion);
// Opens the plot's habitat records on the one nearest to the date (else on the last);
// false when the plot has none.
bool OpenNearestHabitat(CHabitatsSet& habitats, const QString& plot, const QString& date);

// One label per record of the filter, in the order of sort. Empty after the message
// "No record selected." when the filter holds none.
std::vector<LabelTexts> GatherLabels(const QString& filter, const QString& sort);

// Pages of n labels (six a page).
int LabelPageCount(int labels);
// Left and top of label i on its page, in 0.01 mm from the page's top left corner.
QPointF LabelTopLeft(int index, int leftBorder);

// Draws page (from 0) of the labels on a painter whose units are 0.01 mm from the
// page's top left corner.
void PaintLabelPage(QPainter& painter, int page, const std::vector<LabelTexts>& labels, const LabelOptions& options);
// Draws the labels on the printer's pages, each page from the paper's corner.
void PrintLabels(QPrinter& printer, const std::vector<LabelTexts>& labels, const LabelOptions& options);
// Draws one label with its top left corner at (x, y), y growing downwards, in 0.01 mm.
void DrawHerbariumLabel(QPainter& painter, double x, double y, const LabelTexts& texts);

} // namespace specimens
