// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [TaxaLiterature]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CTaxaLiteratureSet : public dao::Recordset {
public:
    explicit CTaxaLiteratureSet(dao::Database* db = nullptr);
    ~CTaxaLiteratureSet() override;

    static constexpr const char* kClassName = "CTaxaLiteratureSet";
    static constexpr int kFieldCount = 4;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_LiteratureCode;
    QString m_Pages;
    QString m_SpeciesName;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
