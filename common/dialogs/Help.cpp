// Help topics of the dialogs.
#include "dialogs/Help.h"

#include "platform/Host.h"

#include <QCoreApplication>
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
