#include "strategy/GambleOdds.h"

#include "strategy/Counting.h"

#include "rules/mdlCards.h"

#include <algorithm>
#include <bit>

namespace strategy {

// The chance of a run of right guesses is a sum over the cards that come,
// taken in order: with N cards left, every run of j cards has the same
// denominator N (N - 1) ... (N - j + 1), so the numerators alone are compared
// and summed. Only the rank (HIGHER/LOWER) or the colour (RED/BLACK) of a
// card matters, so the cards left are kept as counts.

namespace {

// Ranks counted by value: index 0 = deuce ... 12 = ace, as Value - 2.
constexpr int Ranks = CardsPerSuit;

bool IsCardNumber(int n) {
    return n >= 1 && n <= PlayingCards;
}

struct CardsLeftCounts {
    std::array<int, Ranks> Rank{};
    int Red = 0, Black = 0;
    int Size() const { return Red + Black; }
};

CardsLeftCounts CardsLeft(CardSet seen) {
    CardsLeftCounts d;
    for (int n = 1; n <= PlayingCards; ++n) {
        if (seen >> (n - 1) & 1) continue;
        const Card c = DescribeCard(n);
        ++d.Rank[c.Value - 2];
        ++(c.Color == ColorRed ? d.Red : d.Black);
    }
    return d;
}

// Numerators over Falling(cards left, steps).
int64_t HigherLowerRun(std::array<int, Ranks>& left, int reference, int steps, int guess);

int64_t BestHigherLowerRun(std::array<int, Ranks>& left, int reference, int steps) {
    if (steps == 0) return 1;
    return std::max(HigherLowerRun(left, reference, steps, GuessHighOrRed),
                    HigherLowerRun(left, reference, steps, GuessLowOrBlack));
}

int64_t HigherLowerRun(std::array<int, Ranks>& left, int reference, int steps, int guess) {
    int64_t sum = 0;
    for (int r = 0; r < Ranks; ++r) {
        if (!left[r] || !HigherLowerGuessWins(GambleGuess(guess), reference, r)) continue;
        const int64_t ways = left[r]--;
        sum += ways * BestHigherLowerRun(left, r, steps - 1);
        ++left[r];
    }
    return sum;
}

int64_t RedBlackRun(int red, int black, int steps, int guess);

int64_t BestRedBlackRun(int red, int black, int steps) {
    if (steps == 0) return 1;
    return std::max(RedBlackRun(red, black, steps, GuessHighOrRed),
                    RedBlackRun(red, black, steps, GuessLowOrBlack));
}

int64_t RedBlackRun(int red, int black, int steps, int guess) {
    if (guess == GuessHighOrRed) return red ? red * BestRedBlackRun(red - 1, black, steps - 1) : 0;
    return black ? black * BestRedBlackRun(red, black - 1, steps - 1) : 0;
}

} // namespace

CardSet MakeCardSet(const std::vector<int16_t>& cards) {
    CardSet s = 0;
    for (int16_t n : cards)
        if (IsCardNumber(n)) s |= CardSet{1} << (n - 1);
    return s;
}

Fraction GuessWinChance(CardSet seen, int16_t previous, GambleMode mode, GambleGuess guess,
                        int guesses) {
    if (!IsCardNumber(previous) || guesses < 1) return {0, 1};
    seen |= CardSet{1} << (previous - 1);
    CardsLeftCounts d = CardsLeft(seen);
    if (d.Size() < guesses) return {0, 1};
    const int64_t numerator =
        mode == GambleRedBlack
            ? RedBlackRun(d.Red, d.Black, guesses, guess)
            : HigherLowerRun(d.Rank, DescribeCard(previous).Value - 2, guesses, guess);
    return Reduced(numerator, Falling(d.Size(), guesses));
}

Fraction NextGuessChance(CardSet seen, int16_t previous, GambleMode mode, GambleGuess guess) {
    return GuessWinChance(seen, previous, mode, guess, 1);
}

Fraction GambleWinChance(CardSet seen, int16_t previous, GambleMode mode, int guesses) {
    if (guesses < 0) return {0, 1};
    if (IsCardNumber(previous)) {
        if (guesses == 0) return {1, 1};
        return std::max(GuessWinChance(seen, previous, mode, GuessHighOrRed, guesses),
                        GuessWinChance(seen, previous, mode, GuessLowOrBlack, guesses));
    }
    // The reference card is still to come: every card left may be it.
    CardsLeftCounts d = CardsLeft(seen);
    if (d.Size() < guesses + 1) return {0, 1};
    int64_t numerator = 0;
    if (mode == GambleRedBlack) {
        if (d.Red) numerator += d.Red * BestRedBlackRun(d.Red - 1, d.Black, guesses);
        if (d.Black) numerator += d.Black * BestRedBlackRun(d.Red, d.Black - 1, guesses);
    } else {
        for (int r = 0; r < Ranks; ++r) {
            if (!d.Rank[r]) continue;
            const int64_t ways = d.Rank[r]--;
            numerator += ways * BestHigherLowerRun(d.Rank, r, guesses);
            ++d.Rank[r];
        }
    }
    return Reduced(numerator, Falling(d.Size(), guesses + 1));
}

} // namespace strategy
