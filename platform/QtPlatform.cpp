#include "platform/QtPlatform.h"

#include "platform/PluginLoader.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsText.h"
#include "platform/SoundBackend.h"
#include "storage/FileAccess.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
    // The sounds stop and go with the platform; the library itself stays
    // mapped until the process ends, as its threads may still be winding down.
    if (m_soundLoader) delete m_soundLoader->instance();
}

void PrepareMessageBox(QMessageBox& box, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons) {
    box.setWindowTitle(title);
    // Texts come from language files and from the player: shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (buttons) {
    case MsgButtons::OK:
        set = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case MsgButtons::OKCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case MsgButtons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(set);
    box.setEscapeButton(escape);
}

MsgAnswer QtPlatform::MessageBox(QWidget* owner, const QString& text, const QString& title,
                                 MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(owner);
    PrepareMessageBox(box, text, title, icon, buttons);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MsgAnswer::OK;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
    }
}

QString QtPlatform::InputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& suggested) {
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(suggested);
    // The prompt is a language text: never markup.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

namespace {

// Qt's file dialogs keep a history in a settings file of Qt's own
// (QtProject.conf in the configuration folder, shared by every Qt program),
// read as a dialog is made and written under a blocking lock as it goes: a
// FIFO or a leftover lock there would hold the game for good. The game
// remembers its folders itself, so that history goes where no file can ever
// be: beneath /dev/null, which is no folder, so nothing is read, locked or
// written. Nothing else of the game keeps settings through Qt.
void KeepNoDialogHistory() {
    static const bool kept = [] {
        const QString nowhere = QStringLiteral("/dev/null");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, nowhere);
        return true;
    }();
    Q_UNUSED(kept);
}

} // namespace

std::optional<QString> QtPlatform::OpenFileDialog(QWidget* owner, const FileDialogOptions& o) {
    KeepNoDialogHistory();
    QFileDialog dialog(owner, QString(), o.initialDir, o.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(o.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPlatform::SaveFileDialog(QWidget* owner, const FileDialogOptions& o) {
    KeepNoDialogHistory();
    QFileDialog dialog(owner, QString(), o.initialDir, o.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The game asks its own overwrite question, after fixing the extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

int QtPlatform::ShowModal(QDialog* dialog) {
    return dialog->exec();
}

namespace {

// The longest stretch of work between two pauses that still counts as one
// animation: above a step's drawing (a millisecond or two), below building
// and showing a window (the start-up's second wait must start afresh, so the
// splash screen keeps its full time beside the table) and far below a
// player's next click.
constexpr qint64 CatchUpNs = 8'000'000;

qint64 MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

qint64 PauseDeadline(qint64 previousEnd, qint64 now, int ms) {
    const bool follows = previousEnd >= 0 && now >= previousEnd && now - previousEnd < CatchUpNs;
    return (follows ? previousEnd : now) + qint64(ms) * 1'000'000;
}

void QtPlatform::Pause(int ms) {
    if (ms <= 0) return;
    const qint64 deadline = PauseDeadline(m_pauseEnd, MonotonicNs(), ms);
    // Waiting in an event loop keeps the windows painted; the handlers that
    // pause have set Busy, so the events that run meanwhile are ignored.
    // Timers step in whole milliseconds and wake late, so the loop ends a
    // millisecond early and a sleep to the deadline itself does the rest.
    const qint64 loopMs = (deadline - MonotonicNs()) / 1'000'000 - 1;
    bool timedOut = true;
    if (loopMs > 0) {
        QEventLoop loop;
        timedOut = false;
        QTimer::singleShot(int(loopMs), Qt::PreciseTimer, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec();
    }
    // A loop ended by the program quitting does not wait on.
    if (timedOut) {
        const timespec until{time_t(deadline / 1'000'000'000), long(deadline % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    }
    m_pauseEnd = deadline;
}

void QtPlatform::DoEvents() {
    QCoreApplication::processEvents();
}

QDateTime QtPlatform::Now() {
    return QDateTime::currentDateTime();
}

void QtPlatform::PlayWave(const QString& path) {
    SoundBackend* sound = QFileInfo(path).isFile() ? Sound() : nullptr;
    if (!sound) {
        Beep();
        return;
    }
    sound->Play(path);
}

void QtPlatform::PrepareWaves(const QStringList& paths) {
    if (SoundBackend* sound = Sound()) sound->Prepare(paths);
}

SoundBackend* QtPlatform::Sound() {
    if (!m_soundLoader && !m_soundMissing) {
        m_soundLoader = LoadPluginBesideProgram(SoundPluginFileName());
        m_soundMissing = !m_soundLoader;
    }
    return m_soundLoader ? qobject_cast<SoundBackend*>(m_soundLoader->instance()) : nullptr;
}

bool QtPlatform::SoundLoaded() const {
    return m_soundLoader != nullptr;
}

void QtPlatform::Beep() {
    QApplication::beep();
}

void QtPlatform::OpenDocument(QWidget*, const QString& path, std::function<void()> failed) {
    const auto fail = [failed] {
        if (failed) failed();
    };
    if (!QFileInfo(path).isFile()) return fail();
    const QUrl url = QUrl::fromLocalFile(path);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without the desktop's opener Qt may still reach one of its own (a portal).
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) fail();
        return;
    }
    // The opener is watched rather than started detached: it is the one that
    // finds out there is no program for the file, and says so by its exit
    // code. It may run as long as the program it started; one still running
    // when the game ends is left to run on (a QProcess destroyed would kill it).
    auto* process = new QProcess;
    process->setProgram(opener);
    // A URL, never an argument the opener could take for an option.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         fail();
                         process->deleteLater();
                     });
    process->start();
}

namespace {

const QString StoreName = QStringLiteral("Quintalor");

// The settings file: where Qt's native store of the game keeps it, so the
// files of earlier versions are read where they lie.
QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + StoreName + QLatin1Char('/') + StoreName + QStringLiteral(".conf");
}

} // namespace

bool QtPlatform::PrepareSettingsStore() {
    const QString path = SettingsFilePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    FileStamp now;
    if (::stat(name.constData(), &st) == 0)
        now = {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
               qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
               qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    if (now.size >= 0 && now == m_checkedStore) return true;
    m_checkedStore = FileStamp();
    m_store = SettingsText();
    std::optional<QByteArray> text;
    switch (InspectSettingsFile(path, &text)) {
    case SettingsFileState::Missing:
        return true;
    case SettingsFileState::Sound:
        // A file that cannot be read gives the defaults, as a missing one.
        if (text) {
            m_store = SettingsText::Parse(*text);
            m_checkedStore = now;
        }
        return true;
    case SettingsFileState::Damaged:
        break;
    }
    // The game runs on the defaults either way; a file that stays in place is never read.
    if (!m_setAsideTold) m_setAsidePending = true;
    return !SetAsideSettingsFile(path).isEmpty();
}

bool QtPlatform::TakeSettingsSetAside() {
    const bool pending = m_setAsidePending;
    m_setAsidePending = false;
    if (pending) m_setAsideTold = true;
    return pending;
}

QString QtPlatform::ReadSetting(const QString& section, const QString& key,
                                const QString& defaultValue) {
    if (!PrepareSettingsStore()) return defaultValue;
    return m_store.Value(section + QLatin1Char('/') + key).value_or(defaultValue);
}

bool QtPlatform::WriteSettings(const std::vector<SettingValue>& values) {
    if (!PrepareSettingsStore()) return false;
    const QString path = SettingsFilePath();
    SettingsText store = m_store;
    for (const SettingValue& v : values)
        store.Set(v.section + QLatin1Char('/') + v.key, v.value);
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    // The store holds the password hash. The replace keeps the old file's
    // mode, so an older file readable by others is made owner-only first.
    if (QFileInfo(path).isFile())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // One replace of the whole file, no lock file beside it: a second copy
    // of the game writing at the same moment makes one of the two whole
    // files win, never a mixed one.
    const bool written = ReplaceFile(path, store.Serialise(), 0600);
    m_checkedStore = FileStamp();
    return written;
}

} // namespace platform
