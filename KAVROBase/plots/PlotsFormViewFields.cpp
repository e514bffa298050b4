// Leaving the fields of the plots form: the co-ordinate checks, the inclination in degrees
// and percent, the plot size from length and width, and the three key fields that a
// double click unlocks.
#include "PlotsFormView.h"
#include "views/KeyRecords.h"

#include "framework/DataExchange.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"

#include <QLineEdit>
#include <cmath>

namespace {

// The co-ordinate of a field and the field's kind.
enum class Kind { None, Decimal, Letter, Degrees, Minutes, Seconds, Thousandths };

Kind KindOf(const plotcoord::CoordGroup& g, int id)
{
    if (id == g.decimalId)
        return Kind::Decimal;
    if (id == g.letterId)
        return Kind::Letter;
    if (id == g.degreesId)
        return Kind::Degrees;
    if (id == g.minutesId)
        return Kind::Minutes;
    if (id == g.secondsId)
        return Kind::Seconds;
    if (id == g.thousandthsId)
        return Kind::Thousandths;
    return Kind::None;
}

bool CheckField(plotcoord::CoordGroup& g, Kind kind, int id, QWidget* root, bool changed)
{
    const double bound = g.Bound();
    switch (kind) {
    case Kind::Decimal:
        return plotcoord::KillFocusDecDeg(false, root, changed, -bound, bound, g);
    case Kind::Letter:
        return plotcoord::KillFocusOrientation(root, changed, g);
    case Kind::Degrees:
        return plotcoord::KillFocusDegMinSec(id, root, changed, 0, int(bound), g);
    case Kind::Minutes:
    case Kind::Seconds:
        return plotcoord::KillFocusDegMinSec(id, root, changed, 0, 59, g);
    case Kind::Thousandths:
        return plotcoord::KillFocusSecFraction(root, changed, g);
    case Kind::None:
        break;
    }
    return true;
}

double FieldValue(QWidget* root, int id)
{
    auto* e = qobject_cast<QLineEdit*>(FindControl(root, id));
    return e ? CRechenFunktionen::TextToDouble(e->text()) : 0.0;
}

} // namespace

bool CPlotsFormView::OnKillFocus(int id)
{
    for (plotcoord::CoordGroup& g : m_coords)
        if (const Kind kind = KindOf(g, id); kind != Kind::None)
            return CheckField(g, kind, id, Page(), m_bModified);
    switch (id) {
    case IDC_INCLINATION:
    case IDC_INCLINATION_PERCENT:
        OnKillFocusInclination(id);
        return true;
    case IDC_PLOT_SIZE:
    case IDC_PLOT_LENGTH:
    case IDC_PLOT_WIDTH:
        OnKillFocusSize(id);
        return true;
    case IDC_PLOT_NUMBER:
    case IDC_PNRALT:
    case IDC_DATE:
        return OnKillFocusKeyField(id);
    default:
        return true;
    }
}

void CPlotsFormView::OnSetFocus(int id)
{
    if (id == IDC_INCLINATION || id == IDC_INCLINATION_PERCENT)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            e->deselect();
            e->setCursorPosition(0);
        }
}

bool CPlotsFormView::CheckCoordinateGroupsBeforeSave()
{
    QWidget* focus = focusWidget();
    const int focusId = focus ? ControlId(focus) : 0;
    for (plotcoord::CoordGroup& g : m_coords) {
        if (const Kind kind = KindOf(g, focusId); kind != Kind::None && kind != Kind::Decimal)
            if (!CheckField(g, kind, focusId, Page(), m_bModified))
                return false;
        if (!plotcoord::KillFocusDecDeg(true, Page(), m_bModified, -g.Bound(), g.Bound(), g))
            return false;
    }
    return true;
}

void CPlotsFormView::OnKillFocusInclination(int id)
{
    auto* degrees = qobject_cast<QLineEdit*>(GetDlgItem(IDC_INCLINATION));
    auto* percent = qobject_cast<QLineEdit*>(GetDlgItem(IDC_INCLINATION_PERCENT));
    if (!degrees || !percent)
        return;
    if (id == IDC_INCLINATION) {
        const double value = CRechenFunktionen::TextToDouble(degrees->text());
        if (std::fabs(value - m_dInclination) > 0.01) {
            percent->setText(CRechenFunktionen::FormatDouble(plotcoord::InclinationPercentFromDegrees(value), -1, QString()));
            ShowInclinationIcon(value);
        }
    } else {
        const double value = CRechenFunktionen::TextToDouble(percent->text());
        if (std::fabs(value - m_dInclinationPercent) > 0.01 && value < 1000.0) {
            const double deg = plotcoord::InclinationDegreesFromPercent(value);
            degrees->setText(CRechenFunktionen::FormatDouble(deg, -1, QString()));
            ShowInclinationIcon(deg);
        }
    }
}

void CPlotsFormView::OnKillFocusSize(int id)
{
    bool* mark = id == IDC_PLOT_SIZE ? &m_bSizeChanged : id == IDC_PLOT_LENGTH ? &m_bLengthChanged : &m_bWidthChanged;
    if (!*mark)
        return;
    double size = FieldValue(Page(), IDC_PLOT_SIZE);
    double length = FieldValue(Page(), IDC_PLOT_LENGTH);
    double width = FieldValue(Page(), IDC_PLOT_WIDTH);
    if (id == IDC_PLOT_LENGTH) {
        if (length > 0) {
            if (width > 0)
                size = length * width;
            else
                width = size / length;
        }
    } else if (id == IDC_PLOT_WIDTH) {
        if (length > 0 && width > 0)
            size = length * width;
        else if (width > 0)
            length = size / width;
    } else {
        width = length > 0 ? size / length : 0.0;
    }
    m_dPlotSize = size;
    m_dPlotLength = length;
    m_dPlotWidth = width;
    ShowSizeFields();
    *mark = false;
}

void CPlotsFormView::ShowSizeFields()
{
    const std::pair<int, double> fields[] = {
        {IDC_PLOT_SIZE, m_dPlotSize}, {IDC_PLOT_LENGTH, m_dPlotLength}, {IDC_PLOT_WIDTH, m_dPlotWidth}};
    for (auto [id, value] : fields)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            e->setText(QString::number(value, 'g', 15));
}

bool CPlotsFormView::OnKillFocusKeyField(int id)
{
    QWidget* field = GetDlgItem(id);
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit || !m_pSet)
        return true;
    if (id == IDC_PNRALT) {
        if (!m_bPnraltChanged)
            field->setEnabled(false);
        return true;
    }
    if (id == IDC_PLOT_NUMBER) {
        if (m_bPlotNumberChanged) {
            // Another plot with that number; the plot itself does not count.
            CPlotsSet other;
            other.Open();
            const bool taken = other.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(edit->text().trimmed())
                                               + QStringLiteral(" AND [ID]<>") + QString::number(m_pSet->m_ID));
            other.Close();
            if (taken) {
                ui::Message(QStringLiteral("You changed the plot number.\n")
                            + QStringLiteral("But your choice is a plot number which already exists.\n")
                            + QStringLiteral("Please, take another plot number.\n"));
                field->setFocus(Qt::OtherFocusReason);
            }
        } else {
            field->setEnabled(false);
        }
        return true;
    }
    // The date: the relevé of the plot at the new date.
    if (!m_bDateChanged) {
        field->setEnabled(false);
        return true;
    }
    auto* plot = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PLOT_NUMBER));
    const QString criterion =
        CCommonFunctions::PlotNumberDateCriterion(plot ? plot->text().trimmed() : QString(), edit->text().trimmed(),
                                                  QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return true;
    if (kit::FindReleveInfo(criterion, m_strReleveNumber, m_strResponsiblePerson, m_strFieldbook)) {
        const std::pair<int, const QString*> shown[] = {{IDC_RELEVE_NUMBER, &m_strReleveNumber},
                                                        {IDC_RESPONSIBLE_PERSON, &m_strResponsiblePerson},
                                                        {IDC_FIELDBOOK, &m_strFieldbook}};
        for (auto [fid, text] : shown)
            if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(fid)))
                e->setText(*text);
    }
    field->setEnabled(false);
    return true;
}

void CPlotsFormView::OnLButtonDblClk(const QPoint& pagePoint)
{
    for (int id : {IDC_PLOT_NUMBER, IDC_PNRALT, IDC_DATE}) {
        QWidget* field = GetDlgItem(id);
        if (!field)
            continue;
        const QRect rect(field->mapTo(Page(), QPoint(0, 0)), field->size());
        if (rect.contains(pagePoint)) {
            field->setEnabled(true);
            field->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}
