#pragma once
// Counts of the strategy's own code: ways to choose cards, and ordered draws.
#include <cstdint>

namespace strategy {

// The number of ways to choose k of n; 0 when k is out of 0..n.
constexpr int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// n (n - 1) ... (n - k + 1): the ordered draws of k of n.
constexpr int64_t Falling(int n, int k) {
    int64_t r = 1;
    for (int i = 0; i < k; ++i)
        r *= n - i;
    return r;
}

} // namespace strategy
