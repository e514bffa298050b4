// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "ReleveStructureSet.h"

void CReleveStructureSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[ReleveNumber]", m_ReleveNumber);
    fx.Text("[VegetationClass]", m_VegetationClass);
    fx.Text("[LayerCode]", m_LayerCode);
    fx.Text("[Value]", m_Value);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
