/*
 * Decides which species names belong to an index group and counts them as distinct taxa of a
 * chosen level. A group name is turned into a piece of SQL condition, which is joined to the
 * species name and looked up in the taxa set; names that are found are split and reduced to a key
 * such as genus or family. The counting walk compares neighbouring names, so it needs records
 * ordered by name.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "reference/Taxonomy.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

namespace {

struct GroupCriterion {
    const char* name;
    const char* criterion;  // the pieces joined; empty for no criterion
};

// The pieces of each group's criterion, joined as they stand.
constexpr GroupCriterion kGroupCriteria[] = {
    {"Species (richness, total)", ""},
    {"Species (richness, identified)", ""},
    {"Life form: Phanerophyte",
     "[LifeForm]='Pnan' OR [LifeForm]='Pnan/T' OR [LifeForm]='Pmic' OR [LifeForm]='Pmes'"
     " OR [LifeForm]='Pmac'"},
    {"Life form: Chamaephyte",
     "[LifeForm]='Csub' OR [LifeForm]='Cnan' OR [LifeForm]='Cmic' OR [LifeForm]='Cmes'"
     " OR [LifeForm]='Cmac' OR [LifeForm]='Cmes/Hper'"},
    {"Life form: Geophyte", "[LifeForm]='G' OR [LifeForm]='G/Hper'"},
    {"Life form: Hemicryptophyte",
     "[LifeForm]='H' OR [LifeForm]='Hper' OR [LifeForm]='Hper/G' OR [LifeForm]='Hper/T'"},
    {"Life form: Therophyte", "[LifeForm]='T'"},
    {"Life form: Therophyte perennial",
     "    [LifeForm]='T/Cmes' OR [LifeForm]='T/Cmic' OR [LifeForm]='T/Cnan' OR [LifeForm]='T/H'"
     " OR [LifeForm]='T/Hper'"},
    {"Life form: diverse",
     "[LifeForm]='Par' OR [LifeForm]='Semipar' OR [LifeForm]='Epi' OR [LifeForm]='L'"
     " OR [LifeForm]='Lich' OR [LifeForm]='Fungus' OR [LifeForm]='Moss' OR [LifeForm]='Bryo'"
     " OR [LifeForm]='Myco' OR [LifeForm]='Hydr'"},
    {"Leaf consistency: succulent", "[LeafConsistency]='succulent'"},
    {"Leaf consistency: subsucculent", "[LeafConsistency]='subsucculent'"},
    {"Leaf consistency: succulent+subsucculent",
     "[LeafConsistency]='succulent' OR [LeafConsistency]='subsucculent'"},
    {"Shoot consistency: succulent (all)",
     "[ShootConsistency]='succulent' OR [ShootConsistency]='succulent herbaceous'"
     " OR [ShootConsistency]='succulent lign' OR [ShootConsistency]='succ. + green cortex'"
     " OR [ShootConsistency]='succulent with bark'"},
    {"All succulent species leaf and shoot consistency (all kinds)",
     "[LeafConsistency] ='succulent' OR [LeafConsistency] ='subsucculent'"
     " OR [ShootConsistency]='succulent' OR [ShootConsistency]='succulent herbaceous'"
     " OR [ShootConsistency]='succulent lign' OR [ShootConsistency]='succ. + green cortex'"
     " OR [ShootConsistency]='succulent with bark'"},
    {"Duration: annual (richness)", "[Duration]='annual' OR [Duration]='ann. occ. per.'"},
    {"Duration: perennial (richness)",
     "[Duration]='perennial' OR [Duration]='biennial' OR [Duration]='ann. or per.'"
     " OR [Duration]='per. occ. ann.'"},
    {"Identification rate", ""},
    {"Z-value index", ""},
    {"", ""},
};

} // namespace

// Only genus and epithet are handed out; the other parts and the stop flag are dropped.
void stats::SplitGenusEpithet(const QString& name, QString& genus, QString& epithet)
{
    QString family, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool showMessages = false, stop = false;
    CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet,
                                            subspecies, variety, showMessages, stop);
}

// An empty result has two meanings, a group without restriction or a name not in the table; known
// tells them apart.
QString IndexGroupCriterion(const QString& group, bool* known)
{
    for (const GroupCriterion& g : kGroupCriteria) {
        if (group == QLatin1String(g.name)) {
            if (known)
                *known = true;
            const QString pieces = QString::fromLatin1(g.criterion);
            // The brackets hold the OR pieces together, as AND binds tighter: without them, one
            // name with [LifeForm]='G' OR [LifeForm]='G/Hper' would also match any other species
            // that is G/Hper.
            return pieces.isEmpty() ? QString() : QStringLiteral(" AND (") + pieces + u')';
        }
    }
    if (known)
        *known = false;
    return QString();
}

bool IsAcceptedAuthor(const QString& authorEpithet)
{
    // Trimming makes an epithet of blanks count as missing.
    const QString a = authorEpithet.trimmed();
    return !a.isEmpty() && a != QLatin1String("Pseudo-Species");
}

QString TaxonCriterion(const QString& speciesName, const QString& groupCriterion)
{
    return QStringLiteral("[SpeciesName]=") + dao::QuoteText(speciesName) + groupCriterion;
}

// seen holds the keys met so far, so it belongs to one count at one level and has to start empty.
// At genus level Aloe ferox and Aloe dichotoma take count from 0 to 1 and leave it there; at
// species level they give 2.
int CountDistinctTaxonAtLevel(int level, const QString& genus, const QString& epithet,
                              QStringList& seen, int count)
{
    QString key;
    switch (level) {
    case kLevelWorkNames:
    case kLevelIntraspecific:
        // These levels count each name passed in and leave seen untouched, so repeats must be
        // removed by the caller.
        return count + 1;
    case kLevelSpecies:
        key = genus + u' ' + epithet;
        break;
    case kLevelGenera:
        key = genus;
        break;
    case kLevelFamilies:
        key = CStammDatenFunktionen::FamilyOfGenus(genus);
        break;
    case kLevelOrders:
        // Higher ranks are reached by climbing from the genus one rank at a time. Names whose keys
        // come out equal, an empty key included, count as one taxon.
        key = reference::BuiltInOrderOfFamily(CStammDatenFunktionen::FamilyOfGenus(genus));
        break;
    case kLevelClasses:
        key = reference::BuiltInClassOfOrder(
            reference::BuiltInOrderOfFamily(CStammDatenFunktionen::FamilyOfGenus(genus)));
        break;
    case kLevelPhyla:
        key = reference::PhylumOfClass(reference::BuiltInClassOfOrder(
            reference::BuiltInOrderOfFamily(CStammDatenFunktionen::FamilyOfGenus(genus))));
        break;
    default:
        ui::Message(QStringLiteral("Error 496315: Taxon-Level matched incorrectly."));
        return count + 1;
    }
    if (seen.contains(key))
        return count;
    seen.append(key);
    return count + 1;
}

// Adds to count without resetting it: the caller sets the start value and keeps the part counted
// so far when step ends the walk early.
void stats::CountIndexGroupRecords(bool acceptedOnly, const QString& group, int level,
                                   dao::Recordset& names, CTaxaSet& taxa, int& count,
                                   const std::function<bool(long)>& step)
{
    bool known = true;
    const QString criterion = IndexGroupCriterion(group, &known);
    QStringList seen;
    QString previous;
    long k = 0;
    for (names.MoveFirst(); !names.IsEOF(); names.MoveNext()) {
        ++k;
        const QString name = names.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
        // With the set ordered by name, A, A, B gives 2 work names; unordered, A, B, A would give
        // 3.
        if (name != previous) {
            previous = name;
            if (!known)
                ui::Message(QStringLiteral("Error 417896: Invalid species attribute."));
            // The lookup comes first because it moves the taxa set to the match, whose author
            // epithet is then tested.
            if (taxa.FindFirst(TaxonCriterion(name, criterion))
                && (!acceptedOnly || IsAcceptedAuthor(taxa.m_AuthorEpithet))) {
                QString genus, epithet;
                stats::SplitGenusEpithet(name, genus, epithet);
                count = CountDistinctTaxonAtLevel(level, genus, epithet, seen, count);
            }
        }
        // Called for passed-over records too, so k runs up to the record count.
        if (step && !step(k))
            return;
    }
}

int CountSpeciesOfIndexGroup(bool acceptedOnly, const QString& group, int level,
                             dao::Recordset& names, CTaxaSet& taxa)
{
    if (!stats::HasRecords(names))
        return 0;
    names.MoveFirst();
    // The plain total is the number of records, without any lookup: a name absent from the taxa
    // set counts here but not in the walk below.
    if (!acceptedOnly && level == kLevelWorkNames && (group.isEmpty() || group == kTotalGroup)) {
        names.MoveLast();
        return int(names.GetRecordCount());
    }
    int count = 0;
    stats::CountIndexGroupRecords(acceptedOnly, group, level, names, taxa, count, {});
    return count;
}
