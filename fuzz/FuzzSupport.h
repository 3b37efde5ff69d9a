#pragma once
// What every fuzz target shares: an offscreen application, a scripted
// platform so that nothing waits for a person, and a scratch folder that
// stands in for the program folder.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace platform {
class ScriptedPlatform;
}

namespace fuzz {

// Call from LLVMFuzzerInitialize. widgets: a QApplication instead of a
// QCoreApplication, for the targets that build windows.
void InitEnvironment(bool widgets);
platform::ScriptedPlatform& Scripted();
// The scratch folder, also installed as the program folder.
QString Scratch();
// Writes bytes to Scratch()/relative (creating folders) and returns the path.
QString WriteFile(const QString& relative, const uint8_t* data, size_t size);
QByteArray ReadFile(const QString& path);

[[noreturn]] void CheckFailed(const char* what, const char* file, int line);

} // namespace fuzz

// An invariant of the reader: a violation is a finding, like a crash.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) ::fuzz::CheckFailed(#cond, __FILE__, __LINE__);                               \
    } while (0)
