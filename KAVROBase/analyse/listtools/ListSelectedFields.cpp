// List selected fields: the command's flow, its checks, the query run and the output.
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListSelectedFieldsInt.h"

#include "analyse/view/AnalyseView.h"
#include "analyse/listtools/DialogTupleOfFields.h"
#include "analyse/listtools/ProgressStep.h"
#include "analyse/view/SendResult.h"

#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/RecordsetForwardOnly.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogWorkInProcess.h"
#include "framework/Document.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/View.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"

#include <QProgressBar>
#include <memory>

namespace {

// What the title of a stopped run says.
const QString kIncomplete = QStringLiteral(" (incomplete: stopped by the user)");

void ShowInfo(const QString& title, const QString& text, const QString& helpTopic, int icon)
{
    CDialogInfo info;
    info.m_strCaption = title;
    info.m_strInfo = text;
    info.m_strHelpTopic = helpTopic;
    info.m_nIcon = icon;
    info.m_nInfoHeight = 90;
    info.m_bShowPreview = false;
    info.DoModal();
}

bool ChooseOutputFile(const QString& section, QString& fileName, QWidget* parent)
{
    Profile profile;
    const QString folder = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath());
    CDialogSelectFile dlg(parent);
    dlg.m_strCaption = "Select or create a file for output";
    dlg.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. ") +
                    "If the file name doesn't exit then a new file will be created. " +
                    "The output format is a csv file. The separator is the semicolon ';'";
    dlg.m_strFileName = profile.GetString(section, "FileName", folder + "Transfer.txt");
    dlg.m_strBrowseName = "*.txt;*.csv";
    dlg.m_strBrowseFilter =
        "Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||";
    dlg.m_bMustExist = false;
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    fileName = dlg.m_strFileName;
    profile.WriteString(section, "FileName", fileName);
    if (CCommonFunctions::FolderOfPath(fileName).isEmpty())
        fileName = folder + fileName;
    return true;
}

// The analysis view's frame tells that its result is incomplete.
void MarkAnalyseViewIncomplete(CDocument* document)
{
    if (!document)
        return;
    CView* v = CMDIFrameWnd::FindView(
        document, [](const CView* view) { return qobject_cast<const CAnalyseView*>(view) != nullptr; });
    if (auto* analyse = qobject_cast<CAnalyseView*>(v))
        analyse->SetFrameTitle("Analyse" + kIncomplete);
}

} // namespace

void ListSelectedFields(dao::Recordset& set, CTableau& result, CDocument* document, CView* view)
{
    const QString ownTable = set.GetDefaultSQL();
    const QString setClass = QString::fromLatin1(set.ClassName());
    const QString section = "DialogSelectTupel" + setClass;

    // --- the fields and options ---
    CTableau chosen;
    CDialogTupleOfFields dlg(view);
    dlg.m_pRecordset = &set;
    dlg.m_pResult = &chosen;
    dlg.m_strSection = section;
    dlg.m_strTitle = "List selected fields";
    dlg.m_strInfo = QStringLiteral("The function delivers all records with the selected fields. These fields define the columns of a list. ") +
                    "The fields can be selected with the combo boxes below. " +
                    "A filter criterion will be considered.";
    dlg.m_bPreviewAllowed = 1;
    dlg.m_bSpeciesTable = ownTable == QLatin1String("[Species]") ? 1 : 0;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const int n = dlg.m_nFieldCount;
    const bool preview = dlg.m_nPreview != 0;
    const bool distinct = dlg.m_nDistinct != 0;
    const bool frequency = dlg.m_nFrequency != 0;
    const bool juice = dlg.m_nJuice != 0;
    const bool header = dlg.m_nHeader != 0;
    if (n <= 0)
        return;

    QString fileName;
    if (!preview && !ChooseOutputFile(section, fileName, view))
        return;

    ui::WaitCursor wait;
    const std::int64_t start = ProgressClock();
    double lastRemaining = kNoRemainingTime;
    CDialogWorkInProcess progress;
    progress.m_strCaption = "List selected fields";
    progress.Create();
    progress.m_progress->setValue(0);
    UpdateProgressDialog(start, 0.0, -1, 1, &lastRemaining, "Starting...", QString(), &progress);

    const int mode = lsf::ModeOf(distinct, frequency);
    std::vector<lsf::ChosenField> fields;
    for (int i = 0; i < n; ++i) {
        const bool computed = chosen.GetCellLong(i, 10) == 19 || chosen.GetCellText(i, 1).isEmpty();
        fields.push_back({chosen.GetCellText(i, -1), computed ? QString() : chosen.GetCellText(i, 1)});
    }

    // --- checks ---
    bool hasClass = false;
    bool hasPhylum = false;
    for (int i = 0; i < n; ++i) {
        hasClass = hasClass || chosen.GetCellText(i, 0) == QLatin1String("Class");
        hasPhylum = hasPhylum || chosen.GetCellText(i, 0) == QLatin1String("Phylum");
    }
    if (hasPhylum && !hasClass) {
        ShowInfo("Check Phylum", "The virtual field Phylum requires the Class field to be included in the list.",
                 "ListSelectedFieldsOrders", CDialogInfo::kIconInformation);
        return;
    }
    if (juice) {
        if (fields[0].column != QLatin1String("[NumericOrder]")) {
            ui::Message("For JUICE export, Numerical order has to be the first field in the list.\n"
                        "Please, edit the list and try again.",
                        ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
        if (n < 2 || fields[1].column != QLatin1String("[ReleveNumber]")) {
            ui::Message("For JUICE export, Releve number has to be the second field in the list.\n"
                        "Please, edit the list and try again.",
                        ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
        if (!CStammDatenFunktionen::SetConsecutiveReleveNumbers(&set, true)) {
            ui::Message("Error 845912: For JUICE export, the artificial numbering of relevé failed.",
                        ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
    }

    // --- the query ---
    CTableau catalog;
    const int lastRow = CDBStructureFunctions::FieldCatalogByRecordset(set, catalog, 0);
    const QString filter = CCommonFunctions::QualifyFilterColumns(set.m_strFilter, ownTable, catalog, lastRow);
    const lsf::Query query = lsf::BuildQuery(fields, ownTable, filter, distinct);
    if (!query.knownTable) {
        ui::Message("Error 218691: something to do.");
        return;
    }
    if (query.plainList.isEmpty()) {
        const QString topic = query.fromList.contains(QLatin1String("[Releves]"))
                                  ? QStringLiteral("ListSeveralFieldsReleves.htm")
                              : query.fromList.contains(QLatin1String("[Orders]"))
                                  ? QStringLiteral("ListSelectedFieldsOrders.htm")
                                  : QString();
        ShowInfo("List selected fields", "Within the request at least one non-virtual field must be selected.",
                 topic, 0);
        return;
    }
    // A table that no link joins would pair every record with all of its records.
    const QStringList unlinked = lsf::UnlinkedTables(ownTable, query.fromList, query.links);
    if (!unlinked.isEmpty()) {
        ui::Message("The fields of " + unlinked.join(", ") + " cannot be listed with the records of " +
                        ownTable + ": no link joins the tables.\nPlease, edit the list and try again.",
                    ui::Buttons::Ok, ui::Icon::Information);
        return;
    }

    // --- the column description ---
    CTableau desc;
    desc.SetCellText(-1, kLsfQualified, query.fromList);
    for (int i = 0; i < n; ++i) {
        if (!fields[i].column.isEmpty()) {
            desc.SetCellText(i, kLsfQualified, fields[i].table + "." + fields[i].column);
            desc.SetCellText(i, kLsfAlias, QString("F%1").arg(i));
            desc.SetCellText(i, kLsfOption, chosen.GetCellText(i, 15));
        }
        const QString label = chosen.GetCellText(i, 14);
        desc.SetCellText(i, kLsfHeading, juice ? chosen.GetCellText(i, 0) : label);
        desc.SetCellLong(i, kLsfWidth, chosen.GetCellLong(i, 8));
        desc.SetCellLong(i, kLsfKind, fields[i].column.isEmpty() ? 19 : chosen.GetCellLong(i, 10));
        desc.SetCellText(i, kLsfIndexGroup, chosen.GetCellText(i, 16));
        desc.SetCellText(i, kLsfLabel, label);
    }
    if (mode == 3 || mode == 4) {
        desc.SetCellText(n, kLsfHeading, "Frequency");
        desc.SetCellLong(n, kLsfWidth, 100);
    }

    // --- reading ---
    dao::Database db;
    std::unique_ptr<dao::Recordset> rs;
    int dataRows = 0;
    bool goOn = true;
    try {
        db.Open(dao::CurrentDatabasePath());
        rs = std::make_unique<dao::Recordset>(&db);
        // Read once from the start: the rows of a query of several tables are let go as
        // they are listed.
        rs->Open(dao::dbOpenDynaset, query.text, dao::dbForwardOnly);
        if (rs->IsBOF() && rs->IsEOF()) {
            rs->Close();
            db.Close();
            ui::Message("Error 397540: No record");
            return;
        }
        lsf::RowsRun reading{*rs, set, desc, result};
        reading.fields = n;
        reading.mode = mode;
        reading.juice = juice;
        reading.header = header;
        rs->MoveLast();
        reading.total = rs->GetRecordCount();
        reading.startTime = start;
        reading.lastRemaining = lastRemaining;
        reading.progress = &progress;
        reading.goOn = UpdateProgressDialog(start, 0.0, 0, int(reading.total), &reading.lastRemaining,
                                            "Estimate effort...", QString(), &progress);
        rs->MoveFirst();
        lsf::WriteHeadings(reading);
        if (reading.goOn)
            lsf::ReadRows(reading);
        dataRows = reading.dataRows;
        goOn = reading.goOn;
        rs->Close();
        db.Close();
    } catch (const dao::Error& e) {
        rs.reset();
        db.Close();
        ui::Message("Error 863738: Query failed.\n" + e.Description());
        return;
    }

    // --- output ---
    const bool stopped = !goOn;
    bool withTitle = header && !juice;
    if (stopped) {
        // The rows read so far, with a title that says the list is incomplete.
        const QString title = result.GetCellText(-1, 0);
        result.SetCellText(-1, 0, (title.isEmpty() ? QStringLiteral("List selected fields") : title) +
                                      kIncomplete);
        if (result.GetCellRect(-1, 0).IsEmpty())
            result.SetCellRect(-1, 0, CRectL{0, 0, 1000, 16});
        result.SetCellColour(-1, 0, 0xFFFFFF);
        withTitle = true;
    }
    CZelle hint;
    hint.m_pTableau = &result;
    hint.m_nRows = dataRows + 1;
    hint.m_nColumns = mode == 3 ? n + 1 : n;
    hint.m_nCode = 320;
    if (preview) {
        SendResultToAnalyseView(&hint, document, view);
        if (stopped)
            MarkAnalyseViewIncomplete(document);
    } else {
        CCommonFunctions::WriteTableauToFile(result, hint.m_nRows, hint.m_nColumns, fileName, ";",
                                             false, withTitle);
    }
}
