#include "DialogSpeciesAreal.h"

#include "workspace/Workspace.h"
#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CDialogSpeciesAreal::CDialogSpeciesAreal(QWidget* parent)
    : CDialogWithOptions(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_btnHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Infotext"));
    m_pInfo->setWordWrap(true);
    m_pInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pInfo->setMinimumSize(410, 125);
    MakeOptionBoxes(3);

    connect(ok, &QPushButton::clicked, this, &CDialogSpeciesAreal::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogSpeciesAreal::reject);
    connect(m_btnHelp, &QPushButton::clicked, this, [] { dlg::ShowHelpTopic(QString()); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfo, 0, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_btnHelp);
    buttons->addSpacing(8);
    buttons->addWidget(m_pPreview);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 1);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(m_pCheck[i], 1 + i, 0, 1, 2);
    grid->setRowStretch(0, 1);
}

CDialogSpeciesAreal::~CDialogSpeciesAreal() = default;

void CDialogSpeciesAreal::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    ShowOptionBoxes();
    LabelOptionBoxes();
    m_btnHelp->setVisible(m_nHelpId >= 0);
    ToControls();
}

void CDialogSpeciesAreal::ToControls()
{
    m_pInfo->setText(m_strInfo);
    MarkOptionBoxes();
}

bool CDialogSpeciesAreal::OnOK()
{
    ReadOptionBoxes();
    return true;
}

bool AskSpeciesAreaOptions(bool& preview, bool& diagram, bool& squares)
{
    const QString section = QStringLiteral("CIndividualsSpeciesAreaRelationship");
    Profile profile;
    const auto flag = [&](const char* key) {
        return profile.GetString(section, QString::fromLatin1(key), QStringLiteral("true")) == QLatin1String("true");
    };
    CDialogSpeciesAreal dlg;
    dlg.m_strCaption = QStringLiteral("Species-area relationship");
    dlg.m_strInfo = QStringLiteral("The function calculates values for a species-area relationship. "
                                   "Output is a list with five columns:\n"
                                   "\tp\tPlot number as first part of a releve.\n"
                                   "\td\tDate as second part of a releve.\n"
                                   "\tn\tThe area consists of n cells\n"
                                   "\ta\tArea-ID within the sequence of areas of n cells.\n"
                                   "\ts\tNumber of species within the area.\n"
                                   "The current filter will be considered.\n"
                                   "Do you really want this now?");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = flag("Preview");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Diagram (else table)");
    dlg.m_bCheckOne = flag("Diagram");
    dlg.m_bShowCheckTwo = true;
    dlg.m_strCheckTwo = QStringLiteral(
        "Square-cut subgrids only (else compact rectangles included: 1x2,2x1,..,3x6,6x3,..,4x5,5x4,..,4x6,6x4)");
    dlg.m_bCheckTwo = flag("Squares");
    dlg.m_bShowCheckThree = false;
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    preview = dlg.m_bPreview != 0;
    diagram = dlg.m_bCheckOne != 0;
    squares = dlg.m_bCheckTwo != 0;
    const auto text = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    profile.WriteString(section, QStringLiteral("Preview"), text(preview));
    profile.WriteString(section, QStringLiteral("Diagram"), text(diagram));
    profile.WriteString(section, QStringLiteral("Squares"), text(squares));
    return true;
}
