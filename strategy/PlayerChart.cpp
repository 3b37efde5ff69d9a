#include "strategy/PlayerChart.h"

#include "strategy/StrategyChart.h"

#include "rules/mdlCards.h"

#include <algorithm>
#include <functional>

namespace strategy {

namespace {
const Chart& MachineChart() {
    static const Chart chart = [] {
        const StrategyEngine engine;
        return BuildChart(engine);
    }();
    return chart;
}

// Among holds of one line the chart keeps the highest cards.
std::array<int, 5> HighCards(const std::array<int16_t, 5>& cards, unsigned hold) {
    std::array<int, 5> v{};
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (hold >> i & 1) v[size_t(n++)] = DescribeCard(cards[size_t(i)]).Value;
    std::sort(v.begin(), v.end(), std::greater<>());
    return v;
}
} // namespace

const std::vector<std::string>& ChartLines(const PayTable& pays) {
    static const std::vector<std::string> none;
    return pays == MachinePayTable() ? MachineChart().Lines : none;
}

ChartChoice ApplyChart(const std::array<int16_t, 5>& cards, const PayTable& pays) {
    const std::vector<std::string>& lines = ChartLines(pays);
    ChartChoice choice;
    std::array<int, 5> best{};
    for (unsigned hold = 0; hold < 32; ++hold) {
        const auto at = std::find(lines.begin(), lines.end(), HoldPattern(cards, hold));
        if (at == lines.end()) continue;
        const int line = int(at - lines.begin());
        const std::array<int, 5> high = HighCards(cards, hold);
        if (choice.Line < 0 || line < choice.Line || (line == choice.Line && high > best)) {
            choice = {line, *at, hold};
            best = high;
        }
    }
    return choice;
}

} // namespace strategy
