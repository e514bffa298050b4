// The question before a plot is deleted, shared by the plots form and list views.
#pragma once

class QString;
class QWidget;

namespace plots {

// Looks up the records linked to the plot (CheckLinkedRecords with its message); with any,
// asks for the password of "Delete record" until it is given. False when the look-up
// failed or the user cancelled.
bool ConfirmPlotDeletion(QWidget* parent, const QString& plotNumber);

} // namespace plots
