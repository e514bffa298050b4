// The one-value input of the jump to a distant record: caption, help topic, information
// text, the label of the edit field and the typed value. It carries the members and the
// class name of the shared one-edit-field dialog, so the shared dialog takes its place
// without a change to its callers' scripts.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;

namespace shellui {

class CDialogOneEditField : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogOneEditField(QWidget* parent = nullptr);

    QString m_strCaption;
    QString m_strHelpTopic;   // empty: no Help button
    QString m_strInfo;        // the text above
    QString m_strNote;        // the label of the edit field
    QString m_strValue;       // in and out

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel* m_info = nullptr;
    QLabel* m_note = nullptr;
    QLineEdit* m_edit = nullptr;
    class QPushButton* m_help = nullptr;
};

} // namespace shellui
