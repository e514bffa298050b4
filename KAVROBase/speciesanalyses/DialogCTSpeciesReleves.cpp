#include "DialogCTSpeciesReleves.h"

#include "DialogPlacement.h"

#include "dialogs/Help.h"
#include "functions/CommonFunctions.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

using namespace speciesanalyses::place;

// Dialog units of the 8-point font to pixels.
int X(int dlu) { return dlu * 3 / 2; }
int Y(int dlu) { return dlu * 13 / 8; }

template <class W>
W* AtDlu(QWidget* parent, int id, int x, int y, int w, int h)
{
    return At<W>(parent, id, X(x), Y(y), X(x + w), Y(y + h));
}

struct LevelRow {
    const char* text;
    const char* info;
    const char* noun;
    bool boxThree, boxFour;
    const char* summary;
};

const LevelRow kLevels[] = {
    {"Families level",
     "The species will be displayed at family level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all species records will be united to the respective family.",
     "families", false, false, "families | "},
    {"Genera level",
     "The species will be displayed at genus level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all species records will be united to the respective genus.",
     "genera", false, false, "genera | "},
    {"Species level",
     "The species will be displayed at species level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all intraspecific records will be united to the respective species.",
     "species", true, true, "species | "},
    {"Intraspecific level",
     "The species will be displayed at subspecies level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all subspecies and varieties of the same species will be separate items.",
     "ssp./var.", true, false, "intraspecific | "},
    {"Worknames level",
     "The species will be displayed at work names level, i.e. each record in [Species] will be a separate item.",
     "work names", false, false, "work names | "},
    {"Duration level",
     "The species will be displayed at a level of the life cycle duration, i.e. all species with a counterpart in [Taxa] "
     "will be considered and grouped by the life cycle duration annual or perennial.",
     "duration", false, false, "Duration | "},
    {"Life form level",
     "The species will be displayed at a level of the life form, i.e. all species with a counterpart in [Taxa] "
     "will be considered and grouped by the different life forms.",
     "life form", false, false, "Life form  | "},
};

struct ContentRow {
    const char* text;
    const char* info;
    const char* summary;
};

const ContentRow kContents[] = {
    {"Presence/absence", "Each cell will contain a 1 for presence and will be blank for absence.", "presence | "},
    {"Frequency values", "Each cell will contain the frequency for presence and will be blank for absence.", "frequency | "},
    {"Abundance values", "Each cell will contain the sum of abundance values if present and will be blank if absent.",
     "abundance | "},
    {"Cover values", "Each cell will contain the sum of cover values if present and will be blank if absent.", "cover | "},
    {"Cover&abundance",
     "Each cell in the crossing area of a row and column will contain the sum of cover values as well as the sum of "
     "abundance values if present and will be blank if absent.",
     "cover&abundance | "},
};

// The families samples: relevés 14/2008, 14/2009, 15/2008, 15/2009.
const char* const kFamilies = "Aizoaceae;Asteraceae;Crassulaceae;Fabaceae;Neuradaceae;Poaceae;Scrophulariaceae;-;";
const char* const kPresence[] = {"14;2008;14.8;;1;;;;;;1;;", "14;2009;14.9;1;1;;1;1;;;1;;", "15;2008;15.8;1;;1;;;1;;1;;",
                                 "15;2009;15.9;1;1;;;;1;1;;;"};
const char* const kFrequency[] = {"14;2008;14.8;;2;;;;;;1;3;", "14;2009;14.9;1;3;;1;1;;;1;7;", "15;2008;15.8;4;;1;;;2;;1;8;",
                                  "15;2009;15.9;3;1;;;;1;1;;6;"};
const char* const kFrequencyStats[] = {";;Min;1.00;1.00;1.00;1.00;1.00;1.00;1.00;1.00;;",
                                       ";;Mean;2.67;2.00;1.00;1.00;1.00;1.50;1.00;1.00;;",
                                       ";;Max;4.00;3.00;1.00;1.00;1.00;2.00;1.00;1.00;;"};
const char* const kCover[] = {"14;2008;14.8;;0.02;;;;;;0.25;0.27;", "14;2009;14.9;1.00;0.06;;0.02;0.10;;;0.01;1.19;",
                              "15;2008;15.8;1.07;;0.01;;;0.02;;0.60;1.70;", "15;2009;15.9;0.80;0.05;;;;0.01;0.01;;0.87;"};
const char* const kCoverStats[] = {";;Min;0.80;0.02;0.01;0.02;0.10;0.01;0.01;0.01;;",
                                   ";;Mean;0.96;0.04;0.01;0.02;0.10;0.01;0.01;0.29;;",
                                   ";;Max;1.07;0.06;0.01;0.02;0.10;0.02;0.01;0.60;;"};

// The schematic picture: relevés across, the level items down, the five cell contents.
QPixmap SchematicPicture()
{
    QPixmap pixmap(478, 163);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setFont(DialogFont());
    p.drawRect(120, 30, 340, 120);
    p.drawText(QRect(120, 4, 340, 24), Qt::AlignCenter, QStringLiteral("relevés (plot number - date or date - plot number)"));
    p.drawText(QRect(4, 30, 112, 120), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("family, genus, species, intraspecific item, work name, life cycle duration, life form"));
    p.drawText(QRect(130, 40, 320, 100), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("presence, frequency, abundance, cover, cover and abundance"));
    return pixmap;
}

} // namespace

CDialogCTSpeciesReleves::CDialogCTSpeciesReleves(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Cross table species versus releves"));
    setFont(DialogFont());
    setFixedSize(X(706), Y(438));
    m_pInfoGeneral = AtDlu<QLabel>(this, 1862, 8, 3, 145, 57);
    m_pLabelOne = AtDlu<QLabel>(this, 1459, 8, 69, 145, 8);
    m_pListOneBox = AtDlu<QComboBox>(this, 1041, 8, 79, 145, 14);
    m_pInfoOne = AtDlu<QLabel>(this, 1098, 8, 96, 145, 45);
    m_pLabelTwo = AtDlu<QLabel>(this, 1461, 8, 140, 145, 8);
    m_pListTwoBox = AtDlu<QComboBox>(this, 1044, 8, 150, 145, 14);
    m_pInfoTwo = AtDlu<QLabel>(this, 1869, 8, 168, 145, 38);
    for (QLabel* l : {m_pInfoGeneral, m_pInfoOne, m_pInfoTwo}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_pChecks[0] = AtDlu<QCheckBox>(this, 1485, 8, 208, 50, 10);
    for (int i = 1; i <= 4; ++i) {
        m_pChecks[i] = AtDlu<QCheckBox>(this, 2216 + i, 8, 208 + 10 * i, 155, 10);
        connect(m_pChecks[i], &QCheckBox::clicked, this, [this, i] {
            int* members[] = {nullptr, &m_bCheckOne, &m_bCheckTwo, &m_bCheckThree, &m_bCheckFour};
            *members[i] = !*members[i];
            UpdatePreview(true);
        });
    }
    auto* ok = AtDlu<QPushButton>(this, 1, 8, 263, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = AtDlu<QPushButton>(this, 2, 8, 280, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = AtDlu<QPushButton>(this, 9, 8, 298, 50, 14);
    help->setText(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, [] { dlg::ShowHelpTopic(QStringLiteral("CrossTableSpeciesRelevesDialog.htm")); });
    m_pPicture = AtDlu<QLabel>(this, 1744, 157, 4, 227, 225);
    m_pPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSample = At<QLabel>(this, 0, 250, 5, X(706) - 5, Y(438) - 5);
    m_pSample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSample->hide();
    connect(m_pListOneBox, qOverload<int>(&QComboBox::activated), this, [this] { UpdatePreview(true); });
    connect(m_pListTwoBox, qOverload<int>(&QComboBox::activated), this, [this] { UpdatePreview(true); });
}

CDialogCTSpeciesReleves::~CDialogCTSpeciesReleves() = default;

void CDialogCTSpeciesReleves::OnInitDialog()
{
    setWindowTitle(m_strTitle);
    m_pChecks[0]->setText(m_strCaptionPreview);
    m_pListOneBox->clear();
    m_pListTwoBox->clear();
    for (int i = 0; m_pListOne && i < m_nListOne; ++i)
        m_pListOneBox->addItem(m_pListOne->GetCellText(i, 0));
    for (int i = 0; m_pListTwo && i < m_nListTwo; ++i)
        m_pListTwoBox->addItem(m_pListTwo->GetCellText(i, 0));
    ToControls();
    UpdatePreview(false);
}

void CDialogCTSpeciesReleves::ToControls()
{
    m_bFilling = true;
    m_pListOneBox->setCurrentIndex(m_nFieldOne);
    m_pListTwoBox->setCurrentIndex(m_nFieldTwo);
    m_pChecks[0]->setChecked(m_bPreview != 0);
    m_pChecks[1]->setChecked(m_bCheckOne != 0);
    m_pChecks[2]->setChecked(m_bCheckTwo != 0);
    m_pChecks[3]->setChecked(m_bCheckThree != 0);
    m_pChecks[4]->setChecked(m_bCheckFour != 0);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_bFilling = false;
    UpdatePreview(false);
}

bool CDialogCTSpeciesReleves::OnOK()
{
    m_nFieldOne = m_pListOneBox->currentIndex();
    m_nFieldTwo = m_pListTwoBox->currentIndex();
    m_strFieldTwo = m_pListTwoBox->currentText();
    m_bPreview = m_pChecks[0]->isChecked() ? 1 : 0;
    m_bCheckOne = m_pChecks[1]->isChecked() ? 1 : 0;
    m_bCheckTwo = m_pChecks[2]->isChecked() ? 1 : 0;
    m_bCheckThree = m_pChecks[3]->isChecked() ? 1 : 0;
    m_bCheckFour = m_pChecks[4]->isChecked() ? 1 : 0;
    UpdatePreview(false);
    return true;
}

void CDialogCTSpeciesReleves::UpdatePreview(bool fromControl)
{
    if (m_bFilling)
        return;
    const QString level = m_pListOneBox->currentText();
    const QString content = m_pListTwoBox->currentText();
    const LevelRow* lr = nullptr;
    for (const LevelRow& r : kLevels)
        if (level == QString::fromLatin1(r.text))
            lr = &r;
    const ContentRow* cr = nullptr;
    for (const ContentRow& r : kContents)
        if (content == QString::fromLatin1(r.text))
            cr = &r;
    m_strInfoOne = lr ? QString::fromLatin1(lr->info) : QStringLiteral("Error 616788: level not consider!");
    const QString noun = lr ? QString::fromLatin1(lr->noun) : QString();
    m_pChecks[3]->setVisible(lr && lr->boxThree);
    m_pChecks[4]->setVisible(lr && lr->boxFour);
    m_strSummary = lr ? QString::fromLatin1(lr->summary) : QStringLiteral("? | ");
    m_strInfoTwo = cr ? QString::fromLatin1(cr->info) : QStringLiteral("Error 616789: level not consider!");
    if (cr)
        m_strSummary += QString::fromLatin1(cr->summary);
    m_strInfoGeneral = QStringLiteral(
        "A cross table will be created with one axis for the species at some level (family, genera, species, "
        "intraspecific, work names) and one axis for the relevés, indicated with plot number, date and relevés number.\n"
        "A filter will be considered.");
    if (m_bCheckTwo) {
        m_strCaptionTwo = QStringLiteral("Rows contain ") + noun + QStringLiteral(", columns relevés");
        m_strCaptionOne = QStringLiteral("Columns");
        m_strSummary += noun + QStringLiteral(" vs. relevés | ");
    } else {
        m_strCaptionTwo = QStringLiteral("Rows contain relevés, columns ") + noun;
        m_strCaptionOne = QStringLiteral("Rows");
        m_strSummary += QStringLiteral("relevés vs. ") + noun + QStringLiteral(" | ");
    }
    if (m_bCheckOne) {
        m_strCaptionOne += QStringLiteral(" ordered by plot number and date");
        m_strSummary += QStringLiteral("plot number - date");
    } else {
        m_strCaptionOne += QStringLiteral(" ordered by date and plot number");
        m_strSummary += QStringLiteral("date - plot number");
    }
    m_strCaptionThree = m_bCheckThree ? QStringLiteral("Scientic species name with authors")
                                      : QStringLiteral("Scientic species name without authors");
    m_strCaptionFour = m_bCheckFour ? QStringLiteral("Only accepted species")
                                    : QStringLiteral("Accepted species as well as pseudo-species");
    m_pInfoGeneral->setText(m_strInfoGeneral);
    m_pInfoOne->setText(m_strInfoOne);
    m_pInfoTwo->setText(m_strInfoTwo);
    m_pChecks[1]->setText(m_strCaptionOne);
    m_pChecks[2]->setText(m_strCaptionTwo);
    m_pChecks[3]->setText(m_strCaptionThree);
    m_pChecks[4]->setText(m_strCaptionFour);

    const QStringList lines = lr && cr ? SampleLines(level, content, m_bCheckOne != 0) : QStringList();
    m_bSampleShown = fromControl && !lines.isEmpty();
    if (!m_bSampleShown) {
        m_pSample->hide();
        m_pPicture->setPixmap(SchematicPicture());
        m_pPicture->show();
        return;
    }
    m_pPicture->hide();
    DrawSample(lines);
}

QStringList CDialogCTSpeciesReleves::SampleLines(const QString& level, const QString& content, bool plotNumberFirst)
{
    // The families samples; other levels show the schematic picture.
    if (level != QLatin1String("Families level"))
        return {};
    const QString header = QStringLiteral("Plot number;Date;Relevés number;") + QString::fromLatin1(kFamilies);
    const char* const* releves = nullptr;
    const char* const* stats = nullptr;
    QString head = header;
    if (content == QLatin1String("Presence/absence")) {
        releves = kPresence;
    } else if (content == QLatin1String("Frequency values")) {
        releves = kFrequency;
        stats = kFrequencyStats;
        head += QStringLiteral("Sum");
    } else if (content == QLatin1String("Cover values")) {
        releves = kCover;
        stats = kCoverStats;
        head += QStringLiteral("Sum");
    } else {
        return {};
    }
    QStringList lines{head};
    const int order[] = {0, 1, 2, 3};
    const int byDate[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        lines << QString::fromLatin1(releves[plotNumberFirst ? order[i] : byDate[i]]);
    for (int i = 0; stats && i < 3; ++i)
        lines << QString::fromLatin1(stats[i]);
    return lines;
}

void CDialogCTSpeciesReleves::DrawSample(const QStringList& lines)
{
    // Split into cells, then drawn edge to edge: the title strip, the column heads turned
    // upwards (relevés in rows) or the mirrored table with horizontal heads.
    std::vector<QStringList> cells;
    int columns = 0;
    const int headerColumns = [&] {
        QString h = lines.first();
        int n = 0;
        while (!h.isEmpty()) {
            CCommonFunctions::NextCsvField(h);
            ++n;
        }
        return n;
    }();
    for (QString line : lines) {
        QStringList row;
        while (!line.isEmpty() && row.size() < headerColumns)
            row << CCommonFunctions::NextCsvField(line);
        columns = std::max(columns, int(row.size()));
        cells.push_back(row);
    }
    const bool mirrored = m_bCheckTwo != 0;
    const int nameSpace = 100;
    QPixmap pixmap(m_pSample->width(), m_pSample->height());
    pixmap.fill(palette().color(QPalette::Button));
    QPainter p(&pixmap);
    p.setFont(DialogFont());
    auto cell = [&](const QRect& r, const QString& text, bool upwards) {
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        if (upwards) {
            p.save();
            p.translate(r.left() + 1, r.bottom());
            p.rotate(-90);
            p.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignLeft | Qt::AlignVCenter, text);
            p.restore();
        } else {
            p.drawText(r.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    };
    const int rows = int(cells.size());
    if (!mirrored) {
        const int widths[] = {20, 30, 30};
        int x = 70;
        for (int c = 0; c < columns; ++c) {
            const int w = c < 3 ? widths[c] : 30;
            cell(QRect(x, 16, w, nameSpace), c < cells[0].size() ? cells[0][c] : QString(), true);
            for (int r = 1; r < rows; ++r)
                cell(QRect(x, 16 + nameSpace + 16 * (r - 1), w, 16), c < cells[size_t(r)].size() ? cells[size_t(r)][c] : QString(), false);
            x += w;
        }
        cell(QRect(0, 0, x, 16), m_strSummary, false);
    } else {
        int x = 0;
        for (int r = 0; r < rows; ++r) {
            const int w = r == 0 ? nameSpace : r <= 4 ? 30 : 40;
            for (int c = 0; c < columns; ++c)
                cell(QRect(x, 16 + 16 * c, w, 16), c < cells[size_t(r)].size() ? cells[size_t(r)][c] : QString(), false);
            x += w;
        }
        cell(QRect(0, 0, x, 16), m_strSummary, false);
    }
    m_pSample->setPixmap(pixmap);
    m_pSample->show();
}
