#include "advisor/BackgroundEngine.h"

namespace advisor {

using strategy::GameReturn;
using strategy::StrategyEngine;

BackgroundEngine::BackgroundEngine()
    : m_building(
          std::async(std::launch::async, [] { return std::make_unique<StrategyEngine>(); })) {}

BackgroundEngine::~BackgroundEngine() {
    if (m_building.valid()) m_building.wait();
}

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
    future =
        std::async(std::launch::async, [] { return StrategyEngine().AnalyseGame(false); }).share();
}

const GameReturn& MachineReturn() {
    StartMachineReturn();
    return MachineReturnFuture().get();
}

} // namespace advisor
