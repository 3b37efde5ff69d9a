#pragma once
// The hands played with the Advisor open, newest first: the cards dealt, the
// hold, the cards it drew to and the gamble's guesses. Only the cards and
// the choices are kept; every verdict is worked out again from them by the
// engine, so a log read back shows exactly what the Advisor said.

#include "advisor/Advice.h"
#include "advisor/GuessChoice.h"

#include <QJsonArray>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace advisor {

struct LoggedGuess {
    int16_t Guess = 0;       // GambleGuess
    int16_t Card = 0;        // the card it was judged on
    int16_t GuessesLeft = 1; // at this guess, the guess itself included
    friend bool operator==(const LoggedGuess&, const LoggedGuess&) = default;
};

struct LoggedHand {
    std::array<int16_t, 5> Dealt{}; // table order
    std::array<int16_t, 5> Final{}; // after the draw
    int16_t Bet = 1;
    uint8_t Held = 0;      // bit p: position p + 1 held
    int16_t Mode = 0;      // GambleMode of the guesses
    int16_t Reference = 0; // the first gamble card; 0 when the win was not raised
    std::vector<LoggedGuess> Guesses;
    friend bool operator==(const LoggedHand&, const LoggedHand&) = default;
};

class MistakeLog {
  public:
    static constexpr int Capacity = 500;

    // A new hand in front; past the capacity the oldest goes.
    void Add(const LoggedHand& hand);
    // A guess of the newest hand's gamble; reference: the card its first
    // guess compared with.
    void AddGuess(int16_t reference, const LoggedGuess& guess);
    const std::deque<LoggedHand>& Hands() const { return m_hands; }
    void Clear() { m_hands.clear(); }

    QJsonArray ToJson() const;
    friend bool operator==(const MistakeLog&, const MistakeLog&) = default;
    // False for anything play cannot write: more hands than the capacity,
    // cards outside 1..52 or seen twice, a final hand that does not keep the
    // held cards, guesses without a reference card.
    static bool FromJson(const QJsonValue& value, MistakeLog& out);

  private:
    std::deque<LoggedHand> m_hands;
};

struct GuessVerdict {
    bool Right = false;
    bool Weaker = false; // the other button was better
    GuessChoice Choice;
};

struct HandVerdict {
    strategy::HoldValues Values;
    unsigned Best = 0;     // the hold played if a best one, else strategy::PlayedHold
    bool BestHeld = false; // the hold played is a best hold
    double Cost = 0;       // credits at the bet
    int Category = 0;      // of the final hand
    int Mistake = -1;      // MistakeKind of the hold, -1 for a best hold
    std::vector<GuessVerdict> Guesses;
    // A hold that is not a best one, or a weaker guess.
    bool IsMistake() const;
};
HandVerdict JudgeHand(const strategy::StrategyEngine& engine, const LoggedHand& hand);

} // namespace advisor
