// List engine: formatting records into the layout, the row cache and painting.
#include "ListViewFunctions.h"

#include "platform/Host.h"
#include "platform/Num.h"

#include <QPainter>
#include <cmath>

namespace {

const QColor kLightYellow(255, 255, 180);
const QColor kGreen(0, 200, 0);
const QColor kLightCyan(174, 255, 255);
const QColor kBlack(0, 0, 0);

int TypeOf(const dao::Value& v)
{
    switch (v.GetKind()) {
    case dao::Value::Kind::Empty: return kVtEmpty;
    case dao::Value::Kind::Null: return kVtNull;
    case dao::Value::Kind::Short: return kVtShort;
    case dao::Value::Kind::Long: return kVtLong;
    case dao::Value::Kind::Double: return kVtDouble;
    case dao::Value::Kind::Text: return kVtText;
    case dao::Value::Kind::Bool: return kVtBool;
    }
    return -1;
}

// Reads the record the set stands on into cache row `row`.
void ReadRow(ListState& s, int row)
{
    dao::Recordset& set = *s.m_pSet;
    bool selected = false;
    try {
        selected = set.GetFieldValue(QStringLiteral("Selection")).ToBool();
    } catch (const dao::Error&) {
        selected = false;
    }
    CListViewFunctions::FormatRecordIntoLayout(set, s.m_tabLayout, s.m_nLastColumn);
    CListViewFunctions::StoreRowInCache(row, false, selected, s.m_tabLayout, s.m_nLastColumn, s.m_tabRows);
    ++s.m_lRowsRead;
}

void FullRefill(ListState& s, const OptBookmark& current)
{
    dao::Recordset& set = *s.m_pSet;
    if (!CListViewFunctions::TrySetBookmark(set, s.varFirstVisibleRow))
        return;
    const int rows = s.m_nRowsPerPage;
    for (int i = 0; i < rows; ++i) {
        ReadRow(s, i);
        s.m_tabRows.SetCellFlag(i, kFlagCurrent, current && set.GetBookmark() == *current);
        if (i + 1 == rows)
            break;
        set.MoveNext();
        if (set.IsEOF())
            set.MoveLast();
    }
}

} // namespace

void CListViewFunctions::FormatRecordIntoLayout(dao::Recordset& set, CTableau& layout, int lastColumn)
{
    int previousType = kVtEmpty;
    for (int c = 0; c <= lastColumn; ++c) {
        const QString field = layout.GetCellText(c, kSlotField);
        QString text;
        int type = previousType;
        if (!field.isEmpty()) {
            const dao::Value v = set.GetFieldValue(field);
            type = TypeOf(v);
            switch (type) {
            case kVtEmpty:
            case kVtNull: break;
            case kVtShort:
            case kVtLong: text = num::Format("%d", v.ToLong()); break;
            case kVtSingle:
            case kVtDouble:
                if (field == QLatin1String("[LatiDecimalDegreeCenterPoint]")
                    || field == QLatin1String("[LongDecimalDegreeCenterPoint]"))
                    text = num::Format("%11.7f", v.ToDouble());
                else
                    text = num::Format("%10.2f  ", v.ToDouble());
                break;
            // Painting shows '&' as it is, so the text goes unchanged.
            case kVtText: text = v.ToText(); break;
            case kVtBool: text = v.ToBool() ? QStringLiteral("x") : QString(); break;
            default: ui::Message(QStringLiteral("Error 294748: case not included")); break;
            }
        }
        layout.SetCellText(c, kSlotWork, text);
        layout.SetCellLong(c, kSlotType, type);
        previousType = type;
    }
}

void CListViewFunctions::StoreRowInCache(int row, bool isCurrent, bool isSelected,
                                         const CTableau& layout, int lastColumn, CTableau& rows)
{
    for (int c = 0; c <= lastColumn; ++c)
        rows.SetCellText(row, c, layout.GetCellText(c, kSlotWork));
    rows.SetCellFlag(row, kFlagCurrent, isCurrent);
    rows.SetCellFlag(row, kFlagSelected, isSelected);
}

void CListViewFunctions::ShiftCacheRow(int row, int offset, int lastColumn, CTableau& rows)
{
    for (int c = 0; c <= lastColumn; ++c)
        rows.SetCellText(row, c, rows.GetCellText(row + offset, c));
    rows.SetCellFlag(row, kFlagCurrent, rows.GetCellFlag(row + offset, kFlagCurrent));
    rows.SetCellFlag(row, kFlagSelected, rows.GetCellFlag(row + offset, kFlagSelected));
}

void CListViewFunctions::UpdateRowCache(int moved, ListState& s)
{
    if (!s.m_pSet || !s.m_pSet->IsOpen() || s.m_pSet->GetRecordCount() == 0 || s.m_nRowsPerPage <= 0)
        return;
    dao::Recordset& set = *s.m_pSet;
    const int R = s.m_nRowsPerPage;
    OptBookmark current;
    if (!set.IsBOF() && !set.IsEOF())
        current = set.GetBookmark();

    if (moved == 0 || moved > R || moved < -R) {
        FullRefill(s, current);
    } else {
        int k = -1;
        for (int i = 0; i < R; ++i)
            if (s.m_tabRows.GetCellFlag(i, kFlagCurrent)) {
                k = i;
                s.m_tabRows.SetCellFlag(i, kFlagCurrent, false);
                break;
            }
        const int d = k + moved;
        if (d >= 0 && d < R) {
            s.m_tabRows.SetCellFlag(d, kFlagCurrent, true);
        } else if (d < 0) {
            for (int i = R - 1; i >= -d; --i)
                ShiftCacheRow(i, d, s.m_nLastColumn, s.m_tabRows);
            if (TrySetBookmark(set, s.varFirstVisibleRow)) {
                for (int i = 0; i <= -d - 1 && i < R; ++i) {
                    ReadRow(s, i);
                    if (i == -d - 1)
                        break;
                    set.MoveNext();
                    if (set.IsEOF())
                        set.MoveLast();
                }
            }
            s.m_tabRows.SetCellFlag(0, kFlagCurrent, true);
        } else {
            const int shift = d - R + 1;
            for (int j = 0; j <= k - shift; ++j)
                ShiftCacheRow(j, shift, s.m_nLastColumn, s.m_tabRows);
            if (TrySetBookmark(set, s.varLastVisibleRow)) {
                const int lowest = std::max(0, k - shift + 1);
                for (int i = R - 1; i >= lowest; --i) {
                    ReadRow(s, i);
                    if (i == lowest)
                        break;
                    set.MovePrev();
                    if (set.IsBOF())
                        break;
                }
            }
            s.m_tabRows.SetCellFlag(R - 1, kFlagCurrent, true);
        }
    }
    TrySetBookmark(set, current);
}

void CListViewFunctions::DrawList(QPainter& painter, const QRect& clip, const QPalette& palette,
                                  CTableau& layout, const CTableau& rows, int lastRow, int rowHeight,
                                  int lastColumn, long recordCount, int leftX, bool printing)
{
    if (printing || recordCount == 0)
        return;
    painter.save();
    // Header: highlight colour on the highlight-text colour.
    const QColor headBack = palette.color(QPalette::HighlightedText);
    painter.fillRect(QRect(clip.left(), 0, clip.width(), rowHeight), headBack);
    painter.setPen(palette.color(QPalette::Highlight));
    int x = leftX;
    for (int c = 0; c <= lastColumn; ++c) {
        const int w = layout.GetCellLong(c, kSlotWidth);
        painter.drawText(QRect(x, 0, w, rowHeight), Qt::AlignLeft | Qt::AlignTop,
                         layout.GetCellText(c, kSlotCaption));
        x += w;
    }
    painter.restore();
    for (int i = 0; i <= lastRow; ++i) {
        for (int c = 0; c <= lastColumn; ++c)
            layout.SetCellText(c, kSlotWork, rows.GetCellText(i, c));
        DrawRow(painter, clip, palette, layout, (i + 1) * rowHeight, rows.GetCellFlag(i, kFlagCurrent),
                rows.GetCellFlag(i, kFlagSelected), rowHeight, lastColumn, leftX);
    }
}

void CListViewFunctions::DrawRow(QPainter& painter, const QRect& clip, const QPalette& palette,
                                 const CTableau& layout, int topY, bool isCurrent, bool isSelected,
                                 int rowHeight, int lastColumn, int leftX)
{
    QColor back, text;
    if (!isCurrent) {
        back = isSelected ? kLightYellow : palette.color(QPalette::Base);
        text = kBlack;
    } else {
        back = isSelected ? kGreen : palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    }
    painter.save();
    painter.fillRect(QRect(clip.left(), topY, clip.width(), rowHeight), back);
    painter.setPen(text);
    const int spaceWidth = painter.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int textHeight = std::min(rowHeight, painter.fontMetrics().height());
    int x = leftX;
    bool afterRightAligned = false;
    for (int c = 0; c <= lastColumn; ++c) {
        const int w = layout.GetCellLong(c, kSlotWidth);
        const QRect cell(x, topY, w, rowHeight);
        const int type = layout.GetCellLong(c, kSlotType);
        const QString work = layout.GetCellText(c, kSlotWork);
        if (type == kVtBool && work == QLatin1String("x")) {
            // A space on the light-cyan background: a small block at the cell's top left.
            painter.fillRect(QRect(x, topY, std::min(spaceWidth, w), textHeight), kLightCyan);
            afterRightAligned = false;
        } else if (type == kVtDouble) {
            painter.drawText(cell, Qt::AlignRight | Qt::AlignTop, work);
            afterRightAligned = true;
        } else {
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop,
                             afterRightAligned ? QLatin1Char(' ') + work : work);
            afterRightAligned = false;
        }
        x += w;
    }
    painter.restore();
}
