// The window-placement record of the profile: 44 bytes, little-endian, eleven 32-bit
// signed fields (length, flags, show state, minimised and maximised positions, normal
// rectangle), and applying and reading it for the main window and the child frames.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;
class CChildFrame;

struct WindowPlacement {
    static constexpr int kSize = 44;
    enum ShowCmd : int32_t { kNormal = 1, kMinimized = 2, kMaximized = 3, kShow = 5, kShowNoActivate = 8 };

    int32_t length = kSize;
    int32_t flags = 0;
    int32_t showCmd = kNormal;
    int32_t minX = 0, minY = 0;
    int32_t maxX = 0, maxY = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    QRect Normal() const { return QRect(left, top, right - left, bottom - top); }
    void SetNormal(const QRect& r);

    QByteArray ToBytes() const;
    // A record of exactly 44 bytes; nothing otherwise.
    static std::optional<WindowPlacement> FromBytes(const QByteArray& bytes);

    // Profile value of a section; nothing when missing or not 44 bytes long.
    static std::optional<WindowPlacement> Read(const QString& section, const QString& key);
    bool Write(const QString& section, const QString& key) const;
};

// The main window's placement at start: a stored width or height of 500 pixels or less
// is replaced (left 0, right 1024 / top 0, bottom 800) and then maximised, each test
// apart; nothing stored gives 0, 0, 1024, 800, maximised.
WindowPlacement MainFramePlacementAtStart(const std::optional<WindowPlacement>& stored);

// A top-level window's placement (its restored rectangle and show state).
WindowPlacement GetWindowPlacement(const QWidget& window);
void SetWindowPlacement(QWidget& window, const WindowPlacement& placement);

// A child frame's placement in the MDI area.
WindowPlacement GetChildPlacement(const CChildFrame& frame);
bool SetChildPlacement(CChildFrame& frame, const WindowPlacement& placement);

// Places a new child frame from "PlacementSplittedFrame" / "PlacementSingleFrame" of the
// view class's section, with "LastWindowState" of "Settings" as its show state when
// asked; a stored placement outside the MDI area gives the default placement. Unless
// silent, failures are reported. True when a placement was applied.
bool RestoreChildFramePlacement(CChildFrame& frame, bool split, const QString& viewClassName,
                                bool silent, bool useLastWindowState);
