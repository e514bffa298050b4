// A paint device that records what is drawn on it: texts with their boxes, filled
// rectangles, ellipses and lines, in device coordinates. Its size in millimetres is
// chosen, so that printed pages of a known size can be drawn onto it.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QTextItem>
#include <memory>
#include <vector>

namespace analysetest {

struct RecordedText {
    QString text;
    QPointF at;   // the baseline start
    QFont font;
};

// A QPainter opened on this device draws through the engine below, which writes into the public
// containers here. They grow until Clear() is called, so one recorder can serve several pages in
// turn.
class PaintRecorder : public QPaintDevice {
public:
    // widthMM x heightMM at 254 dots per inch (10 dots per mm).
    PaintRecorder(int widthMM = 200, int heightMM = 280)
        : m_widthMM(widthMM), m_heightMM(heightMM), m_engine(std::make_unique<Engine>(*this))
    {
    }
    ~PaintRecorder() override = default;

    // The device keeps ownership of the engine, so it must outlive any painter opened on it.
    QPaintEngine* paintEngine() const override { return m_engine.get(); }

    std::vector<RecordedText> texts;
    std::vector<QRectF> rects;
    std::vector<QRectF> ellipses;
    // Counts single line segments, whereas polylines counts whole calls, however many points they
    // have.
    int lines = 0;
    int polylines = 0;

    QStringList Texts() const
    {
        QStringList out;
        for (const RecordedText& t : texts)
            out << t.text;
        return out;
    }
    void Clear()
    {
        texts.clear();
        rects.clear();
        ellipses.clear();
        lines = polylines = 0;
    }

protected:
    // Dots, millimetres and resolution must agree: 254 dots per inch are 10 per mm, so a width of
    // 200 mm is 2000 dots. Changing one of them alone would distort code that derives its scale
    // from the others.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_widthMM * 10;
        case PdmHeight: return m_heightMM * 10;
        case PdmWidthMM: return m_widthMM;
        case PdmHeightMM: return m_heightMM;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio as a fixed-point number, so a ratio of 1 is returned as the scale
        // factor itself.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // By claiming all features the engine receives coordinates as the caller gave them, together
    // with the transform, and has to map them to device coordinates itself.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder& rec) : QPaintEngine(AllFeatures), m_rec(rec) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The transform is reported only when it has changed, so it is kept for the drawing
            // calls that follow.
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // Only the position is mapped; the font stays as the painter had it, without the
            // scale. Qt may split one text into several items, for example by line, and each
            // becomes an entry of its own.
            m_rec.texts.push_back({item.text(), m_transform.map(p), item.font()});
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_rec.rects.push_back(m_transform.mapRect(rects[i]));
        }
        void drawRects(const QRect* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_rec.rects.push_back(m_transform.mapRect(QRectF(rects[i])));
        }
        void drawEllipse(const QRectF& r) override { m_rec.ellipses.push_back(m_transform.mapRect(r)); }
        void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
        void drawLines(const QLineF*, int count) override { m_rec.lines += count; }
        void drawLines(const QLine*, int count) override { m_rec.lines += count; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode mode) override
        {
            // Only open polylines are counted; filled or closed polygons leave no record.
            m_rec.polylines += mode == PolylineMode;
        }
        void drawPolygon(const QPoint*, int, PolygonDrawMode mode) override
        {
            m_rec.polylines += mode == PolylineMode;
        }
        // Shapes that reach the engine as paths are dropped and appear in none of the records.
        void drawPath(const QPainterPath&) override {}

    private:
        PaintRecorder& m_rec;
        QTransform m_transform;
    };

    int m_widthMM;
    int m_heightMM;
    std::unique_ptr<Engine> m_engine;
};

} // namespace analysetest
