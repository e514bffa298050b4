// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [WorkNames]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CWorkNamesSet : public dao::Recordset {
public:
    explicit CWorkNamesSet(dao::Database* db = nullptr);
    ~CWorkNamesSet() override;

    static constexpr const char* kClassName = "CWorkNamesSet";
    static constexpr int kFieldCount = 15;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
    double m_NumericOrder = 0.0;
    QString m_SpeciesName;
    QString m_Part_1;
    QString m_Part_2;
    QString m_Part_3;
    QString m_Part_4;
    bool m_PicklistSpecies = true;
    bool m_PicklistLowerPlants = true;
    bool m_PicklistAnimals = true;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
