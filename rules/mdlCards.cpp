/*
 * Converts card names to numbers and back, and draws cards at random without repeats until the
 * deck is reset. Each draw attempt stirs the process-wide generator with a clock seed, scales one
 * uniform value to a card number and tries again while that card's slot in Deck is marked dealt.
 */
#include "rules/mdlCards.h"

#include "rules/mdlGameState.h"

#include <random>
#include <sys/random.h>

namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

int16_t ParseCardName(std::string_view name) {
    constexpr std::string_view Faces = "A23456789TJQK", Suits = "HDCS";
    std::string upper(name);
    for (char& c : upper)
        c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // Shortens only the exact three-character form: "10h" is "10H" by now and becomes "TH", which
    // gives suit 1, face 10 and so card 10.
    if (upper.size() == 3 && upper[0] == '1' && upper[1] == '0') upper.erase(0, 1), upper[0] = 'T';
    if (upper.size() != 2) return 0;
    const size_t face = Faces.find(upper[0]), suit = Suits.find(upper[1]);
    if (face == std::string_view::npos || suit == std::string_view::npos) return 0;
    return CardNumber(int(suit) + 1, int(face) + 1);
}

std::string CardName(int16_t card) {
    if (card < 1 || card > PlayingCards) return "??";
    const Card c = DescribeCard(card);
    return std::string{"A23456789TJQK"[c.Face - 1], "hdcs"[c.Suit - 1]};
}

RandomSource::RandomSource() {
    // The whole state from getrandom; without it (an old kernel, a sandbox)
    // from the library's own device.
    if (getrandom(m_state.data(), sizeof m_state, 0) != static_cast<ssize_t>(sizeof m_state)) {
        std::random_device device;
        for (auto& s : m_state)
            s = (static_cast<uint64_t>(device()) << 32) ^ device();
    }
    // From an all-zero state NextBits would return 0 forever, because its shifts and xors keep
    // zeros zero.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[0] = 1;
}

RandomSource::RandomSource(uint64_t start) {
    uint64_t x = start ^ 0x5175696E74616C6Full;
    for (auto& s : m_state)
        s = SplitMix64(x);
}

void RandomSource::Reseed(uint32_t seed) {
    // Fold the seed into the running state and stir once: the state never
    // goes back to a function of the seed alone.
    uint64_t x = seed ^ (static_cast<uint64_t>(seed) << 32) ^ 0xA0761D6478BD642Full;
    for (auto& s : m_state)
        s ^= SplitMix64(x);
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[0] = 1;
    NextBits();
}

uint64_t RandomSource::NextBits() {
    auto& s = m_state;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

double RandomSource::Next() {
    // The top 53 bits fill a double's precision, so the result stays below 1. The state advances
    // even when a scripted value replaces it.
    const double bits = static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
    if (scripted.empty()) return bits;
    const double v = scripted.front();
    scripted.pop_front();
    return v;
}

RandomSource& Rng() {
    static RandomSource source;
    return source;
}

std::function<QDateTime()> CardClock = [] { return QDateTime::currentDateTime(); };

uint32_t ClockSeed(const QDateTime& t) {
    const QTime time = t.time();
    // At most 31 * 23 * 59 * 59 = 2,481,953, so it fits 32 bits; it is 0 whenever the hour, minute
    // or second is 0.
    return static_cast<uint32_t>(t.date().day()) * static_cast<uint32_t>(time.hour()) *
           static_cast<uint32_t>(time.minute()) * static_cast<uint32_t>(time.second());
}

void ResetDeck() {
    for (Card& c : Deck)
        c.Dealt = 0;
}

// Needs at least one undealt card among 1..52, since the loop ends only on such a card.
int16_t DrawCard() {
    for (;;) {
        Rng().Reseed(ClockSeed(CardClock()));
        // Truncation maps [0, 1) to 1..52: 0.5 gives 27.
        const int n = static_cast<int>(Rng().Next() * 52 + 1);
        if (Deck[n].Dealt) continue;
        // DescribeCard leaves Dealt at 0, so the mark has to follow this assignment.
        Deck[n] = DescribeCard(n);
        Deck[n].Dealt = 1;
        return static_cast<int16_t>(n);
    }
}
