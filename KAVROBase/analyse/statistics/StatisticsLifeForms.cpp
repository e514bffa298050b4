/*
 * Sorts taxa into numbered life form classes and applies that test to sets of species records,
 * giving either a species count or the highest total cover of one date. Both walks look a record's
 * name up in the taxa set, which moves that set to the taxon found, and then test the fields it
 * holds. The caller's record set and taxa set are moved by the walks and not put back. The order
 * of the records matters, since repeats and date changes are found by comparing neighbours only.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

namespace {

bool OneOf(const QString& value, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (value == QLatin1String(c))
            return true;
    return false;
}

// The [Taxa] record of the name; false when there is none.
bool LookUp(CTaxaSet& taxa, const QString& name)
{
    return taxa.FindFirst(TaxonCriterion(name, QString()));
}

// Reads the current record of the set, so it is meaningful only right after LookUp has returned
// true.
bool TaxonInClass(CTaxaSet& taxa, int classCode)
{
    return TaxonInLifeFormClass(classCode, taxa.m_LifeForm, taxa.m_LeafConsistency,
                                taxa.m_ShootConsistency);
}

} // namespace

// Codes compare exactly, including case, so an empty attribute fits no class. Classes 8 to 10 are
// unions built by calling the function again with the simpler classes: "H" fits 3 and therefore
// 10.
bool TaxonInLifeFormClass(int classCode, const QString& lifeForm, const QString& leafConsistency,
                          const QString& shootConsistency)
{
    switch (classCode) {
    case 1: return OneOf(lifeForm, {"Pnan", "Pmic", "Pmes", "Pmac"});
    // The code list spells the submerged chamaephyte "Csub".
    case 2: return OneOf(lifeForm, {"Csub", "Cnan", "Cmic", "Cmes"});
    case 3: return lifeForm == QLatin1String("H");
    case 4: return lifeForm == QLatin1String("G");
    case 5: return lifeForm == QLatin1String("T");
    case 6: return OneOf(leafConsistency, {"succulent", "subsucculent"});
    case 7: return OneOf(shootConsistency, {"succulent", "succulent herbaceous", "succulent lign"});
    case 8:
        return TaxonInLifeFormClass(6, lifeForm, leafConsistency, shootConsistency)
               || TaxonInLifeFormClass(7, lifeForm, leafConsistency, shootConsistency);
    case 9:
        return TaxonInLifeFormClass(1, lifeForm, leafConsistency, shootConsistency)
               || TaxonInLifeFormClass(2, lifeForm, leafConsistency, shootConsistency);
    case 10:
        return TaxonInLifeFormClass(3, lifeForm, leafConsistency, shootConsistency)
               || TaxonInLifeFormClass(4, lifeForm, leafConsistency, shootConsistency)
               || TaxonInLifeFormClass(5, lifeForm, leafConsistency, shootConsistency);
    default: return false;
    }
}

// Expects records sorted by name, so that equal species are adjacent.
int CountSpeciesOfLifeFormClass(dao::Recordset& names, CTaxaSet& taxa, int classCode)
{
    if (!stats::HasRecords(names))
        return 0;
    int count = 0;
    // No key equals this empty start value, because each key holds at least the blank between
    // genus and epithet.
    QString previousKey;
    for (names.MoveFirst(); !names.IsEOF(); names.MoveNext()) {
        const QString name = names.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
        QString family, genus, epithet, subspecies, variety;
        int cfGenus = 0, cfEpithet = 0;
        bool showMessages = false, stop = false;
        CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet,
                                                subspecies, variety, showMessages, stop);
        const QString key = genus + u' ' + epithet;
        if (key == previousKey)
            continue;
        // Kept before the look-up: the first record of a genus and epithet decides for the
        // subspecies and varieties that follow it, even when its name is not found.
        previousKey = key;
        if (LookUp(taxa, name) && TaxonInClass(taxa, classCode))
            ++count;
    }
    return count;
}

double AddCoverIfInLifeFormClass(double sum, dao::Recordset& records, CTaxaSet& taxa,
                                 int classCode)
{
    if (!LookUp(taxa, records.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText()))
        return sum;
    // A record without a total cover adds nothing.
    return TaxonInClass(taxa, classCode)
               ? sum + records.GetFieldValue(QStringLiteral("[Birdview]")).ToDouble()
               : sum;
}

// Expects records grouped by date. With matching covers 10 and 5 on one date and 12 on the next,
// the sums are 15 and 12, and the result is 15.
double MaxCoverOfLifeFormClass(dao::Recordset& records, CTaxaSet& taxa, int classCode)
{
    if (!stats::HasRecords(records))
        return 0.0;
    records.MoveFirst();
    double best = 0.0;
    QString date = records.GetFieldValue(QStringLiteral("[Date]")).ToText();
    double current = AddCoverIfInLifeFormClass(0.0, records, taxa, classCode);
    for (records.MoveNext(); !records.IsEOF(); records.MoveNext()) {
        const QString d = records.GetFieldValue(QStringLiteral("[Date]")).ToText();
        if (d == date) {
            current = AddCoverIfInLifeFormClass(current, records, taxa, classCode);
        } else {
            best = std::max(best, current);
            date = d;
            current = AddCoverIfInLifeFormClass(0.0, records, taxa, classCode);
        }
    }
    // The last date has no change after it to close its sum, so it is compared here.
    return std::max(best, current);
}
