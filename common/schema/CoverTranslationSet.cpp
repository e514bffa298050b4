// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "CoverTranslationSet.h"

CCoverTranslationSet::CCoverTranslationSet(dao::Database* db) : dao::Recordset(db) {}

CCoverTranslationSet::~CCoverTranslationSet() = default;

QString CCoverTranslationSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CCoverTranslationSet::GetDefaultSQL() const
{
    return QStringLiteral("[CoverTranslation]");
}

void CCoverTranslationSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Double("[CoverValueOriginal]", m_CoverValueOriginal);
    fx.Double("[CoverValueToUse]", m_CoverValueToUse);
}
