#pragma once
// What the settings file must be before it is read. The game writes only
// plain text values into a file of a few hundred bytes: a FIFO, a device, a
// huge file or one with a value in the typed form of Qt's format ("@Rect(...)")
// is none of its own, and is set aside so the player can see what happened.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Far above anything the game writes.
constexpr qint64 MaxSettingsFileSize = 64 * 1024;

enum class SettingsFileState { Missing, Sound, Damaged };

// Never blocks: a FIFO, a device or a folder is Damaged without being read, and
// so is a file over MaxSettingsFileSize or one that holds a foreign value. A
// file that cannot be opened for another reason counts as Sound: the reader
// then finds nothing in it and gives the defaults. With text given, a Sound
// file read whole without an error leaves its bytes there.
SettingsFileState InspectSettingsFile(const QString& path,
                                      std::optional<QByteArray>* text = nullptr);

// Whether the text of a settings file holds a value Qt's reader would turn
// into something other than text, as it is spelt: an element starting with
// '@' that is not the "@@" escape of a text that starts with '@'. (Spelt
// otherwise, "\x40Rect(...)", it reads as text: the game's reader never makes
// typed values.)
bool HoldsForeignValue(const QByteArray& text);

// Renames path to a free name beside it ("Quintalor.conf.damaged", then
// ".damaged-2", ...), so that nothing of the player's is lost. The new path, or
// the empty text when it could not be renamed.
QString SetAsideSettingsFile(const QString& path);

} // namespace platform
