// Small dialogs for the host tests: one with an edit field whose OK path refuses an
// empty value, one that ends with decision codes of its own, one without Q_OBJECT.
#pragma once

#include "platform/DialogBase.h"

#include <QLineEdit>
#include <QVBoxLayout>

class CDialogValue : public ui::DialogBase {
    Q_OBJECT
public:
    QString m_strValue;
    int m_initCount = 0;
    int m_okCount = 0;
    QLineEdit* m_edit = nullptr;

protected:
    void OnInitDialog() override
    {
        ++m_initCount;
        if (!m_edit) {
            m_edit = new QLineEdit(this);
            (new QVBoxLayout(this))->addWidget(m_edit);
        }
        ToControls();
    }
    void ToControls() override { m_edit->setText(m_strValue); }
    bool OnOK() override
    {
        ++m_okCount;
        const QString value = m_edit->text().trimmed();
        if (value.isEmpty()) {
            ui::Message("Please type a value.");
            return false;
        }
        m_strValue = value;
        return true;
    }
};

class CDialogDecision : public ui::DialogBase {
    Q_OBJECT
public:
    using ui::DialogBase::DialogBase;
};

// Forgot Q_OBJECT: its class name is that of the base.
class CDialogNoMeta : public ui::DialogBase {
};
