/*
 * Holds the process-wide platform pointer and program folder; Install has to run before Current is
 * used.
 */
#include "platform/Platform.h"

#include <QCoreApplication>

namespace platform {

namespace {
Platform* g_current = nullptr;
QString g_programFolder;
} // namespace

Platform& Platform::Current() {
    Q_ASSERT_X(g_current, "Platform::Current", "no platform installed");
    return *g_current;
}

Platform* Platform::Install(Platform* p) {
    Platform* old = g_current;
    g_current = p;
    return old;
}

QString ProgramFolder() {
    // Empty means not set, so SetProgramFolder with an empty text brings back the binary's folder.
    if (g_programFolder.isEmpty()) return QCoreApplication::applicationDirPath();
    return g_programFolder;
}

void SetProgramFolder(const QString& folder) {
    g_programFolder = folder;
}

} // namespace platform
