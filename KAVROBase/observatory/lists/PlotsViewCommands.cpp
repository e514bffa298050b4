// The plots form view's commands of these lists, by command number.
#include "plots/ObservatoryLists.h"

#include "plots/PlotsFormView.h"

#include "schema/PlotsSet.h"

namespace observatory::lists {

namespace {

struct CommandRow {
    int id;
    void (*run)(CPlotsFormView&);
};

// The workers of the frequency lists take the view's set, the view and its document.
template <void (*List)(CPlotsSet&, CView*, CDocument*)>
void RunList(CPlotsFormView& view)
{
    if (CPlotsSet* set = view.PlotsSet())
        List(*set, &view, view.GetDocument());
}

constexpr CommandRow kCommands[] = {
    {33450, [](CPlotsFormView& v) { OnDominantFamilies(v, false); }},
    {33451, [](CPlotsFormView& v) { OnDominantFamilies(v, true); }},
    {33499, RunList<ListAnnualsPerennialsPerObservatory>},
    {33503, RunList<ListAnnualsPerennialsPerPlot>},
    {33654, RunList<ListLifeFormsPerObservatory>},
    {33656, RunList<ListLifeFormCoverPerObservatory>},
    {32917, CheckDegreeOfCoverInput},
    {32895, SpeciesNameVersusTwoFields},
    {32898, OnPlotsVersusTwoFields},
    {32894, CountSpeciesRecordsPerPlot},
    {32914, CountSpeciesRecordsPerSpeciesName},
    {32897, OnCrossTableSpeciesPlots},
    {33251, OnCreateCrossTable},
};

} // namespace

void RegisterPlotsViewCommands(CPlotsFormView& view)
{
    CPlotsFormView* v = &view;
    for (const CommandRow& row : kCommands) {
        void (*run)(CPlotsFormView&) = row.run;
        view.OnCommand(row.id, [v, run] { Guarded([v, run] { run(*v); }); });
    }
}

} // namespace observatory::lists
