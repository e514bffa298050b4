// The update tool started as its user starts it: a temporary profile, the scripted host, the
// application object through InitInstance, and its panel as the active view.
#pragma once

#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"

#include "app/KAVROUpdateApp.h"
#include "app/MainFrame.h"
#include "app/UpdatePanelFormView.h"

#include "dao/Database.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace updatetest {

inline void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CKAVROUpdateApp>();
        app->SetProgramFolder(programDir.Path() + "/");
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
        ASSERT_NE(main, nullptr);
        Flush();
        panel = dynamic_cast<CUpdatePanelFormView*>(main->GetActiveView());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        app.reset();
        Flush();
        dao::SetCurrentDatabasePath(dao::kNoDatabase);
    }
    // Clicks a panel button that the user can click.
    void Click(int id)
    {
        QPushButton* b = panel->Button(id);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        b->click();
        Flush();
    }

    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    test::TempDir programDir;
    std::unique_ptr<CKAVROUpdateApp> app;
    CMainFrame* main = nullptr;
    CUpdatePanelFormView* panel = nullptr;
};

} // namespace updatetest
