#include "ScreenFit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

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

namespace {

// Calls then once the window is first exposed, with the frame its window manager drew
// around it by then (none without a window manager).
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget& window, std::function<void(QWidget&, const QMargins&)> then)
        : QObject(window.windowHandle()), m_window(&window), m_then(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !handle || !handle->isExposed())
            return false;
        handle->removeEventFilter(this);
        deleteLater();
        if (m_window)
            m_then(*m_window, handle->frameMargins());
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void(QWidget&, const QMargins&)> m_then;
};

} // namespace

void RefitWhenShownWithoutFrame(QWidget& window, const QRect& intended)
{
    window.winId();   // the native window, whose exposure is watched
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new FirstExposure(window, [intended](QWidget& w, const QMargins& frame) {
            if (!frame.isNull() || !w.screen())
                return;
            const QRect room = w.screen()->availableGeometry();
            w.setGeometry(w.isMaximized() ? room : FitInto(intended, room));
        }));
}

QWidget* OwnerWindow(const QWidget& dialog)
{
    if (const QWidget* parent = dialog.parentWidget())
        return parent->window();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (active && active != &dialog)
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &dialog && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void PlaceOverOwner(QWidget& dialog, bool movedOnPurpose)
{
    const QRect room = RoomOf(dialog);
    if (!room.isValid())
        return;
    // The room leaves space for the frame; the frame's top-left is what a move places.
    const QMargins frame = FrameOf(dialog);
    QRect r = dialog.geometry();
    if (r.width() > room.width() || r.height() > room.height()) {
        dialog.resize(r.size().boundedTo(room.size()).expandedTo(dialog.minimumSize()));
        r.setSize(dialog.size());
    }
    if (!movedOnPurpose) {
        const QWidget* owner = OwnerWindow(dialog);
        const QRect over = owner && owner->isVisible() ? owner->geometry() : room;
        r.moveCenter(over.center());
    }
    const QRect fit = FitInto(r, room);
    dialog.move(fit.topLeft() - QPoint(frame.left(), frame.top()));
    // Once the frame the window manager really drew is known, a window whose frame reaches
    // past the screen's free area moves back inside it, and shrinks where it must.
    if (QWindow* handle = dialog.windowHandle(); handle && !handle->isExposed()) {
        handle->installEventFilter(new FirstExposure(dialog, [](QWidget& w, const QMargins& frame) {
            if (!frame.isNull() && !w.isMaximized())
                FitToScreen(w);
        }));
    }
}

} // namespace ui
