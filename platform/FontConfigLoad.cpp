/*
 * Runs FcInit on one background thread, started at most once at a time and joined later.
 */
#include "platform/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace platform {

namespace {

std::thread& Loader() {
    static std::thread loader;
    return loader;
}

} // namespace

void StartLoadingFontConfig() {
    if (!Loader().joinable()) Loader() = std::thread([] { FcInit(); });
}

void FinishLoadingFontConfig() {
    // Destroying a std::thread that is still joinable terminates the program, so a started load
    // has to be joined before exit.
    if (Loader().joinable()) Loader().join();
}

} // namespace platform
