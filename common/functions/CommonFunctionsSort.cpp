// Shellsort (Sedgewick's gaps 1, 4, 13, 40, ...) over the system's containers.
#include "functions/CommonFunctions.h"

#include "platform/Host.h"

#include <iterator>

namespace {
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
} // namespace

void CCommonFunctions::ShellSortArray(std::vector<double>& values)
{
    ShellSort(static_cast<int>(values.size()), [&](int i) { return values[i]; },
              [&](int i, double v) { values[i] = v; }, [](double a, double b) { return a < b; });
}

void CCommonFunctions::ShellSortDoubleList(std::list<double>& values)
{
    auto at = [&](int i) { return std::next(values.begin(), i); };
    ShellSort(static_cast<int>(values.size()), [&](int i) { return *at(i); },
              [&](int i, double v) { *at(i) = v; }, [](double a, double b) { return a < b; });
}

void CCommonFunctions::ShellSortStringArray(QStringList& texts)
{
    ShellSort(static_cast<int>(texts.size()), [&](int i) { return texts[i]; },
              [&](int i, const QString& v) { texts[i] = v; },
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

void CCommonFunctions::ShellSortTableauRows(CTableau& table, int rowCount)
{
    using Row = std::pair<QString, QString>;
    ShellSort(
        rowCount, [&](int i) { return Row(table.GetCellText(i, 0), table.GetCellText(i, 1)); },
        [&](int i, const Row& r) {
            table.SetCellText(i, 0, r.first);
            table.SetCellText(i, 1, r.second);
        },
        [](const Row& a, const Row& b) { return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0; });
}

void CCommonFunctions::PumpMessages()
{
    ui::host().PumpAndCheckCancel();
}
