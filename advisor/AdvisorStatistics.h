#pragma once
// The Advisor's statistics of the hands played while it is open. They last
// across runs in a file of the player's data folder until the player resets
// them.

#include "advisor/Advice.h"
#include "advisor/MistakeLog.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace advisor {

struct AdvisorStatistics {
    int64_t Hands = 0;
    int64_t Staked = 0; // credits
    int64_t Paid = 0;   // credits the draws paid (the gamble apart)
    // Expected pays, in credits: of the best holds and of the holds played.
    double BestValue = 0, HeldValue = 0;
    std::array<int64_t, MistakeKindCount> Mistakes{};
    std::array<int64_t, HandCategoryCount> Counts{}; // final hands by category
    std::array<double, HandCategoryCount>
        Expected{}; // their expected counts, from the holds played
    int64_t Guesses = 0, GuessesRight = 0;
    // Credits: the stakes of every guess (the win put at risk), and of them
    // those of the right guesses (each won its stake again) and of the wrong
    // ones (each lost its stake). Every stake is in one of the two.
    int64_t GambleRisked = 0, GambleWon = 0, GambleLost = 0;
    // The running return (paid / staked) after a hand, thinned evenly to at
    // most MaxHistory points: (hand number, return).
    static constexpr int MaxHistory = 2000;
    std::vector<std::pair<int64_t, double>> History;
    int64_t HistoryStep = 1;
    // The last hands themselves, newest first, for the History and Strategy pages.
    MistakeLog Log;
    // The Advisor's own choice, kept with its numbers.
    bool WarnBeforeDraw = false;

    double LostValue() const { return BestValue - HeldValue; }
    double Return() const { return Staked ? double(Paid) / double(Staked) : 0.0; }
    int64_t MistakeCount() const;

    // chances: the chance of each final category for the hold played.
    void RecordHand(int bet, int category, int64_t paid, double heldValue, double bestValue,
                    int mistake, const std::array<double, HandCategoryCount>& chances);
    // stake: the win the guess puts at risk, in credits.
    void RecordGuess(bool right, bool worseGuess, int64_t stake);
    // Back to no hands, keeping the player's choices.
    void Clear();

    bool operator==(const AdvisorStatistics&) const = default;
};

// Where the statistics live: the per-user data folder of the game.
QString StatisticsPath();

enum class StatisticsLoad { Loaded, Missing, Damaged, DamagedNotKept };
// Anything at path that is not a file of ours (unreadable, over the bound, a
// folder, a link, not ours, numbers play cannot produce) leaves out fresh and
// is renamed beside itself with ".damaged" added (then "-2", ...), so nothing
// of it is lost: Damaged. DamagedNotKept when it could not be renamed.
StatisticsLoad LoadStatistics(const QString& path, AdvisorStatistics& out);
// An atomic replace under a unique temporary name, never through a link;
// false when it failed.
bool SaveStatistics(const QString& path, const AdvisorStatistics& stats);

} // namespace advisor
