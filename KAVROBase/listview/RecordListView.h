// The list view that every table's list plugs into: one row per record of its record set,
// drawn and driven by CListViewFunctions. A table's list view derives from it, adds its
// columns in its constructor (m_list.AddColumn) and names its record set (ListRecordset);
// paint, size, keys, wheel, clicks, the scroll bar and the shared list commands are
// handled here.
#pragma once

#include "ListState.h"
#include "framework/View.h"

#include <QRegion>
#include <QString>

class CKAVROBaseDoc;
class QScrollBar;

// Command numbers of the list views.
namespace listcmd {
enum : int {
    ID_DOWN = 32824, ID_UP = 32825, ID_PAGE_DOWN = 32826, ID_PAGE_UP = 32827,
    ID_RECORD_FIRST = 59648, ID_RECORD_LAST = 59649, ID_RECORD_NEXT = 59650, ID_RECORD_PREV = 59651,
    ID_JUMP = 33038, ID_JUMP_REPEAT = 33039,
    ID_NO_FILTER = 32885, ID_DELETE_RECORD = 32809, ID_TOGGLE_SELECTION = 33148,
    ID_SELECT_ALL = 32960, ID_DESELECT_ALL = 32961,
    ID_DELETE_ALL_SHOWN = 33017, ID_STANDARD_FILTER = 33238, ID_EXTENDED_FILTER = 32912,
    ID_NEW_RECORD = 32810, ID_COPY_RECORD = 32808, ID_SEARCH = 32962, ID_SEARCH_NEXT = 32963,
    ID_SEARCH_PREV = 33509, ID_SORT = 32910, ID_RANDOM_SELECTION = 33165,
};
}

class CRecordListView : public CView {
    Q_OBJECT
public:
    explicit CRecordListView(QWidget* parent = nullptr);
    ~CRecordListView() override;

    ListState m_list;

    CKAVROBaseDoc* Doc() const;

    // --- what the engine asks of its view ---
    // The client area without the scroll bar, in the view's coordinates.
    QRect ListClientRect() const;
    void InvalidateAll();
    void InvalidateBand(int top, int bottom);
    // What was invalidated since the last paint.
    const QRegion& PendingRepaint() const { return m_dirty; }
    void SetVScrollInfo(const ScrollInfo& info);
    void ShowVScrollBar();
    QScrollBar* VScrollBar() const { return m_bar; }
    // The thumb position while dragged (the track position of the scroll information).
    int TrackPosition() const;

    // True when a move of the list's set is refused: the table's form view holds unsaved
    // edits (or, with anyTable, any table has them). Unless silent the document says which.
    bool MoveBlocked(bool silent, bool anyTable = false) const;

    // First shown: the set is opened when closed and the first page is built.
    void OnInitialUpdate() override;
    // Hints of the other views about this list's table: the list follows the record
    // named in the hint (or replays a move by a distance).
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    // Activated, the list's frame takes the list's caption (when it has one).
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

protected:
    // The document's record set this list shows.
    virtual dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) = 0;
    // Only some lists make new and copied records.
    virtual bool NewAndCopyEnabled() const { return false; }

    // The frame's title while the list is active; empty: the title stays.
    void SetCaption(QString caption) { m_caption = std::move(caption); }
    // The main frame's command a double click sends (the table's form view); 0: none.
    // leftButtonOnly: only a double click of the left button sends it.
    void SetDoubleClickCommand(int command, bool leftButtonOnly = false)
    {
        m_doubleClickCommand = command;
        m_doubleClickLeftOnly = leftButtonOnly;
    }
    // The hint the random selection sends; 0: CH_EDIT_MANY.
    void SetRandomSelectionHint(int hint) { m_randomSelectionHint = hint; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // Registers a command handler; a database failure in it is shown, never thrown on.
    void OnCommand(int id, Handler handler);

private:
    void RegisterCommands();
    void RandomSelection();
    void OnScrollAction(int action);
    bool Ready() const;

    QScrollBar* m_bar = nullptr;
    QRegion m_dirty;
    dao::Bookmark m_searchBookmark = 0;
    bool m_applyingScroll = false;
    QString m_caption;
    int m_doubleClickCommand = 0;
    bool m_doubleClickLeftOnly = false;
    int m_randomSelectionHint = 0;
};
