// Pieces of the check and update tools' panels: dialog units of the form's font, the
// scrolled page of fixed size and its command buttons.
#pragma once

#include <QRect>
#include <QString>

class CView;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace toolpanel {

// Dialog units of the form's font in pixels.
inline int X(int du) { return du * 3 / 2; }
inline int Y(int du) { return du * 13 / 8; }
inline QRect Du(int x, int y, int w, int h) { return QRect(X(x), Y(y), X(w), Y(h)); }

// The number at the start of a text; 0 when it starts with none.
long LeadingNumber(const QString& text);
// A structure version mark older than the current structure (a valid mark below it).
bool IsOlderVersion(const QString& version);

// A frameless scroll area in the view and the page it will show: the form's size in
// dialog units, its font. FinishPage puts the page into the area and the area into the view.
QWidget* MakePage(CView& view, QScrollArea*& scroll, int widthDu, int heightDu);
void FinishPage(CView& view, QScrollArea* scroll, QWidget* page);
// The page of the form's width, as high as its visible controls reach and a margin below
// them: the scroll bar appears only where a control is out of sight.
void FitPageHeight(QWidget* page, int widthDu);

// A button of the page that sends its command through the view's command route, as its
// menu entry does.
QPushButton* MakeButton(CView& view, QWidget* page, int id, const QString& text, const QRect& rect);

// The panel's message: a plain, selectable static at its place, "Info" until it is set.
QLabel* MakeInfo(QWidget* page, int id, const QRect& rect);
// Shows the text in the static, as high as the text at the width of its place; returns that
// height.
int ShowInfo(QLabel* info, const QString& text, const QRect& rect);

} // namespace toolpanel
