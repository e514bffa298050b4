// Whether a widget shows a text whole at its own font: captions of labels, buttons, check
// boxes and group boxes, and the texts of fields. The room is the part of the widget that
// its style gives the text (frames, margins, indicators and arrows taken off), the need is
// the text's advance in the widget's font metrics.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace test {

// The pixels a widget gives the text it shows; -1 for a widget that shows no text of its own.
int TextRoom(const QWidget* w);
// The pixels a text needs in the widget.
int TextNeed(const QWidget* w, const QString& text);
// Empty when the widget shows the text whole; else what is cut and by how much.
QString CutText(const QWidget* w, const QString& text);
// The same for the text the widget shows now (caption, title, field text).
QString CutOwnText(const QWidget* w);
// Every visible widget under root (root included) whose own text is cut.
QStringList CutTexts(const QWidget* root);

} // namespace test
