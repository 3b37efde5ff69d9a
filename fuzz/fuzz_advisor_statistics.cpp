// The Advisor's statistics file on arbitrary bytes: no crash; a file it
// loads takes one more hand and a guess, saves and reloads as it was; a file
// it refuses is kept whole beside its place, which a fresh file then takes.

#include "advisor/AdvisorStatistics.h"
#include "fuzz/FuzzSupport.h"
#include "rules/mdlHands.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFile>

using advisor::AdvisorStatistics;
using advisor::StatisticsLoad;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // One hand as the window records it: a bet, the final hand and its pay,
    // the values of the hold played and of the best one, and chances of the
    // final hands that add up to one.
    const int bet = in.ConsumeIntegralInRange<int>(1, 20);
    const int category = in.ConsumeIntegralInRange<int>(0, HandCategoryCount - 1);
    const double held = in.ConsumeIntegralInRange<int>(0, 100) / 100.0 * bet;
    const double best = held + in.ConsumeIntegralInRange<int>(0, 100) / 100.0 * bet;
    const int mistake = in.ConsumeIntegralInRange<int>(-1, advisor::MistakeKindCount - 2);
    std::array<double, HandCategoryCount> chances{};
    double weights = 0;
    for (double& c : chances)
        weights += c = in.ConsumeIntegralInRange<int>(0, 255);
    for (double& c : chances)
        c = weights > 0 ? c / weights : 1.0 / HandCategoryCount;
    const bool right = in.ConsumeBool();
    const int row = PayRowOf(category);
    const int64_t paid = row < 0 ? 0 : int64_t(PayRows[size_t(row)].multiplier) * bet;
    const std::string body = in.ConsumeRemainingBytesAsString();

    QDir scratch(fuzz::Scratch());
    for (const QString& name : scratch.entryList({QStringLiteral("ADVISOR.JSON*")}, QDir::Files))
        scratch.remove(name);
    const QString path = fuzz::WriteFile(
        QStringLiteral("ADVISOR.JSON"), reinterpret_cast<const uint8_t*>(body.data()), body.size());
    const QByteArray before = fuzz::ReadFile(path);

    AdvisorStatistics s;
    const StatisticsLoad load = advisor::LoadStatistics(path, s);
    FUZZ_CHECK(load == StatisticsLoad::Loaded || load == StatisticsLoad::Damaged);
    if (load == StatisticsLoad::Damaged) {
        FUZZ_CHECK(!QFile::exists(path));
        FUZZ_CHECK(fuzz::ReadFile(path + QStringLiteral(".damaged")) == before);
        FUZZ_CHECK(s == AdvisorStatistics());
    }
    s.RecordHand(bet, category, paid, held, best, mistake, chances);
    s.RecordGuess(right, !right, paid);
    FUZZ_CHECK(advisor::SaveStatistics(path, s));
    AdvisorStatistics again;
    FUZZ_CHECK(advisor::LoadStatistics(path, again) == StatisticsLoad::Loaded);
    FUZZ_CHECK(again == s);
    return 0;
}
