// The species list of the plots for the web site: one row per species, observatory,
// hectare, plot size and date of the species records of the whole database, with the
// species' identification state, life-form group and life cycle.
#pragma once

#include <QString>

class CPlotsFormView;
class CTableau;

namespace exchange {

// The web site's number of an observatory; -1 when it has none.
int WebObservatoryNumber(int observatory);
// Fills the table with the titles in row 0 and one row per listed combination; the
// number of rows filled (titles included), 0 when there is no species record. With
// preview the rows get the cell rectangles of the analysis view.
int BuildWebSpeciesList(CTableau& table, bool preview);

// The two commands: the confirmation, then the list (to the analysis view or a file) or
// the under-construction message of the counts.
void OnExportSpeciesListForWeb(CPlotsFormView& view);
void OnExportSpeciesCountsForWeb();

} // namespace exchange
