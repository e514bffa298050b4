// Editing the structure and inventory grids of the relevé form: the cell cursor set by a
// click and moved by the arrow commands, keys typed into the current cell, the in-place
// cell editor with its character filter and its take-over into the grid, the hot-key
// values, and Ctrl+Down/Up through the plot numbers. Nothing reaches the database here:
// a change is kept in the grid's table with its mark until the relevé is saved.
#include "RelevesFormView.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

CRectL Widen(const CRectL& r, int by)
{
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool Inside(const CRectL& r, const QPoint& p, bool strict)
{
    if (strict)
        return p.x() > r.left && p.x() < r.right && p.y() > r.top && p.y() < r.bottom;
    return p.x() >= r.left && p.x() <= r.right && p.y() >= r.top && p.y() <= r.bottom;
}

} // namespace

QLineEdit* CRelevesFormView::CellEditor() const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(IDC_CELL_EDITOR));
}

bool CRelevesFormView::CellEditorOpen() const
{
    QLineEdit* e = CellEditor();
    return e && !e->isHidden() && e->isEnabled();
}

bool CRelevesFormView::GridOfCurrentCell(bool& structure, bool& inventory) const
{
    structure = m_StructureGrid.CurrentRow() < kNoCell || m_StructureGrid.CurrentColumn() < kNoCell;
    inventory = !structure && (m_SpeciesGrid.CurrentRow() < kNoCell || m_SpeciesGrid.CurrentColumn() < kNoCell);
    return structure || inventory;
}

int CRelevesFormView::SpeciesSumRow() const
{
    return m_nSpeciesRows - 1;
}

// --- keys typed into a cell ---

QChar CRelevesFormView::KeyToCellCharacter(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // A held key repeats without typing; Ctrl, Alt and Shift combinations type nothing.
    if (autoRepeat || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)))
        return u'a';
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(u'0' + (key - Qt::Key_0));
    if (key == Qt::Key_Minus)
        return u'-';
    if (key == Qt::Key_Period)
        return u'.';
    return u'a';
}

void CRelevesFormView::OnKeyDown(QKeyEvent* event)
{
    bool structure = false, inventory = false;
    if (!GridOfCurrentCell(structure, inventory))
        return;
    CTableau& grid = structure ? m_StructureGrid : m_SpeciesGrid;
    const int r = grid.CurrentRow(), c = grid.CurrentColumn();
    if (structure && r == kFreeTextRow) {
        // Text is typed there through the cell editor; a key marks the cell with "?".
        if (event->isAutoRepeat() || event->text().isEmpty() || !event->text().at(0).isPrint())
            return;
        grid.SetCellText(r, c, grid.GetCellText(r, c) + u'?');
        grid.SetCellFlag(r, c, true);
        if (!m_bStructureModified)
            SetModifiedFlags(m_bHeaderModified, true, m_bInventoryModified, m_bKeyModified);
        Page()->update(Visible(grid.GetCellRect(r, c)));
        return;
    }
    if (c < 1)
        return;
    const QChar ch = KeyToCellCharacter(event->key(), event->modifiers(), event->isAutoRepeat());
    if (ch == u'a')
        return;
    // The character joins the cell's text as it stands (a cell without a value holds one
    // blank, which the numbers read past).
    QString text = grid.GetCellText(r, c);
    if (ch == u'.') {
        if (!text.contains(u'.'))
            text += ch;
    } else if (ch == u'-') {
        text = QStringLiteral("-");
    } else {
        text += ch;
    }
    SetCellAndTotal(structure, r, c, text);
}

void CRelevesFormView::SetCellAndTotal(bool structure, int r, int c, const QString& text)
{
    if (structure) {
        if (!m_bStructureModified)
            SetModifiedFlags(m_bHeaderModified, true, m_bInventoryModified, m_bKeyModified);
        m_StructureGrid.SetCellText(r, c, text);
        m_StructureGrid.SetCellFlag(r, c, true);
        const int total = m_StructureColumnOfCode[QStringLiteral("Total")];
        m_StructureGrid.SetCellText(r, total, r == kFreeTextRow ? QString() : StructureRowTotal(r));
        Page()->update(Visible(Widen(m_StructureGrid.GetCellRect(r, c), 2)));
        Page()->update(Visible(Widen(m_StructureGrid.GetCellRect(r, total), 2)));
    } else {
        if (!m_bInventoryModified)
            SetModifiedFlags(m_bHeaderModified, m_bStructureModified, true, m_bKeyModified);
        m_SpeciesGrid.SetCellText(r, c, text);
        m_SpeciesGrid.SetCellFlag(r, 0, true);
        const int sum = m_SpeciesColumnOfKey[QStringLiteral("Sum")];
        m_SpeciesGrid.SetCellText(r, sum, InventoryRowSum(r, m_SpeciesGrid, 3, m_nSpeciesColumns - 2));
        Page()->update(Visible(Widen(m_SpeciesGrid.GetCellRect(r, c), 2)));
        Page()->update(Visible(Widen(m_SpeciesGrid.GetCellRect(r, sum), 2)));
    }
}

// --- the cell editor ---

void CRelevesFormView::OnCellEditorChange()
{
    QLineEdit* editor = CellEditor();
    bool structure = false, inventory = false;
    if (!editor || !GridOfCurrentCell(structure, inventory))
        return;
    CTableau& grid = structure ? m_StructureGrid : m_SpeciesGrid;
    const int r = grid.CurrentRow(), c = grid.CurrentColumn();
    const QString text = editor->text();
    if (text == grid.GetCellText(r, c)) {
        m_strCellEdit = text;
        return;
    }
    const bool anyText = c == 0 || (structure && r == kFreeTextRow) || (inventory && r == SpeciesSumRow());
    if (!anyText) {
        // While typing, nothing and a lone point (blanks before) stand too.
        QString rest = text;
        while (!rest.isEmpty() && rest.front() == u' ')
            rest.remove(0, 1);
        if (!rest.isEmpty() && rest != QLatin1String(".") && !IsCellNumber(text)) {
            const int at = editor->selectionStart() >= 0 ? editor->selectionStart() : editor->cursorPosition();
            const QSignalBlocker block(editor);
            editor->setText(m_strCellEdit);
            editor->deselect();
            editor->setCursorPosition(std::max(0, at - 1));
            return;
        }
    }
    m_strCellEdit = text;
    if (structure) {
        if (!m_bStructureModified)
            SetModifiedFlags(m_bHeaderModified, true, m_bInventoryModified, m_bKeyModified);
        m_StructureGrid.SetCellText(r, c, text);
        m_StructureGrid.SetCellFlag(r, c, true);
    } else {
        if (!m_bInventoryModified)
            SetModifiedFlags(m_bHeaderModified, m_bStructureModified, true, m_bKeyModified);
        m_SpeciesGrid.SetCellText(r, c, text);
        m_SpeciesGrid.SetCellFlag(r, 0, true);
    }
}

void CRelevesFormView::TakeStructureCellEdit(bool keepClosed)
{
    const int r = m_StructureGrid.CurrentRow(), c = m_StructureGrid.CurrentColumn();
    if (r == kNoCell || c == m_StructureColumnOfCode[QStringLiteral("Bezeichnung")]
        || c == m_StructureColumnOfCode[QStringLiteral("Total")])
        return;
    if (CellEditorOpen()) {
        if (m_bStructureModified) {
            m_strCellEdit = CellEditor()->text();
            QString text = m_strCellEdit;
            if (r != kFreeTextRow) {
                const double v = num::LeadingDouble(text);
                text = std::fabs(v) <= 1e-8 ? QString() : num::Format("%0.2f", v);
            }
            SetCellAndTotal(true, r, c, text);
        }
        HideCellEditor();
        Page()->update(Visible(Widen(m_StructureGrid.GetCellRect(r, c), 2)));
    } else if (!keepClosed) {
        OpenStructureCellEditor(r, c);
    }
}

void CRelevesFormView::TakeSpeciesCellEdit(bool keepClosed)
{
    const int r = m_SpeciesGrid.CurrentRow(), c = m_SpeciesGrid.CurrentColumn();
    if (r == kNoCell || c == 0 || c == m_SpeciesColumnOfKey[QStringLiteral("Sum")])
        return;
    if (CellEditorOpen()) {
        if (m_bInventoryModified) {
            m_strCellEdit = CellEditor()->text();
            const double v = num::LeadingDouble(m_strCellEdit);
            SetCellAndTotal(false, r, c, std::fabs(v) <= 1e-8 ? QString() : num::Format("%0.2f", v));
        }
        HideCellEditor();
        Page()->update(Visible(Widen(m_SpeciesGrid.GetCellRect(r, c), 2)));
    } else if (!keepClosed) {
        OpenSpeciesCellEditor(r, c);
    }
}

void CRelevesFormView::OpenCellEditor(CTableau& grid, int r, int c, int firstRow, int rows, int columns)
{
    QLineEdit* editor = CellEditor();
    if (!editor)
        return;
    QScrollArea* view = ScrollArea();
    if (grid.ZeileIstWieSichtbar(r, 0, columns - 1, view) != 1
        || grid.SpalteIstWieSichtbar(c, firstRow, rows - 1, 0, view) != 1)
        return;
    // The page is the scrolled document: the cell's own rectangle places the editor.
    const CRectL rect = grid.GetCellRect(r, c);
    editor->setGeometry(rect.left + 1, rect.top + 2, rect.right - rect.left - 1, rect.bottom - rect.top - 2);
    editor->raise();
    {
        const QSignalBlocker block(editor);
        editor->setText(grid.GetCellText(r, c));
    }
    m_strCellEdit = editor->text();
    editor->setEnabled(true);
    editor->show();
    editor->end(false);
    editor->setFocus();
}

void CRelevesFormView::OpenStructureCellEditor(int r, int c)
{
    OpenCellEditor(m_StructureGrid, r, c, 2, m_nStructureRows, m_nStructureColumns);
}

void CRelevesFormView::OpenSpeciesCellEditor(int r, int c)
{
    OpenCellEditor(m_SpeciesGrid, r, c, 0, m_nSpeciesRows, m_nSpeciesColumns);
}

// --- the mouse ---

CRectL CRelevesFormView::StructureArea(bool forDoubleClick) const
{
    (void)forDoubleClick;
    const int last = m_bShowReleveStrucLayers ? m_nStructureColumns : 2;
    return m_StructureGrid.GetCellRect(3, 1).Union(m_StructureGrid.GetCellRect(m_nStructureRows - 1, last - 1));
}

CRectL CRelevesFormView::SpeciesArea() const
{
    // With the layers hidden the area keeps the "Cover total" column, as the cursor's bounds do.
    const int last = m_bShowReleveInventarLayers ? m_nSpeciesColumns - 3 : 1;
    if (m_nSpeciesRows < 3)
        return {};
    return m_SpeciesGrid.GetCellRect(1, 1).Union(m_SpeciesGrid.GetCellRect(m_nSpeciesRows - 2, last));
}

void CRelevesFormView::OnLButtonDown(const QPoint& p)
{
    const CRectL oldStructure = Widen(m_StructureGrid.GetCellRect(m_StructureGrid.CurrentRow(), m_StructureGrid.CurrentColumn()), 2);
    const CRectL oldSpecies = Widen(m_SpeciesGrid.GetCellRect(m_SpeciesGrid.CurrentRow(), m_SpeciesGrid.CurrentColumn()), 2);
    const bool inStructure = m_bShowReleveStructure && Inside(StructureArea(false), p, false);
    const bool inSpecies = !inStructure && m_bShowReleveInventar && Inside(SpeciesArea(), p, false);
    auto pick = [&](CTableau& grid, int rows, int columns, int firstRow) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (Inside(grid.GetCellRect(r, c), p, false)) {
                    grid.SetCurrentCell(r, c, firstRow, 1, nullptr);
                    return true;
                }
        return false;
    };
    if (inStructure || inSpecies) {
        EnableControls(false);
        if (m_StructureGrid.CurrentRow() != kNoCell) {
            TakeStructureCellEdit(true);
            if (inSpecies)
                m_StructureGrid.SetCurrentCell(kNoCell, kNoCell, 0, 0, nullptr);
        } else if (m_SpeciesGrid.CurrentRow() != kNoCell) {
            TakeSpeciesCellEdit(true);
            if (inStructure)
                m_SpeciesGrid.SetCurrentCell(kNoCell, kNoCell, 0, 0, nullptr);
        }
        const bool hit = inStructure
                             ? pick(m_StructureGrid, m_nStructureRows, m_bShowReleveStrucLayers ? m_nStructureColumns : 2, 3)
                             : pick(m_SpeciesGrid, m_nSpeciesRows - 1,
                                    m_bShowReleveInventarLayers ? m_nSpeciesColumns - 2 : 2, 1);
        if (!hit)
            EnableControls(true);
    } else {
        EnableControls(true);
    }
    Page()->update(Visible(oldStructure));
    Page()->update(Visible(oldSpecies));
    Page()->update(Visible(Widen(m_StructureGrid.GetCellRect(m_StructureGrid.CurrentRow(), m_StructureGrid.CurrentColumn()), 2)));
    Page()->update(Visible(Widen(m_SpeciesGrid.GetCellRect(m_SpeciesGrid.CurrentRow(), m_SpeciesGrid.CurrentColumn()), 2)));
}

void CRelevesFormView::OnLButtonDblClk(const QPoint& p)
{
    bool structure = false, inventory = false;
    if (!GridOfCurrentCell(structure, inventory))
        return;
    if (structure && Inside(StructureArea(true), p, true))
        TakeStructureCellEdit(false);
    else if (inventory && Inside(SpeciesArea(), p, true))
        TakeSpeciesCellEdit(false);
}

// --- the cursor commands ---

CCommonFunctions::GridBounds CRelevesFormView::CursorBounds(bool structure) const
{
    CCommonFunctions::GridBounds b;
    if (structure) {
        b.firstDataRow = 3;
        b.lastRow = m_nStructureRows - 1;
        b.firstDataColumn = 1;
        b.lastColumn = m_bShowReleveStrucLayers ? m_nStructureColumns - 1 : 1;
    } else {
        b.firstDataRow = 1;
        b.lastRow = m_nSpeciesRows - 2;
        b.firstDataColumn = 1;
        b.lastColumn = m_bShowReleveInventarLayers ? m_nSpeciesColumns - 3 : 1;
    }
    return b;
}

void CRelevesFormView::MoveCell(int direction)
{
    bool structure = false, inventory = false;
    if (!GridOfCurrentCell(structure, inventory))
        return;
    CTableau& grid = structure ? m_StructureGrid : m_SpeciesGrid;
    if (grid.CurrentRow() == kNoCell || grid.CurrentColumn() == kNoCell)
        return;
    if (structure)
        TakeStructureCellEdit(true);
    else
        TakeSpeciesCellEdit(true);
    Page()->update(Visible(Widen(grid.GetCellRect(grid.CurrentRow(), grid.CurrentColumn()), 2)));
    const CCommonFunctions::GridBounds b = CursorBounds(structure);
    QWidget* editor = CellEditor();
    switch (direction) {
    case 0: CCommonFunctions::ShiftArrowDown(grid, b, ScrollArea(), editor); break;
    case 1: CCommonFunctions::ShiftArrowUp(grid, b, ScrollArea(), editor); break;
    case 2: CCommonFunctions::ShiftArrowLeft(grid, b, ScrollArea(), editor); break;
    default: CCommonFunctions::ShiftArrowRight(grid, b, ScrollArea(), editor); break;
    }
    Page()->update();
}

void CRelevesFormView::OnToggleCellEditor()
{
    bool structure = false, inventory = false;
    if (!GridOfCurrentCell(structure, inventory))
        return;
    if (structure)
        TakeStructureCellEdit(false);
    else
        TakeSpeciesCellEdit(false);
}

void CRelevesFormView::OnArrow(bool down)
{
    if (m_bGridMode) {
        MoveCell(down ? 0 : 1);
        return;
    }
    if (m_bAnyModified)
        return;
    RefreshView(down ? 1 : -1);
}

void CRelevesFormView::OnLeftRight(bool right)
{
    // A focused control of the form (the cell editor among them) keeps the key: its caret
    // goes one place from the end of its selection, nothing selected.
    QWidget* focus = focusWidget();
    if (focus && focus != Page() && Page()->isAncestorOf(focus)) {
        QLineEdit* edit = qobject_cast<QLineEdit*>(focus);
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            edit = combo->lineEdit();
        if (edit) {
            const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
            edit->deselect();
            edit->setCursorPosition(std::max(0, end + (right ? 1 : -1)));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
            QTextCursor cursor = memo->textCursor();
            const int end = cursor.selectionEnd();
            cursor.setPosition(std::clamp(end + (right ? 1 : -1), 0, int(memo->document()->characterCount()) - 1));
            memo->setTextCursor(cursor);
        }
        return;
    }
    MoveCell(right ? 3 : 2);
}

void CRelevesFormView::InsertHotKeyValue(const QString& value)
{
    bool structure = false, inventory = false;
    if (!GridOfCurrentCell(structure, inventory))
        return;
    CTableau& grid = structure ? m_StructureGrid : m_SpeciesGrid;
    const int r = grid.CurrentRow(), c = grid.CurrentColumn();
    if (structure) {
        if (r <= 2 || c == m_StructureColumnOfCode[QStringLiteral("Bezeichnung")]
            || c == m_StructureColumnOfCode[QStringLiteral("Total")])
            return;
    } else if (r == 0 || r == SpeciesSumRow() || c == 0 || c == m_SpeciesColumnOfKey[QStringLiteral("Sum")]) {
        return;
    }
    if (CellEditorOpen()) {
        const QSignalBlocker block(CellEditor());
        CellEditor()->setText(value);
    }
    m_strCellEdit = value;
    SetCellAndTotal(structure, r, c, value);
}

// --- Ctrl+Down and Ctrl+Up in the plot-number field ---

void CRelevesFormView::StepPlotNumber(bool next)
{
    QWidget* field = GetDlgItem(IDC_PLOT_NUMBER);
    if (!field || focusWidget() != field || !m_pPlotsSet)
        return;
    // The other fields keep what was typed in them.
    UpdateData(true);
    m_pPlotsSet->m_strSort = QStringLiteral("[PlotNumber]");
    m_pPlotsSet->m_strFilter.clear();
    if (m_pPlotsSet->IsOpen())
        m_pPlotsSet->Requery();
    else
        m_pPlotsSet->Open();
    if (m_pPlotsSet->IsBOF() && m_pPlotsSet->IsEOF())
        return;
    m_pPlotsSet->FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber));
    if (m_pPlotsSet->IsBOF() || m_pPlotsSet->IsEOF())
        m_pPlotsSet->MoveFirst();
    if (next)
        m_pPlotsSet->MoveNext();
    else
        m_pPlotsSet->MovePrev();
    if (m_pPlotsSet->IsEOF() || m_pPlotsSet->IsBOF()) {
        if (next)
            m_pPlotsSet->MoveLast();
        else
            m_pPlotsSet->MoveFirst();
        return;
    }
    m_strPlotNumber = m_pPlotsSet->m_PlotNumber;
    ShowPlotHeader();
    UpdateData(false);
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->end(false);
    SetModifiedFlags(true, true, true, true);
}
