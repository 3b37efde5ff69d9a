// The machine's strategy chart as a player reads it: every printed line
// understood from its words alone, applied to every deal, gives the return
// the tool prints; the chart is short, close to the optimum, and plays the
// hands it used to misplay right.

#include "strategy/PlayerChart.h"
#include "strategy/StrategyChart.h"
#include "tests/support/CardNames.h"
#include "tests/support/ExactFigures.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <bit>
#include <functional>
#include <map>
#include <optional>

using namespace strategy;

namespace {
// Ranks as a player names them, by ace-high value.
int RankValue(const QString& name) {
    static const QStringList Faces = {"J", "Q", "K", "A"}, Words = {"jack", "queen", "king", "ace"};
    if (Faces.contains(name)) return 11 + int(Faces.indexOf(name));
    if (Words.contains(name)) return 11 + int(Words.indexOf(name));
    bool ok = false;
    const int v = name.toInt(&ok);
    return ok && v >= 2 && v <= 10 ? v : 0;
}

// What a player sees in a hold.
struct Hold {
    int Held = 0;
    bool Suited = false;   // two or more cards, all of one suit
    bool Distinct = false; // no two of one rank
    unsigned Values = 0;   // bit v for each ace-high value held
    std::array<int, 15> Count{};
    int Made = -1; // the category of five held cards
    int Ways = 0, TopWays = 0;
    bool AloneInSuit = false; // one card held, and no other card of its suit dealt
};

// The ten straights by value, ace low to ace high; a top straight flush is
// one that holds a king or an ace.
int StraightsThrough(unsigned values, bool top) {
    int n = 0;
    for (int low = 1; low <= 10; ++low) {
        unsigned s = 0;
        for (int v = low; v < low + 5; ++v)
            s |= 1u << (v == 1 ? 14 : v);
        if ((s & values) == values && (!top || (s >> 13 & 1) || (s >> 14 & 1))) ++n;
    }
    return n;
}

Hold Look(const std::array<Card, 5>& five, unsigned mask) {
    Hold h;
    unsigned suits = 0;
    for (int i = 0; i < 5; ++i)
        if (mask >> i & 1) {
            ++h.Held;
            ++h.Count[size_t(five[size_t(i)].Value)];
            h.Values |= 1u << five[size_t(i)].Value;
            suits |= 1u << five[size_t(i)].Suit;
        }
    h.Suited = h.Held >= 2 && std::popcount(suits) == 1;
    h.Distinct = std::popcount(h.Values) == h.Held;
    if (h.Held == 5) h.Made = EvaluateCards(five.data());
    if (h.Held == 1) {
        int ofSuit = 0;
        for (const Card& c : five)
            ofSuit += suits >> c.Suit & 1;
        h.AloneInSuit = ofSuit == 1;
    }
    if (h.Distinct && h.Held > 0) {
        h.Ways = StraightsThrough(h.Values, false);
        h.TopWays = StraightsThrough(h.Values, true);
    }
    return h;
}

using Rule = std::function<bool(const Hold&)>;

// One printed line as a rule, or nothing when the words say nothing a player
// could apply.
std::optional<Rule> Read(const QString& line) {
    const std::map<QString, int> made = {{"top straight flush", HandTopStraightFlush},
                                         {"straight flush", HandStraightFlush},
                                         {"full house", HandFullHouse},
                                         {"flush", HandFlush},
                                         {"straight", HandStraight}};
    if (made.count(line)) {
        const int c = made.at(line);
        return [c](const Hold& h) { return h.Made == c; };
    }
    // Of a kind: that many cards held, all of one rank; two pair: two and two.
    const std::map<QString, std::vector<int>> kinds = {
        {"four of a kind", {4}}, {"three of a kind", {3}}, {"two pair", {2, 2}}, {"a pair", {2}}};
    if (kinds.count(line)) {
        const std::vector<int> want = kinds.at(line);
        return [want](const Hold& h) {
            std::vector<int> counts;
            for (int c : h.Count)
                if (c) counts.push_back(c);
            return counts == want;
        };
    }
    QRegularExpressionMatch m;
    auto sets = [](const QString& text) {
        std::vector<unsigned> out;
        for (const QString& set : text.split(QRegularExpression(", | or "))) {
            unsigned bits = 0;
            for (const QString& rank : set.split('-'))
                bits |= 1u << RankValue(rank);
            out.push_back(bits);
        }
        return out;
    };
    if ((m = QRegularExpression("^(\\d) to a (top )?straight flush: (.+)$").match(line))
            .hasMatch()) {
        const int n = m.captured(1).toInt();
        const std::vector<unsigned> named = sets(m.captured(3));
        return [n, named](const Hold& h) {
            return h.Held == n && h.Suited && h.Distinct &&
                   std::find(named.begin(), named.end(), h.Values) != named.end();
        };
    }
    if ((m = QRegularExpression(
                 "^(\\d) to a (top )?straight flush, (\\d) ways?(, (\\d) to the top)?$")
                 .match(line))
            .hasMatch()) {
        const int n = m.captured(1).toInt(), ways = m.captured(3).toInt();
        const int top =
            m.captured(5).isEmpty() ? (m.captured(2).isEmpty() ? 0 : ways) : m.captured(5).toInt();
        return [n, ways, top](const Hold& h) {
            return h.Held == n && h.Suited && h.Distinct && h.Ways == ways && h.TopWays == top;
        };
    }
    if ((m = QRegularExpression("^(\\d) to a flush$").match(line)).hasMatch()) {
        const int n = m.captured(1).toInt();
        return [n](const Hold& h) { return h.Held == n && h.Suited && h.Ways == 0; };
    }
    if ((m = QRegularExpression("^4 to an (open|inside) straight$").match(line)).hasMatch()) {
        const int ways = m.captured(1) == "open" ? 2 : 1;
        return [ways](const Hold& h) {
            return h.Held == 4 && !h.Suited && h.Distinct && h.Ways == ways;
        };
    }
    if ((m = QRegularExpression("^(\\d) to a straight, (\\d) ways?$").match(line)).hasMatch()) {
        const int n = m.captured(1).toInt(), ways = m.captured(2).toInt();
        return [n, ways](const Hold& h) {
            return h.Held == n && !h.Suited && h.Distinct && h.Ways == ways;
        };
    }
    if ((m = QRegularExpression("^a single (.+?)(, no other card of its suit)?$").match(line))
            .hasMatch()) {
        unsigned ranks = 0;
        for (const QString& rank : m.captured(1).split(QRegularExpression(", | or ")))
            ranks |= 1u << RankValue(rank);
        const bool alone = !m.captured(2).isEmpty();
        return [ranks, alone](const Hold& h) {
            return h.Held == 1 && (h.Values & ranks) && (!alone || h.AloneInSuit);
        };
    }
    return std::nullopt;
}

// The sets of `held` distinct ranks a "ways" line covers, over every rank set
// (top < 0: however many straights are top ones).
int RankSetsOf(int held, int ways, int top) {
    int n = 0;
    for (unsigned values = 0; values < (1u << 15); values += 4)
        if (std::popcount(values) == held && StraightsThrough(values, false) == ways &&
            (top < 0 || StraightsThrough(values, true) == top))
            ++n;
    return n;
}
} // namespace

class TestPlayerChart : public QObject {
    Q_OBJECT

  private slots:
    void ReadAsAPlayerItPaysWhatTheToolPrints() {
        const std::vector<std::string>& lines = ChartLines();
        std::vector<Rule> rules;
        for (const std::string& line : lines) {
            const std::optional<Rule> rule = Read(QString::fromStdString(line));
            QVERIFY2(rule, line.c_str());
            rules.push_back(*rule);
        }
        StrategyEngine engine;
        __int128 total = 0;
        for (const DealClass& d : DealClasses()) {
            const HoldValues v = engine.AnalyseHand(d.Cards);
            std::array<Card, 5> five;
            for (int i = 0; i < 5; ++i)
                five[size_t(i)] = DescribeCard(d.Cards[size_t(i)]);
            std::array<Hold, 32> holds;
            for (unsigned m = 0; m < 32; ++m)
                holds[m] = Look(five, m);
            // The first line that fits a hold; of its holds the highest cards,
            // of equal cards the leftmost.
            int pick = -1;
            for (const Rule& rule : rules) {
                std::array<int, 5> high{};
                for (unsigned m = 0; m < 32; ++m) {
                    if (!rule(holds[m])) continue;
                    std::array<int, 5> values{};
                    int k = 0;
                    for (int i = 0; i < 5; ++i)
                        if (m >> i & 1) values[size_t(k++)] = five[size_t(i)].Value;
                    std::sort(values.begin(), values.end(), std::greater<>());
                    if (pick < 0 || values > high) {
                        pick = int(m);
                        high = values;
                    }
                }
                if (pick >= 0) break;
            }
            QVERIFY2(pick >= 0, "a deal no line fits");
            total += __int128(v.PaySum[size_t(pick)]) * (ValueScale / DrawCount(unsigned(pick))) *
                     d.Weight;
        }
        const Chart played = PlayChart(engine, lines);
        QCOMPARE(played.Return, Reduced(int64_t(total), ValueScale * AllDeals));
    }

    void ShortAndCloseToTheOptimum() {
        StrategyEngine engine;
        const Chart c = PlayChart(engine, ChartLines());
        // Every line decides some deal, and no deal needs a line the chart lacks.
        QCOMPARE(c.Lines, ChartLines());
        QVERIFY(c.Lines.size() <= 45);
        QCOMPARE(c.Optimum, (Fraction{OptimalReturnNumerator, OptimalReturnDenominator}));
        const double lost = 100 * (c.Optimum.Value() - c.Return.Value());
        QVERIFY2(lost >= 0 && lost <= 0.012, qPrintable(QString::number(lost)));
        const auto at = [&](const char* line) {
            return std::find(c.Lines.begin(), c.Lines.end(), line) - c.Lines.begin();
        };
        QCOMPARE(at("top straight flush"), 0);
        QVERIFY(at("flush") < at("4 to a straight flush, 1 way"));
        QVERIFY(at("two pair") < at("a pair"));
    }

    // A player counts straights only where naming the cards would take longer.
    void WaysOnlyForLongFamilies() {
        const QRegularExpression ways("^(\\d) to a (top )?straight flush, (\\d) ways?(, (\\d) to "
                                      "the top)?$");
        const QRegularExpression straight("^(\\d) to a straight, (\\d) ways?$");
        for (const std::string& line : ChartLines()) {
            const QString text = QString::fromStdString(line);
            const QRegularExpressionMatch m = ways.match(text), plain = straight.match(text);
            if (plain.hasMatch()) {
                QVERIFY2(RankSetsOf(plain.captured(1).toInt(), plain.captured(2).toInt(), -1) > 4,
                         line.c_str());
                continue;
            }
            if (!m.hasMatch()) {
                QVERIFY2(!text.contains(" way"), line.c_str());
                continue;
            }
            const int n = m.captured(1).toInt(), w = m.captured(3).toInt();
            const int top =
                m.captured(5).isEmpty() ? (m.captured(2).isEmpty() ? 0 : w) : m.captured(5).toInt();
            QVERIFY2(RankSetsOf(n, w, top) > 4, line.c_str());
        }
    }

    // The deal, the hold the chart keeps and the best hold.
    void KeepsTheBestHold_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("hold");
        QTest::newRow("open straight flush draw over a made straight")
            << "5h 6h 7h 8h 9c" << 0b01111;
        QTest::newRow("two ways to a straight flush over one to the top")
            << "9h Th Jh Qh Ah" << 0b01111;
        QTest::newRow("four to the top over a flush") << "Th Jh Qh Kh 2h" << 0b01111;
        QTest::newRow("the pair") << "7c 7d Kh Qs 2c" << 0b00011;
    }
    void KeepsTheBestHold() {
        QFETCH(QString, cards);
        QFETCH(int, hold);
        const std::array<int16_t, 5> deal = ParseHand(cards);
        StrategyEngine engine;
        QCOMPARE(engine.AnalyseHand(deal).BestHolds, 1u << hold);
        const ChartChoice choice = ApplyChart(deal);
        QCOMPARE(choice.Hold, unsigned(hold));
        QCOMPARE(choice.Text, ChartLines()[size_t(choice.Line)]);
    }
};

QTEST_APPLESS_MAIN(TestPlayerChart)
#include "test_player_chart.moc"
