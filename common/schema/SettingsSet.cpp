// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SettingsSet.h"

CSettingsSet::CSettingsSet(dao::Database* db) : dao::Recordset(db) {}

CSettingsSet::~CSettingsSet() = default;

QString CSettingsSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CSettingsSet::GetDefaultSQL() const
{
    return QStringLiteral("[Settings]");
}

void CSettingsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[Kind]", m_Kind);
    fx.Text("[Content]", m_Content);
}
