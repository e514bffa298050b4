// The Cornell condensed export: the file and its key file byte for byte, the data read
// back through the file's own format line, the variants, the format checks, and the
// options dialog.
#include "ExchangeFixture.h"

#include "speciesanalyses/exchange/DialogCornell.h"

#include "app/KAVROBaseApp.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <set>
#include <tuple>

using namespace exchangetest32;
using namespace speciesanalyses;

namespace {

Profile AppProfile() { return Profile(CKAVROBaseApp::kProgramName); }

using Triple = std::tuple<int, int, double>;   // relevé, species, cover

// The (relevé, species, cover) pairs of the data lines, read with the format line.
std::vector<Triple> ReadBack(const QByteArray& file, int formatLines)
{
    const QList<QByteArray> lines = Lines(file);
    QByteArray format = lines.value(1);
    format = format.left(format.lastIndexOf(')') + 1);
    int group = 0;
    const std::vector<Descriptor> descriptors = ExpandFormat(QString::fromLatin1(format), group);
    std::vector<Triple> out;
    for (qsizetype i = 1 + formatLines; i < lines.size() && lines[i] != "0000"; ++i) {
        const std::vector<double> v = ReadRecord(lines[i], descriptors);
        for (size_t k = 1; k + 1 < v.size(); k += 2)
            if (v[k] != 0)
                out.emplace_back(int(v[0]), int(v[k]), v[k + 1]);
    }
    return out;
}

class CornellExportTest : public SpeciesExchangeTest {
protected:
    QByteArray Write(const exchange::CornellOptions& options, const QString& name = QStringLiteral("t.cnd"))
    {
        const QString path = dir.File(name);
        EXPECT_TRUE(exchange::WriteCornellCondensed(Filter(), options, path)) << host->Texts().join("|").toStdString();
        return Bytes(path);
    }
};

} // namespace

TEST_F(CornellExportTest, TheCommandWritesFileAndKeyFileByteForByte)
{
    host->ExpectDialog("CDialogCornell", [](ui::DialogBase& d) {
        EXPECT_EQ(static_cast<CDialogCornell&>(d).m_strMask, "P1");
        return ui::Answer::Ok;
    });
    const QString path = dir.File("Transfer.cnd");
    host->QueueFile(path);
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CORNELL));
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(host->Messages().back().caption, "Export");
    EXPECT_TRUE(host->FileRequests().back().save);
    EXPECT_EQ(host->FileRequests().back().title, "Select a file in Cornell condense format");
    EXPECT_EQ(Bytes(path), QByteArray("Transfer KAVROBase\r\n"
                                      "(I4,5(I5,F7.2))" + QByteArray(53, ' ') + "5\r\n"
                                      "   1    1   0.30    3  10.00    5   2.50\r\n"
                                      "   2    3  99.90\r\n"
                                      "   3    4   1.60    5   2.51\r\n"
                                      "0000\r\n"
                                      "ACACERIOCARE____POA_ANNUPOA_ANN0POA_PRAT\r\n"
                                      "  P10000  P10001  P20000\r\n"));
    EXPECT_EQ(Bytes(dir.File("Transfer.txt")),
              QByteArray("Species\r\nNr Short___ Original\r\n"
                         "1 ACACERIO Acacia erioloba\r\n2 CARE____ Carex\r\n3 POA_ANNU Poa annua\r\n"
                         "4 POA_ANN0 Poa annuaria\r\n5 POA_PRAT Poa pratensis\r\n"
                         + QByteArray(75, '=') + "\r\nPlot-Date-Constellation\r\n"
                         "No FullPNo_____ Short___ ShortDateConstellation\r\n"
                         " 1           P1   P10000 P1..........20240601\r\n"
                         " 2           P1   P10001 P1..........20250601\r\n"
                         " 3           P2   P20000 P2..........20240601\r\n"));
    EXPECT_EQ(AppProfile().GetString("Analyse", "CornellFile"), path);
}

TEST_F(CornellExportTest, TheCommandPresetsTheDialogAndStoresItsNumbers)
{
    host->ExpectDialog("CDialogCornell", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCornell&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Export cornell condensed format");
        EXPECT_EQ(dlg.m_strInfo, "The function will write the data\nyou see in the current filter\n"
                                 "in an export file in the cornell condensed format.\n\nDo you want this now?\n");
        EXPECT_EQ(dlg.m_strTextFieldOne, "Digits for plotnumber");
        EXPECT_EQ(dlg.m_strTextFieldTwo, "Digits for plotnumber-date-constellation (6 for Juice, 8 else)");
        EXPECT_EQ(dlg.m_strTextFieldFour, "character(s) will be cut.");
        EXPECT_EQ(dlg.m_strRadio1, "Format e.g. Twinspan, Megatab");
        EXPECT_EQ(dlg.m_strRadio2, "Format e.g. Canoco");
        EXPECT_EQ(dlg.m_strRadio3, "Format e.g. Juice 7.0.17");
        EXPECT_EQ(dlg.m_strHelpTopic, "CornellCondensedFormat.htm");
        EXPECT_EQ(dlg.m_bPreviewAllowed, 0);
        EXPECT_TRUE(dlg.m_bFieldOneEnabled && dlg.m_bFieldTwoEnabled);
        // The stored values' defaults.
        EXPECT_EQ(dlg.m_strHeader, "Transfer KAVROBase");
        EXPECT_EQ(dlg.m_strFormat, "(I4,5(I5,F7.2))");
        EXPECT_EQ(dlg.m_nFieldOne, 4);
        EXPECT_EQ(dlg.m_nFieldTwo, 8);
        EXPECT_EQ(dlg.m_nFieldFour, 0);
        dlg.m_strHeader = "My header";
        dlg.m_nFieldFour = 1;
        return ui::Answer::Ok;
    });
    host->QueueFile(QString());
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CORNELL));
    EXPECT_EQ(AppProfile().GetString("Analyse", "CornellHeader"), "My header");
    EXPECT_EQ(AppProfile().GetInt("Analyse", "CornellFieldFour", -1), 1);
}

TEST_F(CornellExportTest, TheFileChosenLastIsProposedWhateverTheVariant)
{
    const QString last = dir.File("Last.cnd");
    AppProfile().WriteString("Analyse", "CornellFile", last);
    host->ExpectDialog("CDialogCornell", [](ui::DialogBase& d) {
        static_cast<CDialogCornell&>(d).m_nRadio = 3;
        return ui::Answer::Ok;
    });
    host->QueueFile(QString());
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CORNELL));
    EXPECT_EQ(host->FileRequests().back().fileName, last);
}

TEST_F(CornellExportTest, TheFormatLineReadsBackEveryPairWritten)
{
    exchange::CornellOptions options;
    EXPECT_EQ(ReadBack(Write(options), 1), (std::vector<Triple>{{1, 1, 0.3}, {1, 3, 10}, {1, 5, 2.5}, {2, 3, 99.9},
                                                                {3, 4, 1.6}, {3, 5, 2.51}}));
    // Variant 2: the format on a line of its own, then n in m columns; no decimals: a
    // cover of 1 or less is 1.
    options.variant = 2;
    options.format = "(I3,10(I4,F6.0))";
    const QByteArray two = Write(options);
    EXPECT_TRUE(two.contains("\r\n(I3,10(I4,F6.0))\r\n 10\r\n"));
    EXPECT_EQ(ReadBack(two, 2),
              (std::vector<Triple>{{1, 1, 1}, {1, 3, 10}, {1, 5, 2}, {2, 3, 100}, {3, 4, 2}, {3, 5, 3}}));
    // Variant 3 keeps records without cover at the smallest value, and translates covers.
    Exec("INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) VALUES (0,1),(5,3),(1,2)");
    options.variant = 3;
    options.format = "(I4,7(I5,F5.1))";
    options.translateCover = true;
    const QByteArray three = Write(options, "t.cc!");
    EXPECT_EQ(Lines(three).value(1), "(I4,7(I5,F5.1))" + QByteArray(64, ' ') + "7");
    EXPECT_EQ(ReadBack(three, 1), (std::vector<Triple>{{1, 1, 1}, {1, 3, 3}, {1, 5, 2}, {2, 3, 3}, {3, 2, 1},
                                                       {3, 4, 2}, {3, 5, 2}}));
}

TEST_F(CornellExportTest, AFormatWithoutOneOfItsMarksWritesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(4,5(5,F7.2))", "Error 11223340"},  {"(I4;5(I5;F7.2))", "Error 11223341"},
        {"(I4,5I5,F7.2)", "Error 11223342"},  {"(I4,5(X5,F7.2))", "Error 11223343"},
        {"(I4,5(I5;F7.2))", "Error 11223344"}, {"(I4,5(I5,G7.2))", "Error 11223345"},
        {"(I4,5(I5,F7))", "Error 11223346"},  {"(I4,5(I5,F7.2", "Error 11223347"},
    };
    for (const auto& [format, error] : cases) {
        host->ClearMessages();
        exchange::CornellOptions options;
        options.format = format;
        EXPECT_FALSE(exchange::WriteCornellCondensed(Filter(), options, dir.File("bad.cnd")));
        EXPECT_TRUE(host->LastText().startsWith(error)) << format;
        EXPECT_FALSE(QFile::exists(dir.File("bad.cnd")));
    }
    // An untrimmed name and an empty filter end before any file, too.
    host->ClearMessages();
    Record("P2", "20240601", " Carex", 1);
    EXPECT_FALSE(exchange::WriteCornellCondensed(Filter(), {}, dir.File("bad.cnd")));
    EXPECT_TRUE(host->LastText().startsWith("Message 629857: The dataset is not clean."));
    EXPECT_FALSE(exchange::WriteCornellCondensed("[PlotNumber]='none'", {}, dir.File("bad.cnd")));
    EXPECT_EQ(host->LastText(), "No records in the current filter.\nThe job will be terminated.");
    EXPECT_FALSE(QFile::exists(dir.File("bad.cnd")));
    EXPECT_FALSE(QFile::exists(dir.File("bad.txt")));
}

TEST_F(CornellExportTest, DigitsOutOfOrderAndAnUnwritableFileSayNoDone)
{
    host->ExpectDialog("CDialogCornell", [](ui::DialogBase& d) {
        auto& dlg = static_cast<CDialogCornell&>(d);
        dlg.m_nFieldOne = 8;
        dlg.m_nFieldTwo = 8;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CORNELL));
    EXPECT_EQ(host->Texts(), QStringList{"Error 2753378: Digits for plotnumber in this context is not valid"});
    host->ClearMessages();
    host->ExpectDialog("CDialogCornell", [](ui::DialogBase& d) {
        static_cast<CDialogCornell&>(d).m_nFieldOne = 4;
        return ui::Answer::Ok;
    });
    host->QueueFile(dir.File("missing/Transfer.cnd"));
    ASSERT_TRUE(main->SendCommand(ID_EXPORT_CORNELL));
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->LastText().startsWith("Error 104995: The file cannot be written:\n"));
}

TEST_F(CornellExportTest, TheDialogKeepsVariantAndFormatTogether)
{
    CDialogCornell dlg;
    dlg.m_nFieldOne = 4;
    dlg.m_nFieldTwo = 8;
    dlg.m_strMask = "A12345";
    dlg.m_strFormat = "(I4,5(I5,F7.2))";
    const auto radio = [&dlg](int id) { return static_cast<QRadioButton*>(dlg.Control(id))->isChecked(); };
    const auto format = [&dlg] { return static_cast<QLineEdit*>(dlg.Control(1463))->text(); };
    // A stored third variant with the first prepared format: the format's variant shows.
    AppProfile().WriteInt("DialogCornell", "Radio", 3);
    dlg.RunInit();
    EXPECT_TRUE(radio(1775));
    EXPECT_FALSE(radio(1805));
    EXPECT_EQ(format(), "(I4,5(I5,F7.2))");
    EXPECT_EQ(dlg.m_nRadio, 1);
    EXPECT_FALSE(dlg.Control(9)->isVisibleTo(&dlg));   // no help topic
    // A click on a variant puts its format into the field and stores the variant.
    dlg.Click(1805);
    EXPECT_EQ(format(), "(I4,7(I5,F5.1))");
    EXPECT_TRUE(radio(1805));
    EXPECT_EQ(AppProfile().GetInt("DialogCornell", "Radio", 0), 3);
    // Spins: single steps only; field one up to field two, field two down to field one, the
    // cut within the mask.
    auto* fieldOne = static_cast<QSpinBox*>(dlg.Control(1448));
    fieldOne->stepBy(10);
    EXPECT_EQ(dlg.m_nFieldOne, 4);
    fieldOne->stepBy(1);
    EXPECT_EQ(dlg.m_nFieldOne, 5);
    for (int i = 0; i < 6; ++i)
        dlg.Spin(1447, true);
    EXPECT_EQ(dlg.m_nFieldOne, 8);
    for (int i = 0; i < 6; ++i)
        dlg.Spin(1773, false);
    EXPECT_EQ(dlg.m_nFieldTwo, 8);
    dlg.Spin(1773, true);
    EXPECT_EQ(dlg.m_nFieldTwo, 9);
    dlg.Spin(1807, true);
    dlg.Spin(1807, true);
    EXPECT_EQ(static_cast<QLabel*>(dlg.Control(1778))->text(), "2345");
    for (int i = 0; i < 9; ++i)
        dlg.Spin(1807, true);
    EXPECT_EQ(static_cast<QLabel*>(dlg.Control(1778))->text(), "5");
    // The switch is kept at once, so Cancel keeps it.
    dlg.Click(2240);
    EXPECT_EQ(AppProfile().GetString("DialogCornell", "TranslateCover"), "true");
    ASSERT_TRUE(dlg.RunOk());
    EXPECT_EQ(dlg.m_nRadio, 3);
    EXPECT_EQ(dlg.m_bTranslateCover, 1);

    // The second variant's format typed while the third is chosen: OK takes and stores
    // the format's variant.
    CDialogCornell typed;
    typed.m_strFormat = "(I3,10(I4,F6.1))";
    typed.RunInit();
    EXPECT_EQ(typed.m_nRadio, 3);
    static_cast<QLineEdit*>(typed.Control(1463))->setText("(I5,7(I5,F5.1))");
    ASSERT_TRUE(typed.RunOk());
    EXPECT_EQ(typed.m_nRadio, 2);
    EXPECT_EQ(typed.m_strFormat, "(I5,7(I5,F5.1))");
    EXPECT_EQ(AppProfile().GetInt("DialogCornell", "Radio", 0), 2);

    // A format of one's own keeps the stored variant.
    CDialogCornell own;
    own.m_strFormat = "(I3,10(I4,F6.1))";
    own.RunInit();
    EXPECT_EQ(own.m_nRadio, 2);
    EXPECT_TRUE(own.m_bTranslateCover);
    ASSERT_TRUE(own.RunOk());
    EXPECT_EQ(own.m_nRadio, 2);
}
