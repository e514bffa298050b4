// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;
// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.
#include "PlotAdditionalPointsSet.h"

// Binds the ten columns of [PlotAdditionalPoints]: the ID, the plot number and four pairs of
// latitude and longitude. The class does not derive from SelectionColumns, so there are no
// selection flags to bind.
void CPlotAdditionalPointsSet::DoFieldExchange(dao::FieldExchange& fx)
{
    fx.Long("[ID]", m_ID);
    fx.Text("[PlotNumber]", m_PlotNumber);
    fx.Double("[LatiDecDegSecondDiagonalCorner]", m_LatiDecDegSecondDiagonalCorner);
    fx.Double("[LongDecDegSecondDiagonalCorner]", m_LongDecDegSecondDiagonalCorner);
    fx.Double("[LatiDecDegAdditionalCorner]", m_LatiDecDegAdditionalCorner);
    fx.Double("[LongDecDegAdditionalCorner]", m_LongDecDegAdditionalCorner);
    fx.Double("[LatiDecimalDegreeFirstOutsidePoint]", m_LatiDecimalDegreeFirstOutsidePoint);
    fx.Double("[LongDecimalDegreeFirstOutsidePoint]", m_LongDecimalDegreeFirstOutsidePoint);
    fx.Double("[LatiDecimalDegreeSecondOutsidePoint]", m_LatiDecimalDegreeSecondOutsidePoint);
    // Spelled Longi, while the other three pairs use Long; a line copied from another pair needs
    // both the column and the member name adapted.
    fx.Double("[LongiDecimalDegreeSecondOutsidePoint]", m_LongiDecimalDegreeSecondOutsidePoint);
}
