// The two commands of the diversity-index cross tables: one request from the option
// dialog to the analysis view, or many from a control file, each to its own file.

#include "ObservatoryAnalyses.h"

#include "workspace/Workspace.h"
#include "plots/PlotsFormView.h"
#include "analyse/commands/BatchControlFile.h"
#include "observatory/DialogCTHecYearSpecies.h"

#include "platform/Host.h"
#include "platform/Profile.h"

using namespace observatory;

namespace {

const QString kSection = QStringLiteral("SpeciesCountHectares");

enum Keyword { kObsId, kHecIds, kSubUnits, kYears, kPlotSize, kKindOfData, kFileName };

speciesanalyses::BatchSpec IndexBatchSpec()
{
    speciesanalyses::BatchSpec spec;
    spec.keywords = {"ObsID", "HecIDs", "SubUnits", "Years", "PlotSize", "KindOfData", "FileName"};
    const char* shown[] = {"ObsID", "HecIDs", "Subunits", "Years", "PlotSize", "KindOfData", "FileName"};
    for (int k = 0; k < 7; ++k)
        spec.missing.emplace_back(k, MissingKeyword(245383 + k, shown[k]));
    spec.notFound = 245379;
    spec.badStream = 245380;
    spec.unicodeKeywords = 245381;
    spec.longKeywords = 245382;
    spec.unicodeRequest = 239384;
    spec.longRequest = 239385;
    return spec;
}

struct IndexRequest {
    QString observatory, list, years, plotSize, kindOfData, fileName;
    bool hectares = true;
};

} // namespace

void CPlotsFormView::OnIndicesPerObservatoryDialog()
{
    Profile profile;
    CDialogCTHecYearSpecies dlg(this);
    dlg.m_strTitle = QStringLiteral("Cross table hectares/years/species");
    dlg.m_strHeading = QStringLiteral("Please, select an ID of an observatory.\n"
                                      "The combo box provides all available ObsIDs.\n\n"
                                      "Then type in the ID(s) of the hectare(s). For example:\n"
                                      "10;11;22 means the hectares 10, 11, and 22.\n"
                                      "10:22 means all hectares between 10 and 22.\n"
                                      "Semicolon separates single items, colon indicates a range.\n");
    dlg.m_strHeading2 = QStringLiteral("If you want all hectares in the observatory set 0:100\n"
                                       "If you want all hectares with rank id 1 to 20 pick 'Rank-IDs' and set 1:20\n"
                                       "You can specify a list of years: '2001;2003;2007' or a range: '2001:2008'\n");
    dlg.m_strInfo.clear();
    dlg.m_nHelpTopic = -1;
    dlg.m_strObservatory = profile.GetString(kSection, "Observatory", "-1");
    dlg.m_strIdKind = profile.GetString(kSection, "HecIDsOrRankIDs", "Hectare-IDs");
    dlg.m_strKindOfData = profile.GetString(kSection, "Specify", "Species (richness, total)");
    dlg.m_strHectares = profile.GetString(kSection, "Hectares", "");
    dlg.m_strYears = profile.GetString(kSection, "Years", "");
    dlg.m_strPlotSize = profile.GetString(kSection, "PlotSize", "0");
    dlg.m_bListOfRecords = profile.GetString(kSection, "ListOfRecords", "false") != QLatin1String("false");
    QString hectareList, yearList;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(kSection, "Observatory", dlg.m_strObservatory);
        profile.WriteString(kSection, "HecIDsOrRankIDs", dlg.m_strIdKind);
        hectareList = dlg.m_strHectares.trimmed();
        if (hectareList.isEmpty()) {
            ui::Message(QStringLiteral("Nothing is not a valid entry for a range of hectares or ranks!"));
            continue;
        }
        profile.WriteString(kSection, "Hectares", hectareList);
        yearList = dlg.m_strYears.trimmed();
        if (yearList.isEmpty()) {
            ui::Message(QStringLiteral("Nothing is not a valid entry for a year or range of years!"));
            continue;
        }
        profile.WriteString(kSection, "Years", yearList);
        break;
    }
    profile.WriteString(kSection, "Specify", dlg.m_strKindOfData);
    profile.WriteString(kSection, "ListOfRecords", TrueFalse(dlg.m_bListOfRecords != 0));
    profile.WriteString(kSection, "PlotSize", dlg.m_strPlotSize);
    IndicesPerObservatory(dlg.m_strObservatory, dlg.m_strIdKind == QLatin1String("Hectare-IDs"), hectareList,
                          yearList, dlg.m_strPlotSize, dlg.m_strKindOfData, dlg.m_bListOfRecords != 0, true,
                          QString());
}

void CPlotsFormView::OnIndicesPerObservatoryBatch()
{
    const QString text =
        QStringLiteral("This function helps to control requests of cross tables for diversity indices.\n"
                       "Whereas the menu item 'Cross table: indices per observatory (dialog controlled)'\n"
                       "allows only the calculation of one observatory or one kind of data\n"
                       "this function allows several requests simultaneously. For the purpose\n"
                       "the parameters can be stored in a csv-file and this file can be called with a\n"
                       "dialog box that will appear if you press the ok button of the current box.\n\n"
                       "The first row of the parameter file has to look like:\n"
                       "ObsID;HecIDs;SubUnits;Years;PlotSize;KindOfData;FileName;\n"
                       "The order of the key words may be arbitrary. Separator is the semicolon ';'.\n"
                       "Each of the next rows defines a request. Separator is again the semicolon ';'.\n\n"
                       "Examples:\n"
                       "1;true;\"0:99\";\"2008:2009\";100;\"Species (richness, total)\";Obs_1_100_Total.txt\n"
                       "22;false;\"1:20\";\"2001;2009\";1000;\"Evenness index cover based\";Obs_22_20x50_Ev.txt\n\n"
                       "'HecIDs' interprets 'Subunits': 'true' means Hectares, 'false' Ranks.\n"
                       "'Subunits' controls which hectares are included in the analysis.\n"
                       "\tMostly it is a range like 0:99 (hectares) or like 1:20 (ranks)\n"
                       "'Years' controls the years. More than one year can be stated as enumeration,\n"
                       "\teach year separated by a semicolon ';', or as range,\n"
                       "\tthe from-year and the to-year separated by a colon ':'.\n"
                       "\tEnumerations and ranges may be mixed.\n"
                       "'PlotSize' controls the kind of plots. Possible entries are 100, 1000, 10000\n"
                       "'KindOfData' specifies the kind of indices.\n"
                       "\tPossible entries are the entries of the picklist of the dialog request.\n"
                       "'FileName' is the name of the file into which the results has to be stored.\n\n"
                       "'Subunits','Years', and 'KindOfData' entries please enclose within quotation marks\n"
                       "\tbecause of different use of semicolon and colon as separator between\n."
                       "\tparameters and description of enumerations and ranges.");
    if (ui::Message(text, ui::Buttons::OkCancel, ui::Icon::Information, QStringLiteral("Request control"))
        != ui::Answer::Ok)
        return;
    const QString path = speciesanalyses::AskControlFile(
        QStringLiteral("Plots"), QStringLiteral("ControlRequest"),
        QStringLiteral("Control requests of cross tables for diversity indices"),
        QStringLiteral("With this function you can import records which are stored in a csv-file.\n"
                       "The separator is the semicolon ';'.\n\n"),
        QString(), 40);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    speciesanalyses::BatchFile file;
    if (!speciesanalyses::ReadBatchControlFile(path, IndexBatchSpec(), file))
        return;
    std::vector<IndexRequest> requests;
    for (const speciesanalyses::BatchRequest& row : file.requests) {
        for (int k = 1; k <= row.cells.size(); ++k)
            if (file.KeywordAt(k) < 0)
                ui::Message(QStringLiteral("Error 345829: No correct offset found!"));
        IndexRequest r;
        r.observatory = file.Cell(row, kObsId);
        bool present = false;
        const QString flag = file.Cell(row, kHecIds, &present);
        r.hectares = !present || flag == QLatin1String("true");
        r.list = file.Cell(row, kSubUnits);
        r.years = file.Cell(row, kYears);
        r.plotSize = file.Cell(row, kPlotSize);
        r.kindOfData = file.Cell(row, kKindOfData);
        r.fileName = file.Cell(row, kFileName);
        requests.push_back(r);
    }
    // A file that could not be written has had its message; the other requests still run,
    // and the run ends without "Done".
    bool allWritten = true;
    for (const IndexRequest& r : requests)
        allWritten = IndicesPerObservatory(r.observatory, r.hectares, r.list, r.years, r.plotSize, r.kindOfData,
                                           false, false, r.fileName)
                     && allWritten;
    if (allWritten)
        ui::Message(QStringLiteral("Done"));
}
