#pragma once
// One running copy of the game: a lock file in the user's runtime folder.
// A lock left by a run that crashed names a process that is gone, and the
// next start takes it over.

#include <QLockFile>
#include <QString>
#include <memory>

class clsSingleInstance {
  public:
    // The lock file of the game in the user's runtime folder.
    static QString DefaultLockPath();
    // True when this process now holds the lock at lockPath.
    bool Acquire(const QString& lockPath);

  private:
    std::unique_ptr<QLockFile> m_lock;
};
