// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [LandUses]: one member per column.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <cstdint>

class CLandUsesSet : public dao::Recordset {
public:
    explicit CLandUsesSet(dao::Database* db = nullptr);
    ~CLandUsesSet() override;

    static constexpr const char* kClassName = "CLandUsesSet";
    static constexpr int kFieldCount = 21;

    const char* ClassName() const override { return kClassName; }
    QString GetDefaultDBName() const override;
    QString GetDefaultSQL() const override;

    int m_nFields = kFieldCount;
    int32_t m_ID = 0;
    bool m_Selection = false;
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
    bool m_SelectionTemp = false;
    bool m_SelectionTemp_2 = false;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
