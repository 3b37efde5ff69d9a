// Starts a program and reports when the X server first has pixels drawn into
// each of its top-level windows: the time from exec to the painted window,
// not to the window mapped. Damage objects are made as the windows are
// created, so the first paint cannot slip past unseen.
//
// Usage: bench_paint_watch [--stop-after MS] [--windows N] [--colours WxH] -- program [args...]
//   --windows N     stop watching after the first paint of N windows
//   --stop-after MS then end the program with SIGTERM MS later (programs that
//                   do not exit by themselves)
//   --colours WxH   at the first paint of a window of that size, also count
//                   the colours it shows then ("colours <n>" on its line): a
//                   first paint without the window's picture shows a few
// Each paint line also says how long the window had been mapped, unpainted,
// before it ("mapped <ms>"; the player sees an empty window that long).
// Prints one line per painted window ("paint <ms> <w>x<h>") and, once the
// program has ended, "peak-rss <KiB>" from the kernel's count for it.
#include "xcb_watch.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The distinct colours of a window's pixels as the server holds them now,
// every fourth pixel of every fourth row.
int CountColours(xcb_connection_t* c, xcb_drawable_t window, int width, int height) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), ~0u),
        nullptr);
    if (!image) return -1;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    std::set<uint32_t> colours;
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4)
            if (y * width + x < count) colours.insert(pixels[y * width + x] & 0xFFFFFF);
    free(image);
    return static_cast<int>(colours.size());
}

} // namespace

int main(int argc, char** argv) {
    int stopAfter = -1, windows = 1 << 30, first = 1;
    int colourWidth = -1, colourHeight = -1;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (a == "--stop-after" && first + 1 < argc)
            stopAfter = std::atoi(argv[++first]);
        else if (a == "--windows" && first + 1 < argc)
            windows = std::atoi(argv[++first]);
        else if (a == "--colours" && first + 1 < argc &&
                 std::sscanf(argv[++first], "%dx%d", &colourWidth, &colourHeight) == 2)
            ;
        else {
            std::fprintf(stderr, "usage: %s [--stop-after MS] [--windows N] -- program...\n",
                         argv[0]);
            return 2;
        }
    }
    if (first >= argc) return 2;

    Watch watch;
    if (!OpenWatch(watch)) return 1;
    xcb_connection_t* c = watch.c;
    const xcb_query_extension_reply_t* ext = watch.damage;
    const xcb_screen_t* screen = watch.screen;

    const Clock::time_point t0 = Clock::now();
    const pid_t child = Start(argv + first);

    std::set<xcb_window_t> painted;
    std::map<xcb_window_t, double> mappedAt;
    int status = 0;
    rusage usage{};
    bool exited = false;
    double stopAt = -1;
    const int fd = xcb_get_file_descriptor(c);
    while (!exited) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* cn = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (cn->parent == screen->root) {
                    xcb_damage_create(c, xcb_generate_id(c), cn->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* mn = reinterpret_cast<xcb_map_notify_event_t*>(e);
                mappedAt.emplace(mn->window, Since(t0));
            } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
                auto* dn = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (painted.insert(dn->drawable).second) {
                    const double now = Since(t0);
                    const auto mapped = mappedAt.find(dn->drawable);
                    std::printf("paint %.1f %dx%d mapped %.1f", now, dn->geometry.width,
                                dn->geometry.height,
                                mapped == mappedAt.end() ? 0.0 : now - mapped->second);
                    if (dn->geometry.width == colourWidth && dn->geometry.height == colourHeight)
                        std::printf(" colours %d",
                                    CountColours(c, dn->drawable, colourWidth, colourHeight));
                    std::printf("\n");
                    std::fflush(stdout);
                    if (static_cast<int>(painted.size()) >= windows && stopAfter >= 0 && stopAt < 0)
                        stopAt = Since(t0) + stopAfter;
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(c)) break;
        if (stopAt >= 0 && Since(t0) >= stopAt) {
            kill(child, SIGTERM);
            stopAt = 1e18;
        }
        if (wait4(child, &status, WNOHANG, &usage) == child) exited = true;
    }
    if (!exited) wait4(child, &status, 0, &usage);
    std::printf("peak-rss %ld\n", usage.ru_maxrss);
    xcb_disconnect(c);
    return 0;
}
