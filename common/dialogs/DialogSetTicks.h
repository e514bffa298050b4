// Up to 17 check boxes with the caller's labels; only the boxes asked for are shown.
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1098 the message, 1001 to 1017 the boxes.
#pragma once

#include "platform/DialogBase.h"

#include <array>

// Declares a dialog whose whole exchange with the caller runs through public members. The caller
// fills texts, marks and show flags before the dialog opens and reads the marks after OK.
// Privately the boxes are an array, and Marks() links its index to the separately named members.
class QCheckBox;
class QLabel;
class QPushButton;

class CDialogSetTicks : public ui::DialogBase {
    Q_OBJECT
public:
    // Sizes the box array and bounds the loops, but the numbered members are written out by hand.
    // Another box also needs its mark, label and show flag, and an entry in each list of the
    // implementation.
    static constexpr int kTicks = 17;

    explicit CDialogSetTicks(QWidget* parent = nullptr);
    ~CDialogSetTicks() override;

    QString m_strInfo;
    // Any value other than 0 ticks the box.
    int m_bTick01 = 0, m_bTick02 = 0, m_bTick03 = 0, m_bTick04 = 0, m_bTick05 = 0, m_bTick06 = 0,
        m_bTick07 = 0, m_bTick08 = 0, m_bTick09 = 0, m_bTick10 = 0, m_bTick11 = 0, m_bTick12 = 0,
        m_bTick13 = 0, m_bTick14 = 0, m_bTick15 = 0, m_bTick16 = 0, m_bTick17 = 0;   // in and out
    QString m_strHelpTopic;                                                      // empty hides Help
    QString m_strCaption;
    QString m_strTick01 = QStringLiteral("Checkbox 01"), m_strTick02 = QStringLiteral("Checkbox 02"),
            m_strTick03 = QStringLiteral("Checkbox 03"), m_strTick04 = QStringLiteral("Checkbox 04"),
            m_strTick05 = QStringLiteral("Checkbox 05"), m_strTick06 = QStringLiteral("Checkbox 06"),
            m_strTick07 = QStringLiteral("Checkbox 07"), m_strTick08 = QStringLiteral("Checkbox 08"),
            m_strTick09 = QStringLiteral("Checkbox 09"), m_strTick10 = QStringLiteral("Checkbox 10"),
            m_strTick11 = QStringLiteral("Checkbox 11"), m_strTick12 = QStringLiteral("Checkbox 12"),
            m_strTick13 = QStringLiteral("Checkbox 13"), m_strTick14 = QStringLiteral("Checkbox 14"),
            m_strTick15 = QStringLiteral("Checkbox 15"), m_strTick16 = QStringLiteral("Checkbox 16"),
            m_strTick17 = QStringLiteral("Checkbox 17");
    // All boxes start hidden, so the caller has to switch on each one it wants. The flag governs
    // visibility only; the mark of a hidden box is still carried through.
    bool m_bShowTick01 = false, m_bShowTick02 = false, m_bShowTick03 = false, m_bShowTick04 = false,
         m_bShowTick05 = false, m_bShowTick06 = false, m_bShowTick07 = false, m_bShowTick08 = false,
         m_bShowTick09 = false, m_bShowTick10 = false, m_bShowTick11 = false, m_bShowTick12 = false,
         m_bShowTick13 = false, m_bShowTick14 = false, m_bShowTick15 = false, m_bShowTick16 = false,
         m_bShowTick17 = false;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    // Not const, since OnOK writes through the pointers it returns.
    std::array<int*, kTicks> Marks();

    QLabel* m_pInfo = nullptr;
    QPushButton* m_pHelp = nullptr;
    std::array<QCheckBox*, kTicks> m_pTick = {};
};
