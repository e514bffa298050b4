// Per relevé of the filter: its plot's place and the total cover of its structure; on
// request the covers of the height layers with their sum and the heights, and the
// relevé's plant formation, vegetation pattern and plant community.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"

namespace releve_reports {

namespace {

struct Layer {
    const char* code;
    const char* column;
    const char* head;
    bool height;    // counts in the cover sum
};
const Layer kLayers[9] = {
    {"00000050", "TC00000050", "0.0-0.5m", true}, {"00500100", "TC00500100", "0.5-1m", true},
    {"01000200", "TC01000200", "1-2m", true},     {"02000500", "TC02000500", "2-5m", true},
    {"05001000", "TC05001000", "5-10m", true},    {"10002000", "TC10002000", "10-20m", true},
    {"20009999", "TC20009999", ">20m", true},     {"MaxHght", "MaxHght", "Max Height", false},
    {"MainHght", "MainHght", "Main Height", false},
};

QString UnlessUnknown(const QString& text)
{
    return text == QLatin1String("unknown") ? QString() : text;
}

} // namespace

void ListTotalCover(CRelevesFormView& view)
{
    const QString section = QStringLiteral("TotalCover");
    const QString title = QStringLiteral("Total cover per relevé");
    CDialogInfo info;
    info.m_strCaption = title;
    info.m_strHelpTopic = QStringLiteral("TotalCover.htm");
    info.m_nInfoHeight = 370;
    info.m_strInfo = QStringLiteral("The function compiles a list with several columns:\n\n"
                                    "Information about relevé:\n"
                                    "\t( 1) Relevé number\n"
                                    "\t( 2) Plot number\n"
                                    "\t( 3) Date\n"
                                    "\t( 4) Latitude\n"
                                    "\t( 5) Longitude\n"
                                    "\t( 6) Altitude\n"
                                    "\t( 7) Total cover / Cover total\n"
                                    "Layer information:\n"
                                    "\t( 8) Total cover / Cover sum\n"
                                    "\t( 9) Total cover / 0.0-0.5m\n"
                                    "\t(10) Total cover / 0.5-1m\n"
                                    "\t(11) Total cover / 1-2m\n"
                                    "\t(12) Total cover / 2-5m\n"
                                    "\t(13) Total cover / 5-10m\n"
                                    "\t(14) Total cover / 10-20m\n"
                                    "\t(15) Total cover / >20m\n"
                                    "\t(16) Total cover / Max Height\n"
                                    "\t(17) Total cover / Main Height\n"
                                    "other information:\n"
                                    "\t(18) Plant formation\n"
                                    "\t(19) Specific vegetation pattern\n"
                                    "\t(20) Plant community\n"
                                    "\n"
                                    "All records in the current filter will be considered.\n");
    info.m_bShowCheckOne = true;
    info.m_strCheckOne = QStringLiteral("Show layer information");
    info.m_bShowCheckTwo = true;
    info.m_strCheckTwo = QStringLiteral("Show other information");
    PresetBoxes(section, {{&info.m_bCheckOne, QStringLiteral("LayerInfo")}, {&info.m_bCheckTwo, QStringLiteral("Formations")}});
    bool preview = false;
    if (!AskWithPreview(info, section, false, preview))
        return;
    StoreBoxes(section, {{&info.m_bCheckOne, QStringLiteral("LayerInfo")}, {&info.m_bCheckTwo, QStringLiteral("Formations")}});
    const bool layers = info.m_bCheckOne != 0, other = info.m_bCheckTwo != 0;
    QString fileName;
    if (!preview) {
        fileName = AskExportFile(section, QStringLiteral("TotalCover.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = -1;
    const int columns = 7 + (layers ? 10 : 0) + (other ? 3 : 0);
    RunReport([&] {
        ui::WaitCursor wait;
        WorkDatabase work(QStringLiteral("TempList892797281"), 838900, 838800);
        std::vector<WorkColumn> cols = {{"ReleveNumber", dao::dbText, "0"}, {"PlotNumber", dao::dbText, "0"},
                                        {"Date", dao::dbText, ""},          {"Latitude", dao::dbText, ""},
                                        {"Longitude", dao::dbText, ""},     {"Altitude", dao::dbText, ""},
                                        {"TCBirdview", dao::dbText, ""}};
        if (layers) {
            cols.push_back({"TCCoverSum", dao::dbText, ""});
            for (const Layer& l : kLayers)
                cols.push_back({l.column, dao::dbText, ""});
        }
        if (other)
            for (const char* c : {"PlantFormation", "SpecVegPattern", "PlantCommunity"})
                cols.push_back({c, dao::dbText, ""});
        if (!work.Start(cols))
            return;
        ForEachViewReleve(view, work.Db(), [&](dao::Database& project, dao::Recordset& list, CRelevesSet& releves) {
            const QString number = releves.m_ReleveNumber;
            QString latitude, longitude, altitude;
            {
                dao::Recordset p(&project);
                if (OpenFirstPlot(p, releves.m_PlotNumber,
                                  "[LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint],[Altitude]")) {
                    latitude = num::Format("%0.8f", Number(p, "LatiDecimalDegreeCenterPoint"));
                    longitude = num::Format("%0.8f", Number(p, "LongDecimalDegreeCenterPoint"));
                    altitude = num::Format("%d", p.GetFieldValue(QStringLiteral("Altitude")).ToLong());
                }
                p.Close();
            }
            if (list.FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number)))
                list.Edit();
            else
                list.AddNew();
            const std::pair<const char*, QString> values[] = {
                {"ReleveNumber", number}, {"PlotNumber", releves.m_PlotNumber}, {"Date", releves.m_Date},
                {"Latitude", latitude},   {"Longitude", longitude},              {"Altitude", altitude},
                {"TCBirdview", StructureCover(project, number, QStringLiteral("Birdview"))}};
            for (const auto& [column, value] : values)
                list.SetFieldValue(QString::fromLatin1(column), dao::Value(value));
            if (layers) {
                double sum = 0;
                for (const Layer& l : kLayers) {
                    const QString cover = StructureCover(project, number, QString::fromLatin1(l.code));
                    if (l.height)
                        sum += num::LeadingDouble(cover);
                    list.SetFieldValue(QString::fromLatin1(l.column), dao::Value(cover));
                }
                list.SetFieldValue(QStringLiteral("TCCoverSum"), dao::Value(TwoDecimalsOrEmpty(sum)));
            }
            if (other) {
                list.SetFieldValue(QStringLiteral("PlantFormation"), dao::Value(UnlessUnknown(releves.m_PlantFormation)));
                list.SetFieldValue(QStringLiteral("SpecVegPattern"), dao::Value(UnlessUnknown(releves.m_SpecVegPattern)));
                list.SetFieldValue(QStringLiteral("PlantCommunity"), dao::Value(releves.m_PlantCommunity));
            }
            list.Update();
        });

        t.RemoveAllCells();
        auto writeRow = [&](int row, auto text) {
            RowWriter out(t, row, 16 * (row + 1), 16);
            out.Cell(text(0, "ReleveNumber", "Releve number"), 120, kLeft);
            out.Cell(text(1, "PlotNumber", "Plot number"), 90, kLeft);
            out.Cell(text(2, "Date", "Date"), 70, kLeft);
            out.Cell(text(3, "Latitude", "Latitude"), 90, kRight);
            out.Cell(text(4, "Longitude", "Longitude"), 90, kRight);
            out.Cell(text(5, "Altitude", "Altitude"), 70, kRight);
            out.Cell(text(6, "TCBirdview", "Total cover"), 70, kRight);
            if (layers) {
                out.Cell(text(7, "TCCoverSum", "Cover sum"), 70, kRight);
                for (const Layer& l : kLayers)
                    out.Cell(text(8, l.column, l.head), 70, kRight);
            }
            if (other) {
                out.Cell(text(17, "PlantFormation", "Plant formation"), 165, kLeft, 5);
                out.Cell(text(18, "SpecVegPattern", "Spec. vegetation pattern"), 170, kLeft);
                out.Cell(text(19, "PlantCommunity", "Plant community"), 170, kLeft);
            }
        };
        writeRow(-1, [](int, const char*, const char* head) { return QString::fromLatin1(head); });
        dao::Recordset sorted(&work.Db());
        sorted.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT * FROM [List] WHERE 1 ORDER BY [ReleveNumber]"),
                    dao::dbReadOnly);
        int row = -1;
        for (; !sorted.IsEOF(); sorted.MoveNext())
            writeRow(++row, [&](int, const char* column, const char*) { return Text(sorted, column); });
        sorted.Close();
        rows = row + 1;
    });
    if (rows < 0)
        return;
    Output(view, t, rows, columns, preview, fileName);
}

} // namespace releve_reports
