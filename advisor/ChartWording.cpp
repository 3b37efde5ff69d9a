/*
 * Translates one chart line by matching its English against a fixed set of forms and rebuilding it
 * from the loaded texts. Word tries the whole-line phrases first, then one anchored pattern after
 * another, and passes the captured pieces to Single or DetailOf, which check them item by item
 * through ListItems. A piece that is not recognised comes back as nullopt and travels up to
 * WordChartLine, which then keeps the entire English line, so a half-translated one is never
 * shown. The compiled patterns are all that stays between calls.
 */
#include "advisor/ChartWording.h"

#include "advisor/AdvisorTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>

namespace advisor {

namespace {

// The tables hold keys, not texts, so each lookup asks AdvisorText anew and follows whatever
// language is loaded then.
struct Phrase {
    const char* line; // as the chart prints it
    const char* key;
};

// Lines said whole: the made hands and the kept shapes of paired cards.
constexpr std::array<Phrase, 19> WholeLines = {{
    {"top straight flush", "Chart Top Straight Flush"},
    {"straight flush", "Chart Straight Flush"},
    {"four of a kind", "Chart Four Of A Kind"},
    {"full house", "Chart Full House"},
    {"flush", "Chart Flush"},
    {"straight", "Chart Straight"},
    {"three of a kind", "Chart Three Of A Kind"},
    {"two pair", "Chart Two Pair"},
    {"a pair", "Chart Pair"},
    {"four of a kind, kicker kept", "Chart Four With Kicker"},
    {"three of a kind and a kicker", "Chart Three With Kicker"},
    {"three of a kind and two others kept", "Chart Three With Two"},
    {"two pair, kicker kept", "Chart Two Pair With Kicker"},
    {"a pair and one other card", "Chart Pair With One"},
    {"a pair and two other cards", "Chart Pair With Two"},
    {"a pair and three other cards", "Chart Pair With Three"},
    {"4 to an open straight", "Chart Open Straight"},
    {"4 to an inside straight", "Chart Inside Straight"},
    {"nothing: draw five", "Chart Draw Five"},
}};

// "%1 to a ..." with the number of cards held.
constexpr std::array<Phrase, 4> Draws = {{
    {"top straight flush", "Chart To Top Straight Flush"},
    {"straight flush", "Chart To Straight Flush"},
    {"straight", "Chart To Straight"},
    {"flush", "Chart To Flush"},
}};

// The names of single cards; the others are their numbers.
constexpr std::array<Phrase, 4> Ranks = {{
    {"jack", "Chart Jack"},
    {"queen", "Chart Queen"},
    {"king", "Chart King"},
    {"ace", "Chart Ace"},
}};

// "a, b or c" read into its items; empty when it is no such list.
QStringList ListItems(const QString& list, const QString& item) {
    // The first group is greedy, so the cut falls at the last " or ": "jack, queen or king" gives
    // "jack, queen" and "king", then three items.
    static const QRegularExpression sep(QStringLiteral("^(.+) or (.+)$"));
    // The group around the item keeps ^ and $ tied to every alternative; without it, in a pattern
    // such as "[2-9]|10|ace", the anchors would bind only the first and last choice and "2x" would
    // pass.
    const QRegularExpression one(QStringLiteral("^(?:%1)$").arg(item));
    QStringList items;
    const QRegularExpressionMatch last = sep.match(list);
    if (last.hasMatch()) {
        items = last.captured(1).split(QStringLiteral(", "));
        items << last.captured(2);
    } else {
        // Text without " or " counts as one item, so "jack, queen" is tested whole and refused.
        items << list;
    }
    // One bad item refuses the whole list.
    for (const QString& i : items)
        if (!one.match(i).hasMatch()) return {};
    return items;
}

// The items again, the last joined by the language's "or".
QString JoinItems(const QStringList& items) {
    // value(0) yields the single item, or an empty string for an empty list.
    if (items.size() < 2) return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
           QLatin1Char(' ') + AdvisorText("Chart Or") + QLatin1Char(' ') + items.last();
}

std::optional<QString> Single(const QString& ranks) {
    const QStringList items = ListItems(ranks, QStringLiteral("[2-9]|10|jack|queen|king|ace"));
    if (items.isEmpty()) return std::nullopt;
    QStringList said;
    // Numbers have no entry in Ranks and stay as digits; "10 or jack" keeps its 10 and has only
    // the jack looked up.
    for (const QString& r : items) {
        QString word = r;
        for (const Phrase& p : Ranks)
            if (r == QLatin1String(p.line)) word = AdvisorText(p.key);
        said << word;
    }
    return AdvisorText("Chart Single").arg(JoinItems(said));
}

// What follows "N to a straight flush": its rank sets, or its ways.
struct Detail {
    // Ways carry their own leading comma and can be appended directly; rank sets are bare, since
    // the "Chart Named" text places them.
    QString Text;
    bool Named = false; // rank sets, set after a colon
};
// An empty Detail means the draw stands alone, which is valid; nullopt means the tail was not
// understood.
std::optional<Detail> DetailOf(const QString& tail) {
    if (tail.isEmpty()) return Detail{};
    static const QRegularExpression named(QStringLiteral("^: (.+)$"));
    if (const QRegularExpressionMatch m = named.match(tail); m.hasMatch()) {
        // Ranks as the cards show them: A, K, Q, J, 10 ... 2.
        const QStringList sets =
            ListItems(m.captured(1), QStringLiteral("(?:[2-9AKQJ]|10)(?:-(?:[2-9AKQJ]|10))*"));
        if (sets.isEmpty()) return std::nullopt;
        return Detail{JoinItems(sets), true};
    }
    // The singular goes only with 1 and the plural with 2 to 99, so "1 ways" or "100 ways" is
    // refused.
    static const QRegularExpression ways(
        QStringLiteral("^, (?:1 way|([2-9]|[1-9][0-9]) ways)(?:, ([1-9]) to the top)?$"));
    const QRegularExpressionMatch m = ways.match(tail);
    if (!m.hasMatch()) return std::nullopt;
    // Group 1 is set only by the plural: ", 3 ways, 2 to the top" captures 3 and 2, while ", 1
    // way" captures neither.
    QString text =
        QStringLiteral(", ") + (m.hasCaptured(1) ? AdvisorText("Chart Ways").arg(m.captured(1))
                                                 : AdvisorText("Chart One Way"));
    if (m.hasCaptured(2))
        text += QStringLiteral(", ") + AdvisorText("Chart Of The Top").arg(m.captured(2));
    return Detail{text, false};
}

std::optional<QString> Word(const QString& line) {
    for (const Phrase& p : WholeLines)
        if (line == QLatin1String(p.line)) return AdvisorText(p.key);
    // A single card told apart by a penalty card: the single, then the condition.
    static const QRegularExpression alone(
        QStringLiteral("^(a single .+), no other card of its suit$"));
    // Calls itself on the line without its condition, a shorter text each time, so the recursion
    // ends.
    if (const QRegularExpressionMatch m = alone.match(line); m.hasMatch()) {
        const std::optional<QString> said = Word(m.captured(1));
        if (!said) return std::nullopt;
        return AdvisorText("Chart Alone In Suit").arg(*said);
    }
    // Has to come after the penalty form: this pattern also matches such a line, but would hand
    // its condition to Single as part of the ranks, and the line would stay in English.
    static const QRegularExpression single(QStringLiteral("^a single (.+)$"));
    if (const QRegularExpressionMatch m = single.match(line); m.hasMatch())
        return Single(m.captured(1));
    static const QRegularExpression cards(
        QStringLiteral("^([2-4]) (unrelated cards|cards with a pair)$"));
    if (const QRegularExpressionMatch m = cards.match(line); m.hasMatch())
        return AdvisorText(m.captured(2) == QLatin1String("unrelated cards")
                               ? "Chart Unrelated"
                               : "Chart Cards With Pair")
            .arg(m.captured(1));
    if (line == QLatin1String("keep five unpaid cards")) return AdvisorText("Chart Five Unpaid");
    // "straight flush" stands before "straight" because the first alternative that fits wins; the
    // other way round, "3 to a straight flush" would read as a straight with the tail " flush",
    // which DetailOf refuses.
    static const QRegularExpression draw(
        QStringLiteral("^([2-4]) to a (top straight flush|straight flush|straight|flush)(.*)$"));
    const QRegularExpressionMatch m = draw.match(line);
    if (!m.hasMatch()) return std::nullopt;
    const std::optional<Detail> detail = DetailOf(m.captured(3));
    if (!detail) return std::nullopt;
    for (const Phrase& p : Draws)
        if (m.captured(2) == QLatin1String(p.line)) {
            const QString drawn = AdvisorText(p.key).arg(m.captured(1));
            // The two-argument arg fills both places in one pass, so nothing inside the first text
            // is taken for a placeholder.
            return detail->Named ? AdvisorText("Chart Named").arg(drawn, detail->Text)
                                 : drawn + detail->Text;
        }
    // Reached only if the pattern admits a draw missing from Draws; change the two together.
    return std::nullopt;
}

} // namespace

ChartWording WordChartLine(const std::string& line) {
    const QString english = QString::fromStdString(line);
    if (const std::optional<QString> said = Word(english)) return {*said, true};
    return {english, false};
}

} // namespace advisor
