// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Landscapes]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CLandscapesSet : public dao::Recordset {
public:
    explicit CLandscapesSet(dao::Database* db = nullptr);
    ~CLandscapesSet() override;

    static constexpr const char* kClassName = "CLandscapesSet";
    static constexpr int kFieldCount = 12;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
    double m_NumericOrder = 0.0;
    QString m_EnglishTerm = QStringLiteral("unknown");
    QString m_GermanTerm;
    QString m_FrenchTerm;
    QString m_Synonyms;
    QString m_ShortDescription;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
