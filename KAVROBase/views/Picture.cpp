#include "Picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

// 0.01 mm units per inch.
constexpr double kHimetricPerInch = 2540.0;
constexpr double kDefaultDotsPerMetre = 96.0 / 0.0254;

int Truncate(double v)
{
    return int(std::trunc(v));
}

} // namespace

bool CPicture::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool ok = LoadFromStream(file);
    file.close();
    return ok;
}

bool CPicture::LoadFromStream(QIODevice& device)
{
    m_image.reset();
    QImage image;
    if (!image.loadFromData(device.readAll()) || image.isNull())
        return false;
    m_image = std::make_shared<const QImage>(std::move(image));
    return true;
}

void CPicture::GetSizeInHimetric(int& width, int& height) const
{
    width = height = 0;
    Q_ASSERT(!IsEmpty());
    if (IsEmpty())
        return;
    const double dpmX = m_image->dotsPerMeterX() > 0 ? m_image->dotsPerMeterX() : kDefaultDotsPerMetre;
    const double dpmY = m_image->dotsPerMeterY() > 0 ? m_image->dotsPerMeterY() : kDefaultDotsPerMetre;
    width = int(std::lround(m_image->width() / dpmX * 100000.0));
    height = int(std::lround(m_image->height() / dpmY * 100000.0));
}

QSize CPicture::GetSizeInPixels(const QPainter* painter) const
{
    if (IsEmpty())
        return QSize(0, 0);
    int w = 0, h = 0;
    GetSizeInHimetric(w, h);
    double dpiX = 96.0, dpiY = 96.0;
    if (painter && painter->device()) {
        dpiX = painter->device()->logicalDpiX();
        dpiY = painter->device()->logicalDpiY();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dpiX = screen->logicalDotsPerInchX();
        dpiY = screen->logicalDotsPerInchY();
    }
    return QSize(int(std::lround(w * dpiX / kHimetricPerInch)), int(std::lround(h * dpiY / kHimetricPerInch)));
}

CRectL CPicture::RenderRect(const CRectL& rect, const QSize& size) const
{
    CRectL r = rect;
    const double cx = size.width();
    const double cy = size.height();
    if (r.IsNull()) {
        r.right = size.width();
        r.bottom = size.height();
        return r;
    }
    if (r.right == 0 && r.bottom == 0 && (r.left > 0 || r.top > 0)) {
        r.right = r.left + size.width();
        r.bottom = r.top + size.height();
        return r;
    }
    // A picture without extent in a direction is drawn into the box as it is.
    if (cx <= 0 || cy <= 0)
        return r;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (w > 0 && h > 0) {
        const int fitted = Truncate(cy * (double(w) / cx));
        if (fitted <= h)
            r.bottom = r.top + fitted;
        else
            r.right = r.left + Truncate((double(h) / cy) * cx);
    } else if (w > 0) {
        r.bottom = r.top + Truncate(cy * (double(w) / cx));
    } else if (h > 0) {
        r.right = r.left + Truncate((double(h) / cy) * cx);
    }
    return r;
}

bool CPicture::Render(QPainter& painter, const CRectL& rect) const
{
    Q_ASSERT(!IsEmpty());
    if (IsEmpty())
        return true;
    const CRectL r = RenderRect(rect, GetSizeInPixels(&painter));
    painter.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), *m_image);
    return true;
}

bool CPicture::RenderFitWidth(QPainter& painter, CRectL& rect) const
{
    Q_ASSERT(!IsEmpty());
    if (IsEmpty())
        return true;
    const QSize size = GetSizeInPixels(&painter);
    if (size.width() > 0)
        rect.bottom = rect.top + Truncate(double(rect.right - rect.left) / size.width() * size.height());
    painter.drawImage(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), *m_image);
    return true;
}
