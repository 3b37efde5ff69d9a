// Presses keys in a program's window through XTEST and reports how long
// each takes until a window of a given size is painted (mapped, then its
// first damage): the time from a key that opens a window to the window on
// the screen (bench/startup.sh, the Advisor's F2).
//
// Usage: bench_key_paint_watch --size WxH --after WxH --press KEY@MS[,KEY@MS...] -- program...
//   --size WxH    the window whose paints are timed
//   --after WxH   the presses are timed from the first paint of this window
//   --press       F2@2000: F2 two seconds after that paint (function keys only)
// Prints "press <n> <ms>" for each press followed by a paint of the timed
// window before the next press, "press <n> none" otherwise, and ends the
// program with SIGTERM a second after the last press.
#include "xcb_watch.h"

#include <xcb/xtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The keycode of function key n in the server's keyboard map.
xcb_keycode_t FunctionKey(xcb_connection_t* c, int n) {
    return KeycodeOf(c, 0xFFBE + static_cast<xcb_keysym_t>(n - 1)); // F1 is 0xFFBE
}

struct Press {
    int key = 0;
    double at = 0; // ms after the first paint of the --after window
};

} // namespace

int main(int argc, char** argv) {
    int w = 0, h = 0, aw = 0, ah = 0, first = 1;
    std::vector<Press> presses;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (a == "--size" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d", &w, &h);
        else if (a == "--after" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d", &aw, &ah);
        else if (a == "--press" && first + 1 < argc) {
            std::stringstream list(argv[++first]);
            std::string item;
            while (std::getline(list, item, ',')) {
                Press p;
                if (std::sscanf(item.c_str(), "F%d@%lf", &p.key, &p.at) == 2) presses.push_back(p);
            }
        } else
            return 2;
    }
    if (first >= argc || presses.empty()) return 2;

    Watch watch;
    if (!OpenWatch(watch)) return 1;
    xcb_connection_t* c = watch.c;
    const xcb_query_extension_reply_t* ext = watch.damage;
    const xcb_screen_t* screen = watch.screen;

    const Clock::time_point t0 = Clock::now();
    const pid_t child = Start(argv + first);

    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    std::map<xcb_window_t, bool> unpainted; // mapped since its last counted paint
    double base = -1, stopAt = -1;
    size_t next = 0;
    int pending = -1; // the press waiting for its paint
    double pressedAt = 0;
    const int fd = xcb_get_file_descriptor(c);
    int status = 0;
    bool exited = false;
    while (!exited) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 1);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* cn = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (cn->parent == screen->root) {
                    const xcb_damage_damage_t d = xcb_generate_id(c);
                    xcb_damage_create(c, d, cn->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[cn->window] = d;
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* mn = reinterpret_cast<xcb_map_notify_event_t*>(e);
                unpainted[mn->window] = true;
            } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
                auto* dn = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                // Rearmed, so that the next paint reports again.
                xcb_damage_subtract(c, dn->damage, XCB_NONE, XCB_NONE);
                xcb_flush(c);
                const bool fresh = unpainted[dn->drawable];
                unpainted[dn->drawable] = false;
                if (fresh && dn->geometry.width == aw && dn->geometry.height == ah && base < 0)
                    base = Since(t0);
                if (fresh && dn->geometry.width == w && dn->geometry.height == h && pending >= 0) {
                    std::printf("press %d %.1f\n", pending + 1, Since(t0) - pressedAt);
                    std::fflush(stdout);
                    pending = -1;
                }
            }
            free(e);
        }
        if (base >= 0 && next < presses.size() && Since(t0) >= base + presses[next].at) {
            if (pending >= 0) std::printf("press %d none\n", pending + 1);
            const xcb_keycode_t key = FunctionKey(c, presses[next].key);
            xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            pressedAt = Since(t0);
            pending = static_cast<int>(next);
            if (++next == presses.size()) stopAt = pressedAt + 1000;
        }
        if (stopAt >= 0 && Since(t0) >= stopAt) {
            if (pending >= 0) std::printf("press %d none\n", pending + 1);
            pending = -1;
            kill(child, SIGTERM);
            stopAt = 1e18;
        }
        if (waitpid(child, &status, WNOHANG) == child) exited = true;
    }
    xcb_disconnect(c);
    return 0;
}
