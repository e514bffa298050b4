// The analysis view: the output window of the list tools, cross tables and statistics.
// It shows one result table at a time, taken in from the CH_CALL hint of a table view
// (the cells are copied), and draws it as a placed table (321), a paged table (320), a
// scatter plot (124) or a plots design (234); it prints and previews the drawing page by
// page, exports the cell texts to a ';'-separated file and carries a few checks of its
// own.
#pragma once

#include "framework/View.h"
#include "platform/PrintPreviewDialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class CTableau;
class CSpeciesSet;
class QPainter;
class QPaintDevice;
class QPrinter;
class QPrintPreviewWidget;
class QScrollArea;
class QWidget;

// The state of one print job or preview.
struct CPrintInfo {
    int m_nCurPage = 1;         // the page being printed, from 1
    int m_nMaxPage = 0;         // the job's last page
    bool m_bPreview = false;
    // Printable size of the page in 0.01 mm and the device's resolution (dots per inch).
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    double m_dDpiX = 0;
    double m_dDpiY = 0;
    // The page's window into the whole drawing (0.01 mm): its left and top edge.
    QPoint m_ptOrigin;
};

class CAnalyseView : public CView {
    Q_OBJECT
public:
    // Layout codes of a result.
    enum : int {
        kNoLayout = 0,
        kPlacedTable = 321,
        kPagedTable = 320,
        kScatterPlot = 124,
        kPlotsDesign = 234,
    };
    // Command numbers of the view.
    enum : int {
        ID_PRINT_VIEW = 33589,
        ID_CLOSE_VIEW = 33308,
        ID_EXPORT_IN_FILE = 32900,
        ID_CHECK_COVER_STATE = 32917,
        ID_CHECK_PLAUSIBILITY = 33452,
        ID_CHECK_RANDOM_GENERATOR = 33633,
        ID_FILE_PRINT = 57607,
        ID_FILE_PRINT_DIRECT = 57608,
        ID_FILE_PRINT_PREVIEW = 57609,
    };
    static constexpr int kResourceId = 191;
    // Scales of the printed drawing: one view unit is 0.25 mm (in 0.01 mm units).
    static constexpr double kPrintScale = 25.0;

    CAnalyseView();
    ~CAnalyseView() override;

    // The sender group of a view class (by its unqualified class name or one of its
    // bases): 'A' plots, 'B' species, 'C' individuals, 'D' synonyms, 'E' the other table
    // views whose results are accepted; 0 for any other view.
    static char SenderGroup(const CView* sender);

    // --- framework ---
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    // Draws the current layout at scale 1, 1 (nothing while screen drawing is off).
    void OnDraw(QPainter& dc);

    // --- drawing (view units scaled by sx, sy; out: the scaled size drawn) ---
    void DrawPlacedTable(QPainter& dc, double sx, double sy, int& width, int& height);
    // Page height and width 0 on screen; info null on screen.
    void DrawPagedTable(QPainter& dc, const CPrintInfo* info, double sx, double sy,
                        int pageHeight, int pageWidth, int& width, int& height);
    void DrawScatterPlot(QPainter& dc, double sx, double sy, int& width, int& height);
    void DrawPlotsDesign(QPainter& dc, double sx, double sy, int& width, int& height);
    // The printed title of a paged table at (left, top); its height in view units.
    int DrawPageTitle(QPainter& dc, const CPrintInfo& info, int top, int left, double sx,
                      double sy);

    // --- printing ---
    // The job's provisional last page: the page count of the last job.
    bool OnPreparePrinting(CPrintInfo& info);
    // Counts the pages of the current layout on the job's page size; screen drawing off.
    void OnBeginPrinting(CPrintInfo& info);
    // Draws the current page (the page's window into the whole drawing).
    void OnPrint(QPainter& dc, CPrintInfo& info);
    // Screen drawing on again.
    void OnEndPrinting(CPrintInfo& info);
    void OnEndPrintPreview(CPrintInfo& info);
    // Draws the current layout at print scale; page count and pages across of it.
    void PrintLayout(QPainter& dc, const CPrintInfo& info, int& pageCount, int& pagesAcross);
    // Runs a whole job on a device (printer or PDF); false when nothing could be drawn.
    bool PrintJob(QPrinter& printer, bool preview = false);
    // The page size and resolution of a device, into the info.
    static void ReadDevice(const QPaintDevice& device, CPrintInfo& info);

    // --- commands ---
    // Command 33589 and 57609: the print preview, whose Print button prints.
    void OnFilePrintPreview();
    // Commands 57607 and 57608: the print job on the printer the user chooses.
    void OnFilePrint();
    // Command 32900.
    void ExportToFile();
    // Command 33308.
    void OnCloseView();
    // Command 32917.
    void OnCheckCoverState();
    // Command 33633.
    void OnCheckRandomGenerator();

    // --- state ---
    int CurrentLayout() const { return m_nLayout; }
    void SetLayout(int layout) { m_nLayout = layout; }
    bool ScreenDrawing() const { return m_bScreenDrawing; }
    QSize ScrollSize() const { return m_scrollSize; }
    void SetScrollSizes(int width, int height);
    // The caption of the view's frame.
    QString FrameTitle() const;
    void SetFrameTitle(const QString& title);
    QScrollArea* ScrollArea() const { return m_pScroll; }
    QWidget* Canvas() const { return m_pCanvas; }

    std::unique_ptr<CTableau> m_pTableau;
    int m_nRows = 0;
    int m_nColumns = 0;

    int m_nLegendOne = 0;
    int m_nLegendTwo = 0;
    double m_dXMin = 0;
    double m_dYMin = 0;
    double m_dXMax = 0;
    double m_dYMax = 0;
    double m_dXScale = 1.0;
    double m_dYScale = 1.0;
    QString m_strTitle;
    QString m_strTitleX;
    QString m_strTitleY;

    int m_nPagesAcross = 0;
    int m_nPageCount = 0;

private:
    class CanvasWidget;
    void RegisterCommands();
    void SetTableScrollArea();
    void CheckCoverState();
    void SetScatterScales();
    void SetScatterScrollArea();
    // Whether a box (in the painter's coordinates) reaches the part of the device being
    // painted; never while a drawing only measures.
    bool Shows(const QPainter& dc, const QRect& box) const;

    int m_nLayout = kNoLayout;
    bool m_bScreenDrawing = true;
    bool m_bMeasuring = false;
    QRect m_paintClip;          // device rectangle being painted; null: all
    QSize m_scrollSize{100, 100};
    QScrollArea* m_pScroll = nullptr;
    QWidget* m_pCanvas = nullptr;
};

// The percentage of the records passing the filter whose [Birdview] is above 0; -1.0
// when none passes. Sets the set's filter, requeries it and leaves it after its end.
double CoverEntryPercentage(QString filter, CSpeciesSet& set);

struct CUiTables;
// The menu, toolbar and accelerators of the analysis view's resource (191).
void FillAnalyseUi(CUiTables& ui);

// The print preview of the analysis view; Print (Ok) prints the view afterwards.
class CAnalysePreviewDialog : public ui::PrintPreviewDialog {
    Q_OBJECT
public:
    explicit CAnalysePreviewDialog(CAnalyseView& view, QWidget* parent = nullptr);
};
