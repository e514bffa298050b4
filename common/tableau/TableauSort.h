// Shellsort (Sedgewick's gaps 1, 4, 13, 40, ...) and the range lists that fill a table:
// what the dialogs and the functions above them share.
#pragma once

#include <QStringList>

class CTableau;

namespace tableau {

template <class Get, class Put, class Less>
void ShellSort(int n, Get get, Put put, Less less)
{
    int h = 1;
    while (h <= n / 9)
        h = 3 * h + 1;
    for (; h > 0; h /= 3) {
        for (int i = h; i < n; ++i) {
            auto v = get(i);
            int j = i;
            while (j >= h && less(v, get(j - h))) {
                put(j, get(j - h));
                j -= h;
            }
            put(j, v);
        }
    }
}

// Case-sensitive ascending order.
void ShellSortTexts(QStringList& texts);
// Rows 0..rowCount-1 of columns 0 and 1, ordered by column 0, case-sensitive.
void ShellSortRows(CTableau& table, int rowCount);

// Takes the next ';'-separated item ("a", "a:b", a quoted part keeps its ';') off the
// front of list into the next row of ranges (column 0 from, column 1 to). False, with a
// message, for an item of two colons.
bool ParseNextRange(QString& list, int& row, CTableau& ranges);

} // namespace tableau
