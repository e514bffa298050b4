// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SynonymsLiteratureSet.h"

void CSynonymsLiteratureSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[SpeciesSynonym]", m_SpeciesSynonym);
    fx.Text("[LiteratureCode]", m_LiteratureCode);
    fx.Text("[Pages]", m_Pages);
}
