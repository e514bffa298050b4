#include "ChildFrame.h"

#include "MainFrame.h"
#include "workspace/Workspace.h"
#include "defterms/DefTermsListView.h"
#include "doc/KAVROBaseDoc.h"
#include "framework/DocTemplate.h"
#include "framework/FormView.h"
#include "framework/View.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QStyle>
#include <algorithm>

namespace {

struct SplitRow {
    Tpl form;
    Tpl list;            // Tpl::Count: the right pane has no template of its own
    int splitTable;      // -1: always split
    int width;
    const char* listClass;
    CView* (*makePane)() = nullptr;   // the right pane of a form without a list template
};

const SplitRow kSplitRows[] = {
    {Tpl::PlotsForm, Tpl::PlotsList, int(SplitTable::Plots), 760, "CPlotsListView"},
    {Tpl::RelevesForm, Tpl::RelevesList, int(SplitTable::Releves), 900, "CRelevesListView"},
    {Tpl::SpeciesForm, Tpl::SpeciesList, int(SplitTable::Species), 760, "CSpeciesListView"},
    {Tpl::IndividualsForm, Tpl::IndividualsList, int(SplitTable::Individuals), 760, "CIndividualsListView"},
    {Tpl::HabitatsForm, Tpl::HabitatsList, int(SplitTable::Habitats), 760, "CHabitatsListView"},
    {Tpl::LandUsesForm, Tpl::LandUsesList, int(SplitTable::LandUses), 760, "CLandUsesListView"},
    {Tpl::TaxaForm, Tpl::TaxaList, int(SplitTable::Taxa), 760, "CTaxaListView"},
    {Tpl::SpecimensForm, Tpl::SpecimensList, int(SplitTable::Specimens), 760, "CSpecimensListView"},
    {Tpl::SynonymsForm, Tpl::SynonymsList, int(SplitTable::Synonyms), 760, "CSynonymsListView"},
    {Tpl::PhotographsForm, Tpl::PhotographsList, int(SplitTable::Photographs), 760, "CPhotographsListView"},
    {Tpl::WorkNamesForm, Tpl::WorkNamesList, int(SplitTable::WorkNames), 760, "CWorkNamesListView"},
    {Tpl::LowerPlantsForm, Tpl::LowerPlantsList, int(SplitTable::LowerPlants), 760, "CLowerPlantsListView"},
    {Tpl::AnimalsForm, Tpl::AnimalsList, int(SplitTable::Animals), 760, "CAnimalsListView"},
    {Tpl::DefTermsForm, Tpl::Count, -1, 550, "CDefTermsListView", []() -> CView* { return new CDefTermsListView; }},
    {Tpl::DefTermsExtForm, Tpl::DefTermsExtList, -1, 550, "CDefTermsExtListView"},
};

// The width a form view needs to show its page without scrolling sideways; 0 for other views.
int FormWidth(QWidget* view)
{
    auto* form = qobject_cast<CFormView*>(view);
    QWidget* page = form ? form->Page() : nullptr;
    if (!page)
        return 0;
    const int pageWidth = std::max(page->sizeHint().width(), page->minimumWidth());
    const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form);
    return std::max(form->minimumSizeHint().width(), pageWidth + bar);
}

// A splitter that gives its left pane a width in pixels whenever it is resized, until the
// user moves the handle: sizes set before the splitter has a size of its own would be
// scaled to its first size. The default width widens to the form's own width while the
// list beside it keeps a useful width.
class PaneSplitter : public QSplitter {
public:
    PaneSplitter(int leftWidth, bool fitForm, QWidget* parent)
        : QSplitter(Qt::Horizontal, parent), m_leftWidth(leftWidth), m_fitForm(fitForm)
    {
        connect(this, &QSplitter::splitterMoved, this, [this] { m_leftWidth = 0; });
    }

    // The width the frame stores for its left pane: the one the user moved the handle to,
    // else the width the pane was opened with (the default width for the default pane), not
    // the width a narrower window left it, so that the next opening splits as this one did.
    int WidthToStore() const { return m_leftWidth > 0 ? m_leftWidth : sizes().value(0); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        if (m_leftWidth <= 0 || count() < 2 || width() <= 0)
            return;
        const int room = width() - handleWidth();
        int wanted = m_leftWidth;
        if (m_fitForm)
            wanted = std::max(wanted, std::min(FormWidth(widget(0)), room - kListWidth));
        // The list keeps its least width on screen, a stored width wider than the frame
        // notwithstanding.
        QWidget* list = widget(1);
        const int listLeast = std::max({kListLeastWidth, list->minimumSizeHint().width(), list->minimumWidth()});
        const int left = std::min(wanted, std::max(1, room - listLeast));
        setSizes({left, std::max(1, room - left)});
    }

private:
    static constexpr int kListWidth = 240;
    static constexpr int kListLeastWidth = 120;   // two or three columns
    int m_leftWidth;
    bool m_fitForm;
};

const SplitRow* SplitRowOf(Tpl slot)
{
    for (const SplitRow& r : kSplitRows)
        if (r.form == slot)
            return &r;
    return nullptr;
}

} // namespace

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame()
{
    StorePlacements();
}

int CChildFrame::SplitWidth(int slot)
{
    const SplitRow* row = SplitRowOf(static_cast<Tpl>(slot));
    return row ? row->width : 0;
}

bool CChildFrame::OnCreateClient(CCreateContext& context)
{
    CWorkspace* app = CWorkspace::Get();
    const Tpl slot = app ? app->SlotOf(context.pTemplate) : Tpl::Count;
    const SplitRow* row = SplitRowOf(slot);
    if (!row || (row->splitTable >= 0 && !app->SplitFlag(static_cast<SplitTable>(row->splitTable))))
        return CMDIChildWnd::OnCreateClient(context);

    // The right pane: the list view's template, or the pane view of its row.
    std::function<CView*()> listFactory;
    if (CDocTemplate* list = row->list != Tpl::Count ? app->Template(row->list) : nullptr)
        listFactory = [list] { return list->CreateView(); };
    else if (row->makePane)
        listFactory = row->makePane;
    if (!listFactory)   // the list view is not part of the program yet: the form alone
        return CMDIChildWnd::OnCreateClient(context);

    int width = row->width;
    const QString section = QString::fromLatin1(kTemplateRows[static_cast<int>(slot)].viewClass);
    const auto stored = WindowPlacement::Read(section, "PlacementSplittedView");
    if (stored)
        width = stored->right;

    // A stored default width is the default pane again.
    auto* splitter = new PaneSplitter(width, width == row->width, this);
    CView* left = CreateView(context, splitter);
    CView* right = left ? CreateView(context, splitter, listFactory) : nullptr;
    if (!left || !right) {
        delete splitter;
        return false;
    }
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The form scrolls: it may grow narrower than its page, so that the list keeps its room.
    left->setMinimumWidth(std::min(left->minimumSizeHint().width(), 200));
    splitter->setChildrenCollapsible(false);
    setWidget(splitter);
    m_splitter = splitter;
    return true;
}

bool CChildFrame::OnClose()
{
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(GetActiveDocument());
    if (doc && doc->HasUnsavedChanges(true)) {
        const ui::Answer a = ui::Message("Changes are not saved\n"
                                         "[Yes]:\tback to the form\n"
                                         "[No]: \tno storage\n",
                                         ui::Buttons::YesNo, ui::Icon::None, "unsaved records");
        if (a == ui::Answer::Yes)
            return false;
        doc->ClearUnsavedChanges();
    }
    if (GetActiveView() && GetActiveView()->inherits("CStartPanelFormView"))
        return false;
    m_reopenStartPanel = true;
    return true;
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    CMDIChildWnd::closeEvent(event);
    if (!event->isAccepted() || !IsClosing()) {
        m_reopenStartPanel = false;
        return;
    }
    StorePlacements();
    if (m_reopenStartPanel) {
        m_reopenStartPanel = false;
        auto* main = qobject_cast<CMainFrame*>(GetMDIFrame());
        if (main && main->ChildFrames().empty())
            main->OpenStartPanel();
    }
}

QRect CChildFrame::NormalGeometry() const
{
    return m_normal.isValid() ? m_normal : geometry();
}

void CChildFrame::NoteNormalGeometry()
{
    if (!isMaximized() && !isMinimized() && isVisible())
        m_normal = geometry();
}

void CChildFrame::moveEvent(QMoveEvent* event)
{
    CMDIChildWnd::moveEvent(event);
    NoteNormalGeometry();
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    CMDIChildWnd::resizeEvent(event);
    NoteNormalGeometry();
}

void CChildFrame::StorePlacements()
{
    if (m_stored)
        return;
    CView* view = GetActiveView();
    if (!view)
        return;
    m_stored = true;
    const QString section = QString::fromLatin1(view->ClassName());
    // Split entries only for a view that has a pane after it: the list pane of a split
    // frame stores the single entries of its own section.
    const bool split = m_splitter && m_splitter->count() > 1 && m_splitter->indexOf(view) == 0;
    WindowPlacement frame = GetChildPlacement(*this);
    // The last frame of the program's views tells the next frames their show state.
    bool others = false;
    if (CMDIFrameWnd* main = GetMDIFrame())
        for (CMDIChildWnd* f : main->ChildFrames())
            others = others || f != this;
    if (!others && section != "CStartPanelFormView")
        Profile().WriteInt("Settings", "LastWindowState", frame.showCmd);
    frame.Write(section, split ? "PlacementSplittedFrame" : "PlacementSingleFrame");
    QRect paneRect = view->geometry();
    if (auto* panes = dynamic_cast<PaneSplitter*>(m_splitter); panes && split)
        paneRect.setWidth(panes->WidthToStore());
    WindowPlacement pane;
    pane.SetNormal(paneRect);
    pane.Write(section, split ? "PlacementSplittedView" : "PlacementSingleView");
}
