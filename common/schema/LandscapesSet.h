// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Landscapes]: one member per column.
#pragma once

#include "TableSet.h"

class CLandscapesSet : public schema::TableSet<CLandscapesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CLandscapesSet";
    static constexpr const char* kTable = "[Landscapes]";
    static constexpr int kFieldCount = 12;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_EnglishTerm = QStringLiteral("unknown");
    QString m_GermanTerm;
    QString m_FrenchTerm;
    QString m_Synonyms;
    QString m_ShortDescription;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
