// Controls of the option dialogs built in code: placed at the pixel rectangles of their
// tables (left, top, right, bottom), named by their control numbers, in the dialogs'
// 8-point sans serif (regular, bold group labels, italic sub-group labels).
#pragma once

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace speciesanalyses::place {

template <class W>
W* At(QWidget* parent, int id, int l, int t, int r, int b)
{
    auto* w = new W(parent);
    if (id)
        w->setObjectName(QString::number(id));
    w->setGeometry(l, t, r - l, b - t);
    return w;
}

// Dialog units of the 8-point font to pixels, and a control placed by them.
inline int X(int dlu) { return dlu * 3 / 2; }
inline int Y(int dlu) { return dlu * 13 / 8; }

template <class W>
W* AtDlu(QWidget* parent, int id, int x, int y, int w, int h)
{
    return At<W>(parent, id, X(x), Y(y), X(x + w), Y(y + h));
}

inline QFont DialogFont(bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // 10 pixels: the Parts' fixed rectangles were drawn for the narrower "MS Sans Serif".
    font.setPixelSize(10);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

inline QLabel* Label(QWidget* parent, const QString& text, int l, int t, int r, int b, bool bold = false,
                     bool italic = false)
{
    auto* w = At<QLabel>(parent, 0, l, t, r, b);
    w->setText(text);
    w->setFont(DialogFont(bold, italic));
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return w;
}

// A choice of a group that the dialog checks and unchecks itself (not auto-exclusive).
inline QRadioButton* Choice(QWidget* parent, int id, const QString& text, int l, int t, int r)
{
    auto* w = At<QRadioButton>(parent, id, l, t, r, t + 18);
    w->setText(text);
    w->setAutoExclusive(false);
    return w;
}

inline QCheckBox* Box(QWidget* parent, int id, const QString& text, int l, int t, int r, int height = 16)
{
    auto* w = At<QCheckBox>(parent, id, l, t, r, t + height);
    w->setText(text);
    return w;
}

} // namespace speciesanalyses::place
