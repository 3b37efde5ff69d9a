/*
 * Both methods share one cache, so a sound that Prepare decoded plays without another file read.
 */
#include "media/soundplugin/WaveSoundPlugin.h"

#include <QStringList>

void WaveSoundPlugin::Prepare(const QStringList& paths) {
    for (const QString& path : paths)
        m_sounds.Get(path);
}

void WaveSoundPlugin::Play(const QString& path) {
    m_stream.PlayNow(m_sounds.Get(path));
}
