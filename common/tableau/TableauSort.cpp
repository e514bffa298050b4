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
    // Quotes count per item: each pair of double quotes is removed and what lies between
    // them (';' and ':' included) belongs to the item; a quote without a partner is an
    // ordinary character.
    QString item;
    qsizetype colon = -1;
    bool twoColons = false;
    qsizetype i = 0;
    bool ended = false;
    while (i < list.size()) {
        const QChar c = list.at(i);
        if (c == u'"') {
            const qsizetype close = list.indexOf(u'"', i + 1);
            if (close >= 0) {
                item += QStringView(list).mid(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
        } else if (c == u';') {
            ended = true;
            break;
        } else if (c == u':') {
            if (colon >= 0)
                twoColons = true;
            else
                colon = item.size();
        }
        item += c;
        ++i;
    }
    list = ended ? list.mid(i + 1) : QString();
    if (twoColons) {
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
