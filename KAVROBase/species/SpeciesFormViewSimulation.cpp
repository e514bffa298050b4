// Species records made in bulk: one record per (plot number, date, species name) of the
// individuals view's filter, and simulated records that place each chosen species on
// random plots of one observatory and plot size. Both runs are one transaction; the draw
// marks plots in memory, so the plots' [Selection] is never touched.
#include "SpeciesFormView.h"
#include "DialogSimulateSpecies.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/IndividualsSet.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <cmath>

int CSpeciesFormView::SimulateSpeciesRecords(const std::vector<SimulationRow>& rows, const QString& observatory,
                                             double plotSize, const QString& date, int32_t seed)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // The plots that can be drawn, in the plot set's order; at most 1024 of them.
    QStringList plots;
    {
        CPlotsSet set(&db);
        set.m_strFilter = "[KavObs]=" + dao::QuoteText(observatory) + " AND [PlotSize]=" + QString::asprintf("%g", plotSize);
        set.m_strSort = QStringLiteral("[ID]");
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            plots << set.m_PlotNumber;
    }
    const int n = static_cast<int>(plots.size());
    const int u = std::min(n, 1024);
    std::vector<int> wanted;
    for (const SimulationRow& row : rows) {
        const int m = std::min(static_cast<int>(std::floor(row.probability * 1024.0 + 0.5)), n);
        if (m <= 0) {
            ui::Message(QStringLiteral("Error 687546: something wrong"));
            return -1;
        }
        // More plots than can be drawn: refused before the first draw.
        if (m > u) {
            ui::Message(QStringLiteral("Error 687547: The probability of ") + row.name + QStringLiteral(" asks for ")
                        + QString::number(m) + QStringLiteral(" plots, but only ") + QString::number(u)
                        + QStringLiteral(" plots can be drawn.\nNothing has been changed."));
            return -1;
        }
        wanted.push_back(m);
    }
    // A negative seed starts the generator afresh, so one seed gives one draw.
    seed = seed > 0 ? -seed : (seed == 0 ? -1 : seed);
    int added = 0;
    db.BeginTrans();
    try {
        CSpeciesSet species(&db);
        species.m_strFilter = QStringLiteral("[ID]=0");
        species.Open();
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<bool> marked(static_cast<size_t>(u), false);
            int count = 0;
            while (count < wanted[r]) {
                const double x = CCommonFunctions::RandomUniform(&seed);
                const int index = std::min(static_cast<int>(x * u), u - 1);
                if (marked[static_cast<size_t>(index)])
                    continue;
                marked[static_cast<size_t>(index)] = true;
                ++count;
            }
            for (int i = 0; i < u; ++i) {
                if (!marked[static_cast<size_t>(i)])
                    continue;
                species.AddNew();
                species.SetFieldValue(QStringLiteral("[PlotNumber]"), plots[i]);
                species.SetFieldValue(QStringLiteral("[Date]"), date);
                species.SetFieldValue(QStringLiteral("[SpeciesName]"), rows[r].name);
                species.SetFieldValue(QStringLiteral("[FieldName]"), rows[r].name);
                species.Update();
                ++added;
            }
        }
        species.Close();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        kit::RollBackUnchanged(db, e);
        return -1;
    }
    return added;
}

void CSpeciesFormView::OnSimulateSpeciesRecords()
{
    CDialogSimulateSpecies dlg;
    dlg.m_Intro = QStringLiteral("The function creates randomly species records at a biodiversity observatory. "
                                 "The assignment of species and releves will be organised with date and plot number "
                                 "whereas all plots belong to the specific observatory. "
                                 "Date and observatory ID can be set in edit fields below.");
    dlg.m_Date = Profile().GetString("SimulateSpecies", "Date", QStringLiteral("20100101"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    std::vector<SimulationRow> rows;
    for (int i = 0; i < dlg.m_RowCount; ++i)
        rows.push_back({dlg.m_SpeciesNames.value(i), dlg.m_Probabilities.value(i)});
    ui::WaitCursor wait;
    const int added = SimulateSpeciesRecords(rows, dlg.m_ObsID, dlg.m_PlotSize, dlg.m_Date,
                                             CCommonFunctions::TimeSeed());
    if (added < 0)
        return;
    m_pSet->Requery();
    if (!m_pSet->IsEOF()) {
        m_varBookmark = m_pSet->GetBookmark();
        m_pSet->MoveLast();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_pSet->MoveFirst();
    }
    ShowRecord();
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_strFilter.clear();
    SendHint(CH_COPY, hint);
    ui::Message(QStringLiteral("Done. ") + QString::number(added) + QStringLiteral(" new records have been inserted."));
}

void CSpeciesFormView::OnInsertFromIndividuals()
{
    Profile profile;
    const QString kind = profile.GetString("FilterCriterion", "FilterIndividualsKindOf", "FilterNoIndividuals");
    const QString f = profile.GetString("FilterCriterion", kind, QString());
    CIndividualsSet described;
    described.m_strFilter = f;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Insert records from [Individuals]");
    dlg.m_strInfo = QStringLiteral("The function looks in [Individuals] for each record in the current filter whether "
                                   "there is a corresponding record in [Species]. If no such record can be found in "
                                   "[Species] then a record will be added:\n"
                                   "Plot number, Date, Species name and Abundance=Frequency in [Individuals] with "
                                   "Consecutive number>0.\n"
                                   "If there is already such a record then the Abundance value can be set.\n\n"
                                   "Current filter: ")
                    + CStammDatenFunktionen::FilterDescription(&described, 1)
                    + QStringLiteral("\n\nThe process can take a little moment.\nDo you really want this now?");
    dlg.m_strHelpTopic = QStringLiteral("InsertFromIndividuals.htm");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Backup");
    dlg.m_bCheckOne = 1;
    dlg.m_bShowCheckTwo = true;
    dlg.m_strCheckTwo = QStringLiteral("Override existing abundance values");
    dlg.m_bCheckTwo = profile.GetString("SpeciesInsertFromIndividuals", "ChkBxOne", "false") == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const bool override = dlg.m_bCheckTwo != 0;
    profile.WriteString("SpeciesInsertFromIndividuals", "ChkBxOne", override ? "true" : "false");
    if (dlg.m_bCheckOne && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 254741:\n") + e.Description());
        return;
    }
    struct Triple {
        QString plot, date, name;
    };
    std::vector<Triple> triples;
    try {
        dao::Recordset rows(&db);
        rows.Open(dao::dbOpenSnapshot, "SELECT DISTINCT [PlotNumber],[Date],[SpeciesName] FROM [Individuals]"
                                           + (f.isEmpty() ? QString() : " WHERE " + f));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const dao::Value p = rows.GetFieldValue(0), d = rows.GetFieldValue(1), s = rows.GetFieldValue(2);
            triples.push_back({p.IsNull() ? QStringLiteral("unspecified") : p.ToText(), d.IsNull() ? QString() : d.ToText(),
                               s.IsNull() ? QStringLiteral("unspecified") : s.ToText()});
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 254742:\n") + e.Description());
        return;
    }
    if (triples.empty()) {
        ui::Message(QStringLiteral("The record set is empty.\nNothing to do."));
        return;
    }
    db.BeginTrans();
    try {
        for (const Triple& t : triples) {
            const QString key = CStammDatenFunktionen::PlotDateCriterion(t.plot, t.date, t.name, QStringLiteral("[SpeciesName]"));
            const QString counted = key + QStringLiteral(" AND [ConsecutiveNumber]>0");
            dao::Recordset count(&db);
            count.Open(dao::dbOpenSnapshot, "SELECT Count(*) FROM [Individuals] WHERE "
                                                + (f.isEmpty() ? counted : "(" + f + ") AND (" + counted + ")"));
            const long n = count.GetFieldValue(0).ToLong();
            count.Close();
            const QString abundance = n > 0 ? QString::number(n) : QString();
            CSpeciesSet species(&db);
            species.m_strFilter = key;
            species.Open();
            const long existing = species.GetRecordCount();
            if (existing == 0) {
                species.AddNew();
                FillRecordFromForm(species, 3);
                species.SetFieldValue(QStringLiteral("[PlotNumber]"), t.plot);
                species.SetFieldValue(QStringLiteral("[Date]"), t.date);
                species.SetFieldValue(QStringLiteral("[SpeciesName]"), t.name);
                species.SetFieldValue(QStringLiteral("[FieldName]"), t.name);
                species.SetFieldValue(QStringLiteral("[Abundance]"), abundance);
                species.Update();
            } else if (existing > 1) {
                ui::Message(QStringLiteral("Constellation\nPlot number= ") + t.plot + QStringLiteral("\nDate= ") + t.date
                            + QStringLiteral("\nSpecies name= ") + t.name
                            + QStringLiteral("\nhas more than one record in the [Species] view. "
                                             "This is an inconsistency. Please, clean the data."));
            } else if (override && species.m_Abundance != abundance) {
                species.Edit();
                species.m_Abundance = abundance;
                species.Update();
            }
            species.Close();
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        kit::RollBackUnchanged(db, e);
        return;
    }
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, QString(), m_pSet, this, &m_strRecordCount,
                                                     &m_varBookmark)) {
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        ShowRecord();
    }
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
