// The one document of KAVROBase: one record set of each table that has views, held by
// value on the current database path, and the unsaved-changes flags of the 34 tables
// with a form view (the document's table guards, in the order of the flags) plus the
// species form view's field-name flag.
#pragma once

#include "framework/Document.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/AnimalsSet.h"
#include "schema/AuthorsSet.h"
#include "schema/ColoursSet.h"
#include "schema/CountriesSet.h"
#include "schema/DistributionsSet.h"
#include "schema/EndemismSet.h"
#include "schema/FamiliesSet.h"
#include "schema/FieldbooksSet.h"
#include "schema/GeneraSet.h"
#include "schema/HabitatsSet.h"
#include "schema/IndividualsSet.h"
#include "schema/LandUsesSet.h"
#include "schema/LandscapesSet.h"
#include "schema/LiteratureSet.h"
#include "schema/LndscpElementsSet.h"
#include "schema/LowerPlantsSet.h"
#include "schema/ObservatoriesSet.h"
#include "schema/OrdersSet.h"
#include "schema/PhotographsSet.h"
#include "schema/PlantFormationsSet.h"
#include "schema/PlotsSet.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SlopeElementsSet.h"
#include "schema/SmallscaleElementsSet.h"
#include "schema/SpecVegPatternsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/SubstitutesSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "schema/TypesOfPlotsSet.h"
#include "schema/WorkNamesSet.h"

#include <vector>

class CKAVROBaseDoc : public CDocument {
    Q_OBJECT
public:
    // Flags 0 to 33: the tables with a form view; 34: the species field name changed.
    enum Flag : int {
        kPlots, kReleves, kSpecies, kIndividuals, kHabitats, kLandUses, kSpecimens, kTaxa,
        kSynonyms, kPhotographs, kWorkNames, kLowerPlants, kAnimals, kResponsiblePersons,
        kFieldbooks, kCountries, kAdministrationUnits, kTypesOfPlots, kLandscapes,
        kLndscpElements, kSmallscaleElements, kSlopeElements, kFamilies, kGenera, kLiterature,
        kEndemism, kDistributions, kSubstitutes, kPlantFormations, kSpecVegPatterns, kOrders,
        kObservatories, kAuthors, kColours, kSpeciesFieldName, kFlagCount
    };
    static constexpr int kTableFlagCount = kSpeciesFieldName;   // 34

    CKAVROBaseDoc();
    ~CKAVROBaseDoc() override;

    bool Flag(int k) const;
    void SetFlag(int k, bool on);
    // The guard of a table flag (0 to 33).
    CTableGuard& Guard(int k) const { return *m_flagGuards.at(k); }

    // True when any table has unsaved changes; unless silent the first one is reported
    // and its form view is brought to the front.
    bool HasUnsavedChanges(bool silent) const { return CDocument::HasUnsavedChanges(silent); }
    void ClearUnsavedChanges() override;
    QString UnsavedChangesMessage(const CTableGuard& guard) const override;

    void OnCloseDocument() override;
    // Closes every open record set, in member order.
    void CloseRecordsets();
    // The record sets in member order.
    std::vector<dao::Recordset*> Recordsets();

    CPlotsSet m_PlotsSet;
    CRelevesSet m_RelevesSet;
    CReleveStructureSet m_ReleveStructureSet;
    CSpeciesSet m_SpeciesSet;
    CIndividualsSet m_IndividualsSet;
    CHabitatsSet m_HabitatsSet;
    CLandUsesSet m_LandUsesSet;
    CSpecimensSet m_SpecimensSet;
    CTaxaSet m_TaxaSet;
    CSynonymsSet m_SynonymsSet;
    CPhotographsSet m_PhotographsSet;
    CWorkNamesSet m_WorkNamesSet;
    CLowerPlantsSet m_LowerPlantsSet;
    CAnimalsSet m_AnimalsSet;
    CResponsiblePersonsSet m_ResponsiblePersonsSet;
    CFieldbooksSet m_FieldbooksSet;
    CCountriesSet m_CountriesSet;
    CAdministrationUnitsSet m_AdministrationUnitsSet;
    CTypesOfPlotsSet m_TypesOfPlotsSet;
    CLandscapesSet m_LandscapesSet;
    CLndscpElementsSet m_LndscpElementsSet;
    CSmallscaleElementsSet m_SmallscaleElementsSet;
    CSlopeElementsSet m_SlopeElementsSet;
    CFamiliesSet m_FamiliesSet;
    CGeneraSet m_GeneraSet;
    CLiteratureSet m_LiteratureSet;
    CEndemismSet m_EndemismSet;
    CDistributionsSet m_DistributionsSet;
    CSubstitutesSet m_SubstitutesSet;
    CPlantFormationsSet m_PlantFormationsSet;
    CSpecVegPatternsSet m_SpecVegPatternsSet;
    COrdersSet m_OrdersSet;
    CObservatoriesSet m_ObservatoriesSet;
    CAuthorsSet m_AuthorsSet;
    CColoursSet m_ColoursSet;

private:
    std::vector<CTableGuard*> m_flagGuards;
    bool m_speciesFieldNameChanged = false;
};
