#include "platform/SettingsFile.h"

#include "storage/FileAccess.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// One value, up to the end of its line: elements are separated by commas
// outside double quotes; a backslash escapes the next character.
bool ValueHoldsForeignElement(const char* p, const char* end) {
    bool quoted = false;
    bool atElementStart = true;
    for (; p < end; ++p) {
        const char c = *p;
        if (atElementStart) {
            if (IsBlank(c)) continue;
            if (c == '"' && !quoted) {
                quoted = true;
                continue;
            }
            atElementStart = false;
            if (c == '@' && (p + 1 == end || p[1] != '@')) return true;
        }
        if (c == '\\') {
            ++p;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            atElementStart = true;
        }
    }
    return false;
}

} // namespace

bool HoldsForeignValue(const QByteArray& text) {
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        const char* q = p;
        while (q < lineEnd && IsBlank(*q))
            ++q;
        // Sections and comments hold no values; a line without '=' is taken
        // whole, which also covers the continuation of a value.
        if (q < lineEnd && *q != '[' && *q != ';' && *q != '#') {
            const char* value = q;
            while (value < lineEnd && *value != '=')
                ++value;
            value = value < lineEnd ? value + 1 : q;
            if (ValueHoldsForeignElement(value, lineEnd)) return true;
        }
        p = lineEnd + 1;
    }
    return false;
}

SettingsFileState InspectSettingsFile(const QString& path, std::optional<QByteArray>* text) {
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return SettingsFileState::Missing;
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return SettingsFileState::Damaged;
        return SettingsFileState::Sound;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return SettingsFileState::Sound;
    if (!S_ISREG(st.st_mode) || st.st_size > MaxSettingsFileSize) return SettingsFileState::Damaged;

    // One byte more than the bound shows a file that grew since fstat.
    QByteArray bytes(MaxSettingsFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    bool readFailed = false;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        readFailed = n < 0;
        if (n <= 0) break;
        got += n;
    }
    if (got > MaxSettingsFileSize) return SettingsFileState::Damaged;
    bytes.truncate(got);
    if (HoldsForeignValue(bytes)) return SettingsFileState::Damaged;
    if (text && !readFailed) *text = std::move(bytes);
    return SettingsFileState::Sound;
}

QString SetAsideSettingsFile(const QString& path) {
    const QString target = RenameAside(path, QStringLiteral(".damaged"));
    if (target.isEmpty()) return target;
    // It may hold the password hash.
    const QByteArray to = QFile::encodeName(target);
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::chmod(to.constData(), 0600);
    return target;
}

} // namespace platform
