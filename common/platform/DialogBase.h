// Base of every dialog of the system. DoModal asks the installed host to run the dialog,
// so the same code path runs on screen (Qt host: exec()) and in a test (scripted host).
//
// A dialog keeps its values in public members that the caller sets before DoModal and
// reads afterwards. Three virtuals move them:
//   OnInitDialog()  before the dialog shows: build and fill the controls from the members
//                   (the default calls ToControls()).
//   ToControls()    members to controls. The scripted host calls it after the test's
//                   filler has set members, so the OK path below reads them back.
//   OnOK()          on OK: controls to members, validation. Return false to refuse (after
//                   telling the user why, through ui::Message); the dialog stays open.
//
// The class name that the scripted host matches is the Qt meta-object class name without
// namespace qualifiers, so every dialog class declares Q_OBJECT.
//
// Result: DoModal returns Ok after OK, Cancel after Cancel, Esc or the close box. A dialog
// that ends with a code of its own (a decision number) calls EndDialog(code); DoModal then
// returns AnswerOfCode(code) (Ok for own codes) and ResultCode() gives the code.
#pragma once

#include "platform/Host.h"

#include <QDialog>

namespace ui {

class DialogBase : public QDialog {
    Q_OBJECT
public:
    explicit DialogBase(QWidget* parent = nullptr);

    // Runs the dialog modally through the host.
    Answer DoModal();

    // Code the last run ended with: kIdOk, kIdCancel or the dialog's own code.
    int ResultCode() const { return m_resultCode; }

    // Ends the running dialog with a code (kIdOk ends without the OK path's validation).
    void EndDialog(int code);

    // Class name used by the scripted host ("CDialogSort").
    QString ClassName() const;

    // Steps of a run, for the hosts.
    void RunInit();                 // OnInitDialog, once per run
    void RunToControls() { ToControls(); }
    bool RunOk();                   // OnOK; on success the run ends with kIdOk
    bool Ended() const { return m_ended; }   // EndDialog or the OK path closed the run
    void BeginRun();                // resets the result before a run

public slots:
    // OK button and Enter: the OK path; Cancel, Esc and the close box: Cancel.
    void accept() override;
    void reject() override;

protected:
    virtual void OnInitDialog() { ToControls(); }
    virtual void ToControls() {}
    virtual bool OnOK() { return true; }

private:
    int m_resultCode = kIdCancel;
    bool m_ended = false;
};

} // namespace ui
