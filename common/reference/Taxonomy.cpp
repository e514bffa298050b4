#include "reference/Taxonomy.h"

#include <QByteArray>

#include <algorithm>

namespace reference {
namespace {

QString Lookup(std::span<const TaxonPair> table, QStringView name)
{
    // A name with characters outside ASCII turns into bytes of 0x80 and above in UTF-8,
    // which no key holds, so comparing bytes is exact.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view key(utf8.constData(), std::size_t(utf8.size()));
    const auto it = std::lower_bound(table.begin(), table.end(), key,
                                     [](const TaxonPair& row, std::string_view k) { return row.key < k; });
    if (key.empty() || it == table.end() || it->key != key)
        return QStringLiteral("unknown");
    return QString::fromLatin1(it->value.data(), qsizetype(it->value.size()));
}

} // namespace

QString BuiltInFamilyOfGenus(QStringView genus) { return Lookup(GenusFamilyTable(), genus); }
QString BuiltInOrderOfFamily(QStringView family) { return Lookup(FamilyOrderTable(), family); }
QString BuiltInClassOfOrder(QStringView order) { return Lookup(OrderClassTable(), order); }
QString PhylumOfClass(QStringView className) { return Lookup(ClassPhylumTable(), className); }

} // namespace reference
