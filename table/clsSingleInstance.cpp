#include "table/clsSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process pid is a live copy of this program run by this user: the same
// executable (a pid reused after a crash is some other program) and the same
// owner. A process that cannot be inspected belongs to someone else.
bool IsLiveCopy(qint64 pid) {
    if (pid <= 0) return false;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    const QFileInfo info(proc);
    if (!info.exists() || info.ownerId() != ::geteuid()) return false;
    const QString exe = QFileInfo(proc + QStringLiteral("/exe")).symLinkTarget();
    if (exe.isEmpty()) return false;
    return QFileInfo(exe).fileName() ==
           QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

bool HeldByLiveCopy(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
    return IsLiveCopy(pid);
}

// A lock file holds a process number, a program and a host name.
constexpr off_t MaxLockBytes = 4096;

const QString LockName = QStringLiteral("quintalor.lock");

// A folder (not a link to one) of this user that nobody else may enter.
bool IsPrivateFolder(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The game's folder in the cache folder, made private: it is the player's.
QString CacheLockFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) return QString();
    const QString folder = cache + QStringLiteral("/Quintalor");
    const QByteArray name = QFile::encodeName(folder);
    QDir().mkpath(cache);
    ::mkdir(name.constData(), 0700);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return folder;
}

// Makes the name path free of anything but a small file of this user, in a
// private folder: whatever else stands there is removed without being
// opened. False when the name cannot be made usable.
bool ClearLockName(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size <= MaxLockBytes) return true;
    return S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) == 0 : ::unlink(name.constData()) == 0;
}

} // namespace

QString clsSingleInstance::DefaultLockPath() {
    // The runtime folder only as it is set: Qt's own stand-in for a missing
    // one lies in the shared temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime + QLatin1Char('/') + LockName;
    const QString cache = CacheLockFolder();
    if (IsPrivateFolder(cache)) return cache + QLatin1Char('/') + LockName;
    return QString();
}

bool clsSingleInstance::Acquire(const QString& lockPath) {
    m_lock.reset();
    // The lock reader follows links, reads whole lines and opens a FIFO for
    // writing: it only ever meets a small file of this user. The name it
    // takes while it removes a stale lock is guarded too.
    if (lockPath.isEmpty() || !IsPrivateFolder(QFileInfo(lockPath).path()) ||
        !ClearLockName(lockPath) || !ClearLockName(lockPath + QStringLiteral(".rmlock")))
        return true;
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: a game may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) return true;
    if (m_lock->error() == QLockFile::LockFailedError) {
        if (HeldByLiveCopy(*m_lock)) {
            m_lock.reset();
            return false;
        }
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) return true;
    }
    // No lock can be made here (no folder, a full disk, something that is not
    // a file in the way): start without one.
    m_lock.reset();
    return true;
}
