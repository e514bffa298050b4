// The keywords that each import reads in the first row of its file. Every import defines
// its own function below next to the table it reads them from, so the page of keywords
// that Page() writes (IMPORT-KEYWORDS.md beside the README) is the imports' own list.
#pragma once

#include <QString>
#include <QStringList>

class CTableau;

namespace importkeywords {

// The field catalogues whose captions (column 0) are the keywords of the catalogue-driven
// imports; each returns the last row, as the catalogue functions do.
int PlotsCatalog(CTableau& catalog);
int RelevesCatalog(CTableau& catalog);
int SpeciesCatalog(CTableau& catalog);
int HabitatsCatalog(CTableau& catalog);

// The keyword tables of the other imports, in their order.
QStringList Individuals();
QStringList Taxa();
QStringList WorkNames();
QStringList Photographs();

// The page of keywords in Markdown.
QString Page();

} // namespace importkeywords
