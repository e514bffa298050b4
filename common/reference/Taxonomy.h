// The built-in plant taxonomy: family of a genus, order of a family, class of an order and
// phylum of a class, independent of the database. A caller chains the look-ups for higher
// ranks. Names compare exactly (whole text, case counts, nothing trimmed); a name that is
// no key gives "unknown", and "unknown" is no key, so a chain stays "unknown" once a rank
// is missing. The tables are taken as they are: they do not close over one another.
#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <string_view>

namespace reference {

struct TaxonPair {
    std::string_view key;
    std::string_view value;
};

QString BuiltInFamilyOfGenus(QStringView genus);
QString BuiltInOrderOfFamily(QStringView family);
// Takes an order, or one of the two family names that stand among the order keys.
QString BuiltInClassOfOrder(QStringView order);
QString PhylumOfClass(QStringView className);

// The tables, sorted by key in byte order (ASCII names).
std::span<const TaxonPair> GenusFamilyTable();
std::span<const TaxonPair> FamilyOrderTable();
std::span<const TaxonPair> OrderClassTable();
std::span<const TaxonPair> ClassPhylumTable();

} // namespace reference
