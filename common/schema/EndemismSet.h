// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Endemism]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CEndemismSet : public dao::Recordset {
public:
    explicit CEndemismSet(dao::Database* db = nullptr);
    ~CEndemismSet() override;

    static constexpr const char* kClassName = "CEndemismSet";
    static constexpr int kFieldCount = 5;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_Endemism;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    bool m_Selection = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
