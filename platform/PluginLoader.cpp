/*
 * Tries a plugin file in two folders in turn and hands its caller the first loader that works.
 */
#include "platform/PluginLoader.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace platform {

std::unique_ptr<QPluginLoader> LoadPluginBesideProgram(const QString& fileName) {
    for (const QString& folder : {ProgramFolder(), QCoreApplication::applicationDirPath()}) {
        auto loader = std::make_unique<QPluginLoader>(folder + QLatin1Char('/') + fileName);
        // instance loads the library on demand and gives null on failure, which moves on to the
        // next folder.
        if (loader->instance()) return loader;
    }
    return nullptr;
}

} // namespace platform
