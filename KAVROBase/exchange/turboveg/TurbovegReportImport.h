// Import of a Turboveg report file from the plots form: per relevé a marker line with its
// number, header lines "keyword : value", free note lines and species lines of one or two
// entries. Each relevé becomes a plot and a relevé keyed by its number, with its header
// values in the plot, the relevé, its structure rows and the habitat record of the plot
// and date; unrecognised lines go to the relevé's notes; species entries become species
// records (one per species, the covers of its layers added). A backup is offered first;
// the run is one transaction, so a run that ends early leaves nothing.
#pragma once

#include <QString>

class CPlotsFormView;

namespace dao {
class Recordset;
}

namespace exchange {

// Command of the plots form's Im-&Export menu ("Import Turboveg data").
constexpr int ID_IMPORT_TURBOVEG_REPORT = 33358;

// The command: file choice, backup offer, reading, the refreshed plots form.
void OnImportTurbovegReport(CPlotsFormView& view);

// The reading of the report file into the current database in one transaction, without
// the command's dialogs; true when it was committed.
bool ReadTurbovegReportFile(const QString& path);

// One species entry of a species line (its text untrimmed) into the [Species] record of
// the relevé number, date and species, and its name into [WorkNames] when missing. The
// sets are open dynasets of the caller. Skipped entries are no failure; false when the
// import must end (the user cancelled the name question). A failed work name throws.
bool ImportReportSpeciesEntry(const QString& entry, const QString& releveNumber, const QString& date,
                              dao::Recordset& species, dao::Recordset& workNames);

} // namespace exchange
