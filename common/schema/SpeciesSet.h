// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Species]: one member per column.
#pragma once

#include "TableSet.h"

// Passing the class itself to TableSet lets the base reach the public constants below at compile
// time. The other bases add members for groups of columns that several tables share, which is why
// m_Selection and both SelectionTemp flags are bound in DoFieldExchange but not declared here.
class CSpeciesSet : public schema::TableSet<CSpeciesSet>,
    public schema::SelectionColumns,
    public schema::FindingColumns,
    public schema::LeafColumns,
    public schema::ShootColumns {
public:
    static constexpr const char* kClassName = "CSpeciesSet";
    static constexpr const char* kTable = "[Species]";
    // Counts inherited columns too: 42 members declared here, 3 selection flags and 20 from the
    // finding, leaf and shoot bases make 65.
    static constexpr int kFieldCount = 65;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    // The m_ prefix makes a legal C++ name of a column that begins with a digit.
    QString m_2ndCollNumber;
    QString m_CollNumberExtern;
    QString m_FieldName;
    QString m_2ndFieldName;
    QString m_Abundance;
    QString m_Rank;
    QString m_LifeForm;
    QString m_GrowthForm;
    int32_t m_LeafLength = 0;
    int32_t m_LeafletLength = 0;
    int32_t m_LeafWidth = 0;
    int32_t m_LeafletWidth = 0;
    int32_t m_LeafThickness = 0;
    int32_t m_Height = 0;
    int32_t m_Diameter = 0;
    QString m_GenPhenology;
    QString m_VegPhenology;
    QString m_FlowerColour;
    QString m_Remarks;
    QString m_SafeSite;
    QString m_Habitat;
    QString m_FAM;
    QString m_Autor;
    QString m_INCOLL;
    double m_Birdview = 0.0;
    // From here to m_20009999 the names repeat the column names digit for digit, so each member
    // can be matched to its call in DoFieldExchange.
    double m_00000005 = 0.0;
    double m_00050015 = 0.0;
    double m_00150050 = 0.0;
    double m_00500100 = 0.0;
    double m_01000200 = 0.0;
    double m_02000500 = 0.0;
    double m_05001000 = 0.0;
    double m_10002000 = 0.0;
    double m_20009999 = 0.0;
    QString m_Proposal;
    QString m_Rationale;
    QString m_DataSource;
    QString m_TextTemp_1;
    QString m_TextTemp_2;
    double m_Latitude = 0.0;
    double m_Longitude = 0.0;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
