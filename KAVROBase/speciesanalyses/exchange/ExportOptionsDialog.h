// The option dialogs of the exports: the dialog font of their resources, and the controls
// made once, at the first opening.
#pragma once

#include "platform/DialogBase.h"

class CExportOptionsDialog : public ui::DialogBase {
public:
    ~CExportOptionsDialog() override;

protected:
    explicit CExportOptionsDialog(QWidget* parent);

    // Makes the controls; BuildOnce calls it at the first opening only.
    virtual void Build() = 0;
    void BuildOnce();
    bool Built() const { return m_bBuilt; }

private:
    bool m_bBuilt = false;
};
