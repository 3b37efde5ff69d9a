/*
 * Reads and writes whole files for the tests, and searches the process's own memory map for a
 * library name.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray ReadBytes(const QString& path, const QByteArray& ifUnreadable) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : ifUnreadable;
}

QString WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // The flush pushes buffered bytes out, so a write error shows here rather than going unnoticed
    // when the file closes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
        !f.flush())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool LibraryMapped(const QByteArray& name) {
    return ReadBytes(QStringLiteral("/proc/self/maps")).contains(name);
}
