// Help topics of the dialogs.
#include "dialogs/Help.h"

#include "platform/Host.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace dlg
