// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "ColoursSet.h"

void CColoursSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Text("[ColourTerm]", m_ColourTerm);
    fx.Long("[ColourRGB]", m_ColourRGB);
    fx.Text("[Notes]", m_Notes);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
