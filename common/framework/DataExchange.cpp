#include "DataExchange.h"

#include "platform/Host.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <limits>

namespace {

const char* const kControlId = "kavroControlId";

QString NumberText(double v)
{
    return QString::number(v, 'g', 15);
}

QString ControlText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return w->windowTitle();
}

void SetControlText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // A text longer than the field shows its start, as the user reads it.
        if (!e->hasFocus())
            e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != text)
            p->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchFixedString));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else {
        w->setWindowTitle(text);
    }
}

// Numbers read as the C library scans them: C locale, no group separators.
QLocale ScanLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

// An integer written as "%d" reads: optional blanks, sign, digits, blanks.
bool ParseInteger(const QString& text, int64_t minVal, int64_t maxVal, int64_t& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong v = ScanLocale().toLongLong(t, &ok);
    if (!ok || v < minVal || v > maxVal)
        return false;
    out = v;
    return true;
}

bool ParseDouble(const QString& text, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = ScanLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

template <class Int>
void ExchangeInteger(CDataExchange* pDX, int id, Int& value)
{
    QWidget* w = pDX->PrepareCtrl(id);
    if (!w)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(w, QString::number(value));
        return;
    }
    int64_t v = 0;
    if (!ParseInteger(ControlText(w), std::numeric_limits<Int>::min(),
                      std::numeric_limits<Int>::max(), v)) {
        // A short field also refuses a number beyond its range; name the range then.
        int64_t wide = 0;
        if (sizeof(Int) < sizeof(int32_t) && ParseInteger(ControlText(w), INT64_MIN, INT64_MAX, wide))
            pDX->Fail(IntegerRangeText(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
        else
            pDX->Fail(IntegerExpectedText());
        return;
    }
    value = static_cast<Int>(v);
}

} // namespace

void SetControlId(QWidget* control, int id)
{
    control->setProperty(kControlId, id);
}

int ControlId(const QWidget* control)
{
    const QVariant v = control->property(kControlId);
    return v.isValid() ? v.toInt() : 0;
}

QWidget* FindControl(const QWidget* root, int id)
{
    if (!root || id == 0)
        return nullptr;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (ControlId(w) == id)
            return w;
    return nullptr;
}

QWidget* CDataExchange::PrepareCtrl(int id)
{
    if (m_bFailed)
        return nullptr;
    QWidget* w = FindControl(m_pRoot, id);
    if (!w) {
        qWarning("data exchange: no control %d", id);
        m_pLastControl = nullptr;
        m_bFailed = true;
        return nullptr;
    }
    m_pLastControl = w;
    return w;
}

void CDataExchange::Fail(const QString& message)
{
    if (m_bFailed)
        return;
    m_bFailed = true;
    if (!message.isEmpty())
        ui::Message(message, ui::Buttons::Ok, ui::Icon::Warning);
    if (m_pLastControl) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(m_pLastControl))
            e->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(m_pLastControl))
            p->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, int id, QString& value)
{
    QWidget* w = pDX->PrepareCtrl(id);
    if (!w)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ControlText(w);
    else
        SetControlText(w, value);
}

void DDX_Text(CDataExchange* pDX, int id, int32_t& value)
{
    ExchangeInteger(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, short& value)
{
    ExchangeInteger(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    QWidget* w = pDX->PrepareCtrl(id);
    if (!w)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(w, NumberText(value));
        return;
    }
    double v = 0;
    if (!ParseDouble(ControlText(w), v)) {
        pDX->Fail(NumberExpectedText());
        return;
    }
    value = v;
}

namespace {

// The control of that number as a T; null when it is missing, or (after a warning and a
// failed exchange) when it is of another kind.
template <class T>
T* PrepareCtrlAs(CDataExchange* pDX, int id, const char* kind)
{
    QWidget* w = pDX->PrepareCtrl(id);
    if (!w)
        return nullptr;
    auto* t = qobject_cast<T*>(w);
    if (!t) {
        qWarning("data exchange: control %d is no %s", id, kind);
        pDX->Fail(QString());
    }
    return t;
}

} // namespace

void DDX_Check(CDataExchange* pDX, int id, bool& value)
{
    auto* b = PrepareCtrlAs<QAbstractButton>(pDX, id, "button");
    if (!b)
        return;
    if (pDX->m_bSaveAndValidate)
        value = b->isChecked();
    else
        b->setChecked(value);
}

void DDX_CBString(CDataExchange* pDX, int id, QString& value)
{
    QWidget* w = pDX->PrepareCtrl(id);
    if (!w)
        return;
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c) {
        DDX_Text(pDX, id, value);
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = c->currentText();
        return;
    }
    const int index = value.isEmpty() ? -1 : c->findText(value, Qt::MatchFixedString);
    c->setCurrentIndex(index);
    if (index < 0 && c->isEditable())
        c->setEditText(value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value)
{
    auto* c = PrepareCtrlAs<QComboBox>(pDX, id, "combo box");
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        value = c->currentIndex();
    else
        c->setCurrentIndex(value >= 0 && value < c->count() ? value : -1);
}

void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars)
{
    if (pDX->Failed())
        return;
    if (pDX->m_bSaveAndValidate) {
        if (value.size() > maxChars)
            pDX->Fail(MaxCharsText(maxChars));
        return;
    }
    QWidget* w = pDX->LastControl();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setMaxLength(maxChars);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setMaxLength(maxChars);
}

void DDV_MinMaxInt(CDataExchange* pDX, int32_t value, int32_t minVal, int32_t maxVal)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
        pDX->Fail(IntegerRangeText(minVal, maxVal));
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    DDV_MinMaxInt(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
        pDX->Fail(NumberRangeText(minVal, maxVal));
}

QString IntegerExpectedText()
{
    return QStringLiteral("Please enter an integer.");
}

QString NumberExpectedText()
{
    return QStringLiteral("Please enter a number.");
}

QString IntegerRangeText(int64_t minVal, int64_t maxVal)
{
    return "Please enter an integer between " + QString::number(minVal) + " and "
           + QString::number(maxVal) + ".";
}

QString NumberRangeText(double minVal, double maxVal)
{
    return "Please enter a number between " + NumberText(minVal) + " and " + NumberText(maxVal)
           + ".";
}

QString MaxCharsText(int maxChars)
{
    return "Enter no more than " + QString::number(maxChars) + " characters.";
}
