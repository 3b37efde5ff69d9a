#include "media/soundplugin/PulseSoundStream.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <vector>

namespace sound {

namespace {

// Holds the client library's lock: its thread runs the callbacks under it.
class Locked {
  public:
    explicit Locked(pa_threaded_mainloop* loop) : m_loop(loop) {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }

  private:
    pa_threaded_mainloop* m_loop;
};

} // namespace

PulseSoundStream::PulseSoundStream() {
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        Failed();
        return;
    }
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Quintalor");
    if (!m_context) {
        Failed();
        return;
    }
    pa_context_set_state_callback(m_context, &PulseSoundStream::ContextChanged, this);
    // Never starts a server of its own: without one the game is silent.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_loop) < 0)
        Failed();
}

PulseSoundStream::~PulseSoundStream() {
    if (m_loop) {
        {
            Locked lock(m_loop);
            if (m_stream) {
                pa_stream_set_state_callback(m_stream, nullptr, nullptr);
                pa_stream_disconnect(m_stream);
                pa_stream_unref(m_stream);
            }
            if (m_context) {
                pa_context_set_state_callback(m_context, nullptr, nullptr);
                pa_context_disconnect(m_context);
            }
        }
        // The thread is joined here, before anything it used goes.
        pa_threaded_mainloop_stop(m_loop);
    }
    if (m_context) pa_context_unref(m_context);
    if (m_loop) pa_threaded_mainloop_free(m_loop);
}

void PulseSoundStream::PlayNow(Sound sound) {
    if (!m_loop) return;
    Locked lock(m_loop);
    Play(std::move(sound));
}

SoundStream::State PulseSoundStream::StateNow() {
    if (!m_loop) return CurrentState();
    Locked lock(m_loop);
    return CurrentState();
}

void PulseSoundStream::ContextChanged(pa_context* context, void* self) {
    auto* me = static_cast<PulseSoundStream*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        me->OpenStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        me->Failed();
        break;
    default:
        break;
    }
}

void PulseSoundStream::StreamChanged(pa_stream* stream, void* self) {
    auto* me = static_cast<PulseSoundStream*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        me->Opened();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        me->Failed();
        break;
    default:
        break;
    }
}

void PulseSoundStream::OpenStream() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, StreamRate, 1};
    m_stream = pa_stream_new(m_context, "Sound effects", &format, nullptr);
    if (!m_stream) {
        Failed();
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseSoundStream::StreamChanged, this);
    // A sound is written whole, in one piece, and plays from its first
    // sample: the server waits for no more than one frame before it starts,
    // and an empty stream between sounds just stops, waking no one.
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(-1);
    attr.prebuf = static_cast<uint32_t>(pa_frame_size(&format));
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) <
        0)
        Failed();
}

void PulseSoundStream::Write(const Samples& samples) {
    // Written where the server reads now, over what is left of the last
    // sound: the new one replaces it from this moment, and silence covers
    // the rest of an older, longer one.
    std::vector<int16_t> data(std::max(samples.size(), m_lastWritten), 0);
    std::copy(samples.begin(), samples.end(), data.begin());
    m_lastWritten = samples.size();
    if (pa_stream_write(m_stream, data.data(), data.size() * sizeof(int16_t), nullptr, 0,
                        PA_SEEK_RELATIVE_ON_READ) < 0)
        Failed();
}

} // namespace sound
