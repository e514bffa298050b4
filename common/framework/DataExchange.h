// Data exchange between controls and members: the DDX_ functions move one value in the
// direction of the exchange, the DDV_ functions that follow one check it. Controls are
// found by their control number (SetControlId) under the exchange's root widget.
//
// Moving to the members stops at the first bad value: the user gets the message, the
// focus goes to the control (its text selected), and the remaining calls do nothing;
// Failed() tells the caller, who then keeps the members it had. Moving to the controls
// never fails; DDV_MaxChars then sets the edit's length limit.
//
// Messages: "Please enter an integer." / "Please enter a number." for text that is no
// number; "Please enter an integer between A and B." / "Please enter a number between
// A and B." for a value outside its range; "Enter no more than N characters." for a
// text that is too long. Numbers are read and written without the locale: integers as
// "%d", doubles as "%.15g"; surrounding blanks are allowed.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// Control numbers: the system's own numbers of the controls of a form or dialog.
void SetControlId(QWidget* control, int id);
int ControlId(const QWidget* control);            // 0 when it has none
QWidget* FindControl(const QWidget* root, int id);  // null when none

class CDataExchange {
public:
    CDataExchange(QWidget* root, bool saveAndValidate) : m_pRoot(root), m_bSaveAndValidate(saveAndValidate) {}

    QWidget* m_pRoot;
    bool m_bSaveAndValidate;   // true: controls to members, with checks

    bool Failed() const { return m_bFailed; }
    // Finds the control of the next exchange and remembers it for the checks; null
    // (and the exchange failed) when the root has no such control.
    QWidget* PrepareCtrl(int id);
    QWidget* LastControl() const { return m_pLastControl; }
    // Shows the message (none when empty), puts the focus on the last control and stops
    // the exchange.
    void Fail(const QString& message);

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// Text of an edit, memo, label or combo box (its edit text).
void DDX_Text(CDataExchange* pDX, int id, QString& value);
void DDX_Text(CDataExchange* pDX, int id, int32_t& value);
void DDX_Text(CDataExchange* pDX, int id, short& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// State of a check box.
void DDX_Check(CDataExchange* pDX, int id, bool& value);
// Text of a combo box. To the control: selects the entry equal to the text (without
// regard to case); an editable box without such an entry shows the text, a drop-down
// list shows no selection.
void DDX_CBString(CDataExchange* pDX, int id, QString& value);
// Index of the combo box's selection; -1: none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);

// Checks of the value just exchanged (call right after its DDX_).
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* pDX, int32_t value, int32_t minVal, int32_t maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);

// The messages, for callers that check values themselves.
QString IntegerExpectedText();
QString NumberExpectedText();
QString IntegerRangeText(int64_t minVal, int64_t maxVal);
QString NumberRangeText(double minVal, double maxVal);
QString MaxCharsText(int maxChars);
