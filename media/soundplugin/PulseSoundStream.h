#pragma once
// The sound stream over a PulseAudio server (PipeWire's included), opened
// asynchronously on the client library's own thread.

#include "media/soundplugin/SoundStream.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace sound {

class PulseSoundStream final : public SoundStream {
  public:
    // Starts connecting at once; the stream opens in the background.
    PulseSoundStream();
    ~PulseSoundStream() override;
    PulseSoundStream(const PulseSoundStream&) = delete;
    PulseSoundStream& operator=(const PulseSoundStream&) = delete;

    // Play and CurrentState from the game's thread.
    void PlayNow(Sound sound);
    State StateNow();

  protected:
    void Write(const Samples& samples) override;

  private:
    static void ContextChanged(pa_context* context, void* self);
    static void StreamChanged(pa_stream* stream, void* self);
    void OpenStream();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    size_t m_lastWritten = 0; // samples, to overwrite what is left of it
};

} // namespace sound
