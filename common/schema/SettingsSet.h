// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Settings]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CSettingsSet : public dao::Recordset {
public:
    explicit CSettingsSet(dao::Database* db = nullptr);
    ~CSettingsSet() override;

    static constexpr const char* kClassName = "CSettingsSet";
    static constexpr int kFieldCount = 3;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_Kind;
    QString m_Content;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
