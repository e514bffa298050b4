// Help topics of the dialogs.
#include "dialogs/Help.h"

#include "platform/Host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWhatsThis>
#include <QWidget>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace dlg {

QString HelpFilePath()
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("KAVROBase");
    return QDir(QCoreApplication::applicationDirPath()).filePath(program + QStringLiteral(".chm"));
}

bool ShowHelpTopic(const QString& topic)
{
    QUrl url = QUrl::fromLocalFile(HelpFilePath());
    if (!topic.isEmpty())
        url.setFragment(topic);
    return ui::host().OpenUrl(url.toString());
}

namespace {

// Answers the context-help click on a control with the dialog's topic.
class ContextHelp : public QObject {
public:
    ContextHelp(QWidget* dialog, std::function<void()> show)
        : QObject(dialog), m_show(std::move(show))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::QueryWhatsThis) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::WhatsThis) {
            event->accept();
            QWhatsThis::leaveWhatsThisMode();
            m_show();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_show;
};

} // namespace

void EnableContextHelp(QWidget* dialog, std::function<void()> show)
{
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* filter = new ContextHelp(dialog, std::move(show));
    dialog->installEventFilter(filter);
    for (QWidget* child : dialog->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

bool ShowHelpPage(const QString& folder, const QString& topic)
{
    const QString page = QDir(folder).filePath(topic);
    if (!QFileInfo(page).isFile()) {
        ui::Message(QStringLiteral("The help page \"") + topic
                        + QStringLiteral("\" was not found.\nThe help pages are expected in the "
                                         "folder ")
                        + QDir::toNativeSeparators(folder) + u'.',
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    if (!ui::host().OpenFile(page)) {
        ui::Message(QStringLiteral("The help page ") + QDir::toNativeSeparators(page)
                        + QStringLiteral(" could not be opened."),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace dlg
