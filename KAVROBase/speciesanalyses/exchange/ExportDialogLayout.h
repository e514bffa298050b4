// Controls of the export option dialogs: placed at the dialog-unit rectangles of their
// resources (8-point sans serif: 1.5 pixels a horizontal unit, 1.625 a vertical one),
// named by their control numbers.
#pragma once

#include "analyse/commands/DialogPlacement.h"

#include "framework/DataExchange.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGroupBox>
#include <QRect>
#include <QString>
#include <QPainter>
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

// A group frame as the resources draw it: its top line runs through the middle of the
// title, so the controls placed below the title lie inside the frame. (The style's own
// frame begins below the whole title.)
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An etched frame, a dark line with a light one inside it, the title on top.
        QPainter p(this);
        const QFontMetrics fm(font());
        const QRect frame = rect().adjusted(0, fm.height() / 2, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const QRect label(6, 0, std::min(fm.horizontalAdvance(title()) + 4, width() - 12), fm.height());
        p.fillRect(label, palette().window());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
    }
};

// A settings key of a numbered row: stem followed by two digits ("Table01").
inline QString RowKey(const char* stem, int row)
{
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(row, 2, 10, QChar(u'0'));
}

} // namespace exchange::dlu
