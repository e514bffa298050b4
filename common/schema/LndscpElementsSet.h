// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [LndscpElements]: one member per column.
#pragma once

#include "TableSet.h"

class CLndscpElementsSet : public schema::TableSet<CLndscpElementsSet>,
    public schema::SelectionColumns,
    public schema::TermColumns {
public:
    static constexpr const char* kClassName = "CLndscpElementsSet";
    static constexpr const char* kTable = "[LndscpElements]";
    static constexpr int kFieldCount = 18;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_Geomorphology;
    QString m_Topic;
    bool m_Height = false;
    bool m_Width = false;
    bool m_Depth = false;
    bool m_Diameter = false;
    QString m_TextTemp_1;
    QString m_TextTemp_2;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
