// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "LandscapesSet.h"

void CLandscapesSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    fx.Double("[NumericOrder]", m_NumericOrder);
    fx.Text("[EnglishTerm]", m_EnglishTerm);
    fx.Text("[GermanTerm]", m_GermanTerm);
    fx.Text("[FrenchTerm]", m_FrenchTerm);
    fx.Text("[Synonyms]", m_Synonyms);
    fx.Text("[ShortDescription]", m_ShortDescription);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
    fx.Text("[TextTemp_1]", m_TextTemp_1);
    fx.Text("[TextTemp_2]", m_TextTemp_2);
}
