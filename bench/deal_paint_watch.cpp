// Presses keys in a program's window through XTEST and times the paints that
// follow the last of them: when a given rectangle of one window was last
// painted, and when another window was last painted, within a second; and
// the processor time the program used in that second. For bench/startup.sh:
// the fifth card of a deal on the table, and the Advisor beside it.
//
// Usage: bench_deal_paint_watch --after WxH --rect WxH:X,Y,W,H --window WxH
//            --press KEY@MS[,KEY@MS...] -- program...
//   --after WxH   the presses are timed from the first paint of this window
//   --rect        the rectangle X,Y,W,H of the window of size WxH whose
//                 paints are timed (a paint inside it counts)
//   --window WxH  the other window whose paints are timed
//   --press       F2@1800,n@2600,Return@3400: keys by their X names (F1..F12,
//                 Return, or a lower-case letter), each that long after the
//                 first paint of the --after window
//   --verbose     also every rectangle painted after the last press
// Prints, for the last press, "rect <ms>" (the last paint inside the
// rectangle within the second after it), "next <ms>" (the first paint of the
// rectangle's window after that one, outside the rectangle), "window <ms>"
// (the last paint of the other window in that second), "first <ms>" (its
// first paint after the "next" one; "none" for a paint that did not come)
// and "cpu <ms>", then ends the program with SIGTERM.
#include "xcb_watch.h"

#include <xcb/xtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

xcb_keysym_t KeysymOf(const std::string& name) {
    if (name == "Return") return 0xFF0D;
    if (name.size() > 1 && name[0] == 'F')
        return 0xFFBE + xcb_keysym_t(std::atoi(name.c_str() + 1) - 1);
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return xcb_keysym_t(name[0]);
    return 0;
}

// The processor time of all a process's threads so far, in milliseconds
// (the scheduler's count, finer than the clock ticks of its stat line).
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* d = readdir(dir)) {
            if (d->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + d->d_name + "/schedstat");
            unsigned long long ns = 0;
            if (stat >> ns) total += double(ns) / 1e6;
        }
        closedir(dir);
    }
    return total;
}

struct Press {
    xcb_keysym_t key = 0;
    double at = 0;
};

} // namespace

int main(int argc, char** argv) {
    int aw = 0, ah = 0, rw = 0, rh = 0, rx = 0, ry = 0, rrw = 0, rrh = 0, ww = 0, wh = 0;
    int first = 1;
    bool verbose = false;
    std::vector<Press> presses;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (a == "--after" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d", &aw, &ah);
        else if (a == "--rect" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d:%d,%d,%d,%d", &rw, &rh, &rx, &ry, &rrw, &rrh);
        else if (a == "--window" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d", &ww, &wh);
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--press" && first + 1 < argc) {
            std::stringstream list(argv[++first]);
            std::string item;
            while (std::getline(list, item, ',')) {
                const size_t at = item.find('@');
                if (at == std::string::npos) return 2;
                Press p{KeysymOf(item.substr(0, at)), std::atof(item.c_str() + at + 1)};
                if (!p.key) return 2;
                presses.push_back(p);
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

    // Every rectangle painted is reported: the card's own paint is told
    // apart from a larger one that covers it.
    double base = -1, lastAt = -1, cpuAt = 0, windowPaint = -1, stopAt = -1;
    // The paints of the rectangle's window after the last press: when, and
    // whether inside the rectangle.
    std::vector<std::pair<double, bool>> paints;
    std::vector<double> windowPaints;
    size_t next = 0;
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
                    xcb_damage_create(c, xcb_generate_id(c), cn->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(c);
                }
            } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
                auto* dn = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                const double now = Since(t0);
                const int gw = dn->geometry.width, gh = dn->geometry.height;
                if (gw == aw && gh == ah && base < 0) base = now;
                if (lastAt >= 0 && now - lastAt <= 1000) {
                    const xcb_rectangle_t& r = dn->area;
                    if (verbose)
                        std::printf("damage %.1f %dx%d %d,%d,%d,%d\n", now - lastAt, gw, gh, r.x,
                                    r.y, r.width, r.height);
                    if (gw == rw && gh == rh)
                        paints.emplace_back(now - lastAt, r.x >= rx && r.y >= ry &&
                                                              r.x + r.width <= rx + rrw &&
                                                              r.y + r.height <= ry + rrh);
                    if (gw == ww && gh == wh) {
                        windowPaint = now - lastAt;
                        windowPaints.push_back(windowPaint);
                    }
                }
            }
            free(e);
        }
        if (base >= 0 && next < presses.size() && Since(t0) >= base + presses[next].at) {
            const xcb_keycode_t key = KeycodeOf(c, presses[next].key);
            xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            if (++next == presses.size()) {
                lastAt = Since(t0);
                cpuAt = CpuMs(child);
                stopAt = lastAt + 1000;
            }
        }
        if (stopAt >= 0 && Since(t0) >= stopAt) {
            const double cpu = CpuMs(child) - cpuAt;
            double rectPaint = -1, nextPaint = -1;
            size_t last = paints.size();
            for (size_t i = 0; i < paints.size(); ++i)
                if (paints[i].second) last = i;
            if (last < paints.size()) rectPaint = paints[last].first;
            for (size_t i = last + 1; i < paints.size() && nextPaint < 0; ++i)
                if (!paints[i].second) nextPaint = paints[i].first;
            double firstPaint = -1;
            for (double at : windowPaints)
                if (nextPaint >= 0 && at >= nextPaint && firstPaint < 0) firstPaint = at;
            for (const auto& [name, at] :
                 {std::pair{"rect", rectPaint}, {"next", nextPaint}, {"first", firstPaint}})
                if (at >= 0)
                    std::printf("%s %.1f\n", name, at);
                else
                    std::printf("%s none\n", name);
            if (windowPaint >= 0)
                std::printf("window %.1f\n", windowPaint);
            else
                std::printf("window none\n");
            std::printf("cpu %.1f\n", cpu);
            std::fflush(stdout);
            kill(child, SIGTERM);
            stopAt = 1e18;
        }
        if (waitpid(child, &status, WNOHANG) == child) exited = true;
    }
    xcb_disconnect(c);
    return 0;
}
