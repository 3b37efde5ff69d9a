#include "storage/mdlAPI.h"

#include "platform/Platform.h"
#include "storage/AnsiCodePage.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"

#include <QComboBox>
#include <QListWidget>

namespace {
// The service's buffer holds 255 characters with the end mark.
constexpr qsizetype MaxValueLength = 254;
} // namespace

clsProfileFile::clsProfileFile(const QString& path) : m_path(path) {
    RegularFileRead read = ReadRegularFile(path);
    if (read.IsRead())
        m_bytes = std::move(read.bytes);
    else if (read.status == RegularFileRead::Missing)
        m_bytes = QByteArray();
}

// The path is used as given: file names on this system are not limited to
// the code page, and converting them would make such files unreachable.
QString clsProfileFile::ReadString(const QString& section, const QString& key,
                                   const QString& defaultValue) const {
    std::optional<QByteArray> value;
    if (m_bytes) value = profile::FindValue(*m_bytes, ToAnsi(section), ToAnsi(key));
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

void clsProfileFile::WriteStrings(const QString& section,
                                  const QList<std::pair<QString, QString>>& keyValues) {
    if (!m_bytes) return; // never replace a file we could not read
    QByteArray file = *m_bytes;
    const QByteArray ansiSection = ToAnsi(section);
    bool changed = false;
    for (const auto& [key, value] : keyValues) {
        if (auto updated = profile::WithValue(file, ansiSection, ToAnsi(key), ToAnsi(value))) {
            file = std::move(*updated);
            changed = true;
        }
    }
    if (changed && ReplaceFile(m_path, file)) m_bytes = std::move(file);
}

QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& path) {
    return clsProfileFile(path).ReadString(section, key, defaultValue);
}

void WriteIniString(const QString& section, const QString& key, const QString& value,
                    const QString& path) {
    WriteIniStrings(section, {{key, value}}, path);
}

void WriteIniStrings(const QString& section, const QList<std::pair<QString, QString>>& keyValues,
                     const QString& path) {
    clsProfileFile(path).WriteStrings(section, keyValues);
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
