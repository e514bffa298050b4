// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SpecimensLiterature]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CSpecimensLiteratureSet : public dao::Recordset {
public:
    explicit CSpecimensLiteratureSet(dao::Database* db = nullptr);
    ~CSpecimensLiteratureSet() override;

    static constexpr const char* kClassName = "CSpecimensLiteratureSet";
    static constexpr int kFieldCount = 5;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_CollectionNumber;
    QString m_ChangeDate;
    QString m_LiteratureCode;
    QString m_Pages;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
