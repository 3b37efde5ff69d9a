#pragma once
// The machine's exact return when every win is gambled to the limit with the
// best guesses, for each gamble mode and MaxRaise, as the strategy engine's
// whole-game pass (strategy/GambledGame.h) works it out. The pass takes some
// fifteen seconds of processor time, so it runs once per machine and pay
// table: on a thread of its own at the lowest priority while the game goes
// on, its figures then kept in a small file of the player's data folder.

#include "strategy/GambledGame.h"
#include "strategy/StrategyEngine.h"

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace advisor {

// The figures the Advisor shows of the pass, per unit bet.
struct GambledReturns {
    // The draw alone.
    double Draw = 0;
    // [RaiseMode][MaxRaise - 1]: HIGHER/LOWER then RED/BLACK, MaxRaise 1..5.
    std::array<std::array<double, 5>, 2> Gambled{};
    // The figure of a table setting; a MaxRaise outside 1..5 counts as the
    // nearest one.
    double Of(int raiseMode, int maxRaise) const;
    bool operator==(const GambledReturns&) const = default;
};

// Whether the figures could be the pass's for pays: every one finite, the
// draw's within the top pay, a gambled one no lower than the draw's (the
// better guess never wins less than half the time) nor than that of fewer
// guesses, at most the top pay doubled at every guess, and MaxRaise 1 the
// same as 2.
bool CouldComeFromPass(const GambledReturns& r, const strategy::PayTable& pays);

// The figures of a pass's games (none when it gave no games).
std::optional<GambledReturns> GambledReturnsOf(const strategy::GambledGames& games);
// The engine's pass for pays; none when stop was set while it ran.
std::optional<GambledReturns> ComputeGambledReturns(const strategy::PayTable& pays,
                                                    const std::atomic<bool>& stop);

// Where the figures are kept: beside the statistics, in the player's data folder.
QString GambledReturnsPath();
// The figures kept at path for pays. None when there is nothing of ours there
// (missing, a link, not a regular file, over a few kilobytes, not our
// format), when it is of another version of the pass or another pay table,
// or when any number in it is one the pass cannot give.
std::optional<GambledReturns> LoadGambledReturns(const QString& path,
                                                 const strategy::PayTable& pays);
// An atomic replace, never through a link; false when it failed.
bool SaveGambledReturns(const QString& path, const strategy::PayTable& pays,
                        const GambledReturns& r);

// The figures for one pay table, from the kept file or from the pass, at
// most one pass at a time. The pass runs on its own thread; its figures come
// back through the event loop of the thread that owns the job, and are kept.
class GambledReturnJob : public QObject {
    Q_OBJECT
  public:
    using Computation = std::function<std::optional<GambledReturns>(const strategy::PayTable&,
                                                                    const std::atomic<bool>& stop)>;
    // How every job works the figures out: the engine's pass unless a test
    // puts its own in its place.
    static Computation& DefaultComputation();

    GambledReturnJob(const strategy::PayTable& pays, const QString& path,
                     Computation compute = DefaultComputation());
    // Stops a pass under way and waits for its thread: milliseconds.
    ~GambledReturnJob() override;

    // When not known yet: reads the kept file, and starts the pass when that
    // gives nothing. The figures read are known at once.
    void Need();
    const std::optional<GambledReturns>& Known() const { return m_known; }
    bool Computing() const { return m_computing; }

  signals:
    // The pass has ended: Known() holds its figures, or nothing when it
    // gave none that could be the pass's.
    void Ready();

  private:
    void Run();
    // On the owner's thread: what the pass gave.
    void Finished(std::optional<GambledReturns> r);

    const strategy::PayTable m_pays;
    const QString m_path;
    const Computation m_compute;
    std::optional<GambledReturns> m_known;
    bool m_computing = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace advisor
