// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "ObservatoriesSet.h"

void CObservatoriesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Text("[ObservatoryID]", m_ObservatoryID);
    fx.Text("[ObservatoryName]", m_ObservatoryName);
    fx.Text("[Notes]", m_Notes);
}
