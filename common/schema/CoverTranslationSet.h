// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [CoverTranslation]: one member per column.
#pragma once

#include "TableSet.h"

class CCoverTranslationSet : public schema::TableSet<CCoverTranslationSet> {
public:
    static constexpr const char* kClassName = "CCoverTranslationSet";
    static constexpr const char* kTable = "[CoverTranslation]";
    static constexpr int kFieldCount = 3;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_CoverValueOriginal = 0.0;
    double m_CoverValueToUse = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
