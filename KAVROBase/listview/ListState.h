// What a list view holds and hands to the list engine: its record set, the page window
// (bookmarks of the first, last, current and previous rows), the scroll information, the
// row cache of the visible page and the column layout.
#pragma once

#include "dao/Recordset.h"
#include "tableau/Tableau.h"

#include <QString>
#include <optional>

// The vertical scroll bar: nMin 1, nMax the record count, nPage the rows per page, nPos
// the absolute position (0-based) of the current record, nTrackPos the thumb while dragged.
struct ScrollInfo {
    int nMin = 1;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Slots of the column layout m_tabLayout (cell (column, slot)).
enum LayoutSlot : int {
    kSlotCaption = 1,   // text: the column caption
    kSlotWork = 2,      // text: display text of the record being formatted or painted
    kSlotWidth = 3,     // long: width in pixels
    kSlotField = 4,     // text: the bracketed field name; empty: an always empty column
    kSlotType = 5,      // long: variant type of the value last read for the column
};

// Variant types of the values a column shows.
enum VariantType : int {
    kVtEmpty = 0, kVtNull = 1, kVtShort = 2, kVtLong = 3, kVtSingle = 4, kVtDouble = 5,
    kVtText = 8, kVtBool = 11,
};

// Flags of the row cache m_tabRows (cell (row, flag)).
enum RowFlag : int {
    kFlagCurrent = 1,    // the row shows the current record
    kFlagSelected = 2,   // the record's [Selection] is true
};

using OptBookmark = std::optional<dao::Bookmark>;

struct ListState {
    ListState() = default;
    ListState(const ListState&) = delete;
    ListState& operator=(const ListState&) = delete;

    dao::Recordset* m_pSet = nullptr;
    long m_lRecordCount = 0;
    int m_nLineWidth = 0;
    int m_nRowHeight = 0;
    int m_nRowsPerPage = 0;
    OptBookmark varFirstVisibleRow;
    OptBookmark varLastVisibleRow;
    OptBookmark varSelectedRow;
    OptBookmark varPrevSelectedRow;
    ScrollInfo m_scrollInfo;
    CTableau m_tabRows;
    CTableau m_tabLayout;
    int m_nLastColumn = -1;

    // Records read into the row cache so far (each page row read counts once).
    long m_lRowsRead = 0;

    // Appends a column to the layout: caption, width in pixels, bracketed field name.
    void AddColumn(const QString& caption, int width, const QString& field)
    {
        ++m_nLastColumn;
        m_tabLayout.SetCellText(m_nLastColumn, kSlotCaption, caption);
        m_tabLayout.SetCellLong(m_nLastColumn, kSlotWidth, width);
        m_tabLayout.SetCellText(m_nLastColumn, kSlotField, field);
    }
};
