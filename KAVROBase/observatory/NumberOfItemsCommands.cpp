// The two commands of the number of items per observatory and year: one request from the
// option dialog, to the analysis view or a file, or many from a control file.

#include "DialogNumberOfItems.h"
#include "ObservatoryAnalyses.h"

#include "workspace/Workspace.h"
#include "plots/PlotsFormView.h"
#include "analyse/commands/BatchControlFile.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

using namespace observatory;

namespace {

const QString kSection = QStringLiteral("NumberOfItemsPerObs");

speciesanalyses::BatchSpec ItemsBatchSpec()
{
    speciesanalyses::BatchSpec spec;
    spec.keywords = {"ObsIDs", "KindOfData", "FileName"};
    spec.missing = {{0, MissingKeyword(245335, "ObsIDs")},
                    {1, MissingKeyword(245336, "KindOfData")},
                    {2, MissingKeyword(245389, "FileName")}};
    spec.notFound = 245849;
    spec.badStream = 245849;
    spec.unicodeKeywords = 245333;
    spec.longKeywords = 245334;
    spec.unicodeRequest = 239337;
    spec.longRequest = 2393385;
    return spec;
}

} // namespace

void CPlotsFormView::OnNumberOfItemsDialog()
{
    Profile profile;
    CDialogNumberOfItems dlg(this);
    dlg.m_Title = QStringLiteral("Number of items per observatory and year");
    dlg.m_Heading = QString::fromUtf8(
        "The function counts items - families, genera, species, or relevés - found on observatories.\n"
        "The rows contain the observatories.\n"
        "The columns contain the years of occurrence.\n"
        "The cells contain the numbers of items.\n"
        "The item, i.e. the kind of data, can be selected with the combobox below.\n");
    dlg.m_Heading2 = QStringLiteral(
        "Type in the ids of observatories you want to be analysed. "
        "Semicolon separates single observatories, colon indicates a range of observatories. "
        "Enumeration of single observatories and ranges may be combined:\n"
        "'10;11;22' means the observatories 10, 11, and 22.\n"
        "'10:22' means all observatories between 10 and 22.\n"
        "'1;3:5;10;25:27' means all observatories 1, 3, 4, 5, 10, 25, 26, 27.\n");
    dlg.m_ShowPreview = 1;
    dlg.m_Preview = profile.GetString(kSection, "Preview", "true") == QLatin1String("true");
    dlg.m_HelpState = 1;
    dlg.m_ObsIDs = profile.GetString(kSection, "Entry", "-1");
    dlg.m_KindOfData = profile.GetString(kSection, "KindOfData", "Families (richness)");
    QString entry;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        entry = dlg.m_ObsIDs.trimmed();
        if (!entry.isEmpty())
            break;
        ui::Message(QStringLiteral("Nothing is not a valid entry!"));
    }
    const bool preview = dlg.m_Preview != 0;
    profile.WriteString(kSection, "Entry", entry);
    profile.WriteString(kSection, "KindOfData", dlg.m_KindOfData);
    profile.WriteString(kSection, "Preview", TrueFalse(preview));
    QString fileName;
    if (!preview) {
        for (;;) {
            fileName = CCommonFunctions::ChooseExportFileName(
                CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                    + QStringLiteral("NumberOfItemsPerObservatory.txt"),
                QStringLiteral("txt"), kSection, QStringLiteral("FileName"));
            if (fileName == CCommonFunctions::kErrorCase)
                return;
            if (!fileName.isEmpty())
                break;
        }
    }
    CZelle hint;
    bool ok = false;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        ok = NumberOfItemsPerObservatory(entry, dlg.m_KindOfData, *m_pTableau, hint, db);
    }
    if (!ok) {
        ui::Message(QStringLiteral("There is something wrong with the calculation"));
        return;
    }
    if (preview)
        ShowInAnalysesView(hint, this, GetDocument());
    else
        CCommonFunctions::WriteTableauToFile(*m_pTableau, hint.m_nRows, hint.m_nColumns, fileName, QStringLiteral(";"),
                                             false, true);
}

void CPlotsFormView::OnNumberOfItemsBatch()
{
    const QString text = QStringLiteral(
        "This function helps to control requests of counting items (families, genera, species,...) per observatory "
        "and year. "
        "Whereas the menu item 'Number of items per observatory (dialog)' "
        "allows only the calculation of one kind of data "
        "this function allows several requests simultaneously. For this purpose "
        "the parameters are stored in a csv-file and this file can be called with a "
        "dialog box that will appear if you press the ok button of the current box.\n\n"
        "The first row of the parameter file has to look like:\n"
        "ObsIDs;KindOfData;FileName;\n"
        "The order of the key words may be arbitrary. Separator is the semicolon ';'. "
        "Each of the next rows defines one request. Separator is again the semicolon ';'.\n\n"
        "Example:\n"
        "\"23;24:28\";Families (richness);Obs_23_24to28_Families.txt\n"
        "The term 'ObsIDs' interprets the observatories.\n"
        "The term 'KindOfData' specifies the kind of item.\n"
        "\tPossible entries are the entries of the picklist of the dialog request.\n"
        "'FileName' is the name of the file into which the results has to be stored.\n\n"
        "'ObsIDs' entries please enclose within quotation marks\n"
        "\tbecause of different use of semicolon and colon as separator between.\n"
        "\tparameters and description of enumerations and ranges.");
    if (ui::Message(text, ui::Buttons::OkCancel, ui::Icon::Information, QStringLiteral("Request control"))
        != ui::Answer::Ok)
        return;
    const QString path = speciesanalyses::AskControlFile(
        QStringLiteral("Plots"), QStringLiteral("BatchNumberItems"),
        QStringLiteral("Control requests of the number of items per observatory and year"),
        QStringLiteral("Choose the control file of the requests: a csv-file whose first row holds the keywords\n"
                       "ObsIDs;KindOfData;FileName;\n"
                       "The separator is the semicolon ';'.\n"),
        QString(), 40);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    speciesanalyses::BatchFile file;
    if (!speciesanalyses::ReadBatchControlFile(path, ItemsBatchSpec(), file))
        return;
    struct ItemsRequest {
        QString identifiers, kind, fileName;
    };
    std::vector<ItemsRequest> requests;
    for (const speciesanalyses::BatchRequest& row : file.requests) {
        for (int k = 1; k <= row.cells.size(); ++k)
            if (file.KeywordAt(k) < 0)
                ui::Message(QStringLiteral("Error 345829: No correct offset found!"));
        requests.push_back({file.Cell(row, 0), file.Cell(row, 1), file.Cell(row, 2)});
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // A file that could not be written has had its message; the other requests still run,
    // and the run ends without "Done".
    bool allWritten = true;
    for (const ItemsRequest& r : requests) {
        CZelle hint;
        if (!NumberOfItemsPerObservatory(r.identifiers, r.kind, *m_pTableau, hint, db)) {
            db.Close();
            ui::Message(QStringLiteral("Stop"));
            return;
        }
        allWritten = CCommonFunctions::WriteTableauToFile(*m_pTableau, hint.m_nRows, hint.m_nColumns,
                                                          speciesanalyses::BatchOutputPath(r.fileName),
                                                          QStringLiteral(";"), true, true)
                     && allWritten;
    }
    db.Close();
    if (allWritten)
        ui::Message(QStringLiteral("Done"));
}
