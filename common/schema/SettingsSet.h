// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Settings]: one member per column.
#pragma once

#include "TableSet.h"

class CSettingsSet : public schema::TableSet<CSettingsSet> {
public:
    static constexpr const char* kClassName = "CSettingsSet";
    static constexpr const char* kTable = "[Settings]";
    static constexpr int kFieldCount = 3;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Kind;
    QString m_Content;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
