// Counts of the taxa of one relevé (its species records of one plot number and date),
// used by the relevé form view and the computed relevé fields.
#pragma once

#include <QString>

namespace releve_counts {

// Number of distinct [Genera].[Family] among the relevé's species records, joined with
// [Taxa] on the species name and with [Genera] on the genus, as "%d"; "0" when none.
// Empty families (Null or '') do not count.
QString CountFamiliesOfReleve(const QString& plotNumber, const QString& date);

// Number of distinct [Taxa].[Genus] among the relevé's species records, as "%d"; "0" when
// none. Empty genera (Null or '') do not count.
QString CountGeneraOfReleve(const QString& plotNumber, const QString& date);

} // namespace releve_counts
