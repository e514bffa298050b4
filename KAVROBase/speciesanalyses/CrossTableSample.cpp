#include "CrossTableSample.h"

#include "platform/Num.h"

#include <algorithm>
#include <map>
#include <vector>

namespace speciesanalyses {

namespace {

// One taxon of the sample; a record without taxon has none of these names.
struct SampleTaxon {
    const char* family;
    const char* genus;
    const char* species;          // genus and epithet
    const char* speciesAuthors;   // with the author citation
    const char* intra;            // the intraspecific item, as recorded (the work name)
    const char* intraAuthors;
    bool pseudo;
    const char* duration;
    const char* lifeForm;
};

const SampleTaxon kTaxa[] = {
    {"Aizoaceae", "Mesembryanthemum", "Mesembryanthemum crystallinum", "Mesembryanthemum crystallinum L.",
     "Mesembryanthemum crystallinum", "Mesembryanthemum crystallinum L.", false, "annual", "T"},
    {"Aizoaceae", "Aizoon", "Aizoon canariense", "Aizoon canariense L.", "Aizoon canariense", "Aizoon canariense L.",
     false, "annual", "T"},
    {"Aizoaceae", "Galenia", "Galenia africana", "Galenia africana L.", "Galenia africana ssp. africana",
     "Galenia africana L. ssp. africana", false, "perennial", "Cmes"},
    {"Aizoaceae", "Galenia", "Galenia africana", "Galenia africana L.", "Galenia africana ssp. pilosa",
     "Galenia africana L. ssp. pilosa Adamson", false, "perennial", "Cmes"},
    {"Aizoaceae", "Psilocaulon", "Psilocaulon dinteri", "Psilocaulon dinteri (Engl.) Schwantes", "Psilocaulon dinteri",
     "Psilocaulon dinteri (Engl.) Schwantes", false, "perennial", "Cmes"},
    {"Aizoaceae", "Drosanthemum", "Drosanthemum hispidum", "Drosanthemum hispidum (L.) Schwantes",
     "Drosanthemum hispidum", "Drosanthemum hispidum (L.) Schwantes", false, "perennial", "Cmes"},
    {"Aizoaceae", "Drosanthemum", "Drosanthemum cf. hispidum", "Drosanthemum cf. hispidum Pseudo-Species",
     "Drosanthemum cf. hispidum", "Drosanthemum cf. hispidum Pseudo-Species", true, "perennial", "Cmes"},
    {"Aizoaceae", "Ruschia", "Ruschia robusta", "Ruschia robusta L.Bolus", "Ruschia robusta", "Ruschia robusta L.Bolus",
     false, "perennial", "Cmes"},
    {"Asteraceae", "Pteronia", "Pteronia incana", "Pteronia incana (Burm.) DC.", "Pteronia incana",
     "Pteronia incana (Burm.) DC.", false, "perennial", "Cmes"},
    {"Asteraceae", "Eriocephalus", "Eriocephalus africanus", "Eriocephalus africanus L.",
     "Eriocephalus africanus var. paniculatus", "Eriocephalus africanus L. var. paniculatus (Cass.) Harv.", false,
     "perennial", "Pnan"},
    {"Asteraceae", "Osteospermum", "Osteospermum sinuatum", "Osteospermum sinuatum (DC.) Norl.",
     "Osteospermum sinuatum", "Osteospermum sinuatum (DC.) Norl.", false, "perennial", "Pnan"},
    {"Asteraceae", "Senecio", "Senecio arenarius", "Senecio arenarius Thunb.", "Senecio arenarius",
     "Senecio arenarius Thunb.", false, "annual", "T"},
    {"Crassulaceae", "Crassula", "Crassula muscosa", "Crassula muscosa L.", "Crassula muscosa", "Crassula muscosa L.",
     false, "perennial", "Cmes"},
    {"Fabaceae", "Lessertia", "Lessertia diffusa", "Lessertia diffusa R.Br.", "Lessertia diffusa",
     "Lessertia diffusa R.Br.", false, "perennial", "G"},
    {"Neuradaceae", "Grielum", "Grielum humifusum", "Grielum humifusum Thunb.", "Grielum humifusum",
     "Grielum humifusum Thunb.", false, "annual", "T"},
    {"Poaceae", "Stipagrostis", "Stipagrostis ciliata", "Stipagrostis ciliata (Desf.) De Winter", "Stipagrostis ciliata",
     "Stipagrostis ciliata (Desf.) De Winter", false, "perennial", "H"},
    {"Poaceae", "Ehrharta", "Ehrharta calycina", "Ehrharta calycina Sm.", "Ehrharta calycina", "Ehrharta calycina Sm.",
     false, "perennial", "H"},
    {"Scrophulariaceae", "Manulea", "Manulea altissima", "Manulea altissima L.f.", "Manulea altissima",
     "Manulea altissima L.f.", false, "annual", "T"},
};

// A species record: relevé 0..3 (14/2008, 14/2009, 15/2008, 15/2009), taxon index or -1
// with its work name, cover in hundredths of a percent, abundance.
struct SampleRecord {
    int releve;
    int taxon;
    const char* workName;   // for a record without taxon
    int coverHundredths;
    int abundance;
};

const SampleRecord kRecords[] = {
    {0, 8, nullptr, 1, 1},        {0, 10, nullptr, 1, 1},      {0, -1, "Spec001", 25, 100},
    {1, 0, nullptr, 100, 30},     {1, 8, nullptr, 2, 4},       {1, 9, nullptr, 2, 3},
    {1, 11, nullptr, 2, 3},       {1, 13, nullptr, 2, 1},      {1, 14, nullptr, 10, 10},
    {1, -1, "Senecio cf. arenarius", 1, 1},
    {2, 1, nullptr, 50, 5},       {2, 2, nullptr, 40, 5},      {2, 4, nullptr, 10, 5},
    {2, 6, nullptr, 7, 5},        {2, 12, nullptr, 1, 1},      {2, 15, nullptr, 1, 1},
    {2, 16, nullptr, 1, 1},       {2, -1, "Poaceae sterile", 60, 3},
    {3, 3, nullptr, 40, 1},       {3, 5, nullptr, 30, 1},      {3, 7, nullptr, 10, 1},
    {3, 10, nullptr, 5, 10},      {3, 15, nullptr, 1, 1},      {3, 17, nullptr, 1, 1},
};

const char* const kReleveHeads[4] = {"14;2008;14.8;", "14;2009;14.9;", "15;2008;15.8;", "15;2009;15.9;"};

// The item of a record at the level; empty for the "-" column.
QString ItemOf(const SampleRecord& r, SampleLevel level, const SampleOptions& o)
{
    if (r.taxon < 0)
        return level == SampleLevel::WorkNames ? QString::fromLatin1(r.workName) : QString();
    const SampleTaxon& t = kTaxa[r.taxon];
    switch (level) {
    case SampleLevel::Families: return QString::fromLatin1(t.family);
    case SampleLevel::Genera: return QString::fromLatin1(t.genus);
    case SampleLevel::Species:
        if (t.pseudo && o.onlyAccepted)
            return QString();
        return QString::fromLatin1(o.withAuthors ? t.speciesAuthors : t.species);
    case SampleLevel::Intraspecific: return QString::fromLatin1(o.withAuthors ? t.intraAuthors : t.intra);
    case SampleLevel::WorkNames: return QString::fromLatin1(t.intra);
    case SampleLevel::Duration: return QString::fromLatin1(t.duration);
    case SampleLevel::LifeForm: return QString::fromLatin1(t.lifeForm);
    }
    return QString();
}

struct Cell {
    int count = 0;
    int cover = 0;   // hundredths
    int abundance = 0;
};

QString Cover(double hundredths) { return num::Format("%0.2f", hundredths / 100.0); }

} // namespace

QStringList CrossTableSampleLines(SampleLevel level, SampleContent content, const SampleOptions& options)
{
    // Columns: the items in alphabetical order without regard to case, then "-".
    QStringList items;
    for (const SampleRecord& r : kRecords) {
        const QString item = ItemOf(r, level, options);
        if (!item.isEmpty() && !items.contains(item))
            items << item;
    }
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const bool dash = level != SampleLevel::WorkNames;
    const int columns = int(items.size()) + (dash ? 1 : 0);
    std::vector<std::vector<Cell>> cells(4, std::vector<Cell>(size_t(columns)));
    for (const SampleRecord& r : kRecords) {
        const QString item = ItemOf(r, level, options);
        const int c = item.isEmpty() ? columns - 1 : int(items.indexOf(item));
        Cell& cell = cells[size_t(r.releve)][size_t(c)];
        ++cell.count;
        cell.cover += r.coverHundredths;
        cell.abundance += r.abundance;
    }
    const bool pair = content == SampleContent::CoverAndAbundance;
    const bool presence = content == SampleContent::Presence;

    QString header = QStringLiteral("Plot number;Date;Relevés number;");
    for (int c = 0; c < columns; ++c)
        header += (c < int(items.size()) ? items[c] : QStringLiteral("-")) + (pair ? QStringLiteral(";;") : QStringLiteral(";"));
    if (!presence) {
        const bool lower = level == SampleLevel::Duration || level == SampleLevel::LifeForm;
        header += lower ? QStringLiteral("sum") : QStringLiteral("Sum");
        if (pair)
            header += u';';
    }
    QStringList lines{header};

    const int byPlot[4] = {0, 1, 2, 3};
    const int byDate[4] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        const int releve = options.plotNumberFirst ? byPlot[i] : byDate[i];
        QString line = QString::fromLatin1(kReleveHeads[releve]);
        Cell total;
        for (const Cell& cell : cells[size_t(releve)]) {
            total.count += cell.count;
            total.cover += cell.cover;
            total.abundance += cell.abundance;
            if (cell.count == 0) {
                line += pair ? QStringLiteral(";;") : QStringLiteral(";");
                continue;
            }
            switch (content) {
            case SampleContent::Presence: line += QStringLiteral("1"); break;
            case SampleContent::Frequency: line += QString::number(cell.count); break;
            case SampleContent::Abundance: line += QString::number(cell.abundance); break;
            case SampleContent::Cover: line += Cover(cell.cover); break;
            case SampleContent::CoverAndAbundance: line += Cover(cell.cover) + u';' + QString::number(cell.abundance); break;
            }
            line += u';';
        }
        switch (content) {
        case SampleContent::Presence: line += u';'; break;
        case SampleContent::Frequency: line += QString::number(total.count) + u';'; break;
        case SampleContent::Abundance: line += QString::number(total.abundance) + u';'; break;
        case SampleContent::Cover: line += Cover(total.cover) + u';'; break;
        case SampleContent::CoverAndAbundance:
            line += Cover(total.cover) + u';' + QString::number(total.abundance) + u';';
            break;
        }
        lines << line;
    }
    if (presence)
        return lines;

    // Minimum, mean and maximum of the non-empty cells of every column; the total stays empty.
    const char* const words[3] = {"Min", "Mean", "Max"};
    for (int s = 0; s < 3; ++s) {
        QString line = QStringLiteral(";;") + QString::fromLatin1(words[s]) + u';';
        for (int c = 0; c < columns; ++c) {
            const int parts = pair ? 2 : 1;
            for (int part = 0; part < parts; ++part) {
                double lo = 0, hi = 0, sum = 0;
                int n = 0;
                for (int r = 0; r < 4; ++r) {
                    const Cell& cell = cells[size_t(r)][size_t(c)];
                    if (cell.count == 0)
                        continue;
                    // Covers in hundredths, so that a mean of two cells rounds as its decimal value.
                    const bool cover = content == SampleContent::Cover || (pair && part == 0);
                    const double v = cover ? cell.cover
                                           : content == SampleContent::Frequency ? cell.count : cell.abundance;
                    lo = n == 0 ? v : std::min(lo, v);
                    hi = n == 0 ? v : std::max(hi, v);
                    sum += v;
                    ++n;
                }
                const bool cover = content == SampleContent::Cover || (pair && part == 0);
                const double value = s == 0 ? lo : s == 2 ? hi : sum / n;
                line += (cover ? Cover(value) : num::Format("%0.2f", value)) + u';';
            }
        }
        line += pair ? QStringLiteral(";;") : QStringLiteral(";");
        lines << line;
    }
    return lines;
}

} // namespace speciesanalyses
