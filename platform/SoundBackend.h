#pragma once
// The sound library lives in a plugin beside the program that the desktop
// layer loads when the game first prepares or plays a wave sound: its
// libraries cost start-up time and memory, and a player with sounds off
// never needs them. The plugin opens its output as it loads.

#include <QString>
#include <QStringList>
#include <QtPlugin>

namespace platform {

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Decodes the wave files into memory, ahead of their first play.
    virtual void Prepare(const QStringList& paths) = 0;
    // Starts the wave file at once, stopping the sound still playing.
    virtual void Play(const QString& path) = 0;
};

// The plugin's file name, without the folder.
inline QString SoundPluginFileName() {
    return QStringLiteral("quintalor-sound.so");
}

} // namespace platform

#define QuintalorSoundBackend_iid "io.github.quintalor.Quintalor.SoundBackend/2"
Q_DECLARE_INTERFACE(platform::SoundBackend, QuintalorSoundBackend_iid)
