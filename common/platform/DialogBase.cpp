// Dialog base: the run through the host and the OK and Cancel paths.
#include "platform/DialogBase.h"

namespace ui {

DialogBase::DialogBase(QWidget* parent)
    : QDialog(parent)
{
}

Answer DialogBase::DoModal()
{
    return host().RunDialog(*this);
}

void DialogBase::BeginRun()
{
    m_resultCode = kIdCancel;
    m_ended = false;
}

void DialogBase::RunInit()
{
    OnInitDialog();
}

bool DialogBase::RunOk()
{
    if (!OnOK())
        return false;
    m_resultCode = kIdOk;
    m_ended = true;
    return true;
}

void DialogBase::EndDialog(int code)
{
    m_resultCode = code;
    m_ended = true;
    if (isVisible())
        QDialog::done(code);
}

QString DialogBase::ClassName() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

void DialogBase::accept()
{
    if (!RunOk())
        return;
    QDialog::done(kIdOk);
}

void DialogBase::reject()
{
    m_resultCode = kIdCancel;
    m_ended = true;
    QDialog::done(kIdCancel);
}

} // namespace ui
