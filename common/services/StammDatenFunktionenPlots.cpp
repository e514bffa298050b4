// Plot numbers typed in the form views: stepping to the next or previous plot, the check
// that a typed number belongs to a plot, and the copy of the plots' centre co-ordinates
// into their species records.
#include "services/StammDatenFunktionen.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"

#include <QWidget>
#include <cmath>

namespace {

constexpr double kCoordinateTolerance = 1e-8;

QString PlotNumberCriterion(const QString& plotNumber)
{
    return QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber);
}

bool HasRecords(const dao::Recordset& set)
{
    return set.IsOpen() && !(set.IsBOF() && set.IsEOF());
}

// False (after the document's message) while the form view of the set's table holds
// unsaved edits; the set is the document's shared one when a guard knows it.
bool SharedSetMayMove(QWidget* control, const dao::Recordset& set)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        const auto* view = qobject_cast<CView*>(w);
        if (!view)
            continue;
        if (CDocument* doc = view->GetDocument())
            if (const CTableGuard* guard = doc->Guard(&set); guard && !guard->Allow())
                return false;
        break;
    }
    return true;
}

// Equal as the database compares texts: ASCII letters without regard to case.
bool SameText(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// The first match at or after the current record; at the end of the set, none. Without
// a match the set stays on the record it stood on.
bool FindFromHere(dao::Recordset& set, const QString& criterion)
{
    if (set.IsEOF())
        return false;
    set.MovePrev();
    const bool atStart = set.IsBOF();
    if (atStart ? set.FindFirst(criterion) : set.FindNext(criterion))
        return true;
    if (atStart)
        set.MoveFirst();
    else
        set.MoveNext();
    return false;
}

} // namespace

void CStammDatenFunktionen::PfeilCtrlDownUp(int iCase, QString& plotNumber, const QString& currentPlotNumber,
                                            QWidget* control, dao::Recordset& plots)
{
    const bool focused = control && control->window()->focusWidget() == control;
    if (focused) {
        if (!SharedSetMayMove(control, plots))
            return;
        plots.m_strFilter.clear();
        plots.m_strSort = QStringLiteral("[PlotNumber]");
        if (plots.IsOpen())
            plots.Requery();
        else
            plots.Open();
        if (iCase != UP && iCase != DOWN) {
            ui::Message(QStringLiteral("Fehlerfall PfeilCtrlDownUp darf nur mit iCase==UP oder DOWN aufgerufen werden.."));
        } else if (HasRecords(plots)) {
            // An unknown number steps nowhere: the set stays on its first plot.
            const QString criterion = PlotNumberCriterion(plotNumber);
            if (iCase == UP && plots.FindFirst(criterion)) {
                plots.MovePrev();
                if (plots.IsBOF())
                    plots.MoveFirst();
            } else if (iCase == DOWN && plots.FindLast(criterion)) {
                plots.MoveNext();
                if (plots.IsEOF())
                    plots.MoveLast();
            }
        }
    }
    // The field takes the plot number the set stands on (the caller's for a closed set);
    // without any plot it keeps its text.
    if (!plots.IsOpen()) {
        if (!currentPlotNumber.isEmpty())
            plotNumber = currentPlotNumber;
    } else if (!plots.IsBOF() && !plots.IsEOF()) {
        plotNumber = plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    }
}

bool CStammDatenFunktionen::CheckPlotNumber(const QString& storedPlotNumber, const QString& typedPlotNumber,
                                            QWidget* control, bool tell)
{
    if (typedPlotNumber == storedPlotNumber)
        return true;
    CPlotsSet plots;
    plots.Open();
    const bool found = plots.FindFirst(PlotNumberCriterion(typedPlotNumber));
    plots.Close();
    if (found)
        return true;
    if (tell)
        ui::Message(QStringLiteral("The input is not a valid plot number.\n"
                                   "Please, insert a valid plot number.\n\n"
                                   "You get valid plot numbers if you press the key combination \n"
                                   "'Ctrl-Arrow-down' or 'Ctrl-Arrow-up'\n\n"
                                   "A plot number is valid if there is a record in view [Plots]."),
                    ui::Buttons::Ok, ui::Icon::Information);
    if (control)
        control->setFocus();
    return false;
}

void CStammDatenFunktionen::CopyPlotCoordinatesToSpecies(const QString& plotFilter, bool silent)
{
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    CPlotsSet plots(&db);
    plots.m_strFilter = plotFilter;
    plots.m_strSort = QStringLiteral("[PlotNumber]");
    CSpeciesSet species(&db);
    species.m_strSort = QStringLiteral("[PlotNumber]");

    try {
        plots.Open();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    if (!HasRecords(plots)) {
        ui::Message(QStringLiteral("[Plots] is empty!"));
        return;
    }
    try {
        species.Open();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 174849: Cannot open [Species].\n") + e.Description());
        return;
    }
    if (!HasRecords(species)) {
        ui::Message(QStringLiteral("[Species] is empty!"));
        return;
    }

    // All species records change or none.
    db.BeginTrans();
    int32_t id = 0;
    int written = 0;
    try {
        for (; !plots.IsEOF(); plots.MoveNext()) {
            const QString plotNumber = plots.m_PlotNumber;
            const double latitude = plots.m_LatiDecimalDegreeCenterPoint;
            const double longitude = plots.m_LongDecimalDegreeCenterPoint;
            // Both sets are in plot-number order: the search goes on from where the last
            // plot's records ended, so the species are walked once in all.
            if (!FindFromHere(species, PlotNumberCriterion(plotNumber)))
                continue;
            for (; !species.IsEOF() && SameText(species.m_PlotNumber, plotNumber); species.MoveNext()) {
                const bool nullLatitude = species.GetFieldValue(QStringLiteral("[Latitude]")).IsNull();
                const bool nullLongitude = species.GetFieldValue(QStringLiteral("[Longitude]")).IsNull();
                if (!nullLatitude && !nullLongitude
                    && std::fabs(species.m_Latitude - latitude) <= kCoordinateTolerance
                    && std::fabs(species.m_Longitude - longitude) <= kCoordinateTolerance)
                    continue;
                id = species.m_ID;
                species.Edit();
                species.m_Latitude = latitude;
                species.m_Longitude = longitude;
                species.Update();
                ++written;
            }
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        if (species.GetEditMode() != dao::dbEditNone)
            species.CancelUpdate();
        db.Rollback();
        species.Close();
        plots.Close();
        ui::Message(QStringLiteral("Error 174850: Cannot write coordinates in [Species] (Record-ID = %1\n"
                                   "Error-message of the Database:\n")
                        .arg(id)
                    + e.Description());
        if (!silent)
            ui::Message(QStringLiteral("Sorry! Operation cannot be completed."));
        return;
    }
    species.Close();
    plots.Close();
    if (!silent)
        ui::Message(written > 0 ? QStringLiteral("Done") : QStringLiteral("No co-ordinates changed."));
}
