#pragma once
// What the benchmarks that watch an X server for a program's paints share:
// the clock, a connection that hears of every top-level window as it is
// made (so its first paint cannot slip past unseen), the program started
// under it, and the keycode of a key the server's keyboard map has.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A connection to the display that hears of the root's new windows, with the
// DAMAGE extension ready.
struct Watch {
    xcb_connection_t* c = nullptr;
    const xcb_query_extension_reply_t* damage = nullptr;
    xcb_screen_t* screen = nullptr;
};

// False, with the reason on stderr, without a display or its DAMAGE extension.
inline bool OpenWatch(Watch& w) {
    w.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(w.c)) {
        std::fprintf(stderr, "no X display\n");
        return false;
    }
    w.damage = xcb_get_extension_data(w.c, &xcb_damage_id);
    if (!w.damage || !w.damage->present) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return false;
    }
    free(xcb_damage_query_version_reply(w.c, xcb_damage_query_version(w.c, 1, 1), nullptr));
    w.screen = xcb_setup_roots_iterator(xcb_get_setup(w.c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(w.c, w.screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(w.c);
    // A round trip: the select is in place before the program starts.
    free(xcb_get_input_focus_reply(w.c, xcb_get_input_focus(w.c), nullptr));
    return true;
}

// The program in argv, started in a process of its own.
inline pid_t Start(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror("exec");
        _exit(127);
    }
    return child;
}

// The keycode of a keysym in the server's keyboard map; 0 when it has none.
inline xcb_keycode_t KeycodeOf(xcb_connection_t* c, xcb_keysym_t wanted) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && !code; ++k)
        for (int s = 0; s < map->keysyms_per_keycode; ++s)
            if (syms[k * map->keysyms_per_keycode + s] == wanted)
                code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
    free(map);
    return code;
}
