// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "LndscpElementsSet.h"

void CLndscpElementsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[Geomorphology]", m_Geomorphology);
    BindTermColumns(fx);
    fx.Text("[Topic]", m_Topic);
    fx.Bool("[Height]", m_Height);
    fx.Bool("[Width]", m_Width);
    fx.Bool("[Depth]", m_Depth);
    fx.Bool("[Diameter]", m_Diameter);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
}
