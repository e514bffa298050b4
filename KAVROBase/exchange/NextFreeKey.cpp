// Successors of key values, counted in the text itself so that no number range limits them.

#include "NextFreeKey.h"

#include <QRegularExpression>

namespace exchange {

QString SuccessorKey(const QString& key, bool dateLikeReleveKey)
{
    static const QRegularExpression date(QStringLiteral("_[0-9]{8}$"));
    if (dateLikeReleveKey && date.match(key).hasMatch())
        return key + QStringLiteral("_1");
    int start = int(key.size());
    while (start > 0 && key.at(start - 1).isDigit() && key.at(start - 1).unicode() < 128)
        --start;
    if (start == key.size())
        return key + QLatin1Char('1');
    QString digits = key.mid(start);
    int i = int(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = QLatin1Char('0');
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    return key.left(start) + digits;
}

QString NextFreeKeyValue(const QString& candidate, bool dateLikeReleveKey,
                         const std::function<bool(const QString&)>& taken)
{
    QString key = candidate;
    while (taken(key))
        key = SuccessorKey(key, dateLikeReleveKey);
    return key;
}

} // namespace exchange
