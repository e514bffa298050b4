// The analysis view: close, the check of the state of input of cover degrees and the
// check of the random generator.
#include "analyse/view/AnalyseView.h"

#include "workspace/Workspace.h"
#include "workspace/FrameServices.h"
#include "tableau/Tableau.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"

#include <algorithm>

double CoverEntryPercentage(QString filter, CSpeciesSet& set)
{
    set.m_strFilter = std::move(filter);
    set.Requery();
    long total = 0;
    long covered = 0;
    if (!set.IsEOF()) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            ++total;
            if (set.m_Birdview > 0)
                ++covered;
        }
    }
    return total > 0 ? covered * 100.0 / total : -1.0;
}

void CAnalyseView::OnCloseView()
{
    if (CWorkspace* app = CWorkspace::Get())
        if (CFrameServices* main = app->MainFrame())
            main->CloseViewOfClass("CAnalyseView");
}

namespace {

constexpr CTableau::Colour kSilver = 0xC0C0C0;
constexpr CTableau::Colour kWhite = 0xFFFFFF;

void SetCell(CTableau& t, int row, int column, const QString& text, const CRectL& rect,
             CTableau::Colour colour, int alignment)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, rect);
    t.SetCellColour(row, column, colour);
    t.SetCellLong(row, column, alignment);
}

QString SizeLabel(double size, double length)
{
    if (size == 100 && length == 10)
        return "10x10";
    if (size == 1000 && length == 20)
        return "20x50";
    if (size == 10000 && length == 100)
        return "100x100";
    return num::Format("%0.2f", size);
}

} // namespace

void CAnalyseView::OnCheckCoverState()
{
    // An error of the engine ends the check where it stood, with the engine's report.
    try {
        CheckCoverState();
    } catch (const dao::Error& e) {
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Error);
    }
}

void CAnalyseView::CheckCoverState()
{
    ui::WaitCursor wait;
    CTableau& t = *m_pTableau;
    CSpeciesSet species;
    species.Open();
    t.RemoveAllCells();

    const char* headings[5] = {"PlotNr", "Obs.", "Hec.", "Size", "%Entries"};
    auto headingRect = [](int c) { return CRectL{65 * c, 16, 65 * c + 65, 32}; };
    for (int c = 0; c < 5; ++c)
        SetCell(t, 1, c, headings[c], headingRect(c), kWhite, c == 0 ? 0 : 2);
    SetCell(t, 0, 0, "Degree of Cover: state of input", CRectL{0, 0, headingRect(4).right, 16},
            kSilver, 0);

    CPlotsSet plots;
    plots.Open();
    if (plots.IsEOF()) {
        plots.Close();
        species.Close();
        return;
    }
    int k = 2;
    for (; !plots.IsEOF(); plots.MoveNext(), ++k) {
        const double share = CoverEntryPercentage(
            "[PlotNumber]=" + dao::QuoteText(plots.m_PlotNumber), species);
        const QString texts[5] = {plots.m_PlotNumber, plots.m_KavObs,
                                  num::Format("%d", plots.m_KavHa),
                                  SizeLabel(plots.m_PlotSize, plots.m_PlotLength),
                                  num::Format("%0.2f", share).replace('.', ',')};
        for (int c = 0; c < 5; ++c)
            SetCell(t, k, c, texts[c], headingRect(c).Offset(0, 18 * (k - 1)), kWhite,
                    c == 0 ? 0 : 2);
    }
    plots.Close();
    species.Close();

    m_nRows = k;
    m_nColumns = 5;
    m_nLayout = kPlacedTable;
    SetFrameTitle("Analyse");
    SetScrollSizes(std::max(t.GetCellRect(0, 0).Width(), 800), std::max(18 * m_nRows, 500));
    m_pCanvas->update();
}

void CAnalyseView::OnCheckRandomGenerator()
{
    int32_t seed = CCommonFunctions::TimeSeed();
    CTableau& t = *m_pTableau;
    for (int i = 0; i < 100000; ++i) {
        const double x = CCommonFunctions::RandomUniform(&seed);
        t.SetCellText(i, 0, num::Format("%.9f", x));
        t.SetCellRect(i, 0, CRectL{0, 16 + 16 * i, 100, 32 + 16 * i});
        t.SetCellColour(i, 0, kWhite);
        t.SetCellLong(i, 0, 0);
    }
    m_bScreenDrawing = true;
    m_nLayout = kPagedTable;
    m_nRows = 100001;
    m_nColumns = 1;
    SetFrameTitle("XXXX");
    SetScrollSizes(800, 1800018);
    m_pCanvas->update();
}
