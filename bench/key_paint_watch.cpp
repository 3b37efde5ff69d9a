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
#include <xcb/damage.h>
#include <xcb/xcb.h>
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

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The keycode of function key n in the server's keyboard map.
xcb_keycode_t FunctionKey(xcb_connection_t* c, int n) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    const xcb_keysym_t wanted = 0xFFBE + static_cast<xcb_keysym_t>(n - 1); // F1 is 0xFFBE
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && !code; ++k)
        for (int s = 0; s < map->keysyms_per_keycode; ++s)
            if (syms[k * map->keysyms_per_keycode + s] == wanted)
                code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
    free(map);
    return code;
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

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) return 1;
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const Clock::time_point t0 = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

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
