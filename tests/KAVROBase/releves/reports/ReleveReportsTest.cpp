// The diversity report of a relevé, the relevés of observatories, and the data sheets
// printed to PDF: one page a relevé, the species list breaking at 50 and the note above
// 100 species.
#include "ReportsFixture.h"

#include "analyse/view/AnalyseView.h"
#include "releves/reports/RelevesDataSheets.h"

#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "platform/PrintPreviewDialog.h"
#include "analyse/statistics/DiversityIndices.h"
#include "platform/Num.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

using namespace reportstest;

namespace {

int PdfPages(const QString& path)
{
    return int(QString::fromLatin1(test::TempDir::Read(path)).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Dark pixels inside a rectangle given in 0.01 mm of a sheet drawn at 0.1 mm a pixel.
int Ink(const QImage& page, const QRectF& area)
{
    int n = 0;
    for (int y = int(area.top() / 10); y < int(area.bottom() / 10); ++y)
        for (int x = int(area.left() / 10); x < int(area.right() / 10); ++x)
            if (x >= 0 && y >= 0 && x < page.width() && y < page.height() && qGray(page.pixel(x, y)) < 128)
                ++n;
    return n;
}

QImage DrawSheet(int sheet, const CTableau& report)
{
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(0.1, 0.1);
    releve_reports::PaintDataSheet(p, sheet, report);
    return image;
}

} // namespace

TEST_F(ReportsTest, TheDiversityReportCountsNamedTaxaAndComputesTheIndices)
{
    Filter("[ReleveNumber]='R1'");
    EXPECT_EQ(view->SpeciesTotal(), 4);
    EXPECT_EQ(view->SpeciesIdentified(), 2);
    ASSERT_TRUE(main->SendCommand(33443));
    EXPECT_EQ(host->LastText(),
              "Species richness: 4 (total)\n"
              "Species richness: 2 (accepted)\n"
              "Identification rate: 50.00 %\n\n"
              "Number of genera: 2\n"
              "Number of families: 2\n"
              "Number of orders: 1\n"
              "Number of classes: 1\n\n"
              "Dominant families (richness)\n"
              "Poaceae (2)\n"
              "Cyperaceae (1)\n\n"
              "Dominant families (cover)\n"
              "Poaceae (60.00 %)\n"
              "Cyperaceae (10.00 %)\n\n"
              "Shannon index: 0.955700 cover based\n"
              "Shannon index: 0.598270 abundance based\n\n"
              "Simpson index: 0.571429 cover based\n"
              "Simpson index: 0.408163 abundance based\n\n"
              "Evenness index: 0.689392 cover based\n"
              "Evenness index: 0.431560 abundance based\n\n");
    EXPECT_EQ(host->Messages().back().caption, "KAVROBase");
    EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath("TempList289879728.sqlite")));

    // A relevé with an empty date: its records are those of a Null or empty date.
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('A3','','R0')");
    Exec("INSERT INTO [Species] ([PlotNumber],[SpeciesName],[Birdview]) VALUES ('A3','Poa annua',5)");
    Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES ('A3','','Carex nigra',5)");
    const QString empty = releve_reports::DiversityReport("A3", "", 2, 1);
    EXPECT_TRUE(empty.contains("Number of genera: 2\nNumber of families: 2\nNumber of orders: 1\nNumber of classes: 1\n\n"))
        << empty.toStdString();
    EXPECT_TRUE(empty.contains("Shannon index: 0.693147 cover based\nShannon index: - abundance based\n"));
    // Nothing recorded: the indices that are not defined read "-".
    QString t[6];
    releve_reports::IndexTextsOfReleve("A3", "19990101", t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(QStringList(std::begin(t), std::end(t)).join(u','), "-,-,-,-,-,-");
}

TEST_F(ReportsTest, TheDiversityReportOfAQuotedPlotTiedFamiliesOneOrNoSpecies)
{
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('O''K')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('O''K','20100601','Q1')");
    for (const char* v : {"'Poa annua',10,'12'", "'Carex nigra',10,'2.7'", "'Ignota x',0,'+'"})
        Exec(QStringLiteral("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview],[Abundance]) VALUES ('O''K','20100601',%1)").arg(QLatin1String(v)));
    const QString r = releve_reports::DiversityReport("O'K", "20100601", 3, 2);
    EXPECT_TRUE(r.contains("Number of genera: 2\nNumber of families: 2\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("Dominant families (richness)\nCyperaceae (1)\nPoaceae (1)\n\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("Dominant families (cover)\nCyperaceae (10.00 %)\nPoaceae (10.00 %)\n\n"));
    EXPECT_TRUE(r.contains("Shannon index: 0.693147 cover based\n"));
    EXPECT_TRUE(r.contains("Evenness index: 0.630930 cover based\n"));
    // The abundances "12", "2.7" and "+" read as 12, 2 and 0.
    EXPECT_TRUE(r.contains("Evenness index: " + num::Format("%f", EvennessIndex(std::vector<double>{12, 2, 0})) + " abundance based\n"));
    Exec("INSERT INTO [Plots] ([PlotNumber]) VALUES ('ONE')");
    Exec("INSERT INTO [Releves] ([PlotNumber],[Date],[ReleveNumber]) VALUES ('ONE','20100601','Q2')");
    Species("ONE", "20100601", "Poa annua", 40, "5");
    const QString one = releve_reports::DiversityReport("ONE", "20100601", 1, 1);
    EXPECT_TRUE(one.contains("Shannon index: 0.000000 cover based\nShannon index: 0.000000 abundance based\n\n"
                             "Simpson index: 0.000000 cover based\nSimpson index: 0.000000 abundance based\n\n"
                             "Evenness index: -1.000000 cover based\nEvenness index: -1.000000 abundance based\n\n"))
        << one.toStdString();
    const QString none = releve_reports::DiversityReport("NONE", "20100601", 0, 0);
    EXPECT_EQ(none, "Species richness: 0 (total)\nSpecies richness: 0 (accepted)\nIdentification rate: 0.00 %\n\n"
                    "Number of genera: 0\nNumber of families: 0\nNumber of orders: 0\nNumber of classes: 0\n\n"
                    "Shannon index: - cover based\nShannon index: - abundance based\n\n"
                    "Simpson index: 0.000000 cover based\nSimpson index: 0.000000 abundance based\n\n"
                    "Evenness index: -1.000000 cover based\nEvenness index: -1.000000 abundance based\n\n");
}

TEST_F(ReportsTest, RelevesOfObservatoriesCompareNumberedRangesAsNumbersAndKeepTheMarks)
{
    // The extended filter's marks stay as they were.
    Exec("UPDATE [Releves] SET [SelectionTemp]=True WHERE [ReleveNumber]='R9'");
    int asked = 0;
    for (const char* typed : {"   ", "S9:S10"})
        host->ExpectDialog("CDialogOneEditField", [&asked, typed](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            ++asked;
            dlg.m_strValue = QString::fromLatin1(typed);
            dlg.m_bPreview = 1;
            return ui::Answer::Ok;
        });
    ASSERT_TRUE(main->SendCommand(33687));
    shelltest::Flush();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host->Texts().first(), "'Nothing' is not a valid entry!");
    auto* analyse = dynamic_cast<CAnalyseView*>(main->GetActiveView());
    ASSERT_NE(analyse, nullptr);
    EXPECT_EQ(Rows(7, 3), (QStringList{"Releves of observatories||", "Plot size \\ Year|2010|2012", "S10 Ten||",
                                       "100.00 m²|1|1", "1000.00 m²|1|", "10000.00 m²|1|", "S9 Nine||",
                                       "100.05 m²|1|"}));
    EXPECT_EQ(analyse->m_nRows, 7);
    EXPECT_EQ(analyse->m_nColumns, 3);
    EXPECT_EQ(view->KitTableau().GetCellRect(1, 2).right, 185);
    EXPECT_EQ(TextOf("SELECT [ReleveNumber] FROM [Releves] WHERE [SelectionTemp]"), "R9");
    EXPECT_EQ(navtest::Count("Releves", "[SelectionTemp]"), 1);
    EXPECT_EQ(Profile("KAVROBase").GetString("ObsReleves", "Entry"), "S9:S10");

    // No dated relevé on the observatory: the message names it.
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& d) {
        static_cast<CDialogOneEditField&>(d).m_strValue = "S99";
        return ui::Answer::Ok;
    });
    releve_reports::RelevesOfObservatories(*view);
    EXPECT_EQ(host->LastText(), "Messages 569875: No releve records of observatory S99");
}

TEST_F(ReportsTest, DataSheetsPrintOnePagePerReleveAndTheSpeciesListInTwoColumns)
{
    Filter("[PlotNumber] IN ('A1','A2')");
    host->ExpectDialog("CDialogInfo", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogInfo&>(d);
        EXPECT_TRUE(dlg.m_strInfo.contains("Currently, 3 records are in the filter.")) << dlg.m_strInfo.toStdString();
        EXPECT_EQ(dlg.m_bCheckOne, 1);
        dlg.m_bCheckOne = 0;
        return ui::Answer::Ok;
    });
    int pages = 0;
    host->ExpectDialog("PrintPreviewDialog", [&pages](ui::DialogBase& d) {
        pages = static_cast<ui::PrintPreviewDialog&>(d).PageCount();
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(33724));
    shelltest::Flush();
    EXPECT_EQ(pages, 3);
    ASSERT_FALSE(host->PrintedFiles().isEmpty());
    EXPECT_EQ(PdfPages(host->LastPdfPath()), 3);
    if (const char* pdf = std::getenv("KAVRO_SHOT_PDF"))
        QFile::copy(host->LastPdfPath(), QString::fromLocal8Bit(pdf));

    // The sheet of R1, the first in the filter's order.
    const CTableau& report = view->KitTableau();
    EXPECT_EQ(report.GetCellLong(0, 0), 3);
    const releve_reports::SheetTexts r1 = releve_reports::SheetTextsOfRow(report, 0);
    EXPECT_EQ(r1[0], "A1");
    EXPECT_EQ(r1[2], "R1");
    EXPECT_EQ(r1[15], "S10");
    EXPECT_EQ(r1[16], "Ten");
    EXPECT_EQ(r1[18] + r1[19], "100 = 10 [m] x 10 [m]");
    EXPECT_EQ(r1[22], "0/0");
    EXPECT_EQ(QStringList(r1.begin() + 27, r1.end()).join(u','),
              "4,2,50.00,2,2,0.955700,0.598270,0.571429,0.408163,0.689392,0.431560,85.00,70.00");
    EXPECT_EQ(report.GetCellLong(0, 99), 4);
    EXPECT_EQ(report.GetCellText(0, 1003), "");

    // Ctrl+P repeats the choice without the dialog; the current relevé only when chosen.
    Profile("KAVROBase").WriteInt("PrintDataSheetsReleves", "OnlyCurrentRecord", 1);
    host->ExpectDialog("PrintPreviewDialog", [&pages](ui::DialogBase& d) {
        pages = static_cast<ui::PrintPreviewDialog&>(d).PageCount();
        return ui::Answer::Cancel;
    });
    ASSERT_TRUE(main->SendCommand(33725));
    EXPECT_EQ(pages, 1);

    // A click on Cancel of the progress stops the compile after the current relevé.
    Profile("KAVROBase").WriteInt("PrintDataSheetsReleves", "OnlyCurrentRecord", 0);
    host->CancelAfter(1);
    ASSERT_TRUE(main->SendCommand(33725));
    EXPECT_EQ(report.GetCellLong(0, 0), 2);

    // An empty filter: "No record!" and the table as it was.
    Filter("[PlotNumber]='none'");
    ASSERT_TRUE(main->SendCommand(33725));
    EXPECT_EQ(host->LastText(), "No record!");
    EXPECT_EQ(report.GetCellLong(0, 0), 2);
}

TEST_F(ReportsTest, ASheetTakesTheInventoryOrderAndTheInclinationInTenthsOfAPercent)
{
    Filter("[PlotNumber]='A1' AND [Date]='20100601'");
    view->SetInventorySort("[SpeciesName]");
    Profile("KAVROBase").WriteInt("PrintDataSheetsReleves", "OnlyCurrentRecord", 1);
    const CTableau& report = view->KitTableau();
    const std::pair<int, const char*> cases[] = {{30, "30/57.7"}, {45, "45/100"}, {85, "85/1000"}};
    for (const auto& [degrees, shown] : cases) {
        Exec(QStringLiteral("UPDATE [Plots] SET [Inclination]=%1 WHERE [PlotNumber]='A1'").arg(degrees));
        host->ExpectDialog("PrintPreviewDialog", [](ui::DialogBase&) { return ui::Answer::Cancel; });
        ASSERT_TRUE(main->SendCommand(33725));
        EXPECT_EQ(releve_reports::SheetTextsOfRow(report, 0)[22], shown);
    }
    QStringList names;
    for (int k = 0; k < report.GetCellLong(0, 99); ++k)
        names << report.GetCellText(0, 100 + k);
    EXPECT_EQ(names.join(u','), "Carex nigra,Ignota x,Poa alpina,Poa annua");
}

TEST_F(ReportsTest, TheSpeciesListBreaksAtFiftyAndNotesMoreThanAHundred)
{
    CTableau report;
    for (int sheet = 0; sheet < 4; ++sheet) {
        const int k = std::array{50, 51, 100, 101}[size_t(sheet)];
        report.SetCellLong(sheet, 99, k);
        for (int j = 0; j < k; ++j) {
            report.SetCellText(sheet, 100 + j, QStringLiteral("Species %1").arg(j));
            report.SetCellText(sheet, 1000 + j, "1.00");
        }
    }
    report.SetCellLong(0, 0, 4);
    const QRectF rightHeader(10500, 8650, 7000, 400), firstRight(10500, 9050, 7000, 400), lastLeft(500, 28650, 7000, 400),
        lastRight(10500, 28650, 7000, 400), note(10500, 29050, 7000, 400);
    struct Expect {
        bool header, first, last, note;
    };
    const Expect expect[4] = {{false, false, false, false}, {true, true, false, false}, {true, true, true, false},
                              {true, true, true, true}};
    for (int sheet = 0; sheet < 4; ++sheet) {
        const QImage image = DrawSheet(sheet, report);
        if (const char* shot = std::getenv("KAVRO_SHOT"))
            image.save(QString::fromLocal8Bit(shot) + QString::number(sheet) + ".png");
        EXPECT_GT(Ink(image, lastLeft), 0) << sheet;
        EXPECT_EQ(Ink(image, rightHeader) > 0, expect[sheet].header) << sheet;
        EXPECT_EQ(Ink(image, firstRight) > 0, expect[sheet].first) << sheet;
        EXPECT_EQ(Ink(image, lastRight) > 0, expect[sheet].last) << sheet;
        EXPECT_EQ(Ink(image, note) > 0, expect[sheet].note) << sheet;
    }
    // A sheet prints on a page of its own.
    QPrinter* printer = ui::host().ChoosePrinter("sheets");
    ASSERT_NE(printer, nullptr);
    releve_reports::PrintDataSheets(*printer, report);
    EXPECT_EQ(PdfPages(printer->outputFileName()), 4);
}
