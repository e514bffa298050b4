// Per relevé of the filter: its plot's place, the total cover estimated in the relevé
// structure and the cover sums of the inventory, overall and per height layer.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"

namespace releve_reports {

namespace {

const char* const kLayers[9] = {"00000005", "00050015", "00150050", "00500100", "01000200",
                                "02000500", "05001000", "10002000", "20009999"};
const char* const kLayerHeads[9] = {"0.0-0.05m", "0.05-0.15m", "0.15-0.50m", "0.5-1m", "1-2m",
                                    "2-5m",      "5-10m",      "10-20m",     ">20m"};

} // namespace

QString StructureCover(dao::Database& db, const QString& releveNumber, const QString& layerCode)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]=") + dao::QuoteText(releveNumber)
                + QStringLiteral(" AND [VegetationClass]='Total Cover' AND [LayerCode]=") + dao::QuoteText(layerCode)
                + QStringLiteral(" ORDER BY [ID]"),
            dao::dbReadOnly);
    const QString text = rs.IsEOF() ? QString() : TwoDecimalsOrEmpty(num::LeadingDouble(rs.GetFieldValue(0).ToText()));
    rs.Close();
    return text;
}

void ListCoverPerReleveInventory(CRelevesFormView& view)
{
    const QString section = QStringLiteral("CoverPerReleveInventoryValues");
    CDialogInfo info;
    info.m_strCaption = QStringLiteral("List cover per relevé - inventory values");
    info.m_strHelpTopic = QStringLiteral("ListCoverPerReleveInventoryValues.htm");
    info.m_nInfoHeight = 370;
    info.m_strInfo =
        QStringLiteral("The function compiles a list with several columns with cover information.\n"
                       "The cover values will be taken from the layers of the relevé inventory:\n\n"
                       "Information about relevé:\n"
                       "\t( 1) Relevé number\n"
                       "\t( 2) Date\n"
                       "\t( 4) Latitude\n"
                       "\t( 5) Longitude\n"
                       "\t( 6) Altitude\n"
                       "\t( 7) ObservatoryID\n"
                       "\t( 8) Biom\n"
                       "\t( 9) Total cover (estimated)\n"
                       "Layer information (relevé inventory):\n"
                       "\t(10) Total cover / Cover sum\n"
                       "\t(11) Total cover / 0.00-0.05m\n"
                       "\t(12) Total cover / 0.05-0.15m\n"
                       "\t(13) Total cover / 0.15-0.50m\n"
                       "\t(14) Total cover / 0.5-1m\n"
                       "\t(15) Total cover / 1-2m\n"
                       "\t(16) Total cover / 2-5m\n"
                       "\t(17) Total cover / 5-10m\n"
                       "\t(18) Total cover / 10-20m\n"
                       "\t(19) Total cover / >20m\n"
                       "\n"
                       "All records in the current filter will be considered.\n");
    info.m_bShowCheckOne = true;
    info.m_strCheckOne = QStringLiteral("Show layer information");
    PresetBoxes(section, {{&info.m_bCheckOne, QStringLiteral("LayerInfo")}});
    bool preview = false;
    if (!AskWithPreview(info, section, false, preview))
        return;
    StoreBoxes(section, {{&info.m_bCheckOne, QStringLiteral("LayerInfo")}});
    const bool layers = info.m_bCheckOne != 0;
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(section, QStringLiteral("CoverPerReleveInventoryValues.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = -1;
    const int columns = layers ? 18 : 9;
    RunReport([&] {
        ui::WaitCursor wait;
        WorkDatabase work(QStringLiteral("TempList892797281"), 634318, 645892);
        std::vector<WorkColumn> cols = {{"ReleveNumber", dao::dbText, "0"}, {"Date", dao::dbText, ""},
                                        {"Latitude", dao::dbText, ""},      {"Longitude", dao::dbText, ""},
                                        {"Altitude", dao::dbText, ""},      {"ObservatoryID", dao::dbText, ""},
                                        {"Biom", dao::dbText, ""},          {"TCBirdview", dao::dbText, ""},
                                        {"TCCoverSum", dao::dbText, ""}};
        QStringList layerColumns;
        for (const char* l : kLayers)
            layerColumns << QStringLiteral("TC") + QString::fromLatin1(l);
        std::vector<QByteArray> names;
        for (const QString& c : layerColumns)
            names.push_back(c.toLatin1());
        for (const QByteArray& n : names)
            cols.push_back({n.constData(), dao::dbText, ""});
        if (!work.Start(cols))
            return;
        ForEachViewReleve(view, work.Db(), [&](dao::Database& project, dao::Recordset& list, CRelevesSet& releves) {
            const QString number = releves.m_ReleveNumber, plot = releves.m_PlotNumber, date = releves.m_Date;
            QString latitude, longitude, altitude, observatory, biome;
            {
                dao::Recordset p(&project);
                if (OpenFirstPlot(p, plot,
                                  "[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint],[Altitude],[KavObs],[Biome]")) {
                    latitude = num::Format("%0.8f", Number(p, "LatiDecimalDegreeCenterPoint"));
                    longitude = num::Format("%0.8f", Number(p, "LongDecimalDegreeCenterPoint"));
                    altitude = num::Format("%d", p.GetFieldValue(QStringLiteral("Altitude")).ToLong());
                    if (altitude == QLatin1String("-999"))
                        altitude.clear();
                    observatory = Text(p, "KavObs");
                    biome = Text(p, "Biome");
                }
                p.Close();
            }
            const QString total = StructureCover(project, number, QStringLiteral("Birdview"));
            double sums[10] = {};
            {
                QString select = QStringLiteral("SELECT [Birdview]");
                for (const char* l : kLayers)
                    select += QStringLiteral(",[") + QString::fromLatin1(l) + u']';
                dao::Recordset s(&project);
                s.Open(dao::dbOpenSnapshot,
                       select + QStringLiteral(" FROM [Species] WHERE [PlotNumber]=") + dao::QuoteText(plot)
                           + QStringLiteral(" AND [Date]=") + dao::QuoteText(date),
                       dao::dbReadOnly);
                for (; !s.IsEOF(); s.MoveNext())
                    for (int k = 0; k < 10; ++k)
                        sums[k] += s.GetFieldValue(k).ToDouble();
                s.Close();
            }
            if (list.FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number)))
                list.Edit();
            else
                list.AddNew();
            const std::pair<const char*, QString> values[] = {
                {"ReleveNumber", number}, {"Date", date},       {"Latitude", latitude}, {"Longitude", longitude},
                {"Altitude", altitude},   {"ObservatoryID", observatory}, {"Biom", biome},
                {"TCBirdview", total},    {"TCCoverSum", TwoDecimalsOrEmpty(sums[0])}};
            for (const auto& [column, value] : values)
                list.SetFieldValue(QString::fromLatin1(column), dao::Value(value));
            if (layers)
                for (int k = 0; k < 9; ++k)
                    list.SetFieldValue(layerColumns[k], dao::Value(TwoDecimalsOrEmpty(sums[k + 1])));
            list.Update();
        });

        t.RemoveAllCells();
        {
            RowWriter head(t, -1, 0, 16);
            head.Cell(QStringLiteral("Releve number"), 120, kLeft);
            head.Cell(QStringLiteral("Date"), 70, kLeft);
            head.Cell(QStringLiteral("Latitude"), 90, kRight);
            head.Cell(QStringLiteral("Longitude"), 90, kRight);
            head.Cell(QStringLiteral("Altitude"), 70, kRight);
            head.Cell(QStringLiteral("ObservatoryID"), 70, kRight);
            head.Cell(QStringLiteral("Biom"), 70, kRight);
            head.Cell(QStringLiteral("Total cover"), 70, kLeft, 5);
            head.Cell(QStringLiteral("Cover sum"), 70, kRight);
            if (layers)
                for (const char* h : kLayerHeads)
                    head.Cell(QString::fromLatin1(h), 70, kRight);
        }
        dao::Recordset sorted(&work.Db());
        sorted.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [ReleveNumber]"),
                    dao::dbReadOnly);
        int row = -1;
        for (; !sorted.IsEOF(); sorted.MoveNext()) {
            ++row;
            RowWriter out(t, row, 16 * (row + 1), 16);
            out.Cell(Text(sorted, "ReleveNumber"), 120, kLeft);
            out.Cell(Text(sorted, "Date"), 70, kLeft);
            out.Cell(Text(sorted, "Latitude"), 90, kRight);
            out.Cell(Text(sorted, "Longitude"), 90, kRight);
            out.Cell(Text(sorted, "Altitude"), 70, kRight);
            out.Cell(Text(sorted, "ObservatoryID"), 70, kRight);
            out.Cell(Text(sorted, "Biom"), 70, kRight);
            out.Cell(Text(sorted, "TCBirdview"), 65, kRight, 5);
            out.Cell(Text(sorted, "TCCoverSum"), 70, kRight);
            if (layers)
                for (const QString& c : layerColumns)
                    out.Cell(sorted.GetFieldValue(c).ToText(), 70, kRight);
        }
        sorted.Close();
        rows = row + 1;
    });
    if (rows < 0)
        return;
    Output(view, t, rows, columns, preview, fileName);
}

} // namespace releve_reports
