// A document template: a resource number (menu, toolbar, accelerators and document
// string), the factories of its document, child frame and view, and the class test of
// its view. Several templates may share one set of tables and one document class; every
// view of the program lives in a child frame made by a template.
#pragma once

#include "UiTables.h"

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

class CDocument;
class CView;
class CMDIChildWnd;
class CMDIFrameWnd;

class CDocTemplate {
public:
    using DocFactory = std::function<CDocument*()>;
    using ViewFactory = std::function<CView*()>;
    using FrameFactory = std::function<CMDIChildWnd*()>;
    using ViewTest = std::function<bool(const CView*)>;

    CDocTemplate(int idResource, std::shared_ptr<const CUiTables> ui, DocFactory doc,
                 FrameFactory frame, ViewFactory view, ViewTest isView, QString viewClassName);
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    // A template of document class TDoc, child frame TFrame and view TView.
    template <class TDoc, class TFrame, class TView>
    static std::unique_ptr<CDocTemplate> Make(int idResource, std::shared_ptr<const CUiTables> ui)
    {
        return std::make_unique<CDocTemplate>(
            idResource, std::move(ui), [] { return static_cast<CDocument*>(new TDoc); },
            [] { return static_cast<CMDIChildWnd*>(new TFrame); },
            [] { return static_cast<CView*>(new TView); },
            [](const CView* v) { return dynamic_cast<const TView*>(v) != nullptr; },
            QString::fromLatin1(TView::staticMetaObject.className()));
    }

    // The same with a view factory of its own, for a view made with arguments.
    template <class TDoc, class TFrame, class TView, class MakeView>
    static std::unique_ptr<CDocTemplate> Make(int idResource, std::shared_ptr<const CUiTables> ui,
                                              MakeView makeView)
    {
        return std::make_unique<CDocTemplate>(
            idResource, std::move(ui), [] { return static_cast<CDocument*>(new TDoc); },
            [] { return static_cast<CMDIChildWnd*>(new TFrame); },
            [makeView] { return static_cast<CView*>(static_cast<TView*>(makeView())); },
            [](const CView* v) { return dynamic_cast<const TView*>(v) != nullptr; },
            QString::fromLatin1(TView::staticMetaObject.className()));
    }

    int GetResourceId() const { return m_idResource; }
    const std::shared_ptr<const CUiTables>& Ui() const { return m_ui; }
    const QString& ViewClassName() const { return m_viewClassName; }
    // True when the view is of the template's view class or derived from it.
    bool IsViewOf(const CView* view) const { return view && m_isView(view); }
    const ViewTest& ViewClassTest() const { return m_isView; }

    CDocument* CreateDocument() const;
    CView* CreateView() const;
    CMDIChildWnd* CreateFrame() const;

    // Opens a new document without a file: the document, a child frame with its view,
    // the initial update, shown and active. Null when any step failed (nothing is left).
    CDocument* OpenNewDocument(CMDIFrameWnd& main);
    // A new child frame of this template on an existing document, added to the MDI
    // area but not yet shown. Null when its client could not be created.
    CMDIChildWnd* CreateNewFrame(CMDIFrameWnd& main, CDocument& doc);
    // The initial update of every view of the frame, then shows and activates it.
    void InitialUpdateFrame(CMDIChildWnd& frame, CMDIFrameWnd& main, bool visible = true);

private:
    int m_idResource;
    std::shared_ptr<const CUiTables> m_ui;
    DocFactory m_docFactory;
    FrameFactory m_frameFactory;
    ViewFactory m_viewFactory;
    ViewTest m_isView;
    QString m_viewClassName;
};
