// A rectangle of four edges, right and bottom exclusive (width = right - left), as the
// cell geometry of a CTableau keeps it. QRect's right() is left + width - 1, so the
// conversions go through width and height.
#pragma once

#include <QRect>

struct CRectL {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // No area: zero or negative width or height.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // All four edges 0.
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    CRectL Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    // The common part; all 0 when the two do not overlap.
    CRectL Intersect(const CRectL& other) const
    {
        CRectL r{left > other.left ? left : other.left, top > other.top ? top : other.top,
                 right < other.right ? right : other.right,
                 bottom < other.bottom ? bottom : other.bottom};
        return r.IsEmpty() ? CRectL{} : r;
    }

    // The smallest rectangle holding both; an empty one takes no part, two empty ones
    // give all 0.
    CRectL Union(const CRectL& other) const
    {
        if (IsEmpty())
            return other.IsEmpty() ? CRectL{} : other;
        if (other.IsEmpty())
            return *this;
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right,
                bottom > other.bottom ? bottom : other.bottom};
    }

    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    static CRectL FromQRect(const QRect& r)
    {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }

    bool operator==(const CRectL&) const = default;
};
