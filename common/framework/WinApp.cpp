#include "WinApp.h"

#include "DocTemplate.h"
#include "Document.h"
#include "MDIFrameWnd.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>

CWinApp* CWinApp::s_pApp = nullptr;

CWinApp::CWinApp()
{
    Q_ASSERT(!s_pApp);
    s_pApp = this;
    // The faces the forms were measured in: Liberation Sans has Arial's widths.
    for (const char* face : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitution(QLatin1String(face), QStringLiteral("Liberation Sans"));
}

CWinApp::~CWinApp()
{
    delete m_pMainWnd;   // closes the frames; their documents close with the last view
    m_pMainWnd = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<CDocument*> left = m_documents;
    m_documents.clear();
    for (CDocument* d : left)
        delete d;
    s_pApp = nullptr;
}

QFont CWinApp::SharedFont(int height, QFont::Weight weight, bool italic)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(weight);
    f.setItalic(italic);
    if (height < 0) {
        f.setPixelSize(-height);
        return f;
    }
    // The face's cell per pixel of character height, measured at a size that keeps it exact.
    constexpr int kProbe = 256;
    f.setPixelSize(kProbe);
    const QFontMetricsF fm(f);
    const qreal cell = fm.ascent() + fm.descent();
    f.setPixelSize(std::max(1, qRound(height * kProbe / (cell > 0 ? cell : kProbe))));
    return f;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

CDocTemplate* CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> templ)
{
    m_templates.push_back(std::move(templ));
    return m_templates.back().get();
}

void CWinApp::SetMainWnd(CMDIFrameWnd* frame)
{
    m_pMainWnd = frame;
}

std::vector<CDocument*> CWinApp::Documents() const
{
    return m_documents;
}

void CWinApp::CloseAllDocuments()
{
    for (CDocument* d : Documents())
        d->CloseAllFrames();
}

void CWinApp::AddDocument(CDocument* doc)
{
    m_documents.push_back(doc);
}

void CWinApp::ReleaseDocument(CDocument* doc)
{
    m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), doc), m_documents.end());
}
