#include "LowerPlantsFormView.h"

#include "AnimalsFormView.h"
#include "plots/PlotsFormView.h"
#include "views/LinkedRecords.h"

#include "schema/PlotsSet.h"

void CLowerPlantsFormView::RegisterRecordMakers()
{
    // A link from a relevé whose plot is missing gets the plot first.
    auto withPlot = [](void (*init)(int, const QString&, const QString&, dao::Recordset&, dao::Recordset*)) {
        return [init](dao::Recordset& target, const QString& plot, const QString& date) {
            if (!plot.isEmpty()) {
                CPlotsSet plots;
                plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
                plots.Open();
                if (plots.IsEOF()) {
                    plots.AddNew();
                    CPlotsFormView::InitPlotRecord(3, plot, plots, nullptr);
                    plots.Update();
                }
            }
            init(3, plot, date, target, nullptr);
        };
    };
    linked::SetRecordInitializer(linked::kLowerPlants, withPlot(&CLowerPlantsFormView::InitLowerPlantRecord));
    linked::SetRecordInitializer(linked::kAnimals, withPlot(&CAnimalsFormView::InitAnimalRecord));
}
