#include "ScreenFit.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

QRect FitInto(const QRect& r, const QRect& room)
{
    if (!room.isValid())
        return r;
    const int w = std::min(r.width(), room.width());
    const int h = std::min(r.height(), room.height());
    const int x = std::clamp(r.x(), room.left(), room.left() + room.width() - w);
    const int y = std::clamp(r.y(), room.top(), room.top() + room.height() - h);
    return QRect(x, y, w, h);
}

namespace {

// The frame a window manager draws around a window; before its first showing a window
// knows none, so a title bar and borders are reserved.
QMargins FrameOf(const QWidget& window)
{
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    return frame.isNull() ? QMargins(4, 30, 4, 4) : frame;
}

QRect RoomOf(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().marginsRemoved(FrameOf(window)) : QRect();
}

} // namespace

QRect FitOnScreen(const QWidget& window, const QRect& geometry)
{
    return FitInto(geometry, RoomOf(window));
}

void FitToScreen(QWidget& window)
{
    const QRect room = RoomOf(window);
    if (!room.isValid())
        return;
    const QMargins frame = FrameOf(window);
    const QRect now = window.geometry();
    const QRect fit = FitInto(now, room);
    if (fit.size() != now.size())
        window.resize(fit.size().expandedTo(window.minimumSize()));
    if (fit.topLeft() != now.topLeft())
        window.move(fit.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace ui
