/*
 * Fills the about box and answers its three buttons. OnInitDialog sets the version texts, builds
 * the controls on the first call and then passes the values to them. Each button is tied to a
 * member function that opens a mail with subject and body filled in, or the web page. The
 * addresses come from constants of CKAVROUpdateApp, which serve both as captions and as targets.
 */
#include "AboutDlg.h"

#include "KAVROUpdateApp.h"

#include "functions/TextFunktionen.h"
#include "platform/Host.h"
#include "schema/StructureVersion.h"

#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CToolAboutDlg(QString::fromLatin1(CKAVROUpdateApp::kProgramName), parent)
{
}

void CAboutDlg::OnSupportMail()
{
    CTextFunktionen::OpenMailTo(QString::fromLatin1(CKAVROUpdateApp::kSupportAddress),
                                QStringLiteral("KAVROUpdate support request"),
                                QStringLiteral("< - Your message - >"));
}

void CAboutDlg::OnWebPage()
{
    ui::host().OpenUrl(QString::fromLatin1(CKAVROUpdateApp::kWebAddress));
}

void CAboutDlg::OnDeveloperMail()
{
    CTextFunktionen::OpenMailTo(QString::fromLatin1(CKAVROUpdateApp::kDeveloperAddress),
                                QStringLiteral("KAVROUpdate: < - please enter the subject - >"),
                                QStringLiteral("< - Your message - >"));
}

void CAboutDlg::OnInitDialog()
{
    SetVersions(QString::fromLatin1(schema::kUpdateToolVersion));
    // The controls are built once, since a widget takes only one layout and a second pass would
    // add every text and button again. The versions above and ToControls below run on every call.
    if (!m_built) {
        m_built = true;
        auto* layout = new QVBoxLayout(this);
        AddHeader(layout);
        auto text = [this, layout](const char* s, int id = 0) {
            AddText(layout, QString::fromLatin1(s), id);
        };
        // The inner lambda copies the handler pointer, because a click comes long after this
        // function and its parameters are gone. It must not capture by reference.
        auto button = [this, layout](int id, const char* caption, void (CAboutDlg::*handler)()) {
            AddButton(layout, id, QString::fromLatin1(caption), [this, handler] { (this->*handler)(); });
        };
        text("KAVROUpdate is an additional tool of the KAVROBase suite for updating KAVROBase's "
             "database structure.", IDC_DESCRIPTION);
        text("During the advancement of KAVROBase sometimes changes to the database structure "
             "have to be implemented. In such cases, the database should be updated by the "
             "'KAVROUpdate' - tool.");
        text("The current version number of the database structure is shown below this section. "
             "KAVROUpdate is able to update databases of KAVROBase since 2005. This is important "
             "if one wants to use an archive of vegetation databases.");
        AddDisclaimer(layout);
        text("For support and service send a message to:");
        button(IDC_SUPPORT, CKAVROUpdateApp::kSupportAddress, &CAboutDlg::OnSupportMail);
        text("Product info and update at:");
        button(IDC_WEB, CKAVROUpdateApp::kWebAddress, &CAboutDlg::OnWebPage);
        text("Developed for the Zelmarin project. Mail to the developer:");
        button(IDC_DEVELOPER, CKAVROUpdateApp::kDeveloperAddress, &CAboutDlg::OnDeveloperMail);
        AddOkBox(layout);
        setMinimumWidth(460);
    }
    ToControls();
}
