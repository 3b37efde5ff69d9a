#pragma once
// One running copy of the game: a lock file in the user's runtime folder.
// Only a lock held by a live copy of this program, run by this user on this
// host, stops a start. Any other lock (left by a crash, empty, garbled, from
// another host, naming a process that is now something else) is taken over,
// and where no lock can be made at all the game starts without one: a
// second copy is the lesser harm than none.

#include <QLockFile>
#include <QString>
#include <memory>

class clsSingleInstance {
  public:
    // The lock file of the game in the user's runtime folder.
    static QString DefaultLockPath();
    // False only when another live copy of the game holds the lock at lockPath.
    bool Acquire(const QString& lockPath);
    // Whether this process holds the lock (a start without one is possible).
    bool Held() const { return m_lock != nullptr; }
    void Release() { m_lock.reset(); }

  private:
    std::unique_ptr<QLockFile> m_lock;
};
