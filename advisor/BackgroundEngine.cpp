#include "advisor/BackgroundEngine.h"

namespace advisor {

using strategy::GameReturn;
using strategy::StrategyEngine;

// Each piece of work below runs on a thread of its own; where the system
// gives no thread, it runs when it is first read instead.

BackgroundEngine::BackgroundEngine()
    : m_building(std::async(std::launch::async | std::launch::deferred,
                            [] { return std::make_unique<StrategyEngine>(); })) {}

// The future of a build on a thread waits for it as it goes; a build that
// never started is dropped.
BackgroundEngine::~BackgroundEngine() = default;

const StrategyEngine& BackgroundEngine::Get() const {
    if (!m_engine) m_engine = m_building.get();
    return *m_engine;
}

namespace {
std::shared_future<GameReturn>& MachineReturnFuture() {
    static std::shared_future<GameReturn> future;
    return future;
}
} // namespace

void StartMachineReturn() {
    std::shared_future<GameReturn>& future = MachineReturnFuture();
    if (future.valid()) return;
    future = std::async(std::launch::async | std::launch::deferred, [] {
                 return StrategyEngine().AnalyseGame(false);
             }).share();
}

const GameReturn& MachineReturn() {
    StartMachineReturn();
    return MachineReturnFuture().get();
}

} // namespace advisor
