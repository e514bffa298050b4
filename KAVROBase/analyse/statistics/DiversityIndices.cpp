#include "analyse/statistics/DiversityIndices.h"

#include "platform/Host.h"

#include <cmath>

namespace {

constexpr double kTiny = 1e-8;

double Sum(std::span<const double> weights)
{
    double sum = 0.0;
    for (double w : weights)
        sum += w;
    return sum;
}

// -(sum over p > 0 of p ln p); the caller has checked that sum is positive.
double NaturalShannon(std::span<const double> weights, double sum)
{
    double h = 0.0;
    for (double w : weights) {
        const double p = w / sum;
        if (p > 0.0)
            h -= p * std::log(p);
    }
    return h;
}

double ZeroIfTiny(double value)
{
    return std::fabs(value) < kTiny ? 0.0 : value;
}

} // namespace

double ShannonIndex(std::span<const double> weights, double base)
{
    if (!(base > 0.0)) {
        ui::Message(QStringLiteral("The value of the basis of the logarithmus must be greater than zero!\n"
                                   "Please check your entry and try again."),
                    ui::Buttons::Ok, ui::Icon::None);
        return -2.0;
    }
    if (base == 1.0)
        return -2.0;
    if (weights.empty())
        return -1.0;
    const double sum = Sum(weights);
    if (sum < kTiny)
        return -1.0;
    return ZeroIfTiny(NaturalShannon(weights, sum) / std::log(base));
}

double SimpsonIndex(std::span<const double> weights)
{
    const double sum = Sum(weights);
    double d = 0.0;
    if (sum > 0.0) {
        double squares = 0.0;
        for (double w : weights) {
            const double p = w / sum;
            squares += p * p;
        }
        d = 1.0 - squares;
    }
    return ZeroIfTiny(d);
}

double EvennessIndex(std::span<const double> weights)
{
    if (weights.size() < 2)
        return -1.0;
    const double sum = Sum(weights);
    if (sum < kTiny)
        return -1.0;
    const double e = NaturalShannon(weights, sum) / std::log(static_cast<double>(weights.size()));
    if (std::fabs(e) < kTiny) {
        int positive = 0;
        for (double w : weights)
            if (w > 0.0)
                ++positive;
        return positive < 2 ? -1.0 : 0.0;
    }
    return e;
}
