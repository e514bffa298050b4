/*
 * Answers three look-ups from constant tables: name to code, code to long term, and code to group.
 * Each goes through Find, a linear search for an exactly equal key, and differs in what it gives
 * for a miss. The results are copies, while the table functions at the end give views of the
 * tables themselves.
 */
#include "reference/LifeForms.h"

#include <algorithm>

namespace reference {
namespace {

constexpr LifeFormRow kLongTerms[] = {
    {u"G", u"geophyte"},
    {u"G/Hper", u"geophyte occ. hemicryptophyte perennial"},
    {u"H", u"hemicryptophyte"},
    {u"Hper", u"hemicryptophyte perennial"},
    {u"Hper/G", u"hemicryptophyte perennial occ. geophyte"},
    {u"Hper/T", u"hemicryptophyte perennial occ. therophyte"},
    {u"T", u"therophyte"},
    {u"T/Cmes", u"therophyte occ. meso or mega chamaephyte"},
    {u"T/Cmic", u"therophyte occ. micro chamaephyte"},
    {u"T/Cnan", u"therophyte occ. nano chamaephyte"},
    {u"T/H", u"therophyte occ. hemicryptophyte"},
    {u"T/Hper", u"therophyte occ. hemicryptophyte perennial"},
    {u"Csub", u"submerged chamaephyte"},
    {u"Cnan", u"nano chamaephyte"},
    {u"Cmic", u"micro chamaephyte"},
    {u"Cmes", u"meso or mega chamaephyte"},
    {u"Pnan", u"nano phanerophyte"},
    {u"Pnan/T", u"nano phanerophyte occ. therophyte"},
    {u"Pmic", u"micro phanerophyte"},
    {u"Pmes", u"meso phanerophyte"},
    {u"Pmac", u"macro phanerophyte"},
    {u"Par", u"parasite"},
    {u"Semipar", u"semi parasite"},
    {u"Epi", u"epiphyte"},
    {u"L", u"liana"},
    {u"Lich", u"lichens"},
    {u"Fungus", u"fungus"},
    {u"Moss", u"moss"},
    {u"Bryo", u"bryophytes"},
    {u"Myco", u"fungi"},
    {u"Hydr", u"hydrophyte"},
};

// For a combined code the part before the slash decides the group: "Hper/G" belongs to "H", but
// "G/Hper" to "G".
constexpr LifeFormRow kGroups[] = {
    {u"Pnan", u"P"}, {u"Pnan/T", u"P"}, {u"Pmic", u"P"}, {u"Pmes", u"P"}, {u"Pmac", u"P"},
    {u"Csub", u"C"}, {u"Cnan", u"C"}, {u"Cmic", u"C"}, {u"Cmes", u"C"}, {u"Cmac", u"C"},
    {u"Cmes/Hper", u"C"},
    {u"H", u"H"}, {u"Hper", u"H"}, {u"Hper/G", u"H"}, {u"Hper/T", u"H"},
    {u"G", u"G"}, {u"G/Hper", u"G"},
    {u"T", u"T"}, {u"T/Cmes", u"T"}, {u"T/Cmic", u"T"}, {u"T/Cnan", u"T"}, {u"T/H", u"T"},
    {u"T/Hper", u"T"},
};

// Species and work names with their codes. A TAB at the end of a name belongs to it.
constexpr LifeFormRow kNames[] = {
    {u"Acacia erioloba", u"Pmes"},
    {u"Acacia nigrescens", u"Pmac"},
    {u"Adansonia digitata", u"Pmac"},
    {u"Acacia ataxacantha", u"Pmic"},
    {u"Abutilon ramosum", u"Pnan"},
    {u"Abutilon austro-africanum", u"Cmes"},
    {u"Anthospermum dregei", u"Cmic"},
    {u"Adromischus maculatus", u"Cnan"},
    {u"Argyroderma congregatum", u"Csub"},
    {u"Acalypha segetalis", u"H"},
    {u"Albuca", u"G"},
    {u"Acalypha indica", u"T"},
    {u"Erianthemum dregei", u"Par"},
    {u"Hyobanche glabrata", u"Epi"},
    {u"Asparagus multituberosus", u"L"},
    {u"Drosanthemum inornatum", u"Gmes"},
    {u"Bryophyta", u"Cr"},
    {u"Stellaria media\t", u"Cmic"},
};

// The first matching row wins, so a second row with the same key would never be found. The pointer
// refers into the table passed in and is null when no row matches.
const LifeFormRow* Find(std::span<const LifeFormRow> table, QStringView key)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [key](const LifeFormRow& row) { return row.key == key; });
    return it == table.end() ? nullptr : &*it;
}

// Only these six characters count; a no-break space, for instance, is not trimmed.
bool IsWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Narrows the view without copying, so the result is valid only as long as the caller's text. Text
// of white space alone ends up empty.
QStringView TrimWhiteSpace(QStringView text)
{
    while (!text.isEmpty() && IsWhiteSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsWhiteSpace(text.back()))
        text.chop(1);
    return text;
}

} // namespace

QString LifeFormOfSpeciesName(QStringView name)
{
    if (name.isEmpty())
        return QString();
    // The whole name must match. "Albuca" gives "G", but a longer name beginning with it gives
    // "unknown", and "Stellaria media" is found only with its closing TAB.
    const LifeFormRow* row = Find(kNames, name);
    return row ? row->value.toString() : QStringLiteral("unknown");
}

LifeFormLongTermResult LifeFormLongTerm(QStringView code)
{
    const QStringView trimmed = TrimWhiteSpace(code);
    if (const LifeFormRow* row = Find(kLongTerms, trimmed))
        return {row->value.toString(), QString()};
    // "unknown" has no row in kLongTerms, so it must be caught here, before the error message is
    // built.
    if (trimmed.isEmpty() || trimmed == u"unknown")
        return {};
    QString message = QStringLiteral("Error 145318: Abbreviation for lifeform not in the list.\n");
    // Adds the untrimmed argument, so the message shows the code as it was passed.
    message += code;
    message += u'\n';
    message += QStringLiteral("Please contact the software designer.");
    return {QString(), message};
}

QString LifeFormGroupOfCode(QStringView code)
{
    // Without trimming, " H" gives "other" although "H" gives "H"; the empty code gives "other"
    // too.
    const LifeFormRow* row = Find(kGroups, code);
    return row ? row->value.toString() : QStringLiteral("other");
}

// These spans view constant arrays and stay valid for the whole run of the program.
std::span<const LifeFormRow> LifeFormNameTable() { return kNames; }
std::span<const LifeFormRow> LifeFormLongTermTable() { return kLongTerms; }
std::span<const LifeFormRow> LifeFormGroupTable() { return kGroups; }

} // namespace reference
