#include "releves/reports/RelevesDataSheets.h"
#include "releves/reports/ReleveReports.h"

#include "analyse/listtools/ProgressStep.h"
#include "workspace/Workspace.h"
#include "releves/RelevesFormView.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogWorkInProcess.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <algorithm>

namespace releve_reports {

const int kSheetColumns[40] = {3,  4,  5,  7,  10, 8,  9,  11, 30, 31, 55, 56, 57, 58, 59, 49, 50, 51, 52, 60,
                               29, 47, 48, 61, 62, 63, 64, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81};

namespace {

constexpr int kSpeciesCountColumn = 99;
constexpr int kFirstNameColumn = 100;
constexpr int kFirstCoverColumn = 1000;
constexpr int kSpeciesPerColumn = 50;

QString UnlessUnknown(const QString& text)
{
    return text == QLatin1String("unknown") ? QString() : text;
}

// The plot-derived texts of a sheet, by report column.
void PlotTexts(const CPlotsSet& p, CTableau& t, int r)
{
    auto put = [&](int column, const QString& text) { t.SetCellText(r, column, text); };
    put(8, p.m_Country);
    put(9, p.m_AdministrationUnit);
    put(11, p.m_Locality);
    put(30, num::Format("%0.9g", p.m_LatiDecimalDegreeCenterPoint));
    put(31, num::Format("%0.9g", p.m_LongDecimalDegreeCenterPoint));
    put(55, p.m_PointAccuracy);
    put(56, p.m_GPSMap);
    put(57, p.m_GridOfMap);
    put(58, UnlessUnknown(p.m_TypeOfPlot));
    put(59, UnlessUnknown(p.m_MarkCode));
    put(49, p.m_KavObs);
    put(50, CStammDatenFunktionen::ObservatoryName(p.m_KavObs));
    put(51, num::Format("%d", int(p.m_KavHa)));
    put(52, num::Format("%0.9g", p.m_PlotSize));
    put(60, num::Format(" = %0.0f [m] x %0.0f [m]", p.m_PlotLength, p.m_PlotLength > 0 ? p.m_PlotSize / p.m_PlotLength : 0.0));
    put(29, num::Format("%d", int(p.m_Altitude)));
    put(47, num::Format("%0.9g", p.m_Exposition));
    put(48, num::Format("%0.9g", p.m_Inclination) + u'/'
                + num::Format("%0.9g", CRelevesFormView::InclinationPercent(p.m_Inclination)));
    put(61, UnlessUnknown(p.m_SlopeComplexity));
    put(62, UnlessUnknown(p.m_SlopeShape));
    put(63, UnlessUnknown(p.m_SlopePosition));
}

// The progress of the compile: bar, counters and the remaining time.
void ShowProgress(CDialogWorkInProcess& dlg, std::int64_t start, int r, int max, double& shown, double previousFraction)
{
    const double fraction = max > 0 ? double(r) / max : 0.0;
    if (dlg.m_progress)
        dlg.m_progress->setValue(int(100 * previousFraction));
    dlg.m_strBottomMiddle = num::Format("current relevé %d", r);
    const double elapsed = double(ProgressClock() - start);
    double remaining = 3600, tolerance = 100;
    if (fraction > 0) {
        remaining = (1 / fraction - 1) * elapsed;
        tolerance = remaining > 3600 ? 200 : remaining > 1800 ? 100 : remaining > 600 ? 50 : 20;
    }
    if (remaining < shown || remaining - shown > tolerance) {
        shown = remaining;
        dlg.m_strTopRight = RemainingTimeText(remaining);
    }
    dlg.UpdateData(false);
}

} // namespace

CompileResult CompileDataSheets(CRelevesFormView& view, bool onlyCurrent, CTableau& report)
{
    ui::WaitCursor wait;
    const CRelevesSet* shown = view.RelevesSet();
    CRelevesSet releves;
    if (shown) {
        releves.m_strFilter = onlyCurrent ? num::Format("[ID]=%d", shown->IsEOF() || shown->IsBOF() ? 0 : shown->m_ID)
                                          : shown->m_strFilter;
        releves.m_strSort = shown->m_strSort;
    }
    releves.Open();
    if (releves.IsEOF()) {
        releves.Close();
        ui::Message(QStringLiteral("No record!"), ui::Buttons::Ok, ui::Icon::Warning);
        return CompileResult::NoRecord;
    }
    CSpeciesSet species;
    species.m_strSort = view.SpeciesSort();
    CPlotsSet plots;
    plots.Open();
    report.RemoveAllCells();

    const int max = shown ? int(shown->GetRecordCount()) : 0;
    CDialogWorkInProcess dlg;
    dlg.m_strCaption = QStringLiteral("Print data sheets");
    dlg.m_strLineOne = QStringLiteral("The function compiles the data sheets.");
    dlg.m_strBottomRight = num::Format("max relevés %d", max);
    dlg.Create();
    if (dlg.m_progress)
        dlg.m_progress->setValue(0);
    dlg.UpdateData(false);
    const std::int64_t start = ProgressClock();
    double shownRemaining = kNoRemainingTime;
    double previousFraction = 0;

    int r = 0;
    bool stopped = false;
    for (; !releves.IsEOF(); releves.MoveNext(), ++r) {
        const QString plot = releves.m_PlotNumber, date = releves.m_Date;
        report.SetCellText(r, 3, plot);
        report.SetCellText(r, 4, date);
        report.SetCellText(r, 5, releves.m_ReleveNumber);
        report.SetCellText(r, 7, UnlessUnknown(releves.m_ResponsiblePerson));
        report.SetCellText(r, 10, UnlessUnknown(releves.m_Fieldbook));
        QString plotNotes;
        if (!plot.isEmpty() && plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot))) {
            PlotTexts(plots, report, r);
            plotNotes = plots.m_NotesGeneral;
        }
        report.SetCellText(r, 64, plotNotes + u'\n' + releves.m_Notes);
        QString total, accepted, rate;
        CRelevesFormView::SpeciesCountsOfReleve(plot, date, total, accepted, rate);
        report.SetCellText(r, 69, total);
        report.SetCellText(r, 70, accepted);
        report.SetCellText(r, 71, rate);
        report.SetCellText(r, 72, CRelevesFormView::CountGeneraOfReleve(plot, date));
        report.SetCellText(r, 73, CRelevesFormView::CountFamiliesOfReleve(plot, date));
        QString indices[6];
        IndexTextsOfReleve(plot, date, indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
        for (int k = 0; k < 6; ++k)
            report.SetCellText(r, 74 + k, indices[k]);
        report.SetCellText(r, 80, CRelevesFormView::TotalCoverOfReleve(plot, date));

        double sum = 0;
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
        if (criterion != CCommonFunctions::kErrorCase) {
            species.m_strFilter = criterion;
            if (species.IsOpen())
                species.Requery();
            else
                species.Open();
            int k = 0;
            for (; !species.IsEOF(); species.MoveNext(), ++k) {
                const double cover = species.m_Birdview;
                report.SetCellText(r, kFirstNameColumn + k, species.m_SpeciesName);
                report.SetCellText(r, kFirstCoverColumn + k, cover > 0 ? num::Format("%0.2f", cover) : QString());
                if (cover > 0)
                    sum += cover;
            }
            if (k > 0)
                report.SetCellLong(r, kSpeciesCountColumn, k);
        }
        report.SetCellText(r, 81, num::Format("%0.2f", sum));

        if (ui::host().PumpAndCheckCancel()) {
            stopped = true;
            ++r;
            break;
        }
        ShowProgress(dlg, start, r, max, shownRemaining, previousFraction);
        previousFraction = max > 0 ? double(r) / max : 0.0;
    }
    report.SetCellLong(0, 0, r);
    releves.Close();
    plots.Close();
    if (species.IsOpen())
        species.Close();
    return stopped ? CompileResult::Stopped : CompileResult::Completed;
}

SheetTexts SheetTextsOfRow(const CTableau& report, int row)
{
    SheetTexts texts;
    for (int i = 0; i < 40; ++i)
        texts[size_t(i)] = report.GetCellText(row, kSheetColumns[i]);
    return texts;
}

namespace {

// A font height of the sheet is the character cell (ascent and descent), as printer fonts
// were asked for; the em of Arial's metrics is 1/1.117 of that cell.
QFont SheetFont(int height, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qRound(height / 1.117));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace

void DrawDataSheet(QPainter& p, double X, double Y, const SheetTexts& t, const CTableau& layout)
{
    const QFont title = SheetFont(600, true), caption = SheetFont(350, true), value = SheetFont(350, false);
    const QFont entry = p.font();
    auto draw = [&](const QFont& f, double x, double top, double bottom, const QString& text, double right = 19500,
                    int align = Qt::AlignLeft) {
        p.setFont(f);
        p.drawText(QRectF(X + x, Y + top, right - x, bottom - top), align | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    // A band of captions over a band of values, each value under its caption.
    auto band = [&](double top, double middle, double bottom, std::initializer_list<std::pair<double, QString>> captions,
                    std::initializer_list<QString> values) {
        auto v = values.begin();
        for (const auto& [x, c] : captions) {
            draw(caption, x, top, middle, c);
            if (v != values.end())
                draw(value, x, middle, bottom, *v++);
        }
    };
    draw(title, 500, 600, 1300, QStringLiteral("Data sheet"));
    band(1300, 1700, 2150,
         {{500, QStringLiteral("Plot number")}, {3500, QStringLiteral("Date")}, {6500, QStringLiteral("Releve number")},
          {9500, QStringLiteral("Responsible person")}, {13500, QStringLiteral("Field book")}},
         {t[0], t[1], t[2], t[3], t[4]});
    band(2150, 2550, 3000,
         {{500, QStringLiteral("Country")}, {3500, QStringLiteral("Administration unit")}, {9500, QStringLiteral("Locality")}},
         {t[5], t[6], t[7]});
    band(3000, 3400, 3850,
         {{500, QStringLiteral("Latitude")}, {3500, QStringLiteral("Longitude")}, {6500, QStringLiteral("Point accuracy")},
          {9500, QStringLiteral("GPSMap")}, {12500, QStringLiteral("Map")}},
         {t[8], t[9], t[10], t[11], t[12]});
    band(3850, 4250, 4700,
         {{500, QStringLiteral("Type of releve")}, {3000, QStringLiteral("Marked")}, {4500, QStringLiteral("Obs.ID")},
          {5550, QStringLiteral("Observatory name")}, {13550, QStringLiteral("Hectare")}, {15050, QStringLiteral("Size [sqm]")}},
         {t[13], t[14], t[15], t[16], t[17], t[18] + t[19]});
    band(4700, 5100, 5550,
         {{500, QStringLiteral("Altitude [m]")}, {3500, QStringLiteral("Exposition [°]")},
          {6500, QStringLiteral("Inclination [°]/[%]")}, {9500, QStringLiteral("Slope complexity")},
          {12500, QStringLiteral("Slope shape")}, {15500, QStringLiteral("Slope position")}},
         {t[20], t[21], t[22], t[23], t[24], t[25]});
    draw(caption, 500, 5550, 5950, QStringLiteral("Notes"));
    p.setFont(value);
    p.drawText(QRectF(X + 500, Y + 5950, 18000, 1700), Qt::AlignLeft | Qt::AlignTop, t[26]);

    // An index with its abundance-based value, or the cover-based one alone.
    auto indexText = [&](const char* name, const QString& cover, const QString& abundance) {
        if (abundance == QLatin1String("-"))
            return std::pair<QString, QString>(QString::fromLatin1(name) + QStringLiteral(" (cover)"), cover);
        return std::pair<QString, QString>(QString::fromLatin1(name) + QStringLiteral(" (cov|abu)"),
                                           cover + QStringLiteral(" | ") + abundance);
    };
    const auto shannon = indexText("Shannon", t[32], t[33]);
    const auto simpson = indexText("Simpson", t[34], t[35]);
    const auto evenness = indexText("Evenness", t[36], t[37]);
    const QString releveCover = t[38].isEmpty() ? QStringLiteral("-") : t[38];
    const QString grandTotal = t[39].isEmpty() || t[39] == QLatin1String("0.00") ? QStringLiteral("-") : t[39];
    band(7650, 8050, 8650,
         {{500, QStringLiteral("Species (total | acc | %)")}, {4000, QStringLiteral("Genera")}, {5200, QStringLiteral("Families")},
          {6500, shannon.first}, {9500, simpson.first}, {12500, evenness.first},
          {15500, QStringLiteral("Cover (releve | grand total)")}},
         {t[27] + QStringLiteral(" | ") + t[28] + QStringLiteral(" | ") + t[29], t[30], t[31], shannon.second,
          simpson.second, evenness.second, releveCover + QStringLiteral(" | ") + grandTotal});

    // The species list: 50 a column, two columns, a note beyond 100.
    const int k = layout.GetCellLong(0, 0);
    auto header = [&](double name, double cover, double end) {
        draw(caption, name, 8650, 9050, QStringLiteral("Species name"), cover);
        draw(caption, cover, 8650, 9050, QStringLiteral("Total cover"), end);
    };
    header(500, 7500, 9500);
    if (k > kSpeciesPerColumn)
        header(10500, 17500, 19500);
    for (int j = 0; j < std::min(k, 2 * kSpeciesPerColumn); ++j) {
        const bool right = j >= kSpeciesPerColumn;
        const double top = 9050 + 400.0 * (j % kSpeciesPerColumn);
        const double nameX = right ? 10500 : 500, coverX = right ? 17500 : 7500;
        draw(value, nameX, top, top + 400, layout.GetCellText(j, 6), coverX);
        draw(value, coverX, top, top + 400, layout.GetCellText(j, 53), coverX + 1000, Qt::AlignRight);
    }
    if (k > 2 * kSpeciesPerColumn)
        draw(value, 10500, 29050, 29450, QStringLiteral("More than 100 species don't fit on one page."), 17500);
    p.setFont(entry);
}

void PaintDataSheet(QPainter& painter, int sheet, const CTableau& report)
{
    CTableau layout;
    const int k = report.GetCellLong(sheet, kSpeciesCountColumn);
    layout.SetCellLong(0, 0, k);
    for (int j = 0; j < k; ++j) {
        layout.SetCellText(j, 6, report.GetCellText(sheet, kFirstNameColumn + j));
        layout.SetCellText(j, 53, report.GetCellText(sheet, kFirstCoverColumn + j));
    }
    DrawDataSheet(painter, 0, 0, SheetTextsOfRow(report, sheet), layout);
}

void PrintDataSheets(QPrinter& printer, const CTableau& report)
{
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer))
        return;
    // 0.01 mm units from the paper's corner, y downwards.
    const double scale = printer.resolution() / 2540.0;
    const int sheets = report.GetCellLong(0, 0);
    for (int i = 0; i < sheets; ++i) {
        if (i > 0)
            printer.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        PaintDataSheet(p, i, report);
    }
    p.end();
}

void PrintDataSheetsReleves(CRelevesFormView& view, bool showDialog)
{
    const CRelevesSet* set = view.RelevesSet();
    if (!set)
        return;
    Profile profile;
    const QString section = QStringLiteral("PrintDataSheetsReleves");
    int onlyCurrent = profile.GetInt(section, QStringLiteral("OnlyCurrentRecord"), 1);
    if (showDialog) {
        CDialogInfo dlg;
        dlg.m_strCaption = QStringLiteral("Print data sheets");
        dlg.m_strHelpTopic = QStringLiteral("PrintDataSheetsReleves.htm");
        dlg.m_bShowCheckOne = true;
        dlg.m_strCheckOne = QStringLiteral("Print the current record only.");
        dlg.m_bCheckOne = onlyCurrent != 0;
        const long count = set->IsOpen() ? set->GetRecordCount() : 0;
        dlg.m_strInfo =
            QStringLiteral("The function shows for a relevé a data sheet with information about the vegetation on one page.\n"
                           "The overview can be printed.\n"
                           "To get more information press the 'Help' button.\n\n"
                           "There is an option to show the data from the current record only OR to show all records in "
                           "the current filter.\n")
            + (count == 1 ? QStringLiteral("Currently, one record is in the filter.")
                          : QStringLiteral("Currently, ") + QString::number(count) + QStringLiteral(" records are in the filter."))
            + QStringLiteral("\n\nThere is another option to bypass this dialog by using the hot key Ctrl P.\n\n"
                             "Do you want to continue?");
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        onlyCurrent = dlg.m_bCheckOne;
    }
    profile.WriteInt(section, QStringLiteral("OnlyCurrentRecord"), onlyCurrent);
    CTableau& report = view.KitTableau();
    CompileResult result = CompileResult::NoRecord;
    try {
        result = CompileDataSheets(view, onlyCurrent != 0, report);
    } catch (const dao::Error& e) {
        report.SetCellLong(0, 0, 0);
        ui::Message(e.Description());
        return;
    }
    if (result != CompileResult::Completed)
        return;
    ui::PrintPreviewDialog preview([&report](QPrinter& printer) { PrintDataSheets(printer, report); }, &view);
    if (preview.DoModal() != ui::Answer::Ok)
        return;
    QPrinter* printer = ui::host().ChoosePrinter(QStringLiteral("Print data sheets"));
    if (printer)
        PrintDataSheets(*printer, report);
}

} // namespace releve_reports
