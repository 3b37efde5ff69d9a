#include "advisor/AdvisorStatistics.h"

#include "storage/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace advisor {

namespace {

constexpr int FileVersion = 1;
const QString Format = QStringLiteral("Quintalor Advisor statistics");

QJsonArray ToArray(const auto& values) {
    QJsonArray a;
    for (auto v : values)
        a.append(double(v));
    return a;
}

// A whole count the JSON number holds exactly.
bool ReadCount(const QJsonValue& v, int64_t& out) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // The bound 9e15 lies just under 2^53 (about 9.007e15), up to which a double holds every whole
    // number exactly. Writing the range test as a negated condition also turns NaN away, since a
    // comparison with NaN is false.
    if (!(d >= 0 && d <= 9e15) || std::floor(d) != d) return false;
    out = int64_t(d);
    return true;
}

bool ReadReal(const QJsonValue& v, double& out) {
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return false;
    out = v.toDouble();
    return true;
}

template <size_t N> bool ReadCounts(const QJsonValue& v, std::array<int64_t, N>& out) {
    const QJsonArray a = v.toArray();
    // toArray gives an empty array for a value of another type, and the exact size test keeps the
    // loop within both arrays. On failure out may be partly filled, so callers have to drop it.
    if (!v.isArray() || a.size() != qsizetype(N)) return false;
    for (size_t i = 0; i < N; ++i)
        if (!ReadCount(a[qsizetype(i)], out[i])) return false;
    return true;
}

template <size_t N> bool ReadReals(const QJsonValue& v, std::array<double, N>& out) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != qsizetype(N)) return false;
    for (size_t i = 0; i < N; ++i)
        if (!ReadReal(a[qsizetype(i)], out[i]) || out[i] < 0) return false;
    return true;
}

// The most a hand pays, in bets.
constexpr int TopMultiplier = [] {
    int top = 0;
    for (const PayRow& row : PayRows)
        top = std::max<int>(top, row.multiplier);
    return top;
}();

// Whether play could have left these numbers: a file that holds others is
// damaged, whatever else it holds, and the pages and charts never see them.
// Every rule of the file's numbers is here.
bool CouldComeFromPlay(const AdvisorStatistics& s) {
    const double hands = double(s.Hands);
    // The expected counts add up one chance per hand: a sum of doubles
    // drifts a little from the whole number.
    const double slack = 1e-6 * std::max(1.0, hands);
    int64_t counted = 0;
    for (int64_t c : s.Counts)
        counted += c;
    double expected = 0;
    for (double e : s.Expected) {
        if (e > hands + slack) return false;
        expected += e;
    }
    const double topPay = double(TopMultiplier) * double(s.Staked);
    if (counted != s.Hands || std::abs(expected - hands) > slack ||
        s.MistakeCount() - s.Mistakes[MistakeGuess] > s.Hands || s.GuessesRight > s.Guesses ||
        s.Mistakes[MistakeGuess] > s.Guesses || s.Staked < s.Hands ||
        s.Staked > int64_t(MaxPayableBet) * s.Hands || double(s.Paid) > topPay ||
        s.BestValue > topPay + slack || s.HeldValue > topPay + slack ||
        s.BestValue + 1e-6 < s.HeldValue || s.HistoryStep < 1)
        return false;
    // Every stake risked was won or lost, and nothing was won without a
    // right guess nor lost without a wrong one.
    if (s.GambleRisked != s.GambleWon + s.GambleLost || (s.GuessesRight == 0 && s.GambleWon != 0) ||
        (s.Guesses == s.GuessesRight && s.GambleLost != 0))
        return false;
    // The running return after a hand, at most the top pay per bet.
    int64_t last = 0;
    for (const auto& [hand, value] : s.History) {
        if (hand <= last || hand > s.Hands || value < 0 || value > TopMultiplier) return false;
        last = hand;
    }
    return true;
}

bool Parse(const QByteArray& bytes, AdvisorStatistics& s) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    if (o.value("format").toString() != Format || o.value("version").toInt() != FileVersion)
        return false;
    if (!ReadCount(o.value("hands"), s.Hands) || !ReadCount(o.value("staked"), s.Staked) ||
        !ReadCount(o.value("paid"), s.Paid) || !ReadReal(o.value("bestValue"), s.BestValue) ||
        !ReadReal(o.value("heldValue"), s.HeldValue) ||
        !ReadCounts(o.value("mistakes"), s.Mistakes) || !ReadCounts(o.value("counts"), s.Counts) ||
        !ReadReals(o.value("expected"), s.Expected) || !ReadCount(o.value("guesses"), s.Guesses) ||
        !ReadCount(o.value("guessesRight"), s.GuessesRight) ||
        !ReadCount(o.value("gambleWon"), s.GambleWon) ||
        !ReadCount(o.value("gambleLost"), s.GambleLost) ||
        !ReadCount(o.value("historyStep"), s.HistoryStep) || !o.value("warn").isBool())
        return false;
    // Files written before the stakes risked were kept: every stake was won
    // or lost, so their sum is the stakes risked.
    const QJsonValue risked = o.value("gambleRisked");
    if (risked.isUndefined())
        s.GambleRisked = s.GambleWon + s.GambleLost;
    else if (!ReadCount(risked, s.GambleRisked))
        return false;
    s.WarnBeforeDraw = o.value("warn").toBool();
    const QJsonArray history = o.value("history").toArray();
    if (!o.value("history").isArray() || history.size() > AdvisorStatistics::MaxHistory)
        return false;
    for (const QJsonValue& point : history) {
        const QJsonArray p = point.toArray();
        int64_t hand = 0;
        double value = 0;
        if (p.size() != 2 || !ReadCount(p[0], hand) || !ReadReal(p[1], value)) return false;
        s.History.emplace_back(hand, value);
    }
    // Files written before the log was kept have none.
    const QJsonValue log = o.value("log");
    if (!log.isUndefined() && !MistakeLog::FromJson(log, s.Log)) return false;
    if (int64_t(s.Log.Hands().size()) > s.Hands) return false;
    return CouldComeFromPlay(s);
}

} // namespace

int64_t AdvisorStatistics::MistakeCount() const {
    int64_t n = 0;
    for (int64_t m : Mistakes)
        n += m;
    return n;
}

void AdvisorStatistics::RecordHand(int bet, int category, int64_t paid, double heldValue,
                                   double bestValue, int mistake,
                                   const std::array<double, HandCategoryCount>& chances) {
    ++Hands;
    Staked += bet;
    Paid += paid;
    HeldValue += heldValue;
    BestValue += bestValue;
    if (mistake >= 0 && mistake < MistakeKindCount) ++Mistakes[mistake];
    if (category >= 0 && category < HandCategoryCount) ++Counts[category];
    for (int c = 0; c < HandCategoryCount; ++c)
        Expected[c] += chances[c];
    if (Hands % HistoryStep == 0) {
        // Return() already includes this hand, because Staked and Paid were raised above.
        History.emplace_back(Hands, Return());
        if (int(History.size()) > MaxHistory) {
            // Keep the points of the doubled step.
            HistoryStep *= 2;
            std::vector<std::pair<int64_t, double>> kept;
            for (const auto& point : History)
                if (point.first % HistoryStep == 0) kept.push_back(point);
            History = std::move(kept);
        }
    }
}

void AdvisorStatistics::RecordGuess(bool right, bool worseGuess, int64_t stake) {
    ++Guesses;
    GambleRisked += stake;
    if (right) {
        ++GuessesRight;
        GambleWon += stake;
    } else {
        GambleLost += stake;
    }
    if (worseGuess) ++Mistakes[MistakeGuess];
}

void AdvisorStatistics::Clear() {
    const bool warn = WarnBeforeDraw;
    *this = AdvisorStatistics();
    WarnBeforeDraw = warn;
}

QString StatisticsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/ADVISOR.JSON");
}

StatisticsLoad LoadStatistics(const QString& path, AdvisorStatistics& out) {
    // Reset before anything can fail, so each result other than Loaded leaves the caller with
    // empty statistics.
    out = AdvisorStatistics();
    // A link is no file of ours: what it points at is never read nor written.
    const RegularFileRead read =
        ReadRegularFile(path, MaxOutsideFileBytes, LinkAtPath::NotFollowed);
    if (read.status == RegularFileRead::Missing) return StatisticsLoad::Missing;
    AdvisorStatistics parsed;
    // Parse fills a separate object, so fields read before a failure never reach out.
    if (read.IsRead() && Parse(read.bytes, parsed)) {
        out = std::move(parsed);
        return StatisticsLoad::Loaded;
    }
    // Whatever holds the name is kept aside whole, by a rename that needs no
    // space, and the next save writes a fresh file in its place.
    return RenameAside(path, QStringLiteral(".damaged")).isEmpty() ? StatisticsLoad::DamagedNotKept
                                                                   : StatisticsLoad::Damaged;
}

bool SaveStatistics(const QString& path, const AdvisorStatistics& s) {
    QJsonObject o;
    o.insert("format", Format);
    o.insert("version", FileVersion);
    o.insert("hands", double(s.Hands));
    o.insert("staked", double(s.Staked));
    o.insert("paid", double(s.Paid));
    o.insert("bestValue", s.BestValue);
    o.insert("heldValue", s.HeldValue);
    o.insert("mistakes", ToArray(s.Mistakes));
    o.insert("counts", ToArray(s.Counts));
    o.insert("expected", ToArray(s.Expected));
    o.insert("guesses", double(s.Guesses));
    o.insert("guessesRight", double(s.GuessesRight));
    o.insert("gambleRisked", double(s.GambleRisked));
    o.insert("gambleWon", double(s.GambleWon));
    o.insert("gambleLost", double(s.GambleLost));
    o.insert("historyStep", double(s.HistoryStep));
    QJsonArray history;
    for (const auto& [hand, value] : s.History)
        history.append(QJsonArray{double(hand), value});
    o.insert("history", history);
    o.insert("warn", s.WarnBeforeDraw);
    o.insert("log", s.Log.ToJson());
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ReplaceFile(path, QJsonDocument(o).toJson(QJsonDocument::Indented), 0600,
                       LinkAtPath::NotFollowed);
}

} // namespace advisor
