// Asks for a folder (chosen with Browse) and a name typed beside it. The folder comes only
// from Browse or from the caller (m_strFolder), never from the text of the first field.
// OK makes the folder the program's current folder; when it cannot, the dialog stays
// open with "Folder doesn't exist. Please choose a folder with the browse button.".
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1184 Browse, 1448 the folder field,
// 1450 the name, 1098 the message, 1459 and 1461 the two labels.
#pragma once

#include "dialogs/PathDialog.h"

class QPlainTextEdit;

class CDialogSelectFolder : public dlg::PathDialog {
    Q_OBJECT
public:
    explicit CDialogSelectFolder(QWidget* parent = nullptr);
    ~CDialogSelectFolder() override;

    QString m_strFolderText;        // put into 1448 at opening
    QString m_strName;              // text of 1450, in and out
    QString m_strFolder;            // the chosen folder, in and out
    QString m_strFolderLabel;       // replaces "Please select a folder" when not empty
    QString m_strNameLabel;         // replaces "Please type in a folder name" when not empty

    // The Browse button.
    void OnBrowse();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QPlainTextEdit* m_pFolder = nullptr;
    QPlainTextEdit* m_pName = nullptr;
    QLabel* m_pFolderLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
};
