// What the observatory analyses of the plots form share: the range lists of their
// dialogs and control files, the kinds of data of the index cross tables, the batch
// messages.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace observatory {

// The items of a ';' list with ':' ranges, each as (lower, upper); false after the
// message of the range reader.
bool ParseRanges(const QString& list, std::vector<std::pair<QString, QString>>& items);

// The 26 kinds of data of the index cross tables, in the order of the dialog's list.
extern const char* const kIndexKinds[26];
enum class IndexGroup { Count, Cover, Index, Unknown };
IndexGroup GroupOfKind(const QString& kind);

// "Message <number>: The keyword '<keyword>' can't be found. ..." of the batch commands.
QString MissingKeyword(int number, const char* keyword);

QString TrueFalse(bool value);

} // namespace observatory
