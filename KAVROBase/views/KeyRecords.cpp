#include "KeyRecords.h"

#include "plots/PlotsFormView.h"

#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/WorkNamesSet.h"

namespace kit {

void EnsurePlotRecord(const QString& plot)
{
    if (plot.isEmpty())
        return;
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
    plots.Open();
    if (plots.IsEOF()) {
        plots.AddNew();
        CPlotsFormView::InitPlotRecord(3, plot, plots, nullptr);
        plots.Update();
    }
}

bool EnsureWorkName(const QString& name)
{
    CWorkNamesSet names;
    names.m_strFilter = "[SpeciesName]=" + dao::QuoteText(name);
    names.Open();
    if (!names.IsEOF())
        return false;
    names.AddNew();
    names.m_SpeciesName = name;
    names.Update();
    return true;
}

bool FindReleveInfo(const QString& criterion, QString& number, QString& person, QString& fieldbook)
{
    CRelevesSet releves;
    releves.Open();
    if (!releves.FindFirst(criterion))
        return false;
    number = releves.m_ReleveNumber;
    person = releves.m_ResponsiblePerson;
    fieldbook = releves.m_Fieldbook;
    return true;
}

} // namespace kit
