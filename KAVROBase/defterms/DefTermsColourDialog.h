// The colour choice of the colours form: a colour picker in a dialog of the system, so
// that the host runs it (the scripted host in the tests).
#pragma once

#include "platform/DialogBase.h"

#include <cstdint>

class QColorDialog;

class CDefTermsColourDialog : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDefTermsColourDialog(QWidget* parent = nullptr);
    int32_t m_nColour = 0;   // red + 256 x green + 65536 x blue, in and out

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QColorDialog* m_pPicker = nullptr;
};
