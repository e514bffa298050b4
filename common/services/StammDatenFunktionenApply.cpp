// Putting a new filter or sort into force on a view's record set.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <cstring>
#include <optional>

// Puts a filter or sort into force on a recordset, falls back when the database refuses it, and
// passes the outcome to the document's views. BereiteDasErgebnisAuf serves a change to a running
// set: it asks the guard, requeries, recovers through ReopenWith if needed, and sends a CZelle
// filled by FillHint. OpenWithStoredCriteria serves the opening of a set and tries the stored
// filter and sort in ever smaller combinations. Both set the criterion text on the recordset
// before the query runs, and both drop stored criteria through ClearStored so that the next
// opening does not meet them again.
const QString CStammDatenFunktionen::kErrorCase = QStringLiteral("ErrorCaseError");

// Cuts the first character and a trailing "Set", so "CPlotsSet" becomes "Plots". Filter keys in
// the profile are built from this stem, sort keys from the full class name.
QString CStammDatenFunktionen::StemOfClass(const QString& className)
{
    QString stem = className.mid(1);
    if (stem.endsWith(QLatin1String("Set")))
        stem.chop(3);
    return stem;
}

namespace {

QString Text(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToText();
}

// The message of a filter that the database refused.
QString FilterRefusedText(const dao::Error& e)
{
    switch (e.Number()) {
    case dao::kErrResourceExceeded:
        return QStringLiteral("Error 714590:\n") + e.Description() + u'\n'
               + QStringLiteral("Perhaps the filter criterion is too complex. Please use the extended filter.");
    case dao::kErrTooFewParameters:
        return QStringLiteral("Error 124578:\n") + e.Description() + u'\n'
               + QStringLiteral("Perhaps the current field does not match with the filter expression.");
    // The engine's description is left out in this case alone; the fixed text stands by itself.
    case dao::kErrQueryTooComplex:
        return QStringLiteral("Error 124580:\n")
               + QStringLiteral("The filter criterion is too complex. Please use the extended filter.");
    default:
        return QStringLiteral("Error 124579:\n") + e.Description() + u'\n';
    }
}

// Tells FillHint which fields to copy for one recordset class. The table code goes into the hint
// unchanged, -1 included, and termColumn is read for Term rows only, which is why it is null
// elsewhere.
struct HintRow {
    const char* className;
    int tableCode;
    enum Fill { PlotDate, PlotDateFilter, PlotDateSpecies, WorkName, Taxa, Synonyms, Specimens,
                Term, FilterOnly } fill;
    const char* termColumn;
};

// A class that passes through BereiteDasErgebnisAuf needs a row here, spelled exactly as
// ClassName() returns it. The columns its fill kind reads must exist in the set's query.
constexpr HintRow kHintRows[] = {
    {"CPlotsSet", -1, HintRow::PlotDateFilter, nullptr},
    {"CRelevesSet", -1, HintRow::PlotDateFilter, nullptr},
    {"CHabitatsSet", -1, HintRow::PlotDate, nullptr},
    {"CLandUsesSet", -1, HintRow::PlotDate, nullptr},
    {"CSpeciesSet", -1, HintRow::PlotDateSpecies, nullptr},
    {"CLowerPlantsSet", -1, HintRow::PlotDateSpecies, nullptr},
    {"CAnimalsSet", -1, HintRow::PlotDateSpecies, nullptr},
    {"CIndividualsSet", 4, HintRow::PlotDateSpecies, nullptr},
    {"CPhotographsSet", 11, HintRow::PlotDateSpecies, nullptr},
    {"CWorkNamesSet", -1, HintRow::WorkName, nullptr},
    {"CTaxaSet", -1, HintRow::Taxa, nullptr},
    {"CSynonymsSet", -1, HintRow::Synonyms, nullptr},
    {"CSpecimensSet", -1, HintRow::Specimens, nullptr},
    {"CResponsiblePersonsSet", 14, HintRow::Term, "[ResponsiblePerson]"},
    {"CFieldbooksSet", 15, HintRow::Term, "[Fieldbook]"},
    {"CCountriesSet", 16, HintRow::Term, "[Country]"},
    {"CAdministrationUnitsSet", 17, HintRow::Term, "[AdministrationUnit]"},
    {"CTypesOfPlotsSet", 18, HintRow::Term, "[TypeOfPlot]"},
    {"CLandscapesSet", 19, HintRow::Term, "[EnglishTerm]"},
    {"CFamiliesSet", 23, HintRow::Term, "[Family]"},
    {"CLiteratureSet", 24, HintRow::Term, "[LiteratureText]"},
    {"CEndemismSet", 25, HintRow::Term, "[Endemism]"},
    {"CDistributionsSet", 26, HintRow::Term, "[DistributionCode]"},
    {"CSubstitutesSet", 27, HintRow::Term, "[Substitute]"},
    {"CPlantFormationsSet", 29, HintRow::FilterOnly, nullptr},
    {"CSpecVegPatternsSet", 30, HintRow::FilterOnly, nullptr},
    {"CGeneraSet", 31, HintRow::Term, "[Genus]"},
    {"COrdersSet", 32, HintRow::FilterOnly, nullptr},
    {"CObservatoriesSet", 33, HintRow::FilterOnly, nullptr},
    {"CAuthorsSet", 34, HintRow::Term, "[Author]"},
    {"CColoursSet", 35, HintRow::Term, "[ColourTerm]"},
    {"CLndscpElementsSet", -1, HintRow::Term, "[Geomorphology]"},
    {"CSmallscaleElementsSet", -1, HintRow::FilterOnly, nullptr},
    {"CSlopeElementsSet", -1, HintRow::FilterOnly, nullptr},
};

// The hint's record data from the set's current record. m_strTextOne carries the term of
// a table of defined terms, m_nSeventh the table code, m_strFurtherText a specimen's
// field name.
void FillHint(CZelle& hint, const dao::Recordset& set, dao::Bookmark bookmark, bool hasRecord)
{
    const HintRow* row = nullptr;
    for (const HintRow& r : kHintRows) {
        if (std::strcmp(r.className, set.ClassName()) == 0) {
            row = &r;
            break;
        }
    }
    // The caller still sends the hint after this return, with the values a new CZelle has.
    if (!row) {
        ui::Message(QStringLiteral("Error 806886: Table not considered"));
        return;
    }
    hint.m_pRecordsetClass = set.ClassName();
    hint.m_nSeventh = row->tableCode;
    // With no current record there is nothing to read, so the hint of an empty set carries only
    // the class and the table code.
    if (!hasRecord)
        return;
    hint.m_nRecordID = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    hint.m_varBookmark = bookmark;
    switch (row->fill) {
    // Adds the filter and then shares the plot number and date below: a CPlotsSet hint holds all
    // three, a CHabitatsSet hint only number and date.
    case HintRow::PlotDateFilter:
        hint.m_strFilter = set.m_strFilter;
        [[fallthrough]];
    case HintRow::PlotDate:
        hint.m_strPlotNumber = Text(set, "[PlotNumber]");
        hint.m_strDate = Text(set, "[Date]");
        break;
    case HintRow::PlotDateSpecies:
        hint.m_strPlotNumber = Text(set, "[PlotNumber]");
        hint.m_strDate = Text(set, "[Date]");
        hint.m_strSpeciesName = Text(set, "[SpeciesName]");
        hint.m_strFilter = set.m_strFilter;
        break;
    case HintRow::WorkName:
        hint.m_strSpeciesName = Text(set, "[SpeciesName]");
        break;
    case HintRow::Taxa:
        hint.m_strSpeciesName = Text(set, "[SpeciesName]");
        hint.m_strFilter = set.m_strFilter;
        hint.m_strSort = set.m_strSort;
        break;
    case HintRow::Synonyms:
        // The synonym takes the place of the species name; the valid name travels in a member of
        // its own.
        hint.m_strSpeciesName = Text(set, "[SpeciesSynonym]");
        hint.m_strValidSpeciesName = Text(set, "[SpeciesValidName]");
        hint.m_strFilter = set.m_strFilter;
        break;
    case HintRow::Specimens:
        hint.m_strSpeciesName = Text(set, "[SpeciesName]");
        hint.m_strDate = Text(set, "[ChangeDate]");
        hint.m_strCollectionNumber = Text(set, "[CollectionNumber]");
        hint.m_strFurtherText = Text(set, "[Fieldname]");
        hint.m_strFilter = set.m_strFilter;
        hint.m_strSort = set.m_strSort;
        break;
    case HintRow::Term:
        hint.m_strTextOne = Text(set, row->termColumn);
        break;
    case HintRow::FilterOnly:
        hint.m_strFilter = set.m_strFilter;
        break;
    }
}

// Forgets the stored sort of the set's class (the view's default applies again), or makes its stored filter "no filter".
void ClearStored(const dao::Recordset& set, bool sort)
{
    // A stored filter takes two keys: one names the key that holds the text. For CPlotsSet,
    // "FilterPlotsKindOf" is pointed at "FilterNoPlots" and that entry is emptied, so StoredFilter
    // finds no text.
    const QString className = QString::fromLatin1(set.ClassName());
    const QString stem = CStammDatenFunktionen::StemOfClass(className);
    Profile profile;
    if (sort) {
        profile.DeleteKey(QStringLiteral("SortCriterion"), QStringLiteral("Sort") + className);
    } else {
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                            QStringLiteral("FilterNo") + stem);
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterNo") + stem, QString());
    }
}

// Opens the set; the engine's error when it refuses.
std::optional<dao::Error> TryOpen(dao::Recordset& set)
{
    try {
        // New filter and sort texts take effect on opening, so a set still open from an earlier
        // attempt is closed first.
        if (set.IsOpen())
            set.Close();
        set.Open();
        return std::nullopt;
    } catch (const dao::Error& e) {
        return e;
    }
}

// Reopens the set on the kept text; when the database refuses that too, the text is
// cleared, with its stored form, and the set opens without it. False when even that
// fails.
bool ReopenWith(dao::Recordset& set, bool sort, const QString& previous)
{
    // A reference into the set itself: assigning to it changes the criterion the next Open uses,
    // while the other criterion stays as it is.
    QString& text = sort ? set.m_strSort : set.m_strFilter;
    text = previous;
    try {
        set.Close();
        set.Open();
        return true;
    } catch (const dao::Error&) {
    }
    // An empty text was just refused, and the second attempt below would only repeat it.
    if (previous.isEmpty())
        return false;
    text.clear();
    ClearStored(set, sort);
    try {
        set.Close();
        set.Open();
        return true;
    } catch (const dao::Error&) {
        return false;
    }
}

} // namespace

// Returns true only if the database took the new criterion and it yields at least one record.
// False does not mean that nothing happened: after a refusal or an empty result the set usually
// stays open on another criterion and the views are updated all the same. The set must exist;
// sender, count and bookmark may be null.
bool CStammDatenFunktionen::BereiteDasErgebnisAuf(int hint, QString expression, dao::Recordset* set,
                                                  CView* sender, QString* count, dao::Bookmark* bookmark)
{
    if (hint != CH_FILTER && hint != CH_SORT) {
        ui::Message(QStringLiteral("Error 385889: invalid call of CStammDatenFunktionen::BereiteDasErgebnisAuf"));
        return false;
    }
    // Asked before any text on the set changes, so a refusal by the guard leaves the set as it
    // was.
    if (sender && sender->GetDocument()) {
        if (CTableGuard* guard = sender->GetDocument()->Guard(set); guard && !guard->Allow())
            return false;
    }
    const bool sort = hint == CH_SORT;
    bool result = true;
    QString previous;
    if (sort) {
        previous = set->m_strSort;
        set->m_strSort = expression;
    } else {
        previous = set->m_strFilter;
        // kErrorCase marks a condition that failed and is no expression for the database, so it is
        // turned into "no filter".
        set->m_strFilter = expression == kErrorCase ? QString() : expression;
    }
    // The ID has to be read before the requery, which gives up the current position. It is used
    // further down to find the same record in the new result.
    const bool hadRecord = set->IsOpen() && !set->IsBOF() && !set->IsEOF();
    const int32_t previousId = hadRecord ? set->GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;

    bool accepted = true;
    try {
        set->Requery();
    } catch (const dao::Error& e) {
        accepted = false;
        result = false;
        const bool reopened = ReopenWith(*set, sort, previous);
        if (!reopened) {
            ui::Message(QStringLiteral("Error 714589: Cannot open dataset."));
            return false;
        }
        // Shown once the set is open again; the text describes the first refusal, even if
        // ReopenWith met a second one.
        ui::Message(sort ? QStringLiteral("Error 143102: Reason unknown") : FilterRefusedText(e));
    }
    // Only a sort the database took is stored, under the key OpenWithStoredCriteria reads. A new
    // filter is not written to the profile here.
    if (sort && accepted) {
        Profile().WriteString(QStringLiteral("SortCriterion"),
                              QStringLiteral("Sort") + QString::fromLatin1(set->ClassName()), expression);
    }

    // A refused filter or sort goes on here with the previous one, looked at the same way.
    if (set->IsBOF()) {
        // An accepted criterion that finds nothing also counts as a failure. A sort cannot cause
        // that, so only the filter branch changes the criterion.
        result = false;
        if (sort) {
            ui::Message(QStringLiteral("Error 143112: Reason unknown"));
        } else {
            // Must come before the filter is restored, because it prints the text that is on the
            // set at this moment.
            ui::Message(QStringLiteral("No record found.\n") + QStringLiteral("filter expression: \n")
                        + set->m_strFilter);
            // After a refusal the set already holds the previous filter (or none, when the
            // database refused that too).
            if (accepted) {
                set->m_strFilter = previous;
                set->Requery();
            }
            // The previous filter may find nothing either, for instance after its last matching
            // record was deleted. Without any filter the set stays empty only if its query has no
            // records at all.
            if (set->IsBOF() && !set->m_strFilter.isEmpty()) {
                set->m_strFilter.clear();
                set->Requery();
            }
        }
    }

    const bool hasRecord = !set->IsBOF();
    dao::Bookmark mark = 0;
    if (hasRecord) {
        // In DAO the record count covers only the records visited so far, so the move to the end
        // must come before GetRecordCount.
        set->MoveLast();
        if (count)
            *count = QString::number(set->GetRecordCount());
        // Goes back to the record that was current before the change. If the new filter excludes
        // it, or there was none and the ID is -1, the first record becomes current.
        if (!set->FindFirst(QStringLiteral("[ID]=") + QString::number(previousId)))
            set->MoveFirst();
        mark = set->GetBookmark();
        if (bookmark)
            *bookmark = mark;
    } else if (count) {
        *count = QStringLiteral("0");
    }

    // Lives only until this method returns, so a view must copy whatever it wants to keep from the
    // hint.
    CZelle zelle;
    FillHint(zelle, *set, mark, hasRecord);
    if (sender && sender->GetDocument())
        sender->GetDocument()->UpdateAllViews(sender, hint, &zelle);
    return result;
}

// Reads in two steps: for CTaxaSet the value of "FilterTaxaKindOf" is itself the name of the key
// that holds the filter text. If it is absent, "FilterNoTaxa" is used.
QString CStammDatenFunktionen::StoredFilter(const QString& className)
{
    const QString stem = StemOfClass(className);
    const Profile profile;
    const QString kind = profile.GetString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                                           QStringLiteral("FilterNo") + stem);
    return profile.GetString(QStringLiteral("FilterCriterion"), kind);
}

// True means that the set is open, not that the stored criteria are in force; m_strFilter and
// m_strSort on the set show what was kept.
bool CStammDatenFunktionen::OpenWithStoredCriteria(dao::Recordset* set, const QString& defaultSort)
{
    const QString className = QString::fromLatin1(set->ClassName());
    const QString filter = StoredFilter(className);
    const QString sort = Profile().GetString(QStringLiteral("SortCriterion"), QStringLiteral("Sort") + className, defaultSort);
    // Both, then without the sort, without the filter, without either: the first the
    // database takes is in force, and only what it had to leave out is dropped.
    std::optional<dao::Error> refused;
    bool keptFilter = false, keptSort = false, opened = false;
    for (const auto& [withFilter, withSort] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        // Skips combinations that would repeat an earlier one. With a stored filter and an empty
        // sort, only "both" and "without the filter" are tried; with both empty, there is a single
        // attempt.
        if ((!withFilter && filter.isEmpty()) || (!withSort && sort.isEmpty()))
            continue;
        set->m_strFilter = withFilter ? filter : QString();
        set->m_strSort = withSort ? sort : QString();
        std::optional<dao::Error> e = TryOpen(*set);
        if (!e) {
            opened = true;
            keptFilter = withFilter;
            keptSort = withSort;
            break;
        }
        // Keeps the first error, the one raised by the full combination, for the message below.
        if (!refused)
            refused = e;
    }
    if (!opened) {
        ui::Message(QStringLiteral("Error 714589: Cannot open dataset."));
        return false;
    }
    if (!keptSort)
        ClearStored(*set, true);
    if (!keptFilter) {
        ClearStored(*set, false);
        // The error is present here: the filter can only be missing after the first combination,
        // which is never skipped, was refused.
        ui::Message(FilterRefusedText(*refused));
    } else if (!keptSort) {
        ui::Message(QStringLiteral("Error 143102: Reason unknown"));
    }
    // A stored filter that opens but finds nothing is dropped for good, without a message, while
    // the sort stays in force.
    if (!set->m_strFilter.isEmpty() && set->IsBOF()) {
        set->m_strFilter.clear();
        ClearStored(*set, false);
        // TryOpen returns the error, so a value here means failure.
        if (TryOpen(*set)) {
            ui::Message(QStringLiteral("Error 714589: Cannot open dataset."));
            return false;
        }
    }
    return true;
}
