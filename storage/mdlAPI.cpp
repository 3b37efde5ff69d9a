#include "storage/mdlAPI.h"

#include "platform/Platform.h"
#include "storage/AnsiCodePage.h"
#include "storage/ProfileFile.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The service's buffer holds 255 characters with the end mark.
constexpr qsizetype MaxValueLength = 254;

// The file's bytes; std::nullopt when it exists but cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}
// The new bytes go to one temporary file beside the target, synced, then
// renamed over it: a crash leaves the old file or the new one, never half of
// one. The temporary name is fixed, so a crash leaves at most this one file
// behind, and the next write reuses it.
void ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // A read-only file is kept as its owner asked.
    if (target.exists() && !target.isWritable()) return;
    const QString finalPath =
        target.isSymLink() && target.exists() ? target.canonicalFilePath() : path;
    const QString temporary = finalPath + QStringLiteral(".tmp");
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    if (target.exists()) out.setPermissions(QFileInfo(finalPath).permissions());
    bool ok = out.write(bytes) == bytes.size() && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    ok = ok && ::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(finalPath).constData()) == 0;
    if (!ok) {
        QFile::remove(temporary);
        return;
    }
    // The rename itself reaches the disk with the folder's entry.
    const int folder = ::open(QFile::encodeName(QFileInfo(finalPath).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

// The path is used as given: file names on this system are not limited to
// the code page, and converting them would make such files unreachable.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& path) {
    std::optional<QByteArray> value;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        value = profile::FindValue(file.readAll(), ToAnsi(section), ToAnsi(key));
    QByteArray result;
    if (value) {
        result = *value;
    } else {
        result = ToAnsi(defaultValue);
        while (result.endsWith(' '))
            result.chop(1);
    }
    return FromAnsi(QByteArrayView(result).first(std::min(result.size(), MaxValueLength)));
}

void WriteIniString(const QString& section, const QString& key, const QString& value,
                    const QString& path) {
    WriteIniStrings(section, {{key, value}}, path);
}

void WriteIniStrings(const QString& section, const QList<std::pair<QString, QString>>& keyValues,
                     const QString& path) {
    std::optional<QByteArray> file = ReadWholeFile(path);
    if (!file) return; // never replace a file we could not read
    const QByteArray ansiSection = ToAnsi(section);
    bool changed = false;
    for (const auto& [key, value] : keyValues) {
        if (auto updated = profile::WithValue(*file, ansiSection, ToAnsi(key), ToAnsi(value))) {
            file = std::move(updated);
            changed = true;
        }
    }
    if (changed) ReplaceFile(path, *file);
}

int16_t SelectListItem(QWidget* control, const QString& text) {
    auto firstMatch = [&](int count, auto textAt) -> int {
        for (int i = 0; i < count && i <= INT16_MAX; ++i)
            if (textAt(i).startsWith(text, Qt::CaseInsensitive)) return i;
        return -1;
    };
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int i = firstMatch(combo->count(), [&](int r) { return combo->itemText(r); });
        if (i >= 0) combo->setCurrentIndex(i);
        return static_cast<int16_t>(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const int i = firstMatch(list->count(), [&](int r) { return list->item(r)->text(); });
        if (i >= 0) list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        return static_cast<int16_t>(i);
    }
    return -1;
}

bool SetTopMost(QWidget* window, bool topMost) {
    if (!window) return false;
    // Changing the flags hides a shown window; show it again in place.
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (wasVisible) window->show();
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost;
}

void OpenDocument(QWidget* owner, const QString& path) {
    platform::Platform::Current().OpenDocument(owner, path);
}
