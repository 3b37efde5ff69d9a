#include "table/clsSingleInstance.h"

#include <QDir>
#include <QStandardPaths>

QString clsSingleInstance::DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/quintalor.lock");
}

bool clsSingleInstance::Acquire(const QString& lockPath) {
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: a game may run for days. A lock whose process is
    // gone is still recognised as stale and taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) return true;
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (m_lock->getLockInfo(&pid, &host, &app) && pid > 0 &&
            !QDir(QStringLiteral("/proc")).exists(QString::number(pid))) {
            if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) return true;
        }
    }
    m_lock.reset();
    return false;
}
