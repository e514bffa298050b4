// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "IndividualsSet.h"

// Binds the 24 columns of [Individuals] to members with one call per column, so the number of
// calls has to stay equal to kFieldCount in the header. The method called follows the type of the
// member: Short for short, Double for double, Text for QString.
void CIndividualsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    // This flag and the two at the end are inherited through SelectionColumns, which is why the
    // header declares only 21 members for 24 columns.
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Text("[Date]", m_Date);
    fx.Text("[SpeciesName]", m_SpeciesName);
    fx.Short("[ConsecutiveNumber]", m_ConsecutiveNumber);
    fx.Short("[IndividualNumber]", m_IndividualNumber);
    fx.Short("[Abscissa]", m_Abscissa);
    fx.Short("[Ordinate]", m_Ordinate);
    fx.Short("[CellNumber]", m_CellNumber);
    fx.Text("[Vitality]", m_Vitality);
    fx.Text("[Age]", m_Age);
    fx.Double("[Length]", m_Length);
    fx.Double("[Width]", m_Width);
    fx.Double("[Height]", m_Height);
    fx.Text("[SizeRange]", m_SizeRange);
    fx.Short("[FlowerCount]", m_FlowerCount);
    fx.Short("[FruitCount]", m_FruitCount);
    fx.Short("[LeafCount]", m_LeafCount);
    fx.Text("[Sex]", m_Sex);
    fx.Text("[Notes]", m_Notes);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
