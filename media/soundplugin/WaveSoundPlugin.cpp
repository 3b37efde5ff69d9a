#include "media/soundplugin/WaveSoundPlugin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

WaveSoundPlugin::~WaveSoundPlugin() {
    // A sound still loading is read on Qt's loader thread, which must be done
    // with it before the application object goes: a program closed within
    // moments of its first sound waits for that (a small file, within a
    // second at the most).
    QElapsedTimer waited;
    waited.start();
    const auto loading = [this] {
        return std::any_of(m_effects.cbegin(), m_effects.cend(), [](const QSoundEffect* e) {
            return e->status() == QSoundEffect::Loading;
        });
    };
    while (loading() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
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
