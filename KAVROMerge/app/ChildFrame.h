// The child frame of the merge panel: the template's one view, closed without a question
// (the tool keeps no unsaved data).
#pragma once

#include "framework/MDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CChildFrame();
    ~CChildFrame() override;
};
