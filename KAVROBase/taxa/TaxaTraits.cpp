#include "TaxaTraits.h"

#include "functions/RechenFunktionen.h"
#include "platform/Num.h"

#include <cmath>

namespace taxatraits {

namespace {

struct CodeText {
    const char* code;
    const char* text;
};

const CodeText kLifeForms[] = {
    {"T", "Therophyte: Plants whose shoot and root systems dies after seed production (no productive organs of the "
          "plant during the unfarouble season, only seed) and which complete their life cycles within 1 year."},
    {"T/Cmes", "Therophyte occ. meso-chamaephyte"},
    {"T/Cmic", "Therophyte occ. micro-chamaphyte"},
    {"T/Cnan", "Therophyte occ. nano-chamaephyte"},
    {"T/H", "Therophyte occ. hemicryptophyte"},
    {"T/Hper", "Therophyte occ. hemicryptophyte perennial"},
    {"G", "Geophyte: hemicryptophytes that survive unfavourable seasons in the form of a rhizome, bulb, tuber or "
          "rootbud."},
    {"G/Hper", "Geophyte occ. hemicryptophytes perennial."},
    {"H", "Hemicryptophyte: stems are herbaceous, often dying back after the growing season, with shoots at soil "
          "level; surviving buds are just on or below soil level"},
    {"Hper", "Hemicryptophyte perennial"},
    {"Hper/G", "Hemicryptophyte perennial occ. geophyte"},
    {"Hper/T", "Hemicryptophyte perennial occ. therophyte"},
    {"Csub", "Subterranean-chamaephyte: stems underground and vertically compressed (internodes not visible)"},
    {"Cnan", "Nano-chamaephyte: very small < 5 cm high with vertically compressed stems (internodes not visible)"},
    {"Cmic", "Micro-chamaphyte: small 5-15 cm high"},
    {"Cmes", "Meso-chamaephyte: medium 15-50 cm high"},
    {"Cmac", "Macro-chamaephyte: large 25-50 cm high"},
    {"Cmeg", "Mega-chamaephyte: very large 50-100 cm high"},
    {"Pnan", "Nano-phanerophyte: very small 0.5-2 m high with vertically compressed stems (internodes not visible)"},
    {"Pnan/T", "Nano-phanerophyte occ. therophyte"},
    {"Pmic", "Micro-phanerophyte: small 2-5 m high"},
    {"Pmes", "Meso-phanerophyte: medium 5-20 m high"},
    {"Pmac", "Macro-phanerophyte: large 20-50 m high"},
    {"Pmeg", "Mega-phanerophyte: very large > 50 m"},
    {"Par", "Parasite: an organism that lives on or inside another organism to the detriment of the host organism."},
    {"Semipar", "Semiparasite: commonly parasitic but also capable of living on dead or decaying animal matter"},
    {"Epi", "Epiphyte: a plant that grows upon another plant nonparasitically , derives its moisture and nutrients "
            "from the air and rain and sometimes from debris accumulating around it."},
    {"L", "Liana: A liana is any of various long-stemmed, usually woody vines that are rooted in the soil at ground "
          "level and use trees, as well as other means of vertical support, to climb up to the canopy in order to "
          "get access to well-lit areas of the forest."},
    {"Lich", "Lichen: composite organisms consisting of a symbiotic association of a fungus with a photosynthetic "
             "partner"},
    {"Fungus", "Fungus"},
    {"Moss", "Moss"},
    {"Bryo", "Bryophyte: plant that are non-vascular; it has tissues and enclosed reproductive systems, but it lacks "
             "vascular tissue that circulates liquids. It neither has flowers nor produce seeds, reproducing via "
             "spores."},
    {"Myco", "Myco-heterotrophy is a symbiotic relationship between certain kinds of plants and fungi, in which the "
             "plant gets all or part of its food from parasitism upon fungi rather than from photosynthesis."},
    {"Hydr", "Hydrophyte: stems are vegetative shoots sunk in water; buds are permanently or temporarily on the "
             "bottom of the water"},
};

const CodeText kCites[] = {
    {"Appendix   I", "The species is threatened with extinction if trade is not halted."},
    {"Appendix  II", "The species is not necessarily threatened with extinction, but may become so if it is not "
                     "listed."},
    {"Appendix III", "The species is listed after one member country has asked other CITES Parties for assistance "
                     "in controlling trade in a species."},
    {"not restricted", "The trade with this species is not restricted."},
};

const CodeText kVulnerabilities[] = {
    {"??", "Taxon extinct or of dubious status"},
    {"RR", "Very rare; number of known localities <= 5"},
    {"R", "Rare"},
    {"RR?", "Presumably very rare"},
    {"R?", "Presumably rare"},
    {"V", "Vulnerable (or seemingly so); regressing"},
    {"LC", "Least concern"},
    {"NE", "Not evaluated"},
    {"DD", "Data deficient"},
    {"EX", "Extinct"},
    {"EW", "Extinct in the wild"},
    {"CR", "Critically endangered"},
    {"EN", "Endangered"},
    {"VU", "Vulnerable"},
    {"NT", "Near threatened"},
    {"STBA", "Still to be assessed"},
};

template <size_t N>
QString Lookup(const CodeText (&table)[N], const QString& code, const QString& otherwise)
{
    for (const CodeText& row : table)
        if (code == QLatin1String(row.code))
            return QString::fromLatin1(row.text);
    return otherwise;
}

// Leading digits (with a sign) as a whole number; none reads as 0.
long long WholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    long long v = 0;
    for (; i < t.size() && t[i].isDigit() && v < 1000000000000LL; ++i)
        v = v * 10 + t[i].digitValue();
    return negative ? -v : v;
}

} // namespace

QString LifeFormText(const QString& code)
{
    return Lookup(kLifeForms, code, QStringLiteral("-/-"));
}

QString CitesText(const QString& code)
{
    return Lookup(kCites, code, QStringLiteral("-/-"));
}

QString VulnerabilityText(const QString& code)
{
    return Lookup(kVulnerabilities, code.trimmed(), QString());
}

void MeanSpanOfRange(const QString& from, const QString& to, QString& mean, QString& span)
{
    const double f = double(WholeNumber(from));
    const double s = (double(WholeNumber(to)) - f) / 2.0;
    span = num::Format("%0.1f", s);
    mean = num::Format("%0.1f", f + s);
}

void RangeOfMeanSpan(const QString& mean, const QString& span, QString& from, QString& to)
{
    const double m = CRechenFunktionen::TextToDouble(mean);
    const double s = CRechenFunktionen::TextToDouble(span);
    from = QString::number(static_cast<long long>(std::trunc(m - s)));
    to = QString::number(static_cast<long long>(std::trunc(m + s)));
}

} // namespace taxatraits
