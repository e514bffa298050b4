// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [CoverTranslation]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CCoverTranslationSet : public dao::Recordset {
public:
    explicit CCoverTranslationSet(dao::Database* db = nullptr);
    ~CCoverTranslationSet() override;

    static constexpr const char* kClassName = "CCoverTranslationSet";
    static constexpr int kFieldCount = 3;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    double m_CoverValueOriginal = 0.0;
    double m_CoverValueToUse = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
