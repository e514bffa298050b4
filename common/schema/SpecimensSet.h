// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
// The record set of the table [Specimens]: one member per column.
#pragma once

#include "TableSet.h"

// Takes its genus, epithet and infraspecific members from shared bases, so code that handles those
// groups can work on this set through the base type. CSynonymsSet shares only the infraspecific
// group and declares its own m_Genus and m_Epithet.
class CSpecimensSet : public schema::TableSet<CSpecimensSet>,
    public schema::SelectionColumns,
    public schema::GenusEpithetColumns,
    public schema::InfraspecificColumns {
public:
    static constexpr const char* kClassName = "CSpecimensSet";
    static constexpr const char* kTable = "[Specimens]";
    // 40 members declared here, 3 selection flags and 9 columns from the two name bases make 52.
    static constexpr int kFieldCount = 52;

    using TableSet::TableSet;

    int32_t m_ID = 0;
    QString m_CollectionNumber;
    QString m_ChangeDate;
    QString m_External_FNR;
    QString m_ErroneousNumber;
    double m_NumericOrder = 0.0;
    QString m_SpeciesName;
    QString m_Fieldname;
    QString m_DeterminedBy;
    QString m_IDDate;
    QString m_TypeOfMaterialCode;
    // A short holds at most 32767, so a larger count does not fit this member or the two after it.
    short m_NumberOfLivingPlants = 0;
    short m_LivPlants2ndGen = 0;
    short m_NumberOfHerbariumSpecimen = 0;
    QString m_Herbarium;
    QString m_HerbariumID;
    bool m_Fruits = false;
    QString m_StateOfFruits;
    bool m_LivingPlantMaterial = false;
    QString m_StateOfProcessing;
    QString m_Location;
    QString m_Photo;
    // The 17 Etikett flags start as true, while the other flags declared here start as false. A
    // newly constructed set therefore has every Etikett flag on until an exchange or a caller
    // changes it.
    bool m_EtikettLocality = true;
    bool m_EtikettGeomorph = true;
    bool m_EtikettLandscape = true;
    bool m_EtikettSlopePosition = true;
    bool m_EtikettHabitat = true;
    bool m_EtikettAltitude = true;
    bool m_EtikettLatitude = true;
    bool m_EtikettLongitude = true;
    bool m_EtikettLifeForm = true;
    bool m_EtikettGrowthForm = true;
    bool m_EtikettFlowerColour = true;
    bool m_EtikettInclination = true;
    bool m_EtikettExposition = true;
    bool m_EtikettFineMaterialCover = true;
    bool m_EtikettTotalStoneCover = true;
    bool m_EtikettLithology = true;
    bool m_EtikettPlotnumber = true;
    QString m_Notes;

protected:
    void DoFieldExchange(dao::FieldExchange& fx) override;
};
