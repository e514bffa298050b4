// Import of a Turboveg XML export into the current database: the species list becomes work
// names, the code lists defined terms or look-up lists, every relevé a plot with a relevé,
// three relevé-structure rows, a habitat record and its observatory, every species entry
// a species record with its cover in the column of its layer (layers 3 and 4 share one:
// the covers of a species in both are combined); then the cover total of every species
// record is filled from its layers.
//
// The file is checked whole first (lines, encoding), and the three passes run in one
// transaction behind a progress dialog: a stop or a failure leaves the database as it was.
#pragma once

namespace exchange {

// Command of the start panel's Import menu ("Import Turboveg &XML format ").
constexpr int ID_IMPORT_TURBOVEG_XML = 33733;

// The command: file choice, checks, the three passes, the cover totals.
void OnImportTurbovegXml();

} // namespace exchange
