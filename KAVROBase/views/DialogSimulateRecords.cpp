#include "DialogSimulateRecords.h"

#include "platform/Host.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kSpins[3] = {1716, 1452, 1453};
constexpr int kEdits[3] = {1449, 1450, 1451};
constexpr int kSliders[5] = {1709, 1710, 1712, 1711, 1713};
const char* const kSliderCaptions[5] = {"Proportion of 'sp.' per genus", "Proportion of 'cf.' per genus",
                                        "Proportion of 'cf.' per epithet", "Proportion of subspecies per species",
                                        "Proportion of varieties per species"};
const char* const kCountCaptions[3] = {"Epithets per genus (max)", "Subspecies per species (max)",
                                       "Varieties per species (max)"};

// Dialog units of the 8-point font: 3/2 pixel across, 13/8 pixel down.
QRect Units(int x, int y, int w, int h)
{
    return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8);
}

template <class W>
W* Place(QWidget* parent, int id, const QRect& r)
{
    auto* w = new W(parent);
    if (id)
        w->setObjectName(QString::number(id));
    w->setGeometry(r);
    return w;
}

} // namespace

CDialogSimulateRecords::CDialogSimulateRecords(QWidget* parent) : ui::DialogBase(parent) {}

CDialogSimulateRecords::~CDialogSimulateRecords() = default;

void CDialogSimulateRecords::OnInitDialog()
{
    setWindowTitle(m_Title);
    if (!m_built)
        Build();
    ToControls();
}

void CDialogSimulateRecords::Build()
{
    m_built = true;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    auto* ok = Place<QPushButton>(this, ui::kIdOk, Units(261, 7, 50, 14));
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogSimulateRecords::accept);
    auto* cancel = Place<QPushButton>(this, ui::kIdCancel, Units(261, 24, 50, 14));
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &CDialogSimulateRecords::reject);
    m_pHeading = Place<QLabel>(this, 1095, Units(10, 7, 250, 43));
    m_pHeading->setWordWrap(true);
    m_pHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pNameCount = Place<QLineEdit>(this, 1448, Units(7, 53, 94, 12));
    m_pInfo = Place<QLabel>(this, 1098, Units(9, 66, 302, 11));
    const int tops[3] = {85, 105, 126};
    for (int i = 0; i < 3; ++i) {
        m_pCounts[i] = Place<QLineEdit>(this, kEdits[i], Units(7, tops[i], 35, 14));
        m_pCounts[i]->setAlignment(Qt::AlignRight);
        // The up-down control keeps its default range, 100 down to 0: its upper half
        // moves toward 0 and reports -1 (a count raised), the lower +1.
        auto* up = Place<QToolButton>(this, kSpins[i], Units(42, tops[i], 11, 7));
        up->setArrowType(Qt::UpArrow);
        connect(up, &QToolButton::clicked, this, [this, i] { Step(kSpins[i], -1); });
        auto* down = Place<QToolButton>(this, 0, Units(42, tops[i] + 7, 11, 7));
        down->setArrowType(Qt::DownArrow);
        connect(down, &QToolButton::clicked, this, [this, i] { Step(kSpins[i], 1); });
        auto* caption = Place<QLabel>(this, 0, Units(55, tops[i] + 2, 200, 10));
        caption->setText(QString::fromLatin1(kCountCaptions[i]));
    }
    const int sliderTops[5] = {153, 183, 213, 245, 275};
    for (int i = 0; i < 5; ++i) {
        auto* caption = Place<QLabel>(this, 0, Units(7, sliderTops[i] - 11, 304, 10));
        caption->setText(QString::fromLatin1(kSliderCaptions[i]));
        m_pSliders[i] = Place<QSlider>(this, kSliders[i], Units(7, sliderTops[i], 304, 16));
        m_pSliders[i]->setOrientation(Qt::Horizontal);
        m_pSliders[i]->setRange(0, 100);
        m_pSliders[i]->setTickPosition(QSlider::TicksBelow);
        m_pSliders[i]->setTickInterval(10);
    }
    resize(Units(0, 0, 320, 298).size());
}

void CDialogSimulateRecords::ToControls()
{
    if (!m_built)
        return;
    m_pHeading->setText(m_Heading);
    m_pInfo->setText(m_Info);
    m_pNameCount->setText(m_NameCount);
    const int counts[3] = {m_EpiPerGenus, m_SspPerSpecies, m_VarPerSpecies};
    for (int i = 0; i < 3; ++i)
        m_pCounts[i]->setText(QString::number(counts[i]));
    const int proportions[5] = {m_GenusSpProportion, m_GenusCfProportion, m_EpithetCfProportion, m_SspProportion,
                                m_VarProportion};
    for (int i = 0; i < 5; ++i)
        m_pSliders[i]->setValue(std::clamp(proportions[i], 0, 100));
}

bool CDialogSimulateRecords::OnOK()
{
    int* counts[3] = {&m_EpiPerGenus, &m_SspPerSpecies, &m_VarPerSpecies};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = m_pCounts[i]->text().trimmed().toInt(&ok);
        if (!ok) {
            ui::Message(QStringLiteral("Please enter an integer."));
            m_pCounts[i]->setFocus();
            return false;
        }
        *counts[i] = v;
    }
    m_NameCount = m_pNameCount->text();
    int* proportions[5] = {&m_GenusSpProportion, &m_GenusCfProportion, &m_EpithetCfProportion, &m_SspProportion,
                           &m_VarProportion};
    for (int i = 0; i < 5; ++i)
        *proportions[i] = m_pSliders[i]->value();
    return true;
}

void CDialogSimulateRecords::Step(int spinId, int delta)
{
    int* value = spinId == 1716 ? &m_EpiPerGenus : spinId == 1452 ? &m_SspPerSpecies : &m_VarPerSpecies;
    const int lower = spinId == 1716 ? 1 : 0;
    *value = delta > 0 ? std::max(lower, *value - 1) : *value + 1;
    ToControls();
}
