#pragma once
// The axes of the Advisor's charts, worked out before anything is drawn:
// ticks on whole hands, a count axis that stays linear while the counts are
// small, and a log axis whose floor is below every expectation it shows.

#include <cstdint>
#include <vector>

namespace advisor {

struct ChartAxis {
    double Min = 0, Max = 1;
    int Ticks = 2; // labelled values, both ends included (a log axis: one a power of ten)
    bool Logarithmic = false;
};

// 0 to a round number of hands at or above hands, every tick a whole hand.
ChartAxis HandAxis(int64_t hands);
// 0 to a round percentage at or above top, ticks on round percentages.
ChartAxis PercentAxis(double top);
// For the counts and expected counts of the hands: linear from 0 with whole
// ticks while the largest is at most LinearUpTo, otherwise powers of ten
// from the one at or below the smallest positive value.
inline constexpr double LinearUpTo = 20;
ChartAxis CountAxis(const std::vector<double>& values);

} // namespace advisor
