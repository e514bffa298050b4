// The holder of one decoded picture (a photograph of a record) and its drawing into a
// box by the fitting rules of the views. Copies share the decoded image; nothing is
// shown to the user, callers decide what a failed load means to them.
#pragma once

#include "tableau/RectL.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;
class QPainter;

class CPicture {
public:
    CPicture() = default;
    CPicture(const CPicture&) = default;
    CPicture& operator=(const CPicture&) = default;
    ~CPicture() = default;

    // Opens the file for reading and decodes it. A file that does not open: false, the
    // holder keeps what it held; one that opens but does not decode: false, holder empty.
    bool LoadFromFile(const QString& path);
    // Decodes the whole device; the holder is emptied first.
    bool LoadFromStream(QIODevice& device);

    bool IsEmpty() const { return !m_image || m_image->isNull(); }
    void Clear() { m_image.reset(); }
    const QImage* Image() const { return m_image.get(); }

    // Size in 0.01 mm units from the picture's resolution (96 dpi when it names none).
    void GetSizeInHimetric(int& width, int& height) const;
    // Size in the painter's device pixels, the screen's without a painter; (0, 0) when
    // empty.
    QSize GetSizeInPixels(const QPainter* painter = nullptr) const;

    // The rectangle the picture is drawn into by the rules of Render (all edges 0: natural
    // size at the origin; only a corner: natural size there; otherwise fitted into the box
    // or following the given width or height, anchored at the top left corner).
    CRectL RenderRect(const CRectL& rect, const QSize& deviceSize) const;
    // Draws into the rectangle after the size rules; the rectangle is not changed.
    bool Render(QPainter& painter, const CRectL& rect) const;
    // Sets the rectangle's bottom from its width and the picture's proportions, and draws.
    bool RenderFitWidth(QPainter& painter, CRectL& rect) const;

private:
    std::shared_ptr<const QImage> m_image;
};
