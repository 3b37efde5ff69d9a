#pragma once
// The exact strategy of the machine's draw and of its double-up gamble.
//
// What this is: pure functions of cards and a pay table. Cards are the deck's
// card numbers 1..52 (DescribeCard); a hold is a five-bit mask, bit p set when
// table position p + 1 is held; categories and multipliers are those of
// rules/mdlHands.h. Every value is exact: hold values are integer sums of
// multipliers over every draw, chances are integer fractions; divide only to
// show them.
//
// What this is not: it reads and changes no game state (Hand, Deck, Bet), draws
// no cards, needs no windows and keeps no settings. A caller passes the cards
// it shows and gets numbers back; the machine plays the same with or without
// it. Amounts are per unit bet: a bet of b pays b times every figure.

#include "rules/mdlHands.h"
#include "strategy/Fraction.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace strategy {

// One multiplier per HandCategory, index 0 (HandNone) included.
using PayTable = std::array<int64_t, HandCategoryCount>;
// The table the machine pays (Multiplier of rules/mdlHands.h).
PayTable MachinePayTable();

// The number of draws for a hold: C(47, cards discarded).
int64_t DrawCount(unsigned holdMask);
// The lcm of the draw counts C(47, k), k = 0..5: a hold's value times it is a
// whole number, so holds of every size and sums of them compare exactly.
inline constexpr int64_t ValueScale = 7669695;
// The five-card deals of the deck.
inline constexpr int64_t AllDeals = 2598960;

// All 32 holds of one dealt hand, indexed by hold mask.
struct HoldValues {
    // Sum of the multipliers over every draw from the 47 unseen cards.
    std::array<int64_t, 32> PaySum{};
    // Bit h set when hold h has the highest expected return; several bits
    // when holds tie exactly. The one a reader names among them is
    // PlayedHold's (HoldRanking.h), picked on the cards.
    uint32_t BestHolds = 0;
    double Expected(unsigned hold) const { return double(PaySum[hold]) / DrawCount(hold); }
};

// How often each category comes up over the draws of each hold; every row
// sums to DrawCount(hold).
using OutcomeCounts = std::array<std::array<int64_t, HandCategoryCount>, 32>;

// The whole game played with the best hold on every deal.
struct GameReturn {
    // Expected multiplier per unit bet, over all 2,598,960 deals.
    Fraction Return;
    // The chance of ending a hand in each category (Return = sum of
    // Chance[c] * multiplier[c]). Filled only when asked for; among tied best
    // holds the one PlayedHold (HoldRanking.h) picks deal by deal is played.
    std::array<Fraction, HandCategoryCount> Chance{};
};

// The suit-isomorphic deals: 134,459 hands standing for all 2,598,960.
struct DealClass {
    std::array<int16_t, 5> Cards; // card numbers
    int32_t Weight;               // deals it stands for
};
const std::vector<DealClass>& DealClasses();
// The deals a class stands for: its ranks in their places, the suits changed
// every way, each deal once (as many as the class's weight).
std::vector<std::array<int16_t, 5>> SuitChanges(const std::array<int16_t, 5>& cards);
// The same deals, in the same order, each with the first change of suits that
// gives it: Suits[s] is the suit (0 to 3, hearts to spades) the class's suit
// s becomes.
struct ChangedDeal {
    std::array<int16_t, 5> Cards{};
    std::array<int, 4> Suits{};
};
std::vector<ChangedDeal> ChangedDeals(const std::array<int16_t, 5>& cards);

// Holds the tables for one pay table. Building one takes about a
// millisecond after the first (the pay-independent counts are shared);
// analysing a hand is one table row and a few corrections for its suits.
class StrategyEngine {
  public:
    explicit StrategyEngine(const PayTable& pays = MachinePayTable());
    ~StrategyEngine();
    StrategyEngine(const StrategyEngine&) = delete;
    StrategyEngine& operator=(const StrategyEngine&) = delete;

    void SetPayTable(const PayTable& pays);
    const PayTable& Pays() const;

    // Five distinct card numbers 1..52, in table order. Anything else gives
    // meaningless values (never a crash).
    HoldValues AnalyseHand(const std::array<int16_t, 5>& cards) const;
    // The same into a caller's record, every field overwritten: for loops
    // over many hands.
    void AnalyseHand(const std::array<int16_t, 5>& cards, HoldValues& into) const;
    OutcomeCounts CountOutcomes(const std::array<int16_t, 5>& cards) const;
    GameReturn AnalyseGame(bool withChances = false) const;

    struct Tables;

  private:
    std::unique_ptr<Tables> m_tables;
};

} // namespace strategy
