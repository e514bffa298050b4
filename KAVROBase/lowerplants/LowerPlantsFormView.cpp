#include "LowerPlantsFormView.h"

#include "AnimalsFormView.h"
#include "views/KeyRecords.h"
#include "views/LinkedRecords.h"

#include "schema/PlotsSet.h"

void CLowerPlantsFormView::RegisterRecordMakers()
{
    // A link from a relevé whose plot is missing gets the plot first.
    auto withPlot = [](void (*init)(int, const QString&, const QString&, dao::Recordset&, dao::Recordset*)) {
        return [init](dao::Recordset& target, const QString& plot, const QString& date) {
            kit::EnsurePlotRecord(plot);
            init(3, plot, date, target, nullptr);
        };
    };
    linked::SetRecordInitializer(linked::kLowerPlants, withPlot(&CLowerPlantsFormView::InitLowerPlantRecord));
    linked::SetRecordInitializer(linked::kAnimals, withPlot(&CAnimalsFormView::InitAnimalRecord));
}
