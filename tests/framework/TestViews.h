// Small documents and views for the framework tests.
#pragma once

#include "framework/Document.h"
#include "framework/FormView.h"
#include "framework/MDIChildWnd.h"
#include "framework/View.h"
#include "tableau/Zelle.h"

#include <QSplitter>
#include <QString>
#include <vector>

namespace fwtest {

class TestDoc : public CDocument {
    Q_OBJECT
public:
    int closed = 0;
    void OnCloseDocument() override { ++closed; }
};

// Records every update it receives.
class RecordingView : public CView {
    Q_OBJECT
public:
    struct Update {
        CView* sender;
        int hint;
        CZelle* pHint;
    };
    std::vector<Update> updates;
    int initialUpdates = 0;
    int activations = 0;
    int deactivations = 0;

    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        updates.push_back({sender, hint, pHint});
    }
    void OnActivateView(bool activate, CView*, CView*) override
    {
        ++(activate ? activations : deactivations);
    }
};

class ViewA : public RecordingView {
    Q_OBJECT
};

class ViewB : public RecordingView {
    Q_OBJECT
};

// Derived from ViewA: class tests for ViewA accept it.
class ViewA2 : public ViewA {
    Q_OBJECT
};

// A frame that shows the template's view beside a ViewB, and may refuse to close.
class SplitFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    bool allowClose = true;
    bool OnCreateClient(CCreateContext& context) override
    {
        auto* splitter = new QSplitter(this);
        CView* left = CreateView(context, splitter);
        CView* right = CreateView(context, splitter, [] { return new ViewB; });
        if (!left || !right)
            return false;
        splitter->addWidget(left);
        splitter->addWidget(right);
        setWidget(splitter);
        return true;
    }
    bool OnClose() override { return allowClose; }
};

// A form of four bound fields.
class SmallForm : public CFormView {
    Q_OBJECT
public:
    SmallForm()
    {
        CreateForm({
            ctl::Edit(1000, "Plot number", &plotNumber, MaxChars(12)),
            ctl::Edit(1035, "Altitude", &altitude, IntRange(-999, 16000)),
            ctl::Check(1797, "Selection", &selection),
            ctl::Memo(1867, "Notes", &notes),
        });
    }
    QString plotNumber;
    int32_t altitude = 0;
    bool selection = false;
    QString notes;
};

} // namespace fwtest
