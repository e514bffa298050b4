#include "DialogRichnessPerObs.h"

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
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    setFont(DialogFont());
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
    const int y = m_nListTop > 0 ? m_nListTop : 100;
    auto* info = Label(this, m_strInfo, 10, 10, 367, m_nListTop > 0 ? y + 10 : 110);
    info->setWordWrap(true);
    auto* ok = At<QPushButton>(this, 1, 370, 10, 430, 32);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = At<QPushButton>(this, 2, 370, 35, 430, 57);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const bool help = !m_strHelpTopic.isEmpty();
    const int helpTop = help ? 60 : 35;
    auto* helpButton = At<QPushButton>(this, 57670, 370, helpTop, 430, helpTop + 22);
    helpButton->setText(QStringLiteral("Help"));
    helpButton->setVisible(help);
    connect(helpButton, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    const int previewTop = help ? helpTop + 25 : helpTop;
    m_pPreview = Box(this, 1485, m_strPreviewCaption, 370, previewTop, 450, 18);
    m_pPreview->setVisible(m_bShowPreview != 0);
    connect(m_pPreview, &QCheckBox::clicked, this, [this] { m_bPreview = m_pPreview->isChecked() ? 1 : 0; });
    m_pList = At<QComboBox>(this, 1041, 10, y, 180, y + 22);
    m_pList->setEditable(true);
    Label(this, m_strLabelOne, 182, y + 3, 210, y + 20);
    const bool second = !m_strLabelTwo.isEmpty();
    QLabel* two = second ? Label(this, m_strLabelTwo, 10, y + 25, 365, y + 45) : Label(this, QString(), 10, y, 365, y + 25);
    two->setVisible(second);
    const int secondBottom = second ? y + 45 : y + 25;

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

    Label(this, QStringLiteral("Taxon attribute"), 170, 110, 360, 128, true);
    Label(this, QStringLiteral("Life cycle duration"), 170, 146, 360, 164, false, true);
    Label(this, QStringLiteral("Life form"), 170, 194, 360, 212, false, true);
    Label(this, QStringLiteral("Succulence"), 170, 322, 360, 340, false, true);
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
    connect(m_pList, qOverload<int>(&QComboBox::activated), this, [this](int row) { SelectObservatory(row); });
    setFixedSize(460, secondBottom + 380);
    m_bBuilt = true;
}

void CDialogRichnessPerObs::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    if (!m_bBuilt)
        BuildControls();
    Profile profile(QString::fromLatin1(CKAVROBaseApp::kProgramName));
    if (m_bShowPreview) {
        m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
        m_pPreview->setChecked(m_bPreview != 0);
    }
    int selection = profile.GetInt(m_strSection, QStringLiteral("Selection"), 0);
    if (selection > m_nObservatories - 1)
        selection = m_nObservatories - 1;
    m_pList->clear();
    for (int r = 0; m_pObservatories && r < m_nObservatories; ++r)
        m_pList->addItem(m_pObservatories->GetCellText(r, 0));
    SelectObservatory(selection);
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

void CDialogRichnessPerObs::SelectObservatory(int row)
{
    if (!m_pObservatories || row < 0 || row >= m_nObservatories)
        return;
    m_nSelection = row;
    m_strSelectedText = m_pObservatories->GetCellText(row, 0);
    m_strSelectedID = m_pObservatories->GetCellText(row, 1);
    m_pList->setCurrentIndex(row);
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
    Profile profile(QString::fromLatin1(CKAVROBaseApp::kProgramName));
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    for (int p = 0; p < 15; ++p)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateIndicator%1").arg(p), m_bAttributes[size_t(p)]);
    for (int p = 0; p < 8; ++p)
        profile.WriteInt(m_strSection, QStringLiteral("CheckBoxStateLevel%1").arg(p), m_bLevels[size_t(p)]);
    profile.WriteInt(m_strSection, QStringLiteral("Selection"), m_nSelection);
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
