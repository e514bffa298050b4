#include "MDIFrameWnd.h"

#include "DocTemplate.h"
#include "Document.h"
#include "MDIChildWnd.h"
#include "View.h"
#include "WinApp.h"
#include "platform/Host.h"
#include "platform/ScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

// A button that comes with neither text nor picture still shows: a framed blank square of the
// toolbar's 16 x 16 button size.
QIcon BlankButtonIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(1, 1, 13, 13);
    return QIcon(pixmap);
}

const char* const kCommandId = "kavroCommandId";
const char* const kWindowListEntry = "kavroWindowListEntry";
const char* const kPlacing = "kavroPlacing";

int CommandOf(const QAction* action)
{
    const QVariant v = action->property(kCommandId);
    return v.isValid() ? v.toInt() : 0;
}

// The window commands of the MDI area.
constexpr int kWindowNew = 57648;
constexpr int kWindowCascade = 57650;
constexpr int kWindowTileHorizontal = 57651;
constexpr int kWindowTileVertical = 57652;

// Tiles the child frames that are neither hidden nor minimised, the active one first.
// Horizontal: columns of frames stacked top to bottom, as many columns as the whole square
// root of their number; vertical: rows of frames side by side likewise. The frames left
// over go to the last columns (rows).
void TileChildFrames(QMdiArea& area, Qt::Orientation orientation)
{
    // The activation history ends with the active frame.
    std::vector<QMdiSubWindow*> frames;
    const QList<QMdiSubWindow*> history = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        auto* child = qobject_cast<CMDIChildWnd*>(*it);
        if (!(*it)->isHidden() && !(*it)->isMinimized() && !(child && child->IsClosing()))
            frames.push_back(*it);
    }
    const int n = static_cast<int>(frames.size());
    if (n == 0)
        return;
    const QRect client = area.viewport()->rect();
    const bool horizontal = orientation == Qt::Horizontal;
    const int lines = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    const int across = horizontal ? client.width() : client.height();   // the lines share this
    const int along = horizontal ? client.height() : client.width();    // a line's frames share this
    int index = 0;
    for (int line = 0; line < lines; ++line) {
        const int count = n / lines + (line >= lines - n % lines ? 1 : 0);
        const int a0 = across * line / lines;
        const int a1 = across * (line + 1) / lines;
        for (int k = 0; k < count; ++k, ++index) {
            const int b0 = along * k / count;
            const int b1 = along * (k + 1) / count;
            QMdiSubWindow* frame = frames[static_cast<size_t>(index)];
            if (frame->isMaximized())
                frame->showNormal();
            frame->setGeometry(horizontal ? QRect(a0, b0, a1 - a0, b1 - b0) : QRect(b0, a0, b1 - b0, a1 - a0));
        }
    }
}

// Cascades the frames that are neither hidden nor minimised, the active one last and on
// top: each one a title bar further right and down, all of one size that leaves room for
// the steps (a view's own size hint may be small, an analysis view's is).
void CascadeChildFrames(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> frames;
    const QList<QMdiSubWindow*> history = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (QMdiSubWindow* w : history) {
        auto* child = qobject_cast<CMDIChildWnd*>(w);
        if (!w->isHidden() && !w->isMinimized() && !(child && child->IsClosing()))
            frames.push_back(w);
    }
    const int n = static_cast<int>(frames.size());
    if (n == 0)
        return;
    const QRect client = area.viewport()->rect();
    const int step = std::max(16, area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frames.back()));
    const int w = std::max(client.width() - (n - 1) * step, std::min(client.width(), 320));
    const int h = std::max(client.height() - (n - 1) * step, std::min(client.height(), 240));
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow* frame = frames[static_cast<size_t>(k)];
        if (frame->isMaximized())
            frame->showNormal();
        const int x = std::min(k * step, std::max(0, client.width() - w));
        const int y = std::min(k * step, std::max(0, client.height() - h));
        frame->setGeometry(QRect(x, y, w, h));
        frame->raise();
    }
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd(QWidget* parent) : QMainWindow(parent)
{
    m_mdiArea = new QMdiArea(this);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (m_followDepth > 0)
            return;
        if (auto* child = qobject_cast<CMDIChildWnd*>(w))
            SettleActiveView(child, nullptr);
        RecalcActiveView();
    });
    connect(qApp, &QApplication::focusChanged, this, &CMDIFrameWnd::OnFocusChanged);
    // A key that a menu shows reaches its command from every field, before the field's
    // own binding of the key (Ctrl+U deletes a line edit's text, for one); dialogs are
    // fitted to the screen as they show.
    qApp->installEventFilter(this);
    // Toolbar buttons follow their commands' state; the cost is one route walk per
    // button every tick, small against a repaint.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            UpdateToolbars();
    });
    m_idleTimer->start();
    m_ownUi = std::make_shared<const CUiTables>();

    OnCommand(ID_VIEW_TOOLBAR, [this] {
        m_toolbarsShown = !m_toolbarsShown;
        ShowToolbars();
    });
    OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI& ui) {
        ui.Enable();
        ui.SetCheck(m_toolbarsShown ? 1 : 0);
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] {
        m_statusBarShown = !m_statusBarShown;
        statusBar()->setVisible(m_statusBarShown);
    });
    OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI& ui) {
        ui.Enable();
        ui.SetCheck(m_statusBarShown ? 1 : 0);
    });
    OnCommand(ID_FILE_PRINT_SETUP, [] { ui::host().PageSetup(); });

    // New window: a further frame of the active frame's template on the active document,
    // maximised when the active frame is.
    OnCommand(kWindowNew, [this] {
        CMDIChildWnd* active = MDIGetActive();
        CDocTemplate* templ = active ? active->GetTemplate() : nullptr;
        CDocument* doc = active ? active->GetActiveDocument() : nullptr;
        if (!templ || !doc)
            return;
        const bool maximized = active->isMaximized();
        CMDIChildWnd* frame = templ->CreateNewFrame(*this, *doc);
        if (!frame)
            return;
        templ->InitialUpdateFrame(*frame, *this);
        if (maximized)
            frame->showMaximized();
        RecalcActiveView();
    });
    OnUpdateCommand(kWindowNew, [this](CCmdUI& ui) {
        CMDIChildWnd* active = MDIGetActive();
        ui.Enable(active && active->GetTemplate() && active->GetActiveDocument());
    });
    OnCommand(kWindowCascade, [this] { CascadeChildFrames(*m_mdiArea); });
    OnCommand(kWindowTileHorizontal, [this] { TileChildFrames(*m_mdiArea, Qt::Horizontal); });
    OnCommand(kWindowTileVertical, [this] { TileChildFrames(*m_mdiArea, Qt::Vertical); });
    for (int id : {kWindowCascade, kWindowTileHorizontal, kWindowTileVertical})
        OnUpdateCommand(id, [this](CCmdUI& ui) { ui.Enable(!ChildFrames().empty()); });

    // Ctrl+Tab and Ctrl+F6 go to the next frame, with Shift to the one before.
    for (const auto& [key, next] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::Key_F6), true},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), false}}) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, next = next] {
            if (next)
                m_mdiArea->activateNextSubWindow();
            else
                m_mdiArea->activatePreviousSubWindow();
        });
        addAction(a);
        m_windowKeys.push_back(key);
    }
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    m_idleTimer->stop();
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // Child frames go first, while the main frame is still whole.
    for (QMdiSubWindow* w : m_mdiArea->subWindowList())
        delete w;
}

void CMDIFrameWnd::SetOwnUi(int idResource, std::shared_ptr<const CUiTables> ui)
{
    m_ownResourceId = idResource;
    m_ownUi = ui ? std::move(ui) : std::make_shared<const CUiTables>();
    if (m_ownToolbar) {
        removeToolBar(m_ownToolbar);
        m_ownToolbar->deleteLater();
        m_ownToolbar = nullptr;
    }
    if (!m_ownUi->toolbar.empty()) {
        m_ownToolbar = addToolBar(QString());
        m_ownToolbar->setObjectName("ownToolbar");
        for (const CToolbarButton& b : m_ownUi->toolbar) {
            if (b.command == 0) {
                m_ownToolbar->addSeparator();
                continue;
            }
            m_ownToolbar->addAction(MakeToolbarAction(b, m_ownToolbar));
        }
    }
    m_appliedUi.reset();
    ShowToolbars();
    RecalcActiveView();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    auto* child = qobject_cast<CMDIChildWnd*>(m_mdiArea->currentSubWindow());
    return child && !child->IsClosing() ? child : nullptr;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::ChildFrames() const
{
    std::vector<CMDIChildWnd*> frames;
    for (QMdiSubWindow* w : m_mdiArea->subWindowList())
        if (auto* f = qobject_cast<CMDIChildWnd*>(w); f && !f->IsClosing())
            frames.push_back(f);
    return frames;
}

CView* CMDIFrameWnd::FindView(const CDocument* doc, const std::function<bool(const CView*)>& test)
{
    if (!doc)
        return nullptr;
    for (CView* v : doc->GetViews())
        if (test(v))
            return v;
    return nullptr;
}

CView* CMDIFrameWnd::OpenOrActivateView(CDocTemplate& templ,
                                        const std::function<bool(const CView*)>& test)
{
    const std::function<bool(const CView*)> match = test ? test : templ.ViewClassTest();
    if (CDocument* doc = GetActiveDocument()) {
        if (CView* open = FindView(doc, match)) {
            if (CMDIChildWnd* frame = open->GetParentFrame()) {
                frame->SetActiveView(open, false);
                frame->ActivateFrame();
                SettleActiveView(frame, open);
            }
            RecalcActiveView();
            return open;
        }
        CMDIChildWnd* frame = templ.CreateNewFrame(*this, *doc);
        if (!frame)
            return nullptr;
        templ.InitialUpdateFrame(*frame, *this);
        RecalcActiveView();
        return frame->GetActiveView();
    }
    CDocument* doc = templ.OpenNewDocument(*this);
    if (!doc)
        return nullptr;
    RecalcActiveView();
    CView* view = FindView(doc, match);
    return view ? view : GetActiveView();
}

CCmdRoute CMDIFrameWnd::Route() const
{
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    CDocument* doc = view ? view->GetDocument() : nullptr;
    return CCmdRoute({view, doc, child, const_cast<CMDIFrameWnd*>(this), CWinApp::Get()});
}

bool CMDIFrameWnd::SendCommand(int id)
{
    const bool ran = Route().Execute(id);
    UpdateToolbars();
    return ran;
}

void CMDIFrameWnd::ApplyState(QAction* action, const CCmdRoute& route)
{
    const int id = CommandOf(action);
    if (id == 0)
        return;
    const CCmdUI state = route.State(id);
    action->setEnabled(state.m_bEnabled);
    if (state.m_bCheckChanged) {
        action->setCheckable(true);
        action->setChecked(state.m_nCheck != 0);
    }
    if (state.m_bTextChanged)
        action->setText(state.m_strText);
}

void CMDIFrameWnd::UpdateMenu(QMenu* menu) const
{
    const CCmdRoute route = Route();
    for (QAction* a : menu->actions())
        if (!a->menu())
            ApplyState(a, route);
}

void CMDIFrameWnd::ShowToolbars()
{
    const bool replaced = m_appliedUi && m_appliedUi->replacesFrameToolbar && m_viewToolbar;
    if (m_ownToolbar)
        m_ownToolbar->setVisible(m_toolbarsShown && !replaced);
    if (m_viewToolbar)
        m_viewToolbar->setVisible(m_toolbarsShown);
}

void CMDIFrameWnd::UpdateToolbars() const
{
    const CCmdRoute route = Route();
    for (QToolBar* bar : {m_ownToolbar, m_viewToolbar})
        if (bar)
            for (QAction* a : bar->actions())
                ApplyState(a, route);
    if (QMenuBar* bar = menuBar())
        for (QAction* a : bar->actions())
            if (!a->menu())
                ApplyState(a, route);
}

QAction* CMDIFrameWnd::MenuAction(int id) const
{
    std::vector<QMenu*> menus;
    for (QAction* a : menuBar()->actions()) {
        if (a->menu())
            menus.push_back(a->menu());
        else if (CommandOf(a) == id)
            return a;
    }
    while (!menus.empty()) {
        QMenu* m = menus.back();
        menus.pop_back();
        for (QAction* a : m->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            else if (CommandOf(a) == id)
                return a;
        }
    }
    return nullptr;
}

QAction* CMDIFrameWnd::ToolbarAction(int id) const
{
    for (QToolBar* bar : {m_viewToolbar, m_ownToolbar})
        if (bar)
            for (QAction* a : bar->actions())
                if (CommandOf(a) == id)
                    return a;
    return nullptr;
}

int CMDIFrameWnd::CommandOfAction(const QAction* action)
{
    return CommandOf(action);
}

QAction* CMDIFrameWnd::AcceleratorAction(int id) const
{
    for (QAction* a : m_accelerators)
        if (CommandOf(a) == id)
            return a;
    return nullptr;
}

void CMDIFrameWnd::RecalcActiveView()
{
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    CDocTemplate* templ = child ? child->GetTemplate() : nullptr;
    if (templ)
        ApplyUi(templ->GetResourceId(), templ->Ui());
    else
        ApplyUi(m_ownResourceId, m_ownUi);
    if (view != m_activeView.data()) {
        QPointer<CView> old = m_activeView;
        m_activeView = view;
        if (old)
            old->OnActivateView(false, view, old.data());
        if (view)
            view->OnActivateView(true, view, old.data());
        emit activeViewChanged(view);
    }
    UpdateToolbars();
}

CMDIFrameWnd::FollowScope::FollowScope(CMDIFrameWnd* main) : m_main(main)
{
    if (m_main && m_main->m_followDepth++ == 0) {
        m_main->m_followActive = m_main->m_mdiArea->currentSubWindow();
        m_main->m_followFocus = QApplication::focusWidget();
    }
}

CMDIFrameWnd::FollowScope::~FollowScope()
{
    if (m_main && --m_main->m_followDepth == 0)
        m_main->EndFollowing();
}

void CMDIFrameWnd::EndFollowing()
{
    QMdiSubWindow* before = m_followActive.data();
    QWidget* focus = m_followFocus.data();
    m_followActive = nullptr;
    m_followFocus = nullptr;
    QMdiSubWindow* now = m_mdiArea->currentSubWindow();
    auto* beforeChild = qobject_cast<CMDIChildWnd*>(before);
    if (before && now && now != before && !before->isHidden() && !(beforeChild && beforeChild->IsClosing())
        && m_mdiArea->subWindowList().contains(before)) {
        if (auto* taker = qobject_cast<CMDIChildWnd*>(now)) {
            QWidget* taken = QApplication::focusWidget();
            taker->SetPendingFocus(taken && now->isAncestorOf(taken) ? taken : nullptr);
        }
        m_mdiArea->setActiveSubWindow(before);   // its signal takes the active view again
        if (focus && before->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::OtherFocusReason);
    } else if (now != before) {
        // A frame opened or closed by a receiver. Nothing else is re-evaluated here: a hint
        // may come between a record set's Edit and Update, and command states move the set.
        RecalcActiveView();
    }
}

void CMDIFrameWnd::SettleActiveView(CMDIChildWnd* child, CView* wanted)
{
    const std::vector<CView*> views = child->Views();
    auto viewOf = [&views](const QWidget* w) -> CView* {
        for (CView* v : views)
            if (w && (w == v || v->isAncestorOf(w)))
                return v;
        return nullptr;
    };
    QWidget* focus = QApplication::focusWidget();
    CView* focused = viewOf(focus);
    QWidget* pending = child->TakePendingFocus();
    // The pane the user clicked into, or the one the frame gave the focus back to, stays.
    if (views.empty() || (focused && (!wanted || focused == wanted)))
        return;
    CView* target = wanted ? wanted : viewOf(pending) ? viewOf(pending) : views.front();
    child->SetActiveView(target, false);
    if (pending && viewOf(pending) == target && pending->isVisible() && pending->isEnabled()) {
        pending->setFocus(Qt::OtherFocusReason);
    } else if (focused) {
        // The focus leaves the other pane, so that keys and commands go to one view.
        QWidget* w = target->focusWidget();
        if (w && w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        else
            target->setFocus(Qt::OtherFocusReason);
        if (viewOf(QApplication::focusWidget()) != target)
            focus->clearFocus();
    }
}

bool CMDIFrameWnd::IsMenuKey(const QKeySequence& key) const
{
    return std::find(m_menuKeys.begin(), m_menuKeys.end(), key) != m_menuKeys.end()
           || std::find(m_windowKeys.begin(), m_windowKeys.end(), key) != m_windowKeys.end();
}

void CMDIFrameWnd::FillWindowList(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->property(kWindowListEntry).toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    const std::vector<CMDIChildWnd*> frames = ChildFrames();
    if (frames.empty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setProperty(kWindowListEntry, true);
    const CMDIChildWnd* active = MDIGetActive();
    int n = 0;
    for (CMDIChildWnd* frame : frames) {
        ++n;
        QString title = frame->windowTitle();
        title.replace(u'&', QLatin1String("&&"));
        const QString text = n <= 9 ? QStringLiteral("&%1 %2").arg(n).arg(title) : QStringLiteral("%1 %2").arg(n).arg(title);
        QAction* a = menu->addAction(text);
        a->setProperty(kWindowListEntry, true);
        // The active frame carries the check mark.
        a->setCheckable(frame == active);
        a->setChecked(frame == active);
        QPointer<CMDIChildWnd> target = frame;
        connect(a, &QAction::triggered, this, [target] {
            if (target && !target->IsClosing()) {
                if (target->isMinimized())
                    target->showNormal();
                target->ActivateFrame();
            }
        });
    }
}

bool CMDIFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Every dialog and box opens centred over its owner window and fits the screen, with
    // its buttons. Its own show handling runs first: a box takes its size there, and a
    // dialog its place when the code set none.
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto* dialog = qobject_cast<QDialog*>(watched);
            dialog && dialog->isWindow() && !dialog->property(kPlacing).toBool()) {
            const bool moved = dialog->testAttribute(Qt::WA_Moved);
            dialog->setProperty(kPlacing, true);
            QCoreApplication::sendEvent(dialog, event);
            dialog->setProperty(kPlacing, QVariant());
            ui::PlaceOverOwner(*dialog, moved);
            return true;
        }
    if (event->type() == QEvent::ShortcutOverride && !m_menuKeys.empty()) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (w && w->window() == this && IsMenuKey(QKeySequence(key->keyCombination()))) {
            // Not taken by the field: the shortcut runs.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMDIFrameWnd::OnFocusChanged(QWidget*, QWidget* now)
{
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<CView*>(w)) {
            CMDIChildWnd* frame = view->GetParentFrame();
            if (frame && frame->GetMDIFrame() == this && frame->GetActiveView() != view)
                frame->SetActiveView(view);
            return;
        }
    }
}

void CMDIFrameWnd::ApplyUi(int idResource, const std::shared_ptr<const CUiTables>& ui)
{
    if (m_actionDepth > 0) {
        m_pendingUi = ui;
        m_pendingResourceId = idResource;
        return;
    }
    m_pendingUi.reset();
    BuildUi(idResource, ui);
}

void CMDIFrameWnd::DeliverAction(int id)
{
    ++m_actionDepth;
    SendCommand(id);
    if (--m_actionDepth == 0 && m_pendingUi)
        // Queued: runs once Qt's code of the triggering menu or button has returned too.
        QMetaObject::invokeMethod(this, &CMDIFrameWnd::ApplyPendingUi, Qt::QueuedConnection);
}

void CMDIFrameWnd::ApplyPendingUi()
{
    if (m_actionDepth > 0 || !m_pendingUi)
        return;
    const std::shared_ptr<const CUiTables> ui = std::move(m_pendingUi);
    m_pendingUi.reset();
    BuildUi(m_pendingResourceId, ui);
    UpdateToolbars();
}

void CMDIFrameWnd::BuildUi(int idResource, const std::shared_ptr<const CUiTables>& ui)
{
    if (ui == m_appliedUi)
        return;
    m_appliedUi = ui;
    m_appliedResourceId = idResource;
    const CUiTables& menuTables = ui->menu.empty() ? *m_ownUi : *ui;
    const CUiTables& accelTables = ui->accelerators.empty() ? *m_ownUi : *ui;

    auto* bar = new QMenuBar(this);
    for (const CMenuEntry& entry : menuTables.menu) {
        if (entry.IsPopup())
            bar->addMenu(BuildMenu(entry, bar));
        else if (!entry.IsSeparator())
            bar->addAction(MakeCommandAction(entry.text, entry.command, entry.prompt, bar));
    }
    setMenuBar(bar);   // deletes the old bar later; no action of it is being delivered
    // Shown at once, not on the next turn of the event loop: a frame placed now measures
    // the MDI area at its final height.
    if (isVisible())
        bar->show();

    if (m_viewToolbar) {
        removeToolBar(m_viewToolbar);
        m_viewToolbar->deleteLater();
        m_viewToolbar = nullptr;
    }
    if (ui != m_ownUi && !ui->toolbar.empty()) {
        m_viewToolbar = addToolBar(QString());
        m_viewToolbar->setObjectName("viewToolbar");
        for (const CToolbarButton& b : ui->toolbar) {
            if (b.command == 0) {
                m_viewToolbar->addSeparator();
                continue;
            }
            m_viewToolbar->addAction(MakeToolbarAction(b, m_viewToolbar));
        }
    }
    ShowToolbars();

    for (QAction* a : m_accelerators) {
        removeAction(a);
        a->deleteLater();
    }
    m_accelerators.clear();
    m_menuKeys.clear();
    for (const CAccelerator& acc : accelTables.accelerators) {
        const Qt::KeyboardModifiers mods = acc.key.isEmpty() ? Qt::NoModifier : acc.key[0].keyboardModifiers();
        const Qt::Key k = acc.key.isEmpty() ? Qt::Key_unknown : acc.key[0].key();
        if ((mods & (Qt::ControlModifier | Qt::AltModifier) || (k >= Qt::Key_F1 && k <= Qt::Key_F35))
            && MenuAction(acc.command))
            m_menuKeys.push_back(acc.key);
        // Stays enabled: the command's state is evaluated when the key is pressed.
        QAction* a = MakeCommandAction(QString(), acc.command, QString(), this);
        a->setShortcut(acc.key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        m_accelerators.push_back(a);
    }
}

QMenu* CMDIFrameWnd::BuildMenu(const CMenuEntry& entry, QWidget* parent)
{
    auto* menu = new QMenu(entry.text, parent);
    for (const CMenuEntry& item : entry.items) {
        if (item.IsSeparator())
            menu->addSeparator();
        else if (item.IsPopup())
            menu->addMenu(BuildMenu(item, menu));
        else
            menu->addAction(MakeCommandAction(item.text, item.command, item.prompt, menu));
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    // The Window menu lists the open frames below its commands.
    if (QString(entry.text).remove(u'&').compare(QLatin1String("Window"), Qt::CaseInsensitive) == 0)
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowList(menu); });
    return menu;
}

QAction* CMDIFrameWnd::MakeToolbarAction(const CToolbarButton& button, QObject* parent)
{
    QAction* a = MakeCommandAction(button.text, button.command, QString(), parent);
    if (!button.iconName.isEmpty())
        a->setIcon(QIcon::fromTheme(button.iconName));
    if (button.text.isEmpty() && a->icon().isNull())
        a->setIcon(BlankButtonIcon());
    return a;
}

QAction* CMDIFrameWnd::MakeCommandAction(const QString& text, int id, const QString& prompt,
                                         QObject* parent)
{
    auto* a = new QAction(text, parent);
    a->setProperty(kCommandId, id);
    const CCommandPrompt shown = ShownPrompt(m_prompts, id, prompt);
    if (!shown.statusText.isEmpty())
        a->setStatusTip(shown.statusText);
    if (!shown.toolTip.isEmpty())
        a->setToolTip(shown.toolTip);
    connect(a, &QAction::triggered, this, [this, id] { DeliverAction(id); });
    return a;
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event)
{
    if (!OnClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
