// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "TaxaLiteratureSet.h"

CTaxaLiteratureSet::CTaxaLiteratureSet(dao::Database* db) : dao::Recordset(db) {}

CTaxaLiteratureSet::~CTaxaLiteratureSet() = default;

QString CTaxaLiteratureSet::GetDefaultDBName() const
{
    return dao::CurrentDatabasePath();
}

QString CTaxaLiteratureSet::GetDefaultSQL() const
{
    return QStringLiteral("[TaxaLiterature]");
}

void CTaxaLiteratureSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[LiteratureCode]", m_LiteratureCode);
    fx.Text("[Pages]", m_Pages);
    fx.Text("[SpeciesName]", m_SpeciesName);
}
