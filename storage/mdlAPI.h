#pragma once
// Profile files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The value of key in section of the profile file at path, or defaultValue
// (its trailing blanks removed) when the file, section or key is missing.
// At most 254 characters. Never fails, whatever the file holds.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& path);
// Sets key in section, creating file, section and key as needed; every other
// line of the file stays byte for byte. Atomic: a crash leaves the old file
// whole. Reports nothing; a value holding CR or LF is refused.
void WriteIniString(const QString& section, const QString& key, const QString& value,
                    const QString& path);
// Several keys of one section set in one atomic replace, as WriteIniString
// would set them one after the other: a crash leaves all of them old or all
// new. A pair WriteIniString would refuse is skipped.
void WriteIniStrings(const QString& section, const QList<std::pair<QString, QString>>& keyValues,
                     const QString& path);

// A profile file read once (ReadRegularFile: regular files within the bound
// only), for any number of lookups and one write, with the rules of
// ReadIniString and WriteIniStrings. A file that cannot be read reads as a
// missing one and is never written.
class clsProfileFile {
  public:
    explicit clsProfileFile(const QString& path);
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Sets the keys in the bytes as read and replaces the file with them.
    void WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& keyValues);

  private:
    QString m_path;
    std::optional<QByteArray> m_bytes; // std::nullopt: there but not readable
};
