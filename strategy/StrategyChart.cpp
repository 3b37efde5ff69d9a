#include "strategy/StrategyChart.h"

#include "rules/mdlCards.h"
#include "rules/mdlHands.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <random>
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
    // A single card of 5 to 10 held: 1 when no other card of its suit is
    // dealt, 2 when one is (a flush penalty), 0 for every other hold.
    int Alone = 0;
    uint32_t Key() const {
        return uint32_t(Held) | uint32_t(Shape) << 3 | uint32_t(Suited) << 17 |
               uint32_t(Ways) << 18 | uint32_t(TopWays) << 22 | uint32_t(Made) << 26 |
               uint32_t(Alone) << 30;
    }
};

// The single cards told apart by the other cards of their suit: another
// card of the suit among the discards leaves one flush fewer to draw, and a
// single 5 to 10 with such a penalty card is worth about the same whatever
// its rank, below all of them without one.
constexpr std::array<int, 2> PenaltySingles = {5, 10};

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
    if (p.Held == 1) {
        const int single = std::countr_zero(values);
        if (single >= PenaltySingles.front() && single <= PenaltySingles.back()) {
            int suited = 0;
            for (int i = 0; i < 5; ++i)
                suited += five[i].Suit == std::countr_zero(suits);
            p.Alone = suited == 1 ? 1 : 2;
        }
    }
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

// A line that covers this many rank sets or fewer names them.
constexpr size_t NamedFamily = 4;

// Every set of `held` distinct ranks (ace-high values as bits) with that many
// straights through it (and of them, top straight flushes when suited), the
// highest cards first.
const std::vector<unsigned>& Family(int held, bool suited, int ways, int topWays) {
    static const auto families = [] {
        std::map<std::array<int, 4>, std::vector<unsigned>> f;
        for (unsigned bits = 0; bits < (1u << 15); bits += 4) { // values 2..14
            const int n = std::popcount(bits);
            if (n < 1 || n > 4) continue;
            int w = 0, top = 0;
            for (int i = 0; i < 10; ++i)
                if ((Straightness().Values[i] & bits) == bits) {
                    ++w;
                    top += Straightness().Top[i];
                }
            if (!w) continue;
            f[{n, 1, w, top}].push_back(bits);
            f[{n, 0, w, 0}].push_back(bits);
        }
        for (auto& [key, sets] : f)
            std::sort(sets.begin(), sets.end(), std::greater<>());
        return f;
    }();
    static const std::vector<unsigned> none;
    const auto it = families.find({held, suited ? 1 : 0, ways, suited ? topWays : 0});
    return it == families.end() ? none : it->second;
}

// "K-Q-J, K-Q-10 or K-J-10": ranks high to low.
std::string RankSets(const std::vector<unsigned>& sets) {
    static const char* const Names[15] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                          "8", "9", "10", "J", "Q", "K", "A"};
    std::string text;
    for (size_t i = 0; i < sets.size(); ++i) {
        text += i == 0 ? "" : i + 1 == sets.size() ? " or " : ", ";
        bool first = true;
        for (int v = 14; v >= 2; --v)
            if (sets[i] >> v & 1) {
                if (!first) text += '-';
                text += Names[v];
                first = false;
            }
    }
    return text;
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
    if (p.Alone == 2) return "a single 5, 6, 7, 8, 9 or 10";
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
        return p.Alone == 1 ? name + ", no other card of its suit" : name;
    }
    if (p.Suited && p.Ways) {
        const std::string kind =
            p.TopWays == p.Ways ? " to a top straight flush" : " to a straight flush";
        // A family of a few rank sets is named by its cards: no counting.
        const std::vector<unsigned>& family = Family(p.Held, true, p.Ways, p.TopWays);
        if (family.size() <= NamedFamily) return n + kind + ": " + RankSets(family);
        if (p.TopWays == p.Ways || p.TopWays == 0) return n + kind + ", " + Ways(p.Ways);
        return n + kind + ", " + Ways(p.Ways) + ", " + std::to_string(p.TopWays) + " to the top";
    }
    if (p.Suited) return n + " to a flush";
    if (p.Ways) {
        if (p.Held == 4) return p.Ways == 2 ? "4 to an open straight" : "4 to an inside straight";
        const std::vector<unsigned>& family = Family(p.Held, false, p.Ways, 0);
        if (family.size() <= NamedFamily) return n + " to a straight: " + RankSets(family);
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

namespace {
// Every deal's options: for each line among its holds, the value of the hold
// the chart would keep there (of the holds of one line, the highest cards;
// of equal cards, the leftmost).
struct ChartDeals {
    std::vector<std::string> Names;
    std::vector<Option> Options;
    std::vector<size_t> First; // deal d's options: First[d] .. First[d + 1]
    std::vector<int64_t> Weight;
    int Lines() const { return int(Names.size()); }
    size_t Deals() const { return Weight.size(); }
};

ChartDeals GatherDeals(const StrategyEngine& engine) {
    ChartDeals c;
    // Patterns that read alike (a made hand with another shape, say) share a line.
    std::unordered_map<uint32_t, int> lineOfKey;
    std::unordered_map<std::string, int> lineOf;
    for (const DealClass& d : DealClasses()) {
        const HoldValues v = engine.AnalyseHand(d.Cards);
        const std::array<Card, 5> five = Describe(d.Cards);
        std::map<int, std::pair<uint32_t, int64_t>> best; // line -> (high cards, value)
        for (unsigned h = 0; h < 32; ++h) {
            const Pattern p = PatternOf(five, h);
            auto known = lineOfKey.find(p.Key());
            if (known == lineOfKey.end()) {
                const std::string name = NameOf(p);
                auto [it, added] = lineOf.try_emplace(name, c.Lines());
                if (added) c.Names.push_back(name);
                known = lineOfKey.emplace(p.Key(), it->second).first;
            }
            const uint32_t high = HighCards(five, h);
            auto [b, fresh] = best.try_emplace(known->second, high, Scaled(v, h));
            if (!fresh && high > b->second.first) b->second = {high, Scaled(v, h)};
        }
        c.First.push_back(c.Options.size());
        for (const auto& [line, choice] : best)
            c.Options.push_back({line, choice.second});
        c.Weight.push_back(d.Weight);
    }
    c.First.push_back(c.Options.size());
    return c;
}

// The order of the lines, searched by moving one line at a time to the place
// where the chart gains most. Moving line a changes only the deals that offer
// it: each of them keeps a's hold exactly when a stands above the best of its
// other lines, so one pass over those deals values every place for a.
class OrderSearch {
  public:
    explicit OrderSearch(const ChartDeals& deals) : m_deals(deals), m_lines(deals.Lines()) {
        m_byLine.resize(size_t(m_lines));
        for (size_t d = 0; d < deals.Deals(); ++d)
            for (size_t i = deals.First[d]; i < deals.First[d + 1]; ++i)
                m_byLine[size_t(deals.Options[i].Line)].push_back({d, i});
        m_top.resize(deals.Deals());
        m_second.resize(deals.Deals());
    }

    int64_t Total(const std::vector<int>& order) {
        SetOrder(order);
        return m_total;
    }

    // Moves lines while the chart gains; returns the total.
    int64_t Improve(std::vector<int>& order, std::mt19937& random) {
        SetOrder(order);
        std::vector<int> lines(static_cast<size_t>(m_lines));
        std::iota(lines.begin(), lines.end(), 0);
        for (bool moved = true; moved;) {
            moved = false;
            std::shuffle(lines.begin(), lines.end(), random);
            for (int a : lines) {
                const auto [place, gain] = BestPlace(a);
                if (gain <= 0) continue;
                m_order.erase(m_order.begin() + m_rank[size_t(a)]);
                m_order.insert(m_order.begin() + place, a);
                SetOrder(m_order);
                moved = true;
            }
        }
        order = m_order;
        return m_total;
    }

    // The deals each line decides, by weight.
    std::vector<int64_t> Decided(const std::vector<int>& order) {
        SetOrder(order);
        std::vector<int64_t> decided(size_t(m_lines), 0);
        for (size_t d = 0; d < m_deals.Deals(); ++d)
            decided[size_t(m_deals.Options[m_top[d]].Line)] += m_deals.Weight[d];
        return decided;
    }

  private:
    void SetOrder(const std::vector<int>& order) {
        m_order = order;
        m_rank.assign(size_t(m_lines), 0);
        for (int i = 0; i < m_lines; ++i)
            m_rank[size_t(order[size_t(i)])] = i;
        m_total = 0;
        for (size_t d = 0; d < m_deals.Deals(); ++d) {
            size_t top = SIZE_MAX, second = SIZE_MAX;
            for (size_t i = m_deals.First[d]; i < m_deals.First[d + 1]; ++i) {
                const int r = m_rank[size_t(m_deals.Options[i].Line)];
                if (top == SIZE_MAX || r < m_rank[size_t(m_deals.Options[top].Line)]) {
                    second = top;
                    top = i;
                } else if (second == SIZE_MAX || r < m_rank[size_t(m_deals.Options[second].Line)]) {
                    second = i;
                }
            }
            m_top[d] = top;
            m_second[d] = second;
            m_total += m_deals.Options[top].Value * m_deals.Weight[d];
        }
    }

    // The best place for line a among the others, and what moving it there gains.
    std::pair<int, int64_t> BestPlace(int a) {
        // gainFrom[q]: what a gains on the deals whose best other line stands
        // at q (among the others); a wins them at every place up to q.
        std::vector<int64_t> gainFrom(size_t(m_lines), 0);
        for (const auto& [d, i] : m_byLine[size_t(a)]) {
            const size_t other = m_top[d] == i ? m_second[d] : m_top[d];
            const int64_t w = m_deals.Weight[d], va = m_deals.Options[i].Value;
            if (other == SIZE_MAX) {
                continue; // a wins it wherever it stands
            }
            const int b = m_deals.Options[other].Line;
            const int q = m_rank[size_t(b)] - (m_rank[size_t(a)] < m_rank[size_t(b)] ? 1 : 0);
            const int64_t vb = m_deals.Options[other].Value;
            gainFrom[size_t(q)] += w * (va - vb);
        }
        const int now = m_rank[size_t(a)];
        int64_t suffix = 0, best = INT64_MIN, atNow = 0;
        int place = now;
        for (int j = m_lines - 1; j >= 0; --j) {
            suffix += gainFrom[size_t(j)];
            if (j == now) atNow = suffix;
            if (suffix > best) {
                best = suffix;
                place = j;
            }
        }
        return {place, best - atNow};
    }

    const ChartDeals& m_deals;
    const int m_lines;
    std::vector<std::vector<std::pair<size_t, size_t>>> m_byLine; // (deal, option)
    std::vector<size_t> m_top, m_second;                          // options by rank
    std::vector<int> m_order, m_rank;
    int64_t m_total = 0;
};

// A first order by tournament: line A beats line B when, over the deals that
// offer both, keeping A's hold instead of B's gains in total. Lines go in an
// order where no line stands below one it beats; where the beats go round in
// a circle, the line beaten by the least comes first.
std::vector<int> TournamentOrder(const ChartDeals& c) {
    const int lines = c.Lines();
    std::vector<double> gain(size_t(lines) * size_t(lines), 0.0);
    for (size_t d = 0; d < c.Deals(); ++d)
        for (size_t i = c.First[d]; i < c.First[d + 1]; ++i)
            for (size_t j = c.First[d]; j < c.First[d + 1]; ++j)
                gain[size_t(c.Options[i].Line) * size_t(lines) + size_t(c.Options[j].Line)] +=
                    double(c.Weight[d]) * double(c.Options[i].Value - c.Options[j].Value);
    std::vector<int> order;
    std::vector<bool> placed(size_t(lines), false);
    while (int(order.size()) < lines) {
        int pick = -1;
        double least = 0;
        for (int a = 0; a < lines; ++a) {
            if (placed[size_t(a)]) continue;
            double against = 0;
            for (int b = 0; b < lines; ++b)
                if (!placed[size_t(b)] && b != a)
                    against += std::max(0.0, gain[size_t(b) * size_t(lines) + size_t(a)]);
            if (pick < 0 || against < least) {
                pick = a;
                least = against;
            }
        }
        placed[size_t(pick)] = true;
        order.push_back(pick);
    }
    return order;
}

// Lines that never meet on one deal may stand in either order; for the reader
// the one worth more on average goes first.
void ReaderOrder(const ChartDeals& c, std::vector<int>& order) {
    const int lines = c.Lines();
    std::vector<bool> meet(size_t(lines) * size_t(lines), false);
    std::vector<double> worth(size_t(lines), 0.0), seen(size_t(lines), 0.0);
    for (size_t d = 0; d < c.Deals(); ++d)
        for (size_t i = c.First[d]; i < c.First[d + 1]; ++i) {
            worth[size_t(c.Options[i].Line)] += double(c.Weight[d]) * double(c.Options[i].Value);
            seen[size_t(c.Options[i].Line)] += double(c.Weight[d]);
            for (size_t j = c.First[d]; j < c.First[d + 1]; ++j)
                meet[size_t(c.Options[i].Line) * size_t(lines) + size_t(c.Options[j].Line)] = true;
        }
    for (int a = 0; a < lines; ++a)
        worth[size_t(a)] /= std::max(1.0, seen[size_t(a)]);
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            const int a = order[i], b = order[i + 1];
            if (!meet[size_t(a) * size_t(lines) + size_t(b)] &&
                worth[size_t(b)] > worth[size_t(a)]) {
                std::swap(order[i], order[i + 1]);
                moved = true;
            }
        }
    }
}

Chart Finish(const StrategyEngine& engine, const ChartDeals& c, const std::vector<int>& order,
             OrderSearch& search) {
    const std::vector<int64_t> decided = search.Decided(order);
    Chart chart;
    for (int line : order)
        if (decided[size_t(line)]) {
            chart.Lines.push_back(c.Names[size_t(line)]);
            chart.Share.push_back(double(decided[size_t(line)]) / double(AllDeals));
        }
    chart.Return = Reduced(search.Total(order), ValueScale * AllDeals);
    chart.Optimum = engine.AnalyseGame().Return;
    return chart;
}
} // namespace

Chart BuildChart(const StrategyEngine& engine, const ChartSearch& how) {
    const ChartDeals deals = GatherDeals(engine);
    OrderSearch search(deals);
    std::mt19937 random(how.Seed);
    std::vector<int> best = TournamentOrder(deals);
    int64_t bestTotal = search.Improve(best, random);
    for (int restart = 1; restart <= how.Restarts; ++restart) {
        std::vector<int> order = best;
        if (restart % 4 == 0) {
            std::shuffle(order.begin(), order.end(), random);
        } else {
            // A few lines thrown anywhere, for the search to settle again.
            for (int k = 0; k < 2 + restart % 5; ++k) {
                const size_t from = random() % order.size(), to = random() % order.size();
                const int line = order[from];
                order.erase(order.begin() + std::ptrdiff_t(from));
                order.insert(order.begin() + std::ptrdiff_t(to), line);
            }
        }
        const int64_t total = search.Improve(order, random);
        if (total > bestTotal) {
            bestTotal = total;
            best = order;
        }
    }
    ReaderOrder(deals, best);
    return Finish(engine, deals, best, search);
}

Chart PlayChart(const StrategyEngine& engine, const std::vector<std::string>& lines) {
    const ChartDeals deals = GatherDeals(engine);
    // The chart's lines first, in its order; any other line below them all.
    std::vector<int> order;
    for (const std::string& line : lines) {
        const auto at = std::find(deals.Names.begin(), deals.Names.end(), line);
        if (at != deals.Names.end()) order.push_back(int(at - deals.Names.begin()));
    }
    for (int line = 0; line < deals.Lines(); ++line)
        if (std::find(order.begin(), order.end(), line) == order.end()) order.push_back(line);
    OrderSearch search(deals);
    return Finish(engine, deals, order, search);
}

} // namespace strategy
