#pragma once
// The sound library lives in a plugin beside the program that the desktop
// layer loads when the first wave sound plays: its libraries cost start-up
// time and memory, and a player with sounds off never needs them.

#include <QString>
#include <QtPlugin>

namespace platform {

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Starts the wave file asynchronously, stopping the sound still playing.
    virtual void Play(const QString& path) = 0;
};

// The plugin's file name, without the folder.
inline QString SoundPluginFileName() {
    return QStringLiteral("quintalor-sound.so");
}

} // namespace platform

#define QuintalorSoundBackend_iid "io.github.quintalor.Quintalor.SoundBackend/1"
Q_DECLARE_INTERFACE(platform::SoundBackend, QuintalorSoundBackend_iid)
