// The form and list views of [Animals]: the single-date views with the animals row.
#pragma once

#include "SingleDateFormView.h"
#include "SingleDateListView.h"

class CAnimalsFormView : public CSingleDateFormView {
    Q_OBJECT
public:
    CAnimalsFormView() : CSingleDateFormView(singledate::kAnimals) {}

    // Fills an [Animals] record being added (2 copy, 3 new, 4 header copy); no update.
    static void InitAnimalRecord(int mode, const QString& plotNumber, const QString& date,
                                 dao::Recordset& target, dao::Recordset* source)
    {
        InitRecord(singledate::kAnimals, mode, plotNumber, date, target, source);
    }
};

class CAnimalsListView : public CSingleDateListView {
    Q_OBJECT
public:
    CAnimalsListView() : CSingleDateListView(singledate::kAnimals) {}
};
