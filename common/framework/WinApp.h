// The application object: the document templates, the open documents and the main
// frame. It is the last command target of every route. One object at a time.
#pragma once

#include "CmdTarget.h"

#include <QFont>

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CMDIFrameWnd;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    static CWinApp* Get() { return s_pApp; }

    // A shared "MS Sans Serif" font of the given height in the old logical sense: a positive
    // height is the cell height (ascent and descent, internal leading included), a negative
    // one the character height; Qt's pixel size is the character height.
    static QFont SharedFont(int height, QFont::Weight weight = QFont::Normal, bool italic = false);

    // The program's set-up after the QApplication exists; false ends the program.
    virtual bool InitInstance() { return true; }
    // The message loop; returns the exit code.
    int Run();

    // Registers a template; the application owns it. Returns it.
    CDocTemplate* AddDocTemplate(std::unique_ptr<CDocTemplate> templ);
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }

    // The main frame; the application owns it from here on.
    void SetMainWnd(CMDIFrameWnd* frame);
    CMDIFrameWnd* GetMainWnd() const { return m_pMainWnd; }

    // Open documents, in the order they were opened.
    std::vector<CDocument*> Documents() const;
    // Closes every document's frames without asking.
    void CloseAllDocuments();

private:
    friend class CDocTemplate;
    friend class CDocument;
    void AddDocument(CDocument* doc);
    void ReleaseDocument(CDocument* doc);

    static CWinApp* s_pApp;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<CDocument*> m_documents;
    CMDIFrameWnd* m_pMainWnd = nullptr;
};
