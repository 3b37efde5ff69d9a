#pragma once
// The settings file in the grammar of Qt's native settings format, of which
// the game reads and writes texts only. Qt's own reader turns values that
// start with '@' into typed values ("@Variant(...)" deserialises whatever
// sizes it claims); this one never does: every value is the text Qt's
// grammar spells, with only the "@@" escape of a text that starts with '@'
// undone. Written back, the file looks as Qt writes it: sections and keys in
// the order of their names, keys escaped ("Start%20Credit"), texts quoted and
// escaped as Qt does, so a file written by either reads the same in both.
// Keys the game does not write keep their value's spelling as it stands,
// unless it is one that would have the file set aside as damaged.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace platform {

class SettingsText {
  public:
    static SettingsText Parse(const QByteArray& bytes);

    // The text under "Section/Key" (keys compare with case, as Qt's do on
    // this system); std::nullopt when the file has no such key.
    std::optional<QString> Value(const QString& key) const;
    void Set(const QString& key, const QString& text);

    QByteArray Serialise() const;

  private:
    struct Entry {
        QString text;
        // The value as the file spells it, written back unchanged while the
        // game has not set the key.
        std::optional<QByteArray> spelling;
    };
    std::map<QString, Entry> m_entries;
};

} // namespace platform
