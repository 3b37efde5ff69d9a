/*
 * Turns a deal's 32 pay sums into exact fractions and sorts the holds by them. The sort and the
 * ranks go through the same comparison, so values that tie in one tie in the other.
 */
#include "strategy/HoldRanking.h"

#include <algorithm>

namespace strategy {

Fraction HoldValue(const HoldValues& values, unsigned hold) {
    return Fraction{values.PaySum[hold & 31u], DrawCount(hold)};
}

std::weak_ordering CompareHolds(const HoldValues& values, unsigned a, unsigned b) {
    return HoldValue(values, a) <=> HoldValue(values, b);
}

std::vector<RankedHold> RankHolds(const HoldValues& values) {
    std::vector<RankedHold> holds(32);
    for (unsigned m = 0; m < 32; ++m) {
        holds[m].Mask = m;
        holds[m].PaySum = values.PaySum[m];
        holds[m].Draws = DrawCount(m);
        holds[m].Best = (values.BestHolds >> m) & 1u;
    }
    // The sort must be stable: holds equal in value and in draws compare as tied here and keep the
    // mask order in which the loop above filled them.
    std::stable_sort(holds.begin(), holds.end(), [&](const RankedHold& a, const RankedHold& b) {
        const std::weak_ordering order = CompareHolds(values, a.Mask, b.Mask);
        if (order != 0) return order > 0;
        return a.Draws < b.Draws; // fewer draws: more cards held
    });
    // Needs the sorted list, where equal values are neighbours. A tie uses up places: values 5, 3,
    // 3, 1 get ranks 1, 2, 2, 4.
    for (size_t i = 1; i < holds.size(); ++i)
        holds[i].Rank = CompareHolds(values, holds[i].Mask, holds[i - 1].Mask) == 0
                            ? holds[i - 1].Rank
                            : int(i) + 1;
    return holds;
}

} // namespace strategy
