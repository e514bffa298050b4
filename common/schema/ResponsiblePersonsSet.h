// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [ResponsiblePersons]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CResponsiblePersonsSet : public dao::Recordset {
public:
    explicit CResponsiblePersonsSet(dao::Database* db = nullptr);
    ~CResponsiblePersonsSet() override;

    static constexpr const char* kClassName = "CResponsiblePersonsSet";
    static constexpr int kFieldCount = 7;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    QString m_ResponsiblePerson;
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    bool m_Selection = false;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
