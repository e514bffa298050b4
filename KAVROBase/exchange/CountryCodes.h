// English country names, as the plots form shows them, to the ISO 3166 two-letter codes
// that SOTER tables use. The table is of the edition that still holds Serbia and
// Montenegro (CS) and the Netherlands Antilles (AN), with a few names of its own.
#pragma once

#include <QString>

// The code of the name compared in capital letters (no blanks removed); empty when the
// name is not in the table.
QString CountryToIsoCode(const QString& countryName);

namespace exchange {
// The number of names and of distinct codes in the table.
int CountryNameCount();
int CountryCodeCount();
}
