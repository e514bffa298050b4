#include "DialogRichnessPerObs.h"

#include "analyse/commands/AnalysisCommon.h"
#include "analyse/commands/DialogPlacement.h"

#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QComboBox>

namespace {

using namespace speciesanalyses::place;

constexpr int kStatusIds[] = {1000, 1001, 1002};
constexpr int kStatusCodes[] = {8, 9, 10};
const char* const kStatusKeys[] = {"AllSpecies", "AcceptedSpecies", "PercentageAcceptedSpecies"};
// The order in which the first ticked size counts.
constexpr int kPlotIds[] = {2001, 2002, 2003, 2004, 2005};
constexpr int kPlotCodes[] = {1, 2, 3, 4, 0};
const char* const kPlotKeys[] = {"1x1Plots", "10m2Plots", "10x10Plots", "20x50Plots", "AllPlots"};
constexpr int kIdWorkNames = 4007;

int AttributeTop(int p)
{
    return p == 0 ? 131 : p <= 2 ? 147 + 16 * p : p <= 9 ? 163 + 16 * p : 179 + 16 * p;
}

} // namespace

CDialogRichnessPerObs::CDialogRichnessPerObs(QWidget* parent)
    : CObservatoryDialogBase(parent)
{
}

CDialogRichnessPerObs::~CDialogRichnessPerObs() = default;

QWidget* CDialogRichnessPerObs::Control(int id) const
{
    if (auto it = m_choices.find(id); it != m_choices.end())
        return it->second;
    if (auto it = m_boxes.find(id); it != m_boxes.end())
        return it->second;
    return id == 1041 ? static_cast<QWidget*>(m_pList) : id == 1485 ? m_pPreview : nullptr;
}

bool CDialogRichnessPerObs::Checked(int id) const
{
    if (auto it = m_choices.find(id); it != m_choices.end())
        return it->second->isChecked();
    return false;
}

void CDialogRichnessPerObs::BuildControls()
{
    const int secondBottom = BuildObservatoryControls(35);

    auto choice = [this](int id, const char* text, int top) {
        m_choices[id] = speciesanalyses::place::Choice(this, id, QString::fromUtf8(text), 10, top, 168);
        connect(m_choices[id], &QRadioButton::clicked, this, [this, id] { Click(id); });
    };
    Label(this, QStringLiteral("Species process status"), 10, 110, 165, 128, true);
    choice(1000, "all species", 130);
    choice(1001, "accepted species", 150);
    choice(1002, "% accepted species", 170);
    m_choices[1002]->setVisible(m_bOfferPercentAccepted);
    Label(this, QStringLiteral("Plot size"), 10, 210, 165, 228, true);
    const int sizeTop = m_bOfferAllPlots ? 250 : 230;
    choice(2005, "all plots", 230);
    m_choices[2005]->setVisible(m_bOfferAllPlots);
    choice(2001, "1m² (1m x 1m) plots", sizeTop);
    choice(2002, "10m² plots", sizeTop + 20);
    choice(2003, "100m² (10m x 10m) plots", sizeTop + 40);
    choice(2004, "1000m² (20m x 50m) plots", sizeTop + 60);
    const int presentationTop = m_bOfferAllPlots ? 350 : 330;
    auto* presentation = Label(this, QStringLiteral("Result presentation"), 10, presentationTop, 165, presentationTop + 18, true);
    presentation->setVisible(m_bOfferPresentation);
    choice(2010, "true values", presentationTop + 20);
    choice(2011, "normalized values", presentationTop + 40);
    m_choices[2010]->setVisible(m_bOfferPresentation);
    m_choices[2011]->setVisible(m_bOfferPresentation);

    // The attribute column's labels end where its check boxes end, before the level column.
    Label(this, QStringLiteral("Taxon attribute"), 170, 110, 338, 128, true);
    Label(this, QStringLiteral("Life cycle duration"), 170, 146, 338, 164, false, true);
    Label(this, QStringLiteral("Life form"), 170, 194, 338, 212, false, true);
    Label(this, QStringLiteral("Succulence"), 170, 322, 338, 340, false, true);
    for (int p = 0; p < 15; ++p) {
        const QString text = p == 9 ? QStringLiteral("life forms diverse")
                                    : QString::fromLatin1(speciesanalyses::kAttributeTexts[p]);
        const int id = 3000 + p;
        m_boxes[id] = Box(this, id, text, 170, AttributeTop(p), 338);
        connect(m_boxes[id], &QCheckBox::clicked, this, [this, p] {
            m_bAttributes[size_t(p)] = m_boxes[3000 + p]->isChecked() ? 1 : 0;
            UpdateWorkNames();
        });
    }
    Label(this, QStringLiteral("Taxon level"), 340, 110, 440, 128, true);
    for (int p = 0; p < 8; ++p) {
        const int id = 4000 + p;
        m_boxes[id] = Box(this, id, QString::fromLatin1(speciesanalyses::kLevelTexts[p]), 340, 131 + 16 * p, 455);
        connect(m_boxes[id], &QCheckBox::clicked, this,
                [this, p] { m_bLevels[size_t(p)] = m_boxes[4000 + p]->isChecked() ? 1 : 0; });
    }
    setFixedSize(460, secondBottom + 380);
    m_bBuilt = true;
}

void CDialogRichnessPerObs::OnInitDialog()
{
    if (!m_bBuilt)
        BuildControls();
    Profile profile;
    InitObservatoryControls(profile);
    for (int i = 0; i < 3; ++i)
        m_choices[kStatusIds[i]]->setChecked(profile.GetInt(m_strSection, QString::fromLatin1(kStatusKeys[i]), i == 0) != 0);
    for (int i = 0; i < 5; ++i) {
        int defaultValue = 0;
        if (kPlotIds[i] == 2005)
            defaultValue = m_bOfferAllPlots ? 1 : 0;
        if (kPlotIds[i] == 2003)
            defaultValue = m_bOfferAllPlots ? 0 : 1;
        m_choices[kPlotIds[i]]->setChecked(profile.GetInt(m_strSection, QString::fromLatin1(kPlotKeys[i]), defaultValue) != 0);
    }
    m_choices[2010]->setChecked(profile.GetInt(m_strSection, QStringLiteral("TrueValues"), 1) != 0);
    m_choices[2011]->setChecked(profile.GetInt(m_strSection, QStringLiteral("NormalizedValues"), 0) != 0);
    for (int i = 0; i < 3; ++i)
        if (m_choices[kStatusIds[i]]->isChecked()) {
            m_nStatus = kStatusCodes[i];
            break;
        }
    for (int p = 0; p < 15; ++p) {
        m_bAttributes[size_t(p)] = profile.GetInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(p), 1) != 0;
        m_boxes[3000 + p]->setChecked(m_bAttributes[size_t(p)] != 0);
    }
    for (int p = 0; p < 8; ++p) {
        m_bLevels[size_t(p)] = profile.GetInt(m_strSection, QStringLiteral("CheckBoxStateLevel%1").arg(p), 1) != 0;
        m_boxes[4000 + p]->setChecked(m_bLevels[size_t(p)] != 0);
    }
    UpdateWorkNames();
}

void CDialogRichnessPerObs::UpdateWorkNames()
{
    const bool available = m_choices[1000]->isChecked() && m_bAttributes[0];
    QCheckBox* workNames = m_boxes[kIdWorkNames];
    if (available) {
        workNames->setEnabled(true);
        return;
    }
    workNames->setEnabled(false);
    workNames->setChecked(false);
    m_bLevels[7] = 0;
}

void CDialogRichnessPerObs::Click(int id)
{
    if (auto it = m_boxes.find(id); it != m_boxes.end()) {
        it->second->click();
        return;
    }
    auto exclusive = [this, id](std::initializer_list<int> group) {
        bool in = false;
        for (int g : group)
            in = in || g == id;
        if (in)
            for (int g : group)
                m_choices[g]->setChecked(g == id);
        return in;
    };
    if (exclusive({1000, 1001, 1002})) {
        UpdateWorkNames();
        return;
    }
    if (!exclusive({2001, 2002, 2003, 2004, 2005}))
        exclusive({2010, 2011});
}

bool CDialogRichnessPerObs::OnOK()
{
    Profile profile;
    SaveObservatoryControls(profile);
    for (int p = 0; p < 15; ++p)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(p), m_bAttributes[size_t(p)]);
    for (int p = 0; p < 8; ++p)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateLevel%1").arg(p), m_bLevels[size_t(p)]);
    for (int i = 0; i < 3; ++i)
        profile.WriteInt(m_strSection, QString::fromLatin1(kStatusKeys[i]), m_choices[kStatusIds[i]]->isChecked());
    for (int i = 0; i < 5; ++i)
        profile.WriteInt(m_strSection, QString::fromLatin1(kPlotKeys[i]), m_choices[kPlotIds[i]]->isChecked());
    profile.WriteInt(m_strSection, QStringLiteral("TrueValues"), m_choices[2010]->isChecked());
    profile.WriteInt(m_strSection, QStringLiteral("NormalizedValues"), m_choices[2011]->isChecked());
    for (int i = 0; i < 3; ++i)
        if (m_choices[kStatusIds[i]]->isChecked())
            m_nStatus = kStatusCodes[i];
    m_nPlotSize = -1;
    for (int i = 0; i < 5 && m_nPlotSize < 0; ++i)
        if (m_choices[kPlotIds[i]]->isChecked())
            m_nPlotSize = kPlotCodes[i];
    m_nPresentation = m_choices[2010]->isChecked() ? 33 : m_choices[2011]->isChecked() ? 34 : -1;
    return true;
}
