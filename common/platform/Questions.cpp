#include "platform/Questions.h"

namespace ui {

bool AskGoOn(const QString& text, Icon icon, bool& ask, bool& stop)
{
    if (!ask)
        return true;
    switch (Message(text, Buttons::YesNoCancel, icon)) {
    case Answer::No:
        ask = false;
        return true;
    case Answer::Cancel:
        stop = true;
        return false;
    default:
        return true;
    }
}

bool AskOverwrite(Icon icon)
{
    return Message(QStringLiteral("Caution: A file with this name already exists!\n"
                                  "The content of the file will be overwritten.\n"
                                  "A backup file will be created.\n"
                                  "Press [Ok] to continue or cancel and try with another file name."),
                   Buttons::OkCancel, icon)
           == Answer::Ok;
}

} // namespace ui
