#pragma once
// The strategy engine's tables, built on a worker thread while the Advisor's
// window is made: they take longer than the window itself, and the first
// frame of the window needs neither them nor the machine's exact return.
// Reading either waits for what is still being built.

#include "strategy/StrategyEngine.h"

#include <future>
#include <memory>

namespace advisor {

// An engine of the machine's pay table, under construction from its own.
class BackgroundEngine {
  public:
    BackgroundEngine();
    // Waits for a build still running: the worker owns nothing of the window.
    ~BackgroundEngine();
    BackgroundEngine(const BackgroundEngine&) = delete;
    BackgroundEngine& operator=(const BackgroundEngine&) = delete;

    const strategy::StrategyEngine& operator*() const { return Get(); }
    const strategy::StrategyEngine* operator->() const { return &Get(); }

  private:
    const strategy::StrategyEngine& Get() const;

    mutable std::future<std::unique_ptr<strategy::StrategyEngine>> m_building;
    mutable std::unique_ptr<strategy::StrategyEngine> m_engine;
};

// Starts working out the machine's exact return (StrategyEngine::AnalyseGame,
// without the chances) on a worker thread, once a run; later calls do nothing.
void StartMachineReturn();
// The machine's exact return; starts it first if need be, and waits for it.
const strategy::GameReturn& MachineReturn();

} // namespace advisor
