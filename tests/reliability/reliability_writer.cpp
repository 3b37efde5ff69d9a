// The writer the crash tests kill: makes one kind of write and, when told
// by the environment, kills itself at the moment a file is renamed into
// place, the one moment an atomic write can be caught half done.
//
//   reliability_writer profile <path>             the long profile-file run
//   reliability_writer savedgame <path> <credit>  WriteGameFile
//   reliability_writer topten <folder> <best>     CheckTopTen, name "New"

#include "crash_fixture.h"

#include "platform/Platform.h"
#include "platform/ScriptedPlatform.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"
#include "storage/mdlSavedGame.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

int Setting(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : 0;
}

int renames = 0;

void BeforeRename() {
    ++renames;
    if (renames == Setting(crash::KillBeforeRename)) std::raise(SIGKILL);
}
void AfterRename(int result) {
    if (result == 0 && renames == Setting(crash::KillAfterRename)) std::raise(SIGKILL);
}

} // namespace

// Every way a library can rename a file passes through one of these; this
// program's definitions stand in front of the C library's.
extern "C" int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "rename"));
    BeforeRename();
    const int result = real(from, to);
    AfterRename(result);
    return result;
}
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
    using Fn = int (*)(int, const char*, int, const char*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "renameat"));
    BeforeRename();
    const int result = real(fromDir, from, toDir, to);
    AfterRename(result);
    return result;
}
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    using Fn = int (*)(int, const char*, int, const char*, unsigned);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "renameat2"));
    BeforeRename();
    const int result = real(fromDir, from, toDir, to, flags);
    AfterRename(result);
    return result;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    platform::ScopedScriptedPlatform desktop;
    const QString kind = args[1];
    const QString path = args[2];
    if (kind == QLatin1String("profile")) {
        for (int i = 0; i < crash::ProfileSteps; ++i) {
            const crash::ProfileStep s = crash::Step(i);
            WriteIniString(s.section, s.key, s.value, path);
        }
    } else if (kind == QLatin1String("savedgame") && args.size() == 4) {
        WriteGameFile(path, Currency::FromUnits(args[3].toLongLong()));
    } else if (kind == QLatin1String("topten") && args.size() == 4) {
        platform::SetProgramFolder(path);
        desktop->inputAnswers.push_back(QStringLiteral("New"));
        BestCredit = Currency::FromUnits(args[3].toLongLong());
        CheckTopTen(nullptr);
    } else {
        return 2;
    }
    std::printf("renames %d\n", renames);
    return 0;
}
