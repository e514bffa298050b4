#include "FormPage.h"

#include "DataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>

namespace {

bool HasMember(const CtrlRow& row)
{
    return !std::holds_alternative<std::monostate>(row.member);
}

bool LabelBeside(CtrlKind kind)
{
    return kind == CtrlKind::Edit || kind == CtrlKind::Memo || kind == CtrlKind::Combo
           || kind == CtrlKind::DropList;
}

void ApplyLimit(CDataExchange* pDX, const CtrlRow& row)
{
    const CtrlLimit& l = row.limit;
    std::visit(
        [&](auto p) {
            using P = decltype(p);
            if constexpr (std::is_same_v<P, QString*>) {
                if (l.kind == CtrlLimit::Kind::Chars)
                    DDV_MaxChars(pDX, *p, l.chars);
            } else if constexpr (std::is_same_v<P, int32_t*> || std::is_same_v<P, short*>) {
                if (l.kind == CtrlLimit::Kind::Int)
                    DDV_MinMaxInt(pDX, *p, int32_t(l.minVal), int32_t(l.maxVal));
                else if (l.kind == CtrlLimit::Kind::Double)
                    DDV_MinMaxDouble(pDX, *p, l.minVal, l.maxVal);
            } else if constexpr (std::is_same_v<P, double*>) {
                if (l.kind == CtrlLimit::Kind::Int || l.kind == CtrlLimit::Kind::Double)
                    DDV_MinMaxDouble(pDX, *p, l.minVal, l.maxVal);
            }
        },
        row.member);
}

using Snapshot = std::variant<std::monostate, int32_t, short, double, bool, QString>;

Snapshot Take(const CtrlMember& m)
{
    return std::visit(
        [](auto p) -> Snapshot {
            if constexpr (std::is_same_v<decltype(p), std::monostate>)
                return {};
            else
                return *p;
        },
        m);
}

void Restore(const CtrlMember& m, const Snapshot& s)
{
    std::visit(
        [&](auto p) {
            if constexpr (!std::is_same_v<decltype(p), std::monostate>) {
                using T = std::remove_pointer_t<decltype(p)>;
                if (const T* old = std::get_if<T>(&s))
                    *p = *old;
            }
        },
        m);
}

} // namespace

CFormPage::CFormPage(std::vector<CtrlRow> rows, QWidget* parent)
    : QWidget(parent), m_rows(std::move(rows))
{
    // Columns side by side; each column holds grids and group boxes from top to bottom.
    auto* columns = new QHBoxLayout(this);
    auto* outer = new QVBoxLayout;
    columns->addLayout(outer, 1);
    QGridLayout* topGrid = nullptr;
    QGridLayout* grid = nullptr;
    int gridRow = 0;
    int gridCol = 0;
    // A new grid at the foot of the current column.
    const auto startGrid = [&] {
        topGrid = new QGridLayout;
        outer->addLayout(topGrid);
        grid = topGrid;
        gridRow = 0;
        gridCol = 0;
    };
    startGrid();
    QHBoxLayout* buttonRow = nullptr;

    for (const CtrlRow& row : m_rows) {
        if (row.kind != CtrlKind::Button || (row.flags & kCtrlSameRow))
            buttonRow = nullptr;
        if (row.kind == CtrlKind::Column) {
            outer->addStretch(1);
            outer = new QVBoxLayout;
            columns->addLayout(outer, 1);
            startGrid();
            continue;
        }
        if (row.kind == CtrlKind::Group) {
            auto* box = new QGroupBox(row.label, this);
            if (row.id > 0) {
                SetControlId(box, row.id);
                m_controls[row.id] = box;
            }
            grid = new QGridLayout(box);
            gridRow = 0;
            gridCol = 0;
            outer->addWidget(box);
            continue;
        }
        if (row.kind == CtrlKind::EndGroup) {
            if (grid != topGrid)
                startGrid(); // rows after a group go below it, in a grid of their own
            continue;
        }
        QWidget* w = MakeControl(row);
        if (row.kind == CtrlKind::Button && !(row.flags & kCtrlSameRow)) {
            if (!buttonRow) {
                buttonRow = new QHBoxLayout;
                grid->addLayout(buttonRow, gridRow++, 0, 1, 2);
                gridCol = 2;
            }
            buttonRow->addWidget(w);
        } else {
            PlaceInGrid(grid, row, w, gridRow, gridCol);
        }
        if (row.flags & kCtrlDisabled)
            w->setEnabled(false);
        if (row.flags & kCtrlHidden) {
            w->hide();
            if (QLabel* l = LabelOf(row.id))
                l->hide();
        }
    }
    outer->addStretch(1);
}

void CFormPage::PlaceInGrid(QGridLayout* grid, const CtrlRow& row, QWidget* w, int& gridRow,
                            int& gridCol)
{
    const bool same = (row.flags & kCtrlSameRow) && gridRow > 0;
    const int r = same ? gridRow - 1 : gridRow;
    int c = same ? gridCol : 0;
    QLabel* label = nullptr;
    if (LabelBeside(row.kind) && !row.label.isEmpty()) {
        label = new QLabel(row.label, this);
        label->setBuddy(w);
        if (row.id > 0)
            m_labels[row.id] = label;
        grid->addWidget(label, r, c++, row.kind == CtrlKind::Memo ? Qt::AlignTop : Qt::Alignment());
    }
    if (same) {
        // A control that follows on a row keeps its own column, unless told to stretch.
        grid->addWidget(w, r, c, 1, (row.flags & kCtrlWide) ? -1 : 1);
        gridCol = c + 1;
        return;
    }
    if (label)
        grid->addWidget(w, r, c, 1, (row.flags & kCtrlWide) ? -1 : 1);
    else
        grid->addWidget(w, r, 0, 1, (row.flags & kCtrlWide) ? -1 : 2);
    gridCol = label ? c + 1 : 2;
    ++gridRow;
}

QWidget* CFormPage::MakeControl(const CtrlRow& row)
{
    QWidget* w = nullptr;
    switch (row.kind) {
    case CtrlKind::Static:
        w = new QLabel(row.label, this);
        break;
    case CtrlKind::Edit: {
        auto* e = new QLineEdit(this);
        e->setReadOnly(row.flags & kCtrlReadOnly);
        if (row.limit.kind == CtrlLimit::Kind::Int || row.limit.kind == CtrlLimit::Kind::Double)
            e->setAlignment(Qt::AlignRight);
        // A bound edit gets its length limit from the data exchange; an unbound one here.
        if (row.limit.kind == CtrlLimit::Kind::Chars && !HasMember(row))
            e->setMaxLength(row.limit.chars);
        w = e;
        break;
    }
    case CtrlKind::Memo: {
        auto* m = new QPlainTextEdit(this);
        m->setReadOnly(row.flags & kCtrlReadOnly);
        m->setTabChangesFocus(true);
        w = m;
        break;
    }
    case CtrlKind::Check:
        w = new QCheckBox(row.label, this);
        break;
    case CtrlKind::Combo:
    case CtrlKind::DropList: {
        auto* c = new QComboBox(this);
        c->setEditable(row.kind == CtrlKind::Combo);
        if (c->isEditable())
            c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(row.items);
        if (row.flags & kCtrlSorted)
            c->model()->sort(0);
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case CtrlKind::Button: {
        auto* b = new QPushButton(row.label, this);
        const int id = row.id;
        connect(b, &QPushButton::clicked, this, [this, id] { emit buttonClicked(id); });
        w = b;
        break;
    }
    case CtrlKind::Picture: {
        auto* p = new QLabel(this);
        p->setFixedSize(int(row.limit.minVal), int(row.limit.maxVal));
        p->setAlignment(Qt::AlignCenter);
        w = p;
        break;
    }
    case CtrlKind::Group:
    case CtrlKind::EndGroup:
    case CtrlKind::Column:
        break;
    }
    if (row.flags & kCtrlNoTabStop)
        w->setFocusPolicy(Qt::ClickFocus);
    if (row.id > 0) {
        SetControlId(w, row.id);
        m_controls[row.id] = w;
        if (row.kind != CtrlKind::Button && row.kind != CtrlKind::Static
            && row.kind != CtrlKind::Picture)
            Watch(w, row.id);
    }
    return w;
}

void CFormPage::Watch(QWidget* w, int id)
{
    auto changed = [this, id] {
        if (!m_loading)
            emit edited(id);
    };
    m_inputs.push_back(w);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textEdited, this, changed);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        connect(m, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        connect(c, &QCheckBox::clicked, this, changed);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, &QComboBox::activated, this, changed);
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, changed);
    }
}

void CFormPage::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    for (QWidget* w : m_inputs) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(readOnly);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(readOnly);
        else if (readOnly)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->setReadOnly(readOnly);
    }
}

bool CFormPage::eventFilter(QObject* watched, QEvent* event)
{
    // A read-only page's boxes and check boxes: no click, key or wheel changes them; Tab
    // still moves on.
    if (m_readOnly) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* CFormPage::Control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QLabel* CFormPage::LabelOf(int id) const
{
    auto it = m_labels.find(id);
    return it == m_labels.end() ? nullptr : it->second;
}

int CFormPage::FieldWidth(const QWidget* field, const QString& text)
{
    const QFontMetrics fm = field->fontMetrics();
    const int textWidth = fm.horizontalAdvance(text) + 1;   // and one pixel for the cursor
    const QRect probe(0, 0, 1000, field->height());
    if (auto* combo = qobject_cast<const QComboBox*>(field)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.rect = probe;
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect r = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        return textWidth + 4 + probe.width() - r.width();
    }
    auto* edit = qobject_cast<const QLineEdit*>(field);
    if (!edit)
        return textWidth;
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = probe;
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    // The line edit keeps two pixels free on either side of its text.
    return textWidth + 4 + m.left() + m.right() + probe.width() - r.width();
}

void CFormPage::WidenNumberFields()
{
    for (const CtrlRow& row : m_rows) {
        if (row.kind != CtrlKind::Edit
            || (row.limit.kind != CtrlLimit::Kind::Int && row.limit.kind != CtrlLimit::Kind::Double))
            continue;
        QWidget* w = Control(row.id);
        if (!w)
            continue;
        int need = 0;
        for (double end : {row.limit.minVal, row.limit.maxVal})
            need = std::max(need, FieldWidth(w, QString::number(end, 'g', 15)));
        if (w->minimumWidth() < need)
            w->setMinimumWidth(need);
        if (w->maximumWidth() < need)
            w->setMaximumWidth(need);
    }
}

void CFormPage::EnableControl(int id, bool enable)
{
    if (QWidget* w = Control(id))
        w->setEnabled(enable);
    if (QLabel* l = LabelOf(id))
        l->setEnabled(enable);
}

void CFormPage::ShowControl(int id, bool show)
{
    if (QWidget* w = Control(id))
        w->setVisible(show);
    if (QLabel* l = LabelOf(id))
        l->setVisible(show);
}

void CFormPage::ExchangeRows(CDataExchange* pDX)
{
    for (const CtrlRow& row : m_rows) {
        if (pDX->Failed())
            return;
        if (row.id <= 0 || !HasMember(row))
            continue;
        std::visit(
            [&](auto p) {
                using P = decltype(p);
                if constexpr (std::is_same_v<P, bool*>) {
                    DDX_Check(pDX, row.id, *p);
                } else if constexpr (std::is_same_v<P, QString*>) {
                    if (row.kind == CtrlKind::Combo || row.kind == CtrlKind::DropList)
                        DDX_CBString(pDX, row.id, *p);
                    else
                        DDX_Text(pDX, row.id, *p);
                } else if constexpr (std::is_same_v<P, int32_t*>) {
                    if (row.kind == CtrlKind::Combo || row.kind == CtrlKind::DropList) {
                        int index = *p;
                        DDX_CBIndex(pDX, row.id, index);
                        *p = index;
                    } else {
                        DDX_Text(pDX, row.id, *p);
                    }
                } else if constexpr (std::is_same_v<P, short*> || std::is_same_v<P, double*>) {
                    DDX_Text(pDX, row.id, *p);
                }
            },
            row.member);
        if (!pDX->Failed())
            ApplyLimit(pDX, row);
    }
}

bool CFormPage::UpdateData(bool saveAndValidate, const std::function<void(CDataExchange*)>& extra)
{
    std::vector<Snapshot> before;
    if (saveAndValidate)
        for (const CtrlRow& row : m_rows)
            before.push_back(Take(row.member));
    m_loading = !saveAndValidate;
    CDataExchange dx(this, saveAndValidate);
    ExchangeRows(&dx);
    if (extra && !dx.Failed())
        extra(&dx);
    m_loading = false;
    if (dx.Failed() && saveAndValidate) {
        for (size_t i = 0; i < m_rows.size(); ++i)
            Restore(m_rows[i].member, before[i]);
        return false;
    }
    return !dx.Failed();
}
