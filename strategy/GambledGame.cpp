#include "strategy/GambledGame.h"

#include "strategy/Counting.h"
#include "strategy/HoldRanking.h"

#include "rules/mdlCards.h"
#include "rules/mdlHands.h"
#include "rules/mdlMoney.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

// A gambled win is worth its pay times 2^k times the chance of k right guesses
// from the deck left, and that chance depends on the cards seen only through
// how many of each rank (HIGHER/LOWER) or of each colour (RED/BLACK) are gone.
// So the draws are not walked card by card: for each deal and its best hold,
// the draws are walked by the ranks they bring (every rank multiset, with the
// number of card choices it stands for, split by how many are red), which
// gives the pay of the final hand and the ranks and colours seen. Flushes are
// a correction: a draw all of the held cards' suit. The pays are summed by
// what was seen; then each seen rank multiset (a few hundred thousand) and
// each seen colour count gets its gamble chance once.

namespace strategy {
namespace {

constexpr int Ranks = 13; // 0 = deuce ... 12 = ace, as Value - 2
constexpr int Suits = 4;
constexpr int MaxGuesses = 4;
constexpr int MaxSeen = 10; // five dealt, five drawn
constexpr int LowestMaxRaise = 1, HighestMaxRaise = 5;

// A rank multiset of n cards as an index: its sorted ranks a_0 <= a_1 <= ...
// become the strictly rising a_j + j, numbered in the combinatorial number
// system; the multisets of each size take one block.
constexpr std::array<int, MaxSeen + 2> SeenOffset = [] {
    std::array<int, MaxSeen + 2> o{};
    for (int n = 0; n <= MaxSeen; ++n)
        o[n + 1] = o[n] + int(Choose(Ranks - 1 + n, n));
    return o;
}();
constexpr int SeenEntries = SeenOffset[MaxSeen + 1];
// The term of rank r at sorted place j.
constexpr std::array<std::array<int, MaxSeen>, Ranks> Term = [] {
    std::array<std::array<int, MaxSeen>, Ranks> t{};
    for (int r = 0; r < Ranks; ++r)
        for (int j = 0; j < MaxSeen; ++j)
            t[r][j] = int(Choose(r + j, j + 1));
    return t;
}();

// The ranks of the multiset at index (within the block of size n), as counts.
std::array<int, Ranks> RanksOfIndex(int index, int n) {
    std::array<int, Ranks> count{};
    for (int j = n - 1; j >= 0; --j) {
        int r = Ranks - 1;
        while (Term[r][j] > index)
            --r;
        index -= Term[r][j];
        ++count[r];
    }
    return count;
}

struct RankFacts {
    int Rank = 0, Suit = 0;
    bool Red = false;
};
// The deck's own description of each card, by number and by rank and suit.
struct CardTables {
    std::array<RankFacts, 53> Facts{};
    std::array<std::array<int, Suits>, Ranks> Number{};
};
// Like the engine's tables, made once and never destroyed: a pass may still
// run on its worker threads while the program exits.
const CardTables& Cards() {
    static const CardTables& tables = *new const CardTables([] {
        CardTables t;
        for (int n = 1; n <= 52; ++n) {
            const Card c = DescribeCard(n);
            t.Facts[n] = {c.Value - 2, c.Suit - 1, c.Color == ColorRed};
            t.Number[size_t(c.Value - 2)][size_t(c.Suit - 1)] = n;
        }
        return t;
    }());
    return tables;
}
RankFacts FactsOf(int number) {
    return Cards().Facts[size_t(number)];
}
int NumberOf(int rank, int suit) {
    return Cards().Number[size_t(rank)][size_t(suit)];
}

// The categories of five ranks, from the game's own evaluation: of mixed
// suits by multiset index, of one suit by rank set.
struct CategoryTables {
    std::array<int16_t, SeenOffset[6] - SeenOffset[5]> Mixed{};
    std::array<int16_t, 1 << Ranks> Suited{};
};
const CategoryTables& Categories() {
    static const CategoryTables& tables = *new const CategoryTables([] {
        CategoryTables t{};
        std::array<std::array<int, Suits>, Ranks> number{};
        for (int r = 0; r < Ranks; ++r)
            for (int s = 0; s < Suits; ++s)
                number[r][s] = NumberOf(r, s);
        for (int i = 0; i < int(t.Mixed.size()); ++i) {
            const std::array<int, Ranks> count = RanksOfIndex(i, 5);
            Card five[5];
            int k = 0;
            bool possible = true;
            for (int r = 0; r < Ranks; ++r) {
                possible = possible && count[r] <= Suits;
                for (int copy = 0; copy < count[r] && copy < Suits; ++copy)
                    five[k++] = DescribeCard(number[r][copy]);
            }
            if (!possible) continue;
            // Five single ranks took the first suit each: break the flush.
            if (five[4].Suit == five[0].Suit && count[FactsOf(five[4].Number).Rank] == 1)
                five[4] = DescribeCard(number[FactsOf(five[4].Number).Rank][1]);
            t.Mixed[size_t(i)] = EvaluateCards(five);
        }
        for (unsigned bits = 0; bits < t.Suited.size(); ++bits) {
            if (std::popcount(bits) != 5) continue;
            Card five[5];
            int k = 0;
            for (int r = 0; r < Ranks; ++r)
                if (bits >> r & 1) five[k++] = DescribeCard(number[r][0]);
            t.Suited[bits] = EvaluateCards(five);
        }
        return t;
    }());
    return tables;
}

// The pays summed by what was seen, on the common scale of the engine
// (every deal weighs ValueScale, shared out over its draws).
struct SeenSums {
    // By seen rank multiset: wins, pays, squared pays.
    std::vector<int64_t> Wins, Pay, Pay2;
    // By cards seen and how many of them are red.
    std::array<std::array<int64_t, MaxSeen + 1>, MaxSeen + 1> RedWins{}, RedPay{}, RedPay2{};
    // Over everything: the draw's own figures.
    __int128 AllWins = 0, AllPay = 0, AllPay2 = 0;
};

void AddShared(int64_t& into, int64_t value) {
    std::atomic_ref<int64_t>(into).fetch_add(value, std::memory_order_relaxed);
}

// One deal and its hold, its draws walked by rank.
// A deal class stands for deals that differ by a change of suits, and such a
// change may move a suit to the other colour: what RED/BLACK sees then
// differs. Over all 24 changes each of the three ways to pair the suits into
// two colours comes up equally often (and the two colours swapped give the
// same chances), so the colours are counted under all three pairings.
constexpr int Pairings = 3;
bool RedIn(int pairing, int suit) {
    return suit == 0 || suit == pairing + 1;
}

// One deal and its hold, its draws walked by rank.
class DrawWalk {
  public:
    DrawWalk(const PayTable& pays, SeenSums& shared, SeenSums& local)
        : m_pays(pays), m_shared(shared), m_local(local), m_tables(Categories()) {}

    // weight: the deals the cards stand for; with every suit change among
    // them, the colours are counted under each pairing as often.
    void Walk(const std::array<int16_t, 5>& cards, unsigned hold, int64_t weight) {
        Walk(cards, hold, weight, {weight, weight, weight});
    }
    // With the deals counted under each pairing given: colours[p] of them
    // (summed over the pairings, three times the deals).
    void Walk(const std::array<int16_t, 5>& cards, unsigned hold, int64_t weight,
              const std::array<int64_t, Pairings>& colours) {
        m_colourWeight = colours;
        m_dealt.fill(0);
        m_held.fill(0);
        m_free.fill(0);
        m_freeRed = {};
        m_dealtRed.fill(0);
        m_suitFree.fill((1u << Ranks) - 1);
        m_heldBits = 0;
        unsigned heldSuits = 0;
        int held = 0;
        for (int i = 0; i < 5; ++i) {
            const RankFacts f = FactsOf(cards[i]);
            ++m_dealt[f.Rank];
            m_suitFree[f.Suit] &= ~(1u << f.Rank);
            for (int p = 0; p < Pairings; ++p)
                m_dealtRed[p] += RedIn(p, f.Suit);
            if (hold >> i & 1) {
                ++m_held[f.Rank];
                m_heldBits |= 1u << f.Rank;
                heldSuits |= 1u << f.Suit;
                ++held;
            }
        }
        for (int r = 0; r < Ranks; ++r)
            for (int s = 0; s < Suits; ++s)
                if (m_suitFree[s] >> r & 1) {
                    ++m_free[r];
                    for (int p = 0; p < Pairings; ++p)
                        m_freeRed[p][r] += RedIn(p, s);
                }
        m_draw = 5 - held;
        m_seen = 5 + m_draw;
        m_flushSuits = held == 0                       ? (1u << Suits) - 1
                       : std::popcount(heldSuits) == 1 ? heldSuits
                                                       : 0;
        m_unit = ValueScale / DrawCount(hold);
        m_weight = weight * m_unit;
        Ways ways{};
        for (auto& w : ways)
            w[0] = 1;
        Step(0, m_draw, 0, SeenOffset[m_seen], 0, 0, ways, 0, true);
    }

  private:
    // For each pairing of the suits, ways[p][j]: card choices with j red cards.
    using Ways = std::array<std::array<int64_t, 6>, Pairings>;

    // Rank r onwards, `left` cards still to draw; pos and index of the seen and
    // the final multisets so far.
    void Step(int r, int left, int seenPos, int seenIndex, int finalPos, int finalIndex,
              const Ways& ways, unsigned drawnBits, bool single) {
        if (left == 0) {
            for (; r < Ranks; ++r) {
                for (int k = 0; k < m_dealt[r]; ++k)
                    seenIndex += Term[r][seenPos++];
                for (int k = 0; k < m_held[r]; ++k)
                    finalIndex += Term[r][finalPos++];
            }
            Leaf(seenIndex, finalIndex, ways, drawnBits, single);
            return;
        }
        if (r == Ranks) return;
        for (int k = 0; k <= std::min(m_free[r], left); ++k) {
            Ways next{};
            for (int p = 0; p < Pairings; ++p) {
                // The first pairing also counts the draws of every colour.
                if (p && !m_colourWeight[p]) continue;
                const int red = m_freeRed[p][r], black = m_free[r] - red;
                for (int a = 0; a + k <= m_draw; ++a) {
                    if (!ways[p][a]) continue;
                    for (int j = 0; j <= k; ++j)
                        next[p][a + j] += ways[p][a] * Choose(red, j) * Choose(black, k - j);
                }
            }
            int s = seenPos, si = seenIndex, f = finalPos, fi = finalIndex;
            for (int c = 0; c < m_dealt[r] + k; ++c)
                si += Term[r][s++];
            for (int c = 0; c < m_held[r] + k; ++c)
                fi += Term[r][f++];
            Step(r + 1, left - k, s, si, f, fi, next, k ? drawnBits | 1u << r : drawnBits,
                 single && k <= 1);
        }
    }

    void Leaf(int seenIndex, int finalIndex, const Ways& ways, unsigned drawnBits, bool single) {
        const int category = m_tables.Mixed[size_t(finalIndex)];
        int64_t all = 0;
        for (int64_t w : ways[0])
            all += w;
        AddRanks(seenIndex, category, all);
        for (int p = 0; p < Pairings; ++p)
            for (int red = 0; red <= m_draw; ++red)
                if (ways[p][red] && m_colourWeight[p])
                    AddColours(p, red, category, ways[p][red] * m_colourWeight[p]);
        if (!m_flushSuits || !single) return;
        // The draws all of one suit with the held cards: counted above by
        // their ranks, but they are flushes.
        const int suited = m_tables.Suited[m_heldBits | drawnBits];
        for (int s = 0; s < Suits; ++s)
            if ((m_flushSuits >> s & 1) && (drawnBits & ~m_suitFree[s]) == 0) {
                AddRanks(seenIndex, category, -1);
                AddRanks(seenIndex, suited, 1);
                for (int p = 0; p < Pairings; ++p) {
                    if (!m_colourWeight[p]) continue;
                    const int red = RedIn(p, s) ? m_draw : 0;
                    AddColours(p, red, category, -m_colourWeight[p]);
                    AddColours(p, red, suited, m_colourWeight[p]);
                }
            }
    }

    void AddRanks(int seenIndex, int category, int64_t ways) {
        const int64_t pay = m_pays[size_t(category)];
        if (!pay) return;
        const int64_t wins = m_weight * ways;
        if (m_collect) {
            m_collect->push_back({seenIndex, wins * pay});
            return;
        }
        AddShared(m_shared.Wins[size_t(seenIndex)], wins);
        AddShared(m_shared.Pay[size_t(seenIndex)], wins * pay);
        AddShared(m_shared.Pay2[size_t(seenIndex)], wins * pay * pay);
        m_local.AllWins += wins;
        m_local.AllPay += __int128(wins) * pay;
        m_local.AllPay2 += __int128(wins) * pay * pay;
    }

    // ways: card choices times the deals counted under the pairing.
    void AddColours(int pairing, int redDrawn, int category, int64_t ways) {
        const int64_t pay = m_pays[size_t(category)];
        if (!pay) return;
        const int64_t wins = m_unit * ways;
        const int red = m_dealtRed[pairing] + redDrawn;
        m_local.RedWins[m_seen][red] += wins;
        m_local.RedPay[m_seen][red] += wins * pay;
        m_local.RedPay2[m_seen][red] += wins * pay * pay;
    }

  public:
    // When set, the pays by seen rank multiset of one walk are listed here
    // instead of summed into the shared sums: one deal valued on its own.
    std::vector<std::pair<int, int64_t>>* m_collect = nullptr;

  private:
    const PayTable& m_pays;
    SeenSums &m_shared, &m_local;
    const CategoryTables& m_tables;
    std::array<int, Ranks> m_dealt{}, m_held{}, m_free{};
    std::array<std::array<int, Ranks>, Pairings> m_freeRed{};
    std::array<int, Pairings> m_dealtRed{};
    std::array<int64_t, Pairings> m_colourWeight{};
    std::array<unsigned, Suits> m_suitFree{};
    unsigned m_heldBits = 0, m_flushSuits = 0;
    int m_draw = 0, m_seen = 0;
    int64_t m_weight = 0, m_unit = 0;
};

// Winning runs of HIGHER/LOWER guesses from one deck, counted as ordered card
// sequences (a chance is a count over the falling product of the deck size).
// Runs(L, j)[p]: the runs of j right guesses with the best guesses, the card
// shown being of rank p. A run's first guess splits the ranks at p, so the
// runs of all p come from one prefix sum over the ranks of the next card;
// the decks after up to three cards are kept, since the order the cards came
// in does not matter.
class HigherLowerRuns {
  public:
    // left: the cards of each rank in the deck at the raise.
    void Reset(const std::array<int, Ranks>& left) {
        m_left = left;
        m_size = 0;
        for (int c : left)
            m_size += c;
        std::fill(std::begin(m_have2), std::end(m_have2), false);
        std::fill(std::begin(m_have3), std::end(m_have3), false);
        if (m_nextCardUsed) {
            std::fill(std::begin(m_haveNext2), std::end(m_haveNext2), false);
            std::fill(std::begin(m_haveNext3), std::end(m_haveNext3), false);
            m_nextCardUsed = false;
        }
    }

    // Runs from the raise of `guesses` right guesses, the reference card
    // still to come: over Falling(deck, guesses + 1). Every guess by `rule`;
    // the last guess is the same under either.
    std::array<int64_t, MaxGuesses + 1> FromRaise(GuessRule rule = GuessRule::BestRun) {
        const bool nextCard = rule == GuessRule::NextCardFirst;
        if (nextCard) m_nextCardUsed = true;
        std::array<int64_t, MaxGuesses + 1> g{};
        for (int p = 0; p < Ranks; ++p) {
            const int64_t c = m_left[p];
            if (!c) continue;
            g[0] += c;
            g[1] += c * One(p);
            g[2] += c * (nextCard ? NextTwo(p, None, None) : Two(p, None, None))[p];
            g[3] += c * (nextCard ? NextThree(p, None) : Three(p, None))[p];
            g[4] += c * (nextCard ? NextFour(p) : Four(p))[p];
        }
        return g;
    }

  private:
    static constexpr int None = Ranks;

    // The deck with the given cards (None for no card) gone.
    int Deck(int a, int b, int c, std::array<int, Ranks>& d) const {
        d = m_left;
        int size = m_size;
        for (int x : {a, b, c})
            if (x != None) --d[size_t(x)], --size;
        return size;
    }

    // The best of HIGHER and LOWER for every shown rank, given for each
    // rank of the next card the runs after it, times its cards.
    static void BestSplit(const std::array<int64_t, Ranks>& after,
                          std::array<int64_t, Ranks>& out) {
        int64_t total = 0;
        for (int64_t a : after)
            total += a;
        int64_t lower = 0; // equal counts as lower
        for (int p = 0; p < Ranks; ++p) {
            lower += after[p];
            out[p] = std::max(total - lower, lower);
        }
    }

    // The guess with more winning cards next for every shown rank, d the deck
    // without the shown card; on an even next card, the better of the best
    // runs `after` decides, and on even runs too, the better of `advised`.
    // advised: for each rank of the next card, the runs after it by this same
    // rule, times its cards.
    static void NextCardSplit(const std::array<int, Ranks>& d,
                              const std::array<int64_t, Ranks>& after,
                              const std::array<int64_t, Ranks>& advised,
                              std::array<int64_t, Ranks>& out) {
        int cards = 0;
        int64_t total = 0, totalAdvised = 0;
        for (int r = 0; r < Ranks; ++r) {
            cards += d[r];
            total += after[r];
            totalAdvised += advised[r];
        }
        int notHigher = 0; // equal counts as lower
        int64_t lower = 0, lowerAdvised = 0;
        for (int p = 0; p < Ranks; ++p) {
            notHigher += d[p];
            lower += after[p];
            lowerAdvised += advised[p];
            const int higher = cards - notHigher;
            const int64_t higherAdvised = totalAdvised - lowerAdvised;
            if (higher != notHigher)
                out[p] = higher > notHigher ? higherAdvised : lowerAdvised;
            else if (total - lower != lower)
                out[p] = total - lower > lower ? higherAdvised : lowerAdvised;
            else
                out[p] = std::max(higherAdvised, lowerAdvised);
        }
    }

    // For each rank r of the next card from deck d (size cards), the one
    // right guess after it, times its cards: of the size - 1 left, prefix - 1
    // are not higher. The last guess has no run after it, so both rules take
    // the better side.
    static std::array<int64_t, Ranks> OneMoreGuess(const std::array<int, Ranks>& d, int size) {
        std::array<int64_t, Ranks> after{};
        int64_t prefix = 0;
        for (int r = 0; r < Ranks; ++r) {
            prefix += d[r];
            if (d[r]) after[r] = d[r] * std::max(int64_t(size) - prefix, prefix - 1);
        }
        return after;
    }

    // One right guess after a card of rank p left the deck at the raise.
    int64_t One(int p) const {
        int64_t lowerOrEqual = 0;
        for (int r = 0; r <= p; ++r)
            lowerOrEqual += m_left[r];
        lowerOrEqual -= 1; // the shown card itself
        return std::max(int64_t(m_size - 1) - lowerOrEqual, lowerOrEqual);
    }

    // Two right guesses from the deck without a, b, c.
    const std::array<int64_t, Ranks>& Two(int a, int b, int c) {
        const int key = Key(a, b, c);
        if (m_have2[key]) return m_runs2[key];
        std::array<int, Ranks> d;
        const int size = Deck(a, b, c, d);
        BestSplit(OneMoreGuess(d, size), m_runs2[key]);
        m_have2[key] = true;
        return m_runs2[key];
    }

    const std::array<int64_t, Ranks>& Three(int a, int b) {
        const int key = Key(a, b, None);
        if (m_have3[key]) return m_runs3[key];
        std::array<int, Ranks> d;
        Deck(a, b, None, d);
        std::array<int64_t, Ranks> after{};
        for (int r = 0; r < Ranks; ++r)
            if (d[r]) after[r] = d[r] * Two(a, b, r)[r];
        BestSplit(after, m_runs3[key]);
        m_have3[key] = true;
        return m_runs3[key];
    }

    std::array<int64_t, Ranks> Four(int a) {
        std::array<int, Ranks> d;
        Deck(a, None, None, d);
        std::array<int64_t, Ranks> after{}, out{};
        for (int r = 0; r < Ranks; ++r)
            if (d[r]) after[r] = d[r] * Three(a, r)[r];
        BestSplit(after, out);
        return out;
    }

    // As Two, Three and Four, every guess by the next card first.
    const std::array<int64_t, Ranks>& NextTwo(int a, int b, int c) {
        const int key = Key(a, b, c);
        if (m_haveNext2[key]) return m_next2[key];
        std::array<int, Ranks> d;
        const int size = Deck(a, b, c, d);
        const std::array<int64_t, Ranks> after = OneMoreGuess(d, size);
        NextCardSplit(d, after, after, m_next2[key]);
        m_haveNext2[key] = true;
        return m_next2[key];
    }

    const std::array<int64_t, Ranks>& NextThree(int a, int b) {
        const int key = Key(a, b, None);
        if (m_haveNext3[key]) return m_next3[key];
        std::array<int, Ranks> d;
        Deck(a, b, None, d);
        std::array<int64_t, Ranks> after{}, advised{};
        for (int r = 0; r < Ranks; ++r)
            if (d[r]) {
                after[r] = d[r] * Two(a, b, r)[r];
                advised[r] = d[r] * NextTwo(a, b, r)[r];
            }
        NextCardSplit(d, after, advised, m_next3[key]);
        m_haveNext3[key] = true;
        return m_next3[key];
    }

    std::array<int64_t, Ranks> NextFour(int a) {
        std::array<int, Ranks> d;
        Deck(a, None, None, d);
        std::array<int64_t, Ranks> after{}, advised{}, out{};
        for (int r = 0; r < Ranks; ++r)
            if (d[r]) {
                after[r] = d[r] * Three(a, r)[r];
                advised[r] = d[r] * NextThree(a, r)[r];
            }
        NextCardSplit(d, after, advised, out);
        return out;
    }

    // The cards gone as a key, in either order.
    static int Key(int a, int b, int c) {
        if (a > b) std::swap(a, b);
        if (b > c) std::swap(b, c);
        if (a > b) std::swap(a, b);
        return (a * (Ranks + 1) + b) * (Ranks + 1) + c;
    }
    static constexpr int Keys = (Ranks + 1) * (Ranks + 1) * (Ranks + 1);

    std::array<int, Ranks> m_left{};
    int m_size = 0;
    bool m_have2[Keys]{}, m_have3[Keys]{};
    std::array<int64_t, Ranks> m_runs2[Keys], m_runs3[Keys];
    bool m_nextCardUsed = false, m_haveNext2[Keys]{}, m_haveNext3[Keys]{};
    std::array<int64_t, Ranks> m_next2[Keys], m_next3[Keys];
};

// The same for RED/BLACK, where only the colours left count.
int64_t RedBlackRuns(int red, int black, int guesses) {
    if (guesses == 0) return 1;
    return std::max(red ? red * RedBlackRuns(red - 1, black, guesses - 1) : 0,
                    black ? black * RedBlackRuns(red, black - 1, guesses - 1) : 0);
}
// Every guess the colour with more cards left; on an even split the two
// colours run alike.
int64_t RedBlackNextCardRuns(int red, int black, int guesses) {
    if (guesses == 0) return 1;
    const int64_t onRed = red ? red * RedBlackNextCardRuns(red - 1, black, guesses - 1) : 0;
    const int64_t onBlack = black ? black * RedBlackNextCardRuns(red, black - 1, guesses - 1) : 0;
    return red != black ? (red > black ? onRed : onBlack) : std::max(onRed, onBlack);
}
std::array<int64_t, MaxGuesses + 1> RedBlackFromRaise(int red, int black,
                                                      GuessRule rule = GuessRule::BestRun) {
    const auto runs = rule == GuessRule::BestRun ? RedBlackRuns : RedBlackNextCardRuns;
    std::array<int64_t, MaxGuesses + 1> g{};
    for (int k = 0; k <= MaxGuesses; ++k)
        g[size_t(k)] = (red ? red * runs(red - 1, black, k) : 0) +
                       (black ? black * runs(red, black - 1, k) : 0);
    return g;
}

// One deal played with one hold on its own: its pays by seen rank multiset
// (for HIGHER/LOWER, valued once the runs of every multiset are known) and
// its RED/BLACK values per unit bet, by guesses, under one pairing of the
// suits into colours.
class DealWalk {
  public:
    using Entries = std::vector<std::pair<int, int64_t>>;

    explicit DealWalk(const PayTable& pays) : m_walk(pays, m_unused, m_colours) {
        m_walk.m_collect = &m_entries;
    }

    // The colours under one pairing of the suits.
    const Entries& Walk(const std::array<int16_t, 5>& deal, unsigned hold, int pairing) {
        m_entries.clear();
        m_colours = SeenSums{};
        m_seen = 10 - std::popcount(hold);
        std::array<int64_t, Pairings> colours{};
        colours[size_t(pairing)] = Pairings;
        m_walk.Walk(deal, hold, 1, colours);
        return m_entries;
    }

    // Of the last walk.
    std::array<long double, MaxGuesses + 1> RedBlack() const {
        std::array<long double, MaxGuesses + 1> v{};
        for (int k = 1; k <= MaxGuesses; ++k) {
            long double sum = 0;
            for (int red = 0; red <= m_seen; ++red)
                if (m_colours.RedPay[m_seen][red])
                    sum += (long double)m_colours.RedPay[m_seen][red] *
                           RedBlackFromRaise(26 - red, 26 - (m_seen - red))[size_t(k)];
            v[k] = sum * std::ldexp(1.0L, k) / Over(m_seen, k) / Pairings;
        }
        return v;
    }

    // What a pay summed on the walk's scale times winning runs is worth.
    static long double Over(int seen, int guesses) {
        return (long double)Falling(52 - seen, guesses + 1) * ValueScale;
    }

  private:
    SeenSums m_unused, m_colours;
    DrawWalk m_walk;
    Entries m_entries;
    int m_seen = 0;
};

// The deals a class stands for (ChangedDeals), each with the pairing of the
// class's suits into colours that it has: the class's suits that turn red
// in it, or the others (two colours swapped give the same chances).
std::vector<std::pair<std::array<int16_t, 5>, int>>
ClassDeals(const std::array<int16_t, 5>& cards) {
    std::vector<std::pair<std::array<int16_t, 5>, int>> deals;
    for (const ChangedDeal& d : ChangedDeals(cards)) {
        // The suit that shares suit 0's colour names the pairing.
        int partner = 1;
        while (RedIn(0, d.Suits[0]) != RedIn(0, d.Suits[size_t(partner)]))
            ++partner;
        deals.push_back({d.Cards, partner - 1});
    }
    return deals;
}

// A class with tied best holds: the HIGHER/LOWER pays of each tied hold by
// seen rank multiset (the same for every deal of the class, since a change
// of suits keeps the ranks in their places) and how many of its deals play
// each hold.
struct TiedClass {
    uint32_t Tied = 0;
    int Seen[32]{};
    std::array<DealWalk::Entries, 32> Entries;
    std::array<int64_t, 32> Played{};
};

// Sums of seen-weighted totals times winning runs, by deck size at the raise
// and guesses: the numerators over Falling(deck, guesses + 1).
struct RunSums {
    std::array<std::array<__int128, MaxGuesses + 1>, MaxSeen + 1> Wins{}, Pay{}, Pay2{};
    void Add(int seen, const std::array<int64_t, MaxGuesses + 1>& runs, int64_t wins, int64_t pay,
             int64_t pay2) {
        for (int k = 1; k <= MaxGuesses; ++k) {
            Wins[seen][k] += __int128(wins) * runs[k];
            Pay[seen][k] += __int128(pay) * runs[k];
            Pay2[seen][k] += __int128(pay2) * runs[k];
        }
    }
    void Merge(const RunSums& o) {
        for (int n = 0; n <= MaxSeen; ++n)
            for (int k = 0; k <= MaxGuesses; ++k) {
                Wins[n][k] += o.Wins[n][k];
                Pay[n][k] += o.Pay[n][k];
                Pay2[n][k] += o.Pay2[n][k];
            }
    }
};

__int128 Gcd(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    while (b) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}
WideFraction Reduce(__int128 n, __int128 d) {
    const __int128 g = Gcd(n, d);
    return g > 1 ? WideFraction{n / g, d / g} : WideFraction{n, d};
}

// Sum over deck sizes of sums[n] / Falling(52 - n, guesses + 1), over scale.
WideFraction OverDecks(const std::array<std::array<__int128, MaxGuesses + 1>, MaxSeen + 1>& sums,
                       int guesses, __int128 factor, __int128 scale) {
    WideFraction total{0, 1};
    for (int n = 0; n <= MaxSeen; ++n) {
        if (!sums[n][guesses]) continue;
        const __int128 d = Falling(52 - n, guesses + 1);
        const __int128 g = Gcd(total.Denominator, d);
        total =
            Reduce(total.Numerator * (d / g) + sums[n][guesses] * factor * (total.Denominator / g),
                   total.Denominator / g * d);
    }
    return Reduce(total.Numerator, total.Denominator * scale);
}

template <typename Work> void OnEveryCore(Work work) {
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < cores; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
}

} // namespace

std::string FractionText(const WideFraction& f) {
    auto digits = [](__int128 v) {
        std::string s;
        const bool negative = v < 0;
        if (negative) v = -v;
        do {
            s.insert(s.begin(), char('0' + int(v % 10)));
            v /= 10;
        } while (v);
        return negative ? "-" + s : s;
    };
    return digits(f.Numerator) + " / " + digits(f.Denominator);
}

int GuessesPerWin(int maxRaise) {
    // The step counter runs 1 at the first raise, 2 at its guess, and one
    // more with each further raise and its guess.
    int guesses = 1;
    for (int count = 2; RaiseAllowed(count, maxRaise); ++count)
        ++guesses;
    return guesses;
}

const GambledGame& GambledGames::Of(GambleMode mode, int maxRaise) const {
    for (const GambledGame& g : Games)
        if (g.Mode == mode && g.MaxRaise == maxRaise) return g;
    throw std::out_of_range("no gambled game of that mode and MaxRaise");
}

GambledGames PlayGambledGame(const StrategyEngine& engine, const std::atomic<bool>* stop,
                             GuessRule secondRule) {
    return PlayGambledGame(engine, DealClasses(), PlayedHold, stop, secondRule);
}

GambledGames PlayGambledGame(const StrategyEngine& engine, const std::vector<DealClass>& deals,
                             TiedHoldChoice choice, const std::atomic<bool>* stop,
                             GuessRule secondRule) {
    const bool second = secondRule != GuessRule::BestRun;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    const PayTable& pays = engine.Pays();
    SeenSums shared;
    shared.Wins.assign(SeenEntries, 0);
    shared.Pay.assign(SeenEntries, 0);
    shared.Pay2.assign(SeenEntries, 0);
    SeenSums sums; // the colour counts and totals, merged from every thread
    std::mutex merge;
    int64_t weights = 0;
    for (const DealClass& d : deals)
        weights += d.Weight;

    // Over the tied deals, how much lower and higher each figure would be
    // were each played with its worst or best tied hold for that figure:
    // RED/BLACK summed deal by deal, HIGHER/LOWER class by class once the
    // runs are known.
    using Values = std::array<std::array<long double, MaxGuesses + 1>, 2>;
    Values lower{}, higher{};
    std::vector<TiedClass> tiedClasses;
    std::atomic<size_t> nextDeal{0};
    OnEveryCore([&] {
        SeenSums local;
        DrawWalk walk(pays, shared, local);
        std::unique_ptr<DealWalk> alone;
        std::vector<TiedClass> tied;
        Values low{}, high{};
        HoldValues v;
        constexpr size_t Chunk = 64;
        for (size_t from; !stopped() && (from = nextDeal.fetch_add(Chunk)) < deals.size();)
            for (size_t i = from; i < std::min(deals.size(), from + Chunk); ++i) {
                engine.AnalyseHand(deals[i].Cards, v);
                if (!choice || std::popcount(v.BestHolds) < 2) {
                    walk.Walk(deals[i].Cards, PlayedHold(deals[i].Cards, v), deals[i].Weight);
                    continue;
                }
                // Tied holds: the choice may differ from deal to deal of
                // the class, so each deal picks its own, and the class is
                // played with each hold picked, its colours under the
                // pairing each of those deals has.
                if (!alone) alone = std::make_unique<DealWalk>(pays);
                TiedClass& t = tied.emplace_back();
                t.Tied = v.BestHolds;
                std::array<std::array<int64_t, Pairings>, 32> played{};
                for (const auto& [deal, pairing] : ClassDeals(deals[i].Cards)) {
                    engine.AnalyseHand(deal, v);
                    ++played[choice(deal, v)][size_t(pairing)];
                }
                for (unsigned h = 0; h < 32; ++h) {
                    t.Played[h] = played[h][0] + played[h][1] + played[h][2];
                    if (t.Played[h])
                        walk.Walk(deals[i].Cards, h, t.Played[h],
                                  {Pairings * played[h][0], Pairings * played[h][1],
                                   Pairings * played[h][2]});
                }
                std::array<std::array<std::array<long double, MaxGuesses + 1>, Pairings>, 32>
                    colours{};
                for (unsigned h = 0; h < 32; ++h)
                    if (t.Tied >> h & 1) {
                        t.Seen[h] = 10 - std::popcount(h);
                        for (int p = 0; p < Pairings; ++p) {
                            const DealWalk::Entries& entries = alone->Walk(deals[i].Cards, h, p);
                            if (p == 0) t.Entries[h] = entries;
                            colours[h][size_t(p)] = alone->RedBlack();
                        }
                    }
                for (unsigned h = 0; h < 32; ++h)
                    for (int p = 0; p < Pairings; ++p) {
                        if (!played[h][size_t(p)]) continue;
                        for (int k = 1; k <= MaxGuesses; ++k) {
                            long double lo = INFINITY, hi = -INFINITY;
                            for (unsigned o = 0; o < 32; ++o)
                                if (t.Tied >> o & 1) {
                                    lo = std::min(lo, colours[o][size_t(p)][k]);
                                    hi = std::max(hi, colours[o][size_t(p)][k]);
                                }
                            const long double n = played[h][size_t(p)];
                            low[GambleRedBlack][k] += n * (lo - colours[h][size_t(p)][k]);
                            high[GambleRedBlack][k] += n * (hi - colours[h][size_t(p)][k]);
                        }
                    }
            }
        const std::lock_guard<std::mutex> lock(merge);
        for (int mode = 0; mode < 2; ++mode)
            for (int k = 1; k <= MaxGuesses; ++k) {
                lower[mode][k] += low[mode][k];
                higher[mode][k] += high[mode][k];
            }
        std::move(tied.begin(), tied.end(), std::back_inserter(tiedClasses));
        for (int n = 0; n <= MaxSeen; ++n)
            for (int red = 0; red <= MaxSeen; ++red) {
                sums.RedWins[n][red] += local.RedWins[n][red];
                sums.RedPay[n][red] += local.RedPay[n][red];
                sums.RedPay2[n][red] += local.RedPay2[n][red];
            }
        sums.AllWins += local.AllWins;
        sums.AllPay += local.AllPay;
        sums.AllPay2 += local.AllPay2;
    });

    if (stopped()) return {};

    // The seen rank multisets the tied holds reach, each given a place for
    // its runs.
    std::vector<int32_t> slot(tiedClasses.empty() ? 0 : SeenEntries, -1);
    int32_t slotCount = 0;
    for (const TiedClass& t : tiedClasses)
        for (const DealWalk::Entries& entries : t.Entries)
            for (const auto& [index, pay] : entries)
                if (slot[size_t(index)] < 0) slot[size_t(index)] = slotCount++;
    std::vector<std::array<int64_t, MaxGuesses + 1>> slotRuns(static_cast<size_t>(slotCount));

    // Every seen rank multiset once.
    RunSums higherLower, secondHigherLower;
    std::atomic<int> nextIndex{SeenOffset[5]};
    OnEveryCore([&] {
        auto runs = std::make_unique<HigherLowerRuns>();
        RunSums local, localSecond;
        constexpr int Chunk = 4096;
        for (int from; !stopped() && (from = nextIndex.fetch_add(Chunk)) < SeenEntries;)
            for (int i = from; i < std::min(SeenEntries, from + Chunk); ++i) {
                const int32_t at = slot.empty() ? -1 : slot[size_t(i)];
                if (!shared.Wins[size_t(i)] && !shared.Pay[size_t(i)] && at < 0) continue;
                const int n = int(std::upper_bound(SeenOffset.begin(), SeenOffset.end(), i) -
                                  SeenOffset.begin()) -
                              1;
                const std::array<int, Ranks> seen = RanksOfIndex(i - SeenOffset[n], n);
                std::array<int, Ranks> left;
                for (int r = 0; r < Ranks; ++r)
                    left[r] = Suits - seen[r];
                runs->Reset(left);
                const std::array<int64_t, MaxGuesses + 1> won = runs->FromRaise();
                local.Add(n, won, shared.Wins[size_t(i)], shared.Pay[size_t(i)],
                          shared.Pay2[size_t(i)]);
                if (at >= 0) slotRuns[size_t(at)] = won;
                if (second)
                    localSecond.Add(n, runs->FromRaise(GuessRule::NextCardFirst),
                                    shared.Wins[size_t(i)], shared.Pay[size_t(i)],
                                    shared.Pay2[size_t(i)]);
            }
        const std::lock_guard<std::mutex> lock(merge);
        higherLower.Merge(local);
        secondHigherLower.Merge(localSecond);
    });
    if (stopped()) return {};
    for (const TiedClass& t : tiedClasses) {
        std::array<std::array<long double, MaxGuesses + 1>, 32> value{};
        for (unsigned h = 0; h < 32; ++h)
            if (t.Tied >> h & 1)
                for (int k = 1; k <= MaxGuesses; ++k) {
                    long double sum = 0;
                    for (const auto& [index, pay] : t.Entries[h])
                        sum += (long double)pay * slotRuns[size_t(slot[size_t(index)])][size_t(k)];
                    value[h][k] = sum * std::ldexp(1.0L, k) / DealWalk::Over(t.Seen[h], k);
                }
        for (int k = 1; k <= MaxGuesses; ++k) {
            long double lo = INFINITY, hi = -INFINITY;
            for (unsigned h = 0; h < 32; ++h)
                if (t.Tied >> h & 1) {
                    lo = std::min(lo, value[h][k]);
                    hi = std::max(hi, value[h][k]);
                }
            for (unsigned h = 0; h < 32; ++h) {
                lower[GambleHigherLower][k] += t.Played[h] * (lo - value[h][k]);
                higher[GambleHigherLower][k] += t.Played[h] * (hi - value[h][k]);
            }
        }
    }
    RunSums redBlack, secondRedBlack;
    for (int n = 0; n <= MaxSeen; ++n)
        for (int red = 0; red <= n; ++red)
            if (sums.RedWins[n][red] || sums.RedPay[n][red]) {
                redBlack.Add(n, RedBlackFromRaise(26 - red, 26 - (n - red)), sums.RedWins[n][red],
                             sums.RedPay[n][red], sums.RedPay2[n][red]);
                if (second)
                    secondRedBlack.Add(n, RedBlackFromRaise(26 - red, 26 - (n - red), secondRule),
                                       sums.RedWins[n][red], sums.RedPay[n][red],
                                       sums.RedPay2[n][red]);
            }

    GambledGames out;
    out.SecondRule = secondRule;
    const __int128 allDeals = __int128(ValueScale) * weights;
    const double total = double(allDeals);
    const WideFraction draw = Reduce(sums.AllPay, allDeals);
    out.DrawReturn = Reduced(int64_t(draw.Numerator), int64_t(draw.Denominator));
    out.WinChance = double(sums.AllWins) / total;
    const double drawMean = out.DrawReturn.Value();
    out.DrawDeviation =
        std::sqrt(std::max(0.0, double(sums.AllPay2) / total - drawMean * drawMean));
    for (GambleMode mode : {GambleHigherLower, GambleRedBlack}) {
        const RunSums& runs = mode == GambleHigherLower ? higherLower : redBlack;
        const __int128 scale = mode == GambleHigherLower ? allDeals : allDeals * Pairings;
        for (int maxRaise = LowestMaxRaise; maxRaise <= HighestMaxRaise; ++maxRaise) {
            GambledGame g;
            g.Mode = mode;
            g.MaxRaise = maxRaise;
            g.Guesses = GuessesPerWin(maxRaise);
            const __int128 doubled = __int128(1) << g.Guesses;
            g.Return = OverDecks(runs.Pay, g.Guesses, doubled, scale);
            const RunSums& secondRuns =
                mode == GambleHigherLower ? secondHigherLower : secondRedBlack;
            g.SecondRuleReturn =
                second ? OverDecks(secondRuns.Pay, g.Guesses, doubled, scale) : g.Return;
            g.Survival = OverDecks(runs.Wins, g.Guesses, 1, scale).Value() / out.WinChance;
            const double square = OverDecks(runs.Pay2, g.Guesses, doubled * doubled, scale).Value();
            const double mean = g.Return.Value();
            g.LowestOverTies = double(mean + lower[mode][g.Guesses] / weights);
            g.HighestOverTies = double(mean + higher[mode][g.Guesses] / weights);
            g.Deviation = std::sqrt(std::max(0.0, square - mean * mean));
            const Fraction fresh = GambleWinChance(0, 0, mode, g.Guesses);
            g.GambleCardsOnlyReturn = Reduce(__int128(draw.Numerator) * fresh.Numerator * doubled,
                                             __int128(draw.Denominator) * fresh.Denominator);
            out.Games.push_back(g);
        }
    }
    return out;
}

} // namespace strategy
