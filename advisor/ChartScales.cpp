#include "advisor/ChartScales.h"

#include <algorithm>
#include <cmath>

namespace advisor {

namespace {

// The smallest 1, 2 or 5 times a power of ten (at least minStep) that spans
// top in at most five steps; the axis then ends at a whole number of steps.
ChartAxis Linear(double top, double minStep) {
    top = std::max(top, minStep);
    double step = minStep;
    for (double power = minStep;; power *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * power;
            if (std::ceil(top / step - 1e-9) <= 5) {
                const double steps = std::max(1.0, std::ceil(top / step - 1e-9));
                return {0, steps * step, int(steps) + 1, false};
            }
        }
    }
}

} // namespace

ChartAxis HandAxis(int64_t hands) {
    return Linear(double(std::max<int64_t>(hands, 1)), 1);
}

ChartAxis PercentAxis(double top) {
    return Linear(std::isfinite(top) ? top : 100, 10);
}

ChartAxis CountAxis(const std::vector<double>& values) {
    double most = 0, least = 0;
    for (double v : values) {
        if (!(v > 0) || !std::isfinite(v)) continue;
        most = std::max(most, v);
        least = least > 0 ? std::min(least, v) : v;
    }
    if (most <= LinearUpTo) return Linear(most, 1);
    // Floors below a ten-thousandth of a hand would only squeeze the bars.
    const int low = std::max(-4, int(std::floor(std::log10(least))));
    const int high = int(std::ceil(std::log10(most * 1.5)));
    return {std::pow(10.0, low), std::pow(10.0, high), high - low + 1, true};
}

} // namespace advisor
