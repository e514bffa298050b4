#include "DialogMergeControl.h"

#include "KAVROMergeApp.h"

#include "framework/DataExchange.h"
#include "merge/ControlMerging.h"
#include "merge/DecisionTransfer.h"
#include "tableau/Tableau.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The template's dialog units in pixels of its 8-point font.
QRect Dlu(int x, int y, int w, int h)
{
    const auto px = [](double v, double f) { return int(std::lround(v * f)); };
    return QRect(px(x, 1.5), px(y, 1.625), px(w, 1.5), px(h, 1.625));
}

// The buttons' column: the template's rows, as wide as the room left of the choices, so
// that "Always selected fields" fits.
QRect ButtonRect(int dluY)
{
    const QRect r = Dlu(10, dluY, 78, 14);
    return QRect(4, r.y(), 132, r.height());
}

constexpr int kWidth = 950;          // the template's 942 and the scroll bar
constexpr int kTemplateHeight = 293;
constexpr int kFirstRowY = 35;
// The value columns: the template's source from 327 and target from 629, both 300 wide;
// a field column wider by extra pixels takes them from the two.
struct ValueColumns {
    int sourceX, sourceWidth, targetX, targetWidth;
};
ValueColumns ValueColumnsBeside(int extra)
{
    const int sourceX = 327 + extra;
    const int sourceWidth = 300 - (extra + 1) / 2;
    const int targetX = sourceX + sourceWidth + 2;
    return {sourceX, sourceWidth, targetX, 929 - targetX};
}

QFont DialogFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    if (const CKAVROMergeApp* app = CKAVROMergeApp::Get())
        font = bold ? app->BoldFont() : app->NormalFont();
    font.setPixelSize(11);   // the template's 8 points; a row is 15 pixels high
    font.setBold(bold);
    return font;
}

} // namespace

CDialogMergeControl::CDialogMergeControl(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(DialogFont(false));
    Build();
}

CDialogMergeControl::~CDialogMergeControl() = default;

void CDialogMergeControl::Build()
{
    // The top line flows from left to right: a label is never narrower than its text and
    // never starts before the one to its left ends.
    int right = 0;
    const auto label = [this, &right](const QString& text, QRect r, int id = -1, bool alignRight = false) {
        auto* l = new QLabel(text, this);
        r.setLeft(std::max(r.left(), right + 4));
        r.setWidth(std::max(r.width(), l->sizeHint().width()));
        l->setGeometry(r);
        right = r.right();
        if (alignRight)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (id >= 0)
            SetControlId(l, id);
        return l;
    };
    label(QStringLiteral("Dataset"), Dlu(10, 2, 26, 8));
    m_table = label(QStringLiteral("Dataset"), Dlu(37, 2, 88, 8), IDC_TABLE);
    label(QStringLiteral("Record"), Dlu(142, 2, 24, 8));
    m_current = label(QStringLiteral("Current"), Dlu(167, 2, 24, 8), IDC_CURRENT, true);
    label(QStringLiteral(" / "), Dlu(191, 2, 8, 8));
    m_count = label(QStringLiteral("Record"), Dlu(202, 2, 24, 8), IDC_COUNT);
    label(QStringLiteral("Key"), Dlu(235, 2, 13, 8));
    m_keyTuple = label(QStringLiteral("Keytupel"), Dlu(252, 2, 287, 8), IDC_KEY_TUPLE);
    m_keyTuple->resize(kWidth - 8 - m_keyTuple->x(), m_keyTuple->height());
    right = 0;   // the headers stand over their columns

    const struct {
        const char* text;
        QRect rect;
        int id;
    } heads[] = {{"S", Dlu(95, 11, 10, 8), IDC_HEAD_S},         {"T", Dlu(105, 11, 8, 8), IDC_HEAD_T},
                 {"M", Dlu(116, 11, 14, 8), IDC_HEAD_M},        {"Field", Dlu(130, 11, 83, 8), IDC_HEAD_FIELD},
                 {"Source", Dlu(216, 11, 88, 8), IDC_HEAD_SOURCE}, {"Target", Dlu(419, 11, 80, 8), IDC_HEAD_TARGET}};
    for (const auto& h : heads)
        label(QString::fromLatin1(h.text), h.rect, h.id)->setFont(DialogFont(true));

    const struct {
        const char* text;
        int y;
        int id;
        int code;
    } buttons[] = {{"Take source record", 22, IDC_TAKE_SOURCE, merge::kTakeSourceRecord},
                   {"Take target record", 36, IDC_TAKE_TARGET, merge::kTakeTargetRecord},
                   {"Take selected fields", 50, IDC_TAKE_SELECTED, merge::kTakeSelectedFields},
                   {"No decision", 64, IDC_NO_DECISION, merge::kNoDecision},
                   {"Always source record", 86, IDC_ALWAYS_SOURCE, merge::kAlwaysSourceRecord},
                   {"Always target record", 99, IDC_ALWAYS_TARGET, merge::kAlwaysTargetRecord},
                   {"Always selected fields", 113, IDC_ALWAYS_SELECTED, merge::kAlwaysSelectedFields},
                   {"Always no decision", 126, IDC_ALWAYS_NO_DECISION, merge::kAlwaysNoDecision}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setGeometry(ButtonRect(b.y));
        button->setAutoDefault(false);
        SetControlId(button, b.id);
        const int code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] { EndWithDecision(code); });
        if (b.id == IDC_NO_DECISION)
            m_btnNoDecision = button;
    }
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(ButtonRect(149));
    cancel->setAutoDefault(false);
    SetControlId(cancel, ui::kIdCancel);
    connect(cancel, &QPushButton::clicked, this, &CDialogMergeControl::reject);

    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: OnVScroll(Scroll::LineUp); break;
        case QAbstractSlider::SliderSingleStepAdd: OnVScroll(Scroll::LineDown); break;
        case QAbstractSlider::SliderPageStepSub: OnVScroll(Scroll::PageUp); break;
        case QAbstractSlider::SliderPageStepAdd: OnVScroll(Scroll::PageDown); break;
        case QAbstractSlider::SliderToMinimum: OnVScroll(Scroll::Top); break;
        case QAbstractSlider::SliderToMaximum: OnVScroll(Scroll::Bottom); break;
        default: break;   // dragging: the rows follow when the thumb is released
        }
    });
    connect(m_scroll, &QScrollBar::sliderReleased, this,
            [this] { OnVScroll(Scroll::Thumb, m_scroll->sliderPosition()); });
}

void CDialogMergeControl::OnInitDialog()
{
    m_table->setText(m_strTable);
    m_current->setText(m_strCurrent);
    m_count->setText(m_strCount);
    m_keyTuple->setText(m_strKeyTuple);
    m_keyTuple->setToolTip(m_strKeyTuple);

    for (Row& r : m_rows)
        for (QWidget* w : {static_cast<QWidget*>(r.source), static_cast<QWidget*>(r.target),
                           static_cast<QWidget*>(r.both), static_cast<QWidget*>(r.name),
                           static_cast<QWidget*>(r.sourceText), static_cast<QWidget*>(r.targetText)})
            delete w;
    m_rows.clear();
    m_astrName.clear();
    m_astrSource.clear();
    m_astrTarget.clear();
    m_aChoice.clear();
    m_nTop = 0;
    const int rows = m_pTableau ? std::clamp(m_nRows, 0, kMaxRows) : 0;
    m_nRows = rows;
    resize(kWidth, kTemplateHeight);
    m_baseHeight = kTemplateHeight;
    // A long field name widens its column; each value column keeps at least 200 pixels.
    const QFontMetrics metrics(DialogFont(false));
    m_nameWidth = kNameWidth;
    for (int r = 0; r < rows; ++r)
        m_nameWidth = std::max(m_nameWidth, metrics.horizontalAdvance(m_pTableau->GetCellText(r, 0)) + 6);
    m_nameWidth = std::min(m_nameWidth, kNameWidth + 200);
    if (m_nameWidth > kNameWidth) {
        const ValueColumns columns = ValueColumnsBeside(m_nameWidth - kNameWidth);
        for (const auto& [id, x] : {std::pair{int(IDC_HEAD_SOURCE), columns.sourceX},
                                    std::pair{int(IDC_HEAD_TARGET), columns.targetX}})
            if (QWidget* head = FindControl(this, id))
                head->move(x, head->y());
    }

    const int screen = m_nScreenHeight > 0 ? m_nScreenHeight
                       : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().height()
                                                          : 768;
    for (int r = 0; r < rows; ++r) {
        AddRow(r);
        if (height() < screen - 150)
            resize(width(), height() + kRowHeight);
    }
    m_nVisibleRows = screen / kRowHeight - 13;
    ShowRows(0, std::min(m_nVisibleRows, rows));
    if (m_btnNoDecision)
        m_btnNoDecision->setFocus();

    if (m_nVisibleRows > 0 && m_nVisibleRows < rows) {
        m_scroll->setRange(0, rows - m_nVisibleRows);
        m_scroll->setPageStep(int(double(m_nVisibleRows) / (double(rows) / double(m_nVisibleRows))));
        m_scroll->setSingleStep(1);
        m_scroll->setValue(0);
        m_scroll->setGeometry(width() - 18, kFirstRowY, 16, height() - kFirstRowY - 4);
        m_scroll->show();
    } else {
        m_scroll->hide();
    }
}

void CDialogMergeControl::AddRow(int r)
{
    m_astrName.push_back(m_pTableau->GetCellText(r, 0));
    m_astrSource.push_back(m_pTableau->GetCellText(r, 1));
    m_astrTarget.push_back(m_pTableau->GetCellText(r, 2));

    Row row;
    const auto radio = [this, r](int id, void (CDialogMergeControl::*handler)(int)) {
        auto* b = new QRadioButton(this);
        b->setAutoExclusive(false);
        b->setLayoutDirection(Qt::RightToLeft);
        SetControlId(b, id + r);
        b->hide();
        connect(b, &QRadioButton::clicked, this, [this, r, handler] { (this->*handler)(r); });
        return b;
    };
    row.source = radio(IDC_SOURCE_CHOICE, &CDialogMergeControl::OnSourceChoice);
    row.target = radio(IDC_TARGET_CHOICE, &CDialogMergeControl::OnTargetChoice);
    row.both = radio(IDC_BOTH_CHOICE, &CDialogMergeControl::OnBothChoice);
    row.target->setChecked(true);
    const auto text = [this](const QString& t, int id) {
        auto* l = new QLabel(t, this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setFont(DialogFont(false));
        l->setToolTip(t);
        SetControlId(l, id);
        l->show();
        return l;
    };
    row.name = text(m_astrName.back(), IDC_ROW_NAME + r);
    row.sourceText = text(m_astrSource.back(), IDC_ROW_SOURCE + r);
    row.targetText = text(m_astrTarget.back(), IDC_ROW_TARGET + r);
    m_rows.push_back(row);
    m_aChoice.push_back(merge::kKeepTarget);
    PlaceRow(r, r, true);
}

bool CDialogMergeControl::OffersChoice(int row) const
{
    return row >= 0 && row < int(m_astrSource.size()) && m_astrSource[size_t(row)] != m_astrTarget[size_t(row)];
}

bool CDialogMergeControl::OffersJoin(int row) const
{
    return OffersChoice(row) && m_pTableau && m_pTableau->GetCellLong(row, 3) == 8
           && m_pTableau->GetCellLong(row, 4) == 8;
}

void CDialogMergeControl::PlaceRow(int row, int k, bool shown)
{
    Row& r = m_rows[size_t(row)];
    const int y = kFirstRowY + kRowHeight * k;
    r.source->setGeometry(140, y, 15, kRowHeight);
    r.target->setGeometry(155, y, 15, kRowHeight);
    r.both->setGeometry(170, y, 15, kRowHeight);
    const ValueColumns columns = ValueColumnsBeside(m_nameWidth - kNameWidth);
    r.name->setGeometry(195, y, m_nameWidth, kRowHeight);
    r.sourceText->setGeometry(columns.sourceX, y, columns.sourceWidth, kRowHeight);
    r.targetText->setGeometry(columns.targetX, y, columns.targetWidth, kRowHeight);
    const bool choice = shown && OffersChoice(row);
    r.source->setVisible(choice);
    r.target->setVisible(choice);
    r.both->setVisible(choice && OffersJoin(row));
    r.name->setVisible(shown);
    r.sourceText->setVisible(shown);
    r.targetText->setVisible(shown);
}

void CDialogMergeControl::ShowRows(int first, int last)
{
    if (m_nRows <= 0)
        return;
    first = std::clamp(first, 0, m_nRows - 1);
    last = std::min(last, m_nRows);
    for (int r = 0; r < m_nRows; ++r)
        PlaceRow(r, r - first, r >= first && r < last);
    m_nTop = first;
}

void CDialogMergeControl::OnVScroll(Scroll code, int position)
{
    const int bottom = std::max(0, m_nRows - m_nVisibleRows);
    int top = m_nTop;
    switch (code) {
    case Scroll::LineUp: top = m_nTop - 1; break;
    case Scroll::LineDown: top = m_nTop + 1; break;
    case Scroll::PageUp: top = m_nTop - m_nVisibleRows; break;
    case Scroll::PageDown: top = m_nTop + m_nVisibleRows; break;
    case Scroll::Thumb: top = position; break;
    case Scroll::Top: top = 0; break;
    case Scroll::Bottom: top = bottom; break;
    }
    // The top row stays within the scroll range, so a full page is always shown.
    top = std::clamp(top, 0, bottom);
    ShowRows(top, top + m_nVisibleRows);
    m_scroll->setSliderPosition(top);
}

// Enter as the platform's dialogs take it: a push button with the focus is pressed; from
// anywhere else it ends the dialog with the OK code, which no button gives.
void CDialogMergeControl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            EndWithDecision(ui::kIdOk);
        return;
    }
    ui::DialogBase::keyPressEvent(event);
}

void CDialogMergeControl::wheelEvent(QWheelEvent* event)
{
    if (!m_scroll->isVisible())
        return ui::DialogBase::wheelEvent(event);
    const int steps = event->angleDelta().y() / 40;
    for (int i = 0; i < std::abs(steps); ++i)
        OnVScroll(steps > 0 ? Scroll::LineUp : Scroll::LineDown);
    event->accept();
}

void CDialogMergeControl::SetChoice(int row, int choice)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Row& r = m_rows[size_t(row)];
    r.source->setChecked(choice == merge::kTakeSource);
    r.target->setChecked(choice == merge::kKeepTarget);
    r.both->setChecked(choice == merge::kJoinTexts);
    m_aChoice[size_t(row)] = choice;
}

void CDialogMergeControl::OnSourceChoice(int row)
{
    SetChoice(row, merge::kTakeSource);
}

void CDialogMergeControl::OnTargetChoice(int row)
{
    SetChoice(row, merge::kKeepTarget);
}

void CDialogMergeControl::OnBothChoice(int row)
{
    SetChoice(row, merge::kJoinTexts);
}

void CDialogMergeControl::EndWithDecision(int code)
{
    EndDialog(code);
}
