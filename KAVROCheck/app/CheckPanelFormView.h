// The panel of KAVROCheck (form 313): open a database, which tests its structure version
// at once; check it against the built-in structure, which writes the check log beside it;
// show the log and mail it to support; and an information text.
#pragma once

#include "framework/View.h"

#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

class CCheckPanelFormView : public CView {
    Q_OBJECT
public:
    enum : int {
        IDC_OPEN_DATABASE = 33114,
        IDC_CHECK_DATABASE = 33200,
        IDC_INFORMATION = 2005,
        IDC_SHOW_LOG = 1180,
        IDC_INFO = 1098,
        IDC_MAIL_LOG = 1188,
    };
    static constexpr const char* kMailSubject = "KAVROCheck: Logfile";

    CCheckPanelFormView();
    ~CCheckPanelFormView() override;

    void OnInitialUpdate() override;

    // The commands.
    void OnOpenDatabase();
    void checkDatabase();
    void OnInformation();
    void OnShowLogFile();
    void OnMailLogFile();

    QPushButton* Button(int id) const;
    QLabel* InfoStatic() const { return m_info; }
    const QString& InfoText() const { return m_strInfo; }
    const QString& MailBody() const { return m_strMailBody; }

    // The info text for the result of the version test of an opened database.
    static QString VersionInfoText(const QString& version);
    // The info text after a completed check; the log button's line only when the log
    // was written.
    static QString ResultText(const QString& databasePath, int errorCount, bool logWritten);
    // The text of the information command.
    static QString InformationText();

private:
    void BuildControls();
    // Shows the info text in its static; the static grows downwards (and the mail button
    // with it) when the text needs more room than the form gives it.
    void ShowInfo();
    void ShowButton(int id, bool show);
    // The main window shown normally, at the start rectangle with the given height.
    static void PlaceMainWindow(int height);

    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_information = nullptr;
    QPushButton* m_showLog = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_mailLog = nullptr;
    QString m_strInfo;
    QString m_strMailBody;
};
