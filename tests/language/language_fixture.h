#pragma once
// A throw-away program folder for the language tests: files are written as
// raw bytes (Windows-1252, any line ends) so a test shows exactly what a
// language file on disk holds.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ProgramFolderFixture {
  public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();
    // relative: "LANGUAGE/STRINGS/ENGLISH.LNG"; folders are created.
    QString Write(const QString& relative, const QByteArray& bytes);
    // A small valid JPEG picture.
    QString WriteJpeg(const QString& relative);
    QString Path(const QString& relative) const { return m_dir.filePath(relative); }

  private:
    QTemporaryDir m_dir;
    QString m_oldFolder;
};

// The program folder of the build, where the shipped data files are copied.
void UseShippedProgramFolder();
