#pragma once
// The one output stream every sound goes through, kept open while the game
// runs, and the decoded sounds it plays. A sound asked for while the stream
// is still opening is held and starts the moment it is open; once the
// stream is known to be unavailable (no audio server) every sound is
// silence, and nothing is tried again.

#include "media/soundplugin/WaveFile.h"

#include <QHash>
#include <QString>
#include <memory>

namespace sound {

using Sound = std::shared_ptr<const Samples>;

// Decoded sounds by file path, each file read once.
class SoundCache {
  public:
    // Nothing when the file does not decode (it is then read again when next asked for).
    Sound Get(const QString& path);

  private:
    QHash<QString, Sound> m_sounds; // the sounds themselves stay put: shared, never moved
};

// What happens to a sound between the game asking for it and the stream.
// The stream's own implementation calls Opened or Failed as it learns
// its state, and provides Write; the owner serialises every call.
class SoundStream {
  public:
    enum class State { Opening, Open, Unavailable };

    virtual ~SoundStream() = default;
    // Starts sound at once, replacing the sound still playing.
    void Play(Sound sound);
    State CurrentState() const { return m_state; }

  protected:
    void Opened();
    void Failed();
    // Puts samples into the stream to play now, in place of anything queued.
    virtual void Write(const Samples& samples) = 0;

  private:
    State m_state = State::Opening;
    Sound m_held; // asked for while opening
};

} // namespace sound
