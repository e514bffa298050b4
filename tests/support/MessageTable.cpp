// The table of numbered messages and the check of shown texts against it.
#include "support/MessageTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace test {

namespace {

constexpr MessageText kTable[] = {
#include "support/MessageTable.inc"
};

const QHash<QString, std::vector<const MessageText*>>& ByNumber()
{
    static const QHash<QString, std::vector<const MessageText*>> index = [] {
        QHash<QString, std::vector<const MessageText*>> map;
        for (const MessageText& entry : kTable)
            map[QString::fromLatin1(entry.number)].push_back(&entry);
        return map;
    }();
    return index;
}

} // namespace

std::span<const MessageText> MessageTable()
{
    return kTable;
}

QString MessageNumber(const QString& shown)
{
    static const QRegularExpression head(QStringLiteral("^(?:Error|Message) (\\d+)(?!\\d)"));
    const QRegularExpressionMatch match = head.match(shown);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool MatchesMessageText(const QString& shown, const MessageText& entry)
{
    // A glob with one wildcard: the first piece is a prefix, the last (of a closed text) a
    // suffix, the pieces between are found in order, each as early as it can be.
    const QStringList pieces = QString::fromUtf8(entry.text).split(QChar(0x2026));
    if (!shown.startsWith(pieces.first()))
        return false;
    qsizetype at = pieces.first().size();
    if (pieces.size() == 1)
        return !entry.closed || at == shown.size();
    const qsizetype lastPieces = entry.closed ? pieces.size() - 1 : pieces.size();
    for (qsizetype i = 1; i < lastPieces; ++i) {
        const qsizetype found = shown.indexOf(pieces[i], at);
        if (found < 0)
            return false;
        at = found + pieces[i].size();
    }
    if (!entry.closed)
        return true;
    const QString& last = pieces.last();
    return shown.size() - at >= last.size() && shown.endsWith(last);
}

QString CheckMessageText(const QString& shown)
{
    const QString number = MessageNumber(shown);
    if (number.isEmpty())
        return {};
    const auto found = ByNumber().constFind(number);
    if (found == ByNumber().constEnd())
        return {};
    QStringList expected;
    for (const MessageText* entry : *found) {
        if (MatchesMessageText(shown, *entry))
            return {};
        expected << QString::fromUtf8(entry->text);
    }
    return QStringLiteral("message %1 differs from its text\n  shown:    %2\n  expected: %3")
        .arg(number, shown, expected.join(QStringLiteral("\n        or: ")));
}

} // namespace test
