// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Releves]: one member per column.
#pragma once

#include "TableSet.h"

class CRelevesSet : public schema::TableSet<CRelevesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CRelevesSet";
    static constexpr const char* kTable = "[Releves]";
    static constexpr int kFieldCount = 20;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_ReleveNumber;
    QString m_ResponsiblePerson;
    QString m_Fieldbook;
    QString m_Notes;
    QString m_JokerA;
    QString m_JokerB;
    QString m_Photo;
    double m_NumericOrder = 0.0;
    QString m_PlantFormation;
    QString m_SpecVegPattern;
    QString m_PlantCommunity;
    double m_DiskPastureMetre = 0.0;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
