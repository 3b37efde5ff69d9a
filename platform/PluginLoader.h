#pragma once
// The plugins beside the program: libraries the game needs only for one
// feature, so that their cost in start-up time and memory comes with it.

#include <QString>
#include <memory>

class QPluginLoader;

namespace platform {

// Loads fileName from the program folder (the build's during development) or
// else from the binary's own folder, where it is installed. The loader of the
// first that loads, or nullptr. Its library stays mapped until the process
// ends, as objects it made may outlive the loader.
std::unique_ptr<QPluginLoader> LoadPluginBesideProgram(const QString& fileName);

} // namespace platform
