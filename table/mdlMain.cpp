/*
 * Starts the program and hands over to the Qt event loop. The steps build on each other: the lock
 * turns away a second copy before anything is shown, the platform is installed before the settings
 * are loaded, and the settings decide whether a password is asked. The splash screen then stays up
 * while the table is built. A refused lock or password ends the program with exit code 0.
 */
#include "table/mdlMain.h"

#include "media/frmSplashScreen.h"
#include "options/mdlSecurities.h"
#include "platform/QtPlatform.h"
#include "rules/mdlGameState.h"
#include "storage/mdlPreferences.h"
#include "table/clsSingleInstance.h"
#include "table/frmVideoPoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// QUINTALOR_TIMESTAMPS=1 prints when the table shows, for the start-up benchmark;
// QUINTALOR_EXIT_AFTER_START=1 then closes the program at once.
void Timestamp(const QElapsedTimer& clock, const char* what) {
    if (qEnvironmentVariableIntValue("QUINTALOR_TIMESTAMPS"))
        std::fprintf(stderr, "quintalor: %s at %lld ms\n", what,
                     static_cast<long long>(clock.elapsed()));
}

} // namespace

int Main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintalor"));
    QApplication::setOrganizationName(QStringLiteral("Quintalor"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTALOR_VERSION));
    // Lets Wayland match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quintalor.Quintalor"));

    clsSingleInstance instance;
    if (!instance.Acquire(clsSingleInstance::DefaultLockPath())) return 0;

    platform::QtPlatform desktop;
    // Installed by address, so desktop must outlive the table; being declared earlier, it is
    // destroyed after it.
    platform::Platform::Install(&desktop);
    auto& os = platform::Platform::Current();

    LoadPreferences();
    if (LockStartEnd && !CheckPassword(nullptr)) return 0;

    // Stays in force until the matching restoreOverrideCursor below; each override needs exactly
    // one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    os.DoEvents();

    auto* splash = new frmSplashScreen;
    splash->InitForm();
    splash->show();
    os.DoEvents();
    os.Pause(1500);

    frmVideoPoker table;
    table.InitForm(); // the window's load
    table.InitForm();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        table.move(screen->availableGeometry().center() - table.rect().center());
    table.show();
    table.activateWindow();
    os.DoEvents();
    Timestamp(clock, "table shown");
    os.Pause(1500);

    splash->close();
    delete splash;
    os.DoEvents();
    QApplication::restoreOverrideCursor();
    Timestamp(clock, "start-up done");

    // The zero timer fires once app.exec() runs its loop; calling exit before that would have no
    // effect.
    if (qEnvironmentVariableIntValue("QUINTALOR_EXIT_AFTER_START"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); }); // no close question
    return app.exec();
}
