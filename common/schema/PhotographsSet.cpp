// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "PhotographsSet.h"

// Binds the 26 columns of [Photographs], partly by direct calls and partly through an inherited
// helper.
void CPhotographsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Bool("[Selection]", m_Selection);
    // Stands for several columns at once: 21 direct calls against a kFieldCount of 26 leave five
    // for this helper. Count it as five, not one, when columns are added or removed.
    BindFindingColumns(fx);
    fx.Text("[Photographer]", m_Photographer);
    fx.Text("[Source]", m_Source);
    fx.Text("[URL]", m_URL);
    fx.Text("[Country]", m_Country);
    fx.Text("[AdministrationUnit]", m_AdministrationUnit);
    fx.Text("[Locality]", m_Locality);
    fx.Text("[Sex]", m_Sex);
    fx.Text("[Age]", m_Age);
    fx.Bool("[CfSpecies]", m_CfSpecies);
    fx.Text("[Determinator]", m_Determinator);
    fx.Text("[CommonName1]", m_CommonName1);
    fx.Text("[Language1]", m_Language1);
    fx.Text("[CommonName2]", m_CommonName2);
    fx.Text("[Language2]", m_Language2);
    fx.Text("[ForeignKey]", m_ForeignKey);
    fx.Text("[Notes]", m_Notes);
    fx.Text("[Filename]", m_Filename);
    fx.Bool("[SelectionTemp]", m_SelectionTemp);
    fx.Bool("[SelectionTemp_2]", m_SelectionTemp_2);
}
