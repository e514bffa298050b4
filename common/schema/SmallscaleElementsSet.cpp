// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SmallscaleElementsSet.h"

void CSmallscaleElementsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    BindTermColumns(fx);
    fx.Bool("[Height]", m_Height);
    fx.Bool("[Width]", m_Width);
    fx.Bool("[Depth]", m_Depth);
    fx.Bool("[Diameter]", m_Diameter);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Bool("[Selection]", m_Selection);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
