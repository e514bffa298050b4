// The modeless progress window of long operations: two lines of text, a progress bar
// (0 to 100), three status texts and a Cancel button.
//
// A caller constructs it, calls Create, sets the bar and the texts, and after each step
// sets them again, calls UpdateData(false) and asks ui::host().PumpAndCheckCancel()
// whether the user stopped the run. Cancel asks the host to stop the run
// (ui::Host::RequestCancel); without an owner it also closes the window, with one the
// window stays until the owner's run ends.
//
// Control numbers: 5 and 6 the two lines, 2 the top-right status, 1 the progress bar,
// 4 the bottom-middle and 3 the bottom-right status; the Cancel button is command 2.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QProgressBar;
class QPushButton;

class CDialogWorkInProcess : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogWorkInProcess(QWidget* parent = nullptr);
    ~CDialogWorkInProcess() override;

    // Creates and shows the window, modeless and without a parent. True on success.
    bool Create();

    // false: members to the statics; true: statics to the members.
    bool UpdateData(bool bSaveAndValidate = true);

    QPushButton* m_pCancel = nullptr;
    QProgressBar* m_progress = nullptr;     // callers set its value (0 to 100) directly

    QString m_strCaption;           // window caption
    QString m_strBottomRight;       // static 3
    QString m_strBottomMiddle;      // static 4
    QString m_strTopRight;          // static 2
    QString m_strLineOne;           // static 5
    QString m_strLineTwo;           // static 6
    QObject* m_pOwner = nullptr;    // not owned; set: the window stays open on Cancel

public slots:
    void reject() override;         // the Cancel button, Esc and the close box

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    QLabel* m_pLineOne = nullptr;
    QLabel* m_pLineTwo = nullptr;
    QLabel* m_pTopRight = nullptr;
    QLabel* m_pBottomMiddle = nullptr;
    QLabel* m_pBottomRight = nullptr;
};
