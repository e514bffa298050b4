#include "PlotAdditionalPointsDlg.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/PlotAdditionalPointsSet.h"
#include "schema/PlotsSet.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Control numbers per point: lat decimal, lon decimal, N/S, lat deg, min, sec, lat
// thousandths, E/W, lon deg, min, sec, lon thousandths.
constexpr int kIds[6][12] = {
    {1010, 1016, 1011, 1334, 1338, 1343, 1015, 1017, 1358, 1364, 1346, 1021},
    {1079, 1357, 1362, 1366, 1370, 1372, 1068, 1378, 1380, 1382, 1387, 1076},
    {1121, 1126, 1129, 1132, 1135, 1138, 1141, 1144, 1147, 1152, 1158, 1155},
    {1161, 1164, 1167, 1170, 1173, 1176, 1182, 1195, 1201, 1206, 1216, 1211},
    {1221, 1225, 1228, 1231, 1235, 1236, 1245, 1250, 1256, 1262, 1269, 1266},
    {1275, 1280, 1285, 1287, 1289, 1291, 1294, 1298, 1301, 1303, 1316, 1314},
};
constexpr const char* kPointNames[6] = {"center", "first diagonal corner", "second diagonal corner",
                                        "additional corner", "first outside point", "second outside point"};

// Fields of a group: 0 decimal, 1 letter, 2 degrees, 3 minutes, 4 seconds, 5 thousandths.
enum Field { kDecimal, kLetter, kDegrees, kMinutes, kSeconds, kThousandths };

// The thousandths of a left field, filled on the right to three digits: "5" is 500.
QString PaddedThousandths(const QString& typed)
{
    QString text = typed.trimmed();
    while (text.size() < 3)
        text += u'0';
    return text;
}

QString Decimal7(double value)
{
    return CRechenFunktionen::FormatDouble(value, 7, QString());
}

} // namespace

CPlotAdditionalPointsDlg::CPlotAdditionalPointsDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Additional points"));
    for (int p = 0; p < 6; ++p) {
        for (int axis = 0; axis < 2; ++axis) {
            plotcoord::CoordGroup& g = m_groups[size_t(p * 2 + axis)];
            g.longitude = axis == 1;
            const int* ids = kIds[p];
            g.decimalId = ids[axis];
            g.letterId = ids[axis == 0 ? 2 : 7];
            g.degreesId = ids[axis == 0 ? 3 : 8];
            g.minutesId = ids[axis == 0 ? 4 : 9];
            g.secondsId = ids[axis == 0 ? 5 : 10];
            g.thousandthsId = ids[axis == 0 ? 6 : 11];
        }
    }
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    const char* heads[] = {"", "Latitude", "Longitude", "N/S", "Deg", "Min", "Sec,Dec", "", "E/W", "Deg", "Min", "Sec,Dec", ""};
    for (int c = 0; c < 13; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(heads[c]), this), 0, c);
    for (int p = 0; p < 6; ++p) {
        grid->addWidget(new QLabel(QString::fromLatin1(kPointNames[p]), this), p + 1, 0);
        for (int k = 0; k < 12; ++k) {
            auto* e = new QLineEdit(this);
            SetControlId(e, kIds[p][k]);
            const bool decimal = k < 2;
            const bool letter = k == 2 || k == 7;
            e->setFixedWidth(decimal ? 90 : letter ? 24 : 36);
            if (letter)
                e->setMaxLength(1);
            // Columns: the decimals first, then each group's letter, degrees, minutes and
            // seconds with the thousandths, under the heads.
            const int column = k + 1;
            grid->addWidget(e, p + 1, column);
            const int id = kIds[p][k];
            connect(e, &QLineEdit::textEdited, this, [this, id] { OnFieldChanged(id); });
            e->installEventFilter(this);
        }
    }
    auto* calc = new QGridLayout;
    outer->addLayout(calc);
    auto* center = new QPushButton(QStringLiteral("Calculate center"), this);
    SetControlId(center, IDC_CALCULATE_CENTER);
    auto* corner = new QPushButton(QStringLiteral("Caculate 2. corner"), this);
    SetControlId(corner, IDC_CALCULATE_SECOND_CORNER);
    calc->addWidget(new QLabel(QStringLiteral("Calculate the center (two diagonal corners given)"), this), 0, 0);
    calc->addWidget(center, 0, 1);
    calc->addWidget(new QLabel(QStringLiteral("Calculate second diagonal corner (center and first diagonal corner given) "), this), 1, 0);
    calc->addWidget(corner, 1, 1);
    connect(center, &QPushButton::clicked, this, [this] { OnCalculateCenter(); });
    connect(corner, &QPushButton::clicked, this, [this] { OnCalculateSecondCorner(); });

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch(1);
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(m_pOk, 1);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetControlId(m_pCancel, 2);
    m_pSave = new QPushButton(QStringLiteral("Save"), this);
    SetControlId(m_pSave, IDC_SAVE);
    for (QPushButton* b : {m_pOk, m_pCancel, m_pSave})
        buttons->addWidget(b);
    connect(m_pOk, &QPushButton::clicked, this, &CPlotAdditionalPointsDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CPlotAdditionalPointsDlg::reject);
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    SetDataChanged(false);
    for (int c = 0; c < kCoordinates; ++c) {
        m_groups[size_t(c)].SetFromValue(0.0);
        m_groups[size_t(c)].decimal.clear();
        m_groups[size_t(c)].thousandths.clear();
    }
}

CPlotAdditionalPointsDlg::~CPlotAdditionalPointsDlg() = default;

QLineEdit* CPlotAdditionalPointsDlg::Field(int id) const
{
    return qobject_cast<QLineEdit*>(FindControl(this, id));
}

void CPlotAdditionalPointsDlg::SetPoint(int coordinate, const plotcoord::CoordGroup& values, double stored)
{
    plotcoord::CoordGroup& g = m_groups[size_t(coordinate)];
    g.decimal = values.decimal;
    g.letter = values.letter;
    g.degrees = values.degrees;
    g.minutes = values.minutes;
    g.seconds = values.seconds;
    g.thousandths = values.thousandths;
    SetStoredValue(coordinate, stored);
}

void CPlotAdditionalPointsDlg::SetStoredValue(int coordinate, double value)
{
    m_storedValue[size_t(coordinate)] = value;
    m_storedText[size_t(coordinate)] = m_groups[size_t(coordinate)].decimal;
}

ui::Answer CPlotAdditionalPointsDlg::DoModal()
{
    LoadAdditionalPoints();
    return ui::DialogBase::DoModal();
}

void CPlotAdditionalPointsDlg::LoadAdditionalPoints()
{
    CPlotAdditionalPointsSet set;
    set.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
    set.Open();
    if (!set.IsBOF() && !set.IsEOF()) {
        const double values[8] = {set.m_LatiDecDegSecondDiagonalCorner,     set.m_LongDecDegSecondDiagonalCorner,
                                  set.m_LatiDecDegAdditionalCorner,         set.m_LongDecDegAdditionalCorner,
                                  set.m_LatiDecimalDegreeFirstOutsidePoint,  set.m_LongDecimalDegreeFirstOutsidePoint,
                                  set.m_LatiDecimalDegreeSecondOutsidePoint, set.m_LongiDecimalDegreeSecondOutsidePoint};
        for (int i = 0; i < 8; ++i) {
            m_groups[size_t(4 + i)].SetFromValue(values[i]);
            SetStoredValue(4 + i, values[i]);
        }
    }
    set.Close();
}

void CPlotAdditionalPointsDlg::OnInitDialog()
{
    ToControls();
    SetDataChanged(false);
}

void CPlotAdditionalPointsDlg::ToControls()
{
    WriteAll();
}

bool CPlotAdditionalPointsDlg::OnOK()
{
    // OK closes an unchanged dialog; it writes nothing.
    return true;
}

void CPlotAdditionalPointsDlg::SetDataChanged(bool changed)
{
    m_bChanged = changed;
    m_pSave->setEnabled(changed);
    m_pCancel->setEnabled(changed);
    m_pOk->setEnabled(!changed);
}

bool CPlotAdditionalPointsDlg::Locate(int id, int& coordinate, int& field) const
{
    for (int c = 0; c < kCoordinates; ++c) {
        const plotcoord::CoordGroup& g = m_groups[size_t(c)];
        const int ids[6] = {g.decimalId, g.letterId, g.degreesId, g.minutesId, g.secondsId, g.thousandthsId};
        for (int f = 0; f < 6; ++f)
            if (ids[f] == id) {
                coordinate = c;
                field = f;
                return true;
            }
    }
    return false;
}

void CPlotAdditionalPointsDlg::ReadAll()
{
    for (plotcoord::CoordGroup& g : m_groups) {
        if (QLineEdit* e = Field(g.decimalId))
            g.decimal = e->text();
        if (QLineEdit* e = Field(g.letterId))
            g.letter = e->text();
        if (QLineEdit* e = Field(g.degreesId))
            g.degrees = plotcoord::LeadingInteger(e->text());
        if (QLineEdit* e = Field(g.minutesId))
            g.minutes = plotcoord::LeadingInteger(e->text());
        if (QLineEdit* e = Field(g.secondsId))
            g.seconds = plotcoord::LeadingInteger(e->text());
        if (QLineEdit* e = Field(g.thousandthsId))
            g.thousandths = e->text();
    }
}

void CPlotAdditionalPointsDlg::WriteAll(int exceptId)
{
    m_bWriting = true;
    for (const plotcoord::CoordGroup& g : m_groups) {
        const std::pair<int, QString> texts[] = {
            {g.decimalId, g.decimal}, {g.letterId, g.letter}, {g.degreesId, QString::number(g.degrees)},
            {g.minutesId, QString::number(g.minutes)}, {g.secondsId, QString::number(g.seconds)},
            {g.thousandthsId, g.thousandths}};
        for (const auto& [id, text] : texts)
            if (QLineEdit* e = Field(id); e && id != exceptId && e->text() != text)
                e->setText(text);
    }
    m_bWriting = false;
}

void CPlotAdditionalPointsDlg::OnFieldChanged(int id)
{
    if (m_bWriting)
        return;
    int c = 0, f = 0;
    if (!Locate(id, c, f))
        return;
    SetDataChanged(true);
    ReadAll();
    plotcoord::CoordGroup& g = m_groups[size_t(c)];
    switch (f) {
    case kDecimal: {
        const QString typed = g.decimal;
        g.SetFromValue(CRechenFunktionen::TextToDouble(typed));
        g.decimal = typed;
        m_dmsEdited[size_t(c)] = false;
        break;
    }
    case kLetter: {
        QString letter = g.letter;
        if (!CRechenFunktionen::ParseCoordinateText(g.longitude ? QStringLiteral("EW") : QStringLiteral("NS"), letter,
                                                    g.decimal, g.degrees, g.minutes, g.seconds,
                                                    plotcoord::LeadingInteger(g.thousandths)))
            return;
        g.letter = letter;
        m_dmsEdited[size_t(c)] = true;
        break;
    }
    case kDegrees:
    case kMinutes:
    case kSeconds: {
        double value = 0.0;
        if (!CRechenFunktionen::DmsToDecimalDegrees(g.degrees, g.minutes, g.seconds, plotcoord::LeadingInteger(g.thousandths),
                                                    g.letter, value, true))
            return;
        if (std::fabs(value) > g.Bound()) {
            ui::Message(plotcoord::OutOfRangeText(g));
            return;
        }
        g.decimal = Decimal7(value);
        m_dmsEdited[size_t(c)] = true;
        break;
    }
    case kThousandths: {
        // As typed, "5" is five thousandths of a second, as on the plots form.
        double value = 0.0;
        if (CRechenFunktionen::DmsToDecimalDegrees(g.degrees, g.minutes, g.seconds,
                                                   plotcoord::LeadingInteger(g.thousandths), g.letter, value, true)
            && std::fabs(value) <= g.Bound())
            g.decimal = Decimal7(value);
        m_dmsEdited[size_t(c)] = true;
        break;
    }
    default:
        break;
    }
    WriteAll(id);
}

void CPlotAdditionalPointsDlg::OnLeaveField(int id)
{
    int c = 0, f = 0;
    if (!Locate(id, c, f) || f == kLetter)
        return;
    ReadAll();
    plotcoord::CoordGroup& g = m_groups[size_t(c)];
    QLineEdit* field = Field(id);
    auto refuse = [&](const QString& text) {
        ui::Message(text);
        if (field) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    };
    switch (f) {
    case kDecimal: {
        if (g.decimal.trimmed().isEmpty())
            return;
        const double value = CRechenFunktionen::TextToDouble(g.decimal);
        if (std::fabs(value) > g.Bound())
            refuse(id == 1010 ? QStringLiteral("The input isn't a valid degree!\n")
                              : QStringLiteral("The input isn't a valid degree.\n"));
        g.decimal = Decimal7(value);
        WriteAll();
        return;
    }
    case kDegrees:
        if (g.degrees < 0 || g.degrees > int(g.Bound()))
            return refuse(QStringLiteral("The input isn't a valid degree."));
        break;
    case kMinutes:
        if (g.minutes < 0 || g.minutes > 59)
            return refuse(QStringLiteral("The input isn't a valid minute."));
        break;
    case kSeconds:
        if (g.seconds < 0 || g.seconds > 59)
            return refuse(QStringLiteral("The input isn't a valid second."));
        break;
    case kThousandths: {
        const QString text = PaddedThousandths(g.thousandths);
        if (g.thousandths.trimmed().isEmpty())
            return;
        const int value = plotcoord::LeadingInteger(text);
        if (value < 0 || value > 999)
            return refuse(QStringLiteral("The input isn't a valid second."));
        g.thousandths = text;
        double result = 0.0;
        if (CRechenFunktionen::DmsToDecimalDegrees(g.degrees, g.minutes, g.seconds, value, g.letter, result, true)
            && std::fabs(result) <= g.Bound())
            g.decimal = Decimal7(result);
        WriteAll();
        return;
    }
    default:
        return;
    }
    // Degrees, minutes and seconds together: 90 30' is no latitude.
    double value = 0.0;
    if (!plotcoord::ValueOfDms(g, g.degrees, g.minutes, g.seconds, plotcoord::LeadingInteger(g.thousandths),
                               g.letter, value))
        return refuse(QStringLiteral("The input isn't a valid degree."));
}

void CPlotAdditionalPointsDlg::OnCalculateCenter()
{
    ReadAll();
    const double a1 = CRechenFunktionen::TextToDouble(m_groups[2].decimal);
    const double o1 = CRechenFunktionen::TextToDouble(m_groups[3].decimal);
    const double a2 = CRechenFunktionen::TextToDouble(m_groups[4].decimal);
    const double o2 = CRechenFunktionen::TextToDouble(m_groups[5].decimal);
    m_groups[0].SetFromValue((a2 - a1) * 0.5 + a1);
    m_groups[1].SetFromValue((o2 - o1) * 0.5 + o1);
    m_dmsEdited[0] = m_dmsEdited[1] = false;
    WriteAll();
    SetDataChanged(true);
}

void CPlotAdditionalPointsDlg::OnCalculateSecondCorner()
{
    ReadAll();
    const double ac = CRechenFunktionen::TextToDouble(m_groups[0].decimal);
    const double oc = CRechenFunktionen::TextToDouble(m_groups[1].decimal);
    const double a1 = CRechenFunktionen::TextToDouble(m_groups[2].decimal);
    const double o1 = CRechenFunktionen::TextToDouble(m_groups[3].decimal);
    m_groups[4].SetFromValue(ac - a1 + ac);
    m_groups[5].SetFromValue(oc - o1 + oc);
    m_dmsEdited[4] = m_dmsEdited[5] = false;
    WriteAll();
    SetDataChanged(true);
}

double CPlotAdditionalPointsDlg::ValueToStore(int coordinate) const
{
    const QString text = m_groups[size_t(coordinate)].decimal.trimmed();
    if (text == m_storedText[size_t(coordinate)] && !m_storedText[size_t(coordinate)].isEmpty())
        return m_storedValue[size_t(coordinate)];
    return CRechenFunktionen::TextToDouble(text);
}

bool CPlotAdditionalPointsDlg::OnSave()
{
    ReadAll();
    // Degree fields that were typed in decide their co-ordinate; the others keep their
    // decimal text.
    for (int c = 0; c < kCoordinates; ++c) {
        plotcoord::CoordGroup& g = m_groups[size_t(c)];
        if (!m_dmsEdited[size_t(c)])
            continue;
        const QString th = PaddedThousandths(g.thousandths);
        double value = 0.0;
        if (plotcoord::ValueOfDms(g, g.degrees, g.minutes, g.seconds, plotcoord::LeadingInteger(th), g.letter, value))
            g.decimal = Decimal7(value);
        g.thousandths = th;
    }
    WriteAll();
    // Every co-ordinate must be a degree of its range, or nothing is written.
    for (int c = 0; c < kCoordinates; ++c) {
        const plotcoord::CoordGroup& g = m_groups[size_t(c)];
        const QString text = g.decimal.trimmed();
        const double value = CRechenFunktionen::TextToDouble(text);
        const bool number = text.isEmpty() || value != 0.0
                            || CRechenFunktionen::ValidateTypedValue(text, CRechenFunktionen::RATIONAL, -g.Bound(),
                                                                     g.Bound(), true, true, false);
        if (!number || std::fabs(value) > g.Bound()) {
            ui::Message(QStringLiteral("The input isn't a valid degree.\n") + QString::fromLatin1(kPointNames[c / 2])
                        + (g.longitude ? QStringLiteral(", longitude: ") : QStringLiteral(", latitude: ")) + text
                        + QStringLiteral("\nNothing has been saved."));
            if (QLineEdit* e = Field(g.decimalId)) {
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
            }
            return false;
        }
    }
    if (!m_pPlotsSet || !m_pPlotsSet->IsOpen() || m_pPlotsSet->IsBOF() || m_pPlotsSet->IsEOF())
        return false;
    double values[kCoordinates];
    for (int c = 0; c < kCoordinates; ++c)
        values[c] = ValueToStore(c);
    bool allPointsZero = true;
    for (int c = 4; c < kCoordinates; ++c)
        allPointsZero = allPointsZero && values[c] == 0.0;
    dao::Database* db = m_pPlotsSet->GetDatabase();
    try {
        if (db)
            db->BeginTrans();
        m_pPlotsSet->Edit();
        m_pPlotsSet->SetFieldValue(QStringLiteral("[LatiDecimalDegreeCenterPoint]"), values[0]);
        m_pPlotsSet->SetFieldValue(QStringLiteral("[LongDecimalDegreeCenterPoint]"), values[1]);
        m_pPlotsSet->SetFieldValue(QStringLiteral("[LatiDecimalDegreeCornerPoint]"), values[2]);
        m_pPlotsSet->SetFieldValue(QStringLiteral("[LongDecimalDegreeCornerPoint]"), values[3]);
        m_pPlotsSet->Update();

        CPlotAdditionalPointsSet points;
        points.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
        points.Open();
        const bool exists = !points.IsBOF() && !points.IsEOF();
        // All four points at zero: their record, if any, keeps its values.
        if (!allPointsZero) {
            if (exists) {
                points.Edit();
            } else {
                points.AddNew();
                points.SetFieldValue(QStringLiteral("[PlotNumber]"), m_strPlotNumber);
            }
            const char* columns[8] = {"[LatiDecDegSecondDiagonalCorner]",     "[LongDecDegSecondDiagonalCorner]",
                                      "[LatiDecDegAdditionalCorner]",         "[LongDecDegAdditionalCorner]",
                                      "[LatiDecimalDegreeFirstOutsidePoint]",  "[LongDecimalDegreeFirstOutsidePoint]",
                                      "[LatiDecimalDegreeSecondOutsidePoint]", "[LongiDecimalDegreeSecondOutsidePoint]"};
            for (int i = 0; i < 8; ++i)
                points.SetFieldValue(QString::fromLatin1(columns[i]), values[4 + i]);
            points.Update();
        }
        points.Close();
        if (db)
            db->CommitTrans();
    } catch (const dao::Error& e) {
        if (m_pPlotsSet->GetEditMode() != dao::dbEditNone)
            m_pPlotsSet->CancelUpdate();
        if (db)
            db->Rollback();
        m_pPlotsSet->Move(0);
        ui::Message(QStringLiteral("Error 382729\n") + e.Description());
        return false;
    }
    for (int c = 0; c < kCoordinates; ++c) {
        m_storedValue[size_t(c)] = values[c];
        m_storedText[size_t(c)] = m_groups[size_t(c)].decimal.trimmed();
        m_dmsEdited[size_t(c)] = false;
    }
    // Only a save that reached the points' record leaves the changed state.
    if (!allPointsZero)
        SetDataChanged(false);
    return true;
}

bool CPlotAdditionalPointsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        QWidget* next = QApplication::focusWidget();
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && next && next != w && isAncestorOf(next))
            OnLeaveField(ControlId(w));
    }
    return ui::DialogBase::eventFilter(watched, event);
}
