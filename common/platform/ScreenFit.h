// Windows and dialogs fit the room the screen leaves them: a size stored on a larger screen
// or fixed for a large one shrinks, and the window moves back inside.
#pragma once

#include <QRect>

class QWidget;

namespace ui {

// The rectangle r, its size bounded by room's and moved to lie inside room.
QRect FitInto(const QRect& r, const QRect& room);

// A top-level window's geometry (without its frame) fitted, with the frame, into the
// available geometry of the window's screen.
QRect FitOnScreen(const QWidget& window, const QRect& geometry);

// Fits a top-level window, with its frame, into the available geometry of its screen.
void FitToScreen(QWidget& window);

} // namespace ui
