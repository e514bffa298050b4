// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "EndemismSet.h"

CEndemismSet::CEndemismSet(dao::Database* db) : dao::Recordset(db) {}

CEndemismSet::~CEndemismSet() = default;

QString CEndemismSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CEndemismSet::GetDefaultSQL() const
{
    return QStringLiteral("[Endemism]");
}

void CEndemismSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[Endemism]", m_Endemism);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Bool("[Selection]", m_Selection);
}
