// Times sounds from the moment they are asked for to their first sample at
// an audio server's sink, as recorded from the sink's monitor (bench/sound.sh).
//
//   bench_sound_watch paplay FILE                one paplay process of FILE
//   bench_sound_watch way qt|stream FILE N       N plays of FILE through one
//       output kept open: a Qt audio sink in push mode, or the game's own stream
//   bench_sound_watch game LATER -- program...   starts the game, clicks New,
//       then BET once (the first sound) and LATER times more, through XTEST
//
// Prints one line per sound: "<what> <ms>", "<what> late <ms>" (after more
// than a second) or "<what> lost" (no sample within three seconds). The monitor is the default
// sink's; PULSE_SERVER says where.
#include "media/soundplugin/PulseSoundStream.h"
#include "media/soundplugin/WaveFile.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The sink's monitor, recorded in fragments of 2 ms; a sample is dated by
// the arrival of its fragment. The server's sink renders in real time
// (bench/sound.sh gives it no rewinds), so this is when the sink played it,
// plus the same small delay for every program measured.
class Monitor {
  public:
    // The client library's thread is stopped before the state its callbacks use goes.
    ~Monitor() {
        if (!m_loop) return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_stream) pa_stream_unref(m_stream);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_loop);
    }

    bool Start() {
        m_loop = pa_threaded_mainloop_new();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "bench monitor");
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        pa_threaded_mainloop_start(m_loop);
        for (int i = 0; i < 500; ++i) {
            pa_threaded_mainloop_lock(m_loop);
            const pa_context_state_t s = pa_context_get_state(m_context);
            pa_threaded_mainloop_unlock(m_loop);
            if (s == PA_CONTEXT_READY) break;
            if (!PA_CONTEXT_IS_GOOD(s)) return false;
            std::this_thread::sleep_for(2ms);
        }
        pa_threaded_mainloop_lock(m_loop);
        const pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 1};
        m_stream = pa_stream_new(m_context, "monitor", &format, nullptr);
        pa_stream_set_read_callback(m_stream, &Monitor::Read, this);
        pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0,
                            static_cast<uint32_t>(pa_usec_to_bytes(2000, &format))};
        const int r = pa_stream_connect_record(m_stream, "@DEFAULT_MONITOR@", &attr,
                                               PA_STREAM_ADJUST_LATENCY);
        pa_threaded_mainloop_unlock(m_loop);
        if (r < 0) return false;
        std::this_thread::sleep_for(300ms); // recording settled
        return true;
    }

    // Waits for silence, then returns when the next sound's first sample
    // was recorded (or nothing after the timeout).
    void Arm() {
        while (Ms(Clock::now() - m_lastLoud.load()) < 60)
            std::this_thread::sleep_for(5ms);
        m_first = Clock::time_point{};
        m_armed = true;
    }
    // Goes on waiting for the same sound, without waiting for silence first.
    void Rearm() {
        m_first = Clock::time_point{};
        m_armed = true;
    }
    std::optional<Clock::time_point> WaitFirst(Clock::duration timeout) {
        const auto until = Clock::now() + timeout;
        while (Clock::now() < until) {
            if (!m_armed) return m_first.load();
            std::this_thread::sleep_for(1ms);
        }
        m_armed = false;
        return std::nullopt;
    }

  private:
    static void Read(pa_stream* s, size_t, void* self) {
        auto* me = static_cast<Monitor*>(self);
        const Clock::time_point now = Clock::now();
        const void* data;
        size_t bytes;
        while (pa_stream_peek(s, &data, &bytes) == 0 && bytes > 0) {
            const auto* v = static_cast<const int16_t*>(data);
            for (size_t i = 0; data && i < bytes / 2; ++i) {
                if (std::abs(v[i]) < 64) continue;
                me->m_lastLoud = now;
                if (me->m_armed) {
                    me->m_first = now;
                    me->m_armed = false;
                }
                break;
            }
            pa_stream_drop(s);
        }
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::atomic<Clock::time_point> m_lastLoud{Clock::time_point{}};
    std::atomic<Clock::time_point> m_first{Clock::time_point{}};
    std::atomic<bool> m_armed{false};
};

// A sound later than a second is reported "late" and timed all the same,
// up to three seconds; after that it is lost.
void Report(Monitor& monitor, const char* what, Clock::time_point asked) {
    std::optional<Clock::time_point> first = monitor.WaitFirst(1s);
    if (first) {
        std::printf("%s %.2f\n", what, Ms(*first - asked));
    } else {
        monitor.Rearm();
        first = monitor.WaitFirst(2s);
        if (first)
            std::printf("%s late %.2f\n", what, Ms(*first - asked));
        else
            std::printf("%s lost\n", what);
    }
    std::fflush(stdout);
}

int Paplay(Monitor& monitor, const char* file) {
    monitor.Arm();
    const Clock::time_point asked = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execlp("paplay", "paplay", file, static_cast<char*>(nullptr));
        _exit(127);
    }
    Report(monitor, "paplay", asked);
    int status = 0;
    waitpid(child, &status, 0);
    return 0;
}

int Way(Monitor& monitor, const std::string& way, const char* file, int plays, int argc,
        char** argv) {
    const auto samples = sound::ReadWaveFile(QString::fromLocal8Bit(file));
    if (!samples) return 1;
    QCoreApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char*>(samples->data()),
                           static_cast<qsizetype>(samples->size() * 2));
    const auto wait = [](Clock::duration d) {
        const auto until = Clock::now() + d;
        while (Clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(1ms);
        }
    };
    const std::string label = "way-" + way;
    if (way == "qt") {
        QAudioFormat format;
        format.setSampleRate(sound::StreamRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        QIODevice* io = sink.start();
        wait(300ms);
        for (int i = 0; i < plays; ++i) {
            monitor.Arm();
            const Clock::time_point asked = Clock::now();
            io->write(bytes);
            Report(monitor, label.c_str(), asked);
            wait(150ms);
        }
        sink.stop();
    } else {
        sound::PulseSoundStream stream;
        wait(300ms);
        const auto shared = std::make_shared<const sound::Samples>(*samples);
        for (int i = 0; i < plays; ++i) {
            monitor.Arm();
            const Clock::time_point asked = Clock::now();
            stream.PlayNow(shared);
            Report(monitor, label.c_str(), asked);
            wait(150ms);
        }
    }
    return 0;
}

// The game's table: the top-level window of its size.
bool FindTable(xcb_connection_t* c, xcb_window_t root, int16_t& x, int16_t& y) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return false;
    bool found = false;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, kids[i]), nullptr);
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && g->width == 663 &&
            g->height == 478) {
            x = g->x;
            y = g->y;
            found = true;
        }
        free(a);
        free(g);
    }
    free(tree);
    return found;
}

void Click(xcb_connection_t* c, xcb_window_t root, int x, int y) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
}

int Game(Monitor& monitor, int later, char** program) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    int err[2];
    if (pipe(err) < 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(err[1], 2);
        close(err[0]);
        setenv("QUINTALOR_TIMESTAMPS", "1", 1);
        execvp(program[0], program);
        _exit(127);
    }
    close(err[1]);
    // Start-up is done when the game says so.
    std::string text;
    char buffer[512];
    while (text.find("start-up done") == std::string::npos) {
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    int16_t x = 0, y = 0;
    for (int i = 0; i < 100 && !FindTable(c, root, x, y); ++i)
        std::this_thread::sleep_for(10ms);
    // New clears the cards with pauses between them, and a click while it
    // runs is ignored, as the table ignores every click while it is busy:
    // BET comes when it is surely done, even on a loaded machine.
    Click(c, root, x + 624, y + 38); // New
    std::this_thread::sleep_for(1500ms);
    for (int i = 0; i <= later; ++i) {
        monitor.Arm();
        const Clock::time_point asked = Clock::now();
        Click(c, root, x + 522, y + 454); // BET
        Report(monitor, i == 0 ? "first" : "later", asked);
        std::this_thread::sleep_for(250ms);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(err[0]);
    xcb_disconnect(c);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: see the head of sound_watch.cpp\n");
        return 2;
    }
    Monitor monitor;
    if (!monitor.Start()) {
        std::fprintf(stderr, "no audio server\n");
        return 1;
    }
    const std::string mode = argv[1];
    if (mode == "paplay") return Paplay(monitor, argv[2]);
    if (mode == "way" && argc >= 5)
        return Way(monitor, argv[2], argv[3], std::atoi(argv[4]), argc, argv);
    if (mode == "game" && argc >= 5 && std::string(argv[3]) == "--")
        return Game(monitor, std::atoi(argv[2]), argv + 4);
    return 2;
}
