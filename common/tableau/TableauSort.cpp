#include "tableau/TableauSort.h"

#include "platform/Host.h"
#include "tableau/Tableau.h"

#include <utility>

namespace tableau {

void ShellSortTexts(QStringList& texts)
{
    ShellSort(static_cast<int>(texts.size()), [&](int i) { return texts[i]; },
              [&](int i, const QString& v) { texts[i] = v; },
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

void ShellSortRows(CTableau& table, int rowCount)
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

bool ParseNextRange(QString& list, int& row, CTableau& ranges)
{
    qsizetype start = 0;
    const qsizetype first = list.indexOf(u'"');
    if (first >= 0) {
        const qsizetype last = list.lastIndexOf(u'"');
        if (last != first) {
            list.remove(last, 1);
            list.remove(first, 1);
            start = last - 1;
        } else {
            start = first + 1;
        }
    }
    QString item;
    const qsizetype end = list.indexOf(u';', start);
    if (end < 0) {
        item = list;
        list.clear();
    } else {
        item = list.left(end);
        list = list.mid(end + 1);
    }
    const qsizetype colon = item.indexOf(u':');
    if (colon >= 0 && item.indexOf(u':', colon + 1) >= 0) {
        ui::Message(QStringLiteral("The range\n") + item + QStringLiteral("\nisn't interpretable."));
        return false;
    }
    const QString from = colon < 0 ? item : item.left(colon);
    const QString to = colon < 0 ? item : item.mid(colon + 1);
    ++row;
    ranges.SetCellText(row, 0, from);
    ranges.SetCellText(row, 1, to);
    return true;
}

} // namespace tableau
