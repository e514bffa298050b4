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

// A top-level window placed with room for a frame: when it shows without one (no window
// manager draws frames), it takes the intended rectangle fitted into the screen without
// that room, or the whole free area when it is maximised.
void RefitWhenShownWithoutFrame(QWidget& window, const QRect& intended);

// The window a dialog or box opens over: its parent's window; without a parent the active
// window, else the program's main window (none: the screen).
QWidget* OwnerWindow(const QWidget& dialog);

// Places a dialog that is about to show: fitted to the screen, and centred over its owner
// window unless it was moved on purpose. The position is explicit, so a window manager
// keeps it rather than placing the window by a rule of its own.
void PlaceOverOwner(QWidget& dialog, bool movedOnPurpose);

} // namespace ui
