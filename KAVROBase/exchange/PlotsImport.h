// Import of plots from a ';'-separated text file or an Excel sheet: the keyword row names
// [Plots] fields by their captions, every further row one plot by its plot number (an
// existing plot is changed, any other added). Terms of the eight looked-up fields are
// added to their tables. The run is one transaction: a stopped run leaves nothing.
#pragma once

class CPlotsFormView;

namespace exchange {

// kind 0: text file, 1: Excel sheet.
void ImportPlotsFromFile(CPlotsFormView& view, int kind);

} // namespace exchange
