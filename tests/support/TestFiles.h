#pragma once
// Files for tests to set up and look at.

#include <QByteArray>
#include <QString>

// The bytes of the file at path; ifUnreadable when it is missing or cannot be read.
QByteArray ReadBytes(const QString& path, const QByteArray& ifUnreadable = QByteArray());
// Writes bytes as the whole file at path, creating its folders; ends the
// test program when that fails, since no test means anything then. Returns path.
QString WriteBytes(const QString& path, const QByteArray& bytes);
// Whether a library whose file name contains name is mapped into this process.
bool LibraryMapped(const QByteArray& name);
