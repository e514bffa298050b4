// The analysis view: construction, commands, intake of results and frame set-up.
#include "analyse/view/AnalyseView.h"

#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include "framework/MDIChildWnd.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>
#include <cstring>

// The widget the drawing goes to, inside the scroll area.
class CAnalyseView::CanvasWidget : public QWidget {
public:
    // The view is held by reference and must outlive the canvas; as an indirect Qt child of the
    // view, the canvas is deleted with it.
    explicit CanvasWidget(CAnalyseView& view) : m_view(view)
    {
        // Qt no longer erases the background before painting, so paintEvent has to cover the whole
        // exposed rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter dc(this);
        // The white fill comes before OnDraw and does not depend on it, so the canvas is cleared
        // even when OnDraw draws nothing.
        dc.fillRect(event->rect(), Qt::white);
        // The clip is valid only during this OnDraw call. It is reset to null, meaning no limit,
        // so that a later drawing on another device is not cut to an old screen rectangle.
        m_view.m_paintClip = event->rect();
        m_view.OnDraw(dc);
        m_view.m_paintClip = QRect();
    }

private:
    CAnalyseView& m_view;
};

namespace {

struct GroupRow {
    const char* viewClass;
    char group;
};

const GroupRow kSenderGroups[] = {
    {"CPlotsFormView", 'A'},        {"CPlotsListView", 'A'},
    {"CSpeciesFormView", 'B'},      {"CSpeciesListView", 'B'},
    {"CIndividualsFormView", 'C'},  {"CIndividualsListView", 'C'},
    {"CSynonymsFormView", 'D'},     {"CSynonymsListView", 'D'},
    {"CRelevesFormView", 'E'},      {"CRelevesListView", 'E'},
    {"CHabitatsFormView", 'E'},     {"CHabitatsListView", 'E'},
    {"CLandUsesFormView", 'E'},     {"CLandUsesListView", 'E'},
    {"CSpecimensFormView", 'E'},    {"CSpecimensListView", 'E'},
    {"CTaxaFormView", 'E'},         {"CTaxaListView", 'E'},
    {"CPhotographsFormView", 'E'},  {"CPhotographsListView", 'E'},
    {"CWorkNamesFormView", 'E'},    {"CWorkNamesListView", 'E'},
    {"CDefTermsFormView", 'E'},     {"CDefTermsListView", 'E'},
    {"CDefTermsExtFormView", 'E'},  {"CDefTermsExtListView", 'E'},
    {"CLowerPlantsFormView", 'E'},  {"CAnimalsFormView", 'E'},
};

// The class name without namespace qualifiers.
const char* Unqualified(const char* name)
{
    // Cuts after the last colon, so "a::b::CPlotsListView" gives "CPlotsListView"; a name without
    // a colon is returned as it is.
    const char* last = std::strrchr(name, ':');
    return last ? last + 1 : name;
}

// Returns 0 for a class not in the table, which lets SenderGroup go on to the base class.
char GroupOfClass(const char* className)
{
    const char* name = Unqualified(className);
    for (const GroupRow& row : kSenderGroups)
        if (std::strcmp(row.viewClass, name) == 0)
            return row.group;
    return 0;
}

} // namespace

CAnalyseView::CAnalyseView()
    : m_pTableau(std::make_unique<CTableau>())
{
    // The layout, scroll area and canvas belong to their Qt parents; m_pScroll and m_pCanvas are
    // plain pointers that must not be deleted by hand.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScroll = new QScrollArea(this);
    // With a resizable widget, the canvas grows to fill the viewport, and its minimum size decides
    // when scroll bars appear. SetScrollSizes relies on this.
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setBackgroundRole(QPalette::Base);
    m_pCanvas = new CanvasWidget(*this);
    m_pScroll->setWidget(m_pCanvas);
    layout->addWidget(m_pScroll);
    SetScrollSizes(100, 100);
    RegisterCommands();
}

// Defined here because the unique_ptr needs the complete CTableau, which the header only declares.
CAnalyseView::~CAnalyseView() = default;

void CAnalyseView::RegisterCommands()
{
    OnCommand(ID_PRINT_VIEW, [this] { OnFilePrintPreview(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(); });
    OnCommand(ID_EXPORT_IN_FILE, [this] { ExportToFile(); });
    OnCommand(ID_CLOSE_VIEW, [this] { OnCloseView(); });
    OnCommand(ID_CHECK_COVER_STATE, [this] { OnCheckCoverState(); });
    OnCommand(ID_CHECK_RANDOM_GENERATOR, [this] { OnCheckRandomGenerator(); });
    // No command handler is bound for this one; only its state is set, and always to disabled.
    OnUpdateCommand(ID_CHECK_PLAUSIBILITY, [](CCmdUI& ui) { ui.Enable(false); });
}

char CAnalyseView::SenderGroup(const CView* sender)
{
    if (!sender)
        return 0;
    // Walks from the object's actual class up to its bases, so a class derived from CPlotsFormView
    // still counts as 'A'. The nearest listed class wins.
    for (const QMetaObject* m = sender->metaObject(); m; m = m->superClass())
        if (char g = GroupOfClass(m->className()))
            return g;
    return 0;
}

void CAnalyseView::SetScrollSizes(int width, int height)
{
    // Negative sizes become 0. A size of 0, 0 removes the minimum, so the canvas simply follows
    // the viewport.
    m_scrollSize = QSize(std::max(0, width), std::max(0, height));
    if (m_pCanvas && m_pCanvas->minimumSize() != m_scrollSize)
        m_pCanvas->setMinimumSize(m_scrollSize);
}

QString CAnalyseView::FrameTitle() const
{
    CMDIChildWnd* frame = GetParentFrame();
    return frame ? frame->windowTitle() : QString();
}

void CAnalyseView::SetFrameTitle(const QString& title)
{
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(title);
}

void CAnalyseView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    SetScrollSizes(100, 100);
    m_nLayout = kNoLayout;
    SetFrameTitle("Analyse");   // the title each result sets, from the start
}

void CAnalyseView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    // The main frame applies the view's own menu, toolbar and keys (resource 191) while
    // it is active and its own (128) again when no view is.
    CView::OnActivateView(activate, activated, deactivated);
}

// Takes the column widths from row 0 and 18 units for each row, not counting row -1. Three columns
// of 200 with 40 rows give 800 by 720, since the width never falls below 800.
void CAnalyseView::SetTableScrollArea()
{
    int width = 0;
    for (int c = 0; c < m_nColumns; ++c)
        width += m_pTableau->GetCellRect(0, c).Width();
    SetScrollSizes(std::max(width, 800), 18 * std::max(m_nRows, 0));
}

void CAnalyseView::SetScatterScales()
{
    // Stretches each axis range to 500 units: 10 to 60 gives 500 / 50 = 10 per unit. An empty or
    // reversed range, as left by a result without rows, falls back to 1.0 and avoids dividing by
    // zero.
    m_dXScale = m_dXMax - m_dXMin > 0 ? 500.0 / (m_dXMax - m_dXMin) : 1.0;
    m_dYScale = m_dYMax - m_dYMin > 0 ? 500.0 / (m_dYMax - m_dYMin) : 1.0;
}

void CAnalyseView::SetScatterScrollArea()
{
    // Leaves 550 units for the plot and 18 for each line of the longer legend: 10 and 4 entries
    // give 180 + 550 = 730.
    SetScrollSizes(800, 18 * std::max(m_nLegendOne, m_nLegendTwo) + 550);
}

void CAnalyseView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || hint != CH_CALL || !pHint)
        return;
    // Decided before any member changes, so a hint from an unlisted view leaves the shown result
    // untouched.
    const char group = SenderGroup(sender);
    if (!group)
        return;

    // The cells in range are copied; the sender keeps its table.
    m_nRows = pHint->m_nRows;
    m_nColumns = pHint->m_nColumns;
    if (const CTableau* from = pHint->m_pTableau) {
        // Starts at -1 because groups 'C' and 'D' read their axis maxima from the long values of
        // that row.
        for (int r = -1; r < m_nRows; ++r) {
            for (int c = 0; c < m_nColumns; ++c) {
                m_pTableau->SetCellText(r, c, from->GetCellText(r, c));
                m_pTableau->SetCellLong(r, c, from->GetCellLong(r, c));
                m_pTableau->SetCellColour(r, c, from->GetCellColour(r, c));
                m_pTableau->SetCellRect(r, c, from->GetCellRect(r, c));
                // Only the plots design reads the double values, and only group 'A' can select it.
                if (group == 'A')
                    m_pTableau->SetCellDouble(r, c, from->GetCellDouble(r, c));
            }
        }
    }

    const int code = pHint->m_nCode;
    auto showTable = [&] {
        m_nLayout = code;
        SetFrameTitle("Analyse");
        SetTableScrollArea();
    };
    // The ranges are set; the scales, texts and scroll area of the scatter plot follow.
    auto showScatter = [&] {
        // Needs the final ranges. Likewise, the legend counts below must be set before
        // SetScatterScrollArea, which computes the height from them.
        SetScatterScales();
        m_strTitle = pHint->m_strResultTitle;
        m_strTitleX = pHint->m_strXCaption;
        m_strTitleY = pHint->m_strYCaption;
        m_nLegendOne = pHint->m_nLayoutOne;
        m_nLegendTwo = pHint->m_nLayoutTwo;
        SetFrameTitle("Analyse");
        SetScatterScrollArea();
    };

    switch (group) {
    case 'A':
        if (code == kPlacedTable || code == kPagedTable) {
            showTable();
        } else if (code == kScatterPlot) {
            m_nLayout = code;
            // Starts with the bounds reversed, so the first row replaces both; without rows they
            // stay reversed and SetScatterScales uses 1.0.
            m_dXMin = m_dYMin = DBL_MAX;
            m_dXMax = m_dYMax = -DBL_MAX;
            for (int r = 0; r < m_nRows; ++r) {
                // The coordinates come from the cell texts of columns 0 and 1, not from the copied
                // double values.
                const double x = num::LeadingDouble(m_pTableau->GetCellText(r, 0));
                const double y = num::LeadingDouble(m_pTableau->GetCellText(r, 1));
                m_dXMin = std::min(m_dXMin, x);
                m_dXMax = std::max(m_dXMax, x);
                m_dYMin = std::min(m_dYMin, y);
                m_dYMax = std::max(m_dYMax, y);
            }
            showScatter();
        } else if (code == kPlotsDesign) {
            m_nLayout = code;
            m_dXMin = m_dYMin = DBL_MAX;
            m_dXMax = m_dYMax = -DBL_MAX;
            for (int r = 0; r < m_nRows; ++r) {
                // Each column feeds one bound only: 3 the lowest x, 7 the highest x, 6 the lowest
                // y and 2 the highest y.
                m_dXMin = std::min(m_dXMin, m_pTableau->GetCellDouble(r, 3));
                m_dYMax = std::max(m_dYMax, m_pTableau->GetCellDouble(r, 2));
                m_dXMax = std::max(m_dXMax, m_pTableau->GetCellDouble(r, 7));
                m_dYMin = std::min(m_dYMin, m_pTableau->GetCellDouble(r, 6));
            }
            // Both axes share the scale of the larger span, which keeps the proportions. Spans of
            // 40 and 20 with a count of 800 give 800 / 40 = 20 for both.
            const double d = std::max(m_dXMax - m_dXMin, m_dYMax - m_dYMin);
            m_dXScale = m_dYScale = d > 0 ? pHint->m_nCount / d : 1.0;
            SetFrameTitle("Plots design");
            SetScrollSizes(0, 0);
        } else {
            // The code -1 passes without a message; in either case the previous layout code stays.
            if (code != -1)
                ui::Message("Error 628736: Invalid parameter.");
            SetScrollSizes(0, 0);
        }
        break;
    // An unknown code clears the layout here without a message, whereas the other groups keep the
    // previous one.
    case 'B':
        // Only the layout is taken; a scatter plot keeps its ranges, scales, captions
        // and legends from the last one that set them.
        if (code == kPlacedTable || code == kPagedTable || code == kScatterPlot)
            m_nLayout = code;
        else
            m_nLayout = kNoLayout;
        break;
    case 'C':
    case 'D':
        if (code == kPlacedTable || code == kPagedTable) {
            showTable();
        } else if (code == kScatterPlot) {
            m_nLayout = code;
            // The lower bounds are fixed and the upper ones come from row -1. For 'C' with 11 and
            // 80 there, x runs from 1 to 11 and y from 0 to 80, giving scales of 50 and 6.25.
            m_dXMin = 1.0;
            m_dYMin = group == 'C' ? 0.0 : 1.0;
            m_dXMax = m_pTableau->GetCellLong(-1, 0);
            m_dYMax = m_pTableau->GetCellLong(-1, 1);
            showScatter();
        } else {
            if (code != -1)
                ui::Message(group == 'C' ? "Error 503854: Invalid parameter."
                                         : "Error 503855: Invalid parameter.");
            SetScrollSizes(0, 0);
        }
        break;
    default:   // 'E': tables only; the drawing sets the scroll area
        if (code == kPlacedTable || code == kPagedTable) {
            m_nLayout = code;
            SetFrameTitle("Analyse");
        }
        break;
    }
    // Every accepted result is shown at once.
    m_pCanvas->update();
}
