// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Observatories]: one member per column.
#pragma once

#include "TableSet.h"

class CObservatoriesSet : public schema::TableSet<CObservatoriesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CObservatoriesSet";
    static constexpr const char* kTable = "[Observatories]";
    static constexpr int kFieldCount = 7;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_ObservatoryID;
    QString m_ObservatoryName;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
