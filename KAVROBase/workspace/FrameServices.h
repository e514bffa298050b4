// What the views ask of the main frame: its command numbers, opening, activating and
// closing views, and the split mark of the next frame. The main frame implements it.
#pragma once

#include "framework/MDIFrameWnd.h"

#include <QString>

class CDocTemplate;
class CView;

class CFrameServices : public CMDIFrameWnd {
    Q_OBJECT
public:
    // Command numbers of the frame.
    enum : int {
        ID_CLOSE_ALL_WINDOWS = 32842,
        ID_REFRESH_SCREEN = 33608,
        ID_INTERNAL_CHECK = 33323,
        ID_HELP_TOPIC = 57667,
        ID_HELP_TOPIC_2 = 57670,
        ID_HELP_TOPIC_3 = 57671,
        ID_HELP_TOPIC_4 = 57669,   // the start panel's Shift+F1
        ID_NEXT_PANE = 57680,
        ID_PREVIOUS_PANE = 57681,
        ID_SHORT_MANUAL = 33715,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_NEW_DATABASE = 33204,
        ID_OPEN_DATABASE = 33087,
        ID_SAVE_DATABASE_AS = 33243,
        ID_RESET_SETTINGS = 33326,
        ID_OPEN_ALL_VIEWS = 33041,
        ID_OPEN_ALL_FORM_VIEWS = 33312,
        ID_OPEN_ALL_LIST_VIEWS = 33306,
        ID_CUT_SUBSET = 33492,
        ID_DELETE_UNUSED_RECORDS = 33129,
        ID_IMPORT_TURBOVEG_XML = 33733,
    };

    explicit CFrameServices(QWidget* parent = nullptr) : CMDIFrameWnd(parent) {}

    // Closes every document without asking and shows the start panel; false (nothing
    // closed) while changes are pending.
    virtual bool CloseAllAndShowStartPanel() = 0;
    // Activates an open view of the template's class (for the defined-terms views one
    // of the current kind) or opens a new frame for it; the start panel goes first.
    // The view activated or created; null when none.
    virtual CView* OpenOrActivateView(CDocTemplate& templ, bool useLastWindowState = true) = 0;
    // The Close command of every view: closes the first view of that class.
    virtual bool CloseViewOfClass(const QString& className) = 0;
    // The split mark of the next frame that OpenOrActivateView places.
    virtual bool SplitMark() const = 0;
    virtual void SetSplitMark(bool on) = 0;
};
