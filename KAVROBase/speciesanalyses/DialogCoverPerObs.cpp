#include "DialogCoverPerObs.h"

#include "analyse/commands/AnalysisCommon.h"
#include "analyse/commands/DialogPlacement.h"

#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QComboBox>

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
    : CObservatoryDialogBase(parent)
{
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
    const int secondBottom = BuildObservatoryControls(60);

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
    if (!m_bBuilt)
        BuildControls();
    Profile profile;
    InitObservatoryControls(profile);
    if (m_bShowPreview && m_strPreviewCaption == QLatin1String("Backup")) {
        m_bPreview = 1;
        m_pPreview->setChecked(true);
    }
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
    Profile profile;
    SaveObservatoryControls(profile);
    for (int n = 0; n < 15; ++n)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(n), m_bAttributes[size_t(n)] ? 1 : 0);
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
