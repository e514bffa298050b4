// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SubstitutesSet.h"

CSubstitutesSet::CSubstitutesSet(dao::Database* db) : dao::Recordset(db) {}

CSubstitutesSet::~CSubstitutesSet() = default;

QString CSubstitutesSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CSubstitutesSet::GetDefaultSQL() const
{
    return QStringLiteral("[Substitutes]");
}

void CSubstitutesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Text("[Substitute]", m_Substitute);
    fx.Text("[Original]", m_Original);
    fx.Text("[Notes]", m_Notes);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
