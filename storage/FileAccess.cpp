#include "storage/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenNoInterrupt(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Temporary names: "." + target + ".quintalor-" + pid + "-" + 8 hex digits +
// ".tmp". Hidden, so they never show in a file dialog, and marked with the
// writer's process, so a leftover is known to be a crashed run's and not a
// write of a running one. The target part is cut so the name stays within
// the 255 bytes a file name may have.
constexpr qsizetype TargetBudget = 200;
constexpr char Marker[] = ".quintalor-";
constexpr char Extension[] = ".tmp";

QByteArray TemporaryPrefix(const QByteArray& target) {
    return '.' + target.left(TargetBudget) + Marker;
}

QByteArray TemporaryName(const QByteArray& target) {
    return TemporaryPrefix(target) + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0') +
           Extension;
}

// The process that wrote the temporary name, or 0 when name is not one of
// ours for target.
pid_t WriterOf(const QByteArray& name, const QByteArray& target) {
    const QByteArray prefix = TemporaryPrefix(target);
    if (!name.startsWith(prefix) || !name.endsWith(Extension)) return 0;
    const QByteArray middle =
        name.mid(prefix.size(), name.size() - prefix.size() - qsizetype(sizeof Extension - 1));
    const qsizetype dash = middle.indexOf('-');
    if (dash <= 0 || middle.size() - dash - 1 != 8) return 0;
    for (char c : middle.mid(dash + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
    const QByteArray digits = middle.left(dash);
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    bool ok = false;
    const qint64 pid = digits.toLongLong(&ok);
    return ok && pid > 0 && pid <= INT32_MAX ? pid_t(pid) : 0;
}

// No write lasts this long: a temporary file this old is a leftover even
// when its process number has been given to another process since.
constexpr time_t LeftoverAge = 60 * 60;

// Removes the temporary files of target that crashed runs left in the
// folder open as dirFd: regular files of this user whose writer is gone.
// Anything else of a similar name is not the program's and stays.
void RemoveLeftovers(int dirFd, const QByteArray& target) {
    const int scanFd = ::dup(dirFd);
    if (scanFd < 0) return;
    DIR* dir = ::fdopendir(scanFd);
    if (!dir) {
        ::close(scanFd);
        return;
    }
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const pid_t writer = WriterOf(name, target);
        if (writer == 0) continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const bool writerGone = writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH);
        if (writerGone || now - st.st_mtime > LeftoverAge) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

RegularFileRead ReadRegularFile(const QString& path, qsizetype maxBytes, LinkAtPath links) {
    RegularFileRead result;
    const QByteArray name = QFile::encodeName(path);
    auto failed = [&](RegularFileRead::Status status) {
        result.status = status;
        result.bytes.clear();
        return result;
    };
    auto missingOr = [&](int error) {
        return failed(error == ENOENT || error == ENOTDIR ? RegularFileRead::Missing
                                                          : RegularFileRead::Unreadable);
    };
    if (name.isEmpty()) return failed(RegularFileRead::Missing);

    // Checked before opening: opening a device may already act on it.
    const bool follow = links == LinkAtPath::Followed;
    struct stat st;
    if ((follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return missingOr(errno);
    if (!S_ISREG(st.st_mode)) return failed(RegularFileRead::NotRegular);
    if (st.st_size > maxBytes) return failed(RegularFileRead::TooLarge);

    // O_NONBLOCK: a FIFO swapped in after the check opens without waiting
    // for a writer, and the check on the descriptor refuses it.
    // O_NOFOLLOW: a link swapped in after the check fails to open.
    const int fd = OpenNoInterrupt(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                         (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return errno == ELOOP && !follow ? failed(RegularFileRead::NotRegular) : missingOr(errno);
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return failed(RegularFileRead::Unreadable);
    }
    if (!S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return failed(S_ISREG(st.st_mode) ? RegularFileRead::TooLarge
                                          : RegularFileRead::NotRegular);
    }

    // The file may grow while it is read: never more than the bound.
    result.bytes.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            if (got > maxBytes) break;
            result.bytes.resize(std::min(got + 64 * 1024, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(result.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return failed(RegularFileRead::Unreadable);
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) return failed(RegularFileRead::TooLarge);
    result.bytes.truncate(got);
    result.status = RegularFileRead::Read;
    return result;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, mode_t newFileMode,
                 LinkAtPath links) {
    const QFileInfo target(path);
    const bool follow = links == LinkAtPath::Followed;
    // A read-only file is kept as its owner asked.
    if ((follow || !target.isSymLink()) && target.exists() && !target.isWritable()) return false;
    const QFileInfo finalFile(
        follow && target.isSymLink() && target.exists() ? target.canonicalFilePath() : path);
    const QByteArray folder = QFile::encodeName(finalFile.absolutePath());
    const QByteArray fileName = QFile::encodeName(finalFile.fileName());
    if (fileName.isEmpty()) return false;

    const int dirFd = OpenNoInterrupt(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    RemoveLeftovers(dirFd, fileName);

    struct stat old;
    const bool replacing =
        ::fstatat(dirFd, fileName.constData(), &old, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISLNK(old.st_mode);
    if (replacing && S_ISDIR(old.st_mode)) {
        ::close(dirFd);
        return false;
    }

    // O_EXCL: a name that exists, a planted link included, is never opened;
    // another name is drawn instead.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName(fileName);
        do
            fd = ::openat(dirFd, temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        ::close(dirFd);
        return false;
    }
    bool ok = (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // A plain rename(), so that every replace passes through the one call.
    const QByteArray temporaryPath = folder + '/' + temporary;
    const QByteArray finalPath = folder + '/' + fileName;
    ok = ok && ::rename(temporaryPath.constData(), finalPath.constData()) == 0;
    if (!ok) {
        ::unlinkat(dirFd, temporary.constData(), 0);
        ::close(dirFd);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    ::fsync(dirFd);
    ::close(dirFd);
    return true;
}

QString RenameAside(const QString& path, const QString& suffix) {
    const QByteArray from = QFile::encodeName(path);
    if (from.isEmpty()) return {};
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path + suffix + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n));
        const QByteArray to = QFile::encodeName(aside);
        int done =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (done != 0 && errno == EINVAL) {
            // A file system without the flag: look first, at the risk of a race.
            struct stat st;
            if (::lstat(to.constData(), &st) == 0) continue;
            done = ::rename(from.constData(), to.constData());
        }
        if (done == 0) return aside;
        if (errno != EEXIST) return {};
    }
    return {};
}
