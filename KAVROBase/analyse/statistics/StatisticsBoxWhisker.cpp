#include "analyse/statistics/Statistics.h"

#include "platform/Host.h"

#include <algorithm>
#include <numeric>

const char* const kBoxWhiskerLabels[8] = {"Minium",         "Lower whisker", "Lower quartile",
                                          "Median",         "Mean",          "Upper quartile",
                                          "Upper whisker",  "Maximum"};

double MedianOfSortedList(std::span<const double> sorted)
{
    const size_t n = sorted.size();
    if (n == 0)
        return 0.0;
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

bool BoxWhiskerParameters(std::vector<double>& values, double& minimum, double& lowerWhisker,
                          double& lowerQuartile, double& median, double& mean,
                          double& upperQuartile, double& upperWhisker, double& maximum)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n < 4) {
        ui::Message(QStringLiteral("Error 645831: Calculation impossible, too few items for Box "
                                   "and Whisker Plots."),
                    ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    const std::span<const double> x(values);
    const double q50 = MedianOfSortedList(x);
    const double average = std::accumulate(values.begin(), values.end(), 0.0) / double(n);
    double q25 = 0.0;
    double q75 = 0.0;
    if (n % 2 == 0) {
        const size_t h = n / 2;
        q25 = MedianOfSortedList(x.subspan(0, h));
        q75 = MedianOfSortedList(x.subspan(h));
    } else if (n % 4 == 1) {
        const size_t k = (n - 1) / 4;
        q25 = 0.25 * x[k - 1] + 0.75 * x[k];
        q75 = 0.75 * x[3 * k] + 0.25 * x[3 * k + 1];
    } else {
        const size_t k = (n - 3) / 4;
        q25 = 0.75 * x[k] + 0.25 * x[k + 1];
        q75 = 0.25 * x[3 * k + 1] + 0.75 * x[3 * k + 2];
    }
    const double d = (q75 - q25) * 1.5;
    double low = x[0];
    for (double v : x) {
        if (v >= q25 - d) {
            low = v;
            break;
        }
    }
    double high = x[n - 1];
    for (size_t i = n; i-- > 0;) {
        if (x[i] <= q75 + d) {
            high = x[i];
            break;
        }
    }
    minimum = x[0];
    lowerWhisker = low;
    lowerQuartile = q25;
    median = q50;
    mean = average;
    upperQuartile = q75;
    upperWhisker = high;
    maximum = x[n - 1];
    return true;
}
