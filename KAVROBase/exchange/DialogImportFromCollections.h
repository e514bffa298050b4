// Asks for the collections database to import and the first plot number.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The public strings are both input and result: set them before the dialog opens and read them
// after it was accepted.
class CDialogImportFromCollections : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int { IDD = 383, IDC_INFO_FILE = 1733, IDC_PATH = 1431, IDC_BROWSE = 1184, IDC_INFO_PLOT = 1734,
                 IDC_FIRST_PLOT = 1627, IDC_HELP = 9 };

    explicit CDialogImportFromCollections(QWidget* parent = nullptr);
    ~CDialogImportFromCollections() override;

    QString m_strPathAndName;
    QString m_strFirstPlotNumber;
    // When empty, the Help button is hidden.
    QString m_strHelpTopic;
    QString m_strDefaultExtension = QStringLiteral(".*");
    // Becomes the window title when the dialog is initialised, so a change has to be made before
    // that.
    QString m_strCaption = QStringLiteral("Select or create a file");

    void OnBrowse();
    void OnHelp();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void FromControls();

    // Children of the dialog, deleted by Qt with it.
    QLabel* m_pInfoFile = nullptr;
    QLabel* m_pInfoPlot = nullptr;
    QLineEdit* m_pPath = nullptr;
    QLineEdit* m_pFirstPlot = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPushButton* m_pHelp = nullptr;
};
