// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [LandUses]: one member per column.
#pragma once

#include "TableSet.h"

class CLandUsesSet : public schema::TableSet<CLandUsesSet>,
    public schema::SelectionColumns {
public:
    static constexpr const char* kClassName = "CLandUsesSet";
    static constexpr const char* kTable = "[LandUses]";
    static constexpr int kFieldCount = 21;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    double m_NumericOrder = 0.0;
    QString m_PlotNumber;
    QString m_Date;
    QString m_CattlePresence;
    QString m_SheepPresence;
    QString m_GoatsPresence;
    QString m_DonkeysPresence;
    QString m_HorsesPresence;
    QString m_GameAndOtherPresence;
    QString m_BushEncroachmentEffects;
    QString m_GrazingEffects;
    QString m_BrowsingEffects;
    QString m_WoodCuttingEffects;
    QString m_TramplingEffects;
    QString m_OtherLandUseEffects;
    QString m_OtherLandUseDescription;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
