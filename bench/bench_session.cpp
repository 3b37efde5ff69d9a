// The peak memory of a long session: hands played on the real table and
// desktop layer with wave sounds on, every box answered at once and every
// pause cut to letting the window events run (the memory a session holds
// does not depend on how long it waits). Usage: bench_session [hands]
#include "platform/QtPlatform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"
#include "table/frmVideoPoker.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// Answers every box without showing it and passes events, sounds, the clock and the reading of
// settings to the real desktop layer, so their memory is part of what is measured.
class FastDesktop final : public platform::Platform {
  public:
    platform::MsgAnswer MessageBox(QWidget*, const QString&, const QString&, platform::MsgIcon,
                                   platform::MsgButtons buttons) override {
        // A box with only an OK button gets OK, any other gets Yes, so questions are always agreed
        // to.
        return buttons == platform::MsgButtons::OK ? platform::MsgAnswer::OK
                                                   : platform::MsgAnswer::Yes;
    }
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return QStringLiteral("Bench");
    }
    std::optional<QString> OpenFileDialog(QWidget*, const platform::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFileDialog(QWidget*, const platform::FileDialogOptions&) override {
        return std::nullopt;
    }
    int ShowModal(QDialog*) override { return QDialog::Rejected; }
    // The length is ignored, but events still run: without them the window would not be repainted
    // during a hand.
    void Pause(int) override { real.DoEvents(); }
    void DoEvents() override { real.DoEvents(); }
    QDateTime Now() override { return real.Now(); }
    void PlayWave(const QString& path) override { real.PlayWave(path); }
    void Beep() override {}
    void PrepareWaves(const QStringList& paths) override { real.PrepareWaves(paths); }
    void OpenDocument(QWidget*, const QString&, std::function<void()>) override {}
    QString ReadSetting(const QString& s, const QString& k, const QString& d) override {
        return real.ReadSetting(s, k, d);
    }
    // Reports success and writes nothing, so a run does not change the stored settings that
    // ReadSetting reads.
    bool WriteSettings(const std::vector<platform::SettingValue>&) override { return true; }
    bool TakeSettingsSetAside() override { return real.TakeSettingsSetAside(); }

    platform::QtPlatform real;
};

// The highest resident size so far, which Linux gives in KiB. It never falls, so memory freed
// later still counts.
long PeakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

// Declaration order matters: the table is destroyed before the desktop it uses, and the desktop
// before the application.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FastDesktop desktop;
    platform::Platform::Install(&desktop);
    LoadPreferences();
    StartCredit = 500;
    SoundFXMode = 2;
    frmVideoPoker table;
    table.InitForm();
    table.show();
    // Lets the first paint happen, so that its memory belongs to the starting figure and not to
    // the hands.
    desktop.DoEvents();
    const long atStart = PeakKiB();

    const int hands = argc > 1 ? std::atoi(argv[1]) : 300;
    // A fixed seed makes the choice of held cards the same in every run.
    std::srand(7);
    for (int h = 0; h < hands; ++h) {
        // New is clicked only in these two modes; otherwise the next bet follows directly. Each
        // round then goes bet, deal, holds, draw, in that order.
        if (table.GameMode == ModeInsertCoin || table.GameMode == ModeBuyIn) table.lblNew_Click();
        table.imgBet_MouseDown(1);
        table.imgDeal_MouseDown(1);
        for (int p = 0; p < 5; ++p)
            if (std::rand() % 2) table.imgCard_MouseDown(p, 1);
        table.imgDeal_MouseDown(1);
        // A win has to be taken before the next round can bet.
        if (table.GameMode == ModeWin) table.imgTake_MouseDown(1);
    }
    std::printf("%d hands on %s: peak memory %.1f MiB (%.1f MiB with the table shown)\n", hands,
                qPrintable(QGuiApplication::platformName()), PeakKiB() / 1024.0, atStart / 1024.0);
    return 0;
}
