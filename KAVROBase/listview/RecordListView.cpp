#include "RecordListView.h"
#include "ListViewFunctions.h"
#include "ListViewFunctionsBB.h"
#include "ListHints.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "schema/Recordsets.h"
#include "platform/Host.h"
#include "tableau/Zelle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

using namespace listcmd;

CRecordListView::CRecordListView(QWidget* parent) : CView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->hide();
    connect(m_bar, &QScrollBar::actionTriggered, this, &CRecordListView::OnScrollAction);
    RegisterCommands();
}

CRecordListView::~CRecordListView() = default;

CKAVROBaseDoc* CRecordListView::Doc() const { return qobject_cast<CKAVROBaseDoc*>(GetDocument()); }

bool CRecordListView::Ready() const
{
    return m_list.m_pSet && m_list.m_pSet->IsOpen();
}

bool CRecordListView::MoveBlocked(bool silent, bool anyTable) const
{
    const CDocument* doc = GetDocument();
    if (!doc)
        return false;
    if (anyTable)
        return doc->HasUnsavedChanges(silent);
    const CTableGuard* guard = doc->Guard(m_list.m_pSet);
    return guard && !guard->Allow(silent);
}

namespace {

// Runs an engine call; a database failure is shown instead of leaving the event handler.
template <class F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

} // namespace

void CRecordListView::OnCommand(int id, Handler handler)
{
    CView::OnCommand(id, [handler = std::move(handler)] { Guarded(handler); });
}

void CRecordListView::RegisterCommands()
{
    auto nav = [this](int key, bool anyTableSilent) {
        return [this, key, anyTableSilent] {
            const bool blocked = anyTableSilent ? MoveBlocked(true, true) : MoveBlocked(false);
            CListViewFunctions::NavigateByKey(key, this, m_list, blocked);
        };
    };
    OnCommand(ID_DOWN, nav(VK_DOWN, true));
    OnCommand(ID_UP, nav(VK_UP, true));
    OnCommand(ID_PAGE_DOWN, nav(VK_NEXT, true));
    OnCommand(ID_PAGE_UP, nav(VK_PRIOR, true));
    OnCommand(ID_RECORD_FIRST, nav(VK_HOME, false));
    OnCommand(ID_RECORD_LAST, nav(VK_END, false));
    OnCommand(ID_RECORD_NEXT, nav(VK_DOWN, false));
    OnCommand(ID_RECORD_PREV, nav(VK_UP, false));
    OnCommand(ID_JUMP, [this] { CListViewFunctions::JumpDialog(this, m_list, MoveBlocked(true, true)); });
    OnCommand(ID_JUMP_REPEAT, [this] { CListViewFunctions::RepeatJump(this, m_list, MoveBlocked(true, true)); });

    OnCommand(ID_NO_FILTER, [this] { CListViewFunctions::RemoveFilter(this, m_list); });
    OnCommand(ID_DELETE_RECORD, [this] { CListViewFunctions::DeleteCurrentRecord(this, m_list); });
    OnCommand(ID_TOGGLE_SELECTION, [this] { CListViewFunctions::ToggleSelection(this, m_list); });
    OnCommand(ID_SELECT_ALL, [this] {
        CZelle hint;
        CListViewFunctions::SetSelectionOfAll(true, this, m_list, hint);
    });
    OnCommand(ID_DESELECT_ALL, [this] {
        CZelle hint;
        CListViewFunctions::SetSelectionOfAll(false, this, m_list, hint);
    });

    OnCommand(ID_DELETE_ALL_SHOWN, [this] { CListViewFunctionsBB::DeleteAllShownRecords(this, m_list); });
    OnCommand(ID_STANDARD_FILTER, [this] { CListViewFunctionsBB::ApplyStandardFilter(this, m_list); });
    OnCommand(ID_EXTENDED_FILTER, [this] { CListViewFunctionsBB::ApplyExtendedFilter(this, m_list); });
    OnCommand(ID_NEW_RECORD, [this] { CListViewFunctionsBB::NewOrCopyRecord(3, this, m_list); });
    OnCommand(ID_COPY_RECORD, [this] { CListViewFunctionsBB::NewOrCopyRecord(2, this, m_list); });
    auto newCopyState = [this](CCmdUI& ui) { ui.Enable(NewAndCopyEnabled()); };
    OnUpdateCommand(ID_NEW_RECORD, newCopyState);
    OnUpdateCommand(ID_COPY_RECORD, newCopyState);
    OnCommand(ID_SEARCH, [this] { CListViewFunctionsBB::Search(this, m_list, m_searchBookmark); });
    OnCommand(ID_SEARCH_NEXT, [this] { CListViewFunctionsBB::SearchNext(this, m_list, m_searchBookmark); });
    OnCommand(ID_SEARCH_PREV, [this] { CListViewFunctionsBB::SearchPrevious(this, m_list, m_searchBookmark); });
    OnCommand(ID_SORT, [this] { CListViewFunctionsBB::Sort(this, m_list); });
    OnCommand(ID_RANDOM_SELECTION, [this] { RandomSelection(); });
}

void CRecordListView::RandomSelection()
{
    if (!Ready() || m_list.m_pSet->GetRecordCount() == 0 || MoveBlocked(false))
        return;
    dao::Recordset& set = *m_list.m_pSet;
    auto second = schema::CreateRecordset(set.ClassName());
    if (!second)
        return;
    CListViewFunctions::TrySetBookmark(set, m_list.varSelectedRow);
    const int32_t id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    if (!CCommonFunctions::RandomSelection(set, *second))
        return;
    // The marks changed in many rows: back on the record, the page read again.
    if (!FindRecordById(set, id, false) && (set.IsBOF() || set.IsEOF()) && set.GetRecordCount() > 0)
        set.MoveFirst();
    if (set.GetRecordCount() > 0 && !set.IsBOF() && !set.IsEOF())
        m_list.varSelectedRow = set.GetBookmark();
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
    CListViewFunctions::Broadcast(this, m_list, m_randomSelectionHint ? m_randomSelectionHint : CH_EDIT_MANY);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- what the engine asks of its view ---

QRect CRecordListView::ListClientRect() const
{
    QRect r = rect();
    if (!m_bar->isHidden())
        r.setRight(r.right() - m_bar->width());
    return r;
}

void CRecordListView::InvalidateAll()
{
    m_dirty += rect();
    update();
}

void CRecordListView::InvalidateBand(int top, int bottom)
{
    const QRect band(0, top, width(), bottom - top);
    m_dirty += band;
    update(band);
}

void CRecordListView::SetVScrollInfo(const ScrollInfo& info)
{
    m_applyingScroll = true;
    const QSignalBlocker block(m_bar);
    // The bar's positions run from nMin to nMax - nPage + 1.
    const int page = std::max(1, info.nPage);
    m_bar->setRange(info.nMin, std::max(info.nMin, info.nMax - page + 1));
    m_bar->setPageStep(page);
    m_bar->setSingleStep(1);
    m_bar->setValue(info.nPos);
    m_applyingScroll = false;
}

void CRecordListView::ShowVScrollBar()
{
    if (m_bar->isHidden()) {
        m_bar->show();
        const int w = m_bar->sizeHint().width();
        m_bar->setGeometry(width() - w, 0, w, height());
    }
}

int CRecordListView::TrackPosition() const { return m_bar->sliderPosition(); }

void CRecordListView::OnScrollAction(int action)
{
    if (m_applyingScroll || !Ready())
        return;
    int code = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    if (MoveBlocked(true)) {
        // The table's form view holds unsaved edits: the bar stays where the list is.
        m_bar->setSliderPosition(m_list.m_scrollInfo.nPos);
        return;
    }
    m_list.m_scrollInfo.nTrackPos = m_bar->sliderPosition();
    Guarded([&] { CListViewFunctions::OnVScroll(code, this, m_list); });
    if (code != SB_THUMBTRACK)
        m_bar->setSliderPosition(m_list.m_scrollInfo.nPos);
}

// --- framework ---

void CRecordListView::OnInitialUpdate()
{
    CKAVROBaseDoc* doc = Doc();
    if (doc && !m_list.m_pSet)
        m_list.m_pSet = ListRecordset(*doc);
    if (!m_list.m_pSet)
        return;
    try {
        if (!m_list.m_pSet->IsOpen())
            m_list.m_pSet->Open();
        if (m_list.m_pSet->GetRecordCount() > 0 && !m_list.m_pSet->IsBOF() && !m_list.m_pSet->IsEOF())
            m_list.varSelectedRow = m_list.m_pSet->GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
}

void CRecordListView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (sender == this || !pHint || !Ready() || !pHint->IsRecordsetClass(m_list.m_pSet->ClassName())
        || MoveBlocked(true))
        return;
    dao::Recordset& set = *m_list.m_pSet;
    switch (hint) {
    case CH_MOVE:
        if (pHint->m_nCode == kKeyMoveByCount) {
            listhints::ReplayCount(this, m_list, pHint->m_nCount);
            return;
        }
        [[fallthrough]];
    case CH_FILTER:
    case CH_SORT:
    case CH_KEY:
    case CH_EDIT_ONE:
    case CH_EDIT_MANY:
    case CH_COPY:
    case CH_DEL: {
        // Follow the sender's record: by [ID], else where the shared set stands.
        if (set.GetRecordCount() == 0) {
            CListViewFunctions::RefreshAfterMove(false, true, this, m_list);
            return;
        }
        try {
            if (pHint->m_nRecordID < 0 || !FindRecordById(set, pHint->m_nRecordID, false))
                if (set.IsBOF() || set.IsEOF())
                    set.MoveFirst();
            const bool sameRecord = m_list.varSelectedRow && *m_list.varSelectedRow == set.GetBookmark();
            m_list.varSelectedRow = set.GetBookmark();
            const bool full = hint != CH_MOVE || !sameRecord;
            if (hint != CH_MOVE)
                m_list.varFirstVisibleRow.reset();
            CListViewFunctions::RefreshAfterMove(false, full, this, m_list);
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
        }
        return;
    }
    default:
        return;
    }
}

void CRecordListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    CListViewFunctions::DrawList(painter, event->rect(), palette(), m_list.m_tabLayout, m_list.m_tabRows,
                                 m_list.m_nRowsPerPage - 1, m_list.m_nRowHeight, m_list.m_nLastColumn,
                                 m_list.m_lRecordCount);
    m_dirty = QRegion();
}

void CRecordListView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    const int w = m_bar->sizeHint().width();
    m_bar->setGeometry(width() - w, 0, w, height());
    if (Ready() && !MoveBlocked(true))
        Guarded([this] { CListViewFunctions::RecalcRowsPerPage(this, m_list); });
}

void CRecordListView::keyPressEvent(QKeyEvent* event)
{
    // The keys of the list's accelerators, then every other key as it comes.
    switch (event->key()) {
    case Qt::Key_Down: RunCommand(ID_DOWN); return;
    case Qt::Key_Up: RunCommand(ID_UP); return;
    case Qt::Key_PageDown: RunCommand(ID_PAGE_DOWN); return;
    case Qt::Key_PageUp: RunCommand(ID_PAGE_UP); return;
    case Qt::Key_Home: RunCommand(ID_RECORD_FIRST); return;
    case Qt::Key_End: RunCommand(ID_RECORD_LAST); return;
    case Qt::Key_ScrollLock:
        CListViewFunctions::SetScrollLock(!CListViewFunctions::ScrollLockOn());
        break;
    default: break;
    }
    if (Ready())
        Guarded([this] { CListViewFunctions::NavigateByKey(VK_OTHER, this, m_list, MoveBlocked(true)); });
}

void CRecordListView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    RunCommand(delta < 0 ? ID_DOWN : ID_UP);
    event->accept();
}

void CRecordListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !Ready())
        return;
    const QPoint p = event->position().toPoint();
    Guarded([&] { CListViewFunctions::SelectRowAtPoint(p.x(), p.y(), MoveBlocked(false, true), this, m_list); });
}

void CRecordListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_doubleClickCommand != 0 && (!m_doubleClickLeftOnly || event->button() == Qt::LeftButton))
        if (CWorkspace* app = CWorkspace::Get(); app && app->MainFrame())
            app->MainFrame()->SendCommand(m_doubleClickCommand);
    CView::mouseDoubleClickEvent(event);
}

void CRecordListView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate && !m_caption.isEmpty())
        if (CMDIChildWnd* frame = GetParentFrame())
            frame->setWindowTitle(m_caption);
    CView::OnActivateView(activate, activated, deactivated);
}
