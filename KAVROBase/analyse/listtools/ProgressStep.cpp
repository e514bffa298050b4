#include "analyse/listtools/ProgressStep.h"

#include "dialogs/DialogWorkInProcess.h"
#include "platform/Host.h"

#include <QProgressBar>
#include <ctime>

std::int64_t ProgressClock()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

QString RemainingTimeText(double remaining)
{
    const int hours = static_cast<int>(remaining / 3600);
    const int minutes = static_cast<int>((remaining - hours * 3600.0) / 60);
    int seconds = static_cast<int>(remaining - hours * 3600.0 - minutes * 60.0) + 1;
    if (seconds >= 60)
        seconds = 59;
    return QString::asprintf("remaining time: %02d:%02d:%02d", hours, minutes, seconds);
}

bool UpdateProgressDialog(std::int64_t startTime, double fraction, int currentItem, int maxItems,
                          double* lastRemaining, QString textOne, QString textTwo,
                          CDialogWorkInProcess* dialog)
{
    if (ui::host().PumpAndCheckCancel())
        return false;
    if (!dialog)
        return true;

    if (dialog->m_progress)
        dialog->m_progress->setValue(static_cast<int>(fraction * 100));
    dialog->m_strBottomMiddle = QString::asprintf("current item %d", currentItem);
    dialog->m_strBottomRight = QString::asprintf("max items %d", maxItems);
    dialog->m_strLineOne = std::move(textOne);
    dialog->m_strLineTwo = std::move(textTwo);

    const double elapsed = static_cast<double>(ProgressClock() - startTime);
    double remaining = 3600;
    double threshold = 100;
    if (fraction > 0.0) {
        remaining = (1.0 / fraction - 1.0) * elapsed;
        threshold = remaining > 3600 ? 200 : remaining > 1800 ? 100 : remaining > 600 ? 50 : 20;
    }
    if (lastRemaining &&
        (*lastRemaining > remaining || remaining - *lastRemaining > threshold)) {
        *lastRemaining = remaining;
        dialog->m_strTopRight = RemainingTimeText(remaining);
    }
    dialog->UpdateData(false);
    return true;
}
