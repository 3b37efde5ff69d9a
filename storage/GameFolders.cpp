#include "storage/GameFolders.h"

#include "platform/Platform.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char StateSection[] = "File Dialogs";
constexpr char LastFolderKey[] = "Last Folder";
// Far above any real path.
constexpr qsizetype MaxStateBytes = 64 * 1024;

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The folder as stored in the state file's bytes: its name's bytes
// percent-encoded, so any name, blanks at its ends included, comes back exactly.
QString StoredFolder(const QByteArray& state) {
    const std::optional<QByteArray> stored = profile::FindValue(state, StateSection, LastFolderKey);
    if (!stored) return {};
    const QString folder = QFile::decodeName(QByteArray::fromPercentEncoding(*stored));
    return IsFolder(folder) && QDir::isAbsolutePath(folder) ? folder : QString();
}

// A link at the state file is no state of ours and is never followed: the
// file it points at is the player's.
RegularFileRead ReadState(const QString& path) {
    return ReadRegularFile(path, MaxStateBytes, LinkAtPath::NotFollowed);
}

QString LastFolder() {
    const RegularFileRead read = ReadState(GameFoldersStatePath());
    return read.IsRead() ? StoredFolder(read.bytes) : QString();
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

QString ProgramFolderForGames() {
    const QString program = platform::ProgramFolder();
    return PlayerCanKeepGamesIn(program) ? program : QString();
}

} // namespace

bool PlayerCanKeepGamesIn(const QString& folder) {
    struct stat st;
    const QByteArray name = QFile::encodeName(folder);
    return !name.isEmpty() && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && ::access(name.constData(), W_OK) == 0;
}

QString OpenDialogFolder() {
    QString folder = ProgramFolderForGames();
    if (folder.isEmpty()) folder = LastFolder();
    return folder.isEmpty() ? DocumentsFolder() : folder;
}

QString SaveDialogFolder() {
    QString folder = LastFolder();
    if (folder.isEmpty()) folder = ProgramFolderForGames();
    return folder.isEmpty() ? DocumentsFolder() : folder;
}

void RememberGameFolder(const QString& gamePath) {
    const QString folder = QFileInfo(gamePath).absolutePath();
    if (!IsFolder(folder)) return;
    const QString statePath = GameFoldersStatePath();
    const RegularFileRead read = ReadState(statePath);
    if (read.IsRead() && folder == StoredFolder(read.bytes)) return;
    if (!QDir().mkpath(QFileInfo(statePath).path())) return;
    // Whatever else holds the name (a link, a FIFO, a file over the bound or
    // one that cannot be read) cannot be ours and gives way to a new state
    // file; a folder, which a file cannot replace, is set aside whole.
    const QFileInfo entry(statePath);
    if (entry.isDir() && !entry.isSymLink() &&
        RenameAside(statePath, QStringLiteral(".damaged")).isEmpty())
        return;
    const std::optional<QByteArray> updated = profile::WithValue(
        read.bytes, StateSection, LastFolderKey, QFile::encodeName(folder).toPercentEncoding("/"));
    if (updated) ReplaceFile(statePath, *updated, 0600, LinkAtPath::NotFollowed);
}

QString GameFoldersStatePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("state.ini"));
}
