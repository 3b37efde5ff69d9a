#include "media/soundplugin/WaveSoundPlugin.h"

#include <QSoundEffect>
#include <QUrl>

WaveSoundPlugin::~WaveSoundPlugin() {
    qDeleteAll(m_effects);
}

void WaveSoundPlugin::Play(const QString& path) {
    QSoundEffect*& effect = m_effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (m_playing && m_playing != effect) m_playing->stop();
    m_playing = effect;
    effect->play();
}
