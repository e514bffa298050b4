// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SpecimensSet.h"

// Binds 43 columns directly and leaves the other 9 of kFieldCount's 52 to the two inherited
// helpers. A direct call for a column that a helper already binds would exchange it twice.
void CSpecimensSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Text("[CollectionNumber]", m_CollectionNumber);
    fx.Text("[ChangeDate]", m_ChangeDate);
    fx.Text("[External_FNR]", m_External_FNR);
    fx.Text("[ErroneousNumber]", m_ErroneousNumber);
    fx.Double("[NumericOrder]", m_NumericOrder);
    // The two helpers run back to back, so their name parts come between [NumericOrder] and
    // [SpeciesName]. [SpeciesName] is a column of its own with its own member; nothing here builds
    // it from the parts or keeps them in step.
    BindGenusEpithetColumns(fx);
    BindInfraspecificColumns(fx);
    fx.Text("[SpeciesName]", m_SpeciesName);
    fx.Text("[Fieldname]", m_Fieldname);
    fx.Text("[DeterminedBy]", m_DeterminedBy);
    fx.Text("[IDDate]", m_IDDate);
    fx.Text("[TypeOfMaterialCode]", m_TypeOfMaterialCode);
    // The three counts are 16-bit columns bound to short members, unlike [ID], which takes the
    // 32-bit Long call.
    fx.Short("[NumberOfLivingPlants]", m_NumberOfLivingPlants);
    fx.Short("[LivPlants2ndGen]", m_LivPlants2ndGen);
    fx.Short("[NumberOfHerbariumSpecimen]", m_NumberOfHerbariumSpecimen);
    fx.Text("[Herbarium]", m_Herbarium);
    fx.Text("[HerbariumID]", m_HerbariumID);
    fx.Bool("[Fruits]", m_Fruits);
    fx.Text("[StateOfFruits]", m_StateOfFruits);
    fx.Bool("[LivingPlantMaterial]", m_LivingPlantMaterial);
    fx.Text("[StateOfProcessing]", m_StateOfProcessing);
    fx.Text("[Location]", m_Location);
    fx.Text("[Photo]", m_Photo);
    // The 17 Etikett flags run from here to [EtikettPlotnumber], one column each. With so many
    // like names, check that the column and the member on a line agree, since a swapped pair of
    // bools would still compile.
    fx.Bool("[EtikettLocality]", m_EtikettLocality);
    fx.Bool("[EtikettGeomorph]", m_EtikettGeomorph);
    fx.Bool("[EtikettLandscape]", m_EtikettLandscape);
    fx.Bool("[EtikettSlopePosition]", m_EtikettSlopePosition);
    fx.Bool("[EtikettHabitat]", m_EtikettHabitat);
    fx.Bool("[EtikettAltitude]", m_EtikettAltitude);
    fx.Bool("[EtikettLatitude]", m_EtikettLatitude);
    fx.Bool("[EtikettLongitude]", m_EtikettLongitude);
    fx.Bool("[EtikettLifeForm]", m_EtikettLifeForm);
    fx.Bool("[EtikettGrowthForm]", m_EtikettGrowthForm);
    fx.Bool("[EtikettFlowerColour]", m_EtikettFlowerColour);
    fx.Bool("[EtikettInclination]", m_EtikettInclination);
    fx.Bool("[EtikettExposition]", m_EtikettExposition);
    fx.Bool("[EtikettFineMaterialCover]", m_EtikettFineMaterialCover);
    fx.Bool("[EtikettTotalStoneCover]", m_EtikettTotalStoneCover);
    fx.Bool("[EtikettLithology]", m_EtikettLithology);
    fx.Bool("[EtikettPlotnumber]", m_EtikettPlotnumber);
    fx.Text("[Notes]", m_Notes);
    // Both temporary flags come from schema::SelectionColumns, as does m_Selection near the top.
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
