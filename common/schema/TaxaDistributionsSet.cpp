// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "TaxaDistributionsSet.h"

void CTaxaDistributionsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[DistributionCode]", m_DistributionCode);
    fx.Text("[SpeciesName]", m_SpeciesName);
}
