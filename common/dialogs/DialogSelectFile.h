// Asks for the path of a file, typed or chosen with Browse; by default OK insists that the
// file can be read ("File doesn't exist. Please choose another path or filename.").
//
// Control numbers: 1 OK, 2 Cancel, 57670 Help, 1184 Browse, 1448 the path, 1098 the
// message.
#pragma once

#include "dialogs/PathDialog.h"

class QPlainTextEdit;

class CDialogSelectFile : public dlg::PathDialog {
    Q_OBJECT
public:
    explicit CDialogSelectFile(QWidget* parent = nullptr);
    ~CDialogSelectFile() override;

    QString m_strFileName;                          // the path, in and out
    QString m_strBrowseName = QStringLiteral("*.*");  // name proposed by Browse
    // Filter of Browse in the old form: "Text files (*.txt)|*.txt|All Files (*.*)|*.*||".
    QString m_strBrowseFilter;
    bool m_bMustExist = true;       // OK requires a readable file

    // The Browse button.
    void OnBrowse();

    // Asks for the csv file a saved list is read from: "Select a file for input", proposing
    // the section's "SaveFileName" (else `proposed`) and keeping the choice there. Empty
    // after Cancel.
    static QString ChooseCsvInput(const QString& section, const QString& proposed);

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QPlainTextEdit* m_pFileName = nullptr;
};
