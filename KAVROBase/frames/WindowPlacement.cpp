#include "WindowPlacement.h"

#include "ChildFrame.h"
#include "workspace/Workspace.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "platform/ScreenFit.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <QtEndian>

void WindowPlacement::SetNormal(const QRect& r)
{
    left = r.left();
    top = r.top();
    right = r.left() + r.width();
    bottom = r.top() + r.height();
}

QByteArray WindowPlacement::ToBytes() const
{
    const int32_t fields[11] = {length, flags, showCmd, minX, minY, maxX, maxY,
                                left, top, right, bottom};
    QByteArray bytes(kSize, '\0');
    for (int i = 0; i < 11; ++i)
        qToLittleEndian<int32_t>(fields[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<WindowPlacement> WindowPlacement::FromBytes(const QByteArray& bytes)
{
    if (bytes.size() != kSize)
        return std::nullopt;
    int32_t f[11];
    for (int i = 0; i < 11; ++i)
        f[i] = qFromLittleEndian<int32_t>(bytes.constData() + 4 * i);
    WindowPlacement p;
    p.length = f[0];
    p.flags = f[1];
    p.showCmd = f[2];
    p.minX = f[3];
    p.minY = f[4];
    p.maxX = f[5];
    p.maxY = f[6];
    p.left = f[7];
    p.top = f[8];
    p.right = f[9];
    p.bottom = f[10];
    return p;
}

std::optional<WindowPlacement> WindowPlacement::Read(const QString& section, const QString& key)
{
    return FromBytes(Profile().GetBinary(section, key));
}

bool WindowPlacement::Write(const QString& section, const QString& key) const
{
    return Profile().WriteBinary(section, key, ToBytes());
}

WindowPlacement MainFramePlacementAtStart(const std::optional<WindowPlacement>& stored)
{
    if (!stored) {
        WindowPlacement p;
        p.showCmd = WindowPlacement::kMaximized;
        p.SetNormal(QRect(0, 0, 1024, 800));
        return p;
    }
    WindowPlacement p = *stored;
    if (p.right - p.left <= 500) {
        p.showCmd = WindowPlacement::kMaximized;
        p.left = 0;
        p.right = 1024;
    }
    if (p.bottom - p.top <= 500) {
        p.showCmd = WindowPlacement::kMaximized;
        p.top = 0;
        p.bottom = 800;
    }
    return p;
}

namespace {

int32_t ShowCmdOf(const QWidget& w)
{
    if (w.isMinimized())
        return WindowPlacement::kMinimized;
    if (w.isMaximized())
        return WindowPlacement::kMaximized;
    return WindowPlacement::kNormal;
}

} // namespace

WindowPlacement GetWindowPlacement(const QWidget& window)
{
    WindowPlacement p;
    p.showCmd = ShowCmdOf(window);
    const QRect normal = window.normalGeometry();
    p.SetNormal(normal.isValid() ? normal : window.geometry());
    return p;
}

void SetWindowPlacement(QWidget& window, const WindowPlacement& placement)
{
    window.setWindowState(Qt::WindowNoState);
    // A placement stored on a larger screen is fitted into this one.
    window.setGeometry(ui::FitOnScreen(window, placement.Normal()));
    ui::RefitWhenShownWithoutFrame(window, placement.Normal());
    switch (placement.showCmd) {
    case WindowPlacement::kMaximized:
        window.showMaximized();
        break;
    case WindowPlacement::kMinimized:
        window.showMinimized();
        break;
    case 0:   // hide
        window.hide();
        break;
    default:
        window.showNormal();
        break;
    }
}

WindowPlacement GetChildPlacement(const CChildFrame& frame)
{
    WindowPlacement p;
    p.showCmd = ShowCmdOf(frame);
    p.SetNormal(frame.NormalGeometry());
    return p;
}

namespace {

// True when the frame or another shown frame of its MDI area is maximised: the area
// maximises the frame it activates while the frame active before was maximised.
bool AreaShowsMaximized(const CChildFrame& frame)
{
    if (frame.isMaximized())
        return true;
    if (const QMdiArea* area = frame.mdiArea())
        for (const QMdiSubWindow* w : area->subWindowList())
            if (w != &frame && !w->isHidden() && w->isMaximized())
                return true;
    return false;
}

} // namespace

bool SetChildPlacement(CChildFrame& frame, const WindowPlacement& placement)
{
    const QRect r = placement.Normal();
    if (r.width() <= 0 || r.height() <= 0)
        return false;
    // Shown without a state of its own (5, 8), a frame keeps the area's maximised state.
    const bool maximizedArea = AreaShowsMaximized(frame);
    if (frame.isMaximized() || frame.isMinimized())
        frame.showNormal();
    // A placement of a larger main window: the frame shrinks to the area; where it stands
    // stays, for the caller's check of the placement.
    const QMdiArea* area = frame.mdiArea();
    const QSize room = area ? area->viewport()->size() : QSize();
    frame.setGeometry(room.isValid() ? QRect(r.topLeft(), r.size().boundedTo(room)) : r);
    switch (placement.showCmd) {
    case WindowPlacement::kMaximized:
        frame.showMaximized();
        break;
    case WindowPlacement::kMinimized:
        frame.showMinimized();
        break;
    case 0:
        frame.hide();
        break;
    case WindowPlacement::kShow:
    case WindowPlacement::kShowNoActivate:
        if (maximizedArea)
            frame.showMaximized();
        else
            frame.show();
        break;
    default:
        frame.show();
        break;
    }
    return true;
}

bool RestoreChildFramePlacement(CChildFrame& frame, bool split, const QString& viewClassName,
                                bool silent, bool useLastWindowState)
{
    const int lastState = Profile().GetInt("Settings", "LastWindowState",
                                                                   WindowPlacement::kMaximized);
    if (auto stored = WindowPlacement::Read(
            viewClassName, split ? "PlacementSplittedFrame" : "PlacementSingleFrame")) {
        WindowPlacement p = *stored;
        p.showCmd = useLastWindowState ? lastState : WindowPlacement::kShowNoActivate;
        if (!SetChildPlacement(frame, p)) {
            if (!silent)
                ui::Message("Error 145879: Window placement is invalid.");
        } else {
            const WindowPlacement back = GetChildPlacement(frame);
            const QMdiArea* area = frame.mdiArea();
            // The main window lays out the bars of the frame's view first.
            if (QLayout* layout = frame.window()->layout())
                layout->activate();
            const QSize client = area ? area->viewport()->size() : QSize();
            if (back.left >= 0 && back.left < back.right && back.left <= client.width()
                && back.top >= 0 && back.top < back.bottom && back.top <= client.height() - 110)
                return true;
            if (!silent)
                ui::Message("Error 145881: Window placement is invalid.");
        }
    }
    WindowPlacement p;
    p.maxX = -4;
    p.maxY = -30;
    p.SetNormal(QRect(0, 0, viewClassName == "CRelevesFormView" ? 1150 : 1024, 600));
    p.showCmd = useLastWindowState ? lastState : WindowPlacement::kShow;
    if (SetChildPlacement(frame, p))
        return true;
    if (!silent)
        ui::Message("Error 145880: Window placement is invalid.");
    return false;
}
