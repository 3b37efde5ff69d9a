#pragma once
// Reading files that come from outside the program, and replacing files
// atomically.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Far above any file the game reads (its files are a few kilobytes): a
// larger one is no file of the game's.
inline constexpr qsizetype MaxOutsideFileBytes = 16 * 1024 * 1024;

struct RegularFileRead {
    enum Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing of that name
        NotRegular, // a folder, a device, a FIFO, a socket
        TooLarge,   // more than the bound
        Unreadable, // no access, or an error while reading
    } status = Missing;
    QByteArray bytes;
    bool IsRead() const { return status == Read; }
};

// The bytes of the regular file at path (a link is followed to its file),
// read in one pass. Never blocks on a FIFO or a device and never reads one:
// the type is checked before the file is opened and again on the opened
// descriptor, so a file swapped in between is caught too.
RegularFileRead ReadRegularFile(const QString& path, qsizetype maxBytes = MaxOutsideFileBytes);

// Replaces the file at path with bytes: they go to a temporary file of a
// unique name beside the target, synced, then renamed over it, so a crash at
// any moment leaves the old file or the new one whole. A link at path is
// followed: its target is replaced. An existing file keeps its permissions;
// a new one gets newFileMode (less the umask). A read-only file is kept.
// Temporary files that crashed runs of the program left beside the target
// are removed. Returns whether the new bytes are in place.
bool ReplaceFile(const QString& path, const QByteArray& bytes, mode_t newFileMode = 0666);
