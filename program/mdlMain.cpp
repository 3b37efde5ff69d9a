#include "program/mdlMain.h"

#include "advisor/AdvisorLink.h"
#include "controls/clsPicture.h"
#include "media/frmSplashScreen.h"
#include "media/mdlSound.h"
#include "options/mdlSecurities.h"
#include "platform/FontConfigLoad.h"
#include "platform/QtPlatform.h"
#include "records/mdlPreferences.h"
#include "resources/mdlPictures.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "table/clsSingleInstance.h"
#include "table/frmVideoPoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

// QUINTALOR_TIMESTAMPS=1 prints when the table shows, for the start-up benchmark;
// QUINTALOR_EXIT_AFTER_START=1 then closes the program at once.
void Timestamp(const char* what) {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    if (qEnvironmentVariableIntValue("QUINTALOR_TIMESTAMPS"))
        std::fprintf(stderr, "quintalor: %s at %lld ms\n", what,
                     static_cast<long long>(clock.elapsed()));
}

// Notices the table closed (a close the player confirmed) while Main still
// holds the start-up: nothing would end the program, since the event loop
// that quits on the last window has not started yet.
class TableCloseWatch : public QObject {
  public:
    explicit TableCloseWatch(QWidget* table) : m_table(table) { table->installEventFilter(this); }
    bool Closed() const { return m_closed; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A minimised window stays visible to Qt; only a close hides it.
        if (watched == m_table && event->type() == QEvent::Hide && !m_table->isVisible() &&
            !m_closed) {
            m_closed = true;
            // Leaves the wait that is running at once.
            QCoreApplication::exit(0);
        }
        return false;
    }

  private:
    QWidget* m_table;
    bool m_closed = false;
};

} // namespace

advisor::AdvisorLink* AttachAdvisor(frmVideoPoker& table) {
    frmVideoPoker* t = &table;
    const std::array<QWidget*, 5> cards = {t->imgCard[0], t->imgCard[1], t->imgCard[2],
                                           t->imgCard[3], t->imgCard[4]};
    auto* link = new advisor::AdvisorLink(
        t, cards, [t] { return t->Snapshot(); },
        [t](TableObserver* observer) { t->Observer = observer; });
    QObject::connect(t, &frmVideoPoker::CaptionsSet, link, &advisor::AdvisorLink::SetCaptions);
    return link;
}

std::unique_ptr<frmVideoPoker> StartUp(clsSingleInstance& instance, const QString& lockPath) {
    if (!instance.Acquire(lockPath)) return nullptr;
    auto& os = platform::Platform::Current();

    LoadPreferences();
    if (LockStartEnd && !CheckPassword(nullptr)) {
        instance.Release();
        return nullptr;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    os.DoEvents();

    platform::FinishLoadingFontConfig();
    auto splash = std::make_unique<frmSplashScreen>();
    splash->InitForm();
    splash->ShowPainted();
    os.DoEvents();
    // The table's pictures are drawn and the sounds made ready while the
    // splash screen waits, and the wait is what is left of its 1,500 ms: the
    // table then appears on time.
    const QDateTime waitEnds = os.Now().addMSecs(1500);
    PrepareSoundFX();
    PrepareBitmaps(frmVideoPoker::StartPictures());
    os.Pause(static_cast<int>(std::clamp<qint64>(os.Now().msecsTo(waitEnds), 0, 1500)));

    auto table = std::make_unique<frmVideoPoker>();
    AttachAdvisor(*table)->PrepareAhead();
    TableCloseWatch watch(table.get());
    // The load of the window runs InitForm; Main then runs it once more
    // before the window is shown.
    table->InitForm();
    table->InitForm();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        table->move(screen->availableGeometry().center() - table->rect().center());
    table->show();
    table->activateWindow();
    os.DoEvents();
    Timestamp("table shown");
    if (!watch.Closed()) os.Pause(1500);

    splash.reset();
    if (!watch.Closed()) os.DoEvents();
    QApplication::restoreOverrideCursor();
    Timestamp("start-up done");
    if (watch.Closed()) {
        instance.Release();
        return nullptr;
    }
    return table;
}

int Main(int argc, char** argv) {
    Timestamp("main");
    // The pictures are blocks of a megabyte and more that come and go while
    // the table is drawn. Once the first is freed glibc raises its threshold
    // for mapping such blocks on their own and carves the next ones from the
    // heap, whose freed space then stays with the process; its default,
    // set explicitly, stays fixed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    platform::StartLoadingFontConfig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintalor"));
    QApplication::setOrganizationName(QStringLiteral("Quintalor"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTALOR_VERSION));
    // Lets Wayland match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quintalor.Quintalor"));

    platform::QtPlatform desktop;
    platform::Platform::Install(&desktop);
    CardClock = [] { return platform::Platform::Current().Now(); };

    clsSingleInstance instance;
    std::unique_ptr<frmVideoPoker> table = StartUp(instance, clsSingleInstance::DefaultLockPath());
    platform::FinishLoadingFontConfig();
    if (!table) return 0;

    if (qEnvironmentVariableIntValue("QUINTALOR_EXIT_AFTER_START"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); }); // no close question
    return app.exec();
}
