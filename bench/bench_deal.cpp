// Times a first deal and a draw of five cards on the real table with the
// real pauses, against the sum of the waits the game asks for.
#include "platform/QtPlatform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "table/frmVideoPoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Deal: per card 5 ms after its sound and 50 ms. Draw: 200 ms after the draw
// sound, then per card 5 + 200 ms for its back and 5 + 200 ms for the new card.
constexpr double DealWaits = 5 * (5 + 50);
constexpr double DrawWaits = 200 + 5 * (5 + 200) + 5 * (5 + 200);

void Report(const char* what, double measured, double waits) {
    std::printf("%-22s measured %8.1f ms   waits %7.1f ms   over by %+6.2f %%\n", what, measured,
                waits, 100.0 * (measured - waits) / waits);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtPlatform desktop;
    platform::Platform::Install(&desktop);
    CardClock = [] { return platform::Platform::Current().Now(); };
    LoadPreferences();
    StartCredit = 50;
    SoundFXMode = 2;
    {
        // What the first bet waits for: the first wave sound started (the
        // sound library loaded with it).
        QElapsedTimer t;
        t.start();
        desktop.PlayWave(platform::ProgramFolder() + QStringLiteral("/SOUND/BET/00.WAV"));
        std::printf("first sound started in %.2f ms\n", t.nsecsElapsed() / 1e6);
    }
    frmVideoPoker table;
    table.InitForm();
    table.show();

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    double deal = 0, draw = 0;
    for (int i = 0; i < rounds; ++i) {
        table.lblNew_Click();
        table.imgBet_MouseDown(1);
        // A hand that pays nothing, dealt and drawn: no flash of a winning row.
        for (int n : {40, 28, 16, 33, 48, 2, 30, 19, 8, 49})
            Rng().scripted.push_back(ValueForCard(n));
        QElapsedTimer t;
        t.start();
        table.imgDeal_MouseDown(1);
        deal += t.nsecsElapsed() / 1e6;
        t.restart();
        table.imgDeal_MouseDown(1);
        draw += t.nsecsElapsed() / 1e6;
        Credit = Currency(); // so New asks nothing
    }
    std::printf("%d rounds, wave sounds on (%s)\n", rounds,
                qPrintable(QGuiApplication::platformName()));
    Report("first deal of five", deal / rounds, DealWaits);
    Report("draw of five", draw / rounds, DrawWaits);
    return 0;
}
