#include "ObservatoryAnalyses.h"

#include "functions/CommonFunctions.h"
#include "tableau/Tableau.h"

namespace observatory {

bool ParseRanges(const QString& list, std::vector<std::pair<QString, QString>>& items)
{
    items.clear();
    CTableau ranges;
    QString rest = list;
    int row = 0;
    while (!rest.isEmpty())
        if (!CCommonFunctions::ParseNextRange(rest, row, ranges))
            return false;
    // The ranges stand in rows 1 .. row.
    for (int r = 1; r <= row; ++r)
        items.emplace_back(ranges.GetCellText(r, 0), ranges.GetCellText(r, 1));
    return true;
}

const char* const kIndexKinds[26] = {
    "Species (richness, total)",
    "Species (richness, identified)",
    "Life form: Phanerophyte",
    "Life form: Chamaephyte",
    "Life form: Geophyte",
    "Life form: Therophyte",
    "Life form: Therophyte perennial",
    "Life form: Hemicryptophyte",
    "Life form: diverse",
    "Leaf consistency: succulent",
    "Leaf consistency: subsucculent",
    "Leaf consistency: succulent+subsucculent",
    "Shoot consistency: succulent (all)",
    "All succulent species leaf and shoot consistency (all kinds)",
    "Duration: annual (richness)",
    "Duration: perennial (richness)",
    "Duration: annual (cover)",
    "Duration: perennial (cover)",
    "Identification rate",
    "Shannon index cover based",
    "Shannon index abundance based",
    "Simpson index cover based",
    "Simpson index abundance based",
    "Evenness index cover based",
    "Evenness index abundance based",
    "Z-value index",
};

IndexGroup GroupOfKind(const QString& kind)
{
    for (int k = 0; k < 26; ++k) {
        if (kind != QLatin1String(kIndexKinds[k]))
            continue;
        if (k == 16 || k == 17)
            return IndexGroup::Cover;
        if (k >= 19 && k <= 24)
            return IndexGroup::Index;
        return IndexGroup::Count;
    }
    return IndexGroup::Unknown;
}

QString MissingKeyword(int number, const char* keyword)
{
    return QStringLiteral("Message %1: The keyword '").arg(number) + QString::fromLatin1(keyword)
           + QStringLiteral("' can't be found.\nPlease, check your file.");
}

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace observatory
