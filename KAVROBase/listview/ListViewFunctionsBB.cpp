// The shared record commands of the list views.
#include "ListViewFunctionsBB.h"
#include "ListViewFunctions.h"
#include "RecordListView.h"

#include "framework/Document.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"
#include "functions/TextFunktionen.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

const QString kErrorCase = QStringLiteral("ErrorCaseError");
const QString kFilterSection = QStringLiteral("FilterCriterion");

bool Is(const dao::Recordset& set, const char* className)
{
    return qstrcmp(set.ClassName(), className) == 0;
}

bool HasRecords(const ListState& s)
{
    return s.m_pSet && s.m_pSet->IsOpen() && s.m_pSet->GetRecordCount() > 0;
}

QString IdText(dao::Recordset& set)
{
    try {
        return num::Format("%d", set.GetFieldValue(QStringLiteral("[ID]")).ToLong());
    } catch (const dao::Error&) {
        return QString();
    }
}

QString TextField(dao::Recordset& set, const QString& field)
{
    try {
        const dao::Value v = set.GetFieldValue(field);
        return v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QString();
    } catch (const dao::Error&) {
        return QString();
    }
}

// Every field of the source but [ID] into the record being added.
void CopyFields(dao::Recordset& source, dao::Recordset& target)
{
    for (int i = 0; i < source.GetFieldCount(); ++i) {
        const QString name = source.GetFieldInfo(i).name;
        if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            continue;
        target.SetFieldValue(name, source.GetFieldValue(i));
    }
}

QString DefaultPlotNumber()
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset plots(&db);
    auto taken = [&plots](const QString& number) {
        plots.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [Plots] WHERE [PlotNumber]=")
                                            + dao::QuoteText(number));
        const bool found = plots.GetRecordCount() > 0;
        plots.Close();
        return found;
    };
    QString number = QStringLiteral("unspecified");
    if (taken(number)) {
        number = QStringLiteral("new00");
        while (taken(number))
            number = IncrementTrailingNumber(number, 0);
    }
    return number;
}

QString DefaultReleveNumber(const QString& plot, const QString& date)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset releves(&db);
    QString number = plot + QLatin1Char('.') + date;
    for (;;) {
        releves.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID] FROM [Releves] WHERE [ReleveNumber]=")
                                              + dao::QuoteText(number));
        const bool found = releves.GetRecordCount() > 0;
        releves.Close();
        if (!found)
            return number;
        number = IncrementTrailingNumber(number, 0);
    }
}

struct Makers {
    CListViewFunctionsBB::PlotNumberMaker plotNumber;
    CListViewFunctionsBB::PlotInitializer plot;
    CListViewFunctionsBB::RecordInitializer releve;
    CListViewFunctionsBB::RecordInitializer species;
};

Makers& TheMakers()
{
    static Makers makers;
    return makers;
}

void InitPlot(int mode, const QString& plot, dao::Recordset& target, dao::Recordset* source)
{
    if (const auto& f = TheMakers().plot) {
        f(mode, plot, target, source);
        return;
    }
    if (mode == 2 && source)
        CopyFields(*source, target);
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
}

void InitReleve(int mode, const QString& plot, const QString& date, dao::Recordset& target,
                dao::Recordset* source)
{
    if (const auto& f = TheMakers().releve) {
        f(mode, plot, date, target, source);
        return;
    }
    if (mode == 2 && source)
        CopyFields(*source, target);
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
    target.SetFieldValue(QStringLiteral("[Date]"), date);
    target.SetFieldValue(QStringLiteral("[ReleveNumber]"), DefaultReleveNumber(plot, date));
}

void InitSpecies(int mode, const QString& plot, const QString& date, dao::Recordset& target,
                 dao::Recordset* source)
{
    if (const auto& f = TheMakers().species) {
        f(mode, plot, date, target, source);
        return;
    }
    if (mode != 3 && source) {
        CopyFields(*source, target);
        return;
    }
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
    target.SetFieldValue(QStringLiteral("[Date]"), date);
}

// The list after its set changed: page from the current record, count, bar, cache.
void BringUpToDate(CRecordListView* view, ListState& s)
{
    dao::Recordset& set = *s.m_pSet;
    s.varSelectedRow = set.GetBookmark();
    s.varFirstVisibleRow = s.varLastVisibleRow = s.varSelectedRow;
    if (view)
        s.m_nRowsPerPage = RestoreListViewPosition(view, s);
    CListViewFunctions::AdjustVisibleWindow(view, s, 0);
    s.m_lRecordCount = set.GetRecordCount();
    CListViewFunctions::ApplyScrollInfo(view, s);
    CListViewFunctions::RefreshAfterMove(false, false, view, s);
    if (view)
        view->InvalidateAll();
}

// Back on the record of idText after a refused filter, or on the first record.
void ReturnTo(CRecordListView* view, ListState& s, const QString& idText)
{
    dao::Recordset& set = *s.m_pSet;
    if (set.GetRecordCount() == 0) {
        CListViewFunctions::RefreshAfterMove(false, true, view, s);
        return;
    }
    bool ok = false;
    const int id = idText.toInt(&ok);
    if (!ok || !FindRecordById(set, id, false))
        set.MoveFirst();
    s.varSelectedRow = set.GetBookmark();
    CListViewFunctions::RefreshAfterMove(false, true, view, s);
}

const std::array<const char*, 21> kDefinedTerms = {
    "CResponsiblePersonsSet", "CFieldbooksSet", "CCountriesSet", "CAdministrationUnitsSet",
    "CTypesOfPlotsSet", "CObservatoriesSet", "CLandscapesSet", "CLndscpElementsSet",
    "CSmallscaleElementsSet", "CSlopeElementsSet", "COrdersSet", "CFamiliesSet", "CGeneraSet",
    "CLiteratureSet", "CAuthorsSet", "CEndemismSet", "CDistributionsSet", "CSubstitutesSet",
    "CPlantFormationsSet", "CSpecVegPatternsSet", "CColoursSet"};

// The keys of the hint after deleting all shown records, by the set's class.
void FillDeletionHint(dao::Recordset& set, CZelle& hint, const OptBookmark& bookmark)
{
    hint.m_varBookmark = bookmark;
    hint.m_pRecordsetClass = set.ClassName();
    try {
        const dao::Value id = set.GetFieldValue(QStringLiteral("[ID]"));
        hint.m_nRecordID = id.GetKind() == dao::Value::Kind::Long ? id.ToLong() : -1;
    } catch (const dao::Error&) {
        hint.m_nRecordID = -1;
    }
    auto any = [&set](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&set](const char* n) { return Is(set, n); });
    };
    if (any({"CPlotsSet", "CRelevesSet", "CHabitatsSet", "CLandUsesSet"})) {
        hint.m_strPlotNumber = TextField(set, QStringLiteral("[PlotNumber]"));
        hint.m_strDate = TextField(set, QStringLiteral("[Date]"));
    } else if (any({"CSpeciesSet", "CIndividualsSet"})) {
        hint.m_strPlotNumber = TextField(set, QStringLiteral("[PlotNumber]"));
        hint.m_strDate = TextField(set, QStringLiteral("[Date]"));
        hint.m_strSpeciesName = TextField(set, QStringLiteral("[SpeciesName]"));
    } else if (Is(set, "CSpecimensSet")) {
        hint.m_strCollectionNumber = TextField(set, QStringLiteral("[CollectionNumber]"));
        hint.m_strDate = TextField(set, QStringLiteral("[ChangeDate]"));
        hint.m_strSpeciesName = TextField(set, QStringLiteral("[SpeciesName]"));
    } else if (any({"CTaxaSet", "CWorkNamesSet"})) {
        hint.m_strSpeciesName = TextField(set, QStringLiteral("[SpeciesName]"));
    } else if (Is(set, "CSynonymsSet")) {
        hint.m_strValidSpeciesName = TextField(set, QStringLiteral("[SpeciesValidName]"));
        hint.m_strSpeciesName = TextField(set, QStringLiteral("[SpeciesSynonym]"));
    } else if (Is(set, "CPhotographsSet")
               || std::any_of(kDefinedTerms.begin(), kDefinedTerms.end(),
                              [&set](const char* n) { return Is(set, n); })) {
        // the bookmark, the class and the [ID] only
    } else {
        ui::Message(QStringLiteral("Error 937794: Dataset not mentioned."));
    }
}

bool Blocked(CRecordListView* view, const ListState& s)
{
    return !s.m_pSet || !s.m_pSet->IsOpen() || (view && view->MoveBlocked(false));
}

} // namespace

void CListViewFunctionsBB::SetPlotNumberMaker(PlotNumberMaker maker) { TheMakers().plotNumber = std::move(maker); }
void CListViewFunctionsBB::SetPlotInitializer(PlotInitializer init) { TheMakers().plot = std::move(init); }
void CListViewFunctionsBB::SetReleveInitializer(RecordInitializer init) { TheMakers().releve = std::move(init); }
void CListViewFunctionsBB::SetSpeciesInitializer(RecordInitializer init) { TheMakers().species = std::move(init); }

QString CListViewFunctionsBB::MakeNewPlotNumber()
{
    if (const auto& f = TheMakers().plotNumber)
        return f();
    return DefaultPlotNumber();
}

void CListViewFunctionsBB::DeleteAllShownRecords(CRecordListView* view, ListState& s)
{
    if (Blocked(view, s))
        return;
    dao::Recordset& set = *s.m_pSet;
    const QFileInfo file(dao::CurrentDatabasePath());
    const QString stem = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString info = QStringLiteral("The function deletes all records in the current filter ");
    if (Is(set, "CPlotsSet"))
        info += QStringLiteral("and all records with the same plot numbers in ")
                + QStringLiteral("[Releves],[Species],[Individuals],[Habitats],[Land uses] and [Photographs].\n\n");
    else
        info += QStringLiteral("and all related records. \n\n");
    info += QStringLiteral("If the backup check box is marked then a backup file will be created. ")
            + QStringLiteral("You will find the backup file as ") + stem + QStringLiteral("Backup1") + suffix
            + QStringLiteral(" (or 2,3 and so on) ")
            + QStringLiteral("in the same folder where your original database ") + stem + suffix
            + QStringLiteral(" is located.\n\n")
            + QStringLiteral("Do you really want this now? To ensure your wish, you will get a password box. ")
            + QStringLiteral("Use the password 'Zapnik'.");
    dao::Bookmark bookmark = s.varSelectedRow.value_or(0);
    const QString result = CCommonFunctions::DeleteAllFilteredRecords(
        set, QStringLiteral("Delete all records in the current filter"), info, &bookmark);
    if (result == QLatin1String("Cancel"))
        return;

    try {
        // The reserved plot "unspecified" stays in the plots table.
        auto plots = schema::CreateRecordset("CPlotsSet");
        plots->Open();
        if (!plots->FindFirst(QStringLiteral("[PlotNumber]='unspecified'"))) {
            plots->AddNew();
            InitPlot(3, QStringLiteral("unspecified"), *plots, nullptr);
            plots->Update();
            if (Is(set, "CPlotsSet")) {
                // The list shows the new plot; an otherwise empty list stands on it.
                const bool wasEmpty = set.GetRecordCount() == 0;
                set.Requery();
                if (wasEmpty)
                    set.FindFirst(QStringLiteral("[PlotNumber]='unspecified'"));
            }
        }
        plots->Close();
        if (set.GetRecordCount() == 0) {
            set.AddNew();
            set.Update();
            set.Requery();
            if (set.GetRecordCount() == 0) {
                // The new record lies outside the filter: show the whole table.
                set.m_strFilter.clear();
                set.Requery();
            }
        }
        if (set.GetRecordCount() > 0) {
            if (set.IsBOF() || set.IsEOF())
                set.MoveFirst();
            BringUpToDate(view, s);
        } else {
            CListViewFunctions::RefreshAfterMove(false, true, view, s);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        CListViewFunctions::RefreshAfterMove(true, true, view, s);
    }

    const QString tableStem = CListViewFunctions::StemOfSet(set);
    {
        Profile profile;
        profile.WriteString(kFilterSection, QStringLiteral("Filter") + tableStem + QStringLiteral("KindOf"),
                            QStringLiteral("FilterNo") + tableStem);
        profile.WriteString(kFilterSection, QStringLiteral("FilterNo") + tableStem, QString());
    }
    CZelle hint;
    FillDeletionHint(set, hint, s.varSelectedRow);
    if (view && view->GetDocument())
        view->GetDocument()->UpdateAllViews(view, CH_DEL, &hint);
    ui::Message(QStringLiteral("Done"));
}

void CListViewFunctionsBB::ApplyStandardFilter(CRecordListView* view, ListState& s)
{
    if (Blocked(view, s))
        return;
    dao::Recordset& set = *s.m_pSet;
    QString table = set.GetDefaultSQL();
    table.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    CStammDatenFunktionen::StandardFilterCommand(&set, [&](const QString& expression) {
        const QString previous = set.m_strFilter;
        const QString idText = HasRecords(s) && !set.IsBOF() && !set.IsEOF() ? IdText(set) : QString();
        set.m_strFilter = expression;
        {
            Profile profile;
            profile.WriteString(kFilterSection, QStringLiteral("Filter") + table + QStringLiteral("KindOf"),
                                QStringLiteral("FilterStandard") + table);
            profile.WriteString(kFilterSection, QStringLiteral("FilterStandard") + table, expression);
        }
        if (!CListViewFunctions::ApplyFilterOrRestoreLast(CH_FILTER, previous, idText, view, s)) {
            ReturnTo(view, s, idText);
            return false;
        }
        s.m_lRecordCount = set.GetRecordCount();
        CListViewFunctions::ApplyScrollInfo(view, s);
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
        return true;
    });
}

void CListViewFunctionsBB::ApplyExtendedFilter(CRecordListView* view, ListState& s)
{
    if (Blocked(view, s))
        return;
    dao::Recordset& set = *s.m_pSet;
    const QString previous = set.m_strFilter == kErrorCase ? QString() : set.m_strFilter;
    const QString idText = HasRecords(s) && !set.IsBOF() && !set.IsEOF() ? IdText(set) : QString();
    QString tableOne, criterionOne, tableTwo, criterionTwo, connector;
    if (!CStammDatenFunktionen::ExtendedFilter(view, &set, tableOne, criterionOne, tableTwo, criterionTwo,
                                               connector))
        return;
    ui::WaitCursor wait;
    const QString expression = CStammDatenFunktionen::MarkTwoConditions(tableOne, criterionOne, tableTwo,
                                                                        criterionTwo, connector, &set, view);
    bool applied = false;
    if (expression != kErrorCase) {
        set.m_strFilter = expression;
        {
            const QString stem = CListViewFunctions::StemOfSet(set);
            Profile profile;
            profile.WriteString(kFilterSection, QStringLiteral("Filter") + stem + QStringLiteral("KindOf"),
                                QStringLiteral("FilterExtended") + stem);
            profile.WriteString(kFilterSection, QStringLiteral("FilterExtended") + stem, expression);
        }
        applied = CListViewFunctions::ApplyFilterOrRestoreLast(CH_FILTER, previous, idText, view, s);
        s.m_lRecordCount = set.GetRecordCount();
        CListViewFunctions::ApplyScrollInfo(view, s);
    }
    if (expression != kErrorCase && !applied)
        ReturnTo(view, s, idText);
    else
        CListViewFunctions::RefreshAfterMove(false, false, view, s);
}

void CListViewFunctionsBB::NewOrCopyRecord(int mode, CRecordListView* view, ListState& s)
{
    if (Blocked(view, s))
        return;
    dao::Recordset& set = *s.m_pSet;
    const bool plots = Is(set, "CPlotsSet");
    const bool releves = Is(set, "CRelevesSet");
    const bool species = Is(set, "CSpeciesSet");
    if (!plots && !releves && !species) {
        ui::Message(QStringLiteral("under construction!"));
        return;
    }
    auto source = schema::CreateRecordset(set.ClassName());
    QString plotNumber;
    const QString date;
    try {
        source->Open();
        dao::Recordset* from = nullptr;
        if (source->GetRecordCount() > 0) {
            const QString id = HasRecords(s) && !set.IsBOF() && !set.IsEOF() ? IdText(set) : QString();
            if (!id.isEmpty() && source->FindFirst(QStringLiteral("[ID]=") + id))
                from = source.get();
        }
        // Nothing to copy: stop before anything is made.
        if (mode == 2 && !from)
            return;
        plotNumber = MakeNewPlotNumber();

        // The new plot of a relevé or species record and the record itself are written
        // together; a plot that no record took is not kept.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            if (!plots) {
                auto plot = schema::CreateRecordset("CPlotsSet");
                plot->Open();
                plot->AddNew();
                InitPlot(3, plotNumber, *plot, nullptr);
                plot->Update();
                plot->Close();
            }
            set.AddNew();
            if (plots)
                InitPlot(mode, plotNumber, set, from);
            else if (releves)
                InitReleve(mode, plotNumber, date, set, from);
            else
                InitSpecies(mode, plotNumber, date, set, from);
            set.Update();
            if (!plots) {
                set.SetBookmark(set.GetLastModifiedBookmark());
                if (TextField(set, QStringLiteral("[PlotNumber]")) != plotNumber)
                    db.Execute(QStringLiteral("DELETE FROM [Plots] WHERE [PlotNumber]=") + dao::QuoteText(plotNumber));
            }
            db.CommitTrans();
        } catch (const dao::Error&) {
            if (set.GetEditMode() != dao::dbEditNone)
                set.CancelUpdate();
            db.Rollback();
            throw;
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        // Nothing was kept: the set without the refused record, on the record it stood on.
        const QString id = s.varSelectedRow && CListViewFunctions::TrySetBookmark(set, s.varSelectedRow)
                               ? IdText(set) : QString();
        set.Requery();
        ReturnTo(view, s, id);
        return;
    }
    s.varSelectedRow = set.GetLastModifiedBookmark();
    s.m_lRecordCount = set.GetRecordCount();
    set.SetBookmark(*s.varSelectedRow);
    CListViewFunctions::RefreshAfterMove(false, true, view, s);
    source.reset();

    CZelle hint;
    hint.m_varBookmark = s.varSelectedRow;
    hint.m_pRecordsetClass = set.ClassName();
    if (plots) {
        hint.m_strPlotNumber = plotNumber;
        hint.m_strDate = TextField(set, QStringLiteral("[Date]"));
    }
    if (view && view->GetDocument())
        view->GetDocument()->UpdateAllViews(view, CH_COPY, &hint);
}

namespace {

void SearchAndFollow(int mode, CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark)
{
    if (Blocked(view, s) || !HasRecords(s))
        return;
    dao::Recordset& set = *s.m_pSet;
    CListViewFunctions::TrySetBookmark(set, s.varSelectedRow);
    const long p0 = set.GetAbsolutePosition();
    if (!CStammDatenFunktionen::SearchRecord(mode, &set, &searchBookmark))
        return;
    const long p1 = set.GetAbsolutePosition();
    // The list moves from its current record by the same distance.
    CListViewFunctions::TrySetBookmark(set, s.varSelectedRow);
    CListViewFunctions::NavigateByKey(kKeyMoveByCount, view, s, false, int(p1 - p0));
}

} // namespace

void CListViewFunctionsBB::Search(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark)
{
    SearchAndFollow(0, view, s, searchBookmark);
}

void CListViewFunctionsBB::SearchNext(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark)
{
    SearchAndFollow(1, view, s, searchBookmark);
}

void CListViewFunctionsBB::SearchPrevious(CRecordListView* view, ListState& s, dao::Bookmark& searchBookmark)
{
    SearchAndFollow(2, view, s, searchBookmark);
}

void CListViewFunctionsBB::Sort(CRecordListView* view, ListState& s)
{
    if (Blocked(view, s))
        return;
    dao::Recordset& set = *s.m_pSet;
    ui::WaitCursor wait;
    const QString idText = HasRecords(s) && !set.IsBOF() && !set.IsEOF() ? IdText(set) : QString();
    const QString expression = CStammDatenFunktionen::SortRecords(&set);
    if (expression == kErrorCase)
        return;
    set.m_strSort = expression;
    if (set.GetRecordCount() > 0) {
        if (CListViewFunctions::ApplyFilterOrRestoreLast(CH_SORT, QString(), idText, view, s))
            Profile().WriteString(QStringLiteral("SortCriterion"),
                                         QStringLiteral("Sort") + QString::fromLatin1(set.ClassName()), expression);
        s.m_lRecordCount = set.GetRecordCount();
        CListViewFunctions::ApplyScrollInfo(view, s);
    }
    CListViewFunctions::RefreshAfterMove(false, false, view, s);
}
