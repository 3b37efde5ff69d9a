#include "table/clsSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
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

} // namespace

QString clsSingleInstance::DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/quintalor.lock");
}

bool clsSingleInstance::Acquire(const QString& lockPath) {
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
