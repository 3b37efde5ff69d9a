#include "strategy/StrategyEngine.h"

#include "strategy/Counting.h"
#include "strategy/HoldRanking.h"

#include "rules/mdlHands.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>

namespace strategy {
#endif

// A hold's value is the sum over every final hand that keeps the held cards
// and none of the discards. By inclusion-exclusion over the discards it is an
// alternating sum of "pays of all five-card hands containing subset A" for
// the 32 subsets A of the deal, which is a superset Moebius transform.
//
// Those subset sums depend on very little: leaving flushes aside, only on the
// multiset of ranks of A (the cards still free of each rank decide how many
// completions there are); a flush adds a correction that exists only when A
// is of one suit, and then depends on A's set of ranks alone. So the tables
// are indexed by rank multisets (8,568 entries) and rank sets (2,380), small
// enough to stay in the first-level cache.

namespace {

// Ranks by value: 0 = deuce ... 12 = ace, as Value - 2.
constexpr int Ranks = CardsPerSuit;

// Offsets of the tables of each size: multisets of k ranks, sets of k ranks.
constexpr std::array<int, 7> MultisetOffset = [] {
    std::array<int, 7> o{};
    for (int k = 0; k < 6; ++k)
        o[k + 1] = o[k] + int(Choose(Ranks + k - 1, k));
    return o;
}();
constexpr std::array<int, 7> SetOffset = [] {
    std::array<int, 7> o{};
    for (int k = 0; k < 6; ++k)
        o[k + 1] = o[k] + int(Choose(Ranks, k));
    return o;
}();
constexpr int MultisetEntries = MultisetOffset[6];
constexpr int SetEntries = SetOffset[6];

// Index of a sorted multiset (set) of ranks is the sum of these terms, one
// per rank in ascending order; the terms carry the step from the table of
// j cards to the table of j + 1, so the sum lands in the flat table.
struct IndexTerms {
    std::array<std::array<int32_t, Ranks>, 5> Multiset;
    std::array<std::array<int32_t, Ranks>, 5> Set;
};
constexpr IndexTerms Terms = [] {
    IndexTerms t{};
    for (int j = 0; j < 5; ++j)
        for (int r = 0; r < Ranks; ++r) {
            t.Multiset[j][r] =
                int32_t(Choose(r + j, j + 1) + MultisetOffset[j + 1] - MultisetOffset[j]);
            t.Set[j][r] = int32_t(Choose(r, j + 1) + SetOffset[j + 1] - SetOffset[j]);
        }
    return t;
}();

constexpr std::array<int64_t, 6> ScaleByHeld = [] {
    std::array<int64_t, 6> s{};
    for (int held = 0; held <= 5; ++held)
        s[held] = ValueScale / Choose(47, 5 - held);
    return s;
}();
static_assert(ScaleByHeld[0] * 1533939 == ValueScale && ScaleByHeld[4] * 47 == ValueScale);
alignas(16) constexpr std::array<double, 32> ScaleByMask = [] {
    std::array<double, 32> s{};
    for (unsigned m = 0; m < 32; ++m)
        s[m] = double(ScaleByHeld[std::popcount(m)]);
    return s;
}();

// Numbers other than 1..52 (a joker, an empty slot) read as rank 0 of suit
// 0: meaningless values, but never a read outside the table.
struct CardFacts {
    std::array<uint8_t, 64> Rank{}, Suit{};
};
constexpr CardFacts CardTable = [] {
    CardFacts f{};
    for (int n = 1; n <= PlayingCards; ++n) {
        const Card c = DescribeCard(n);
        f.Rank[n] = uint8_t(c.Value - 2);
        f.Suit[n] = uint8_t(c.Suit - 1);
    }
    return f;
}();
int RankOfNumber(int n) {
    return CardTable.Rank[unsigned(n) & 63];
}
int SuitOfNumber(int n) {
    return CardTable.Suit[unsigned(n) & 63];
}
int NumberOf(int rank, int suit) {
    const int face = rank == 12 ? 1 : rank + 2;
    return CardNumber(suit + 1, face);
}

// The categories come from the game's own evaluation of five cards of the
// given ranks, of mixed suits or all of one suit.
Card CardOfRank(int rank, int suit) {
    return DescribeCard(NumberOf(rank, suit));
}
// Five sorted ranks (not all equal) of mixed suits. Suits cycle through the
// positions: cards of one rank sit side by side, at most four of them, so
// they always get different suits, and five cards never share one.
int RankCategory(const int* sortedRanks) {
    std::array<Card, 5> five;
    for (int i = 0; i < 5; ++i)
        five[i] = CardOfRank(sortedRanks[i], i % 4);
    return EvaluateCards(five.data());
}
// Five distinct ranks of one suit.
int FlushCategory(const int* ranks) {
    std::array<Card, 5> five;
    for (int i = 0; i < 5; ++i)
        five[i] = CardOfRank(ranks[i], 0);
    return EvaluateCards(five.data());
}

int MultisetIndex(const int* sortedRanks, int k) {
    int idx = MultisetOffset[0];
    for (int j = 0; j < k; ++j)
        idx += Terms.Multiset[j][sortedRanks[j]];
    return idx;
}
int SetIndex(const int* sortedRanks, int k) {
    int idx = SetOffset[0];
    for (int j = 0; j < k; ++j)
        idx += Terms.Set[j][sortedRanks[j]];
    return idx;
}

// For every rank multiset (set) A of 0..5 ranks, how many five-card hands
// containing cards of those ranks fall in each category.
struct CountTables {
    std::vector<std::array<int32_t, HandCategoryCount>> Multiset; // mixed-suit view
    std::vector<std::array<int32_t, HandCategoryCount>> Set;      // flush correction
};

constexpr std::array<std::array<int, 5>, 5> Binomial = [] {
    std::array<std::array<int, 5>, 5> b{};
    for (int n = 0; n < 5; ++n)
        for (int k = 0; k < 5; ++k)
            b[n][k] = int(Choose(n, k));
    return b;
}();

CountTables BuildCountTables() {
    CountTables t;
    t.Multiset.assign(MultisetEntries, {});
    t.Set.assign(SetEntries + 1, {}); // the last entry stays 0: mixed suits
    std::array<int, 5> q;
    for (q[0] = 0; q[0] < Ranks; ++q[0])
        for (q[1] = q[0]; q[1] < Ranks; ++q[1])
            for (q[2] = q[1]; q[2] < Ranks; ++q[2])
                for (q[3] = q[2]; q[3] < Ranks; ++q[3])
                    for (q[4] = q[3]; q[4] < Ranks; ++q[4]) {
                        if (q[0] == q[4]) continue; // five of one rank
                        std::array<int, Ranks> count{};
                        for (int r : q)
                            ++count[r];
                        const int category = RankCategory(q.data());
                        // Each sub-multiset once: of equal ranks, always the
                        // first ones of the run.
                        for (unsigned sub = 0; sub < 32; ++sub) {
                            bool canonical = true;
                            for (int i = 1; i < 5; ++i)
                                if ((sub >> i & 1) && !(sub >> (i - 1) & 1) && q[i] == q[i - 1])
                                    canonical = false;
                            if (!canonical) continue;
                            std::array<int, Ranks> taken{};
                            int part[5], k = 0;
                            for (int i = 0; i < 5; ++i)
                                if (sub >> i & 1) {
                                    part[k++] = q[i];
                                    ++taken[q[i]];
                                }
                            // The free cards of each rank, chosen for the
                            // rest of the hand.
                            int64_t ways = 1;
                            for (int i = 0; i < 5; ++i)
                                if (i == 0 || q[i] != q[i - 1])
                                    ways *= Binomial[4 - taken[q[i]]][count[q[i]] - taken[q[i]]];
                            t.Multiset[MultisetIndex(part, k)][category] += int32_t(ways);
                        }
                    }
    for (unsigned bits = 0; bits < (1u << Ranks); ++bits) {
        if (std::popcount(bits) != 5) continue;
        int ranks[5], n = 0;
        for (int r = 0; r < Ranks; ++r)
            if (bits >> r & 1) ranks[n++] = r;
        const int flush = FlushCategory(ranks);
        const int mixed = RankCategory(ranks);
        for (unsigned sub = 0; sub < 32; ++sub) {
            int part[5], k = 0;
            for (int i = 0; i < 5; ++i)
                if (sub >> i & 1) part[k++] = ranks[i];
            auto& row = t.Set[SetIndex(part, k)];
            ++row[flush];
            --row[mixed];
        }
    }
    // The empty subset is of every suit at once: fold its four flush
    // corrections into its multiset entry.
    for (int c = 0; c < HandCategoryCount; ++c) {
        t.Multiset[MultisetOffset[0]][c] += 4 * t.Set[SetOffset[0]][c];
        t.Set[SetOffset[0]][c] = 0;
    }
    return t;
}

// The engine's shared tables are made once and never destroyed: engines are
// built and games valued on worker threads, which may still be reading them
// while the program exits.
const CountTables& Counts() {
    static const CountTables& tables = *new const CountTables(BuildCountTables());
    return tables;
}

// A hand in rank order, ready for the subset sums.
struct SortedHand {
    int Rank[5];
    int Suit[5];
    int Position[5]; // table position of each sorted card
};

SortedHand SortHand(const std::array<int16_t, 5>& cards) {
    SortedHand h;
    int key[5];
    for (int i = 0; i < 5; ++i)
        key[i] = RankOfNumber(cards[i]) * 8 + i;
    // A sorting network: nine branch-free compare-exchanges.
    auto order = [&](int a, int b) {
        const int lo = std::min(key[a], key[b]), hi = std::max(key[a], key[b]);
        key[a] = lo;
        key[b] = hi;
    };
    order(0, 1), order(3, 4), order(2, 4), order(2, 3), order(0, 3);
    order(0, 2), order(1, 4), order(1, 3), order(1, 2);
    for (int i = 0; i < 5; ++i) {
        h.Position[i] = key[i] & 7;
        h.Rank[i] = key[i] >> 3;
        h.Suit[i] = SuitOfNumber(cards[h.Position[i]]);
    }
    return h;
}

// Per mask of five bits: its size, its highest bit and the mask without it.
struct MaskFacts {
    std::array<uint8_t, 32> Size{}, High{}, Rest{};
};
constexpr MaskFacts Masks = [] {
    MaskFacts f{};
    for (unsigned m = 1; m < 32; ++m) {
        f.Size[m] = uint8_t(std::popcount(m));
        f.High[m] = uint8_t(31 - std::countl_zero(m));
        f.Rest[m] = uint8_t(m & ~(1u << f.High[m]));
    }
    return f;
}();

// Indexes of the 32 subsets (over sorted positions) into the two tables; a
// subset of mixed suits gets the flush table's zero entry.
struct SubsetIndex {
    int Multiset[32];
    int Set[32];
};
constexpr int NoFlush = SetEntries; // the zero entry after the flush table

inline void IndexSubsets(const int* rank, const int* suit, SubsetIndex& out) {
    unsigned suits[32];
    int setIdx[32];
    out.Multiset[0] = MultisetOffset[0];
    setIdx[0] = SetOffset[0];
    suits[0] = 0;
    out.Set[0] = NoFlush; // the empty subset's flushes sit in its multiset entry
#pragma GCC unroll 32
    for (unsigned m = 1; m < 32; ++m) {
        const int h = Masks.High[m], rest = Masks.Rest[m], j = Masks.Size[rest];
        out.Multiset[m] = out.Multiset[rest] + Terms.Multiset[j][rank[h]];
        setIdx[m] = setIdx[rest] + Terms.Set[j][rank[h]];
        suits[m] = suits[rest] | (1u << suit[h]);
        out.Set[m] = (suits[m] & (suits[m] - 1)) == 0 ? setIdx[m] : NoFlush;
    }
}

// Turns subset sums into hold sums in place: value[H] = sum over A >= H of
// (-1)^|A - H| sum[A].
template <typename T> inline void SupersetMoebius(T* v) {
    // Fixed trip counts so the whole transform unrolls into straight code.
#pragma GCC unroll 5
    for (unsigned b = 1; b < 32; b <<= 1)
#pragma GCC unroll 16
        for (unsigned base = 0; base < 32; base += 2 * b)
#pragma GCC unroll 16
            for (unsigned i = 0; i < b; ++i)
                v[base + i] -= v[base + i + b];
}

} // namespace

struct StrategyEngine::Tables {
    PayTable Pays{};
    std::vector<int64_t> MultisetPay;
    std::vector<int64_t> SetPay; // one more entry, 0, for mixed suits
    // Per multiset of five ranks, the 32 hold sums as if no two cards shared
    // a suit (a single card is always "of one suit", so its flush share is
    // in). A hand then only adds the flush shares of its suited subsets of
    // two or more cards, which most hands have few of.
    // Stored in 32 bits when every sum of the pay table fits (half the cache
    // lines of the 64-bit rows); a pay table with huge multipliers keeps the
    // 64-bit ones.
    std::vector<std::array<int64_t, 32>> HandRows;
    std::vector<std::array<int32_t, 32>> HandRows32;
    bool Narrow = false;

    void BuildHandRows() {
        HandRows.assign(size_t(MultisetEntries - MultisetOffset[5]), {});
        int q[5];
        for (q[0] = 0; q[0] < Ranks; ++q[0])
            for (q[1] = q[0]; q[1] < Ranks; ++q[1])
                for (q[2] = q[1]; q[2] < Ranks; ++q[2])
                    for (q[3] = q[2]; q[3] < Ranks; ++q[3])
                        for (q[4] = q[3]; q[4] < Ranks; ++q[4]) {
                            if (q[0] == q[4]) continue;
                            const int distinct[5] = {0, 1, 2, 3, 0}; // suits apart
                            SubsetIndex idx;
                            IndexSubsets(q, distinct, idx);
                            std::array<int64_t, 32>& row =
                                HandRows[size_t(idx.Multiset[31] - MultisetOffset[5])];
                            for (unsigned m = 0; m < 32; ++m)
                                row[m] = MultisetPay[idx.Multiset[m]] +
                                         (Masks.Size[m] == 1 ? SetPay[idx.Set[m]] : 0);
                            SupersetMoebius(row.data());
                        }
        // Every hold sum is a row entry plus at most 26 flush shares (the
        // suited subsets of two or more cards), each added up to 32 times.
        int64_t largest = 0;
        for (const auto& row : HandRows)
            for (int64_t v : row)
                largest = std::max(largest, v < 0 ? -v : v);
        for (int64_t v : SetPay)
            largest = std::max(largest, 26 * 32 * (v < 0 ? -v : v));
        Narrow = largest < (int64_t{1} << 30);
        HandRows32.clear();
        if (Narrow) {
            HandRows32.resize(HandRows.size());
            for (size_t i = 0; i < HandRows.size(); ++i)
                for (int m = 0; m < 32; ++m)
                    HandRows32[i][m] = int32_t(HandRows[i][m]);
            HandRows = {};
        }
    }

    // Sums of the pays of every hold, by sorted position mask, from the rows
    // of width T.
    template <typename T>
    void HoldSums(const std::vector<std::array<T, 32>>& rows, const int* rank, const int* suit,
                  T* sum) const {
        int row = -MultisetOffset[5];
        for (int j = 0; j < 5; ++j)
            row += Terms.Multiset[j][rank[j]];
        const std::array<T, 32>& base = rows[size_t(row)];
#pragma GCC unroll 32
        for (unsigned m = 0; m < 32; ++m)
            sum[m] = base[m];
        unsigned bySuit[4] = {0, 0, 0, 0};
        for (int i = 0; i < 5; ++i)
            bySuit[suit[i]] |= 1u << i;
        for (unsigned group : bySuit) {
            const int n = Masks.Size[group];
            if (n < 2) continue;
            if (n == 2) {
                // The common case: one suited pair, four holds inside it.
                const unsigned lo = group & -group, hi = group ^ lo;
                const T share =
                    T(SetPay[size_t(SetOffset[0] + Terms.Set[0][rank[std::countr_zero(lo)]] +
                                    Terms.Set[1][rank[std::countr_zero(hi)]])]);
                sum[group] += share;
                sum[hi] -= share;
                sum[lo] -= share;
                sum[0] += share;
                continue;
            }
            for (unsigned a = group; a; a = (a - 1) & group) {
                if (Masks.Size[a] < 2) continue;
                int idx = SetOffset[0], j = 0;
                for (unsigned bits = a; bits; bits &= bits - 1)
                    idx += Terms.Set[j++][rank[std::countr_zero(bits)]];
                const T share = T(SetPay[size_t(idx)]);
                // Inclusion-exclusion: every hold inside a gets the share,
                // signed by how many of a's cards it discards.
                for (unsigned h = a;; h = (h - 1) & a) {
                    sum[h] += ((Masks.Size[a] - Masks.Size[h]) & 1) ? -share : share;
                    if (!h) break;
                }
            }
        }
    }

    // The best holds of a hand by sorted mask, compared exactly on the common
    // denominator. In 32 bits a product fits a double's 53-bit mantissa, so
    // the comparison vectorises and stays exact.
    template <typename T> static uint32_t BestSorted(const T* sum, int64_t* bestScaled) {
        using S = std::conditional_t<sizeof(T) == 4, double, int64_t>;
        S scaled[32], tree[16];
#pragma GCC unroll 32
        for (unsigned m = 0; m < 32; ++m)
            scaled[m] = S(sum[m]) * S(ScaleByHeld[Masks.Size[m]]);
            // A tree of maxima rather than one long chain of dependent ones.
#pragma GCC unroll 16
        for (unsigned i = 0; i < 16; ++i)
            tree[i] = scaled[i] > scaled[i + 16] ? scaled[i] : scaled[i + 16];
#pragma GCC unroll 4
        for (unsigned w = 8; w; w >>= 1)
#pragma GCC unroll 8
            for (unsigned i = 0; i < w; ++i)
                tree[i] = tree[i] > tree[i + w] ? tree[i] : tree[i + w];
        const S best = tree[0];
        uint32_t bits = 0;
#pragma GCC unroll 32
        for (unsigned m = 0; m < 32; ++m)
            bits |= uint32_t(scaled[m] == best) << m;
        *bestScaled = int64_t(best);
        return bits;
    }
#if defined(__SSE2__)
    // The same two lanes at a time.
    static uint32_t BestSorted(const int32_t* sum, int64_t* bestScaled) {
        __m128d scaled[16], tree[8];
        for (int i = 0; i < 16; ++i)
            scaled[i] = _mm_mul_pd(
                _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(sum + 2 * i))),
                _mm_load_pd(ScaleByMask.data() + 2 * i));
        for (int i = 0; i < 8; ++i)
            tree[i] = _mm_max_pd(scaled[i], scaled[i + 8]);
        for (int w = 4; w; w >>= 1)
            for (int i = 0; i < w; ++i)
                tree[i] = _mm_max_pd(tree[i], tree[i + w]);
        const __m128d best = _mm_max_pd(tree[0], _mm_shuffle_pd(tree[0], tree[0], 1));
        uint32_t bits = 0;
        for (int i = 0; i < 16; ++i)
            bits |= uint32_t(_mm_movemask_pd(_mm_cmpeq_pd(scaled[i], best))) << (2 * i);
        *bestScaled = int64_t(_mm_cvtsd_f64(best));
        return bits;
    }
#endif
};

PayTable MachinePayTable() {
    PayTable p{};
    for (int c = 0; c < HandCategoryCount; ++c)
        p[c] = Multiplier[c];
    return p;
}

int64_t DrawCount(unsigned holdMask) {
    return Choose(47, 5 - std::popcount(holdMask & 31u));
}

StrategyEngine::StrategyEngine(const PayTable& pays) : m_tables(std::make_unique<Tables>()) {
    SetPayTable(pays);
}

StrategyEngine::~StrategyEngine() = default;

void StrategyEngine::SetPayTable(const PayTable& pays) {
    const CountTables& counts = Counts();
    Tables& t = *m_tables;
    t.Pays = pays;
    auto fold = [&](const std::vector<std::array<int32_t, HandCategoryCount>>& from,
                    std::vector<int64_t>& to) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            int64_t s = 0;
            for (int c = 0; c < HandCategoryCount; ++c)
                s += pays[c] * from[i][c];
            to[i] = s;
        }
    };
    fold(counts.Multiset, t.MultisetPay);
    fold(counts.Set, t.SetPay);
    t.BuildHandRows();
}

const PayTable& StrategyEngine::Pays() const {
    return m_tables->Pays;
}

namespace {
// Sorted-position mask to table-position mask.
std::array<uint8_t, 32> TableMasks(const SortedHand& h) {
    std::array<uint8_t, 32> map;
    uint8_t bit[5];
    for (int i = 0; i < 5; ++i)
        bit[i] = uint8_t(1u << h.Position[i]);
    // Independent lanes, so the loop vectorises.
    for (unsigned m = 0; m < 32; ++m)
        map[m] = uint8_t(((m & 1) ? bit[0] : 0) | ((m & 2) ? bit[1] : 0) | ((m & 4) ? bit[2] : 0) |
                         ((m & 8) ? bit[3] : 0) | ((m & 16) ? bit[4] : 0));
    return map;
}
} // namespace

namespace {
template <typename T>
void AnalyseSorted(const StrategyEngine::Tables& t, const std::vector<std::array<T, 32>>& rows,
                   const SortedHand& h, HoldValues& v) {
    T sum[32];
    t.HoldSums(rows, h.Rank, h.Suit, sum);
    int64_t best;
    uint32_t bestSorted = t.BestSorted(sum, &best);
    // Gathered in table order, so every entry is written once.
    uint8_t bit[5];
    for (int i = 0; i < 5; ++i)
        bit[h.Position[i]] = uint8_t(1u << i);
    v.BestHolds = 0;
#pragma GCC unroll 32
    for (unsigned m = 0; m < 32; ++m) {
        const unsigned sorted = ((m & 1) ? bit[0] : 0) | ((m & 2) ? bit[1] : 0) |
                                ((m & 4) ? bit[2] : 0) | ((m & 8) ? bit[3] : 0) |
                                ((m & 16) ? bit[4] : 0);
        v.PaySum[m] = sum[sorted];
    }
    for (; bestSorted; bestSorted &= bestSorted - 1) {
        const unsigned m = unsigned(std::countr_zero(bestSorted));
        unsigned table = 0;
        for (int i = 0; i < 5; ++i)
            table |= ((m >> i) & 1u) << h.Position[i];
        v.BestHolds |= 1u << table;
    }
}
} // namespace

void StrategyEngine::AnalyseHand(const std::array<int16_t, 5>& cards, HoldValues& into) const {
    const SortedHand h = SortHand(cards);
    const Tables& t = *m_tables;
    if (t.Narrow)
        AnalyseSorted(t, t.HandRows32, h, into);
    else
        AnalyseSorted(t, t.HandRows, h, into);
}

HoldValues StrategyEngine::AnalyseHand(const std::array<int16_t, 5>& cards) const {
    HoldValues v;
    AnalyseHand(cards, v);
    return v;
}

OutcomeCounts StrategyEngine::CountOutcomes(const std::array<int16_t, 5>& cards) const {
    const CountTables& counts = Counts();
    const SortedHand h = SortHand(cards);
    SubsetIndex idx;
    IndexSubsets(h.Rank, h.Suit, idx);
    const std::array<uint8_t, 32> map = TableMasks(h);
    OutcomeCounts out{};
    for (int c = 0; c < HandCategoryCount; ++c) {
        int64_t v[32];
        for (unsigned m = 0; m < 32; ++m)
            v[m] = counts.Multiset[idx.Multiset[m]][c] + counts.Set[idx.Set[m]][c];
        SupersetMoebius(v);
        for (unsigned m = 0; m < 32; ++m)
            out[map[m]][c] = v[m];
    }
    return out;
}

namespace {
// The deal classes in ascending rank order, as the hold sums take them.
struct SortedClass {
    int Rank[5], Suit[5];
    int64_t Weight;
};

// Ranks are dealt their suits from the highest rank down, each up to the
// suit permutations that keep every earlier choice: suits so far taken
// together form a class, kept as a run of suit numbers, and only how many of
// each class a rank takes matters. A state is the run lengths (a
// composition of 4, eight in all); its moves for a rank of m cards are
// precomputed.
struct SuitMove {
    uint8_t Suits; // bit s: the rank takes suit s
    uint8_t Next;  // state after the move
    uint8_t Ways;  // suit choices the move stands for
};
struct SuitMoves {
    std::array<std::array<std::array<SuitMove, 16>, 5>, 8> Move{};
    std::array<std::array<uint8_t, 5>, 8> Count{};
};
constexpr SuitMoves Moves = [] {
    // The eight compositions of 4, by their runs.
    std::array<std::array<int, 4>, 8> runs{};
    std::array<int, 8> length{};
    for (int id = 0; id < 8; ++id) {
        // Bit i of id set: a run ends after suit i (i = 0..2).
        int n = 0, size = 0;
        for (int suit = 0; suit < 4; ++suit) {
            ++size;
            if (suit == 3 || (id >> suit & 1)) {
                runs[id][n++] = size;
                size = 0;
            }
        }
        length[id] = n;
    }
    SuitMoves m{};
    for (int id = 0; id < 8; ++id) {
        // Every way to take t[i] of each run.
        std::array<int, 4> t{};
        for (int code = 0; code < 625; ++code) {
            int c = code, total = 0;
            bool fits = true;
            for (int i = 0; i < 4; ++i) {
                t[i] = c % 5;
                c /= 5;
                if (i >= length[id] ? t[i] != 0 : t[i] > runs[id][i]) fits = false;
                total += t[i];
            }
            if (!fits || total == 0 || total > 4) continue;
            SuitMove move{};
            int first = 0, next = 0, ways = 1;
            for (int i = 0; i < length[id]; ++i) {
                for (int k = 0; k < t[i]; ++k)
                    move.Suits = uint8_t(move.Suits | 1u << (first + k));
                ways *= int(Choose(runs[id][i], t[i]));
                // Runs end where they ended, and where a run splits.
                const int end = first + runs[id][i] - 1;
                if (end < 3) next |= 1 << end;
                if (t[i] > 0 && t[i] < runs[id][i]) next |= 1 << (first + t[i] - 1);
                first += runs[id][i];
            }
            move.Next = uint8_t(next);
            move.Ways = uint8_t(ways);
            m.Move[id][total][m.Count[id][total]++] = move;
        }
    }
    return m;
}();

const std::vector<SortedClass>& SortedClasses() {
    static const std::vector<SortedClass>& classes = *new const std::vector<SortedClass>([] {
        std::vector<SortedClass> out;
        out.reserve(134459);
        int groupRank[5], groupSize[5], groups = 0;
        SortedClass c{};
        // Cards are placed from the top slot down, so the class ends up in
        // ascending rank order.
        auto place = [&](auto&& self, int g, int slot, int state, int64_t weight) -> void {
            if (g >= groups || g >= 5) {
                c.Weight = weight;
                out.push_back(c);
                return;
            }
            const int m = groupSize[g];
            for (int i = 0; i < Moves.Count[state][m]; ++i) {
                const SuitMove& move = Moves.Move[state][m][i];
                int at = slot;
                for (unsigned bits = move.Suits; bits && at >= 0; bits &= bits - 1) {
                    c.Rank[at] = groupRank[g];
                    c.Suit[at--] = std::countr_zero(bits);
                }
                self(self, g + 1, at, move.Next, weight * move.Ways);
            }
        };
        for (int a = Ranks - 1; a >= 0; --a)
            for (int b = a; b >= 0; --b)
                for (int d = b; d >= 0; --d)
                    for (int e = d; e >= 0; --e)
                        for (int f = e; f >= 0; --f) {
                            if (a == f) continue;
                            const int r[5] = {a, b, d, e, f};
                            groups = 0;
                            for (int i = 0; i < 5; ++i) {
                                if (groups && groupRank[groups - 1] == r[i])
                                    ++groupSize[groups - 1];
                                else {
                                    groupRank[groups] = r[i];
                                    groupSize[groups++] = 1;
                                }
                            }
                            place(place, 0, 4, 0, 1);
                        }
        return out;
    }());
    return classes;
}
} // namespace

const std::vector<DealClass>& DealClasses() {
    static const std::vector<DealClass>& classes = *new const std::vector<DealClass>([] {
        std::vector<DealClass> out;
        out.reserve(SortedClasses().size());
        for (const SortedClass& s : SortedClasses()) {
            DealClass d;
            for (int i = 0; i < 5; ++i)
                d.Cards[i] = int16_t(NumberOf(s.Rank[4 - i], s.Suit[4 - i]));
            d.Weight = int32_t(s.Weight);
            out.push_back(d);
        }
        return out;
    }());
    return classes;
}

std::vector<ChangedDeal> ChangedDeals(const std::array<int16_t, 5>& cards) {
    std::array<int, 4> suit = {0, 1, 2, 3};
    std::vector<ChangedDeal> deals;
    std::vector<uint64_t> seen;
    do {
        std::array<int16_t, 5> d;
        uint64_t set = 0;
        for (int i = 0; i < 5; ++i) {
            d[i] = int16_t(NumberOf(RankOfNumber(cards[i]), suit[size_t(SuitOfNumber(cards[i]))]));
            set |= uint64_t{1} << d[i];
        }
        if (std::find(seen.begin(), seen.end(), set) != seen.end()) continue;
        seen.push_back(set);
        deals.push_back({d, suit});
    } while (std::next_permutation(suit.begin(), suit.end()));
    return deals;
}

std::vector<std::array<int16_t, 5>> SuitChanges(const std::array<int16_t, 5>& cards) {
    std::vector<std::array<int16_t, 5>> deals;
    for (const ChangedDeal& d : ChangedDeals(cards))
        deals.push_back(d.Cards);
    return deals;
}

namespace {
template <typename T>
int64_t GameTotal(const StrategyEngine::Tables& t, const std::vector<std::array<T, 32>>& rows) {
    int64_t total = 0;
    for (const SortedClass& c : SortedClasses()) {
        T sum[32];
        t.HoldSums(rows, c.Rank, c.Suit, sum);
        int64_t best;
        t.BestSorted(sum, &best);
        total += best * c.Weight;
    }
    return total;
}
} // namespace

GameReturn StrategyEngine::AnalyseGame(bool withChances) const {
    const Tables& t = *m_tables;
    GameReturn r;
    const int64_t total = t.Narrow ? GameTotal(t, t.HandRows32) : GameTotal(t, t.HandRows);
    r.Return = Reduced(total, ValueScale * AllDeals);
    if (!withChances) return r;
    const CountTables& counts = Counts();
    std::array<int64_t, HandCategoryCount> chance{};
    for (const DealClass& d : DealClasses()) {
        // Tied holds may differ in outcomes, and the pick among them is made
        // deal by deal: the deals of the class counted by the hold they play
        // (a change of suits keeps the ranks in their places and the counts).
        const HoldValues v = AnalyseHand(d.Cards);
        std::array<int64_t, 32> played{};
        if (std::popcount(v.BestHolds) < 2) {
            played[PlayedHold(d.Cards, v)] = d.Weight;
        } else {
            for (const std::array<int16_t, 5>& deal : SuitChanges(d.Cards))
                ++played[PlayedHold(deal, AnalyseHand(deal))];
        }
        const SortedHand h = SortHand(d.Cards);
        SubsetIndex idx;
        IndexSubsets(h.Rank, h.Suit, idx);
        for (unsigned table = 0; table < 32; ++table) {
            if (!played[table]) continue;
            unsigned pick = 0;
            for (int i = 0; i < 5; ++i)
                pick |= ((table >> h.Position[i]) & 1u) << i;
            for (int c = 0; c < HandCategoryCount; ++c) {
                // Inclusion-exclusion for the one hold only.
                int64_t n = 0;
                const unsigned discards = 31u & ~pick;
                for (unsigned z = discards;; z = (z - 1) & discards) {
                    const unsigned a = pick | z;
                    const int64_t k =
                        counts.Multiset[idx.Multiset[a]][c] + counts.Set[idx.Set[a]][c];
                    n += (Masks.Size[z] & 1) ? -k : k;
                    if (z == 0) break;
                }
                chance[c] += n * ScaleByHeld[Masks.Size[pick]] * played[table];
            }
        }
    }
    for (int c = 0; c < HandCategoryCount; ++c)
        r.Chance[c] = Reduced(chance[c], ValueScale * AllDeals);
    return r;
}

} // namespace strategy
