// The layout of the observatory option dialogs: controls placed in dialog units of the
// 8-point sans serif, and the column of OK, Cancel and Help at the right.
#pragma once

#include "analyse/commands/DialogPlacement.h"

#include <QDialog>
#include <QPushButton>

namespace observatory::layout {

using speciesanalyses::place::AtDlu;
using speciesanalyses::place::X;
using speciesanalyses::place::Y;

// OK (default), Cancel and Help one below the other from (x, 7); returns Help, which
// opens the topic.
inline QPushButton* ButtonColumn(QDialog* dialog, int x, const QString& helpTopic, void (*showHelp)(const QString&))
{
    auto* ok = AtDlu<QPushButton>(dialog, 1, x, 7, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* cancel = AtDlu<QPushButton>(dialog, 2, x, 24, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* help = AtDlu<QPushButton>(dialog, 9, x, 41, 50, 14);
    help->setText(QStringLiteral("Help"));
    QObject::connect(help, &QPushButton::clicked, dialog, [helpTopic, showHelp] { showHelp(helpTopic); });
    return help;
}

} // namespace observatory::layout
