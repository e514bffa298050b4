// Controls of the export option dialogs: placed at the dialog-unit rectangles of their
// resources (8-point sans serif: 1.5 pixels a horizontal unit, 1.625 a vertical one),
// named by their control numbers.
#pragma once

#include "speciesanalyses/DialogPlacement.h"

#include "framework/DataExchange.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace exchange::dlu {

inline QRect Rect(int x, int y, int w, int h)
{
    const auto px = [](int v) { return (v * 3 + 1) / 2; };
    const auto py = [](int v) { return (v * 13 + 4) / 8; };
    return QRect(px(x), py(y), px(w), py(h));
}

template <class W>
W* Make(QWidget* parent, int id, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    if (id > 0)
        SetControlId(widget, id);
    widget->setFont(speciesanalyses::place::DialogFont());
    widget->setGeometry(Rect(x, y, w, h));
    return widget;
}

// A settings key of a numbered row: stem followed by two digits ("Table01").
inline QString RowKey(const char* stem, int row)
{
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(row, 2, 10, QChar(u'0'));
}

} // namespace exchange::dlu
