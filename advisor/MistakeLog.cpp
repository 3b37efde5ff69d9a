/*
 * Keeps played hands in a bounded queue, turns them into JSON and back, and judges a hand afresh
 * from its cards and choices. Reading is strict: small helpers check one number or card at a time,
 * and a set of cards already seen runs through a whole hand, so one bad value rejects the entire
 * log. Judging replays the gamble in order, since each guess depends on the cards shown before it.
 * A guess is attached to the newest hand, so the hand has to be added first.
 */
#include "advisor/MistakeLog.h"

#include "rules/mdlCards.h"
#include "rules/mdlHands.h"
#include "rules/mdlMoney.h"

#include <QJsonObject>
#include <bit>

namespace advisor {

using namespace strategy;

namespace {

QJsonArray Cards(const std::array<int16_t, 5>& cards) {
    QJsonArray a;
    for (int16_t c : cards)
        a.append(c);
    return a;
}

bool ReadInt(const QJsonValue& v, int min, int max, int16_t& out) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // The range test comes first so that the cast to int is defined; written as a negation, it
    // also turns away NaN. The second test rejects fractions: 2.5 becomes 2 and no longer matches.
    if (!(d >= min && d <= max) || d != double(int(d))) return false;
    out = int16_t(d);
    return true;
}

// A card not seen before in this hand.
bool ReadCard(const QJsonValue& v, CardSet& seen, int16_t& out) {
    // The range check must precede the shift, which then stays within bits 0 to 51.
    if (!ReadInt(v, 1, 52, out)) return false;
    const CardSet bit = CardSet(1) << (out - 1);
    if (seen & bit) return false;
    seen |= bit;
    return true;
}

bool ReadHand(const QJsonValue& value, LoggedHand& h) {
    const QJsonObject o = value.toObject();
    const QJsonArray dealt = o.value("dealt").toArray(), final = o.value("final").toArray();
    int16_t held = 0;
    if (!value.isObject() || dealt.size() != 5 || final.size() != 5 ||
        !ReadInt(o.value("bet"), 1, 32767, h.Bet) || !ReadInt(o.value("held"), 0, 31, held) ||
        !ReadInt(o.value("mode"), 0, 1, h.Mode))
        return false;
    h.Held = uint8_t(held);
    CardSet seen = 0;
    for (int p = 0; p < 5; ++p)
        if (!ReadCard(dealt[p], seen, h.Dealt[p])) return false;
    for (int p = 0; p < 5; ++p) {
        // A held card is already in seen, so it is compared with the dealt one instead of going
        // through ReadCard, which would refuse it. With Held 5 (binary 00101), positions 0 and 2
        // must repeat the deal and the other three must be new cards.
        if ((h.Held >> p) & 1u) {
            if (!ReadInt(final[p], 1, 52, h.Final[p]) || h.Final[p] != h.Dealt[p]) return false;
        } else if (!ReadCard(final[p], seen, h.Final[p])) {
            return false;
        }
    }
    const QJsonValue reference = o.value("reference");
    const QJsonArray guesses = o.value("guesses").toArray();
    if (!o.value("guesses").isArray() || guesses.size() > 5) return false;
    // A hand without a gamble still needs its guesses array, but an empty one.
    if (reference.isUndefined()) return guesses.isEmpty();
    if (!ReadCard(reference, seen, h.Reference)) return false;
    for (const QJsonValue& g : guesses) {
        const QJsonArray a = g.toArray();
        LoggedGuess guess;
        if (a.size() != 3 || !ReadInt(a[0], 0, 1, guess.Guess) ||
            !ReadCard(a[1], seen, guess.Card) || !ReadInt(a[2], 1, 5, guess.GuessesLeft))
            return false;
        h.Guesses.push_back(guess);
    }
    return true;
}

} // namespace

void MistakeLog::Add(const LoggedHand& hand) {
    m_hands.push_front(hand);
    while (int(m_hands.size()) > Capacity)
        m_hands.pop_back();
}

void MistakeLog::AddGuess(int16_t reference, const LoggedGuess& guess) {
    if (m_hands.empty()) return;
    LoggedHand& h = m_hands.front();
    // Only the first guess sets the reference; later ones compare with the card before them.
    if (h.Reference == 0) h.Reference = reference;
    if (h.Guesses.size() < 5) h.Guesses.push_back(guess);
}

QJsonArray MistakeLog::ToJson() const {
    QJsonArray hands;
    for (const LoggedHand& h : m_hands) {
        QJsonObject o{{"dealt", Cards(h.Dealt)},
                      {"final", Cards(h.Final)},
                      {"bet", h.Bet},
                      {"held", h.Held},
                      {"mode", h.Mode}};
        QJsonArray guesses;
        for (const LoggedGuess& g : h.Guesses)
            guesses.append(QJsonArray{g.Guess, g.Card, g.GuessesLeft});
        // Left out when 0, because ReadHand accepts a reference only from 1 to 52.
        if (h.Reference) o.insert("reference", h.Reference);
        o.insert("guesses", guesses);
        hands.append(o);
    }
    return hands;
}

bool MistakeLog::FromJson(const QJsonValue& value, MistakeLog& out) {
    const QJsonArray hands = value.toArray();
    if (!value.isArray() || hands.size() > Capacity) return false;
    MistakeLog log;
    for (const QJsonValue& v : hands) {
        LoggedHand h;
        if (!ReadHand(v, h)) return false;
        log.m_hands.push_back(std::move(h));
    }
    // Replaced only once every hand has passed, so a failed read leaves out as it was.
    out = std::move(log);
    return true;
}

bool HandVerdict::IsMistake() const {
    if (!BestHeld) return true;
    for (const GuessVerdict& g : Guesses)
        if (g.Weaker) return true;
    return false;
}

HandVerdict JudgeHand(const StrategyEngine& engine, const LoggedHand& hand) {
    HandVerdict v;
    v.Values = engine.AnalyseHand(hand.Dealt);
    const unsigned held = hand.Held & 31u;
    // BestHolds has one bit per hold mask: hold 5 is a best one if bit 5 is set.
    v.BestHeld = (v.Values.BestHolds >> held) & 1u;
    v.Best = v.BestHeld ? held : PlayedHold(hand.Dealt, v.Values);
    v.Cost = HoldCost(v.Values, held, hand.Bet);
    v.Mistake = ClassifyHold(hand.Dealt, v.Values, held);
    std::array<Card, 5> final;
    for (int p = 0; p < 5; ++p)
        final[p] = DescribeCard(hand.Final[p]);
    v.Category = EvaluateCards(final.data());

    // A union, so held cards count once: with two held, five dealt and three drawn make eight
    // cards seen.
    CardSet seen = MakeCardSet({hand.Dealt.begin(), hand.Dealt.end()}) |
                   MakeCardSet({hand.Final.begin(), hand.Final.end()});
    int16_t previous = hand.Reference;
    if (previous) seen |= CardSet(1) << (previous - 1);
    for (const LoggedGuess& g : hand.Guesses) {
        GuessVerdict gv;
        // Judged before the guess's own card joins seen, as the player did not know it yet.
        gv.Choice = ChooseGuess(seen, previous, GambleMode(hand.Mode), g.GuessesLeft);
        gv.Weaker = IsWeakerGuess(gv.Choice, g.Guess);
        const auto verdict = JudgeGuess(GambleMode(hand.Mode), GambleGuess(g.Guess),
                                        DescribeCard(previous), DescribeCard(g.Card));
        gv.Right = verdict && verdict->right;
        v.Guesses.push_back(gv);
        seen |= CardSet(1) << (g.Card - 1);
        previous = g.Card;
    }
    return v;
}

} // namespace advisor
