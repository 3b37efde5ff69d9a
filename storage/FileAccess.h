#pragma once
// Reading files that come from outside the program, and replacing files
// atomically.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Far above any file the game reads (its files are a few kilobytes): a
// larger one is no file of the game's.
inline constexpr qsizetype MaxOutsideFileBytes = 16 * 1024 * 1024;

// What a link at a path means to a read or a replace. The game's own state
// files are never links of its making: one there is not followed, so a file
// of the player's that it points at is never read as the game's nor written.
enum class LinkAtPath { Followed, NotFollowed };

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
// descriptor, so a file swapped in between is caught too. With
// LinkAtPath::NotFollowed a link is NotRegular.
RegularFileRead ReadRegularFile(const QString& path, qsizetype maxBytes = MaxOutsideFileBytes,
                                LinkAtPath links = LinkAtPath::Followed);

// Replaces the file at path with bytes: they go to a temporary file of a
// unique name beside the target, synced, then renamed over it, so a crash at
// any moment leaves the old file or the new one whole. A link at path is
// followed and its target replaced, or with LinkAtPath::NotFollowed replaced
// itself by the file (its target untouched). An existing file keeps its
// permissions; a new one, or one in the place of a link, gets newFileMode
// (less the umask). A read-only file is kept.
// Temporary files that crashed runs of the program left beside the target
// are removed. Returns whether the new bytes are in place.
bool ReplaceFile(const QString& path, const QByteArray& bytes, mode_t newFileMode = 0666,
                 LinkAtPath links = LinkAtPath::Followed);

// Renames the entry at path (a file, a link, a folder: whatever it is) to the
// first free name of path + suffix, path + suffix + "-2", ... beside it. A
// rename needs no space, so even on a full disk nothing is lost. The new
// path, or the empty text when nothing could be renamed.
QString RenameAside(const QString& path, const QString& suffix);
