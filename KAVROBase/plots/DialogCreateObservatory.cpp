#include "DialogCreateObservatory.h"

#include "workspace/Workspace.h"

#include "dao/Error.h"
#include "functions/RechenFunktionen.h"
#include "numbers/NumberTheory.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/ObservatoriesSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("CreateObs");
constexpr int kIdAddRow = 1000, kIdRemoveRow = 1001, kIdHelp = 57670, kIdObservatories = 1009,
              kIdAnchor = 1010, kIdWE = 1011, kIdNS = 1012, kIdLatitude = 1013, kIdLongitude = 1014,
              kIdFirstPlot = 1015;

template <class W>
W* Place(QWidget* parent, int id, int l, int t, int r, int b)
{
    auto* w = new W(parent);
    if (id)
        w->setObjectName(QString::number(id));
    w->setGeometry(l, t, r - l, b - t);
    return w;
}

QLabel* Label(QWidget* parent, int id, const QString& text, int l, int t, int r, int b)
{
    auto* w = Place<QLabel>(parent, id, l, t, r, b);
    w->setText(text);
    return w;
}

double Number(const QString& text)
{
    return CRechenFunktionen::TextToDouble(text.trimmed());
}

void SelectLast(QComboBox* list)
{
    list->setCurrentIndex(list->count() - 1);
}

} // namespace

CDialogCreateObservatory::CDialogCreateObservatory(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Title"));
    move(50, 50);
}

CDialogCreateObservatory::~CDialogCreateObservatory() = default;

QString CDialogCreateObservatory::Key(const char* stem, int row)
{
    return QString::fromLatin1(stem) + (row < 10 ? num::Format("%02d", row) : QString::number(row));
}

QStringList CDialogCreateObservatory::DivisorEntries(double x)
{
    if (x != std::floor(x) || x <= 1.0 || x > 2147483647.0)
        return {num::Format("%g", x)};
    const auto b = static_cast<int32_t>(x);
    numbers::IntArray exponents, bases, divisors;
    numbers::PrimeFactors(b, exponents, bases);
    numbers::ListDivisors(exponents, bases, divisors);
    std::sort(divisors.begin(), divisors.end());
    divisors.erase(std::unique(divisors.begin(), divisors.end()), divisors.end());
    const int width = int(QString::number(b).size());
    QStringList entries;
    for (int32_t d : divisors)
        entries << QString::number(d).rightJustified(width, u' ');
    return entries;
}

void CDialogCreateObservatory::FillSizeList(QComboBox* list, double x)
{
    list->clear();
    list->addItems(DivisorEntries(x));
}

void CDialogCreateObservatory::BuildFixedControls()
{
    // The pixel positions were measured in the dialogs' 8-point sans serif.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_pIntro = Label(this, 1098, m_Intro, 10, 10, 550, 88);
    m_pIntro->setWordWrap(true);
    m_pIntro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto button = [this](int id, const QString& text, int t) {
        auto* b = Place<QPushButton>(this, id, id == kIdAddRow || id == kIdRemoveRow ? 570 : 660, t,
                                     id == kIdAddRow || id == kIdRemoveRow ? 650 : 740, t + 22);
        b->setText(text);
        b->setAutoDefault(false);
        return b;
    };
    connect(button(kIdAddRow, QStringLiteral("Add row"), 10), &QPushButton::clicked, this, [this] { AddRow(); });
    connect(button(kIdRemoveRow, QStringLiteral("Remove row"), 35), &QPushButton::clicked, this,
            [this] { RemoveRow(); });
    QPushButton* ok = button(ui::kIdOk, QStringLiteral("OK"), 10);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogCreateObservatory::accept);
    connect(button(ui::kIdCancel, QStringLiteral("Cancel"), 35), &QPushButton::clicked, this,
            &CDialogCreateObservatory::reject);
    connect(button(kIdHelp, QStringLiteral("Help"), 60), &QPushButton::clicked, this, [] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(QStringLiteral("Observatories.htm"));
    });
    Label(this, 1002, QStringLiteral("Observatory ID"), 10, 90, 90, 122);
    Label(this, 1003, QStringLiteral("Length(north-south) [m]"), 92, 90, 207, 122);
    // The anchor point takes six pixels of the west-east length for "North-West-Corner".
    Label(this, 1004, QStringLiteral("Length(west-east) [m]"), 209, 90, 318, 122);
    Label(this, 1005, QStringLiteral("Anchor point"), 320, 90, 443, 122);
    Label(this, 1006, QStringLiteral("Latitude [Decimal degree]"), 445, 90, 566, 122);
    Label(this, 1007, QStringLiteral("Longitude [Decimal degree]"), 568, 90, 698, 122);
    Label(this, 1008, QStringLiteral("First plot number"), 700, 90, 790, 122);
    // The captions wrap onto two lines above their fields.
    for (int id = 1002; id <= 1008; ++id)
        if (auto* caption = findChild<QLabel*>(QString::number(id))) {
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
    m_pObservatories = Place<QComboBox>(this, kIdObservatories, 10, 125, 90, 145);
    connect(m_pObservatories, &QComboBox::activated, this, [this](int i) { m_ObsID = m_pObservatories->itemText(i); });
    auto edit = [this](int id, int l, int r) {
        auto* e = Place<QLineEdit>(this, id, l, 126, r, 146);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        return e;
    };
    m_pNS = edit(kIdNS, 92, 207);
    m_pWE = edit(kIdWE, 209, 318);
    m_pAnchor = Place<QComboBox>(this, kIdAnchor, 320, 125, 443, 145);
    m_pAnchor->addItem(QStringLiteral("North-West-Corner"));
    m_pLatitude = edit(kIdLatitude, 445, 566);
    m_pLongitude = edit(kIdLongitude, 568, 698);
    m_pFirstPlot = edit(kIdFirstPlot, 700, 780);
}

void CDialogCreateObservatory::OnInitDialog()
{
    setWindowTitle(m_Title);
    if (m_built)
        return;   // a second run of the same object keeps its controls
    m_built = true;
    BuildFixedControls();
    Profile profile;
    m_ObsID = profile.GetString(kSection, "ObsNumber", "unknown");
    try {
        CObservatoriesSet set;
        set.Open();
        CStammDatenFunktionen::FillComboWithTerms(m_pObservatories, &set);
        set.Close();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    int index = m_pObservatories->findText(m_ObsID, Qt::MatchExactly);
    if (index < 0)
        index = m_pObservatories->findText(QStringLiteral("unknown"), Qt::MatchExactly);
    if (index < 0) {
        CStammDatenFunktionen::EnsureDefaultRecords();
        index = m_pObservatories->findText(QStringLiteral("unknown"), Qt::MatchExactly);
    }
    if (index < 0) {
        ui::Message(QStringLiteral("Error 281987: Something wrong with the observatory ID."));
        index = 0;
    }
    m_pObservatories->setCurrentIndex(index);
    m_ObsID = m_pObservatories->currentText();
    m_NSLength = Number(profile.GetString(kSection, "NSLength", "0.0"));
    m_pNS->setText(num::Format("%0.0f", m_NSLength));
    m_WELength = Number(profile.GetString(kSection, "WELength", "0.0"));
    m_pWE->setText(num::Format("%0.0f", m_WELength));
    m_AnchorPoint = profile.GetInt(kSection, "AnchorPoint", 0);
    m_pAnchor->setCurrentIndex(m_AnchorPoint);
    const QString lat = profile.GetString(kSection, "Latitude", "0.0");
    const QString lon = profile.GetString(kSection, "Longitude", "0.0");
    m_Latitude = Number(lat);
    m_Longitude = Number(lon);
    m_pLatitude->setText(lat);
    m_pLongitude->setText(lon);
    m_FirstPlotNumber = profile.GetString(kSection, "FirstPlotNumber", "0");
    m_pFirstPlot->setText(m_FirstPlotNumber);
    const int rows = profile.GetInt(kSection, "FieldsCount", 0);
    for (int n = 1; n <= rows; ++n) {
        AddRow();
        const int i = n - 1;
        m_rows[i].shape->setCurrentIndex(profile.GetInt(kSection, Key("Field", n), 0));
        m_rows[i].we->setCurrentIndex(profile.GetInt(kSection, Key("LengthWE", n), 0));
        m_RowWELengths[i] = m_rows[i].we->currentText();
        m_rows[i].ns->setCurrentIndex(profile.GetInt(kSection, Key("LengthNS", n), 0));
        m_RowNSLengths[i] = m_rows[i].ns->currentText();
        FillRankList(i);
        const int rank = std::min(profile.GetInt(kSection, Key("UpToRank", n), 0), m_rows[i].rank->count() - 1);
        m_rows[i].rank->setCurrentIndex(rank);
        m_RowRanks[i] = m_rows[i].rank->currentText();
    }
    Resize();
}

void CDialogCreateObservatory::ToControls()
{
    if (!m_built)
        return;
    const int index = m_pObservatories->findText(m_ObsID, Qt::MatchExactly);
    if (index >= 0)
        m_pObservatories->setCurrentIndex(index);
    m_pNS->setText(num::Format("%g", m_NSLength));
    m_pWE->setText(num::Format("%g", m_WELength));
    m_pLatitude->setText(num::Format("%.9g", m_Latitude));
    m_pLongitude->setText(num::Format("%.9g", m_Longitude));
    m_pFirstPlot->setText(m_FirstPlotNumber);
}

void CDialogCreateObservatory::Resize()
{
    resize(800, 160 + 25 * m_RowCount);
}

void CDialogCreateObservatory::AddRow()
{
    ++m_RowCount;
    const int n = m_RowCount;
    const int y = 25 * n + 130;
    Row r;
    r.level = Label(this, n + 1999, QStringLiteral("Subunit level ") + num::Format("%d", n), 10, y + 4, 86, y + 25);
    r.shape = Place<QComboBox>(this, n + 2099, 91, y, 151, y + 25);
    r.shape->addItem(QStringLiteral("lapped"));
    r.shape->setCurrentIndex(0);
    r.nsLabel = Label(this, n + 2499, QStringLiteral("Length (north-south)"), 156, y + 4, 258, y + 25);
    r.ns = Place<QComboBox>(this, n + 2399, 263, y, 323, y + 25);
    r.weLabel = Label(this, n + 2299, QStringLiteral("Length (west-east)"), 328, y + 4, 428, y + 25);
    r.we = Place<QComboBox>(this, n + 2199, 445, y, 505, y + 25);
    r.rankLabel = Label(this, n + 2599, n == 1 ? QStringLiteral("Up to rank") : QStringLiteral("Number of plots"),
                        510, y + 4, 590, y + 25);
    r.rank = Place<QComboBox>(this, n + 2699, 595, y, 655, y + 25);
    for (QWidget* w : {static_cast<QWidget*>(r.level), static_cast<QWidget*>(r.shape), static_cast<QWidget*>(r.nsLabel),
                       static_cast<QWidget*>(r.ns), static_cast<QWidget*>(r.weLabel), static_cast<QWidget*>(r.we),
                       static_cast<QWidget*>(r.rankLabel), static_cast<QWidget*>(r.rank)})
        w->show();
    const int i = n - 1;
    FillSizeList(r.ns, i == 0 ? m_NSLength : Number(m_rows[i - 1].ns->currentText()));
    SelectLast(r.ns);
    FillSizeList(r.we, i == 0 ? m_WELength : Number(m_rows[i - 1].we->currentText()));
    SelectLast(r.we);
    m_rows.push_back(r);
    m_RowNSLengths << r.ns->currentText();
    m_RowWELengths << r.we->currentText();
    m_RowPlotCounts.push_back(0);
    m_RowRanks << QString();
    FillRankList(i);
    SelectLast(r.rank);
    m_RowRanks[i] = r.rank->currentText();
    connect(r.ns, &QComboBox::activated, this, [this, i](int index) { SelectRowNS(i, index); });
    connect(r.we, &QComboBox::activated, this, [this, i](int index) { SelectRowWE(i, index); });
    connect(r.rank, &QComboBox::activated, this, [this, i](int index) { SelectRowRank(i, index); });
    Resize();
}

void CDialogCreateObservatory::RemoveRow()
{
    if (m_rows.empty())
        return;
    Row& r = m_rows.back();
    for (QWidget* w : {static_cast<QWidget*>(r.level), static_cast<QWidget*>(r.shape), static_cast<QWidget*>(r.nsLabel),
                       static_cast<QWidget*>(r.ns), static_cast<QWidget*>(r.weLabel), static_cast<QWidget*>(r.we),
                       static_cast<QWidget*>(r.rankLabel), static_cast<QWidget*>(r.rank)})
        delete w;
    m_rows.pop_back();
    m_RowNSLengths.removeLast();
    m_RowWELengths.removeLast();
    m_RowRanks.removeLast();
    m_RowPlotCounts.pop_back();
    --m_RowCount;
    Resize();
}

void CDialogCreateObservatory::FillRankList(int i)
{
    const double parentNS = i == 0 ? m_NSLength : Number(m_rows[i - 1].ns->currentText());
    const double parentWE = i == 0 ? m_WELength : Number(m_rows[i - 1].we->currentText());
    const double ns = Number(m_rows[i].ns->currentText());
    const double we = Number(m_rows[i].we->currentText());
    QComboBox* list = m_rows[i].rank;
    list->clear();
    int n = 0;
    if (ns > 0.0 && we > 0.0) {
        n = static_cast<int>((parentWE / we) * (parentNS / ns));
        for (int k = 1; k <= n; ++k)
            list->addItem(num::Format("%d", k));
    }
    if (n <= 0) {
        n = 0;
        list->addItem(QStringLiteral("0"));
    }
    m_RowPlotCounts[i] = n;
}

void CDialogCreateObservatory::SelectRowNS(int row, int index)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[row].ns->setCurrentIndex(index);
    RowSizeChanged(row, true);
}

void CDialogCreateObservatory::SelectRowWE(int row, int index)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[row].we->setCurrentIndex(index);
    RowSizeChanged(row, false);
}

void CDialogCreateObservatory::SelectRowRank(int row, int index)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[row].rank->setCurrentIndex(index);
    m_RowRanks[row] = m_rows[row].rank->currentText();
}

void CDialogCreateObservatory::SelectObservatory(const QString& id)
{
    const int index = m_pObservatories ? m_pObservatories->findText(id, Qt::MatchExactly) : -1;
    if (index >= 0) {
        m_pObservatories->setCurrentIndex(index);
        m_ObsID = id;
    }
}

void CDialogCreateObservatory::RowSizeChanged(int a, bool northSouth)
{
    QStringList& texts = northSouth ? m_RowNSLengths : m_RowWELengths;
    auto list = [&](int i) { return northSouth ? m_rows[i].ns : m_rows[i].we; };
    texts[a] = list(a)->currentText();
    const double x = Number(texts[a]);
    for (int i = a + 1; i < int(m_rows.size()); ++i) {
        FillSizeList(list(i), x);
        SelectLast(list(i));
        texts[i] = list(i)->currentText();
    }
    for (int i = a; i < int(m_rows.size()); ++i) {
        FillRankList(i);
        SelectLast(m_rows[i].rank);
        m_RowRanks[i] = m_rows[i].rank->currentText();
    }
}

void CDialogCreateObservatory::ObservatorySizeChanged(bool northSouth)
{
    QLineEdit* edit = northSouth ? m_pNS : m_pWE;
    double& member = northSouth ? m_NSLength : m_WELength;
    const double value = Number(edit->text());
    if (std::abs(value - member) <= 0.01)
        return;
    member = value;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        QComboBox* list = northSouth ? m_rows[i].ns : m_rows[i].we;
        FillSizeList(list, value);
        SelectLast(list);
        if (list->currentIndex() < 1) {
            ui::Message(northSouth ? QStringLiteral("Error 201810: Something wrong!")
                                   : QStringLiteral("Error 201811: Something wrong!"));
            continue;
        }
        (northSouth ? m_RowNSLengths : m_RowWELengths)[i] = list->currentText();
        FillRankList(i);
        SelectLast(m_rows[i].rank);
        m_RowRanks[i] = m_rows[i].rank->currentText();
    }
}

bool CDialogCreateObservatory::LeaveEdit(int id)
{
    if (id == kIdNS || id == kIdWE) {
        ObservatorySizeChanged(id == kIdNS);
        return true;
    }
    if (id != kIdLatitude && id != kIdLongitude)
        return true;
    QLineEdit* edit = id == kIdLatitude ? m_pLatitude : m_pLongitude;
    const QString text = edit->text();
    if (CRechenFunktionen::ValidateTypedValue(text, CRechenFunktionen::RATIONAL, -180.0, 180.0, false, true, false)) {
        (id == kIdLatitude ? m_Latitude : m_Longitude) = Number(text);
        return true;
    }
    ui::Message(QStringLiteral("The input ") + text
                + (id == kIdLatitude ? QStringLiteral(" isn't a meaningful value of a latitude.\n")
                                     : QStringLiteral(" isn't a meaningful value of a longitude.\n"))
                + QStringLiteral("A value has to be within the range of -180.0 to +180.0\n\n")
                + QStringLiteral("Please try again."));
    edit->setFocus();
    return false;
}

bool CDialogCreateObservatory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto* w = qobject_cast<QWidget*>(watched); w && isVisible())
            LeaveEdit(w->objectName().toInt());
    return ui::DialogBase::eventFilter(watched, event);
}

QComboBox* CDialogCreateObservatory::RowList(int row, int kind) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return kind == 0 ? m_rows[row].ns : kind == 1 ? m_rows[row].we : m_rows[row].rank;
}

QLineEdit* CDialogCreateObservatory::Edit(int id) const
{
    switch (id) {
    case kIdNS: return m_pNS;
    case kIdWE: return m_pWE;
    case kIdLatitude: return m_pLatitude;
    case kIdLongitude: return m_pLongitude;
    case kIdFirstPlot: return m_pFirstPlot;
    default: return nullptr;
    }
}

bool CDialogCreateObservatory::OnOK()
{
    // What stands in the edits counts, also when OK came without leaving the last one.
    for (int id : {kIdNS, kIdWE, kIdLatitude, kIdLongitude})
        if (!LeaveEdit(id))
            return false;
    m_ObsID = m_pObservatories->currentText();
    m_FirstPlotNumber = m_pFirstPlot->text();
    Profile profile;
    profile.WriteString(kSection, "ObsNumber", m_ObsID);
    profile.WriteString(kSection, "WELength", m_pWE->text());
    profile.WriteString(kSection, "NSLength", m_pNS->text());
    profile.WriteString(kSection, "Latitude", m_pLatitude->text());
    profile.WriteString(kSection, "Longitude", m_pLongitude->text());
    profile.WriteString(kSection, "FirstPlotNumber", m_FirstPlotNumber);
    profile.WriteInt(kSection, "AnchorPoint", m_AnchorPoint);
    profile.WriteInt(kSection, "FieldsCount", m_RowCount);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        profile.WriteInt(kSection, Key("Field", i + 1), m_rows[i].shape->currentIndex());
        profile.WriteInt(kSection, Key("LengthWE", i + 1), m_rows[i].we->currentIndex());
        profile.WriteInt(kSection, Key("LengthNS", i + 1), m_rows[i].ns->currentIndex());
        profile.WriteInt(kSection, Key("UpToRank", i + 1), m_rows[i].rank->currentIndex());
    }
    return true;
}
