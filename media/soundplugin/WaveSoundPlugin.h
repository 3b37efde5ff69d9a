#pragma once
// The wave sounds through one stream to the audio server, opened when the
// plugin loads and kept open while the game runs; every sound decoded in
// memory.

#include "media/soundplugin/PulseSoundStream.h"
#include "media/soundplugin/SoundStream.h"
#include "platform/SoundBackend.h"

#include <QObject>

class WaveSoundPlugin : public QObject, public platform::SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuintalorSoundBackend_iid)
    Q_INTERFACES(platform::SoundBackend)
  public:
    void Prepare(const QStringList& paths) override;
    void Play(const QString& path) override;

  private:
    sound::PulseSoundStream m_stream;
    sound::SoundCache m_sounds;
};
