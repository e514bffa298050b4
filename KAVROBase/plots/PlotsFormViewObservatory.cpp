// The plots form's "Create observatory": the design dialog, its checks, the plots of the
// observatory in one run and the form shown on the new plots.
#include "PlotsFormView.h"

#include "DialogCreateObservatory.h"
#include "PlotObservatory.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "tableau/Zelle.h"

void CPlotsFormView::OnCreateObservatory()
{
    if (!m_pSet)
        return;
    int32_t seed = CCommonFunctions::TimeSeed();
    CDialogCreateObservatory dlg(this);
    dlg.m_Title = QStringLiteral("Create biodiversity observatory");
    dlg.m_Intro = QStringLiteral("This function creates all records of a biodiversity observatory. The ID, size, "
                                 "location, and structure of the observatory can be defined. ")
                  + QStringLiteral("The first row defines one plot for the observatory. The button [Add row] adds a "
                                   "new row with which subplots can be defined. ")
                  + QStringLiteral("Again with [Add row] further subplots can be defined.");
    plotobs::Design design;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        if (dlg.m_ObsID == QLatin1String("unknown")) {
            ui::Message(QStringLiteral("The ObsID must not be the default 'unknown'.\n")
                            + QStringLiteral("Check the entries and try again, please.\n")
                            + QStringLiteral("Maybe a new observatory has to be inserted first in the defined terms."),
                        ui::Buttons::Ok, ui::Icon::Question, QStringLiteral("Invalid observatory ID"));
            continue;
        }
        design = plotobs::Design{};
        design.obsId = dlg.m_ObsID;
        design.firstPlotNumber = dlg.m_FirstPlotNumber;
        design.nsLength = dlg.m_NSLength;
        design.weLength = dlg.m_WELength;
        design.latitude = dlg.m_Latitude;
        design.longitude = dlg.m_Longitude;
        for (int i = 0; i < dlg.m_RowCount; ++i)
            design.levels.push_back({CRechenFunktionen::TextToDouble(dlg.m_RowWELengths.value(i).trimmed()),
                                     CRechenFunktionen::TextToDouble(dlg.m_RowNSLengths.value(i).trimmed()),
                                     CRechenFunktionen::TextToInt(dlg.m_RowRanks.value(i).trimmed())});
        const QString refusal = plotobs::CheckDesign(design);
        if (!refusal.isEmpty()) {
            ui::Message(refusal);
            continue;
        }
        CPlotsSet existing;
        existing.m_strFilter = QStringLiteral("[KavObs]=") + dao::QuoteText(design.obsId);
        existing.Open();
        const bool exists = !(existing.IsBOF() && existing.IsEOF());
        existing.Close();
        if (exists
            && ui::Message(QStringLiteral("The ObsID you typed in exists already in the database.\n")
                               + QStringLiteral("Do you really want to add plots to the observatory?"),
                           ui::Buttons::YesNo, ui::Icon::Question,
                           QStringLiteral("Add further plots to existing observatory"))
                   != ui::Answer::Yes)
            continue;
        break;
    }
    plotobs::Result result;
    {
        ui::WaitCursor wait;
        result = plotobs::CreateObservatory(design, [&seed] { return CCommonFunctions::RandomUniform(&seed); });
    }
    if (!result.ok) {
        ui::Message(result.error + QStringLiteral("\nNo plot of the observatory was created."));
        return;
    }
    try {
        m_pSet->Requery();
        if (!(m_pSet->IsBOF() && m_pSet->IsEOF())) {
            m_pSet->MoveLast();
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    ShowAndBroadcast(CH_FILTER);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
