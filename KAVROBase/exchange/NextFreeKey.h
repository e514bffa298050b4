// The next free key value of the collections import: new plot and relevé numbers count up
// from a candidate, the trailing number incremented and every other character kept.
#pragma once

#include <QString>
#include <functional>

namespace exchange {

// The successor of a key: its trailing digits counted up by one in their width (a width
// that no longer holds the number grows), "1" appended to a key without trailing digits.
// A relevé key that ends in a date ("_" and eight digits) gets "_1" instead, so that no
// other date is made.
QString SuccessorKey(const QString& key, bool dateLikeReleveKey);
// The candidate when it is free, else its first free successor.
QString NextFreeKeyValue(const QString& candidate, bool dateLikeReleveKey,
                         const std::function<bool(const QString&)>& taken);

} // namespace exchange
