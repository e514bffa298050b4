// The child frame of every view: a table's form view alone or beside its list view in a
// splitter, a question before closing with pending changes, the start panel back when
// the last frame closes, and the frame's and view's placements in the view class's
// profile section when the frame goes.
#pragma once

#include "WindowPlacement.h"
#include "framework/MDIChildWnd.h"

#include <QRect>
#include <functional>

class QSplitter;

class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CChildFrame();
    ~CChildFrame() override;

    bool OnCreateClient(CCreateContext& context) override;
    bool OnClose() override;

    QSplitter* Splitter() const { return m_splitter; }
    bool IsSplit() const { return m_splitter != nullptr; }
    // The rectangle of the frame when neither maximised nor minimised.
    QRect NormalGeometry() const;

    // Writes the placements (once; at the close or at the destruction).
    void StorePlacements();

    // The default width of the left pane for a split form view slot; 0: never split.
    static int SplitWidth(int slot);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void NoteNormalGeometry();

    QSplitter* m_splitter = nullptr;
    QRect m_normal;
    bool m_stored = false;
    bool m_reopenStartPanel = false;
};
