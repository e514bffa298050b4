// List engine: no filter and the re-open after a filter or sort, deleting the current
// record, the selection mark, the hint of the current record and the nearest-key searches.
#include "ListViewFunctions.h"
#include "RecordListView.h"

#include "framework/Document.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

namespace {

bool HasRecords(const ListState& s)
{
    return s.m_pSet && s.m_pSet->IsOpen() && s.m_pSet->GetRecordCount() > 0;
}

// The value of a field, or nothing when the set has no such field or no current record.
std::optional<dao::Value> Field(dao::Recordset& set, const QString& name)
{
    try {
        return set.GetFieldValue(name);
    } catch (const dao::Error&) {
        return std::nullopt;
    }
}

QString TextOr(const std::optional<dao::Value>& v, const QString& fallback)
{
    // A value of any other kind than text, not only a missing one, also gives the fallback.
    return v && v->GetKind() == dao::Value::Kind::Text ? v->ToText() : fallback;
}

QString IdText(dao::Recordset& set)
{
    const auto id = Field(set, QStringLiteral("[ID]"));
    // Without a readable ID the text is "0", so the result is always a number that can be put into
    // a search condition.
    return num::Format("%d", id ? id->ToLong() : 0);
}

// Apostrophes doubled, nothing else changed.
QString Doubled(QString text) { return text.replace(QLatin1Char('\''), QLatin1String("''")); }

// Tries four places in turn: the exact pair, the same key with a later date, the record before the
// first greater key, and the last record. Finding the neighbour depends on the set being sorted by
// these fields. Key and date are put between apostrophes as they come, so callers must have
// prepared them for SQL.
void NearestByTwoKeys(dao::Recordset& set, const QString& keyField, const QString& dateField,
                      const QString& key, const QString& date)
{
    const QString P = QStringLiteral("(") + keyField + QStringLiteral("='") + key + QStringLiteral("')");
    const QString Pg = QStringLiteral("(") + keyField + QStringLiteral(">'") + key + QStringLiteral("')");
    QString D, Dg;
    if (!date.isEmpty()) {
        D = QStringLiteral("(") + dateField + QStringLiteral("='") + date + QStringLiteral("')");
        Dg = QStringLiteral("(") + dateField + QStringLiteral(">'") + date + QStringLiteral("')");
    } else {
        // An equals comparison never matches NULL in SQL, so records without a date have to be
        // asked for separately.
        D = QStringLiteral("(") + dateField + QStringLiteral("='' OR ") + dateField + QStringLiteral(" IS NULL)");
        Dg = QStringLiteral("(") + dateField + QStringLiteral(">'')");
    }
    if (set.FindFirst(P + QStringLiteral(" AND ") + D))
        return;
    // The second search sets the position. With A1/2001, A1/2003 and A3/2000 in the set, A1/2002
    // leads to A1/2003. For A1/2005 there is no later date, so the step back from A3 below reaches
    // A1/2003 as well.
    if (set.FindFirst(P) && set.FindFirst(P + QStringLiteral(" AND ") + Dg))
        return;
    if (set.FindFirst(Pg)) {
        set.MovePrev();
        // If the very first record already has a greater key, stepping back leaves the set, so the
        // first record is taken.
        if (set.IsBOF())
            set.MoveFirst();
    } else {
        set.MoveLast();
    }
}

} // namespace

QString CListViewFunctions::StemOfSet(const dao::Recordset& set)
{
    return CStammDatenFunktionen::StemOfClass(QString::fromLatin1(set.ClassName()));
}

// Works for sets with different fields: a field that the set does not have gives a fallback
// instead of an error. The result is true in every case and does not tell whether a record was
// read.
bool CListViewFunctions::FillHintFromRecord(dao::Recordset& set, CZelle& hint)
{
    try {
        hint.m_varBookmark = set.GetBookmark();
    } catch (const dao::Error&) {
        hint.m_varBookmark.reset();
    }
    hint.m_pRecordsetClass = set.ClassName();
    hint.m_strFilter = set.m_strFilter;
    const auto id = Field(set, QStringLiteral("[ID]"));
    // An ID that is missing or not a Long is passed on as -1.
    hint.m_nRecordID = id && id->GetKind() == dao::Value::Kind::Long ? id->ToLong() : -1;
    hint.m_strPlotNumber = TextOr(Field(set, QStringLiteral("[PlotNumber]")), QStringLiteral("unspecified"));
    auto date = Field(set, QStringLiteral("[Date]"));
    // The second field is asked only if the first cannot be read at all. A [Date] that exists but
    // holds no text gives an empty date and does not lead to [ChangeDate]. The species name below
    // follows the same rule.
    if (!date)
        date = Field(set, QStringLiteral("[ChangeDate]"));
    hint.m_strDate = TextOr(date, QString());
    auto species = Field(set, QStringLiteral("[SpeciesName]"));
    if (!species)
        species = Field(set, QStringLiteral("[SpeciesSynonym]"));
    hint.m_strSpeciesName = TextOr(species, QStringLiteral("unspecified"));
    hint.m_strValidSpeciesName = TextOr(Field(set, QStringLiteral("[SpeciesValidName]")), QString());
    hint.m_strCollectionNumber = TextOr(Field(set, QStringLiteral("[CollectionNumber]")), QString());
    return true;
}

// The caller has already put the new filter or sort into the set; this function runs it. If it
// finds records, the page starts at the record with idText and the other views are told. If not,
// the result is false, the rows keep their old bookmarks and no hint is sent.
bool CListViewFunctions::ApplyFilterOrRestoreLast(int hint, const QString& previousFilter,
                                                  const QString& idText, CRecordListView* view,
                                                  ListState& s)
{
    dao::Recordset& set = *s.m_pSet;
    // A text the engine refuses counts as one that finds nothing.
    auto requery = [&set]() {
        try {
            set.Requery();
            return true;
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return false;
        }
    };
    const bool ran = requery();
    if (!ran || set.GetRecordCount() == 0) {
        if (hint == CH_FILTER) {
            QString text = QStringLiteral("The filter expression doesn't find any record.\n");
            // A failed filter is undone in two stages: first the previous filter is tried, and if
            // that finds nothing either, the set is opened without one.
            set.m_strFilter = previousFilter;
            if (requery() && set.GetRecordCount() > 0) {
                text += QStringLiteral("The last filter expression will be reconstructed.");
            } else {
                set.m_strFilter.clear();
                set.Requery();
                text += QStringLiteral("The filter will be opened.");
            }
            ui::Message(text);
        } else {
            // Only a refused text clears the sort. A query that ran and found nothing leaves
            // filter and sort as they are.
            if (!ran) {
                set.m_strSort.clear();
                set.Requery();
            }
            ui::Message(QStringLiteral("Error 143500: Reason unknown"));
        }
        return false;
    }
    bool ok = false;
    const int id = idText.toInt(&ok);
    // An idText that is empty or no number fails the conversion, and the list then starts at its
    // first record.
    if (!ok || !set.FindFirst(QStringLiteral("[ID]=") + num::Format("%d", id)))
        set.MoveFirst();
    s.varSelectedRow = set.GetBookmark();
    s.varFirstVisibleRow = s.varSelectedRow;
    s.varPrevSelectedRow = s.varSelectedRow;
    // The old last row belongs to the result before the requery. The layout below sets a new one,
    // starting from the record just found.
    s.varLastVisibleRow.reset();
    s.m_lRecordCount = set.GetRecordCount();
    if (view)
        s.m_nRowsPerPage = RestoreListViewPosition(view, s);
    AdjustVisibleWindow(view, s, 0);
    Broadcast(view, s, hint);
    if (view)
        view->InvalidateAll();
    return true;
}

bool CListViewFunctions::RemoveFilter(CRecordListView* view, ListState& s)
{
    if (!s.m_pSet || !s.m_pSet->IsOpen() || (view && view->MoveBlocked(false)))
        return false;
    dao::Recordset& set = *s.m_pSet;
    const QString previous = set.m_strFilter;
    // The ID is read before the requery, since afterwards the set no longer stands on this record.
    // It lets the selection stay on the same record in the unfiltered list.
    const QString idText = HasRecords(s) && !set.IsBOF() && !set.IsEOF() ? IdText(set) : QString();
    set.m_strFilter.clear();
    CCommonFunctions::SetBoolFieldInFilteredRecords(true, set, QStringLiteral("SelectionTemp"), false);
    CCommonFunctions::SetBoolFieldInFilteredRecords(true, set, QStringLiteral("SelectionTemp_2"), false);
    const QString stem = StemOfSet(set);
    {
        Profile profile;
        // With a stem of X, the entry FilterXKindOf receives the name FilterNoX, and the entry of
        // that name is written empty. The block ends the life of the profile object before the
        // requery.
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                            QStringLiteral("FilterNo") + stem);
        profile.WriteString(QStringLiteral("FilterCriterion"), QStringLiteral("FilterNo") + stem, QString());
    }
    const bool result = ApplyFilterOrRestoreLast(CH_FILTER, previous, idText, view, s);
    s.m_lRecordCount = set.GetRecordCount();
    ApplyScrollInfo(view, s);
    // This runs after a failure too, when the selected and visible rows still hold bookmarks from
    // before the requery.
    RefreshAfterMove(false, false, view, s);
    return result;
}

void CListViewFunctions::DeleteCurrentRecord(CRecordListView* view, ListState& s)
{
    if (!HasRecords(s) || (view && view->MoveBlocked(false)))
        return;
    dao::Recordset& set = *s.m_pSet;
    TrySetBookmark(set, s.varFirstVisibleRow);
    // The first visible row is remembered by its ID so that the page can be found again after the
    // deletion. The set must return to the selected row before the record is deleted.
    const QString firstId = IdText(set);
    TrySetBookmark(set, s.varSelectedRow);
    dao::Bookmark bookmark = s.varSelectedRow.value_or(0);
    bool deleted = false;
    try {
        deleted = CCommonFunctions::DeleteCurrentRecord(set, bookmark, false, QString());
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    if (deleted && set.GetRecordCount() > 0) {
        // After the deletion the bookmark variable names the row to select next.
        s.varSelectedRow = bookmark;
        if (set.FindFirst(QStringLiteral("[ID]=") + firstId))
            s.varFirstVisibleRow = set.GetBookmark();
        else
            s.varFirstVisibleRow = s.varSelectedRow;
        TrySetBookmark(set, s.varSelectedRow);
        // Only a provisional value: the page layout below works out the real last row from the
        // first one and the page size.
        s.varLastVisibleRow = s.varSelectedRow;
        if (view)
            s.m_nRowsPerPage = RestoreListViewPosition(view, s);
        AdjustVisibleWindow(view, s, 0);
        s.m_lRecordCount = set.GetRecordCount();
        ApplyScrollInfo(view, s);
        RefreshAfterMove(false, false, view, s);
        if (view)
            view->InvalidateAll();
    } else if (deleted) {
        // When the last remaining record has gone, this refresh empties the page, the cache and
        // the scroll bar.
        RefreshAfterMove(false, true, view, s);
    }
    Broadcast(view, s, CH_DEL);
}

void CListViewFunctions::ToggleSelection(CRecordListView* view, ListState& s)
{
    if (!HasRecords(s) || (view && view->MoveBlocked(false)))
        return;
    dao::Recordset& set = *s.m_pSet;
    TrySetBookmark(set, s.varSelectedRow);
    // The record must be in edit mode before the field is set, and Update then writes the change.
    // The set is placed on the selected row first because the edit applies to its current record.
    set.Edit();
    const bool on = set.GetFieldValue(QStringLiteral("[Selection]")).ToBool();
    set.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(!on));
    set.Update();
    s.m_lRecordCount = set.GetRecordCount();
    ApplyScrollInfo(view, s);
    RefreshAfterMove(false, false, view, s);
    Broadcast(view, s, CH_EDIT_ONE);
}

void CListViewFunctions::SetSelectionOfAll(bool value, CRecordListView* view, ListState& s, CZelle& hint)
{
    if (!HasRecords(s) || (view && view->MoveBlocked(false)))
        return;
    dao::Recordset& set = *s.m_pSet;
    TrySetBookmark(set, s.varSelectedRow);
    CStammDatenFunktionen::SetFlagInFilter(value, &set, QStringLiteral("Selection"), true, view);
    ui::WaitCursor wait;
    // The set may have no current record after the flags have been written. Then there is nothing
    // to describe in a hint, so the list is only refreshed.
    if (set.GetRecordCount() == 0 || set.IsBOF() || set.IsEOF()) {
        RefreshAfterMove(false, true, view, s);
        return;
    }
    // The selection follows the record on which the set stands after the change, which need not be
    // the one selected before.
    s.varSelectedRow = set.GetBookmark();
    s.m_lRecordCount = set.GetRecordCount();
    ApplyScrollInfo(view, s);
    RefreshAfterMove(false, false, view, s);
    if (view)
        view->InvalidateAll();
    FillHintFromRecord(set, hint);
    // RefreshAfterMove may have corrected the selected row, so the hint takes its bookmark from
    // the list state.
    hint.m_varBookmark = s.varSelectedRow;
    if (view && view->GetDocument())
        view->GetDocument()->UpdateAllViews(view, CH_FILTER, &hint);
}

// Without a plot number the set stays where it is; an empty date is allowed and looks for records
// without one.
void CListViewFunctions::FindNearestByPlotNumberDate(dao::Recordset& set, const QString& plotNumber,
                                                     const QString& date)
{
    if (plotNumber.isEmpty() || set.GetRecordCount() == 0)
        return;
    NearestByTwoKeys(set, QStringLiteral("[PlotNumber]"), QStringLiteral("[Date]"),
                     CRechenFunktionen::DecodeXmlForSql(plotNumber),
                     CRechenFunktionen::DecodeXmlForSql(date));
}

void CListViewFunctions::FindNearestByCollectionNumber(dao::Recordset& set, const QString& collectionNumber,
                                                       const QString& changeDate)
{
    if (collectionNumber.isEmpty() || set.GetRecordCount() == 0)
        return;
    // Both values are placed between apostrophes in the condition, so a'b has to become a''b or it
    // would end the text early.
    NearestByTwoKeys(set, QStringLiteral("[CollectionNumber]"), QStringLiteral("[ChangeDate]"),
                     Doubled(collectionNumber), Doubled(changeDate));
}

// Looks for plot, date and species together and, if that fails, settles for plot and date. The
// species alone is used only when both plot and date are empty. With all three empty the set does
// not move.
void CListViewFunctions::FindNearestByPlotDateSpecies(dao::Recordset& set, const QString& plotNumber,
                                                      const QString& date, const QString& speciesName)
{
    if (set.GetRecordCount() == 0)
        return;
    const QString name = Doubled(speciesName);
    if (plotNumber.isEmpty() && date.isEmpty()) {
        if (speciesName.isEmpty())
            return;
        if (set.FindFirst(QStringLiteral("[SpeciesName]='") + name + QStringLiteral("'")))
            return;
        if (set.FindFirst(QStringLiteral("[SpeciesName]>'") + name + QStringLiteral("'"))) {
            // In a set sorted by species with A and C, a search for B finds C and steps back to A.
            // A name beyond C leads to the last record.
            set.MovePrev();
            if (set.IsBOF())
                set.MoveFirst();
        } else {
            set.MoveLast();
        }
        return;
    }
    const QString plot = Doubled(plotNumber);
    const QString day = Doubled(date);
    const QString P = QStringLiteral("([PlotNumber]='") + plot + QStringLiteral("')");
    const QString D = day.isEmpty() ? QStringLiteral("([Date]='' OR [Date] IS NULL)")
                                    : QStringLiteral("([Date]='") + day + QStringLiteral("')");
    // An empty species is a condition of its own: it asks for a record of the plot without a
    // species, not for just any species.
    const QString S = name.isEmpty() ? QStringLiteral("([SpeciesName]='' OR [SpeciesName] IS NULL)")
                                     : QStringLiteral("([SpeciesName]='") + name + QStringLiteral("')");
    if (set.FindFirst(P + QStringLiteral(" AND ") + D + QStringLiteral(" AND ") + S))
        return;
    // The unchanged values are passed on, not the doubled ones, because the called function
    // prepares them for SQL itself. With an empty plot number it returns without moving.
    FindNearestByPlotNumberDate(set, plotNumber, date);
}

// The order of the list is the order of preference: the first open set decides, and the later ones
// are not looked at even if it has no current record or no plot number. The pointers in the list
// must not be null. With a null speciesSet only plot and date are searched.
void CListViewFunctions::StartNearOpenSet(dao::Recordset& set, std::initializer_list<dao::Recordset*> others,
                                          const dao::Recordset* speciesSet)
{
    for (dao::Recordset* other : others) {
        if (!other->IsOpen())
            continue;
        if (!other->IsBOF() && !other->IsEOF()) {
            const QString plot = other->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
            if (!plot.isEmpty()) {
                const QString date = other->GetFieldValue(QStringLiteral("[Date]")).ToText();
                if (!speciesSet)
                    FindNearestByPlotNumberDate(set, plot, date);
                else
                    FindNearestByPlotDateSpecies(
                        set, plot, date,
                        other == speciesSet ? other->GetFieldValue(QStringLiteral("[SpeciesName]")).ToText()
                                            : QString());
            }
        }
        break;
    }
}
