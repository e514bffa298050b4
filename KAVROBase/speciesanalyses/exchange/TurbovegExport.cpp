// The Turboveg export: a species file (the species of the filter against their relevés,
// integer covers) and a relevé file (one header line of the fields Turboveg requires per
// relevé), both comma-separated. Every relevé must exist in [Releves] and its plot in
// [Plots]; both files are built whole before either is written, so a refused run leaves
// none. A value holding a comma or a double quote is quoted as CSV readers expect.
#include "SpeciesExchange.h"

#include "ExchangeFiles.h"

#include "DialogTVExport.h"
#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"

#include <QHash>

#include <cmath>
#include <map>

namespace speciesanalyses::exchange {

namespace {

QString Field(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"'))
        return value + u',';
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + QStringLiteral("\",");
}

QString CountryCode(const QString& country)
{
    const QString c = country.trimmed().toLower();
    for (const char* za : {"rsa", "south africa", "republic of south africa", "republiek van suid-afrika"})
        if (c == QLatin1String(za))
            return QStringLiteral("ZA");
    if (c == QStringLiteral("republik s\u00fcdafrika"))
        return QStringLiteral("ZA");
    for (const char* na : {"namibia", "republic of namibia", "republik namibia"})
        if (c == QLatin1String(na))
            return QStringLiteral("NA");
    return QString();
}

struct Releve {
    QString plot, date;
};

} // namespace

QString TurbovegCoordinate(double value, bool latitude)
{
    const double limit = latitude ? 90.0 : 180.0;
    if (value > limit || value < -limit) {
        ui::Message(QStringLiteral("Error 121417: It is not a valid geographical coordinate!"));
        return QStringLiteral("00000");
    }
    // Whole seconds, rounded; 60 seconds carry into the minutes and 60 minutes into the degrees.
    const auto total = static_cast<long long>(std::llround(std::fabs(value) * 3600.0));
    const long long degrees = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    return (value < 0 ? QStringLiteral("-") : QString()) + num::Format("%d%02d%02d", degrees, minutes, seconds);
}

int TurbovegCover(double cover)
{
    if (cover > 0.0 && cover < 1.0)
        return 1;
    const double whole = std::trunc(cover);
    return int(whole) + (cover - whole > 0.5 ? 1 : 0);
}

bool WriteTurbovegFiles(const QString& filter, const QString& speciesFile, const QString& relevesFile)
{
    const std::vector<SpeciesRow> byReleve =
        ReadSpeciesRows(filter, QStringLiteral("[Species].[PlotNumber],[Species].[Date]"));
    if (byReleve.empty())
        return false;
    std::vector<Releve> releves;
    for (const SpeciesRow& row : byReleve)
        if (releves.empty() || releves.back().plot != row.plotNumber || releves.back().date != row.date)
            releves.push_back({row.plotNumber, row.date});
    const std::vector<SpeciesRow> byName = ReadSpeciesRows(filter, QStringLiteral("[Species].[SpeciesName]"));
    QStringList species;
    // The first record of each (plot, date, name), compared as the engine compares texts.
    QHash<QString, double> cover;
    for (const SpeciesRow& row : byName) {
        if (!row.name.isEmpty() && (species.isEmpty() || species.back() != row.name))
            species << row.name;
        const QString key = (row.plotNumber + u'\x1f' + row.date + u'\x1f' + row.name).toCaseFolded();
        if (!cover.contains(key))
            cover.insert(key, row.cover);
    }

    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset relevesSet(&db);
    relevesSet.Open(dao::dbOpenDynaset, QStringLiteral("[Releves]"), dao::dbReadOnly);
    if (relevesSet.IsEOF()) {
        ui::Message(QStringLiteral("Sorry, no entries in [Releves]"));
        return false;
    }
    for (const Releve& r : releves) {
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(r.plot, r.date, QStringLiteral("[Date]"));
        if (criterion == CCommonFunctions::kErrorCase)
            return false;
        if (!relevesSet.FindFirst(criterion)) {
            ui::Message(QStringLiteral("The table [Species] contains invalid releve-data. Please adjust your database!"));
            return false;
        }
    }
    if (species.isEmpty())
        return false;

    QString speciesText;
    for (const QString& name : species) {
        speciesText += Field(name.trimmed().left(28));
        for (const Releve& r : releves) {
            const auto it = cover.constFind((r.plot + u'\x1f' + r.date + u'\x1f' + name).toCaseFolded());
            speciesText += num::Format("%d,", it == cover.constEnd() ? 0 : TurbovegCover(*it));
        }
        speciesText += u'\n';
    }

    dao::Recordset plots(&db);
    plots.Open(dao::dbOpenDynaset, QStringLiteral("[Plots]"), dao::dbReadOnly);
    if (plots.IsEOF()) {
        ui::Message(QStringLiteral("[Plots] is empty!"));
        return false;
    }
    // The total covers of the relevés: [Value] by relevé number.
    QHash<QString, QString> totals;
    {
        dao::Recordset structure(&db);
        structure.Open(dao::dbOpenSnapshot,
                       QStringLiteral("SELECT [ReleveNumber],[Value] FROM [ReleveStructure] WHERE "
                                      "[VegetationClass]='Total Cover' AND [LayerCode]='Birdview' ORDER BY [ID]"),
                       dao::dbReadOnly);
        for (; !structure.IsEOF(); structure.MoveNext()) {
            const QString number = structure.GetFieldValue(0).ToText().toCaseFolded();
            if (!totals.contains(number))
                totals.insert(number, structure.GetFieldValue(1).ToText());
        }
    }
    QString relevesText = QStringLiteral("RELEVE_NR,COVERSCALE,COUNTRY,DATE,SURF_AREA,LATITUDE,LONGITUDE,ALTITUDE,"
                                         "EXPOSITION,INCLINATIO,COV_TOTAL,RES_PERSON,REMARKS,\n");
    const auto text = [](const dao::Recordset& set, const char* field) {
        const dao::Value v = set.GetFieldValue(QString::fromLatin1(field));
        return v.IsEmptyOrNull() ? QString() : v.ToText();
    };
    const auto number = [](const dao::Recordset& set, const char* field) {
        const dao::Value v = set.GetFieldValue(QString::fromLatin1(field));
        return v.IsEmptyOrNull() ? 0.0 : v.ToDouble();
    };
    for (size_t k = 0; k < releves.size(); ++k) {
        const Releve& r = releves[k];
        if (!plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(r.plot))) {
            ui::Message(QStringLiteral("Error 472354: Plot number not found!"));
            return false;
        }
        const QString country = CountryCode(text(plots, "[Country]"));
        double latitude = number(plots, "[LatiDecimalDegreeCenterPoint]");
        double longitude = number(plots, "[LongDecimalDegreeCenterPoint]");
        if (latitude == 0.0 && longitude == 0.0) {
            latitude = number(plots, "[LatiDecimalDegreeCornerPoint]");
            longitude = number(plots, "[LongDecimalDegreeCornerPoint]");
        }
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(r.plot, r.date, QStringLiteral("[Date]"));
        if (criterion == CCommonFunctions::kErrorCase)
            return false;
        if (!relevesSet.FindFirst(criterion)) {
            ui::Message(QStringLiteral("Error 472355: Releve not found!"));
            return false;
        }
        const QString releveNumber = text(relevesSet, "[ReleveNumber]");
        const QString total = totals.value(releveNumber.toCaseFolded(), QStringLiteral("0"));
        QString remarks;
        if (country.isEmpty())
            remarks = QStringLiteral("Country: ") + text(plots, "[Country]").trimmed() + u' ';
        remarks += QStringLiteral(" Locality: ") + text(plots, "[Locality]") + QStringLiteral(" Observatory: ")
                   + text(plots, "[KavObs]") + QStringLiteral(" Hectare No. ")
                   + num::Format("%d", int(number(plots, "[KavHa]"))) + QStringLiteral(" Releve-No. of KAVROBase: ")
                   + releveNumber;
        relevesText += num::Format("%d,", int(k + 1)) + QStringLiteral("00,") + Field(country) + Field(r.date)
                       + num::Format("%f,", number(plots, "[PlotSize]"))
                       + Field(latitude == 0.0 ? QStringLiteral("0") : TurbovegCoordinate(latitude, true))
                       + Field(longitude == 0.0 ? QStringLiteral("0") : TurbovegCoordinate(longitude, false))
                       + num::Format("%d,", int(number(plots, "[Altitude]")))
                       + num::Format("%f,", number(plots, "[Exposition]"))
                       + num::Format("%f,", number(plots, "[Inclination]")) + Field(total)
                       + Field(text(relevesSet, "[ResponsiblePerson]")) + Field(remarks) + u'\n';
    }
    return WriteExportFile(speciesFile, speciesText) && WriteExportFile(relevesFile, relevesText);
}

void OnExportTurboveg(CSpeciesFormView& view)
{
    CDialogTVExport dlg;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    Profile profile;
    profile.WriteString(QStringLiteral("Species"), QStringLiteral("TVSpeciesExportFileName"), dlg.m_strSpeciesFile);
    profile.WriteString(QStringLiteral("Species"), QStringLiteral("TVRelevesExportFileName"), dlg.m_strRelevesFile);
    CSpeciesSet* set = view.SpeciesSet();
    if (WriteTurbovegFiles(set ? set->m_strFilter : QString(), dlg.m_strSpeciesFile, dlg.m_strRelevesFile))
        ui::Message(QStringLiteral("Done"));
}

} // namespace speciesanalyses::exchange
