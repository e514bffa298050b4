// Species and taxon names, and record counts.
#include "functions/CommonFunctions.h"

#include "dao/Error.h"
#include "platform/Host.h"

namespace {
// The message in ComposeSpeciesName spells out this number as well, so both must change together.
constexpr int kMaxSpeciesName = 110;
}

// Empty parts drop out together with their "ssp. " or "var. " mark, but the "cf. " marks depend on
// their flags alone. Carex and flava with cfEpithet set give "Carex cf. flava".
QString CCommonFunctions::ComposeSpeciesName(bool cfGenus, QString genus, bool cfEpithet, QString epithet,
                                             QString subspecies, QString variety)
{
    genus = genus.trimmed();
    epithet = epithet.trimmed();
    subspecies = subspecies.trimmed();
    variety = variety.trimmed();
    QString name = cfGenus ? QStringLiteral("cf. ") : QString();
    if (!genus.isEmpty())
        name += genus + u' ';
    if (cfEpithet)
        name += QStringLiteral("cf. ");
    if (!epithet.isEmpty())
        name += epithet + u' ';
    if (!subspecies.isEmpty())
        name += QStringLiteral("ssp. ") + subspecies + u' ';
    if (!variety.isEmpty())
        name += QStringLiteral("var. ") + variety;
    // Removes the blank left behind by the last part, so that it does not count towards the limit.
    name = name.trimmed();
    if (name.size() > kMaxSpeciesName) {
        ui::Message(QStringLiteral("The species name build out of the components\n"
                                   "consists of more than the allowed 110 characters.\n"
                                   "This is unusual.\n"
                                   "Check if there is a mistake.\n"
                                   "In the case of no mistake, please contact:\n"
                                   "Zelmarin, KAVROBase support\n"
                                   "the support address given in the help\n"));
        name = name.left(kMaxSpeciesName);
    }
    return name;
}

// A missing family only draws a message and the name then starts with the genus. A missing genus
// or epithet gives an empty result, also when silent, so callers must be ready for that.
QString CCommonFunctions::ComposeFullTaxonName(bool silent, const QString& family, const QString& genus,
                                               const QString& epithet, const QString& author,
                                               const QString& subspecies, const QString& subspeciesAuthor,
                                               const QString& variety, const QString& varietyAuthor)
{
    QString name;
    if (family.isEmpty()) {
        if (!silent)
            ui::Message(QStringLiteral("Textstring for Family is empty!"));
    } else {
        name = family + u' ';
    }
    if (genus.isEmpty()) {
        if (!silent)
            ui::Message(QStringLiteral("Textstring for Genus is empty!"));
        return QString();
    }
    name += genus + u' ';
    if (epithet.isEmpty()) {
        if (!silent)
            ui::Message(QStringLiteral("Textstring for Epithet is empty!"));
        return QString();
    }
    name += epithet + u' ';
    // This author entry is a marker and not a person's name, so it is kept out of the result.
    if (!author.isEmpty() && author != QLatin1String("Pseudo-Species"))
        name += author + u' ';
    if (!subspecies.isEmpty())
        name += QStringLiteral("ssp. ") + subspecies + u' ';
    // When the subspecies repeats the epithet, its author is left out, as botanical names require:
    // "Carex flava L. ssp. flava". The variety below follows the same pattern.
    if (!subspeciesAuthor.isEmpty() && subspecies != epithet)
        name += subspeciesAuthor + u' ';
    if (!variety.isEmpty())
        name += QStringLiteral("var. ") + variety + u' ';
    if (!varietyAuthor.isEmpty() && variety != epithet)
        name += varietyAuthor;
    return name.trimmed();
}

// Returns -1 when the set is not open; the filter has been stored in it even then. Otherwise the
// set is left on its last record, or empty, so a caller that wants to read from the start must
// move back.
int CCommonFunctions::CountFilteredRecords(const QString& filter, dao::Recordset& set)
{
    set.m_strFilter = filter;
    if (!set.IsOpen())
        return -1;
    set.Requery();
    // Both ends at once means an empty set, on which MoveLast would raise an error.
    if (set.IsBOF() && set.IsEOF())
        return 0;
    // DAO counts only the records visited so far in such a set, so the end must be reached before
    // the count is complete.
    set.MoveLast();
    return static_cast<int>(set.GetRecordCount());
}

// Counts the run of equal records from the current one on. Rows 0 to lastRow, inclusive, name a
// field in column 0 and hold its latest value in column 3, which the caller fills before the first
// call. For records A, A, B with A in column 3 the result is 2; the set stands on B and column 3
// holds B, ready for the next call.
int CCommonFunctions::CountRecordsWithSameValues(int lastRow, CTableau& reference, dao::Recordset& set)
{
    for (int r = 0; r <= lastRow; ++r)
        reference.SetCellText(r, 4, reference.GetCellText(r, 3));
    int count = 0;
    while (!set.IsEOF()) {
        bool same = true;
        for (int r = 0; r <= lastRow; ++r) {
            const QString text = VariantValueToText(set.GetFieldValue(reference.GetCellText(r, 0)));
            reference.SetCellText(r, 3, text);
            // The loop goes on after a difference because column 3 must receive every field of
            // this record for the next group.
            if (text != reference.GetCellText(r, 4))
                same = false;
        }
        if (!same)
            break;
        ++count;
        set.MoveNext();
    }
    return count;
}
