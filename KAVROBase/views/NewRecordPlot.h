// The plots a new record of a plot-related form takes its plot number from.
#pragma once

class CPlotsSet;

namespace kit {

// Opens plots in plot-number order; false after "There is no valid plotnumber." when the
// table holds none.
bool OpenPlotsForNewRecord(CPlotsSet& plots);

} // namespace kit
