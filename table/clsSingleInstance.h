#pragma once
// One running copy of the game: a lock file in a private folder of the
// player (the runtime folder, or one of their cache), never in a folder that
// others can write to. Only a lock held by a live copy of this program, run
// by this user on this host, stops a start. Any other lock (left by a crash,
// empty, garbled, from another host, naming a process that is now something
// else) is taken over; whatever stands at the lock's name that is no small
// file of this user (a FIFO, a link, a device, a huge file) is removed
// unread. Where no lock can be made at all the game starts without one: a
// second copy is the lesser harm than none.

#include <QLockFile>
#include <QString>
#include <memory>

class clsSingleInstance {
  public:
    // The lock file of the game: in the runtime folder when that is the
    // player's alone, else in a folder of theirs made for it in their cache
    // folder; the empty text when neither can be had.
    static QString DefaultLockPath();
    // False only when another live copy of the game holds the lock at
    // lockPath. A lock in a folder that is not private to this user is never
    // taken (nor anything there touched): the start goes on without one.
    bool Acquire(const QString& lockPath);
    // Whether this process holds the lock (a start without one is possible).
    bool Held() const { return m_lock != nullptr; }
    void Release() { m_lock.reset(); }

  private:
    std::unique_ptr<QLockFile> m_lock;
};
