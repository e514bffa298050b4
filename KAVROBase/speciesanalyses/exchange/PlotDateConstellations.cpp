#include "PlotDateConstellations.h"

#include "platform/Host.h"

namespace speciesanalyses::exchange {

QString PlotDateKey(const QString& cutPlotNumber, const QString& date)
{
    QString key = cutPlotNumber.trimmed();
    if (key.size() < 12)
        key += QString(12 - key.size(), u'.');
    key += date.trimmed();
    if (key.size() < 20)
        key += QString(20 - key.size(), u':');
    key.replace(u' ', u'_');
    return key;
}

bool IncrementLabelTail(QString& text)
{
    if (text.isEmpty())
        return false;
    const int c = text.back().unicode() & 0x7F;
    QString rest = text.chopped(1);
    if (c + 1 <= '9') {
        text = rest + QChar(c + 1);
        return true;
    }
    if (!IncrementLabelTail(rest))
        return false;
    text = rest + u'0';
    return true;
}

QString NextFreeShortLabel(const QString& label, const std::map<QString, int>& inUse)
{
    const qsizetype length = label.size();
    const QString noSuccessor = QStringLiteral(
        "There exists no successor for the constellation\n"
        "of plotnumber and date. Please try again with other\n"
        "parameters. RefNo: ");
    qsizetype k = 1;
    QString current = label;
    QString tail = label.right(1);
    for (;;) {
        const QString head = current.left(length - k);
        if (IncrementLabelTail(tail)) {
            current = head + tail;
            if (!inUse.count(current))
                return current;
            continue;
        }
        if (k >= length) {
            ui::Message(noSuccessor + QStringLiteral("549002"));
            return QStringLiteral("Error");
        }
        ++k;
        tail = current.right(k);
        if (!IncrementLabelTail(tail))
            ui::Message(noSuccessor + QStringLiteral("549001"));
    }
}

int BuildPlotDateConstellations(int a, int h, int c, const std::vector<std::pair<QString, QString>>& records,
                                PlotDateConstellations& out)
{
    out = PlotDateConstellations();
    for (const auto& [plot, date] : records) {
        const QString cut = plot.mid(c);
        const QString key = PlotDateKey(cut, date);
        if (out.numberOfKey.count(key))
            continue;
        const int n = ++out.count;
        out.numberOfKey[key] = n;
        out.key[n] = key;
        out.fullPlotNumber[n] = plot;
        out.cutPlotNumber[n] = cut;
        out.date[n] = date;
    }
    for (int n = 1; n <= out.count; ++n) {
        const QString& key = out.key[n];
        QString label = key.left(a).remove(u'.');
        switch (h) {
        case 1: label += QStringLiteral("0"); break;
        case 2: label += QStringLiteral("00"); break;
        case 3: label += QStringLiteral("000"); break;
        case 4: label += QStringLiteral("0000"); break;
        default:
            if (h > 0)
                label += key.mid(12, h);
            break;
        }
        label = label.toUpper();
        if (out.numberOfLabel.count(label))
            label = NextFreeShortLabel(label, out.numberOfLabel);
        out.numberOfLabel[label] = n;
        out.label[n] = label;
    }
    return out.count;
}

} // namespace speciesanalyses::exchange
