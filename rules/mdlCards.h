#pragma once
// The card record, the 55-slot deck and the clock-seeded draw.

#include <QDateTime>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

struct Card {
    int16_t Color = 0;  // 1 red, 2 black
    int16_t Value = 0;  // ace-high: 2..14, 0 for a joker
    int16_t Number = 0; // 1..54, also the picture number of the face
    int16_t Dealt = 0;  // boolean
    int16_t Suit = 0;   // 1 hearts, 2 diamonds, 3 clubs, 4 spades, 0 joker
    int16_t Face = 0;   // 1 ace, 2..10, 11 jack, 12 queen, 13 king, 0 joker
};

enum : int16_t { SuitHearts = 1, SuitDiamonds = 2, SuitClubs = 3, SuitSpades = 4 };
enum : int16_t { ColorRed = 1, ColorBlack = 2 };

// Card numbers 1..52 run ace, 2, ..., king through hearts, then diamonds,
// clubs and spades; 53 is the red joker, 54 the black one. Everything that
// needs a card's suit or rank asks DescribeCard.
inline constexpr int CardsPerSuit = 13;
inline constexpr int PlayingCards = 4 * CardsPerSuit;

// The description of card number n (1..54), Dealt false.
constexpr Card DescribeCard(int n) {
    Card c;
    c.Number = static_cast<int16_t>(n);
    if (n >= 1 && n <= PlayingCards) {
        c.Suit = static_cast<int16_t>((n - 1) / CardsPerSuit + 1);
        c.Face = static_cast<int16_t>((n - 1) % CardsPerSuit + 1);
        c.Color = c.Suit <= SuitDiamonds ? ColorRed : ColorBlack;
    } else if (n == PlayingCards + 1) {
        c.Color = ColorRed;
    } else if (n == PlayingCards + 2) {
        c.Color = ColorBlack;
    }
    c.Value = static_cast<int16_t>(c.Face == 1 ? 14 : c.Face);
    return c;
}

// The number of the card of a suit (1..4) and a face (1 ace .. 13 king).
constexpr int16_t CardNumber(int suit, int face) {
    return static_cast<int16_t>((suit - 1) * CardsPerSuit + face);
}

// Card names as players write them: face A, 2..9, T (or 10), J, Q, K, then
// suit h, d, c, s; either case. 0 for anything else.
int16_t ParseCardName(std::string_view name);
// "9s", "Td", "Ah"; "??" for a number that is no playing card.
std::string CardName(int16_t card);

// The process-wide uniform source in [0, 1). Reseeding mixes the seed into
// the running state, so the same seed twice still gives two different draws.
class RandomSource {
  public:
    // Starts from the operating system's entropy: the clock seeds alone would
    // repeat the deal of any run started at the same second.
    RandomSource();
    // Starts from a state derived from start alone, for reproducible tests.
    explicit RandomSource(uint64_t start);
    void Reseed(uint32_t seed);
    double Next(); // uniform in [0, 1)
    uint64_t NextBits();

    // Tests lay out a known deck: while scripted values remain, Next returns
    // them in order (reseeding still stirs the state underneath).
    std::deque<double> scripted;

  private:
    std::array<uint64_t, 4> m_state; // xoshiro256**
};

// The scripted value that makes DrawCard pick card number n.
inline double ValueForCard(int n) {
    return (n - 0.5) / 52.0;
}

RandomSource& Rng();

// Where DrawCard reads the local time; the table sets it to the platform's
// clock, tests to a fixed or moving one.
extern std::function<QDateTime()> CardClock;

// The seed of one draw attempt: day * hour * minute * second.
uint32_t ClockSeed(const QDateTime& t);

void ResetDeck();
// Draws one undealt card (1..52), fills its slot and marks it dealt.
int16_t DrawCard();
