// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [WorkNames]: one member per column.
#pragma once

#include "TableSet.h"

class CWorkNamesSet : public schema::TableSet<CWorkNamesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CWorkNamesSet";
    static constexpr const char* kTable = "[WorkNames]";
    static constexpr int kFieldCount = 15;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_SpeciesName;
    QString m_Part_1;
    QString m_Part_2;
    QString m_Part_3;
    QString m_Part_4;
    bool m_PicklistSpecies = true;
    bool m_PicklistLowerPlants = true;
    bool m_PicklistAnimals = true;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
