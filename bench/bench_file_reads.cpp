// The readers of the game's files at work: opening a saved game, filling
// the Scores window, entering a score, loading the texts, each on a proper
// file and on the largest file the readers accept; and a 200 MB language
// file, which is refused before it is read.

#include "language/mdlLanguage.h"
#include "platform/ScriptedPlatform.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/mdlSavedGame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// The mean time of one run, not the best: a slow first run counts in full, for a twentieth of the
// result at 20 runs.
double Milliseconds(const std::function<void()>& operation, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        operation();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / runs;
}

// Append mode opens the file without emptying it, so the proper contents stay in front and only
// the tail is filler.
void Pad(const QString& path, qsizetype size) {
    QFile f(path);
    if (!f.open(QIODevice::Append) || !f.resize(size)) qFatal("cannot pad %s", qPrintable(path));
}

} // namespace

// Works in a temporary folder that is removed at the end. The program folder is set first, because
// the files made below and TopTenPath are meant to lie in it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::ScopedScriptedPlatform desktop;
    QTemporaryDir program;
    platform::SetProgramFolder(program.path());
    const QString game = program.filePath("game.qtg");
    const QString language = program.filePath("LANGUAGE/STRINGS/BENCH.LNG");
    QDir().mkpath(QFileInfo(language).path());
    WriteGameFile(game, Currency::FromUnits(50));
    CreateTopTenFile();
    {
        QFile f(language);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        // Every key gets a section heading of its own, even when the key before it has the same
        // section.
        for (const StringKey& k : StringKeys)
            f.write("[" + QByteArray(k.section) + "]\r\n" + k.key + "=" + k.defaultText + "\r\n");
    }
    LanguageFile = QStringLiteral("bench.lng");

    // Each operation is paired with the file it reads, which is the one padded and restored in the
    // loop.
    const struct {
        const char* what;
        QString path;
        std::function<void()> operation;
    } operations[] = {
        {"open a saved game", game, [&] { ReadGameFile(game); }},
        {"fill the Scores window", TopTenPath(),
         [] {
             frmTopTen window;
             window.InitForm();
         }},
        {"enter a score", TopTenPath(),
         [&] {
             // The scripted answer and the credit are set anew for every run, so no run depends on
             // what the one before left.
             desktop->inputAnswers = {QStringLiteral("Ann")};
             BestCredit = Currency::FromUnits(1);
             CheckTopTen(nullptr);
         }},
        {"load the texts", language, [] { LoadLanguage(); }},
    };
    std::printf("%-24s %12s %16s\n", "", "proper file", "16 MB file");
    for (const auto& op : operations) {
        const double proper = Milliseconds(op.operation, 20);
        // Read after the 20 proper runs, so it holds whatever they wrote to the file.
        const QByteArray keep = [&] {
            QFile f(op.path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        Pad(op.path, MaxOutsideFileBytes);
        const double largest = Milliseconds(op.operation, 3);
        // The old bytes go back before the next operation. Two of them share the scores file, and
        // the second would otherwise take its proper time on a padded one.
        QFile f(op.path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        f.write(keep);
        f.close();
        std::printf("%-24s %9.2f ms %13.2f ms\n", op.what, proper, largest);
    }
    // 200 << 20 is 209,715,200 bytes. The language file was restored by the loop, and this is its
    // last use, so it stays padded.
    Pad(language, 200 << 20);
    std::printf("load the texts, 200 MB:  %.2f ms (refused)\n",
                Milliseconds([] { LoadLanguage(); }, 3));
    return 0;
}
