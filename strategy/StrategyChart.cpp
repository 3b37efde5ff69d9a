#include "strategy/StrategyChart.h"

#include "rules/mdlCards.h"
#include "rules/mdlHands.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_map>

namespace strategy {

namespace {
int64_t Scaled(const HoldValues& v, unsigned hold) {
    return v.PaySum[hold] * (ValueScale / DrawCount(hold));
}

// The ten straights, ace to 5 up to 10 to ace, by the ace-high values of
// their cards, and which of them make the top straight flush in one suit:
// both as the game's own evaluation of the five cards says.
struct StraightFacts {
    std::array<unsigned, 10> Values{};
    std::array<bool, 10> Top{};
};
const StraightFacts& Straightness() {
    static const StraightFacts facts = [] {
        StraightFacts f;
        for (int i = 0; i < 10; ++i) {
            std::array<Card, 5> suited;
            for (int k = 0; k < 5; ++k) {
                const int face = (i + k) % CardsPerSuit + 1; // ace, 2, ..., king, ace
                suited[k] = DescribeCard(CardNumber(SuitHearts, face));
                f.Values[i] |= 1u << suited[k].Value;
            }
            const int category = EvaluateCards(suited.data());
            f.Top[i] = category == HandTopStraightFlush;
        }
        return f;
    }();
    return facts;
}

// A pattern as a number: what the chart tells apart about a hold.
struct Pattern {
    int Held = 0;        // cards held
    int Shape = 0;       // multiplicities of the held ranks, e.g. 21 = a pair and a card
    bool Suited = false; // all held cards of one suit
    int Ways = 0;        // straights that contain every held rank
    int TopWays = 0;     // of them, the ones of the top straight flush
    int Made = 0;        // the category of five held cards
    uint32_t Key() const {
        return uint32_t(Held) | uint32_t(Shape) << 3 | uint32_t(Suited) << 17 |
               uint32_t(Ways) << 18 | uint32_t(TopWays) << 22 | uint32_t(Made) << 26;
    }
};

Pattern PatternOf(const std::array<Card, 5>& five, unsigned hold) {
    Pattern p;
    std::array<int, 15> count{};
    unsigned values = 0, suits = 0;
    for (int i = 0; i < 5; ++i) {
        if (!(hold >> i & 1)) continue;
        ++p.Held;
        ++count[five[i].Value];
        values |= 1u << five[i].Value;
        suits |= 1u << five[i].Suit;
    }
    if (p.Held == 5) {
        p.Made = EvaluateCards(five.data());
        if (p.Made != HandNone) return p; // named by its category alone
    }
    for (int times = 4; times >= 1; --times)
        for (int c : count)
            if (c == times) p.Shape = p.Shape * 10 + c;
    p.Suited = p.Held >= 1 && std::popcount(suits) == 1;
    if (std::popcount(values) == p.Held && p.Held >= 1)
        for (int i = 0; i < 10; ++i)
            if ((Straightness().Values[i] & values) == values) {
                ++p.Ways;
                if (p.Suited && Straightness().Top[i]) ++p.TopWays;
            }
    if (!p.Suited) p.TopWays = 0;
    return p;
}

// A made hand of five held cards, by category (HandNone has no such line).
constexpr std::array<const char*, HandCategoryCount> MadeNames = [] {
    std::array<const char*, HandCategoryCount> names{};
    names[HandTwoPair] = "two pair, kicker kept";
    names[HandThreeOfAKind] = "three of a kind and two others kept";
    names[HandStraight] = "straight";
    names[HandFlush] = "flush";
    names[HandFullHouse] = "full house";
    names[HandFourOfAKind] = "four of a kind, kicker kept";
    names[HandStraightFlush] = "straight flush";
    names[HandTopStraightFlush] = "top straight flush";
    return names;
}();
static_assert(
    [] {
        for (int c = 1; c < HandCategoryCount; ++c)
            if (!MadeNames[c]) return false;
        return true;
    }(),
    "every paying category has a chart name");

std::string Ways(int n) {
    return n == 1 ? "1 way" : std::to_string(n) + " ways";
}

std::string NameOf(const Pattern& p) {
    if (p.Made) return MadeNames[p.Made];
    if (p.Held == 0) return "nothing: draw five";
    static const std::map<int, std::string> Shapes = {{4, "four of a kind"},
                                                      {3, "three of a kind"},
                                                      {22, "two pair"},
                                                      {2, "a pair"},
                                                      {31, "three of a kind and a kicker"},
                                                      {21, "a pair and one other card"},
                                                      {211, "a pair and two other cards"},
                                                      {2111, "a pair and three other cards"},
                                                      {311, "three of a kind and two others kept"},
                                                      {221, "two pair, kicker kept"}};
    bool repeated = false;
    for (int s = p.Shape; s; s /= 10)
        repeated = repeated || s % 10 > 1;
    const std::string n = std::to_string(p.Held);
    if (repeated) {
        const auto it = Shapes.find(p.Shape);
        return it != Shapes.end() ? it->second : n + " cards with a pair";
    }
    if (p.Held == 5) return "keep five unpaid cards";
    if (p.Held == 1) {
        // Named by the ranks that share its straights.
        static const char* const Names[15] = {"",  "",  "2",  "3",    "4",     "5",    "6",  "7",
                                              "8", "9", "10", "jack", "queen", "king", "ace"};
        std::vector<std::string> ranks;
        for (int v = 2; v <= 14; ++v) {
            int ways = 0, top = 0;
            for (int i = 0; i < 10; ++i)
                if (Straightness().Values[i] >> v & 1) {
                    ++ways;
                    top += Straightness().Top[i];
                }
            if (ways == p.Ways && top == p.TopWays) ranks.push_back(Names[v]);
        }
        std::string name = "a single ";
        for (size_t i = 0; i < ranks.size(); ++i)
            name += (i == 0 ? "" : i + 1 == ranks.size() ? " or " : ", ") + ranks[i];
        return name;
    }
    if (p.Suited && p.Ways) {
        if (p.Held == 4) {
            if (p.TopWays == p.Ways) return "4 to a top straight flush";
            if (p.TopWays == 0) return "4 to a straight flush";
            return "4 to a straight flush, one way to the top";
        }
        if (p.TopWays == p.Ways) return n + " to a top straight flush, " + Ways(p.Ways);
        if (p.TopWays == 0) return n + " to a straight flush, " + Ways(p.Ways);
        return n + " to a straight flush, " + Ways(p.Ways) + ", " + std::to_string(p.TopWays) +
               " to the top";
    }
    if (p.Suited) return n + " to a flush";
    if (p.Ways) {
        if (p.Held == 4) return p.Ways == 2 ? "4 to an open straight" : "4 to an inside straight";
        return n + " to a straight, " + Ways(p.Ways);
    }
    return n + " unrelated cards";
}

// Among holds of one pattern the chart keeps the highest cards.
uint32_t HighCards(const std::array<Card, 5>& five, unsigned hold) {
    std::array<int, 5> v{};
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (hold >> i & 1) v[n++] = five[i].Value;
    std::sort(v.begin(), v.end(), std::greater<>()); // the empty places, 0, go last
    uint32_t score = 0;
    for (int i = 0; i < 5; ++i)
        score = score * 16 + uint32_t(v[i]);
    return score;
}

struct Option {
    int Line;
    int64_t Value; // scaled
};

std::array<Card, 5> Describe(const std::array<int16_t, 5>& cards) {
    std::array<Card, 5> five;
    for (int i = 0; i < 5; ++i)
        five[i] = DescribeCard(cards[i]);
    return five;
}
} // namespace

std::string HoldPattern(const std::array<int16_t, 5>& cards, unsigned hold) {
    return NameOf(PatternOf(Describe(cards), hold));
}

Chart BuildChart(const StrategyEngine& engine) {
    // Every deal's options: for each pattern among its holds, the value of
    // the hold the chart would keep.
    // Lines by pattern; patterns that read alike (a made hand with another
    // shape, say) share a line.
    std::unordered_map<uint32_t, int> lineOfKey;
    std::unordered_map<std::string, int> lineOf;
    std::vector<std::string> names;
    std::vector<Option> options;
    std::vector<size_t> first;
    std::vector<int64_t> weight;
    const std::vector<DealClass>& deals = DealClasses();
    for (const DealClass& d : deals) {
        const HoldValues v = engine.AnalyseHand(d.Cards);
        const std::array<Card, 5> five = Describe(d.Cards);
        std::map<int, std::pair<uint32_t, int64_t>> best; // line -> (high cards, value)
        for (unsigned h = 0; h < 32; ++h) {
            const Pattern p = PatternOf(five, h);
            auto known = lineOfKey.find(p.Key());
            if (known == lineOfKey.end()) {
                const std::string name = NameOf(p);
                auto [it, added] = lineOf.try_emplace(name, int(names.size()));
                if (added) names.push_back(name);
                known = lineOfKey.emplace(p.Key(), it->second).first;
            }
            const uint32_t high = HighCards(five, h);
            auto [b, fresh] = best.try_emplace(known->second, high, Scaled(v, h));
            if (!fresh && high > b->second.first) b->second = {high, Scaled(v, h)};
        }
        first.push_back(options.size());
        for (const auto& [line, choice] : best)
            options.push_back({line, choice.second});
        weight.push_back(d.Weight);
    }
    first.push_back(options.size());
    const int lines = int(names.size());

    auto play = [&](const std::vector<int>& rankOf, std::vector<int64_t>* decided) {
        int64_t total = 0;
        for (size_t d = 0; d + 1 < first.size(); ++d) {
            const Option* pick = nullptr;
            for (size_t i = first[d]; i < first[d + 1]; ++i)
                if (!pick || rankOf[options[i].Line] < rankOf[pick->Line]) pick = &options[i];
            total += pick->Value * weight[d];
            if (decided) (*decided)[pick->Line] += weight[d];
        }
        return total;
    };

    // A first order by tournament: line A beats line B when, over the deals
    // that offer both, keeping A's hold instead of B's gains in total; lines
    // are ranked by how many others they beat. Then adjacent swaps while the
    // chart gains.
    std::vector<double> gain(size_t(lines) * lines, 0.0);
    for (size_t d = 0; d + 1 < first.size(); ++d)
        for (size_t i = first[d]; i < first[d + 1]; ++i)
            for (size_t j = first[d]; j < first[d + 1]; ++j)
                gain[size_t(options[i].Line) * lines + options[j].Line] +=
                    double(weight[d]) * double(options[i].Value - options[j].Value);
    // Lines in an order where no line stands below one it beats; where the
    // beats go round in a circle, the line beaten by the least comes first.
    std::vector<int> order;
    std::vector<bool> placed(lines, false);
    while (int(order.size()) < lines) {
        int pick = -1;
        double least = 0;
        for (int a = 0; a < lines; ++a) {
            if (placed[a]) continue;
            double against = 0;
            for (int b = 0; b < lines; ++b)
                if (!placed[b] && b != a) against += std::max(0.0, gain[size_t(b) * lines + a]);
            if (pick < 0 || against < least) {
                pick = a;
                least = against;
            }
        }
        placed[pick] = true;
        order.push_back(pick);
    }
    std::vector<int> rankOf(lines);
    auto rerank = [&] {
        for (int i = 0; i < lines; ++i)
            rankOf[order[i]] = i;
    };
    rerank();
    int64_t total = play(rankOf, nullptr);
    for (bool better = true; better;) {
        better = false;
        for (int i = 0; i + 1 < lines; ++i) {
            std::swap(order[i], order[i + 1]);
            rerank();
            const int64_t t = play(rankOf, nullptr);
            if (t > total) {
                total = t;
                better = true;
            } else {
                std::swap(order[i], order[i + 1]);
                rerank();
            }
        }
    }
    std::vector<int64_t> decided(lines, 0);
    total = play(rankOf, &decided);

    // Lines that never meet on one deal may stand in either order; for the
    // reader the one worth more on average goes first.
    std::vector<bool> meet(size_t(lines) * lines, false);
    std::vector<double> worth(lines, 0.0), seen(lines, 0.0);
    for (size_t d = 0; d + 1 < first.size(); ++d)
        for (size_t i = first[d]; i < first[d + 1]; ++i) {
            worth[options[i].Line] += double(weight[d]) * double(options[i].Value);
            seen[options[i].Line] += double(weight[d]);
            for (size_t j = first[d]; j < first[d + 1]; ++j)
                meet[size_t(options[i].Line) * lines + options[j].Line] = true;
        }
    for (int a = 0; a < lines; ++a)
        worth[a] /= seen[a];
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i + 1 < lines; ++i) {
            const int a = order[i], b = order[i + 1];
            if (!meet[size_t(a) * lines + b] && worth[b] > worth[a]) {
                std::swap(order[i], order[i + 1]);
                moved = true;
            }
        }
    }

    Chart c;
    for (int line : order)
        if (decided[line]) {
            c.Lines.push_back(names[line]);
            c.Share.push_back(double(decided[line]) / AllDeals);
        }
    c.Return = Reduced(total, ValueScale * AllDeals);
    c.Optimum = engine.AnalyseGame().Return;
    return c;
}

} // namespace strategy
