/*
 * Points the platform's program folder at a temporary directory while a fixture lives, and writes
 * test files into it. The old folder is kept and set back on destruction, so nested fixtures must
 * end in reverse order.
 */
#include "language_fixture.h"

#include "platform/Platform.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

ProgramFolderFixture::ProgramFolderFixture() : m_oldFolder(platform::ProgramFolder()) {
    QVERIFY(m_dir.isValid());
    platform::SetProgramFolder(m_dir.path());
}

ProgramFolderFixture::~ProgramFolderFixture() {
    platform::SetProgramFolder(m_oldFolder);
}

QString ProgramFolderFixture::Write(const QString& relative, const QByteArray& bytes) {
    return WriteBytes(m_dir.filePath(relative), bytes);
}

QString ProgramFolderFixture::WriteJpeg(const QString& relative) {
    const QString path = m_dir.filePath(relative);
    // QImage::save() does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path, "JPG")) qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// Stays in force after the caller returns; nothing here restores the earlier folder.
void UseShippedProgramFolder() {
    platform::SetProgramFolder(QStringLiteral(QUINTALOR_PROGRAM_DIR));
}
