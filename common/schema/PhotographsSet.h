// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Photographs]: one member per column.
#pragma once

#include "TableSet.h"

class CPhotographsSet : public schema::TableSet<CPhotographsSet>,
    public schema::SelectionColumns,
    public schema::FindingColumns {
public:
    static constexpr const char* kClassName = "CPhotographsSet";
    static constexpr const char* kTable = "[Photographs]";
    static constexpr int kFieldCount = 26;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_Photographer;
    QString m_Source;
    QString m_URL;
    QString m_Country;
    QString m_AdministrationUnit;
    QString m_Locality;
    QString m_Sex;
    QString m_Age;
    bool m_CfSpecies = false;
    QString m_Determinator;
    QString m_CommonName1;
    QString m_Language1;
    QString m_CommonName2;
    QString m_Language2;
    QString m_ForeignKey;
    QString m_Notes;
    QString m_Filename;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
