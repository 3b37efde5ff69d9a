#include "fuzz/FuzzSupport.h"

#include "platform/Platform.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Qt keeps pointers to argc/argv for the life of the application.
int appArgc = 1;
char appName[] = "fuzz";
char* appArgv[] = {appName, nullptr};

// Both live until the process ends: destroying the application after
// Qt's own statics are gone crashes at exit.
QCoreApplication* app = nullptr;
QTemporaryDir* scratch = nullptr;
platform::ScriptedPlatform scripted;

void RemoveScratch() {
    scratch->remove();
}

} // namespace

void InitEnvironment(bool widgets) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data of a real user stay out of reach.
    // Memory-backed when there is such a folder: every write syncs the file,
    // which on a disk would be most of each run's time.
    const QString shm = QStringLiteral("/dev/shm");
    scratch = QFileInfo(shm).isWritable()
                  ? new QTemporaryDir(shm + QStringLiteral("/quintalor-fuzz-XXXXXX"))
                  : new QTemporaryDir;
    if (!scratch->isValid()) std::abort();
    std::atexit(RemoveScratch);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch->filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch->filePath(QStringLiteral(".data"))));
    if (widgets)
        app = new QApplication(appArgc, appArgv);
    else
        app = new QCoreApplication(appArgc, appArgv);
    platform::Platform::Install(&scripted);
    platform::SetProgramFolder(scratch->path());
}

platform::ScriptedPlatform& Scripted() {
    return scripted;
}

QString Scratch() {
    return scratch->path();
}

QString WriteFile(const QString& relative, const uint8_t* data, size_t size) {
    const QString path = QDir(scratch->path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (size > 0 && file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void CheckFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", what, file, line);
    std::abort();
}

} // namespace fuzz
