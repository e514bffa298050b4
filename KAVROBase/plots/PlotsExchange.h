// The data-exchange commands of the plots form: its import and export menu, the SOTER
// link and the SOTER fields of the form. The plots form calls these hooks; the logic of
// each command lives in its own file of exchange/.
#pragma once

#include <QString>

class CPlotsFormView;

namespace exchange {

// Command numbers of the plots form's data exchange.
enum : int {
    ID_IMPORT_CSV_FILE = 33135,
    ID_IMPORT_EXCEL_FILE = 33630,
    ID_IMPORT_OBSERVATORY_PLOT_NUMBERS = 33362,
    ID_CONNECT_SOTER = 33203,
    ID_DISCONNECT_SOTER = 33211,
    ID_GET_SOTER_UNIT_IDS = 33249,
    ID_EXPORT_SPECIES_COUNTS_FOR_WEB = 33349,
    ID_EXPORT_SPECIES_LIST_FOR_WEB = 33350,
};

// Registers the handlers of those commands on the view.
void RegisterPlotsCommands(CPlotsFormView& view);

// Opens the stored SOTER link when the form opens; true when a file is connected.
bool OpenSoterLinkOfView(CPlotsFormView& view);
// The terrain texts of the shown plot: fills the four texts and enables "SOTER data".
void ShowSoterFields(CPlotsFormView& view, const QString& country, int unit, QString& landform,
                     QString& minElevation, QString& maxElevation, QString& reliefIntensity);
// After a change of the "Soter unit" field: looks the typed unit up and shows it.
void OnChangeSoterUnit(CPlotsFormView& view);
// The button "SOTER data".
void OnSoterData(CPlotsFormView& view);

} // namespace exchange
