// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [ReleveStructure]: one member per column.
#pragma once

#include "TableSet.h"

class CReleveStructureSet : public schema::TableSet<CReleveStructureSet> {
public:
    static constexpr const char* kClassName = "CReleveStructureSet";
    static constexpr const char* kTable = "[ReleveStructure]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_ReleveNumber;
    QString m_VegetationClass;
    QString m_LayerCode;
    QString m_Value = QStringLiteral("0.0");
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
