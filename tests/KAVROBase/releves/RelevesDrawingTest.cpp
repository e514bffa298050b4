// The grids of the fixture relevé drawn on a device that records every text with its
// place: each cell's text lands inside that cell's rectangle, as the drawing rules say.
#include "RelevesFormFixture.h"

#include <QPaintEngine>
#include <QPainter>
#include <climits>
#include <vector>

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

// The baseline origin Qt hands over for one run of text, and the run itself.
struct DrawnText {
    QPointF at;
    QString text;
};

class TextRecorder : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating any, so text arrives as text items in
    // untransformed painter coordinates, the same ones the cell rectangles are compared in.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Must be true: on false the painter stays inactive and nothing is recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override { texts.push_back({p, item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<DrawnText>& Texts() const { return m_engine.texts; }

protected:
    // Font sizes are resolved against these values, so fixed ones keep the text layout independent
    // of the screen the test runs on.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 3000;
        case PdmHeight: return 4000;
        case PdmWidthMM: return 800;
        case PdmHeightMM: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio as a fixed-point number; the bare scale factor means 1.0, matching
        // the case above.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const yet must return a non-const pointer.
    mutable TextRecorder m_engine;
};

// The texts drawn inside a cell, blanks trimmed and joined.
QString TextIn(const std::vector<DrawnText>& texts, const CRectL& r)
{
    QString out;
    // Top is exclusive and bottom inclusive, so a baseline exactly on the line between two rows
    // counts for the upper cell only. Runs are joined in drawing order, with nothing put between
    // them.
    for (const DrawnText& t : texts)
        if (t.at.x() >= r.left && t.at.x() <= r.right && t.at.y() > r.top && t.at.y() <= r.bottom)
            out += t.text;
    return out.trimmed();
}

} // namespace

TEST_F(RelevesFormTest, TheDrawnGridsShowEachCellsTextInItsCell)
{
    RecordingDevice device;
    {
        // The inner scope ends the painter before the texts are read and before the device goes.
        QPainter painter(&device);
        view->DrawStructureGrid(painter);
        view->DrawSpeciesGrid(painter);
        view->DrawLowerPlantGrid(painter);
        view->DrawAnimalGrid(painter);
    }
    const auto& texts = device.Texts();
    ASSERT_FALSE(texts.empty());

    CTableau& s = view->StructureGrid();
    struct Cell {
        CTableau* grid;
        int r, c;
        const char* shown;
    };
    CTableau& sp = view->SpeciesGrid();
    // The fixture has two Poa annua records, with cover 10 and 20 and abundance 3 and 2. Their
    // single row shows 20.00, while the sum row counts both: 30.00 and 5.
    const int poa = SpeciesRow("Poa annua");
    const int carex = SpeciesRow("Carex d'Urville");
    const Cell cells[] = {
        {&s, 0, 0, "Portion of different vegetation layers"},
        {&s, 1, 1, "Cover total"},
        {&s, 2, 10, "[cm]"},
        {&s, 3, 0, "Total Cover"},
        {&s, 3, 1, "85.00"},
        {&s, 3, 3, "-"},
        {&s, 7, 9, "12.50"},
        {&s, 7, 2, "12.50"},
        {&s, 20, 1, "sparse"},
        {&s, 20, 2, ""},   // the free-text row has no total
        {&sp, 0, 0, "Vascular plant species name"},
        {&sp, poa, 0, "Poa annua"},
        {&sp, poa, 1, "20.00"},
        {&sp, poa, 3, "0.10"},
        {&sp, carex, 0, "Carex d'Urville"},
        {&sp, carex, 1, ""},
        {&sp, 3, 0, "Addition of items"},
        {&sp, 3, 1, "30.00"},
        {&sp, 3, 12, "5"},
        {&view->LowerPlantGrid(), 1, 0, "Bryum"},
        {&view->LowerPlantGrid(), 1, 1, "1.50"},
        {&view->AnimalGrid(), 1, 0, "Lepus"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(TextIn(texts, c.grid->GetCellRect(c.r, c.c)), QString::fromLatin1(c.shown)) << c.r << "," << c.c;

    // Hidden layers are not drawn.
    view->OnShowButton(RV::IDC_SHOW_STRUCTURE_LAYERS);
    // A fresh device, since the first one still holds the texts of the full grid.
    RecordingDevice narrow;
    {
        QPainter painter(&narrow);
        view->DrawStructureGrid(painter);
    }
    // Proves that the grid was drawn at all; without it the loop below would pass on an empty
    // recording.
    EXPECT_EQ(TextIn(narrow.Texts(), s.GetCellRect(1, 1)), "Cover total");
    // 12.50 stood in a layer column and in its row total, so both must be gone.
    for (const DrawnText& t : narrow.Texts())
        EXPECT_NE(t.text.trimmed(), "12.50");
}
