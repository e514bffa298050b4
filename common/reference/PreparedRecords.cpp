// The prepared orders, families and genera, derived once from the taxonomy tables.
#include "reference/PreparedRecords.h"

#include "reference/PreparedRecordsData.h"
#include "reference/Taxonomy.h"

#include <QStringList>

#include <algorithm>

namespace reference {
namespace {

QString ErrorCase()
{
    return QStringLiteral("ErrorCaseError");
}

// A template, so that the same bounds check serves both the QString vectors built here and the
// constant lists from detail.
template <class List>
QString At(const List& list, int index)
{
    // The test for negative values must precede the cast to size_t below, which would turn -1 into
    // a huge index.
    if (index < 0 || index >= int(list.size()))
        return ErrorCase();
    return QStringView(list[std::size_t(index)]).toString();
}

bool Contains(std::span<const QStringView> list, QStringView text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The keys of a table less the omitted ones, plus the extra entries, in case-blind order.
std::vector<QString> KeysInCaseBlindOrder(std::span<const TaxonPair> table,
                                          std::span<const QStringView> omitted,
                                          std::span<const QStringView> extra = {})
{
    std::vector<QString> keys;
    for (const TaxonPair& row : table) {
        const QString key = QString::fromLatin1(row.key.data(), qsizetype(row.key.size()));
        if (!key.isEmpty() && !Contains(omitted, key))
            keys.push_back(key);
    }
    // The extra entries join before the sort, so they land at their alphabetical place and not at
    // the end. They are not checked against the omitted list.
    for (const QStringView e : extra)
        keys.push_back(e.toString());
    // Being stable, the sort keeps keys that differ only in case in their table order, so the
    // indexes stay the same from run to run.
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return keys;
}

const std::vector<QString>& Orders()
{
    static const std::vector<QString> orders = [] {
        // "unknown" is placed before the sorted keys are added, which fixes it at index 0 instead
        // of among the letters.
        std::vector<QString> list{QStringLiteral("unknown")};
        const auto keys = KeysInCaseBlindOrder(OrderClassTable(), detail::OmittedOrders());
        list.insert(list.end(), keys.begin(), keys.end());
        return list;
    }();
    return orders;
}

const std::vector<QString>& Families()
{
    // Built on the first call and kept; the language guarantees a single initialisation even when
    // threads call at once.
    static const std::vector<QString> families = [] {
        std::vector<QString> list{QStringLiteral("unknown")};
        const auto keys = KeysInCaseBlindOrder(FamilyOrderTable(), detail::OmittedFamilies());
        list.insert(list.end(), keys.begin(), keys.end());
        // Each placement moves one family directly behind another, in the order given, so a later
        // one sees the result of those before it.
        for (const detail::FamilyPlacement& p : detail::FamilyPlacements()) {
            // A family not in the list is skipped, so a placement never adds one.
            const auto from = std::find(list.begin(), list.end(), p.family);
            if (from == list.end())
                continue;
            list.erase(from);
            // Searched only after the erase, which shifts positions and invalidates iterators.
            // Moving A behind C in A, B, C leaves B, C and then gives B, C, A. If the target is
            // missing, the family goes to the end.
            const auto after = std::find(list.begin(), list.end(), p.after);
            list.insert(after == list.end() ? after : after + 1, p.family.toString());
        }
        return list;
    }();
    return families;
}

const std::vector<QString>& Genera()
{
    static const std::vector<QString> genera
        = KeysInCaseBlindOrder(GenusFamilyTable(), detail::OmittedGenera(), detail::ExtraGenera());
    return genera;
}

} // namespace

QString PreparedOrderByIndex(int index) { return At(Orders(), index); }
QString PreparedFamilyByIndex(int index) { return At(Families(), index); }
QString PreparedGenusByIndex(int index) { return At(Genera(), index); }
QString PreparedPlantFormationByIndex(int index) { return At(detail::PlantFormations(), index); }
QString PreparedSpecVegPatternByIndex(int index) { return At(detail::SpecVegPatterns(), index); }

QString NextPreparedObservatory(QString previous, QString& next)
{
    const auto chain = detail::Observatories();
    // "unknown" is the starting signal and is tested before the search through the identifiers.
    if (previous == u"unknown") {
        next = chain.front().id.toString();
        return chain.front().site.toString();
    }
    for (std::size_t k = 0; k < chain.size(); ++k) {
        if (chain[k].id != previous)
            continue;
        if (k + 1 == chain.size()) {
            // Clearing next marks the end of the chain. An identifier that is not found also
            // returns the empty text, but leaves next untouched.
            next.clear();
            return QString();
        }
        next = chain[k + 1].id.toString();
        return chain[k + 1].site.toString();
    }
    return QString();
}

} // namespace reference
