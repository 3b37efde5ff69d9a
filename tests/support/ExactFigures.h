#pragma once
// Exact figures of the machine's pay table that several tests pin.
//
// The optimal return of the draw, over all 2,598,960 deals with the best hold
// of each: 8771749418 / 9657572925 = 90.827679854 %. Found by two
// computations that share no code: the engine's subset sums over the suit
// classes of the deals, and a plain enumeration of every deal and every draw
// of every one of its 32 holds, with no symmetry used.
#include <cstdint>

inline constexpr int64_t OptimalReturnNumerator = 8771749418;
inline constexpr int64_t OptimalReturnDenominator = 9657572925;

// Deals on which two or more holds are worth exactly the most, counted by
// the same two computations.
inline constexpr int64_t TiedDeals = 28188;
