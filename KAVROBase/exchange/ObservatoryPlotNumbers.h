// Import of observatory plot numbers: a ';'-separated file names observatory, hectare and
// plot size of a plot and the plot number it shall carry. Existing plots are renamed, in
// one transaction; the relations carry the new numbers to the linked records.
#pragma once

#include <QString>

class CPlotsFormView;

namespace exchange {

// The command of the plots form: asks for the file, imports it and refreshes the form.
void ImportObservatoryPlotNumbers(CPlotsFormView& view);
// The import of one file; false when it ended with an error before or while reading (then
// nothing is changed).
bool ImportObservatoryPlotNumbersFile(const QString& path);

} // namespace exchange
