#include "DialogCoverPerObs.h"

#include "AnalysisCommon.h"
#include "DialogPlacement.h"

#include "dialogs/Help.h"
#include "app/KAVROBaseApp.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using namespace speciesanalyses::place;

constexpr int kPlotIds[] = {2001, 2002, 2003, 2004};
const char* const kPlotKeys[] = {"1x1Plots", "10m2Plots", "10x10Plots", "20x50Plots"};
constexpr int kPlotDefaults[] = {0, 0, 1, 0};

int AttributeTop(int n)
{
    return n == 0 ? 131 : n <= 2 ? 16 * n + 147 : n <= 9 ? 16 * n + 163 : 16 * n + 179;
}

} // namespace

CDialogCoverPerObs::CDialogCoverPerObs(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    setFont(DialogFont());
}

CDialogCoverPerObs::~CDialogCoverPerObs() = default;

QWidget* CDialogCoverPerObs::Control(int id) const
{
    if (auto it = m_buttons.find(id); it != m_buttons.end())
        return it->second;
    if (auto it = m_boxes.find(id); it != m_boxes.end())
        return it->second;
    return id == 1041 ? static_cast<QWidget*>(m_pList) : id == 1485 ? m_pPreview : nullptr;
}

void CDialogCoverPerObs::BuildControls()
{
    const int c = m_nComboTop < 1 ? 100 : m_nComboTop;
    auto* text = Label(this, m_strText, 10, 10, 367, c + 10);
    text->setWordWrap(true);
    auto* ok = At<QPushButton>(this, 1, 370, 10, 430, 32);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = At<QPushButton>(this, 2, 370, 35, 430, 57);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const bool help = !m_strHelpTopic.isEmpty();
    auto* helpButton = At<QPushButton>(this, 57670, 370, help ? 60 : 35, 430, (help ? 60 : 35) + 22);
    helpButton->setText(QStringLiteral("Help"));
    helpButton->setVisible(help);
    connect(helpButton, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    int t = 85;
    if (!help)
        t -= 25;
    if (!m_bShowPreview)
        t -= 25;
    m_pPreview = Box(this, 1485, m_strPreviewLabel, 370, t, 450, 18);
    m_pPreview->setVisible(m_bShowPreview);
    connect(m_pPreview, &QCheckBox::clicked, this, [this] { m_bPreview = m_pPreview->isChecked(); });
    m_pList = At<QComboBox>(this, 1041, 10, c, 180, c + 22);
    m_pList->setEditable(true);
    connect(m_pList, qOverload<int>(&QComboBox::activated), this, [this](int row) { SelectObservatory(row); });
    Label(this, m_strLabelOne, 182, c + 3, 210, c + 20);
    const bool second = !m_strLabelTwo.isEmpty();
    QLabel* two = second ? Label(this, m_strLabelTwo, 10, c + 25, 365, c + 45) : Label(this, QString(), 10, c, 365, c + 25);
    two->setVisible(second);
    const int secondBottom = second ? c + 45 : c + 25;

    auto button = [this](int id, const char* label, int top) {
        m_buttons[id] = speciesanalyses::place::Choice(this, id, QString::fromUtf8(label), 10, top, 168);
        connect(m_buttons[id], &QRadioButton::clicked, this, [this, id] { Click(id); });
    };
    Label(this, QStringLiteral("Species process status"), 10, 110, 154, 128, true);
    button(1000, "all species", 130);
    button(1001, "accepted species", 150);
    Label(this, QStringLiteral("Plot size"), 10, 190, 154, 208, true);
    button(2001, "1m² (1m x 1m) plots", 210);
    button(2002, "10m² plots", 230);
    button(2003, "100m² (10m x 10m) plots", 250);
    button(2004, "1000m² (20m x 50m) plots", 270);
    Label(this, QStringLiteral("Taxon attribute"), 170, 110, 360, 128, true);
    Label(this, QStringLiteral("Life cycle duration"), 170, 146, 360, 164, false, true);
    Label(this, QStringLiteral("Life form"), 170, 194, 360, 212, false, true);
    Label(this, QStringLiteral("Succulence"), 170, 322, 360, 340, false, true);
    for (int n = 0; n < 15; ++n) {
        const QString label = n == 9 ? QStringLiteral("life forms diverse")
                                     : QString::fromLatin1(speciesanalyses::kAttributeTexts[n]);
        m_boxes[3000 + n] = Box(this, 3000 + n, label, 170, AttributeTop(n), 360);
        connect(m_boxes[3000 + n], &QCheckBox::clicked, this,
                [this, n] { m_bAttributes[size_t(n)] = m_boxes[3000 + n]->isChecked(); });
    }
    setFixedSize(460, secondBottom + 380);
    m_bBuilt = true;
}

void CDialogCoverPerObs::OnInitDialog()
{
    setWindowTitle(m_strTitle);
    if (!m_bBuilt)
        BuildControls();
    Profile profile(QString::fromLatin1(CKAVROBaseApp::kProgramName));
    if (m_bShowPreview) {
        m_bPreview = m_strPreviewLabel == QLatin1String("Backup")
                     || profile.GetInt(m_strSection, QStringLiteral("Preview"), 1) != 0;
        m_pPreview->setChecked(m_bPreview);
    }
    int selection = profile.GetInt(m_strSection, QStringLiteral("Selection"), 0);
    if (selection > m_nObservatories - 1)
        selection = m_nObservatories - 1;
    m_pList->clear();
    for (int r = 0; m_pObservatories && r < m_nObservatories; ++r)
        m_pList->addItem(m_pObservatories->GetCellText(r, 0));
    if (m_nObservatories > 0)
        m_pList->setCurrentIndex(0);
    SelectObservatory(selection);
    m_buttons[1000]->setChecked(profile.GetInt(m_strSection, QStringLiteral("AllSpecies"), 1) != 0);
    m_buttons[1001]->setChecked(profile.GetInt(m_strSection, QStringLiteral("AcceptedSpecies"), 0) != 0);
    for (int i = 0; i < 4; ++i)
        m_buttons[kPlotIds[i]]->setChecked(
            profile.GetInt(m_strSection, QString::fromLatin1(kPlotKeys[i]), kPlotDefaults[i]) != 0);
    for (int n = 0; n < 15; ++n) {
        m_bAttributes[size_t(n)] = profile.GetInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(n), 1) != 0;
        m_boxes[3000 + n]->setChecked(m_bAttributes[size_t(n)]);
    }
}

void CDialogCoverPerObs::SelectObservatory(int row)
{
    if (!m_pObservatories || row < 0 || row >= m_nObservatories)
        return;
    m_nSelection = row;
    m_strSelectedText = m_pObservatories->GetCellText(row, 0);
    m_strSelectedID = m_pObservatories->GetCellText(row, 1);
    m_pList->setCurrentIndex(row);
}

void CDialogCoverPerObs::Click(int id)
{
    if (auto it = m_boxes.find(id); it != m_boxes.end()) {
        it->second->click();
        return;
    }
    if (id == 1485) {
        m_pPreview->click();
        return;
    }
    if (id == 1000 || id == 1001) {
        m_buttons[1000]->setChecked(id == 1000);
        m_buttons[1001]->setChecked(id == 1001);
        return;
    }
    for (int plot : kPlotIds)
        m_buttons[plot]->setChecked(plot == id);
}

bool CDialogCoverPerObs::OnOK()
{
    Profile profile(QString::fromLatin1(CKAVROBaseApp::kProgramName));
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview ? 1 : 0);
    for (int n = 0; n < 15; ++n)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(n), m_bAttributes[size_t(n)] ? 1 : 0);
    profile.WriteInt(m_strSection, QStringLiteral("Selection"), m_nSelection);
    profile.WriteInt(m_strSection, QStringLiteral("AllSpecies"), m_buttons[1000]->isChecked());
    profile.WriteInt(m_strSection, QStringLiteral("AcceptedSpecies"), m_buttons[1001]->isChecked());
    if (m_buttons[1000]->isChecked())
        m_nSpeciesLevel = 8;
    if (m_buttons[1001]->isChecked())
        m_nSpeciesLevel = 9;
    for (int i = 0; i < 4; ++i)
        profile.WriteInt(m_strSection, QString::fromLatin1(kPlotKeys[i]), m_buttons[kPlotIds[i]]->isChecked());
    m_nPlotSizeCode = -1;
    for (int i = 0; i < 4 && m_nPlotSizeCode < 0; ++i)
        if (m_buttons[kPlotIds[i]]->isChecked())
            m_nPlotSizeCode = i + 1;
    return true;
}
