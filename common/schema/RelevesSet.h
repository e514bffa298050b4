// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Releves]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CRelevesSet : public dao::Recordset {
public:
    explicit CRelevesSet(dao::Database* db = nullptr);
    ~CRelevesSet() override;

    static constexpr const char* kClassName = "CRelevesSet";
    static constexpr int kFieldCount = 20;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_PlotNumber;
    QString m_Date;
    bool m_Selection = false;
    QString m_ReleveNumber;
    QString m_ResponsiblePerson;
    QString m_Fieldbook;
    QString m_Notes;
    QString m_JokerA;
    QString m_JokerB;
    QString m_Photo;
    double m_NumericOrder = 0.0;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    QString m_PlantFormation;
    QString m_SpecVegPattern;
    QString m_PlantCommunity;
    double m_DiskPastureMetre = 0.0;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
