// One step of a long run on the user-interface thread: lets the application handle what
// is pending, tells the loop whether the user asked to stop, and refreshes the progress
// dialog's bar, counters, texts and the estimate of the remaining time.
#pragma once

#include <QString>
#include <cstdint>
#include <limits>

class CDialogWorkInProcess;

// Seconds since the epoch, the clock of StartTime and of the remaining-time estimate.
std::int64_t ProgressClock();

// The value the caller's last remaining time starts with (nothing shown yet).
constexpr double kNoRemainingTime = std::numeric_limits<double>::max();

// False when the user asked to stop (a click or a command was taken from the queue, or
// the dialog's Cancel); the dialog is then not updated. Otherwise sets the bar to
// fraction x 100, "current item %d", "max items %d", the two texts and, when the
// estimate fell or rose beyond its tolerance, "remaining time: %02d:%02d:%02d"; true.
// A fraction of 0 or less means the share is still open (estimate 3600 s).
bool UpdateProgressDialog(std::int64_t startTime, double fraction, int currentItem, int maxItems,
                          double* lastRemaining, QString textOne, QString textTwo,
                          CDialogWorkInProcess* dialog);

// The text of a remaining time in seconds: "remaining time: hh:mm:ss", the seconds
// rounded up by one and at most 59.
QString RemainingTimeText(double remaining);
