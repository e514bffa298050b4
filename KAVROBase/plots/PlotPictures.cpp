// The picture resources of the plots form, drawn in code: each resource number has one
// picture of its own. Altitude bands show a mountain filled up to the band's height,
// exposition bands a compass needle pointing to the band's direction, inclination bands
// a slope of the band's angle, and the slope terms a profile of their form.
#include "PlotPictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <cmath>
#include <map>

namespace plotpictures {

namespace {

constexpr int kSize = 32;

struct TermIcon {
    const char* term;
    int id;
};

constexpr std::array<TermIcon, 2> kComplexity{{{"simple", 221}, {"complex", 222}}};
constexpr std::array<TermIcon, 5> kPosition{{
    {"summit", 226}, {"shoulder", 225}, {"midslope", 224}, {"footslope", 223}, {"toeslope", 227}}};
constexpr std::array<TermIcon, 9> kShape{{
    {"linear linear", 200}, {"linear convex", 201}, {"linear concave", 202},
    {"convex linear", 203}, {"convex convex", 204}, {"convex concave", 205},
    {"concave linear", 206}, {"concave convex", 207}, {"concave concave", 208}}};

template <size_t N>
int Find(const std::array<TermIcon, N>& table, const QString& term)
{
    for (const TermIcon& t : table)
        if (term == QLatin1String(t.term))
            return t.id;
    return 0;
}

// The altitude band (0 up to 50 m, 1 to 28 the 100 m bands up to 2850 m, 29 above).
int AltitudeBand(int metres)
{
    if (metres <= 50)
        return 0;
    if (metres > 2850)
        return 29;
    return (metres - 51) / 100 + 1;
}

int BandOfAltitudeIcon(int id)
{
    for (int band = 0; band < 30; ++band)
        if (AltitudeIconId(band == 0 ? 0 : band == 29 ? 3000 : 51 + (band - 1) * 100) == id)
            return band;
    return -1;
}

QPixmap Blank()
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap DrawAltitude(int band)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath mountain;
    mountain.moveTo(1, 30);
    mountain.lineTo(11, 8);
    mountain.lineTo(16, 15);
    mountain.lineTo(22, 3);
    mountain.lineTo(31, 30);
    mountain.closeSubpath();
    p.fillPath(mountain, QColor(235, 235, 220));
    // The part up to the band's height, coloured from green (low) to white (high).
    const double level = 30.0 - 27.0 * (band + 1) / 30.0;
    const QColor low(40, 150, 60), high(150, 90, 40);
    const double t = band / 29.0;
    QColor fill(int(low.red() + (high.red() - low.red()) * t), int(low.green() + (high.green() - low.green()) * t),
                int(low.blue() + (high.blue() - low.blue()) * t));
    p.save();
    p.setClipRect(QRectF(0, level, kSize, kSize - level));
    p.fillPath(mountain, fill);
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(mountain);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(QPointF(0, level), QPointF(kSize, level));
    return pm;
}

QPixmap DrawExposition(int id)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(QColor(245, 245, 255));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRectF(0, 0, kSize, 10), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("N"));
    if (id == 247) {   // flat: no direction
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(16, 16), 3, 3);
        return pm;
    }
    // Direction of the band's middle, clockwise from north.
    const double degrees = id == 248 ? 3.75 : id == 271 ? 348.75 : 15.0 * (id - 248);
    const double a = qDegreesToRadians(degrees);
    const QPointF c(16, 16);
    const QPointF tip(16 + 12 * std::sin(a), 16 - 12 * std::cos(a));
    const QPointF left(16 + 4 * std::sin(a - M_PI / 2), 16 - 4 * std::cos(a - M_PI / 2));
    const QPointF right(16 + 4 * std::sin(a + M_PI / 2), 16 - 4 * std::cos(a + M_PI / 2));
    QPainterPath needle;
    needle.moveTo(tip);
    needle.lineTo(left);
    needle.lineTo(c);
    needle.lineTo(right);
    needle.closeSubpath();
    p.fillPath(needle, QColor(200, 30, 30));
    return pm;
}

QPixmap DrawInclination(int id)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double degrees = id == 228 ? 0.0 : id == 318 ? 95.0 : id == 320 ? 100.0 : 5.0 * (id - 228);
    const double a = qDegreesToRadians(std::min(degrees, 100.0));
    const QPointF foot(4, 28);
    const QPointF top(4 + 24 * std::cos(a), 28 - 24 * std::sin(a));
    QPainterPath slope;
    slope.moveTo(foot);
    slope.lineTo(top);
    slope.lineTo(top.x(), 28);
    slope.closeSubpath();
    p.fillPath(slope, QColor(120, 170, 90));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(foot, top);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(QPointF(2, 28), QPointF(30, 28));
    if (id == 318 || id == 320) {   // overhanging
        p.setPen(QPen(Qt::red, 1));
        p.drawText(QRectF(14, 2, 18, 12), Qt::AlignRight, id == 318 ? QStringLiteral(">") : QStringLiteral(">>"));
    }
    return pm;
}

// A profile of one or two curve parts: 0 linear, 1 convex, 2 concave.
void ProfilePart(QPainterPath& path, QPointF from, QPointF to, int form)
{
    if (form == 0) {
        path.lineTo(to);
        return;
    }
    const QPointF mid = (from + to) / 2.0;
    const QPointF normal(-(to.y() - from.y()), to.x() - from.x());
    const double len = std::hypot(normal.x(), normal.y());
    const QPointF bulge = mid + normal / len * (form == 1 ? -5.0 : 5.0);
    path.quadTo(bulge, to);
}

QPixmap DrawProfile(int first, int second)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QPointF a(2, 6), m(16, 17), b(30, 28);
    path.moveTo(a);
    ProfilePart(path, a, m, first);
    ProfilePart(path, m, b, second);
    QPainterPath fill = path;
    fill.lineTo(30, 31);
    fill.lineTo(2, 31);
    fill.closeSubpath();
    p.fillPath(fill, QColor(210, 190, 140));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(path);
    return pm;
}

QPixmap DrawPosition(int id)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hill;
    hill.moveTo(1, 28);
    hill.cubicTo(10, 28, 10, 5, 16, 5);
    hill.cubicTo(22, 5, 22, 28, 31, 28);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(hill);
    // The marked position on the hill.
    const QPointF mark = id == 226 ? QPointF(16, 5) : id == 225 ? QPointF(20.5, 9) : id == 224 ? QPointF(22.5, 17)
                         : id == 223 ? QPointF(25, 25) : QPointF(29.5, 28);
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(mark, 3, 3);
    return pm;
}

QPixmap DrawComplexity(int id)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(2, 26);
    if (id == 221) {
        path.lineTo(30, 8);
    } else {
        path.lineTo(9, 18);
        path.lineTo(13, 21);
        path.lineTo(19, 12);
        path.lineTo(23, 15);
        path.lineTo(30, 6);
    }
    p.setPen(QPen(QColor(80, 60, 30), 2));
    p.drawPath(path);
    return pm;
}

QPixmap Draw(int id)
{
    if (const int band = BandOfAltitudeIcon(id); band >= 0)
        return DrawAltitude(band);
    if (id >= 247 && id <= 271)
        return DrawExposition(id);
    if ((id >= 228 && id <= 246) || id == 318 || id == 320)
        return DrawInclination(id);
    if (id >= 200 && id <= 208) {
        // Resource order: linear, convex, concave for the upper and the lower part.
        const int forms[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
        return DrawProfile(forms[id - 200][0], forms[id - 200][1]);
    }
    if (id == 221 || id == 222)
        return DrawComplexity(id);
    if (id >= 223 && id <= 227)
        return DrawPosition(id);
    return QPixmap();
}

} // namespace

int AltitudeIconId(int metres)
{
    const int band = AltitudeBand(metres);
    if (band <= 11)
        return 273 + band;
    if (band <= 17)
        return 286 + band - 12;
    if (band == 18)
        return 285;
    if (band == 19)
        return 272;
    if (band <= 28)
        return 293 + band - 20;
    return 292;
}

int ExpositionIconId(double degrees)
{
    if (degrees < -0.5)
        return 0;
    if (degrees <= 0.0)
        return 247;
    if (degrees <= 7.5)
        return 248;
    if (degrees > 337.5)
        return 271;
    return 248 + static_cast<int>(std::ceil((degrees - 7.5) / 15.0));
}

int InclinationIconId(double degrees)
{
    if (degrees <= 2.5)
        return 228;
    if (degrees <= 92.5)
        return 228 + static_cast<int>(std::ceil((degrees - 2.5) / 5.0));
    if (degrees <= 97.5)
        return 318;
    return 320;
}

int SlopeComplexityIconId(const QString& term) { return Find(kComplexity, term); }
int SlopePositionIconId(const QString& term) { return Find(kPosition, term); }
int SlopeShapeIconId(const QString& term) { return Find(kShape, term); }

QPixmap Picture(int id)
{
    // Images outlive the application object at exit, pixmaps would not.
    static std::map<int, QImage> cache;
    if (id == 0)
        return QPixmap();
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, Draw(id).toImage()).first;
    return QPixmap::fromImage(it->second);
}

} // namespace plotpictures
