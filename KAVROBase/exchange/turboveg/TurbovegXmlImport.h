// Import of a Turboveg XML export into the current database: the species list becomes work
// names, the code lists defined terms or look-up lists, every relevé a plot with a relevé,
// three relevé-structure rows, a habitat record and its observatory, every species entry
// a species record with its cover in the column of its layer (layers 3 and 4 share one:
// the covers of a species in both are combined, and "Done" names those species); each
// species record written gets the cover total of its layers, no other record is touched.
//
// The file is checked whole first (lines, encoding, a root element that is closed), a
// backup is offered, and the three passes run in one transaction behind a progress
// dialog: a stop, a failure or a file without any relevé leaves the database as it was.
#pragma once

namespace exchange {

// Command of the start panel's Import menu ("Import Turboveg &XML format ").
constexpr int ID_IMPORT_TURBOVEG_XML = 33733;

// The command: file choice, checks, backup offer, the three passes.
void OnImportTurbovegXml();

} // namespace exchange
