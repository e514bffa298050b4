// Asks what to do with a file that exists already at the target of a copy. Each decision
// button ends the dialog with its own code (DialogBase::ResultCode); Cancel and Esc end it
// with kIdCancel.
//
// Control numbers: 1098 the message, the decision buttons with their codes, 2 Cancel,
// 57670 Help (topic "CopyFileDlg.htm").
#pragma once

#include "platform/DialogBase.h"

class QLabel;

class CDialogCopyFile : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kOverwrite = 33209;
    static constexpr int kOverwriteAll = 33210;
    static constexpr int kDuplicate = 33211;
    static constexpr int kDuplicateAll = 33212;
    static constexpr int kSkip = 33213;
    static constexpr int kSkipAll = 33214;

    explicit CDialogCopyFile(QWidget* parent = nullptr);
    ~CDialogCopyFile() override;

    QString m_strFileName;          // the file that exists already

    // The message shown for a file name.
    static QString MessageText(const QString& fileName);

protected:
    void OnInitDialog() override;
    void ToControls() override;

private:
    QLabel* m_pInfo = nullptr;
};
