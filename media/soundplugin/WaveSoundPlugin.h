#pragma once
// The wave sounds over Qt Multimedia, one effect per file.

#include "platform/SoundBackend.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

class WaveSoundPlugin : public QObject, public platform::SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuintalorSoundBackend_iid)
    Q_INTERFACES(platform::SoundBackend)
  public:
    ~WaveSoundPlugin() override;
    void Play(const QString& path) override;

  private:
    // Loaded once each; the last one started is the one playing.
    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_playing = nullptr;
};
