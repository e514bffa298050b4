// Shift with an arrow key in a grid: moves the caret of the in-place edit control or the
// grid's current cell; combo-box entries checked against the list.
#include "functions/CommonFunctions.h"

#include "platform/Host.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>

namespace {
void Redraw(QAbstractScrollArea* view)
{
    if (view)
        view->viewport()->update();
}

// Moves the caret of an edit field one character; false when the field is not enabled.
bool MoveCaret(QLineEdit* edit, int step)
{
    if (!edit->isEnabled())
        return false;
    const int at = std::clamp(edit->cursorPosition() + step, 0, static_cast<int>(edit->text().size()));
    edit->deselect();
    edit->setCursorPosition(at);
    return true;
}

enum class Focus { None, Edit, Combo, Other };
Focus KindOf(QWidget* w)
{
    if (!w)
        return Focus::None;
    if (qobject_cast<QLineEdit*>(w))
        return qobject_cast<QComboBox*>(w->parentWidget()) ? Focus::Combo : Focus::Edit;
    if (qobject_cast<QComboBox*>(w))
        return Focus::Combo;
    return Focus::Other;
}

QComboBox* ComboOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c;
    return qobject_cast<QComboBox*>(w->parentWidget());
}

void Sideways(CTableau& table, const CCommonFunctions::GridBounds& b, QAbstractScrollArea* view, QWidget* focus,
              int step)
{
    auto moveGrid = [&] {
        const bool visible = step < 0 ? table.MoveCurrentCellLeft(b.firstDataRow, b.lastRow, b.firstDataColumn, view)
                                      : table.MoveCurrentCellRight(b.firstDataRow, b.lastRow, b.firstDataColumn,
                                                                   b.lastColumn, view);
        if (!visible)
            Redraw(view);
    };
    switch (KindOf(focus)) {
    case Focus::None:
        moveGrid();
        return;
    case Focus::Edit:
        if (!MoveCaret(qobject_cast<QLineEdit*>(focus), step))
            moveGrid();
        return;
    case Focus::Combo: {
        QComboBox* combo = ComboOf(focus);
        if (!combo->isEnabled()) {
            moveGrid();
            return;
        }
        if (combo->lineEdit())
            MoveCaret(combo->lineEdit(), step);
        return;
    }
    case Focus::Other:
        return;
    }
}

bool Vertical(CTableau& table, const CCommonFunctions::GridBounds& b, QAbstractScrollArea* view, QWidget* focus,
              int step)
{
    if (!focus)
        return false;
    if (KindOf(focus) == Focus::Combo) {
        QComboBox* combo = ComboOf(focus);
        if (combo->isEnabled()) {
            const int index = combo->currentIndex() + step;
            if (step < 0)
                combo->setCurrentIndex(std::max(index, -1));
            else if (index < combo->count())
                combo->setCurrentIndex(index);
            return true;
        }
    }
    const bool visible = step < 0 ? table.MoveCurrentCellUp(b.firstDataRow, b.firstDataColumn, b.lastColumn, view)
                                  : table.MoveCurrentCellDown(b.firstDataRow, b.lastRow, b.firstDataColumn,
                                                              b.lastColumn, view);
    if (!visible)
        Redraw(view);
    return false;
}
} // namespace

void CCommonFunctions::ShiftArrowLeft(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                                      QWidget* focus)
{
    Sideways(table, bounds, view, focus, -1);
}

void CCommonFunctions::ShiftArrowRight(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                                       QWidget* focus)
{
    Sideways(table, bounds, view, focus, 1);
}

bool CCommonFunctions::ShiftArrowUp(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                                    QWidget* focus)
{
    return Vertical(table, bounds, view, focus, -1);
}

bool CCommonFunctions::ShiftArrowDown(CTableau& table, const GridBounds& bounds, QAbstractScrollArea* view,
                                      QWidget* focus)
{
    return Vertical(table, bounds, view, focus, 1);
}

bool CCommonFunctions::CheckComboBoxValue(const QString& value, const QString& caption, const QComboBox& combo,
                                          bool showMessage)
{
    const QString v = value.trimmed();
    if (combo.findText(v, Qt::MatchFixedString) >= 0)
        return true;
    if (!v.isEmpty() && showMessage)
        ui::Message(QStringLiteral("Message 239087: The value of '") + caption + QStringLiteral("': '") + v
                    + QStringLiteral("' is invalid.\n") + QStringLiteral("Press OK to abort action."));
    return false;
}
