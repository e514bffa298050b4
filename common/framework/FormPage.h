// A form described once, as a table of its controls: control number, label, kind,
// bound member, limit and a few flags. The page lays the controls out with Qt layouts
// (label beside its control, check boxes, buttons and texts across, group boxes around
// the rows that follow them) and takes binding, validation and enabling from the same
// rows. Controls are found by their number.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <variant>
#include <vector>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class CDataExchange;

enum class CtrlKind {
    Static,     // a text; bound to a QString it shows that text
    Edit,       // one-line edit
    Memo,       // multi-line edit
    Check,      // check box; its label is its text
    Combo,      // editable drop-down combo box
    DropList,   // drop-down list, no typing
    Button,     // push button; consecutive buttons share a row
    Group,      // a group box around the following rows, up to the next Group or EndGroup
    EndGroup,   // ends the current group box
    Column,     // the rows that follow go into a new column to the right
    Picture,    // a picture field (a label that shows a pixmap); its label is none
};

// The check of a bound value.
struct CtrlLimit {
    enum class Kind { None, Chars, Int, Double };
    Kind kind = Kind::None;
    int chars = 0;
    double minVal = 0;
    double maxVal = 0;
};
inline CtrlLimit MaxChars(int n) { return {CtrlLimit::Kind::Chars, n, 0, 0}; }
inline CtrlLimit IntRange(int32_t lo, int32_t hi) { return {CtrlLimit::Kind::Int, 0, double(lo), double(hi)}; }
inline CtrlLimit DoubleRange(double lo, double hi) { return {CtrlLimit::Kind::Double, 0, lo, hi}; }

// The member a control is bound to: a plain reference to a record-set or view member.
// A combo box bound to an int exchanges its selection index, to a QString its text.
using CtrlMember = std::variant<std::monostate, int32_t*, short*, double*, bool*, QString*>;

enum CtrlFlag : unsigned {
    kCtrlReadOnly = 1,     // edit or memo that the user cannot change
    kCtrlDisabled = 2,     // disabled when the form is built
    kCtrlSorted = 4,       // a combo box that keeps its entries sorted
    kCtrlHidden = 8,       // hidden when the form is built (with its label)
    kCtrlNoTabStop = 16,
    kCtrlSameRow = 32,     // on the grid row of the row before, in the next grid columns
    kCtrlWide = 64,        // the control stretches over the grid columns that are left
};

struct CtrlRow {
    int id = 0;            // control number; 0 or -1 for an unnumbered text
    QString label;         // the label beside the control, or a check box's, button's,
                           // text's or group's own text
    CtrlKind kind = CtrlKind::Static;
    CtrlMember member = {};
    CtrlLimit limit = {};
    unsigned flags = 0;
    QStringList items = {};  // fixed entries of a combo box
};

// Rows written as calls: ctl::Edit(1035, "Altitude", &m_nAltitude, IntRange(-999, 16000)).
namespace ctl {
inline CtrlRow Static(int id, QString text, QString* member = nullptr, unsigned flags = 0)
{
    CtrlRow r;
    r.id = id;
    r.label = std::move(text);
    r.kind = CtrlKind::Static;
    if (member)
        r.member = member;
    r.flags = flags;
    return r;
}
inline CtrlRow Input(CtrlKind kind, int id, QString label, CtrlMember member, CtrlLimit limit,
                     unsigned flags, QStringList items = {})
{
    CtrlRow r;
    r.id = id;
    r.label = std::move(label);
    r.kind = kind;
    r.member = member;
    r.limit = limit;
    r.flags = flags;
    r.items = std::move(items);
    return r;
}
inline CtrlRow Edit(int id, QString label, CtrlMember member = {}, CtrlLimit limit = {}, unsigned flags = 0)
{
    return Input(CtrlKind::Edit, id, std::move(label), member, limit, flags);
}
inline CtrlRow Memo(int id, QString label, CtrlMember member = {}, CtrlLimit limit = {}, unsigned flags = 0)
{
    return Input(CtrlKind::Memo, id, std::move(label), member, limit, flags);
}
inline CtrlRow Check(int id, QString label, bool* member = nullptr, unsigned flags = 0)
{
    return Input(CtrlKind::Check, id, std::move(label),
                 member ? CtrlMember(member) : CtrlMember(), {}, flags);
}
inline CtrlRow Combo(int id, QString label, CtrlMember member = {}, QStringList items = {},
                     CtrlLimit limit = {}, unsigned flags = 0)
{
    return Input(CtrlKind::Combo, id, std::move(label), member, limit, flags, std::move(items));
}
inline CtrlRow DropList(int id, QString label, CtrlMember member = {}, QStringList items = {},
                        unsigned flags = 0)
{
    return Input(CtrlKind::DropList, id, std::move(label), member, {}, flags, std::move(items));
}
inline CtrlRow Button(int id, QString label, unsigned flags = 0)
{
    return Input(CtrlKind::Button, id, std::move(label), {}, {}, flags);
}
inline CtrlRow Group(QString title, int id = 0)
{
    return Input(CtrlKind::Group, id, std::move(title), {}, {}, 0);
}
inline CtrlRow EndGroup()
{
    return Input(CtrlKind::EndGroup, 0, QString(), {}, {}, 0);
}
inline CtrlRow Column()
{
    return Input(CtrlKind::Column, 0, QString(), {}, {}, 0);
}
// A picture field of size w x h pixels.
inline CtrlRow Picture(int id, int w, int h, unsigned flags = 0)
{
    CtrlRow r = Input(CtrlKind::Picture, id, QString(), {}, {}, flags);
    r.limit = {CtrlLimit::Kind::None, 0, double(w), double(h)};
    return r;
}
} // namespace ctl

class CFormPage : public QWidget {
    Q_OBJECT
public:
    explicit CFormPage(std::vector<CtrlRow> rows, QWidget* parent = nullptr);

    const std::vector<CtrlRow>& Rows() const { return m_rows; }
    QWidget* Control(int id) const;
    template <class T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }
    // The label beside a control (null for kinds that carry their own text).
    QLabel* LabelOf(int id) const;

    // The width a one-line field (edit, combo box) needs to show text whole at its font.
    static int FieldWidth(const QWidget* field, const QString& text);
    // Number fields at least as wide as the texts of their range's ends; a maximum width
    // set before gives way.
    void WidenNumberFields();

    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);

    // On a file that may not be written the input fields take no typing, no pick and no
    // tick; they keep showing their values, and buttons still work.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }

    // Exchanges every bound row in table order, with its limit.
    void ExchangeRows(CDataExchange* pDX);
    // Members to controls (false) or controls to members with checks (true), the rows
    // first, then the extra exchanges. Moving to the members leaves the rows' members
    // unchanged when a value is refused; false then.
    bool UpdateData(bool saveAndValidate, const std::function<void(CDataExchange*)>& extra = {});

signals:
    // The user changed a bound or numbered control (not emitted while loading).
    void edited(int id);
    // A button was clicked.
    void buttonClicked(int id);

private:
    QWidget* MakeControl(const CtrlRow& row);
    void PlaceInGrid(QGridLayout* grid, const CtrlRow& row, QWidget* w, int& gridRow, int& gridCol);
    void Watch(QWidget* w, int id);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<CtrlRow> m_rows;
    std::map<int, QWidget*> m_controls;
    std::map<int, QLabel*> m_labels;
    bool m_loading = false;
    bool m_readOnly = false;
    std::vector<QWidget*> m_inputs;     // the watched input fields
};
