#include "storage/mdlAPI.h"

#include "storage/AnsiCodePage.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"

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
