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

void FitToScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    // Before its first showing a window knows no frame: a title bar and borders are
    // reserved as a window manager draws them.
    QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = QMargins(4, 30, 4, 4);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    const QRect now = window.geometry();
    const QRect fit = FitInto(now, room);
    if (fit.size() != now.size())
        window.resize(fit.size().expandedTo(window.minimumSize()));
    if (fit.topLeft() != now.topLeft())
        window.move(fit.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace ui
