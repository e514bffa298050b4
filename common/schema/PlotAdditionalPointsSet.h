// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [PlotAdditionalPoints]: one member per column.
#pragma once

#include "TableSet.h"

class CPlotAdditionalPointsSet : public schema::TableSet<CPlotAdditionalPointsSet> {
public:
    static constexpr const char* kClassName = "CPlotAdditionalPointsSet";
    static constexpr const char* kTable = "[PlotAdditionalPoints]";
    static constexpr int kFieldCount = 10;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_PlotNumber;
    double m_LatiDecDegSecondDiagonalCorner = 0.0;
    double m_LongDecDegSecondDiagonalCorner = 0.0;
    double m_LatiDecDegAdditionalCorner = 0.0;
    double m_LongDecDegAdditionalCorner = 0.0;
    double m_LatiDecimalDegreeFirstOutsidePoint = 0.0;
    double m_LongDecimalDegreeFirstOutsidePoint = 0.0;
    double m_LatiDecimalDegreeSecondOutsidePoint = 0.0;
    double m_LongiDecimalDegreeSecondOutsidePoint = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
