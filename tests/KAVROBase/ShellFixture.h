// The application started as the program starts it, on a temporary profile and the
// scripted host, with small stand-in views for the slots of the table views.
#pragma once

#include "app/KAVROBaseApp.h"
#include "doc/KAVROBaseDoc.h"
#include "frames/ChildFrame.h"
#include "frames/MainFrame.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Zelle.h"

#include "dao/Database.h"
#include "framework/DocTemplate.h"
#include "framework/View.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace shelltest {

// Records the hints it receives.
class StubView : public CView {
    Q_OBJECT
public:
    struct Update {
        CView* sender;
        int hint;
        CZelle* pHint;
    };
    std::vector<Update> updates;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        updates.push_back({sender, hint, pHint});
    }
};
// Keeps a copy of each hint it receives (the sender's hint lives only during the call).
class HintCopies : public CView {
    Q_OBJECT
public:
    void OnUpdate(CView*, int code, CZelle* hint) override
    {
        codes.push_back(code);
        if (hint)
            hints.push_back(*hint);
    }
    std::vector<int> codes;
    std::vector<CZelle> hints;
};
class FormStub : public StubView {
    Q_OBJECT
};
class ListStub : public StubView {
    Q_OBJECT
};

inline void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ShellTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Stop();
        dao::SetCurrentDatabasePath(dao::kNoDatabase);
    }

    // Starts the program; with stubs the plots slots hold the stand-in views.
    // A database made current before the start is the last one used.
    void Start(bool stubs = true)
    {
        if (dao::CurrentDatabasePath() != dao::kNoDatabase)
            Profile(CKAVROBaseApp::kProgramName)
                .WriteString("Database", "DBFilename", dao::CurrentDatabasePath());
        app = std::make_unique<CKAVROBaseApp>();
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
        ASSERT_NE(main, nullptr);
        if (stubs) {
            form = app->RegisterTemplate(
                Tpl::PlotsForm, CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, FormStub>(133, nullptr));
            list = app->RegisterTemplate(
                Tpl::PlotsList, CDocTemplate::Make<CKAVROBaseDoc, CChildFrame, ListStub>(133, nullptr));
        }
        Flush();
    }
    void Stop()
    {
        app.reset();
        main = nullptr;
        Flush();
    }

    std::vector<CChildFrame*> Frames() const
    {
        std::vector<CChildFrame*> frames;
        for (CMDIChildWnd* f : main->ChildFrames())
            if (auto* c = dynamic_cast<CChildFrame*>(f))
                frames.push_back(c);
        return frames;
    }
    CView* ActiveView() const { return main->GetActiveView(); }
    bool StartPanelIsOpen() const
    {
        for (CChildFrame* f : Frames())
            if (f->GetActiveView() && f->GetActiveView()->inherits("CStartPanelFormView"))
                return true;
        return false;
    }

    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<CKAVROBaseApp> app;
    CMainFrame* main = nullptr;
    CDocTemplate* form = nullptr;
    CDocTemplate* list = nullptr;
};

} // namespace shelltest
