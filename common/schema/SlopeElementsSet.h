// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [SlopeElements]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CSlopeElementsSet : public dao::Recordset {
public:
    explicit CSlopeElementsSet(dao::Database* db = nullptr);
    ~CSlopeElementsSet() override;

    static constexpr const char* kClassName = "CSlopeElementsSet";
    static constexpr int kFieldCount = 10;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_EnglishTerm;
    QString m_GermanTerm;
    QString m_FrenchTerm;
    QString m_Synonyms;
    QString m_ShortDescription;
    double m_NumericOrder = 0.0;
    bool m_Selection = false;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
