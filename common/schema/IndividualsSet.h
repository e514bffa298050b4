// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Individuals]: one member per column.
#pragma once

#include "TableSet.h"

class CIndividualsSet : public schema::TableSet<CIndividualsSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CIndividualsSet";
    static constexpr const char* kTable = "[Individuals]";
    static constexpr int kFieldCount = 24;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_SpeciesName;
    short m_ConsecutiveNumber = 0;
    short m_IndividualNumber = 0;
    short m_Abscissa = 0;
    short m_Ordinate = 0;
    short m_CellNumber = 0;
    QString m_Vitality;
    QString m_Age;
    double m_Length = 0.0;
    double m_Width = 0.0;
    double m_Height = 0.0;
    QString m_SizeRange;
    short m_FlowerCount = 0;
    short m_FruitCount = 0;
    short m_LeafCount = 0;
    QString m_Sex;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
