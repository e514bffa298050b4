// The species entries of a Turboveg report: a label of 40 characters (the name and its
// layer token), then the cover. A species met in several layers of one relevé keeps one
// record whose total is the sum of its entries and whose layer columns add up per layer.
#include "exchange/turboveg/TurbovegReportImport.h"

#include "exchange/turboveg/TurbovegCommon.h"

#include "dao/Error.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "services/StammDatenFunktionen.h"

#include <algorithm>

namespace exchange {

namespace {

// The layer tokens in the order the label is searched ("-hl" before "-h").
constexpr std::pair<const char*, const char*> kTokens[] = {
    {"-t1", "[10002000]"}, {"-t2", "[05001000]"}, {"-t3", "[02000500]"}, {"-s1", "[02000500]"},
    {"-s2", "[01000200]"}, {"-hl", "[00500100]"}, {"-jl", "[00150050]"}, {"-sl", "[00050015]"},
    {"-h", "[00000005]"},  {"-ml", "[00000005]"},
};

} // namespace

bool ImportReportSpeciesEntry(const QString& entry, const QString& releveNumber, const QString& date,
                              dao::Recordset& species, dao::Recordset& workNames)
{
    const QString label = entry.left(40).trimmed();
    const char* token = nullptr;
    const char* column = nullptr;
    qsizetype position = -1;
    for (const auto& [t, c] : kTokens) {
        position = label.indexOf(QLatin1String(t));
        if (position >= 0) {
            token = t;
            column = c;
            break;
        }
    }
    if (!token) {
        if (entry.contains(u'-')) {
            ui::Message(QStringLiteral("Error 234078: Layercode unknown.\n"));
            return true;
        }
        position = label.size();
    }
    const QString speciesText = label.left(position).trimmed();
    if (speciesText.isEmpty())
        return true;
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool ask = true, stop = false;
    CStammDatenFunktionen::SplitSpeciesName(speciesText, family, cfGenus, genus, cfEpithet, epithet, subspecies,
                                            variety, ask, stop);
    if (stop)
        return false;
    if (epithet == QLatin1String("species"))
        epithet = QStringLiteral("sp.");
    const QString name = CCommonFunctions::ComposeSpeciesName(cfGenus != 0, genus, cfEpithet != 0, epithet, subspecies,
                                                              variety);
    if (name.isEmpty())
        return true;
    // The cover follows the label, also when blanks stand before the label.
    const double cover = num::LeadingDouble(QStringView(entry).mid(entry.indexOf(label) + label.size()).trimmed());

    if (!turboveg::FindByText(workNames, QStringLiteral("[SpeciesName]"), name)) {
        workNames.AddNew();
        workNames.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
        workNames.Update();
    }

    const QString criterion =
        CStammDatenFunktionen::PlotDateCriterion(releveNumber, date, name, QStringLiteral("[SpeciesName]"));
    if (criterion == QLatin1String("ErrorCaseError"))
        return true;
    const bool found = species.FindFirst(criterion);
    const char* const setPlace = found ? "Message 202947: " : "Message 202945: ";
    const char* const savePlace = found ? "Message 202948: " : "Message 202946: ";
    try {
        if (found) {
            const double total = species.GetFieldValue(QStringLiteral("[Birdview]")).ToDouble();
            const double layer = column ? species.GetFieldValue(QLatin1String(column)).ToDouble() : 0.0;
            const QString fieldName = species.GetFieldValue(QStringLiteral("[FieldName]")).ToText() + u';'
                                      + (token ? QLatin1String(token) : QLatin1String("layer information not available"));
            species.Edit();
            species.SetFieldValue(QStringLiteral("[Birdview]"), total + cover);
            if (column)
                species.SetFieldValue(QLatin1String(column), std::min(std::max(layer, 0.0) + cover, 1000.0));
            species.SetFieldValue(QStringLiteral("[FieldName]"), fieldName);
        } else {
            species.AddNew();
            species.SetFieldValue(QStringLiteral("[PlotNumber]"), releveNumber);
            species.SetFieldValue(QStringLiteral("[Date]"), date);
            species.SetFieldValue(QStringLiteral("[SpeciesName]"), name);
            species.SetFieldValue(QStringLiteral("[Birdview]"), cover);
            if (column)
                species.SetFieldValue(QLatin1String(column), cover);
            species.SetFieldValue(QStringLiteral("[FieldName]"), label);
        }
    } catch (const dao::Error& e) {
        ui::Message(QLatin1String(setPlace) + e.Description());
    }
    try {
        species.Update();
    } catch (const dao::Error& e) {
        species.CancelUpdate();
        ui::Message(QLatin1String(savePlace) + e.Description());
    }
    return true;
}

} // namespace exchange
