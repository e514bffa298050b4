// Questions that several runs ask alike.
#pragma once

#include "platform/Host.h"

namespace ui {

// The question a run asks on each doubtful row while its messages are on: Yes goes on,
// No goes on without further messages (clears `ask`), Cancel stops the run (sets `stop`
// and gives false). True without a question when `ask` is off.
bool AskGoOn(const QString& text, Icon icon, bool& ask, bool& stop);

// Whether an existing file may be overwritten, a backup of it being made first; true on OK.
bool AskOverwrite(Icon icon = Icon::None);

} // namespace ui
