// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SpecimensLiterature]: one member per column.
#pragma once

#include "TableSet.h"

class CSpecimensLiteratureSet : public schema::TableSet<CSpecimensLiteratureSet> {
public:
    static constexpr const char* kClassName = "CSpecimensLiteratureSet";
    static constexpr const char* kTable = "[SpecimensLiterature]";
    static constexpr int kFieldCount = 5;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_CollectionNumber;
    QString m_ChangeDate;
    QString m_LiteratureCode;
    QString m_Pages;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
