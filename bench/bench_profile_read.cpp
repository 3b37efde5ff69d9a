// Reads from 10 MB profile files: one of many short lines with the key in
// the last section, and one of a single 10 MB line.

#include "storage/mdlAPI.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {
// Times one read, the clock stopped before anything is printed. The printed value shows whether
// the key was found, as a failed lookup gives "default"; it is cut to 20 characters because one of
// the values is 10 MB long.
double Seconds(const QString& path, const char* section, const char* key) {
    const auto start = std::chrono::steady_clock::now();
    const QString value = ReadIniString(section, key, "default", path);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("  value: %s\n", qPrintable(value.left(20)));
    return took.count();
}
} // namespace

int main() {
    QTemporaryDir dir;
    const QString lines = dir.filePath("lines.ini"), oneLine = dir.filePath("oneline.ini");
    {
        QByteArray bytes;
        // The size is checked only between whole sections, so the file ends slightly above
        // 10,485,760 bytes.
        for (int s = 0; bytes.size() < (10 << 20); ++s) {
            bytes += "[Section " + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 20; ++k)
                bytes += "Key " + QByteArray::number(k) + " = some value\r\n";
        }
        bytes += "[Last]\r\nWanted=found\r\n";
        QFile f(lines);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(bytes);
    }
    {
        // The inner block closes the file, so its bytes are written out before the read below.
        QFile f(oneLine);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("[Last]\r\nWanted=" + QByteArray(10 << 20, 'x'));
    }
    // Asked for in lower case, while the file has [Last] and Wanted.
    std::printf("10 MB of short lines, key at the end: %.1f ms\n",
                1e3 * Seconds(lines, "last", "wanted"));
    std::printf("10 MB in one line:                    %.1f ms\n",
                1e3 * Seconds(oneLine, "Last", "Wanted"));
    return 0;
}
