/*
 * Turns species values into a Shannon, Simpson or evenness index chosen by its display name. A
 * constant table ties each name to a formula and to the column it reads, and the functions start
 * from a lookup in it. The recordset variant collects one value per record and passes the list to
 * the variant that takes values.
 */
#include "analyse/statistics/Statistics.h"

#include "dao/Recordset.h"
#include "platform/Num.h"
#include "analyse/statistics/DiversityIndices.h"

namespace {

enum class Formula { Shannon, Simpson, Evenness };

struct DiversityName {
    const char* name;
    Formula formula;
    bool cover;     // [Birdview]; else [Abundance]
};

constexpr DiversityName kDiversityNames[] = {
    {"Shannon index cover based", Formula::Shannon, true},
    {"Simpson index cover based", Formula::Simpson, true},
    {"Evenness index cover based", Formula::Evenness, true},
    {"Shannon index abundance based", Formula::Shannon, false},
    {"Simpson index abundance based", Formula::Simpson, false},
    {"Evenness index abundance based", Formula::Evenness, false},
};

// The comparison is exact, case included. The pointer leads into the constant table and so stays
// valid; null means an unknown name.
const DiversityName* FindName(const QString& indexName)
{
    for (const DiversityName& d : kDiversityNames)
        if (indexName == QLatin1String(d.name))
            return &d;
    return nullptr;
}

} // namespace

bool IsDiversityIndexName(const QString& indexName)
{
    return FindName(indexName) != nullptr;
}

double DiversityIndexValue(const QString& indexName, const dao::Value& birdview, const dao::Value& abundance)
{
    // An unknown name takes the abundance branch here, whereas the two index functions answer it
    // with -1.
    const DiversityName* d = FindName(indexName);
    return d && d->cover ? birdview.ToDouble() : num::LeadingDouble(abundance.ToText());
}

double DiversityIndexOfValues(const QString& indexName, const std::vector<double>& values)
{
    const DiversityName* d = FindName(indexName);
    if (!d)
        return -1.0;
    switch (d->formula) {
    case Formula::Shannon:
        return ShannonIndex(values, kShannonBaseE);
    case Formula::Simpson:
        return SimpsonIndex(values);
    case Formula::Evenness:
        return EvennessIndex(values);
    }
    return -1.0;
}

double DiversityIndexOfRecords(const QString& indexName, dao::Recordset& set)
{
    const DiversityName* d = FindName(indexName);
    if (!d)
        return -1.0;
    // Only the column of the index is read: the set need not hold the other.
    const QString column = d->cover ? QStringLiteral("[Birdview]") : QStringLiteral("[Abundance]");
    std::vector<double> values;
    // An empty set is not walked, and its index is that of an empty list.
    if (!(set.IsBOF() && set.IsEOF())) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            const dao::Value value = set.GetFieldValue(column);
            // The one value read fills both arguments, as the name makes the function use just the
            // matching one.
            values.push_back(DiversityIndexValue(indexName, value, value));
        }
    }
    return DiversityIndexOfValues(indexName, values);
}
