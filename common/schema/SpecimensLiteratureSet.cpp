// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SpecimensLiteratureSet.h"

void CSpecimensLiteratureSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[CollectionNumber]", m_CollectionNumber);
    fx.Text("[ChangeDate]", m_ChangeDate);
    fx.Text("[LiteratureCode]", m_LiteratureCode);
    fx.Text("[Pages]", m_Pages);
}
