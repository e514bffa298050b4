// The application started offscreen on a test database, with stand-in views that carry
// the class names of the table views (the analysis view accepts senders by class name).
#pragma once

#include "analyse/view/AnalyseView.h"
#include "analyse/view/SendResult.h"
#include "app/KAVROBaseApp.h"
#include "doc/KAVROBaseDoc.h"
#include "frames/MainFrame.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "framework/MDIChildWnd.h"
#include "framework/View.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace fake {

class CPlotsFormView : public CView {
    Q_OBJECT
};
class CPlotsListView : public CView {
    Q_OBJECT
};
class CSpeciesListView : public CView {
    Q_OBJECT
};
class CIndividualsFormView : public CView {
    Q_OBJECT
};
class CSynonymsListView : public CView {
    Q_OBJECT
};
class CRelevesListView : public CView {
    Q_OBJECT
};
class CAnimalsFormView : public CView {
    Q_OBJECT
};
class CAnimalsListView : public CView {
    Q_OBJECT
};
class CLowerPlantsListView : public CView {
    Q_OBJECT
};
// A view derived from a sender class belongs to its group.
class CPlotsListSubView : public CPlotsListView {
    Q_OBJECT
};

} // namespace fake

namespace analysetest {

inline void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One cell with every value set.
inline void PutCell(CTableau& t, int row, int column, const QString& text, const CRectL& rect,
                    int format = 0, CTableau::Colour colour = 0xFFFFFF)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, rect);
    t.SetCellLong(row, column, format);
    t.SetCellColour(row, column, colour);
}

class AnalyseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", db.Path());
        app = std::make_unique<CKAVROBaseApp>();
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
        ASSERT_NE(main, nullptr);
        main->show();
        Flush();
        doc = main->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
    }
    void TearDown() override
    {
        app.reset();
        Flush();
    }

    // The first analysis view of the document; null when none.
    CAnalyseView* Analyse() const
    {
        return qobject_cast<CAnalyseView*>(CMDIFrameWnd::FindView(
            doc, [](const CView* v) { return qobject_cast<const CAnalyseView*>(v) != nullptr; }));
    }
    int AnalyseViewCount() const
    {
        int n = 0;
        for (CView* v : doc->GetViews())
            n += qobject_cast<CAnalyseView*>(v) ? 1 : 0;
        return n;
    }

    // Sends a table of rows x columns with a layout code from the sender (not yet drawn:
    // the drawings of tables set the scroll area again).
    void Send(CView& sender, CTableau& table, int rows, int columns, int code,
              int scale = -1)
    {
        CZelle hint;
        hint.m_pTableau = &table;
        hint.m_nRows = rows;
        hint.m_nColumns = columns;
        hint.m_nCode = code;
        hint.m_nCount = scale;
        SendResultToAnalyseView(&hint, doc, &sender);
    }

    test::TestDatabase db{true};
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<CKAVROBaseApp> app;
    CMainFrame* main = nullptr;
    CDocument* doc = nullptr;
};

} // namespace analysetest
