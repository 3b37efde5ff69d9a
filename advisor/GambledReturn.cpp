/*
 * Supplies the gambled figures from a kept JSON file or, failing that, from a pass on a worker
 * thread, and puts both through CouldComeFromPass before they count as known. Need, on the owner's
 * thread, tries the file and then starts Run; Run computes, checks and saves, then posts Finished
 * back to the owner's thread. m_known and m_computing are touched only on that thread and so need
 * no lock, while the atomic m_stop is how the destructor reaches the worker.
 */
#include "advisor/GambledReturn.h"

#include "storage/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <sys/resource.h>
#include <unistd.h>

namespace advisor {

namespace {

// Compared exactly on reading, so changing this text makes every file already kept unreadable and
// starts a new pass.
const QString Format = QStringLiteral("Quintalor gambled returns");
// The version of the pass whose figures a file keeps: raised whenever the
// pass comes to give other figures, so that every machine works them out anew.
constexpr int PassVersion = 1;
// The file is a few hundred bytes.
constexpr qsizetype MaxFileBytes = 4096;
// Indexed by the same 0 and 1 that select the first dimension of Gambled and are cast to
// GambleMode; the order must agree in all three.
const char* const ModeKeys[2] = {"higherLower", "redBlack"};

// Saving and checking both build the array here, so the pay table read back compares equal to the
// one written.
QJsonArray PaysArray(const strategy::PayTable& pays) {
    QJsonArray a;
    for (int64_t m : pays)
        a.append(double(m));
    return a;
}

// Leaves out untouched when the value is missing, not a number or not finite.
bool ReadReal(const QJsonValue& v, double& out) {
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return false;
    out = v.toDouble();
    return true;
}

std::optional<GambledReturns> Parse(const QByteArray& bytes, const strategy::PayTable& pays) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    // The version is compared as a double, so 1.5 is not cut down to 1. A missing pay list reads
    // as an empty array, which differs from any filled pay table.
    if (o.value("format").toString() != Format || !o.value("version").isDouble() ||
        o.value("version").toDouble() != PassVersion ||
        o.value("pays").toArray() != PaysArray(pays))
        return std::nullopt;
    GambledReturns r;
    if (!ReadReal(o.value("draw"), r.Draw)) return std::nullopt;
    for (int mode = 0; mode < 2; ++mode) {
        const QJsonValue v = o.value(ModeKeys[mode]);
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 5) return std::nullopt;
        for (int i = 0; i < 5; ++i)
            if (!ReadReal(a[i], r.Gambled[size_t(mode)][size_t(i)])) return std::nullopt;
    }
    if (!CouldComeFromPass(r, pays)) return std::nullopt;
    return r;
}

// The engine's threads, made by this one, take its priority with them.
void LowestPriority() {
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 19);
}

} // namespace

// A MaxRaise of 0 reads index 0 and one of 9 reads index 4; any mode but 1 takes the first row.
double GambledReturns::Of(int raiseMode, int maxRaise) const {
    return Gambled[raiseMode == 1 ? 1 : 0][size_t(std::clamp(maxRaise, 1, 5) - 1)];
}

// Needs at least one pay, since the largest is read without a test for an empty table.
bool CouldComeFromPass(const GambledReturns& r, const strategy::PayTable& pays) {
    const double top = double(*std::max_element(pays.begin(), pays.end()));
    if (!std::isfinite(r.Draw) || !(r.Draw > 0) || r.Draw > top) return false;
    for (const auto& mode : r.Gambled) {
        // Exact equality is meant here: MaxRaise 1 and 2 stand for the same figure, and the two
        // come through the file alike.
        if (mode[0] != mode[1]) return false;
        double fewer = r.Draw;
        for (int maxRaise = 1; maxRaise <= 5; ++maxRaise) {
            const double v = mode[size_t(maxRaise - 1)];
            // A little below the figure of fewer guesses stays in: the
            // figures are rounded from exact fractions.
            const double slack = 1e-12 * fewer;
            // The ceiling doubles per guess: with a top pay of 800 and three guesses it would be
            // 800 * 8 = 6400.
            if (!std::isfinite(v) || v < fewer - slack ||
                v > top * double(1 << strategy::GuessesPerWin(maxRaise)))
                return false;
            // Each figure becomes the floor for the next, so the row must not fall anywhere, not
            // merely stay above the draw.
            fewer = v;
        }
    }
    return true;
}

std::optional<GambledReturns> GambledReturnsOf(const strategy::GambledGames& games) {
    if (games.Games.empty()) return std::nullopt;
    GambledReturns r;
    r.Draw = games.DrawReturn.Value();
    for (int mode = 0; mode < 2; ++mode)
        for (int maxRaise = 1; maxRaise <= 5; ++maxRaise)
            r.Gambled[size_t(mode)][size_t(maxRaise - 1)] =
                games.Of(GambleMode(mode), maxRaise).Return.Value();
    return r;
}

std::optional<GambledReturns> ComputeGambledReturns(const strategy::PayTable& pays,
                                                    const std::atomic<bool>& stop) {
    const strategy::StrategyEngine engine(pays);
    const strategy::GambledGames games = strategy::PlayGambledGame(engine, &stop);
    // Whatever a stopped pass returned is dropped, so unfinished games never become figures.
    if (stop) return std::nullopt;
    return GambledReturnsOf(games);
}

QString GambledReturnsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/GAMBLED.JSON");
}

std::optional<GambledReturns> LoadGambledReturns(const QString& path,
                                                 const strategy::PayTable& pays) {
    const RegularFileRead read = ReadRegularFile(path, MaxFileBytes, LinkAtPath::NotFollowed);
    if (!read.IsRead()) return std::nullopt;
    return Parse(read.bytes, pays);
}

bool SaveGambledReturns(const QString& path, const strategy::PayTable& pays,
                        const GambledReturns& r) {
    QJsonObject o;
    o.insert("format", Format);
    o.insert("version", PassVersion);
    o.insert("pays", PaysArray(pays));
    // Qt writes a double with enough digits to read back the same value, which the equality test
    // in CouldComeFromPass relies on.
    o.insert("draw", r.Draw);
    for (int mode = 0; mode < 2; ++mode) {
        QJsonArray a;
        for (double v : r.Gambled[size_t(mode)])
            a.append(v);
        o.insert(ModeKeys[mode], a);
    }
    // The data folder may not exist yet. The result of mkpath is not looked at; ReplaceFile's
    // answer decides. Mode 0600 lets only the player read and write the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ReplaceFile(path, QJsonDocument(o).toJson(QJsonDocument::Indented), 0600,
                       LinkAtPath::NotFollowed);
}

// Handed out by reference so it can be replaced; a job copies it when constructed, so a
// replacement affects only jobs made later.
GambledReturnJob::Computation& GambledReturnJob::DefaultComputation() {
    static Computation compute = ComputeGambledReturns;
    return compute;
}

GambledReturnJob::GambledReturnJob(const strategy::PayTable& pays, const QString& path,
                                   Computation compute)
    : m_pays(pays), m_path(path), m_compute(std::move(compute)) {}

// The flag must be set before the join, or this would wait for the full pass. The join must come
// before the members go, because the worker reads them, and destroying a joinable std::thread ends
// the program.
GambledReturnJob::~GambledReturnJob() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

// Call on the owner's thread. Repeated calls are harmless while figures are known or under way;
// after a pass that gave nothing, the next call tries the file and the pass again.
void GambledReturnJob::Need() {
    if (m_known || m_computing) return;
    // Figures found here do not emit Ready, so a caller has to look at Known() after Need()
    // returns.
    m_known = LoadGambledReturns(m_path, m_pays);
    if (m_known) return;
    // A pass that gave nothing has ended: its thread is done.
    if (m_thread.joinable()) m_thread.join();
    // Set before the thread starts and cleared only by the queued Finished, so a second Need in
    // between cannot start another pass.
    m_computing = true;
    m_thread = std::thread([this] { Run(); });
}

void GambledReturnJob::Run() {
    LowestPriority();
    std::optional<GambledReturns> r = m_compute(m_pays, m_stop);
    // Once stopped, nothing is saved or posted, as the owner is already waiting in the destructor.
    if (m_stop) return;
    // The same test that Parse applies, so figures that loading would refuse are neither written
    // nor shown.
    if (r && !CouldComeFromPass(*r, m_pays)) r.reset();
    // Kept from here, so the owner's thread never waits on the disk; a file
    // that cannot be written leaves the figures known for this window only.
    if (r) SaveGambledReturns(m_path, m_pays, *r);
    // Dropped with the job should it go first.
    QMetaObject::invokeMethod(
        this, [this, r] { Finished(r); }, Qt::QueuedConnection);
}

// Both members are settled before the signal, so a slot may read Known() or call Need() again at
// once.
void GambledReturnJob::Finished(std::optional<GambledReturns> r) {
    m_computing = false;
    m_known = r;
    emit Ready();
}

} // namespace advisor
