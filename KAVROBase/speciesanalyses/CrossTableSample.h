// The built-in sample of the species-versus-relevés options dialog: 24 species records of
// four relevés (plot 14 and 15 in 2008 and 2009), each with its work name and its taxon's
// levels, aggregated into the ';' lines of any level and cell content. Every level sums
// the same records, so all samples share the row totals.
#pragma once

#include <QString>
#include <QStringList>

namespace speciesanalyses {

// Level and cell-content codes of the sample, in the order of the dialog's lists.
enum class SampleLevel { Families, Genera, Species, Intraspecific, WorkNames, Duration, LifeForm };
enum class SampleContent { Presence, Frequency, Abundance, Cover, CoverAndAbundance };

struct SampleOptions {
    bool plotNumberFirst = true;   // relevés 14/2008, 14/2009, 15/2008, 15/2009; else by date
    bool withAuthors = false;      // species and intraspecific names with their authors
    bool onlyAccepted = false;     // species level: the pseudo-species goes to "-"
};

// Header, four relevé lines and, but for presence, the Min, Mean and Max lines.
QStringList CrossTableSampleLines(SampleLevel level, SampleContent content, const SampleOptions& options);

} // namespace speciesanalyses
