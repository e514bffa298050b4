// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "SpecVegPatternsSet.h"

CSpecVegPatternsSet::CSpecVegPatternsSet(dao::Database* db) : dao::Recordset(db) {}

CSpecVegPatternsSet::~CSpecVegPatternsSet() = default;

QString CSpecVegPatternsSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CSpecVegPatternsSet::GetDefaultSQL() const
{
    return QStringLiteral("[SpecVegPatterns]");
}

void CSpecVegPatternsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[SpecVegPattern]", m_SpecVegPattern);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Bool("[Selection]", m_Selection);
}
