/*
 * Routes a sound by the stream's state: written when open, kept as the one pending sound while
 * opening, dropped once unavailable.
 */
#include "media/soundplugin/SoundStream.h"

namespace sound {

Sound SoundCache::Get(const QString& path) {
    Sound& sound = m_sounds[path];
    if (!sound) {
        if (auto samples = ReadWaveFile(path))
            sound = std::make_shared<const Samples>(std::move(*samples));
    }
    return sound;
}

void SoundStream::Play(Sound sound) {
    if (!sound) return;
    switch (m_state) {
    case State::Opening:
        // Only the last one: a later sound replaces an earlier one anyway.
        m_held = std::move(sound);
        break;
    case State::Open:
        Write(*sound);
        break;
    case State::Unavailable:
        break;
    }
}

void SoundStream::Opened() {
    if (m_state != State::Opening) return;
    m_state = State::Open;
    if (Sound held = std::move(m_held)) Write(*held);
}

// Unavailable is final: Opened acts only from Opening, so a late success changes nothing. The held
// sound is released too.
void SoundStream::Failed() {
    m_state = State::Unavailable;
    m_held.reset();
}

} // namespace sound
