#include "DialogRichnessOfObs.h"

#include "analyse/commands/DialogPlacement.h"

#include "dialogs/Help.h"
#include "workspace/Workspace.h"
#include "platform/Profile.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace speciesanalyses::place;

struct ChoiceRow {
    int id;
    int code;
    const char* key;
    int defaultValue;
};

// In the order of the code table; groups: status, plot size, presentation, attribute, level.
const ChoiceRow kStatus[] = {{1000, 8, "AllSpecies", 1}, {1001, 9, "AcceptedSpecies", 0},
                             {1002, 10, "PercentageAcceptedSpecies", 0}};
// The order in which the first ticked size counts: 1 m², 10 m², 100 m², 1000 m², all plots.
const ChoiceRow kPlots[] = {{2001, 1, "1x1Plots", 0}, {2002, 2, "10m2Plots", 0}, {2003, 3, "10x10Plots", 0},
                            {2004, 4, "20x50Plots", 0}, {2005, 0, "AllPlots", 1}};
const ChoiceRow kPresentation[] = {{2010, 33, "TrueValues", 1}, {2011, 34, "NormalizedValues", 0}};
const ChoiceRow kAttributes[] = {
    {3001, 11, "AllLifeforms", 1},     {3002, 12, "Phanerophytes", 0},     {3003, 13, "Chamaephytes", 0},
    {3004, 14, "Geophytes", 0},        {3005, 15, "Hemicryptophytes", 0},  {3006, 16, "Therophytes_T_", 0},
    {3007, 17, "TherophytesPer", 0},   {3008, 18, "Annuals", 0},           {3009, 19, "Perennials", 0},
    {3010, 20, "LeafSuccSpecies", 0},  {3011, 21, "LeafSubSuccSpecies", 0}, {3012, 22, "LeafAllSuccSpecies", 0},
    {3013, 23, "ShootAllSuccSpecies", 0}, {3014, 24, "AllSucculentSpecies", 0}};
const ChoiceRow kLevels[] = {
    {4000, 25, "WorkNameTaxonLevels", 1}, {4001, 26, "IntraSpecTaxonLevels", 0}, {4002, 27, "SpeciesTaxonLevel", 0},
    {4003, 28, "GenusTaxonLevel", 0},     {4004, 29, "FamilyTaxonLevel", 0},     {4005, 30, "OrderTaxonLevel", 0},
    {4006, 31, "ClassTaxonLevel", 0},     {4007, 32, "PhylumTaxonLevel", 0}};

constexpr int kIdWorkNames = 4000, kIdIntraspecific = 4001, kIdAllSpecies = 1000, kIdAllAttributes = 3001;

template <size_t N>
bool InGroup(const ChoiceRow (&group)[N], int id)
{
    for (const ChoiceRow& r : group)
        if (r.id == id)
            return true;
    return false;
}

} // namespace

CDialogRichnessOfObs::CDialogRichnessOfObs(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    setFont(DialogFont());
    setFixedSize(520, 510);
    auto add = [this](int id, const char* text, int l, int t, int r) {
        m_choices[id] = speciesanalyses::place::Choice(this, id, QString::fromUtf8(text), l, t, r);
        connect(m_choices[id], &QRadioButton::clicked, this, [this, id] { Choose(id); });
    };
    Label(this, QStringLiteral("Species process status"), 10, 140, 155, 158, true);
    add(1000, "all species", 10, 160, 155);
    add(1001, "accepted species", 10, 180, 155);
    add(1002, "% accepted species", 10, 200, 155);
    Label(this, QStringLiteral("Plot size"), 10, 240, 155, 258, true);
    add(2005, "all plots", 10, 260, 155);
    add(2001, "1m² (1m x 1m) plots", 10, 280, 155);
    add(2002, "10m² plots", 10, 300, 155);
    add(2003, "100m² (10m x 10m) plots", 10, 320, 155);
    add(2004, "1000m² (20m x 50m) plots", 10, 340, 155);
    Label(this, QStringLiteral("Result presentation"), 10, 380, 155, 398, true);
    add(2010, "true values", 10, 400, 155);
    add(2011, "normalized values", 10, 420, 155);
    Label(this, QStringLiteral("Taxon attribute"), 160, 140, 350, 158, true);
    add(3001, "all attributes", 160, 160, 350);
    Label(this, QStringLiteral("Life cycle duration"), 160, 180, 350, 198, false, true);
    add(3008, "annuals", 160, 200, 350);
    add(3009, "perennials", 160, 220, 350);
    Label(this, QStringLiteral("Life form"), 160, 240, 350, 258, false, true);
    const char* lifeForms[] = {"phanerophytes", "chamaephytes", "geophytes", "hemicryptophytes", "therophytes (pure)",
                               "therophytes (perennial)"};
    for (int i = 0; i < 6; ++i)
        add(3002 + i, lifeForms[i], 160, 260 + 20 * i, 350);
    Label(this, QStringLiteral("Succulence"), 160, 380, 350, 398, false, true);
    const char* succulence[] = {"leaf succulent (pure)", "leaf subsucculent (pure)", "leaf succulent (all)",
                                "shoot succulent (all)", "succulent species (all)"};
    for (int i = 0; i < 5; ++i)
        add(3010 + i, succulence[i], 160, 400 + 20 * i, 500);
    Label(this, QStringLiteral("Taxon level"), 350, 140, 500, 158, true);
    const char* levels[] = {"phyla", "classes", "orders", "families", "genera", "species", "intraspecific level",
                            "work names"};
    for (int i = 0; i < 8; ++i)
        add(4007 - i, levels[i], 350, 160 + 20 * i, 500);

    m_pEntry = At<QLineEdit>(this, 1448, 10, 110, 180, 130);
    auto* ok = At<QPushButton>(this, 1, 350, 10, 410, 32);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = At<QPushButton>(this, 2, 350, 35, 410, 57);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pHelp = At<QPushButton>(this, 57670, 350, 60, 410, 82);
    m_pHelp->setText(QStringLiteral("Help"));
    connect(m_pHelp, &QPushButton::clicked, this, [this] { dlg::ShowHelpTopic(m_strHelpTopic); });
    m_pPreview = At<QCheckBox>(this, 1485, 350, 84, 430, 102);
}

CDialogRichnessOfObs::~CDialogRichnessOfObs() = default;

QRadioButton* CDialogRichnessOfObs::Choice(int id) const
{
    const auto it = m_choices.find(id);
    return it == m_choices.end() ? nullptr : it->second;
}

bool CDialogRichnessOfObs::Checked(int id) const
{
    const QRadioButton* b = Choice(id);
    return b && b->isChecked();
}

void CDialogRichnessOfObs::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    if (auto* info = findChild<QLabel*>(QStringLiteral("1098")); !info) {
        auto* label = Label(this, m_strInfo, 10, 10, 347, 110);
        label->setObjectName(QStringLiteral("1098"));
        label->setWordWrap(true);
    }
    Profile profile;
    m_strEntry = profile.GetString(m_strSection, QStringLiteral("Entry"));
    m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
    auto read = [&](const ChoiceRow* rows, size_t n) {
        for (size_t i = 0; i < n; ++i)
            Choice(rows[i].id)->setChecked(profile.GetInt(m_strSection, QString::fromLatin1(rows[i].key),
                                                          rows[i].defaultValue) != 0);
    };
    read(kStatus, std::size(kStatus));
    read(kPlots, std::size(kPlots));
    read(kPresentation, std::size(kPresentation));
    read(kAttributes, std::size(kAttributes));
    read(kLevels, std::size(kLevels));
    m_nStatus = Checked(1000) ? 8 : Checked(1001) ? 9 : Checked(1002) ? 10 : m_nStatus;
    UpdateWorkNames();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pPreview->setText(m_strPreviewCaption);
    m_pPreview->setVisible(m_bShowPreview != 0);
    ToControls();
}

void CDialogRichnessOfObs::ToControls()
{
    m_pEntry->setText(m_strEntry);
    m_pPreview->setChecked(m_bPreview != 0);
}

void CDialogRichnessOfObs::UpdateWorkNames()
{
    const bool available = Checked(kIdAllSpecies) && Checked(kIdAllAttributes);
    QRadioButton* workNames = Choice(kIdWorkNames);
    workNames->setEnabled(available);
    if (!available && workNames->isChecked()) {
        workNames->setChecked(false);
        Choice(kIdIntraspecific)->setChecked(true);
    }
}

void CDialogRichnessOfObs::Choose(int id)
{
    auto exclusive = [this, id](const ChoiceRow* rows, size_t n) {
        for (size_t i = 0; i < n; ++i)
            Choice(rows[i].id)->setChecked(rows[i].id == id);
    };
    if (InGroup(kStatus, id))
        exclusive(kStatus, std::size(kStatus));
    else if (InGroup(kPlots, id))
        exclusive(kPlots, std::size(kPlots));
    else if (InGroup(kPresentation, id))
        exclusive(kPresentation, std::size(kPresentation));
    else if (InGroup(kAttributes, id))
        exclusive(kAttributes, std::size(kAttributes));
    else if (InGroup(kLevels, id))
        exclusive(kLevels, std::size(kLevels));
    UpdateWorkNames();
}

bool CDialogRichnessOfObs::OnOK()
{
    Profile profile;
    auto write = [&](const ChoiceRow* rows, size_t n) {
        for (size_t i = 0; i < n; ++i)
            profile.WriteInt(m_strSection, QString::fromLatin1(rows[i].key), Checked(rows[i].id) ? 1 : 0);
    };
    write(kStatus, std::size(kStatus));
    write(kPlots, std::size(kPlots));
    write(kPresentation, std::size(kPresentation));
    write(kAttributes, std::size(kAttributes));
    write(kLevels, std::size(kLevels));
    for (const ChoiceRow& r : kStatus)
        if (Checked(r.id))
            m_nStatus = r.code;
    m_nPlotSize = -1;
    for (const ChoiceRow& r : kPlots)
        if (m_nPlotSize < 0 && Checked(r.id))
            m_nPlotSize = r.code;
    m_nAttribute = -1;
    for (const ChoiceRow& r : kAttributes)
        if (Checked(r.id))
            m_nAttribute = r.code;
    m_nLevel = -1;
    for (const ChoiceRow& r : kLevels)
        if (Checked(r.id))
            m_nLevel = r.code;
    m_nPresentation = -1;
    for (const ChoiceRow& r : kPresentation)
        if (m_nPresentation < 0 && Checked(r.id))
            m_nPresentation = r.code;
    m_strEntry = m_pEntry->text();
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    profile.WriteString(m_strSection, QStringLiteral("Entry"), m_strEntry);
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    return true;
}
