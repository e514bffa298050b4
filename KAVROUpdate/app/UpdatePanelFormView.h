// The panel of KAVROUpdate (form 313): open a database, which tests its structure version
// at once (an Access file of the old system is first copied into a database of ours
// beside it); update an older database through the update chain; an information text.
#pragma once

#include "framework/View.h"

#include "UpdateChain.h"

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

class CUpdatePanelFormView : public CView {
    Q_OBJECT
public:
    enum : int {
        IDC_OPEN_DATABASE = 33114,
        IDC_UPDATE_DATABASE = 2004,
        IDC_INFORMATION = 2005,
        IDC_INFO = 1098,
    };

    CUpdatePanelFormView();
    ~CUpdatePanelFormView() override;

    void OnInitialUpdate() override;

    void OnOpenDatabase();
    void OnUpdateDatabase();
    void OnInformation();

    // Runs the chain on the current database, its progress shown in the info text.
    update::ChainResult runUpdateChain();
    // The toolkit's relevé numbering, reporting in the info text.
    bool CreateMissingReleves(dao::Recordset& set, dao::Database& db);

    QPushButton* Button(int id) const;
    QLabel* InfoStatic() const { return m_info; }
    const QString& InfoText() const { return m_strInfo; }

    // The verdict of the version test for the file at the path.
    static QString VersionInfoText(const QString& version, const QString& path);
    static QString InformationText();
    // Where "Information" puts the main window: (100,100)-(550,900) where the available area
    // holds it, else moved up (and left) into the area and then cut to it.
    static QRect InformationPlacement(const QRect& available);
    // The database to work on for a chosen file: the file itself, or for an Access file
    // its copy beside it (note tells of the copy). Empty after a message when the copy
    // failed, or when nothing was chosen.
    static QString PrepareChosenFile(const QString& chosen, QString& note);

private:
    void BuildControls();
    void ShowInfo();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_information = nullptr;
    QLabel* m_info = nullptr;
    QString m_strInfo;
    update::Progress m_progress;
};
