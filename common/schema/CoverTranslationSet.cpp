// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "CoverTranslationSet.h"

void CCoverTranslationSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Double("[CoverValueOriginal]", m_CoverValueOriginal);
    fx.Double("[CoverValueToUse]", m_CoverValueToUse);
}
