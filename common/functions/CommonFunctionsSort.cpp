// Shellsort (Sedgewick's gaps 1, 4, 13, 40, ...) over the system's containers.
#include "functions/CommonFunctions.h"

#include "platform/Host.h"
#include "tableau/TableauSort.h"

#include <iterator>

using tableau::ShellSort;

void CCommonFunctions::ShellSortArray(std::vector<double>& values)
{
    // The sort reaches the data only through an indexed getter, a setter and a less-than test, so
    // the same routine serves other containers.
    ShellSort(static_cast<int>(values.size()), [&](int i) { return values[i]; },
              [&](int i, double v) { values[i] = v; }, [](double a, double b) { return a < b; });
}

void CCommonFunctions::ShellSortDoubleList(std::list<double>& values)
{
    // A list has no index, so each access walks i nodes from the beginning; long lists cost far
    // more than vectors. Only the values move, while the nodes stay where they are.
    auto at = [&](int i) { return std::next(values.begin(), i); };
    ShellSort(static_cast<int>(values.size()), [&](int i) { return *at(i); },
              [&](int i, double v) { *at(i) = v; }, [](double a, double b) { return a < b; });
}

void CCommonFunctions::ShellSortStringArray(QStringList& texts)
{
    tableau::ShellSortTexts(texts);
}

void CCommonFunctions::ShellSortTableauRows(CTableau& table, int rowCount)
{
    tableau::ShellSortRows(table, rowCount);
}

void CCommonFunctions::PumpMessages()
{
    ui::host().PumpAndCheckCancel();
}
