// The form and list views of [LowerPlants]: the single-date views with the lower-plants
// row, and the record initialiser that the linked views and the list call.
#pragma once

#include "SingleDateFormView.h"
#include "SingleDateListView.h"

class CLowerPlantsFormView : public CSingleDateFormView {
    Q_OBJECT
public:
    CLowerPlantsFormView() : CSingleDateFormView(singledate::kLowerPlants) {}

    // Fills a [LowerPlants] record being added (2 copy, 3 new, 4 header copy); no update.
    static void InitLowerPlantRecord(int mode, const QString& plotNumber, const QString& date,
                                     dao::Recordset& target, dao::Recordset* source)
    {
        InitRecord(singledate::kLowerPlants, mode, plotNumber, date, target, source);
    }
    // Installs the initialisers of both tables for the links of the other views.
    static void RegisterRecordMakers();
};

class CLowerPlantsListView : public CSingleDateListView {
    Q_OBJECT
public:
    CLowerPlantsListView() : CSingleDateListView(singledate::kLowerPlants) {}
};
