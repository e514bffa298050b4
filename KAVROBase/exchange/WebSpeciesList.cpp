// Web species list of the plots.
//
// The species rows come ordered by name, so [Taxa] is read once per distinct name.

#include "WebSpeciesList.h"

#include "analyse/view/SendResult.h"
#include "plots/PlotsFormView.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace exchange {

namespace {

const char* const kTitles[12] = {"KAVROBase Obs. ID", "Obs ID", "Hectare ID", "Plot size", "Year", "Species name",
                                 "Scientific species name", "Identified", "Phanerophyt", "Chamaephyt", "Annual",
                                 "Perennial"};
constexpr int kBorders[13] = {0, 30, 60, 90, 140, 190, 390, 590, 620, 650, 680, 710, 740};

struct SpeciesData {
    QString scientific;
    bool identified = false, phanerophyte = false, chamaephyte = false, annual = false, perennial = false;
};

SpeciesData LookUp(dao::Database& db, const QString& name)
{
    SpeciesData d;
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool messages = false, stop = false;
    CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet, subspecies, variety,
                                            messages, stop);
    if (cfGenus || cfEpithet)
        return d;
    dao::Recordset taxa(&db);
    taxa.Open(dao::dbOpenSnapshot,
              "SELECT [AuthorEpithet], [SubSpecies], [AuthorSsp], [Variety], [AuthorVar], [LifeForm], [Duration] "
              "FROM [Taxa] WHERE [SpeciesName]=" + dao::QuoteText(name) + " ORDER BY [ID]");
    if (taxa.IsEOF())
        return d;
    auto text = [&](int i) { return taxa.GetFieldValue(i).IsEmptyOrNull() ? QString() : taxa.GetFieldValue(i).ToText(); };
    d.identified = true;
    const QString lifeForm = text(5), duration = text(6);
    for (const char* f : {"Pnan", "Pmic", "Pmes", "Pmac", "Pmeg"})
        d.phanerophyte = d.phanerophyte || lifeForm == QLatin1String(f);
    for (const char* f : {"Csub", "Cnan", "Cmic", "Cmes", "Cmac", "Cmeg"})
        d.chamaephyte = d.chamaephyte || lifeForm == QLatin1String(f);
    d.annual = duration == QLatin1String("annual");
    d.perennial = duration == QLatin1String("perennial");
    d.scientific = CCommonFunctions::ComposeFullTaxonName(true, QString(), genus, epithet, text(0), text(1), text(2),
                                                          text(3), text(4));
    taxa.Close();
    return d;
}

void SetRow(CTableau& table, int row, const QStringList& cells, bool preview)
{
    for (int c = 0; c < 12; ++c) {
        table.SetCellText(row, c, cells.value(c));
        if (preview) {
            CRectL r;
            r.left = kBorders[c];
            r.right = kBorders[c + 1];
            r.top = 16 * row;
            r.bottom = 16 * row + 16;
            table.SetCellRect(row, c, r);
        }
    }
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

const QString kCommonText = QStringLiteral("The counting routine processes ALL RECORDS of the current database "
                                           "irrespective of the current filter.\n"
                                           "The process MAY TAKE A LONG TIME.\n\n"
                                           "Are you sure, you want to start this function?");

} // namespace

int WebObservatoryNumber(int o)
{
    if (o >= 1 && o <= 3)
        return o + 12;
    if (o == 4)
        return 39;
    if (o == 5 || o == 6)
        return o + 11;
    if (o == 8)
        return 19;
    if (o == 9)
        return 18;
    if (o >= 10 && o <= 12)
        return o + 10;
    if (o >= 16 && o <= 18)
        return o + 7;
    if (o >= 20 && o <= 22)
        return o + 7;
    if (o >= 24 && o <= 29)
        return o + 6;
    if (o >= 31 && o <= 33)
        return o + 5;
    if (o >= 34 && o <= 42)
        return o + 6;
    if (o >= 101 && o <= 110)
        return o + 400;
    return -1;
}

int BuildWebSpeciesList(CTableau& table, bool preview)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset rows(&db);
    rows.Open(dao::dbOpenSnapshot,
              "SELECT DISTINCT [Species].[SpeciesName], [Plots].[KavObs], [Plots].[KavHa], [Plots].[PlotSize], "
              "[Species].[Date] FROM [Species] INNER JOIN [Plots] ON [Species].[PlotNumber]=[Plots].[PlotNumber] "
              "ORDER BY [Species].[SpeciesName], [Plots].[KavObs], [Plots].[KavHa], [Plots].[PlotSize], "
              "[Species].[Date]");
    if (rows.IsEOF())
        return 0;
    QStringList titles;
    for (const char* t : kTitles)
        titles << QString::fromLatin1(t);
    SetRow(table, 0, titles, preview);
    int n = 1;
    QString lastName;
    bool haveLast = false;
    SpeciesData data;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString name = rows.GetFieldValue(0).ToText();
        const int observatory = CRechenFunktionen::TextToInt(rows.GetFieldValue(1).ToText());
        const int hectare = rows.GetFieldValue(2).IsEmptyOrNull() ? -1 : rows.GetFieldValue(2).ToLong();
        if (observatory == 0 || hectare == -1)
            continue;
        if (!haveLast || name != lastName) {
            data = LookUp(db, name);
            lastName = name;
            haveLast = true;
        }
        const double size = rows.GetFieldValue(3).IsEmptyOrNull() ? 0.0 : rows.GetFieldValue(3).ToDouble();
        const QString date = rows.GetFieldValue(4).IsEmptyOrNull() ? QString() : rows.GetFieldValue(4).ToText();
        SetRow(table, n++,
               {QString::number(observatory), QString::number(WebObservatoryNumber(observatory)),
                QString::number(hectare), QString::asprintf("%0.0f", size), date.left(4), name, data.scientific,
                Flag(data.identified), Flag(data.phanerophyte), Flag(data.chamaephyte), Flag(data.annual),
                Flag(data.perennial)},
               preview);
    }
    rows.Close();
    return n;
}

void OnExportSpeciesListForWeb(CPlotsFormView& view)
{
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strInfo = "The function lists species for observatories, hectares and years "
                    "and exports the data to a .csv - file (text file).\n"
                    "If checkbox 'Preview' is checked, the data sheet will be displayed before export.\n" +
                    kCommonText;
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetString(QStringLiteral("CPlotsFormView"), QStringLiteral("SpecListPreview"),
                                       QStringLiteral("true")) == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(QStringLiteral("CPlotsFormView"), QStringLiteral("SpecListPreview"),
                        preview ? QStringLiteral("true") : QStringLiteral("false"));
    CTableau table;
    int rows = 0;
    {
        ui::WaitCursor wait;
        try {
            rows = BuildWebSpeciesList(table, preview);
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return;
        }
    }
    if (rows == 0)
        return;
    if (preview) {
        CZelle zelle;
        zelle.m_pTableau = &table;
        zelle.m_nRows = rows;
        zelle.m_nColumns = 12;
        zelle.m_nCode = 321;
        SendResultToAnalyseView(&zelle, view.GetDocument(), &view);
        ui::Message(QStringLiteral("Done"));
        return;
    }
    const QString name = CCommonFunctions::ChooseExportFileName(
        CCommonFunctions::PathInDatabaseFolder(QStringLiteral("SpeciesListPlots")), QStringLiteral("txt"),
        QStringLiteral("CPlotsFormView"), QStringLiteral("SpecListExportFilename"));
    if (name == CCommonFunctions::kErrorCase || name.isEmpty()) {
        ui::Message(QStringLiteral("Filename not specified"));
        return;
    }
    CCommonFunctions::WriteTableauToFile(table, rows, 12, name, QStringLiteral(";"), false, false);
}

void OnExportSpeciesCountsForWeb()
{
    const QString text = "The function counts species for observatories, hectares and years "
                         "and exports the data to a .csv - file (text file).\n"
                         "If the checkbox 'Prview' is checked, the data sheet will be displayed before export.\n" +
                         kCommonText;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strInfo = text;
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetString(QStringLiteral("CPlotsFormView"), QStringLiteral("SpecCountsPreview"),
                                       QStringLiteral("true")) == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString(QStringLiteral("CPlotsFormView"), QStringLiteral("SpecCountsPreview"),
                        dlg.m_bPreview ? QStringLiteral("true") : QStringLiteral("false"));
    ui::Message(QStringLiteral("Message 356987: under construction"));
}

} // namespace exchange
