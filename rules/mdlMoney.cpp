#include "rules/mdlMoney.h"

namespace {
constexpr Currency One = Currency::FromUnits(1);
} // namespace

bool HasStake(Currency credit) {
    return credit >= One;
}

bool IsPlayableCredit(Currency credit) {
    return HasStake(credit) && credit <= MaxPlayableCredit;
}

Currency BuyInCredit(const QString& answer) {
    // An answer too large for a currency value is certainly 500 or more.
    const Currency n = Currency::ParseLeading(answer).value_or(Currency::FromUnits(500));
    if (!HasStake(n)) return Currency::FromUnits(100);
    if (n < Currency::FromUnits(500)) return n;
    return Currency::FromUnits(500);
}

std::optional<Stake> PlaceBet(Currency credit) {
    if (!HasStake(credit)) return std::nullopt;
    return Stake{1, credit - One};
}

std::optional<Stake> RaiseBet(Currency credit, int16_t bet, int16_t maxBet) {
    if (!HasStake(credit) || bet >= maxBet) return std::nullopt;
    return Stake{static_cast<int16_t>(bet + 1), credit - One};
}

std::optional<Stake> StakeForDeal(Currency credit, int16_t lastBet) {
    if (!HasStake(credit)) return std::nullopt;
    const int16_t bet = lastBet < 1 ? int16_t(1) : lastBet;
    if (credit >= Currency::FromUnits(bet)) return Stake{bet, credit - Currency::FromUnits(bet)};
    // Below the last bet, so it fits 16 bits; at least one unit, so at least 1.
    return Stake{static_cast<int16_t>(credit.RoundedToEven()), Currency()};
}

std::optional<GambleVerdict> JudgeGuess(GambleMode mode, GambleGuess guess, const Card& previous,
                                        const Card& next) {
    if (mode == GambleHigherLower)
        return GambleVerdict{next.Value > previous.Value ? GambleOutcome::Higher
                                                         : GambleOutcome::Lower,
                             HigherLowerGuessWins(guess, previous.Value, next.Value)};
    if (mode == GambleRedBlack)
        return GambleVerdict{next.Color == ColorRed ? GambleOutcome::Red : GambleOutcome::Black,
                             RedBlackGuessWins(guess, next.Color)};
    return std::nullopt;
}

// The gamble has five table positions: the reference card and at most four
// guesses. A maxRaise of 1 (one step) would never disable Raise, since the
// first guess takes the counter straight to 2; so Raise also stops at 5.
bool RaiseAllowed(int raiseCount, int maxRaise) {
    return raiseCount != maxRaise && raiseCount < 5 && !(maxRaise <= 1 && raiseCount >= 2);
}

int GuessPosition(int raiseCount) {
    if (raiseCount == 1) return 2; // the reference card's raise: the first guess comes next
    return raiseCount >= 2 && raiseCount <= 5 ? raiseCount : 0;
}

int PreviousGamblePosition(int raiseCount, bool guessPending) {
    if (guessPending) {
        const int position = GuessPosition(raiseCount);
        return position ? position - 1 : 0;
    }
    return raiseCount >= 2 && raiseCount <= 5 ? raiseCount : 0;
}

int GuessesLeft(int raiseCount, int maxRaise, bool guessPending) {
    int r = raiseCount, guesses = 0;
    if (guessPending) {
        if (r == 1) r = 2;
        guesses = 1;
    }
    while (RaiseAllowed(r, maxRaise) && guesses < 5) {
        r = r + 1 == 1 ? 2 : r + 1; // a first raise deals the reference card, its guess position 2
        ++guesses;
    }
    return guesses;
}

Currency DoubledWin(Currency win) {
    return win * 2;
}

Currency TransferStep(Currency win) {
    // A win is whole units in play; a fraction left over moves in one step.
    return win >= One ? One : win;
}

std::optional<int> LevelForCredit(Currency credit) {
    if (credit >= Currency() && credit <= Currency::FromUnits(200)) return NoLevel;
    for (size_t k = 0; k < CreditLevelThresholds.size(); ++k) {
        const bool last = k + 1 == CreditLevelThresholds.size();
        if (credit >= CreditLevelThresholds[k] &&
            (last || credit <= CreditLevelThresholds[k + 1] - One))
            return static_cast<int>(k);
    }
    return std::nullopt;
}

bool IsTopLevelCredit(Currency credit) {
    return credit >= CreditLevelThresholds.back();
}
